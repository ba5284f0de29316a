// The Meal-Master reader: one recipe in the column layout Meal-Master and
// our own Meal-Master export write. Quantity in columns 1 to 7, a two-letter
// unit in columns 9 and 10, text from column 12, optionally a second column
// of ingredients starting at column 42.
#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/cp1252.h"
#include "base/text.h"
#include "recipe/quantity.h"
#include "store/limits.h"
#include "store/record_layout.h"
#include "transfer/import_lines.h"
#include "transfer/import_reader.h"
#include "transfer/import_rules.h"
#include "transfer/mealmaster_units.h"
#include "transfer/recipe_start.h"
#include "transfer/recipe_text_reader.h"

namespace mj {
namespace {

// Columns are counted from 1, as the layout is always described.
constexpr std::size_t kLeftWidth = 39;
constexpr std::size_t kRightColumn = 42;
constexpr std::size_t kQuantityColumns = 7;
constexpr std::size_t kUnitColumn = 9;
constexpr std::size_t kUnitColumns = 2;
constexpr std::size_t kTextColumn = 12;
// Section headings in the ingredient block are dashed lines at least this
// long.
constexpr std::size_t kHeadingLength = 40;
// The end marks Meal-Master and our own writer put on a line of their own.
constexpr std::string_view kMealMasterEnd = "MMMMM";
constexpr std::string_view kDashedEnd = "-----";
// An ingredient text past 35 characters overflows into the preparation only
// while the two together stay within this.
constexpr std::size_t kIngredientAndPreparation = 60;
// The directions text past this many characters needs more than 200
// records; the recipe fails whatever follows, so the rest is not kept.
constexpr std::size_t kMaxDirectionsText = kMaxDirectionLines * kDirectionWidth;
// An ingredient text this long is cut or fails the recipe whatever further
// continuation lines add, so a run of them costs no more memory.
constexpr std::size_t kMaxIngredientText = 1000;

constexpr std::string_view kTitleLabel = "Title:";
// Blanks, tabs, NULs and the end-of-file mark old DOS files end with.
constexpr std::string_view kBlankCharacters(" \t\0\x1A", 4);

bool IsBlankText(std::string_view text) {
  return text.find_first_not_of(kBlankCharacters) == std::string_view::npos;
}

std::string_view RightTrimmed(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

std::string_view LeftTrimmed(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t");
  return first == std::string_view::npos ? std::string_view() : line.substr(first);
}

bool IsTitleLine(std::string_view line) {
  return StartsWith(LeftTrimmed(line), kTitleLabel);
}

// Only the bare marks end a recipe: recipes hold section markers
// ("MMMMM-----SAUCE-----") and note rules ("~-----") in their text.
bool IsEndLine(std::string_view line) {
  const std::string_view text = TrimView(line);
  return text == kMealMasterEnd || text == kDashedEnd;
}

// The text of a section marker in the directions ("MMMMM----SAUCE----",
// "-----Assembly-----"): the marks and the dashes around it gone, its inner
// dashes kept. nullopt for any other line, a bare dashed rule included.
std::optional<std::string_view> DirectionsHeading(std::string_view line) {
  std::string_view text = TrimView(line);
  if (StartsWith(text, kMealMasterEnd))
    text.remove_prefix(kMealMasterEnd.size());
  else if (!StartsWith(text, kDashedEnd))
    return std::nullopt;
  const std::size_t first = text.find_first_not_of("- ");
  if (first == std::string_view::npos) return std::nullopt;
  return text.substr(first, text.find_last_not_of("- ") - first + 1);
}

std::string_view TextAfterColon(std::string_view line) {
  return TrimView(line.substr(line.find(':') + 1));
}

// One column half of an ingredient-area line, its columns counted from 1.
class Half {
 public:
  Half() = default;
  explicit Half(std::string_view text) : text_(text) {}

  char At(std::size_t column) const { return column <= text_.size() ? text_[column - 1] : ' '; }
  std::string_view From(std::size_t column) const {
    return column <= text_.size() ? text_.substr(column - 1) : std::string_view();
  }
  bool IsBlank() const { return IsBlankText(text_); }
  std::string_view Quantity() const { return TrimView(text_.substr(0, kQuantityColumns)); }
  std::string_view Unit() const { return TrimView(From(kUnitColumn).substr(0, kUnitColumns)); }
  bool QuantityIsValid() const {
    const std::string_view quantity = Quantity();
    return quantity.empty() || ValidQty(quantity).empty();
  }
  // Column 8 between quantity and unit and column 11 between unit and text.
  bool KeepsFieldGaps() const { return At(8) == ' ' && At(11) == ' '; }
  bool IsContinuation() const { return At(kTextColumn) == '-'; }

 private:
  std::string_view text_;
};

struct Halves {
  Half left;
  Half right;
};

// A right half as Meal-Master writes one: a quantity or none, the field
// gaps, and text or a continuation mark in column 12.
bool IsWellFormedHalf(const Half& half) {
  return half.KeepsFieldGaps() && half.QuantityIsValid() && half.At(kTextColumn) != ' ';
}

// The left half is columns 1 to 39 and the right one column 42 on, when
// the gap between them is blank and the right half is an ingredient of its
// own. Any other line is one-column: a long ingredient or continuation
// runs on past column 41 and is kept whole.
Halves SplitHalves(std::string_view line) {
  if (line.size() < kRightColumn || IsBlankText(line.substr(kRightColumn - 1)) ||
      !IsBlankText(line.substr(kLeftWidth, kRightColumn - 1 - kLeftWidth)))
    return {Half(line), Half()};
  const Half right(line.substr(kRightColumn - 1));
  if (!IsWellFormedHalf(right)) return {Half(line), Half()};
  return {Half(line.substr(0, kLeftWidth)), right};
}

bool IsIngredientLine(const Halves& h) {
  if (!h.left.KeepsFieldGaps() || !h.right.KeepsFieldGaps()) return false;
  const bool leftValid = h.left.QuantityIsValid();
  return (leftValid && h.right.QuantityIsValid()) || h.left.IsContinuation() ||
         (h.right.IsContinuation() && leftValid);
}

// An ingredient as its half and the continuation halves below it give it.
struct BuiltIngredient {
  std::string quantity;
  std::string unit;
  std::string text;  // from column 12 on
};

void Continue(BuiltIngredient& ingredient, std::string_view more) {
  if (ingredient.text.size() >= kMaxIngredientText) return;
  ingredient.text += ' ';
  ingredient.text += more;
}

void Continue(BuiltIngredient& ingredient, const Half& half) {
  Continue(ingredient, RightTrimmed(half.From(kTextColumn + 1)));
}

void Start(std::vector<BuiltIngredient>& column, const Half& half) {
  column.push_back({std::string(half.Quantity()), std::string(half.Unit()),
                    std::string(RightTrimmed(half.From(kTextColumn)))});
}

// The ingredient lines between two section headings. Meal-Master fills the
// left column top to bottom before the right one, so every ingredient of
// the right column comes after all of the left column's.
class IngredientColumns {
 public:
  void Add(const Halves& h) {
    if (!h.left.IsBlank()) {
      if (h.left.IsContinuation() && !left_.empty())
        Continue(left_.back(), h.left);
      else
        Start(left_, h.left);
    }
    if (h.right.IsBlank()) return;
    if (!h.right.IsContinuation())
      Start(right_, h.right);
    else if (!right_.empty())
      Continue(right_.back(), h.right);
    else
      AddRightLead(h.right);
  }

  bool Empty() const { return left_.empty() && right_.empty() && !rightLead_; }
  std::size_t Count() const {
    return left_.size() + right_.size() + (rightLead_ && left_.empty() ? 1 : 0);
  }

  // The ingredients in the layout's order; the columns are empty after.
  std::vector<BuiltIngredient> Take() {
    std::vector<BuiltIngredient> all = std::move(left_);
    if (rightLead_ && all.empty())
      all.push_back(std::move(*rightLead_));
    else if (rightLead_)
      Continue(all.back(), TrimView(rightLead_->text));
    std::move(right_.begin(), right_.end(), std::back_inserter(all));
    left_.clear();
    right_.clear();
    rightLead_.reset();
    return all;
  }

 private:
  // Continuation halves at the top of the right column carry on the last
  // ingredient of the left column, which may still grow below them.
  void AddRightLead(const Half& half) {
    if (!rightLead_)
      rightLead_ = BuiltIngredient{std::string(half.Quantity()), std::string(half.Unit()), ""};
    Continue(*rightLead_, half);
  }

  std::vector<BuiltIngredient> left_;
  std::vector<BuiltIngredient> right_;
  std::optional<BuiltIngredient> rightLead_;
};

// A section heading is stored with its dashes gone and its other characters
// as they stand, between "----" marks.
std::string HeadingText(std::string_view line) {
  std::string text = "----";
  for (char c : line)
    if (c != '-') text += c;
  return text + "----";
}

class MealMasterReader {
 public:
  MealMasterReader(ImportLines& lines, const ImportSettings& settings)
      : lines_(lines), settings_(settings) {}

  ReadResult Read(const std::string& startLine) {
    std::string line = startLine;
    if (!IsTitleLine(line) && !FindTitle(line)) return std::move(result_);
    result_.outcome = ReadOutcome::kRecipe;
    if (ReadTitle(line)) {
      while (stage_ != Stage::kEnded && !failed_ && lines_.Next(line)) {
        if (RecipeStartFormat(line) != RecipeFormat::kNone) {
          result_.next = std::move(line);
          break;
        }
        TakeLine(line);
      }
      if (!failed_) Complete();
    }
    if (!result_.next && (failed_ || stage_ == Stage::kEnded)) SkipToNextRecipe();
    return std::move(result_);
  }

 private:
  enum class Stage { kCategories, kYield, kIngredients, kDirections, kEnded };

  Recipe& recipe() { return result_.recipe.recipe; }

  // Lines before the title are no part of the recipe; another recipe's
  // start line before it means this one has none.
  bool FindTitle(std::string& line) {
    while (lines_.Next(line)) {
      if (RecipeStartFormat(line) != RecipeFormat::kNone) {
        result_.next = std::move(line);
        return false;
      }
      if (IsTitleLine(line)) return true;
    }
    return false;
  }

  bool ReadTitle(std::string_view line) {
    std::string_view text = LeftTrimmed(line);
    text.remove_prefix(kTitleLabel.size());
    const bool ok = ReadImportTitle(text, recipe().title, result_.status);
    result_.status.recipeTitle = recipe().title;
    recipe().contributor = "Unknown";
    return ok || Fail();
  }

  void TakeLine(const std::string& line) {
    switch (stage_) {
      case Stage::kCategories:
        categoriesLine_ = line;
        stage_ = Stage::kYield;
        return;
      case Stage::kYield:
        yieldLine_ = line;
        stage_ = Stage::kIngredients;
        return;
      case Stage::kIngredients:
        TakeIngredientAreaLine(line);
        return;
      case Stage::kDirections:
        TakeDirectionsLine(line);
        return;
      case Stage::kEnded:
        return;
    }
  }

  void TakeIngredientAreaLine(const std::string& line) {
    if (IsBlankText(line)) return;
    // Meal-Master marks its own two-column headings with "MMMMM".
    std::string cut = line;
    if (const std::size_t mark = cut.find("MMMMM"); mark != std::string::npos) cut.erase(mark, 5);
    // Hand-edited files hold tabs where Meal-Master wrote blanks.
    const std::string_view columns = ExpandTabs(cut, expanded_);
    if (Contains(columns, "----") && TrimView(columns).size() >= kHeadingLength) {
      if (StoreBatch()) heading_ = cut;
      return;
    }
    // An end line, "-----" above all, reads as a valid quantity; it ends a
    // recipe without directions all the same.
    if (IsEndLine(line)) {
      EndRecipe();
      EndIngredientBlock();
      return;
    }
    const Halves halves = SplitHalves(columns);
    if (!anyIngredientLine_ && halves.left.IsContinuation() &&
        !IsBlankText(halves.left.From(kTextColumn + 1).substr(0, kLeftWidth - kTextColumn)))
      return;
    if (IsIngredientLine(halves)) {
      anyIngredientLine_ = true;
      batch_.Add(halves);
      if (batch_.Count() > static_cast<std::size_t>(kMaxIngredients)) FailTooManyLines();
      return;
    }
    if (!EndIngredientBlock()) return;
    stage_ = Stage::kDirections;
    TakeDirectionsLine(line);
  }

  void TakeDirectionsLine(std::string_view line) {
    if (IsEndLine(line)) return EndRecipe();
    if (IsBlankText(line)) line = {};
    if (const std::optional<std::string_view> heading = DirectionsHeading(line)) {
      if (directions_.size() <= kMaxDirectionsText) AddDirectionsLine(directions_, *heading);
    } else if (Contains(line, "Preparation Time:")) {
      recipe().prepTime = LabelledText(line, kPrepTimeWidth);
    } else if (Contains(line, "Contributor:")) {
      recipe().contributor = LabelledText(line, kContributorWidth);
    } else if (Contains(line, "MJT Devudirez:")) {
      AddLinks(TextAfterColon(line));
    } else if (directions_.size() <= kMaxDirectionsText) {
      AddDirectionsLine(directions_, line);
    }
  }

  // 100 links take far less room than the directions text; past that a
  // run of link lines costs no more memory.
  void AddLinks(std::string_view links) {
    if (linkText_.size() > kMaxDirectionsText) return;
    linkText_ += links;
    linkText_ += ',';
  }

  void EndRecipe() { stage_ = Stage::kEnded; }

  // Stores what the ingredient block gave; a recipe without a single line
  // gets one that says so. False when the recipe failed.
  bool EndIngredientBlock() {
    if (!StoreBatch()) return false;
    if (recipe().ingredients.empty()) StoreLine("1", "x", "no ingredients", "");
    return true;
  }

  bool StoreBatch() {
    if (!heading_ && batch_.Empty()) return true;
    if (batch_.Count() > static_cast<std::size_t>(kMaxIngredients)) return FailTooManyLines();
    const std::vector<BuiltIngredient> built = batch_.Take();
    if (heading_) {
      if (!StoreLine("", "", HeadingText(*heading_), "")) return false;
      heading_.reset();
    }
    return std::all_of(built.begin(), built.end(),
                       [this](const BuiltIngredient& b) { return StoreBuilt(b); });
  }

  bool StoreBuilt(const BuiltIngredient& built) {
    std::string text = Trim(built.text);
    if (text.empty()) {
      result_.status.directions = " none    ";
      return Fail();
    }
    std::erase(text, '"');
    const std::size_t semicolon = text.find(';');
    const std::string ingredient = Trim(std::string_view(text).substr(0, semicolon));
    const std::string preparation =
        semicolon == std::string::npos ? std::string() : Trim(text.substr(semicolon + 1));
    if (ingredient.size() > kIngredientWidth &&
        (settings_.failLongIngredient ||
         ingredient.size() + preparation.size() > kIngredientAndPreparation)) {
      result_.status.ingredient = ">35 ";
      return Fail();
    }
    const std::string_view quantity =
        built.quantity.empty() ? std::string_view("1") : std::string_view(built.quantity);
    return StoreLine(quantity, MealMasterUnitName(built.unit), ingredient, preparation);
  }

  bool StoreLine(std::string_view quantity, std::string_view unit, std::string_view ingredient,
                 std::string_view preparation) {
    if (!HasRoomForLine(result_)) return Fail();
    StoreIngredientLine(recipe(), quantity, unit, ingredient, preparation);
    return true;
  }

  // The recipe ended at an end line, at the next recipe's start line or at
  // the end of the file.
  void Complete() {
    if (!EndIngredientBlock()) return;
    if (!StoreImportDirections(directions_, result_)) {
      Fail();
      return;
    }
    recipe().yield = ReadYield(yieldLine_);
    if (auto message = UpdateDevudirezs(recipe(), linkText_))
      result_.messages.push_back(std::move(*message));
    if (Contains(LowerCase(categoriesLine_), "categories:"))
      result_.recipe.categories = CategoryNamesFromText(TextAfterColon(categoriesLine_));
  }

  // After a recipe, whatever stands before the next title or start line is
  // no recipe's. A failed recipe's text runs on to its end line first, so
  // that no title of its own is taken for the next recipe's.
  void SkipToNextRecipe() {
    bool endLineSeen = stage_ == Stage::kEnded;
    std::string line;
    for (;;) {
      if (endLineSeen) lines_.EndRecipeBody();
      if (!lines_.Next(line)) return;
      if (RecipeStartFormat(line) != RecipeFormat::kNone) {
        result_.next = std::move(line);
        return;
      }
      if (endLineSeen && IsTitleLine(line)) {
        result_.next = std::move(line);
        result_.readerContinues = true;
        return;
      }
      endLineSeen = endLineSeen || IsEndLine(line);
    }
  }

  bool FailTooManyLines() {
    result_.status.lineCount = ">100  ";
    return Fail();
  }

  bool Fail() {
    MarkFailed(result_);
    failed_ = true;
    return false;
  }

  ImportLines& lines_;
  const ImportSettings& settings_;
  ReadResult result_;
  Stage stage_ = Stage::kCategories;
  bool failed_ = false;
  std::string categoriesLine_;
  std::string yieldLine_;
  IngredientColumns batch_;
  std::optional<std::string> heading_;
  bool anyIngredientLine_ = false;
  std::string directions_;
  std::string linkText_;
  std::string expanded_;
};

}  // namespace

ReadResult ReadMealMasterRecipe(ImportLines& lines, const std::string& startLine,
                                const ImportSettings& settings) {
  return MealMasterReader(lines, settings).Read(startLine);
}

}  // namespace mj
