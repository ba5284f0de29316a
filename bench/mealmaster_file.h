/*
 * Generates synthetic Meal-Master text for the import benchmarks. MealMasterRecipe builds one
 * recipe's text with CRLF line endings. WriteMealMasterFile writes `count` of these recipes back
 * to back into one file. Every recipe carries the same twelve ingredient lines, ten direction
 * lines and three categories; only the number in its title differs. That number wraps at
 * `distinctTitles`, so a file with more recipes than that repeats titles in the same order.
 */
#pragma once
// Meal-Master text files for the import benchmarks: recipes of about 1.5 KB
// (12 ingredient lines in both columns' layout, 10 direction lines), as a
// recipe collection downloaded from the net looks.
#include <cstdio>
#include <string>

namespace mj::bench {

inline std::string MealMasterRecipe(int n, int distinctTitles) {
  static const char* const kLines[] = {"      2 c  All-purpose flour; sifted",
                                       "  1 1/2 ts Baking powder",
                                       "    1/2 ts Salt",
                                       "      1 c  Sugar",
                                       "      2 lg Eggs; beaten",
                                       "    3/4 c  Milk",
                                       "      4 tb Butter; melted",
                                       "      1 ts Vanilla extract",
                                       "      2 c  Blueberries; fresh or frozen",
                                       "      1 tb Lemon zest; finely grated",
                                       "    1/4 c  Brown sugar; packed",
                                       "    1/2 ts Ground cinnamon"};
  std::string text = "---------- Recipe via Meal-Master (tm) v8.05\r\n\r\n";
  // The title number is n % distinctTitles + 1: with 25,000, n = 0 gives 1, n = 24,999 gives
  // 25,000 and n = 25,000 gives 1 again. A zero distinctTitles would divide by zero.
  text += "      Title: Blueberry Buckle Number " + std::to_string(n % distinctTitles + 1) + "\r\n";
  text += " Categories: category 1, category 2, category 3\r\n      Yield: 8 servings\r\n\r\n";
  for (const char* line : kLines) text += std::string(line) + "\r\n";
  text += "\r\n";
  for (int i = 1; i <= 10; ++i)
    text += "  Step " + std::to_string(i) +
            ": heat the oven, whisk the dry things together, fold in the wet ones.\r\n";
  // The "-----" line closes the recipe; the blank lines part it from the next header.
  text += "\r\n-----\r\n\r\n";
  return text;
}

// Writes `count` recipes whose titles repeat after `distinctTitles`.
inline void WriteMealMasterFile(const std::string& path, int count, int distinctTitles) {
  // Opened in binary mode, so the CRLF endings reach the file unchanged.
  std::FILE* file = std::fopen(path.c_str(), "wb");
  for (int n = 0; n < count; ++n) {
    const std::string recipe = MealMasterRecipe(n, distinctTitles);
    std::fwrite(recipe.data(), 1, recipe.size(), file);
  }
  std::fclose(file);
}

}  // namespace mj::bench
