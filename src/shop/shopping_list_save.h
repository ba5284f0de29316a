#pragma once
// Saving the editor's shopping list: the list file, then, when AddItems is
// "yes", the droplists that gained words and the price list's new items.
#include <functional>
#include <string>

namespace mj {

struct Droplists;
struct Folders;
class Settings;
class Ui;
struct ShoppingList;

struct ShoppingSaveContext {
  const Settings& settings;
  const Folders& folders;
  const Droplists& droplists;
  // Shows the step the save is at.
  std::function<void(const std::string&)> status;
};

// Writes the list to its path when it holds unsaved changes and clears the
// flag. False when a step failed (the message has been shown); the flag is
// still cleared once the list file itself was written.
bool SaveShoppingList(ShoppingList& list, const ShoppingSaveContext& context, Ui& ui);

// Rewrites "miscitem.lst" and "units.lst" from the droplists in memory.
bool WriteEntryDroplists(const Folders& folders, const Droplists& droplists, Ui& ui);

}  // namespace mj
