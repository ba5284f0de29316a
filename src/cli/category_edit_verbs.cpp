/*
 * Runs the "categories add/rename/delete/map" commands from a table that gives each action its
 * allowed number of names. EditCategories checks that count, asks for an exclusive cookbook lock,
 * loads the cookbook, converts the names with ExternalToCp1252, and calls the matching function.
 * Add, rename and delete edit through a CategoryEditor and save through Finish. Map calls
 * MapCategory and then writes the category assignments.
 */
#include "cli/category_edit_verbs.h"

#include <algorithm>

#include "app/app_state.h"
#include "app/context.h"
#include "base/cp1252.h"
#include "cli/verbs.h"
#include "find/categories.h"
#include "find/category_edit.h"
#include "find/category_edit_map.h"
#include "find/category_edit_save.h"
#include "platform/ui.h"

namespace mj::cli {
namespace {

using Names = std::vector<std::string>;

// The category of that name, after the message when there is none.
int CategoryNamed(Context& ctx, const std::string& name) {
  // FindCategory is used here as 1-based with 0 for no match, which is why the callers subtract 1.
  const int k = FindCategory(ctx.state.cookbook.categoryNames, name);
  if (k == 0) ctx.ui.Message("No category \"" + name + "\" in this cookbook.");
  return k;
}

// What an editing command changed, once it is on disk.
int Finish(Context& ctx, CategoryEditor& editor, const std::string& done, int count, bool whole) {
  // An editor with no change counts as saved without writing. A failed save prints a count of 0.
  const bool saved = !editor.changed() || SaveCategories(ctx.state.cookbook, editor, ctx.ui);
  PrintLine(done + ": " + std::to_string(saved ? count : 0));
  // Success needs both the save and every requested name to have been handled.
  return saved && whole ? kExitOk : kExitFailed;
}

int Add(Context& ctx, const Names& names) {
  CategoryEditor editor(ctx.state.cookbook);
  int added = 0;
  for (const std::string& name : names)
    if (editor.Add(name, ctx.ui)) ++added;
  // With 3 names of which 2 are added, this prints "added: 2" and exits failed.
  return Finish(ctx, editor, "added", added, added == static_cast<int>(names.size()));
}

int Rename(Context& ctx, const Names& names) {
  const int k = CategoryNamed(ctx, names[0]);
  if (k == 0) return kExitFailed;
  CategoryEditor editor(ctx.state.cookbook);
  if (!editor.Replace(static_cast<std::size_t>(k - 1), names[1], ctx.ui)) return kExitFailed;
  // Reports 1 only when the editor recorded a change.
  return Finish(ctx, editor, "renamed", editor.changed() ? 1 : 0, true);
}

int Delete(Context& ctx, const Names& names) {
  std::vector<std::size_t> entries;
  int unknown = 0;
  for (const std::string& name : names) {
    const int k = CategoryNamed(ctx, name);
    if (k == 0)
      ++unknown;
    else
      entries.push_back(static_cast<std::size_t>(k - 1));
  }
  // Sorting and removing duplicates means a category named twice is removed once and counted once.
  std::sort(entries.begin(), entries.end());
  entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
  CategoryEditor editor(ctx.state.cookbook);
  // Unknown names do not stop the known ones from being deleted, but they make the exit status
  // failed.
  if (!entries.empty() && !editor.Remove(names.front(), entries, ctx.ui)) return kExitFailed;
  return Finish(ctx, editor, "deleted", static_cast<int>(entries.size()), unknown == 0);
}

int Map(Context& ctx, const Names& names) {
  const int source = CategoryNamed(ctx, names[0]);
  std::vector<int> targets;
  for (std::size_t i = 1; i < names.size(); ++i)
    if (const int k = CategoryNamed(ctx, names[i]); k != 0) targets.push_back(k);
  // Every name must resolve, or nothing is mapped: each unknown target shortens `targets`, so the
  // size check fails.
  if (source == 0 || targets.size() + 1 != names.size()) return kExitFailed;
  CookbookState& book = ctx.state.cookbook;
  const std::optional<int> mapped = MapCategory(book, source, targets, ctx.ui);
  if (!mapped) return kExitFailed;
  const bool saved = WriteCategoryAssignments(book, ctx.ui);
  // A failed write prints 0.
  PrintLine("mapped: " + std::to_string(saved ? *mapped : 0));
  return saved ? kExitOk : kExitFailed;
}

struct EditCommand {
  const char* action;
  std::size_t fewestNames;
  std::size_t mostNames;
  int (*run)(Context& ctx, const Names& names);
};

// The largest size_t, so such a command has no upper limit on names.
constexpr std::size_t kAny = static_cast<std::size_t>(-1);
constexpr EditCommand kEditCommands[] = {
    {"add", 1, kAny, Add},
    {"rename", 2, 2, Rename},
    {"delete", 1, kAny, Delete},
    {"map", 2, kAny, Map},
};

const EditCommand* CommandOf(const std::string& action) {
  for (const EditCommand& command : kEditCommands)
    if (action == command.action) return &command;
  return nullptr;
}

}  // namespace

bool IsCategoryEdit(const std::string& word) {
  return CommandOf(word) != nullptr;
}

int EditCategories(Context& ctx, const std::string& action, const std::string& path,
                   const std::vector<std::string>& names) {
  const EditCommand* command = CommandOf(action);
  // A wrong number of names is a usage error, returned before anything is loaded or locked.
  if (command == nullptr || names.size() < command->fewestNames ||
      names.size() > command->mostNames)
    return kExitUsage;
  // The list is changed: no other program may change the cookbook meanwhile.
  ctx.state.cookbookLockMode = LockMode::kExclusive;
  if (!Load(ctx, path)) return kExitFailed;
  Names coreNames;
  // The names are converted once here so each command function gets them in the cookbook's form.
  for (const std::string& name : names) coreNames.push_back(ExternalToCp1252(name));
  return command->run(ctx, coreNames);
}

}  // namespace mj::cli
