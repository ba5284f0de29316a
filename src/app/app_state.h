#pragma once
// The process-wide state: one object that the front end creates and passes
// down. Functions take the narrowest part of it they need.
#include <set>
#include <string>

#include "app/colors.h"
#include "app/folders.h"
#include "app/recent_list.h"
#include "app/settings.h"
#include "app/window_table.h"
#include "store/cookbook_paths.h"

namespace mj {

inline constexpr std::string_view kVersionText = "5.19";
inline constexpr int kMaxRecipes = 32000;
inline constexpr int kMaxIngredients = 100;
inline constexpr int kMaxCategories = 200;
inline constexpr int kListWindowSize = 1000;
inline constexpr std::string_view kRecipeNumberSeparator = "\t\t\t\t";

// The open cookbook. Its per-recipe tables join here as they are built.
struct CookbookState {
  CookbookPaths paths;
  int NumRecipe = 0;
  // The recipe-list display window.
  int listFirst = 1;
  int listLast = kListWindowSize;
  std::string selectedCategory;
};

struct AppState {
  Folders folders;
  Settings settings;
  WindowTable windows;
  RecentCookbooks recent;
  ColorTable colors;
  CookbookState cookbook;
  std::string lastLoadedCookbook;
  std::string lastOpenedCookbook;
  std::string priceListPath;
  std::string menuPlanPath;
  std::string shoppingListPath;
  std::string glossaryPath;
  std::string glossaryIndexPath;
  int currentRecipe = 0;
  // Names of the child windows that are open ("frmEditDishSelect", ...).
  std::set<std::string> openWindows;

  bool IsOpen(const std::string& window) const { return openWindows.count(window) > 0; }
  // Writes a setting to memory and to "mjt.ini" in its section; false when
  // the file could not be rewritten (the message has been shown).
  bool StoreSetting(const std::string& key, const std::string& value, class Ui& ui,
                    bool reportMissingLine = true);
};

}  // namespace mj
