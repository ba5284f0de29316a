#pragma once
// The standard page layout of printed recipes: name, contributor, cookbook,
// picture, ingredient columns, directions, yield, preparation time and scale
// factor, on the printer or into the print file.
#include <string>
#include <string_view>
#include <vector>

#include "print/print_engine.h"
#include "print/recipe_print.h"

namespace mj {

class Settings;
class Ui;
struct PrintedRecipe;

// The cookbook as a recipe's "Cookbook: " line names it: a path of up to 27
// characters by its folder and its name; a longer one by as much of its start
// as leaves the line 26 characters long, and its name. A name too long for
// any of the path is shown after "..." alone.
std::string CookbookShortId(const std::string& path);

// The closing lines of the printed layouts.
inline constexpr std::string_view kYieldCaption = "Yield:  ";
inline constexpr std::string_view kPrepTimeCaption = "Preparation Time (hh:mm):  ";
inline constexpr std::string_view kScaleCaption = "Scale factor:  ";
// A preparation time of "00:00" is none.
bool ShowsPrepTime(const std::string& prepTime);
// A contributor that is "unknown" (any case) is none.
bool ShowsContributor(const std::string& contributor);
// The yield and the preparation time where there are any, each after a
// blank line.
std::vector<std::string> YieldAndTimeLines(const std::string& yield, const std::string& prepTime);

// An ingredient line in its columns: the quantity text at 1, the unit at 11,
// the ingredient (with "; " and the preparation when there is one) at 31.
PrintLine IngredientColumns(const std::string& quantity, const std::string& unit,
                            const std::string& ingredient, const std::string& preparation);

// One print job's recipes in the standard layout, one after another.
class StandardRecipeLayout {
 public:
  // The engine's page is started and its lines-left counter counts this
  // page's lines.
  StandardRecipeLayout(PrintEngine& engine, const Settings& settings,
                       const RecipePrintOptions& options, Ui& ui);

  // Prints the recipe, with its picture (an image file's bytes, "" for none)
  // when pictures are asked for. Throws PrintError.
  void Print(const PrintedRecipe& printed, const std::string& picture);

  // Whether Print puts pictures on the page, so that none is read in vain.
  bool PrintsPictures() const;

 private:
  bool ToFile() const;
  // Each printed line counts against the lines left and may end the page.
  void Line(const PrintLine& line);
  void Line(const std::string& text) { Line(PrintLine{{0, text}}); }
  void StartRecipe(const PrintedRecipe& printed);
  void Name(const std::string& title);
  void Picture(const std::string& bytes);
  void Ingredients(const PrintedRecipe& printed);
  void Directions(const PrintedRecipe& printed);
  void Closing(const PrintedRecipe& printed);

  PrintEngine& engine_;
  const Settings& settings_;
  RecipePrintOptions options_;
  Ui& ui_;
  bool atPageTop_ = true;
  bool printedOne_ = false;
};

}  // namespace mj
