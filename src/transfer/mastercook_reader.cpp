// The MasterCook reader: one recipe of MasterCook's plain-text export. The
// head of the recipe is a fixed run of lines (title, a blank, contributor,
// servings and preparation time, categories up to the column heading); the
// ingredient list is column-based (amount in columns 1-10, measure 11-24,
// ingredient text from 25); everything after it is directions.
//
// Exports found in the wild have been through mail programs and editors, so
// tabs are expanded to the usual stops of 8 before columns are taken, and the
// reader holds no more of a damaged file than one recipe can use.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/cp1252.h"
#include "base/text.h"
#include "recipe/quantity.h"
#include "store/limits.h"
#include "transfer/import_lines.h"
#include "transfer/import_reader.h"
#include "transfer/import_rules.h"
#include "transfer/recipe_start.h"

namespace mj {
namespace {

constexpr std::size_t kQuantityWidth = 8;
constexpr std::size_t kUnitWidth = 18;
constexpr std::size_t kIngredientWidth = 35;
constexpr std::size_t kPreparationWidth = 25;
constexpr std::size_t kContributorWidth = 55;
constexpr std::size_t kYieldWidth = 15;
constexpr std::size_t kPrepTimeWidth = 5;
constexpr std::size_t kTabStop = 8;
// The ingredient text starts in this column; a "-" there continues the
// line before.
constexpr std::size_t kTextColumn = 25;
// Lines shorter than this hold no ingredient text.
constexpr std::size_t kMinIngredientLine = 24;
// A heading line is longer than this, so that a short "--" in the amount
// or measure columns is not taken for one.
constexpr std::size_t kMinHeaderLine = 26;
// Category names stand in two columns, 17-49 and 50-82; nothing beyond
// column 82 is read, and 200 lines hold far more names than a cookbook can
// have categories.
constexpr std::size_t kCategoryLineWidth = 82;
constexpr std::size_t kMaxCategoryLines = 200;
constexpr std::string_view kColumnHeading = "Ingredient -- Preparation Method";
constexpr std::string_view kPreparationSeparator = " -- ";

bool IsBlankLine(std::string_view line) {
  return TrimView(line).empty();
}

bool IsStartLine(std::string_view line) {
  return RecipeStartFormat(line) != RecipeFormat::kNone;
}

std::string Cut(std::string_view text, std::size_t width) {
  return std::string(text.substr(0, width));
}

// Columns `first` to `last` (from 1) of a line; empty past its end.
std::string_view Columns(std::string_view line, std::size_t first, std::size_t last) {
  if (first > line.size()) return {};
  return line.substr(first - 1, last - first + 1);
}

std::string_view FromColumn(std::string_view line, std::size_t first) {
  return first > line.size() ? std::string_view() : line.substr(first - 1);
}

bool BlankColumns(std::string_view line, std::size_t first, std::size_t last) {
  return IsBlankLine(Columns(line, first, last));
}

std::string ExpandTabs(std::string_view line) {
  std::string expanded;
  expanded.reserve(line.size());
  for (char c : line) {
    if (c == '\t')
      expanded.append(kTabStop - expanded.size() % kTabStop, ' ');
    else
      expanded += c;
  }
  return expanded;
}

// The text after the first ":", trimmed; nullopt without a ":".
std::optional<std::string> TextAfterColon(std::string_view line) {
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  return Trim(line.substr(colon + 1));
}

// "--------  ------------  ----...", under the column heading; a line of
// spaced single dashes ("- - - -", the end of a recipe) is not one.
bool IsDashLine(std::string_view line) {
  return Contains(line, "--") && line.find_first_not_of("- ") == std::string_view::npos;
}

// Lines the ingredient block passes over: blanks, the dash line and a
// repeated column heading.
bool IsSkippedLine(std::string_view line) {
  return IsBlankLine(line) || IsDashLine(line) || Contains(LowerCase(line), "preparation method");
}

// Amount and measure columns end in blanks and the amount reads as a
// quantity: the line belongs to the ingredient list even after a blank.
bool InIngredientLayout(std::string_view line) {
  return BlankColumns(line, 9, 10) && BlankColumns(line, 23, 24) &&
         ValidQty(TrimView(Columns(line, 1, 8))).empty();
}

// "-------- Crust --------": the line starts with dashes. Two dashes and a
// blank are the " -- " before a preparation, not a heading.
bool IsSectionHeader(std::string_view line) {
  const std::string_view text = TrimView(line);
  const std::size_t length = line.find_last_not_of(' ') + 1;
  return StartsWith(text, "--") && !StartsWith(text, "-- ") && length > kMinHeaderLine;
}

bool IsContinuation(std::string_view line) {
  return Columns(line, kTextColumn, kTextColumn) == "-" && !Contains(line, "--");
}

// Category names from the lines between the servings line and the column
// heading; they only count when the block is labelled.
std::vector<std::string> CategoryNames(const std::vector<std::string>& lines,
                                       std::vector<std::string>& messages) {
  bool blank = true, label = false, colon = false;
  for (const std::string& line : lines) {
    blank = blank && IsBlankLine(line);
    label = label || Contains(line, "Categories");
    colon = colon || Contains(line, ":");
  }
  if (blank) return {};
  if (!label || !colon) {
    messages.emplace_back("Categories line not found in converted recipe...");
    return {};
  }
  std::vector<std::string> names;
  for (const std::string& line : lines) {
    for (std::string_view column : {Columns(line, 17, 49), Columns(line, 50, 82)}) {
      std::string name = Trim(column);
      if (!name.empty()) names.push_back(std::move(name));
    }
  }
  return names;
}

// One recipe being read. Every line comes from `lines`, which also keeps
// them for the failed-import file.
class MasterCookRecipeReader {
 public:
  explicit MasterCookRecipeReader(ImportLines& lines) : lines_(lines) {}

  ReadResult Read() {
    if (!ReadNonBlankLine()) return std::move(result_);  // no recipe after the start line
    if (!ReadTitle()) return Fail();
    if (!ReadLine()) return Fail();  // the blank under the title, whatever it holds
    if (!ReadLine()) return Fail();
    ReadContributor();
    if (!ReadLine() || !ReadServings()) return Fail();
    if (!ReadCategoryLines()) return Fail();
    if (!ReadIngredients()) return Fail();
    if (!ReadDirections()) return Fail();
    return Finish();
  }

 private:
  // The next line of the recipe; false at the end of the file or at the next
  // recipe's start line, which is kept for the run.
  bool ReadLine() {
    if (ended_) return false;
    if (!lines_.Next(line_)) {
      ended_ = true;
      return false;
    }
    if (IsStartLine(line_)) {
      result_.next = line_;
      ended_ = true;
      return false;
    }
    return true;
  }

  bool ReadNonBlankLine() {
    while (ReadLine())
      if (!IsBlankLine(line_)) return true;
    return false;
  }

  bool ReadTitle() {
    std::string& title = result_.recipe.recipe.title;
    const bool good = ReadImportTitle(line_, title, result_.status);
    result_.status.recipeTitle = good ? title : Trim(line_);
    return good;
  }

  void ReadContributor() {
    result_.recipe.recipe.contributor =
        Cut(TextAfterColon(ExpandTabs(line_)).value_or("Unknown"), kContributorWidth);
  }

  // "Serving Size  : 4     Preparation Time :0:30".
  bool ReadServings() {
    const std::string line = ExpandTabs(line_);
    const std::string text = TextAfterColon(line).value_or(Trim(line));
    const std::size_t label = LowerCase(text).find("preparation time");
    if (label == std::string::npos) return false;
    Recipe& recipe = result_.recipe.recipe;
    const std::string servings = Trim(std::string_view(text).substr(0, label));
    if (!servings.empty())
      recipe.yield = Cut(servings + (servings == "1" ? " serving" : " servings"), kYieldWidth);
    recipe.prepTime = Cut(TextAfterColon(text).value_or(""), kPrepTimeWidth);
    return true;
  }

  // Up to the column heading; a recipe without one has no ingredient list
  // to read and fails.
  bool ReadCategoryLines() {
    while (ReadLine()) {
      if (Contains(line_, kColumnHeading)) return true;
      if (categoryLines_.size() < kMaxCategoryLines)
        categoryLines_.push_back(
            Cut(ExpandTabs(Cut(line_, kCategoryLineWidth)), kCategoryLineWidth));
    }
    return false;
  }

  // Ends at the first line after a blank that is not laid out as an
  // ingredient; that line is the first directions line (left in line_).
  bool ReadIngredients() {
    bool afterBlank = false;
    while (ReadLine()) {
      const std::string line = ExpandTabs(line_);
      const bool started = !ingredients().empty();
      if (IsSkippedLine(line)) {
        afterBlank = afterBlank || started;
        continue;
      }
      if (afterBlank) {
        if (!InIngredientLayout(line)) {
          pending_ = true;
          return true;
        }
        // An ingredient after a blank is read like any other rather than
        // lost: MasterCook lets a blank stand between two parts of a list.
        afterBlank = false;
      }
      if (IsSectionHeader(line)) {
        if (!StoreHeader(line)) return false;
      } else if (line.size() < kMinIngredientLine) {
        continue;
      } else if (IsContinuation(line)) {
        Continue(FromColumn(line, kTextColumn + 1));
      } else if (!StoreIngredient(line)) {
        return false;
      }
    }
    return true;
  }

  std::vector<IngredientLine>& ingredients() { return result_.recipe.recipe.ingredients; }

  // Headings count against the lines a recipe can hold.
  bool CountLine() {
    if (ingredients().size() < static_cast<std::size_t>(kMaxIngredients)) return true;
    result_.status.lineCount = ">100  ";
    return false;
  }

  // The text after the first "--", leading dashes dropped, up to the next
  // "-", blanks kept, stored in capitals between "----".
  bool StoreHeader(std::string_view line) {
    std::string_view rest = line.substr(line.find("--") + 2);
    while (StartsWith(rest, "-")) rest.remove_prefix(1);
    const std::size_t close = rest.find('-');
    if (close == std::string_view::npos || !CountLine()) return false;
    IngredientLine header;
    header.ingredient = Cut("----" + UpperCase(rest.substr(0, close)) + "----", kIngredientWidth);
    ingredients().push_back(std::move(header));
    return true;
  }

  // A continuation goes on the preparation of the last ingredient when it
  // has one, else on its ingredient text. Before the first ingredient, or
  // under a heading, there is nothing to continue.
  void Continue(std::string_view more) {
    if (ingredients().empty() || ingredients().back().IsSectionHeading()) return;
    IngredientLine& last = ingredients().back();
    const bool onPreparation = !last.preparation.empty();
    std::string& field = onPreparation ? last.preparation : last.ingredient;
    field =
        Cut(Trim(field + " " + Trim(more)), onPreparation ? kPreparationWidth : kIngredientWidth);
  }

  // "     2    cups          flour -- sifted"; the texts keep their case.
  bool StoreIngredient(std::string_view line) {
    if (!CountLine()) return false;
    IngredientLine ingredient;
    ingredient.quantity = Cut(TrimView(Columns(line, 1, 10)), kQuantityWidth);
    ingredient.unit = Cut(TrimView(Columns(line, 11, kTextColumn - 1)), kUnitWidth);
    const std::string_view text = TrimView(FromColumn(line, kTextColumn));
    const std::size_t separator = text.find(kPreparationSeparator);
    ingredient.ingredient = Cut(TrimView(text.substr(0, separator)), kIngredientWidth);
    if (separator != std::string_view::npos)
      ingredient.preparation =
          Cut(TrimView(text.substr(separator + kPreparationSeparator.size())), kPreparationWidth);
    ingredients().push_back(std::move(ingredient));
    return true;
  }

  // Every line up to the next recipe's start line or the end of the file,
  // the last line of the file included. Past the most a recipe can hold the
  // recipe has failed, and the rest is only read through.
  bool ReadDirections() {
    while (pending_ || ReadLine()) {
      pending_ = false;
      if (directions_.size() <= kMaxDirectionChars) AddDirectionsLine(directions_, line_);
    }
    std::optional<DirectionLines> stored = StoreDirectionsText(directions_);
    if (!stored) {
      result_.status.directions = ">200lines";
      return false;
    }
    result_.recipe.directions = std::move(*stored);
    return true;
  }

  ReadResult Finish() {
    result_.recipe.categories = CategoryNames(categoryLines_, result_.messages);
    result_.outcome = ReadOutcome::kRecipe;
    return std::move(result_);
  }

  // The failed recipe's text runs up to the next recipe's start line.
  ReadResult Fail() {
    while (ReadLine()) {
    }
    result_.outcome = ReadOutcome::kFailed;
    result_.status.status = kStatusFailed;
    result_.recipe = {};
    return std::move(result_);
  }

  ImportLines& lines_;
  ReadResult result_;
  std::string line_;
  bool ended_ = false;
  // line_ was read ahead and belongs to the next step.
  bool pending_ = false;
  std::vector<std::string> categoryLines_;
  std::string directions_;
};

}  // namespace

ReadResult ReadMasterCookRecipe(ImportLines& lines, const std::string& /*startLine*/,
                                const ImportSettings& /*settings*/) {
  return MasterCookRecipeReader(lines).Read();
}

}  // namespace mj
