/*
 * Holds the main window's whole menu structure as a static tree of MenuEntry values and turns it
 * into Qt menus. BuildMenus adds one menu per top-level entry, and AddEntries recurses through
 * each level: an entry with a nested items vector becomes a submenu, and any other named entry
 * becomes an action. Each menu and action takes its entry's name as objectName and is recorded in
 * MenuIndex.byName. Actions with a toolbar identifier are also recorded in byTool and carry that
 * identifier as data, which lets a toolbar button and its menu item be matched to the same
 * command.
 */
#include "ui/main_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace mj {
namespace {

// Walks one level of entries in order. The same index is passed down the recursion, so names from
// every level share the two hashes, and a repeated name replaces the earlier action in a hash.
void AddEntries(QMenu* menu, const std::vector<MenuEntry>& entries, MenuIndex& index) {
  for (const MenuEntry& entry : entries) {
    const QString name = QString::fromLatin1(entry.name);
    // An empty name marks a separator, such as the {} entries in the tree; its caption, shortcut
    // and tool are not read.
    if (name.isEmpty()) {
      menu->addSeparator();
      continue;
    }
    QAction* action = nullptr;
    // An entry with items becomes a submenu whose shortcut and tool are not used; the action
    // recorded for it is the submenu's menuAction.
    if (!entry.items.empty()) {
      QMenu* sub = menu->addMenu(QString::fromLatin1(entry.caption));
      sub->setObjectName(name);
      AddEntries(sub, entry.items, index);
      action = sub->menuAction();
    } else {
      action = menu->addAction(QString::fromLatin1(entry.caption));
      // An empty shortcut string gives an empty QKeySequence, so the item has no shortcut.
      action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
      action->setData(QString::fromLatin1(entry.tool));
      // Only items with a non-empty tool enter byTool; for example "ID_New" maps to the
      // mnuFileNewCook action, while mnuFileExit appears only in byName.
      if (*entry.tool != '\0') index.byTool.insert(QString::fromLatin1(entry.tool), action);
    }
    // Set after both branches, so a submenu's action carries the same name as its QMenu.
    action->setObjectName(name);
    index.byName.insert(name, action);
  }
}

}  // namespace

// Built on the first call and kept for the program's life. The strings are read as Latin-1 by the
// builders, and each & in a caption marks the mnemonic letter.
const std::vector<MenuEntry>& MainMenuTree() {
  static const std::vector<MenuEntry> tree = {
      {"mnuFile",
       "&File",
       {
           {"mnuFileNewCook", "&New Cookbook...", "Ctrl+N", "ID_New"},
           {"mnuFileOpenCook", "&Open Cookbook...", "Ctrl+O", "ID_Open"},
           {"mnuFileSaveCookAs", "&Save Cookbook As...", "Ctrl+A", "ID_Save"},
           {"mnuFileDeleteCook", "&Delete Cookbook(s)...", "", "ID_Delete"},
           {"mnuFileRenameCook", "&Rename Cookbook..."},
           {"mnuFileAnnotateCook", "&Annotate Cookbook..."},
           {},
           {"mnuFileZipCook", "&Zip Cookbook...", "Ctrl+Z", "ID_Zip"},
           {"mnuFileUnzipCook", "&Unzip Cookbook...", "Ctrl+U", "ID_Unzip"},
           {"mnuFileDeleteZip", "De&lete Zipped Cookbook(s)...", "", "ID_DeleteZip"},
           {},
           {"mnuFileImport", "&Import Recipes...", "Ctrl+I", "ID_Import"},
           {"mnuFileExport", "&Export Recipes...", "Ctrl+E", "ID_Export"},
           {"mnuFileQuickWeb", "&Quick Web Recipes..."},
           {},
           {"mnuFileRunEditor", "&Run Text Editor", "", "ID_Editor"},
           {},
           {"mnuFilePrint", "&Print...", "Ctrl+P", "ID_Print"},
           {"mnuFilePrintSetup", "Print &Setup..."},
           {},
           {"mnuFileUpgrade", "Up&grade..."},
           {},
           {"mnuFileExit", "E&xit"},
       }},
      {"mnuEdit",
       "&Edit",
       {
           {"mnuEditCut", "Cu&t", "Ctrl+X"},
           {"mnuEditCopy", "&Copy", "Ctrl+C"},
           {"mnuEditPaste", "&Paste", "Ctrl+V"},
       }},
      {"mnuView",
       "&View",
       {
           {"mnuViewDataStats", "&Data Stats"},
           {},
           {"mnuViewShopping",
            "&Shopping",
            {
                {"mnuViewShopList", "&List"},
                {"mnuViewShopCost", "List &Cost", "", "ID_Cost"},
                {"mnuViewShopByAisle", "List By &Aisle", "", "ID_ListByAisle"},
            }},
           {"mnuViewPrices", "&Prices, Aisles"},
           {"mnuViewMenu", "&Menu"},
           {},
           {"mnuViewToolbars",
            "&Toolbars",
            {
                {"mnuViewTBActivity", "&Activity-Based"},
                {"mnuViewTBClassic", "&Classic Thin"},
                {"mnuViewTBNone", "&None"},
                {},
                {"mnuViewTBSplash", "Color &Splash"},
            }},
       }},
      {"mnuRecipes",
       "&Recipes",
       {
           {"mnuRecipesList", "&Recipes...", "Ctrl+R", "ID_Recipes"},
           {"mnuRecipesCategories", "Cook&book Categories...", "", "ID_Categories"},
           {"mnuRecipesCategorize", "&Categorize Recipes...", "", "ID_Assign"},
           {},
           {"mnuRecipesDroplists",
            "&Droplists",
            {
                {"mnuRecipesDropIngred", "&Ingredients..."},
                {"mnuRecipesDropUnits", "&Units..."},
                {"mnuRecipesDropPrep", "&Preparations..."},
            }},
       }},
      {"mnuMenu",
       "&Menu",
       {
           {"mnuMenuPlan", "&Plan...", "Ctrl+M", "ID_Menu"},
           {"mnuMenuCalendar", "&Calendar", "", "ID_Calendar"},
       }},
      {"mnuShopping",
       "&Shopping",
       {
           {"mnuShoppingList", "&List...", "Ctrl+S", "ID_ShoppingList"},
           {"mnuShoppingCoupons", "&Coupons...", "", "ID_Coupons"},
           {"mnuShoppingConversions", "Con&versions..."},
           {},
           {"mnuShoppingStores", "&Stores..."},
           {"mnuShoppingAisles", "&Aisles...", "", "ID_Aisles"},
           {"mnuShoppingPrices", "&Prices...", "", "ID_Prices"},
           {},
           {"mnuShoppingDroplists",
            "&Droplists",
            {
                {"mnuShoppingDropMisc", "&Misc Items..."},
                {"mnuShoppingDropBrand", "&Brand Names..."},
            }},
       }},
      {"mnuNutrition",
       "&Nutrition",
       {
           {"mnuNutritionAnalysis", "&Analysis..."},
           {"mnuNutritionLink", "&Link Ingredient..."},
           {"mnuNutritionDatabase", "&Database...", "", "ID_Nutrition"},
       }},
      {"mnuTools",
       "&Tools",
       {
           {"mnuToolsGlossary", "&Cooking Terms and Tips", "", "ID_Glossary"},
           {"mnuToolsSubstitutions", "&Substitutions"},
           {"mnuToolsYields", "&Yields-Equivalents"},
           {},
           {"mnuToolsDataMgmt", "&Data Management..."},
           {"mnuToolsOptions", "&Options..."},
       }},
      {"mnuWindow",
       "&Window",
       {
           {"mnuWindowCascade", "&Cascade"},
           {"mnuWindowTileH", "Tile &Horizontal"},
           {"mnuWindowTileV", "Tile &Vertical"},
           {"mnuWindowArrange", "&Arrange Icons"},
       }},
      {"mnuHelp",
       "&Help",
       {
           {"mnuHelpContents", "&Contents", "", "ID_Help"},
           {"mnuHelpSearch", "&Search..."},
           {"mnuHelpQuick", "&Quick"},
           {"mnuHelpSupport", "Su&pport"},
           {"mnuHelpWeb",
            "&Web",
            {
                {"mnuHelpWebHome", "Marjolet &Home Page", "", "ID_WebSite"},
            }},
           {},
           {"mnuHelpAbout", "&About MJT...", "", "ID_AboutMJT"},
       }},
  };
  return tree;
}

// Each top-level entry always becomes a menu, even when its items list is empty, and its shortcut
// and tool are not used.
MenuIndex BuildMenus(QMenuBar* bar, const std::vector<MenuEntry>& tree) {
  MenuIndex index;
  for (const MenuEntry& top : tree) {
    QMenu* menu = bar->addMenu(QString::fromLatin1(top.caption));
    menu->setObjectName(QString::fromLatin1(top.name));
    // Both the QMenu and its menuAction carry the name, so a findChild by that name finds the menu
    // as a QMenu or the action as a QAction.
    menu->menuAction()->setObjectName(QString::fromLatin1(top.name));
    // The top-level menu is recorded by its action, as submenus are in AddEntries.
    index.byName.insert(menu->objectName(), menu->menuAction());
    AddEntries(menu, top.items, index);
  }
  return index;
}

}  // namespace mj
