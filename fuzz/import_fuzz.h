#pragma once
// What every import-reader fuzz target does with its bytes: read them as an
// import run reads a file, handing each recipe start line of the reader's
// kind to the reader and going on from the line it hands back, and check
// that whatever it reads fits a cookbook's record layout.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "store/limits.h"
#include "store/record_layout.h"
#include "transfer/import_lines.h"
#include "transfer/import_reader.h"
#include "transfer/recipe_start.h"

namespace mj::fuzz {

inline void ReadEveryRecipe(const std::uint8_t* data, std::size_t size, RecipeFormat format,
                            RecipeReaderFn reader,
                            const std::function<void(const ReadResult&)>& check) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::istringstream in(text);
  ImportLines lines(in, size);
  // Both answers of FailIngGTCharLim, chosen by the input.
  const ImportSettings settings{size % 2 == 1};
  std::optional<std::string> handedBack;
  bool continues = false;
  std::string line;
  while (handedBack || lines.Next(line)) {
    if (handedBack) {
      line = std::move(*handedBack);
      handedBack.reset();
    }
    if (!continues && RecipeStartFormat(line) != format) continue;
    lines.BeginRecipe(line);
    ReadResult result = reader(lines, line, settings);
    check(result);
    handedBack = std::move(result.next);
    continues = result.readerContinues;
  }
}

// Where the readers' promises differ.
struct FitRules {
  // A failed recipe hands back nothing of what was read of it.
  bool failedIsEmpty = true;
  bool titleRequired = false;
  // A recipe without ingredient lines is given one.
  bool ingredientsRequired = false;
};

inline void Require(bool condition) {
  if (!condition) std::abort();
}

inline void CheckFits(const ReadResult& result, const FitRules& rules) {
  if (result.outcome != ReadOutcome::kRecipe) {
    if (rules.failedIsEmpty) Require(result.recipe == PortableRecipe{});
    return;
  }
  const Recipe& recipe = result.recipe.recipe;
  Require(!rules.titleRequired || !recipe.title.empty());
  Require(recipe.title.size() <= kTitleWidth && recipe.contributor.size() <= kContributorWidth);
  Require(recipe.yield.size() <= kYieldWidth && recipe.prepTime.size() <= kPrepTimeWidth);
  Require(!rules.ingredientsRequired || !recipe.ingredients.empty());
  Require(recipe.ingredients.size() <= static_cast<std::size_t>(kMaxIngredients));
  for (const IngredientLine& line : recipe.ingredients) {
    Require(line.quantity.size() <= kQuantityWidth && line.unit.size() <= kUnitWidth);
    Require(line.ingredient.size() <= kIngredientWidth &&
            line.preparation.size() <= kPreparationWidth);
    Require(line.link.measure.size() <= 5 && line.link.database.size() == 1);
  }
  Require(!result.recipe.directions.empty());
  Require(result.recipe.directions.size() <= static_cast<std::size_t>(kMaxDirectionLines));
  for (const std::string& record : result.recipe.directions)
    Require(record.size() <= kDirectionWidth);
  for (const std::string& name : result.recipe.categories) Require(!name.empty());
}

inline void ReadAndCheck(const std::uint8_t* data, std::size_t size, RecipeFormat format,
                         RecipeReaderFn reader, const FitRules& rules) {
  ReadEveryRecipe(data, size, format, reader,
                  [&rules](const ReadResult& result) { CheckFits(result, rules); });
}

}  // namespace mj::fuzz
