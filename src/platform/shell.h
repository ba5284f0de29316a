#pragma once
// What the core tells the main window about while it works: the open
// cookbook changed, the recipe list window should show or close. A console
// front end leaves these empty.
#include <string>

namespace mj {

class Shell {
 public:
  virtual ~Shell() = default;
  // The splash window's status text during start-up.
  virtual void SplashStatus(const std::string& /*text*/) {}
  // The status-bar "CB" panel text (the cookbook stem fitted to 40 characters).
  virtual void ShowCookbookName(const std::string& /*text*/) {}
  // The recipe count where the counters window is open.
  virtual void ShowRecipeCount(int /*count*/) {}
  // The droplists' counts where the counters window is open.
  virtual void ShowDroplistCounts() {}
  // The recently used list changed.
  virtual void RecentListChanged() {}
  virtual void ShowRecipeList() {}
  virtual void CloseRecipeList() {}
  virtual void CloseRecipeEditor() {}
  // Closes the windows that list the open cookbook's recipes (menu editor,
  // recipe list, merge, recipe printing, categories) before it is rebuilt.
  virtual void CloseCookbookWindows() {}
  // A new cookbook is open: windows listing its categories reload them.
  virtual void CookbookOpened() {}
  // A search result's "&Open": the recipe of the result line in the recipe
  // editor, its cookbook opened first when it is another one.
  virtual void OpenRecipeLine(const std::string& /*line*/) {}
  // Annotation mode: the cookbook browser in its "newCB" or "openCB" role.
  virtual void ShowCookbookBrowser(const std::string& /*role*/) {}
};

}  // namespace mj
