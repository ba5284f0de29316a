// The generic reader: one recipe in the program's own generic text layout.
// The layout is also the advertised plain-text interchange format, so the
// reader is tolerant of hand-written recipes: quantities and units are
// optional, continuation lines and section headers may appear anywhere in the
// ingredient block, and labelled lines may sit among the directions.
#include "base/cp1252.h"
#include "base/text.h"
#include "recipe/field_limits.h"
#include "store/limits.h"
#include "store/recipe.h"
#include "store/record_layout.h"
#include "transfer/import_reader.h"
#include "transfer/import_rules.h"
#include "transfer/recipe_text_reader.h"

namespace mj {
namespace {

// Longer lines holding "----" are section headers; shorter ones are
// ingredient lines that merely hold dashes.
constexpr std::size_t kHeaderMinLength = 9;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Whether the first characters of an ingredient line read as a number
// ("1 ", "12", ".5", "1.", "+2").
bool FormsNumber(std::string_view text) {
  text = TrimView(text);
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  bool digit = false;
  int points = 0;
  for (char c : text) {
    if (IsDigit(c))
      digit = true;
    else if (c == '.')
      ++points;
    else if (c != ',')
      return false;
  }
  return digit && points <= 1;
}

bool IsQuantityChar(char c) {
  return IsDigit(c) || c == '/' || c == '.' || c == ',' || c == ' ';
}

std::string TextAfterColon(std::string_view line) {
  return Trim(line.substr(line.find(':') + 1));
}

// The text before `separator` holds no blank: the remainder starts with an
// ingredient followed by a list or a preparation ("eggs, beaten").
bool WordBefore(std::string_view remainder, char separator) {
  const std::size_t at = remainder.find(separator);
  return at != std::string_view::npos && !Contains(remainder.substr(0, at), " ");
}

struct ParsedIngredient {
  std::string quantity, unit, ingredient, preparation;
};

// Splits the quantity off the front of a trimmed ingredient line. The
// quantity runs over digits, "/", ".", "," and at most one blank after its
// first two characters ("1 1/2", "10 1/2"); runs of blanks count once.
// Gives the remainder, trimmed; a line that is all quantity has none.
std::string TakeQuantity(std::string_view line, std::string& quantity) {
  quantity = std::string(line.substr(0, 2));
  int blanks = 0;
  for (std::size_t i = 2; i < line.size(); ++i) {
    const char c = line[i];
    if (!IsQuantityChar(c)) {
      quantity = Trim(quantity);
      return Trim(line.substr(i));
    }
    if (c == ' ') {
      if (i > 2 && line[i - 1] == ' ') continue;
      if (++blanks == 2) {
        quantity = Trim(quantity);
        return Trim(line.substr(i));
      }
    }
    quantity += c;
  }
  quantity = Trim(quantity);
  return {};
}

// Splits the unit off the front of the remainder: its first word, with a
// bracketed size after it ("cans (16 oz)"). A remainder of one word, or one
// whose first word is followed directly by ";" or ",", has no unit.
std::string TakeUnit(std::string_view remainder, std::string& unit) {
  const std::size_t blank = remainder.find(' ');
  if (blank == std::string_view::npos || WordBefore(remainder, ';') || WordBefore(remainder, ','))
    return std::string(remainder);
  unit = std::string(remainder.substr(0, blank));
  std::string_view rest = remainder.substr(blank + 1);
  if (StartsWith(rest, "(")) {
    const std::size_t close = rest.find(')');
    if (close != std::string_view::npos) {
      unit += ' ';
      unit += rest.substr(0, close + 1);
      rest = rest.substr(close + 1);
    }
  }
  return std::string(rest);
}

ParsedIngredient ParseIngredientLine(std::string_view line) {
  ParsedIngredient parsed;
  const std::string_view text = TrimView(line);
  std::string remainder;
  const std::string_view front = text.substr(0, 2);
  if (!FormsNumber(front) && !Contains(front, "/")) {
    remainder = std::string(text);
  } else {
    remainder = TakeQuantity(text, parsed.quantity);
    remainder = TakeUnit(remainder, parsed.unit);
  }
  const std::size_t semicolon = remainder.find(';');
  if (semicolon == std::string::npos) {
    parsed.ingredient = Trim(remainder);
  } else {
    parsed.ingredient = Trim(remainder.substr(0, semicolon));
    parsed.preparation = remainder.substr(semicolon + 1);
  }
  if (parsed.quantity == "0") parsed.quantity.clear();
  if (parsed.unit == "x") parsed.unit.clear();
  return parsed;
}

class GenericRecipeReader : RecipeTextReader {
 public:
  explicit GenericRecipeReader(ImportLines& lines) : RecipeTextReader(lines) {}

  ReadResult Read() {
    if (!ReadNonBlankLine()) return std::move(result_);  // no recipe after the start line
    if (!ReadTitle()) return Fail();
    if (!ReadLine() || !IsBlankLine(line_)) return Fail();
    if (!ReadCategories()) return Fail();
    if (!ended_ && !ReadIngredients()) return Fail();
    if (!ended_) ReadDirections();
    if (!StoreImportDirections(directions_, result_)) return Fail();
    return Complete();
  }

 private:
  // The category block, unless the first line after the title's blank is
  // already an ingredient line. Its lines join with one blank; a further
  // line is allowed only after a line ending in ",". Text past the length of
  // a directions text, far more names than a cookbook's 200 categories, is
  // read through but not kept.
  bool ReadCategories() {
    if (!ReadNonBlankLine()) return true;
    if (IsDigit(line_.front()) || Contains(line_, "----")) {
      pending_ = true;
      return true;
    }
    std::string text = Trim(line_);
    bool continued = EndsWith(text, ",");
    while (ReadLine() && !IsBlankLine(line_)) {
      if (!continued) {
        result_.status.format = "categ?";
        return false;
      }
      const std::string_view more = TrimView(line_);
      continued = EndsWith(more, ",");
      if (text.size() > kMaxDirectionChars) continue;
      text += ' ';
      text += more;
    }
    if (LowerCase(text) != "none") result_.recipe.categories = CategoryNamesFromText(text);
    return true;
  }

  // The ingredient block: it ends at the first line after a blank that is
  // no header line; that line is the first directions line (left in line_).
  bool ReadIngredients() {
    bool started = false;
    bool afterBlank = false;
    while (pending_ || ReadLine()) {
      pending_ = false;
      if (IsBlankLine(line_)) {
        afterBlank = started;
        continue;
      }
      const bool dashes = Contains(line_, "----");
      if (afterBlank && !dashes) {
        pending_ = true;
        return true;
      }
      const std::string_view text = TrimView(line_);
      started = true;
      if (afterBlank) {
        // A header after a blank is stored as it stands.
        afterBlank = false;
      } else if (dashes && text.size() >= kHeaderMinLength) {
        if (!StoreHeader(text)) return false;
        continue;
      }
      if (!dashes && StartsWith(text, "-")) {
        if (!Continue(text.substr(1))) return false;
      } else if (LowerCase(text) != "none") {
        if (!HasRoomForLine(result_)) return false;
        const ParsedIngredient p = ParseIngredientLine(text);
        StoreIngredientLine(recipe(), p.quantity, p.unit, p.ingredient, p.preparation);
      }
    }
    return true;
  }

  // "---- Sauce ----": the text after the first dashes up to the next "-",
  // blanks kept, stored in capitals between "----".
  bool StoreHeader(std::string_view text) {
    const std::optional<std::string> heading = DashedHeading(text.substr(text.find("----") + 4));
    if (!heading || !HasRoomForLine(result_)) return false;
    StoreIngredientLine(recipe(), "", "", *heading, "");
    return true;
  }

  // A continuation goes on the preparation of the last ingredient line when
  // it has one, else on its ingredient text.
  bool Continue(std::string_view more) {
    std::vector<IngredientLine>& ingredients = recipe().ingredients;
    if (ingredients.empty()) return false;
    ContinueIngredient(ingredients.back(), more);
    return true;
  }

  // From the first directions line to the end of the recipe; labelled lines
  // are taken out of the directions. Text past the most a recipe holds is
  // not kept: the recipe fails over it anyway, and a huge file without
  // start lines must not fill memory.
  void ReadDirections() {
    while (pending_ || ReadLine()) {
      pending_ = false;
      if (Contains(line_, "Yield:"))
        yieldLine_ = line_;
      else if (Contains(line_, "Preparation Time:"))
        recipe().prepTime = LabelledText(line_, kPrepTimeWidth);
      else if (Contains(line_, "Contributor:"))
        recipe().contributor = LabelledText(line_, kContributorWidth);
      else if (Contains(line_, "MJT Devudirez:"))
        AddLinks(TextAfterColon(line_));
      else if (directions_.size() <= kMaxDirectionChars)
        AddDirectionsLine(directions_, line_);
    }
  }

  // 100 links take far less room than this.
  void AddLinks(const std::string& links) {
    if (linkText_.size() <= kMaxDirectionChars) linkText_ += links + ",";
  }

  ReadResult Complete() {
    recipe().yield = ReadYield(yieldLine_);
    if (std::optional<std::string> message = UpdateDevudirezs(recipe(), linkText_))
      result_.messages.push_back(std::move(*message));
    return Finish();
  }

  std::string directions_;
  std::string yieldLine_;
  std::string linkText_;
};

}  // namespace

ReadResult ReadGenericRecipe(ImportLines& lines, const std::string& /*startLine*/,
                             const ImportSettings& /*settings*/) {
  return GenericRecipeReader(lines).Read();
}

}  // namespace mj
