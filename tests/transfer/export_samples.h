#pragma once
// Recipes for the export writer tests: one that uses every part of both
// layouts, one with every optional field empty, and the helpers to build
// and compare their texts.
#include <string>
#include <vector>

#include "base/text_file.h"
#include "store/recipe.h"
#include "transfer/export_settings.h"
#include "transfer/portable_recipe.h"

namespace mj::test {

// A directions text as the record file holds it: pieces of 75 characters.
inline DirectionLines DirectionRecords(const std::string& text) {
  DirectionLines lines;
  for (std::size_t at = 0; at < text.size(); at += 75) lines.push_back(text.substr(at, 75));
  return lines;
}

inline ExportSettings EverySetting() {
  return {true, true, true, true};
}

// Windows-1252 text throughout (è û é in the title, ç î in the ingredients),
// twelve categories, two section headings (the first one the first line),
// every kind of unit, long ingredient texts and directions with paragraphs.
inline PortableRecipe FullRecipe() {
  PortableRecipe r;
  r.recipe.title =
      "Cr\xE8me Br\xFBl\xE9"
      "e";
  r.recipe.contributor = "Fran\xE7oise Martin";
  r.recipe.yield = "6 ramekins";
  r.recipe.prepTime = "01:30";
  r.categories = {"Desserts",    "French",     "Caf\xE9 classics", "Custards",
                  "Eggs",        "Holiday",    "Dinner party",     "Make ahead",
                  "Gluten free", "Vegetarian", "Baking",           "Winter"};
  r.recipe.ingredients = {
      {"", "", "----Custard----", "", {}},
      {"2", "c", "heavy cream", "", {"U", 1234, "00012"}},
      {"1/2", "cup", "sugar", "superfine", {}},
      {"6", "large", "egg yolks", "at room temperature", {}},
      {"1", "T", "vanilla extract", "", {}},
      {"1", "16 oz can", "apricots", "drained", {}},
      {"", "", "salt", "a pinch", {}},
      {"", "", "----Caramel Topping----", "", {}},
      {"1/3", "Tbsp", "demerara sugar", "", {}},
      {"12",
       "g",
       "cr\xE8me fra\xEE"
       "che",
       "",
       {"M", 4601, "00100"}},
      {"1 1/2", "t", "lemon juice", "freshly squeezed and strained", {}},
  };
  r.directions = DirectionRecords(
      "Heat the oven to 150 C. Warm the cream in a saucepan until small bubbles form at the "
      "edge of the pan, then take it off the heat.\r\n"
      "Whisk the yolks with the sugar.\r\n\r\n"
      "Pour the cream over the yolks while whisking, add the vanilla, strain into the ramekins "
      "and bake in a water bath for 35 minutes, until just set.\r\n\r\n"
      "Chill.  Sprinkle with sugar and caramelise under the grill.");
  return r;
}

// Nothing optional: no categories, yield, ingredients or directions; a
// contributor of "Unknown" and a preparation time of "00:00" say nothing.
inline PortableRecipe BareRecipe() {
  PortableRecipe r;
  r.recipe.title = "Plain Water";
  r.recipe.contributor = "Unknown";
  r.recipe.prepTime = "00:00";
  r.directions = {" "};
  return r;
}

inline std::string ExportFixture(const std::string& name) {
  return ReadWholeFile(std::string(MARJOLET_FIXTURES) + "/export/" + name);
}

// The text's lines without their CR LF, for readable failures.
inline std::vector<std::string> CrLfLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  if (start < text.size()) lines.push_back(text.substr(start) + "<no CR LF>");
  return lines;
}

// A recipe of the one ingredient line.
inline PortableRecipe OneLine(IngredientLine line) {
  PortableRecipe r;
  r.recipe.title = "One Line";
  r.recipe.ingredients = {std::move(line)};
  return r;
}

// The ingredient lines a writer made of a recipe with one category line, no
// directions and no optional lines: from the line after the blank under the
// categories (or yield) up to the blank before the directions.
inline std::vector<std::string> IngredientBlock(const std::string& text) {
  const std::vector<std::string> lines = CrLfLines(text);
  return std::vector<std::string>(lines.begin() + 6, lines.end() - 4);
}

}  // namespace mj::test
