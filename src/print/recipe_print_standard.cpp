/*
 * Prints recipes in the standard layout through the PrintEngine, lowering the engine's count of
 * lines left with each line so page breaks come where the text reaches the bottom. Print runs
 * StartRecipe, then the name, contributor and cookbook lines, the optional picture, the
 * ingredients, the directions and the closing lines, in that order. atPageTop_ and printedOne_
 * carry state from one recipe to the next: the first decides whether blank lines are written at
 * the top of a page, the second whether one-per-page needs a break. To a print file, fonts,
 * pictures and the cookbook line are left out, and StartRecipe makes no page breaks.
 */
#include "print/recipe_print_standard.h"

#include "app/settings.h"
#include "base/cp1252.h"
#include "base/paths.h"
#include "base/text.h"
#include "platform/ui.h"
#include "print/print_engine.h"
#include "print/printed_quantity.h"
#include "print/recipe_print_picture.h"
#include "print/recipe_print_source.h"
#include "recipe/format_dir.h"
#include "shop/decimal_text.h"

namespace mj {
namespace {

constexpr std::size_t kShortPathLength = 27;
constexpr std::size_t kShortIdRoom = 23;
// The name stands in a font a fifth larger than the rest.
constexpr double kNameSizeFactor = 1.2;
// In a print file the name line runs to the column of the editor's
// cookbook identification.
constexpr int kNameLineColumn = 60;

// The lines a recipe needs beyond its ingredients and direction records.
constexpr int kRecipeLinesBesides = 9;

}  // namespace

std::string CookbookShortId(const std::string& path) {
  const std::string name = FileStem(path);
  // A short path shows its directory, "/..." and the stem.
  if (path.size() <= kShortPathLength) return DirOnly(path) + "/..." + name;
  // A longer path keeps its first 23 characters less the stem's length: with stem "Main", 19
  // characters, then "...Main". A stem of 23 or more characters leaves only "..." and the stem.
  const std::size_t room = name.size() < kShortIdRoom ? kShortIdRoom - name.size() : 0;
  return path.substr(0, room) + "..." + name;
}

bool ShowsPrepTime(const std::string& prepTime) {
  const std::string time = Trim(prepTime);
  // "00:00" counts as no time.
  return !time.empty() && time != "00:00";
}

bool ShowsContributor(const std::string& contributor) {
  const std::string name = Trim(contributor);
  // "Unknown" is hidden in any letter case.
  return !name.empty() && LowerCase(name) != "unknown";
}

std::vector<std::string> YieldAndTimeLines(const std::string& yield, const std::string& prepTime) {
  std::vector<std::string> lines;
  // Each item shown is preceded by a blank line.
  if (!Trim(yield).empty())
    lines.insert(lines.end(), {"", std::string(kYieldCaption) + Trim(yield)});
  if (ShowsPrepTime(prepTime))
    lines.insert(lines.end(), {"", std::string(kPrepTimeCaption) + Trim(prepTime)});
  return lines;
}

PrintLine IngredientColumns(const std::string& quantity, const std::string& unit,
                            const std::string& ingredient, const std::string& preparation) {
  std::string text = Trim(ingredient);
  if (!Trim(preparation).empty()) text += "; " + Trim(preparation);
  // The quantity goes at column 1 untrimmed, the unit at 11, and the ingredient with ";
  // preparation" at 31.
  return {{1, quantity}, {11, Trim(unit)}, {31, text}};
}

StandardRecipeLayout::StandardRecipeLayout(PrintEngine& engine, const Settings& settings,
                                           const RecipePrintOptions& options, Ui& ui)
    : engine_(engine), settings_(settings), options_(options), ui_(ui) {}

bool StandardRecipeLayout::ToFile() const {
  return engine_.PrintToFile();
}

bool StandardRecipeLayout::PrintsPictures() const {
  return options_.images && !ToFile();
}

void StandardRecipeLayout::Line(const PrintLine& line) {
  engine_.WriteLine(line);
  // Every line lowers the lines left and checks for a page break, so a long recipe can break in
  // the middle.
  engine_.SetLinesLeft(engine_.LinesLeft() - 1);
  engine_.CheckPageBreak();
}

void StandardRecipeLayout::Print(const PrintedRecipe& printed, const std::string& picture) {
  StartRecipe(printed);
  const Recipe& recipe = printed.recipe;
  Name(recipe.title);
  if (ShowsContributor(recipe.contributor)) Line("By: " + Trim(recipe.contributor));
  if (!ToFile() && !settings_.IsYes("OmitCBID"))
    Line("Cookbook: " + CookbookShortId(printed.cookbookPath));
  if (PrintsPictures() && !picture.empty()) Picture(picture);
  Ingredients(printed);
  Directions(printed);
  Closing(printed);
  // Set after printing, so a one-per-page break is made only before the second and later recipes.
  printedOne_ = true;
}

void StandardRecipeLayout::StartRecipe(const PrintedRecipe& printed) {
  if (printedOne_ && options_.onePerPage && !ToFile()) {
    engine_.PageBreak();
    atPageTop_ = true;
  }
  // A recipe with 8 ingredient lines and 5 direction records needs 22 lines, and it moves to a new
  // page when fewer are left.
  const int needed =
      static_cast<int>(printed.recipe.ingredients.size() + printed.directions.size()) +
      kRecipeLinesBesides;
  // A recipe already at the top of a page is not moved, since a break there would only leave an
  // empty page.
  if (!atPageTop_ && !ToFile() && needed > engine_.LinesLeft()) {
    engine_.PageBreak();
    atPageTop_ = true;
  }
  // Two blank lines separate recipes, except at the top of a page when the header is omitted.
  if (!(atPageTop_ && settings_.IsYes("OmitMJTHeader"))) {
    Line("");
    Line("");
  }
  atPageTop_ = false;
}

void StandardRecipeLayout::Name(const std::string& title) {
  const std::string name = UpperCase(Trim(title));
  if (ToFile()) {
    // In a print file the name line carries an empty text at column 60.
    Line(PrintLine{{0, name}, {kNameLineColumn, ""}});
    return;
  }
  PrintFont larger = engine_.ChosenFont();
  larger.size *= kNameSizeFactor;
  engine_.Printer()->SetFont(larger);
  // The name goes through WriteLine rather than Line so it keeps the larger font; the font is
  // restored and the lines left are lowered by hand.
  engine_.WriteLine(name);
  engine_.ApplyCurrentFont();
  engine_.SetLinesLeft(engine_.LinesLeft() - 1);
  engine_.CheckPageBreak();
}

void StandardRecipeLayout::Picture(const std::string& bytes) {
  const int height = PrintRecipePicture(engine_, bytes);
  if (height <= 0) return;
  PrintDevice& device = *engine_.Printer();
  const int lineHeight = std::max(1, device.TextHeight());
  // Height is rounded up to whole lines: 1000 twips at 240 per line gives (1000+239)/240 = 5
  // lines. The max keeps a zero text height from dividing by zero.
  engine_.SetLinesLeft(engine_.LinesLeft() - (height + lineHeight - 1) / lineHeight);
  engine_.CheckPageBreak();
}

void StandardRecipeLayout::Ingredients(const PrintedRecipe& printed) {
  Line("");
  if (!ToFile()) {
    // Ingredients print in bold; the chosen font is restored after the last one.
    PrintFont bold = engine_.ChosenFont();
    bold.bold = true;
    engine_.Printer()->SetFont(bold);
  }
  for (const IngredientLine& line : printed.recipe.ingredients)
    Line(IngredientColumns(PrintedQuantity(line.quantity), line.unit, line.ingredient,
                           line.preparation));
  if (!ToFile()) engine_.ApplyCurrentFont();
}

void StandardRecipeLayout::Directions(const PrintedRecipe& printed) {
  Line("");
  // The direction records are joined and then broken into lines by FormatDir.
  for (const std::string& line : FormatDir(JoinDirections(printed.directions), ui_)) Line(line);
}

void StandardRecipeLayout::Closing(const PrintedRecipe& printed) {
  for (const std::string& line : YieldAndTimeLines(printed.recipe.yield, printed.recipe.prepTime))
    Line(line);
  // The factor line appears only for a scaled menu recipe.
  if (printed.scale != 1) {
    Line("");
    Line(std::string(kScaleCaption) + DecimalText(printed.scale));
  }
}

}  // namespace mj
