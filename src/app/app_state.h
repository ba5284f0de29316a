#pragma once
// The process-wide state: one object that the front end creates and passes
// down. Functions take the narrowest part of it they need.
#include <memory>
#include <set>
#include <string>

#include "app/colors.h"
#include "app/folders.h"
#include "app/recent_list.h"
#include "app/settings.h"
#include "app/window_table.h"
#include "recipe/droplists.h"
#include "store/cookbook_lock.h"
#include "store/cookbook_paths.h"
#include "store/image_index.h"
#include "store/limits.h"
#include "store/recipe_index.h"

namespace mj {

inline constexpr std::string_view kVersionText = "5.19";

// The per-recipe tables of a cookbook. Element n - 1 of each belongs to
// recipe n, in every table at once.
struct RecipeTables {
  RecipeTable RT;
  std::vector<std::string> categoryFlags;  // 200 "0"/"1" characters each
  std::string RTag;                        // one '0'/'1' per recipe
  ImageTable MT;
  std::string searchFlags;  // one '0'/'1' per recipe while a search result is active
};

// The open cookbook.
struct CookbookState {
  CookbookPaths paths;
  int NumRecipe = 0;
  RecipeTables tables;
  std::vector<std::string> categoryNames;
  // The category the recipe list showed last.
  std::string selectedCategory;
  // This program's lock on the cookbook for as long as it is open.
  std::shared_ptr<CookbookLock> lock;
  // The user may not write the cookbook's files: it was opened for reading.
  bool readOnly = false;
};

// A cookbook read beside the open one (merge, transfer, cross-cookbook search).
struct SecondCookbook {
  CookbookPaths paths;
  int count = 0;
  std::vector<std::string> categoryNames;
  RecipeTables tables;  // RT2, RTag2, MT2
};

struct AppState {
  Folders folders;
  Settings settings;
  WindowTable windows;
  RecentCookbooks recent;
  ColorTable colors;
  CookbookState cookbook;
  // How this program locks the cookbooks it opens: exclusively where it may
  // change them, shared where it only reads.
  LockMode cookbookLockMode = LockMode::kExclusive;
  SecondCookbook second;
  Droplists droplists;
  std::string lastLoadedCookbook;
  std::string lastOpenedCookbook;
  // The cookbook or text file the last export went to: the next export's
  // dialog starts in its folder.
  std::string lastExportTarget;
  std::string priceListPath;
  std::string menuPlanPath;
  std::string shoppingListPath;
  std::string glossaryPath;
  std::string glossaryIndexPath;
  // The range of the recipe list that keyword search works in: "all",
  // "unassigned", "category" or "tagged".
  std::string searchRange = "all";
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
