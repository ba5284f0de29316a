#pragma once
// The text of the two recipe viewers, line by line. The windows only put
// these lines into their list or text box (and, for the full view, show the
// recipe's picture below them); every rule about what a line holds lives here.
#include <string>
#include <vector>

#include "store/recipe.h"

namespace mj {

struct AppState;
class Ui;

// The full view (`frmFullViewDish`) of recipe J of the open cookbook, J being
// the recipe's number (its categories come from the cookbook's flags of J; a
// J outside 1..NumRecipe has none). In order:
//   " " + trimmed name
//   " By:  " + trimmed contributor                      (when FVContrib is "yes")
//   "  " + up to five category names joined by ", "     (when FVCat is "yes";
//                                                         as many lines as needed)
//   " "
//   per ingredient line: "  " + quantity(8) + "\t" + unit(18) + "  \t" +
//       trimmed ingredient [+ "; " + trimmed preparation when not blank]
//   " "
//   per directions line, the joined text cut every 75 characters: " " + line
//   " "
//   " Yield:  " + trimmed yield                         (when FVYield is "yes")
//   " Prep Time:  " + trimmed preparation time          (when FVPrepTime is "yes")
// The picture (when the recipe has one) is the window's business.
std::vector<std::string> FullViewLines(const AppState& state, int J, const Recipe& recipe,
                                       const DirectionLines& directions);

// The QuickView (`frmViewRecipe`) of recipe J, as the lines of its list:
//   name in capitals
//   "Categories:  " + category names joined by ", "
//   "" , "Ingredients:"
//   "  " + ingredient i (35 characters) + "\t" + ingredient i+1, two to a line;
//        an odd last one alone after the two blanks
//   "" , the directions joined and wrapped by FormatDir (which may warn)
//   "" , "Yield:  " + yield(15) + 20 blanks + "Prep. Time (hh:mm):  " + prep time(5)
// J == 0 is the window's "Cannot find recipe number 0!" case: QuickViewLines is
// not called for it (see QuickViewMissingMessages).
std::vector<std::string> QuickViewLines(const AppState& state, int J, const Recipe& recipe,
                                        const DirectionLines& directions, Ui& ui);

// The two messages the QuickView shows, one after the other, for recipe 0.
std::vector<std::string> QuickViewMissingMessages();

// The category names of recipe J in the cookbook's list order.
std::vector<std::string> RecipeCategoryNames(const AppState& state, int J);

}  // namespace mj
