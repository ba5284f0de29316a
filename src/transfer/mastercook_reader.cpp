// The MasterCook reader: one recipe of MasterCook's plain-text export. The
// head of the recipe is a fixed run of lines (title, a blank, contributor,
// servings and preparation time, categories up to the column heading); the
// ingredient list is column-based (amount in columns 1-10, measure 11-24,
// ingredient text from 25); everything after it is directions.
//
// Exports found in the wild have been through mail programs and editors, so
// tabs are expanded to the usual stops of 8 before columns are taken, and the
// reader holds no more of a damaged file than one recipe can use.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/cp1252.h"
#include "base/text.h"
#include "recipe/field_limits.h"
#include "recipe/quantity.h"
#include "store/limits.h"
#include "store/record_layout.h"
#include "transfer/import_reader.h"
#include "transfer/import_rules.h"
#include "transfer/recipe_text_reader.h"

namespace mj {
namespace {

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
// have categories. Exports also set names apart by a tab or by two or more
// blanks within a column, so a tab's columns are kept apart from blanks.
constexpr std::size_t kCategoryLineWidth = 82;
constexpr std::size_t kMaxCategoryLines = 200;
constexpr char kCategoryTab = '\t';
constexpr std::string_view kColumnHeading = "Ingredient -- Preparation Method";
constexpr std::string_view kPreparationSeparator = " -- ";

// Columns `first` to `last` (from 1) of a line; empty past its end.
std::string_view Columns(std::string_view line, std::size_t first, std::size_t last) {
  if (first > line.size()) return {};
  return line.substr(first - 1, last - first + 1);
}

std::string_view FromColumn(std::string_view line, std::size_t first) {
  return first > line.size() ? std::string_view() : line.substr(first - 1);
}

// The text of an ingredient's columns as stored: control characters
// dropped, trimmed, cut to the field's width.
std::string FieldText(std::string_view columns, std::size_t width) {
  std::string kept;
  return CutTo(TrimView(DropControlCharacters(columns, kept)), width);
}

bool BlankColumns(std::string_view line, std::size_t first, std::size_t last) {
  return IsBlankLine(Columns(line, first, last));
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

// A tab only sets names apart: a line of tabs and blanks holds none.
bool IsBlankCategoryLine(std::string_view line) {
  return std::all_of(line.begin(), line.end(), [](const char& c) {
    return c == kCategoryTab || IsBlankLine(std::string_view(&c, 1));
  });
}

// The names in one category column: a tab or a run of blanks sets two
// names apart ("Snacks<TAB>Cookies & Squares").
void AddCategoryNames(std::string_view column, std::vector<std::string>& names) {
  const auto separates = [&](std::size_t at) {
    return column[at] == kCategoryTab ||
           (column[at] == ' ' && at + 1 < column.size() && column[at + 1] == ' ');
  };
  std::size_t start = 0;
  for (std::size_t at = 0; at <= column.size(); ++at) {
    if (at < column.size() && !separates(at)) continue;
    std::string name = Trim(WithoutControlCharacters(column.substr(start, at - start)));
    if (!name.empty()) names.push_back(std::move(name));
    start = at + 1;
  }
}

// Category names from the lines between the servings line and the column
// heading; they only count when the block is labelled.
std::vector<std::string> CategoryNames(const std::vector<std::string>& lines,
                                       std::vector<std::string>& messages) {
  bool blank = true, label = false, colon = false;
  for (const std::string& line : lines) {
    blank = blank && IsBlankCategoryLine(line);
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
    for (std::string_view column : {Columns(line, 17, 49), Columns(line, 50, 82)})
      AddCategoryNames(column, names);
  }
  return names;
}

class MasterCookRecipeReader : RecipeTextReader {
 public:
  explicit MasterCookRecipeReader(ImportLines& lines) : RecipeTextReader(lines) {}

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
    return Complete();
  }

 private:
  void ReadContributor() {
    recipe().contributor = CutTo(
        TextAfterColon(WithoutControlCharacters(ExpandTabs(line_, expanded_))).value_or("Unknown"),
        kContributorWidth);
  }

  // "Serving Size  : 4     Preparation Time :0:30".
  bool ReadServings() {
    const std::string line = WithoutControlCharacters(ExpandTabs(line_, expanded_));
    const std::string text = TextAfterColon(line).value_or(Trim(line));
    const std::size_t label = LowerCase(text).find("preparation time");
    if (label == std::string::npos) return false;
    const std::string servings = Trim(std::string_view(text).substr(0, label));
    if (!servings.empty())
      recipe().yield = CutTo(servings + (servings == "1" ? " serving" : " servings"), kYieldWidth);
    recipe().prepTime = CutTo(TextAfterColon(text).value_or(""), kPrepTimeWidth);
    return true;
  }

  // Up to the column heading; a recipe without one has no ingredient list
  // to read and fails.
  bool ReadCategoryLines() {
    while (ReadLine()) {
      if (Contains(line_, kColumnHeading)) return true;
      if (categoryLines_.size() < kMaxCategoryLines)
        categoryLines_.push_back(
            CutTo(ExpandTabs(std::string_view(line_).substr(0, kCategoryLineWidth), expanded_,
                             kCategoryTab),
                  kCategoryLineWidth));
    }
    return false;
  }

  // Ends at the first line after a blank that is not laid out as an
  // ingredient; that line is the first directions line (left in line_).
  bool ReadIngredients() {
    bool afterBlank = false;
    while (ReadLine()) {
      const std::string_view line = ExpandTabs(line_, expanded_);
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

  std::vector<IngredientLine>& ingredients() { return recipe().ingredients; }

  // The heading from the text after the first "--"; headings count against
  // the lines a recipe can hold.
  bool StoreHeader(std::string_view line) {
    const std::optional<std::string> heading = DashedHeading(line.substr(line.find("--") + 2));
    if (!heading || !HasRoomForLine(result_)) return false;
    IngredientLine header;
    header.ingredient = FieldText(*heading, kIngredientWidth);
    ingredients().push_back(std::move(header));
    return true;
  }

  // A continuation goes on the preparation of the last ingredient when it
  // has one, else on its ingredient text. Before the first ingredient, or
  // under a heading, there is nothing to continue.
  void Continue(std::string_view more) {
    if (ingredients().empty() || ingredients().back().IsSectionHeading()) return;
    ContinueIngredient(ingredients().back(), TrimView(more));
  }

  // "     2    cups          flour -- sifted"; the texts keep their case.
  bool StoreIngredient(std::string_view line) {
    if (!HasRoomForLine(result_)) return false;
    IngredientLine ingredient;
    ingredient.quantity = FieldText(Columns(line, 1, 10), kQuantityWidth);
    ingredient.unit = FieldText(Columns(line, 11, kTextColumn - 1), kUnitWidth);
    const std::string_view text = TrimView(FromColumn(line, kTextColumn));
    const std::size_t separator = text.find(kPreparationSeparator);
    ingredient.ingredient = FieldText(text.substr(0, separator), kIngredientWidth);
    if (separator != std::string_view::npos)
      ingredient.preparation =
          FieldText(text.substr(separator + kPreparationSeparator.size()), kPreparationWidth);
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
    return StoreImportDirections(directions_, result_);
  }

  ReadResult Complete() {
    result_.recipe.categories = CategoryNames(categoryLines_, result_.messages);
    return Finish();
  }

  std::vector<std::string> categoryLines_;
  std::string directions_;
  std::string expanded_;
};

}  // namespace

ReadResult ReadMasterCookRecipe(ImportLines& lines, const std::string& /*startLine*/,
                                const ImportSettings& /*settings*/) {
  return MasterCookRecipeReader(lines).Read();
}

}  // namespace mj
