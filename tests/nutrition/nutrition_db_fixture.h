#pragma once
// A program folder with a small nutrient table and a user folder, for the
// nutrition database tests.
#include <cstdio>
#include <string>
#include <vector>

#include "app/folders.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "nutrition/nutrition_build.h"
#include "nutrition/nutrition_db.h"
#include "nutrition/nutrition_user.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

namespace mj::test {

// One food of a fixture table; the values other than protein, fat and
// carbohydrate are the value's position plus a quarter.
struct TableFood {
  std::string code;
  std::string description;
  double protein = 0;
  double fat = 0;
  double carbohydrate = 0;
  double grams1 = 0;
  std::string measure1;
  double grams2 = 0;
  std::string measure2;
  double refuse = 0;
};

inline double FixtureValue(const TableFood& food, int position) {
  switch (position) {
    case kProteinValue:
      return food.protein;
    case kFatValue:
      return food.fat;
    case kCarbohydrateValue:
      return food.carbohydrate;
    default:
      return position + 0.25;
  }
}

inline std::string Number(double value) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.10g", value);
  return buf;
}

// A line of the table in its 37 fields.
inline std::string TableLine(const TableFood& food) {
  std::string line = "\"" + food.code + "\",\"" + food.description + "\"";
  for (int i = 1; i <= kNutrientCount; ++i) line += "," + Number(FixtureValue(food, i));
  line += "," + Number(food.grams1) + ",\"" + food.measure1 + "\"," + Number(food.grams2) + ",\"" +
          food.measure2 + "\"," + Number(food.refuse);
  return line;
}

inline std::vector<TableFood> FixtureFoods() {
  return {
      {"01001", "BUTTER,WITH SALT", 0.85, 81.11, 0.06, 227, "1 cup", 14.2, "1 tbsp", 0},
      {"09003", "APPLES,RAW,WITH SKIN", 0.26, 0.17, 13.81, 125, "1 cup, chopped", 182,
       "1 medium (3 in dia)", 10},
      {"20081", "WHEAT FLOUR,WHITE,ALL-PURPOSE,ENRICHED,BLEACHED", 10.33, 0.98, 76.31, 125, "1 cup",
       0, "", 0},
      {"01123", "EGG,WHL,RAW,FRSH", 12.56, 9.51, 0.72, 50, "1 large", 243, "1 cup", 12},
      {"11282", "ONIONS,RAW", 1.1, 0.1, 9.34, 160, "1 cup, chopped", 110, "1 medium", 10},
  };
}

inline void WriteTableFile(const std::string& path, const std::vector<TableFood>& foods) {
  std::vector<std::string> lines;
  for (const TableFood& food : foods) lines.push_back(TableLine(food));
  WriteTextLinesAtomic(path, lines);
}

// Adds a user item of a 100 g serving and no values.
inline bool AddUserFood(const NutritionPaths& paths, const std::string& name) {
  ScriptedUi ui;
  UserItemInput input;
  input.name = name;
  input.servingGrams = "100";
  return AddUserItem(paths, input, ui).has_value();
}

struct NutritionFolders {
  NutritionFolders() {
    folders.program = dir.File("program");
    folders.user = dir.File("user");
    folders.programOutput = folders.program;
    MakeFolders(folders.program);
    MakeFolders(folders.user);
    paths = NutritionPathsOf(folders);
  }

  std::string TablePath() const { return folders.InProgram(kNutrientTableName); }
  void WriteTableLines(const std::vector<std::string>& lines) const {
    WriteTextLinesAtomic(TablePath(), lines);
  }
  void WriteTable(const std::vector<TableFood>& foods) const { WriteTableFile(TablePath(), foods); }
  // Builds "main.ndb" and "main.nix" from the foods; the build's messages
  // and windows are cleared.
  bool BuildMain(const std::vector<TableFood>& foods = FixtureFoods()) {
    WriteTable(foods);
    const bool built = ReadNutri(paths, TablePath(), BuildQuestion::kNoAsk, ui);
    ui.messages.clear();
    ui.progressCaptions.clear();
    return built;
  }

  TempDir dir;
  Folders folders;
  NutritionPaths paths;
  ScriptedUi ui;
};

}  // namespace mj::test
