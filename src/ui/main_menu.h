#pragma once
// The main window's command tree: every menu and item with its caption,
// shortcut and the toolbar identifier that runs the same command.
#include <QHash>
#include <QString>
#include <vector>

class QAction;
class QMenuBar;

namespace mj {

struct MenuEntry {
  MenuEntry() = default;  // a separator
  MenuEntry(const char* name, const char* caption, const char* shortcut = "", const char* tool = "")
      : name(name), caption(caption), shortcut(shortcut), tool(tool) {}
  MenuEntry(const char* name, const char* caption, std::vector<MenuEntry> items)
      : name(name), caption(caption), items(std::move(items)) {}

  const char* name = "";  // objectName; empty: a separator
  const char* caption = "";
  const char* shortcut = "";
  const char* tool = "";         // toolbar identifier ("ID_New")
  std::vector<MenuEntry> items;  // a submenu's entries
};

const std::vector<MenuEntry>& MainMenuTree();

struct MenuIndex {
  QHash<QString, QAction*> byName;  // every item and submenu
  QHash<QString, QAction*> byTool;  // the item each toolbar identifier runs
};

// Builds the tree into the menu bar. Each submenu is a QMenu and each item a
// QAction, both named as their entry.
MenuIndex BuildMenus(QMenuBar* bar, const std::vector<MenuEntry>& tree);

}  // namespace mj
