#pragma once
// The 80-byte records of a cookbook record file (".qkf"), field by field.
#include <cstdint>
#include <string>
#include <string_view>

namespace mj {

inline constexpr std::size_t kRecordLength = 80;
inline constexpr std::size_t kLinkOffset = 76;
inline constexpr std::size_t kNoteWidth = 63;
inline constexpr std::size_t kTitleWidth = 60;
inline constexpr std::size_t kContributorWidth = 55;
inline constexpr std::size_t kYieldWidth = 15;
inline constexpr std::size_t kPrepTimeWidth = 5;
inline constexpr std::size_t kIngredientWidth = 35;
inline constexpr std::size_t kUnitWidth = 18;
inline constexpr std::size_t kQuantityWidth = 8;
inline constexpr std::size_t kPreparationWidth = 25;
inline constexpr std::size_t kDirectionWidth = 75;

// Record 1, kind "B".
struct CookbookHeader {
  std::int32_t freeHead = 0;    // first record of the free chain, 0 when empty
  std::int32_t lastRecord = 1;  // highest record handed out so far
  std::int32_t recipeCount = 0;
  std::string note;  // as stored (63 characters with their padding) once read
  std::int32_t firstRecipe = 0;
};

// Kind "R", or "X" once the recipe is deleted.
struct RecipeHeadRecord {
  char kind = 'R';
  std::string title;
  std::int16_t categoryCount = 0;
  std::int16_t ingredientCount = 0;
  std::int16_t directionCount = 0;  // RND
  std::int32_t link = 0;
};

struct RecipeInfoRecord {  // kind "N"
  std::string contributor, yield, prepTime;
  std::int32_t link = 0;
};

struct IngredientRecord {  // kind "I"
  std::string ingredient, unit;
  std::int32_t link = 0;
};

struct QuantityRecord {  // kind "Q"
  std::string quantity, preparation;
  std::string measureCode = "00000";
  std::string databaseLetter = "M";
  std::string foodNumber = "0";
  std::int32_t link = 0;
};

struct DirectionRecord {  // kind "D"
  std::string text;
  std::int32_t link = 0;
};

std::string Pack(const CookbookHeader& header);
std::string Pack(const RecipeHeadRecord& record);
std::string Pack(const RecipeInfoRecord& record);
std::string Pack(const IngredientRecord& record);
std::string Pack(const QuantityRecord& record);
std::string Pack(const DirectionRecord& record);

CookbookHeader UnpackHeader(std::string_view bytes);
RecipeHeadRecord UnpackRecipeHead(std::string_view bytes);
RecipeInfoRecord UnpackRecipeInfo(std::string_view bytes);
IngredientRecord UnpackIngredient(std::string_view bytes);
QuantityRecord UnpackQuantity(std::string_view bytes);
DirectionRecord UnpackDirection(std::string_view bytes);

// The kind letter of a record (' ' for a record past the end of the file).
char KindOf(std::string_view bytes);
// The link at offset 76 of any record; 0 for a short record.
std::int32_t LinkOf(std::string_view bytes);

}  // namespace mj
