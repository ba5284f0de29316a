#pragma once
// What every recipe-text reader gives the import run. A reader reads one
// recipe from its start line and hands back what it found; the run does the
// rest for all readers alike: the duplicate check, storing, the status
// lines, the failed-import file and the counters.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "transfer/portable_recipe.h"

namespace mj {

class ImportLines;
class Settings;

// The recipe's status line: status and flags as the readers set them, each
// padded to its column by FormatStatusLine.
struct RecipeStatus {
  std::string status = "OK";
  std::string format;      // "categ?", "bad   ", ">line "
  std::string lineCount;   // ">100  "
  std::string title;       // ">60  ", "bad"
  std::string ingredient;  // ">35 "
  std::string directions;  // ">200lines", " none    "
  std::string recipeTitle;
  bool operator==(const RecipeStatus&) const = default;
};
inline constexpr std::string_view kStatusOk = "OK";
inline constexpr std::string_view kStatusWarning = "Warning!";
inline constexpr std::string_view kStatusDuplicate = "Duplicate";
inline constexpr std::string_view kStatusFailed = "FAILED!";
// Read whole, but the cookbook already held the most recipes it can.
inline constexpr std::string_view kStatusCookbookFull = "Book full";
// The format flag of a recipe holding a line longer than any field.
inline constexpr std::string_view kFormatLongLine = ">line ";

// Status 11, format 6, lines 6, title 5, ingredient 4, directions 9, a
// blank, the recipe title padded to 60.
std::string FormatStatusLine(const RecipeStatus& status);

enum class ReadOutcome {
  kRecipe,    // a recipe was read whole: the run checks and stores it
  kFailed,    // the recipe failed: its raw lines go to the failed-import file
  kNoRecipe,  // the start line led to no recipe (nothing counted)
};

struct ReadResult {
  ReadOutcome outcome = ReadOutcome::kNoRecipe;
  RecipeStatus status;
  PortableRecipe recipe;
  // The line the reader stopped at and did not use: the next recipe's start
  // line, or any line the run reads on from. nullopt when the reader used
  // every line it read (it ended at an end line or at the end of the file):
  // the run reads on with the next line of the file.
  std::optional<std::string> next;
  // The same reader reads another recipe from `next` without a start line of
  // its own (a Meal-Master title after an end line).
  bool readerContinues = false;
  // Messages for the user that do not fail the recipe (a bad nutrition
  // link line, a missing categories line), shown after it.
  std::vector<std::string> messages;
};

// What the readers take from the settings, read once per run.
struct ImportSettings {
  // `FailIngGTCharLim` "yes": an ingredient text over 35 characters fails
  // the recipe instead of overflowing into the preparation.
  bool failLongIngredient = false;
  static ImportSettings From(const Settings& settings);
};

// A reader: called with the line that starts its recipe; every line it
// reads comes from `lines`, which also keeps them for the failed-import file.
using RecipeReaderFn = ReadResult (*)(ImportLines& lines, const std::string& startLine,
                                      const ImportSettings& settings);

ReadResult ReadGenericRecipe(ImportLines& lines, const std::string& startLine,
                             const ImportSettings& settings);
ReadResult ReadMealMasterRecipe(ImportLines& lines, const std::string& startLine,
                                const ImportSettings& settings);
ReadResult ReadMasterCookRecipe(ImportLines& lines, const std::string& startLine,
                                const ImportSettings& settings);

}  // namespace mj
