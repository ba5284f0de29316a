#include "store/second_cookbook.h"

#include <memory>

#include "app/app_state.h"
#include "base/file_error.h"
#include "base/paths.h"
#include "base/text.h"
#include "find/categories.h"
#include "find/tags.h"
#include "platform/ui.h"
#include "store/cookbook_change.h"
#include "store/cookbook_file.h"
#include "store/cookbook_lock.h"
#include "store/cookbook_paths.h"
#include "store/image_library.h"
#include "store/recipe_tables_io.h"

namespace mj {

bool LoadSecondCookbook(AppState& state, const std::string& path, Ui& ui) {
  SecondCookbook& second = state.second;
  second = SecondCookbook{};
  const CookbookPaths paths = SetCookbookPaths(path);
  // Held shared, no writer can begin a change while the tables are read; one
  // cut short by a crash is undone before anything is read. The open
  // cookbook was undone when it was opened: a journal beside it now is that
  // of a change this program is making (a transfer out of the cookbook it
  // writes), never to be undone from here.
  std::unique_ptr<CookbookLock> lock;
  if (FileExists(path)) {
    lock = CookbookLock::Acquire(path, LockMode::kShared, ui);
    if (!lock) return false;
    if (!IsCookbookFile(path, state.cookbook.paths) && !RecoverCookbook(paths, ui)) return false;
  }
  const std::optional<int> count = ReadRecipeCount(path, ui);
  if (!count) return false;
  second.paths = paths;
  second.count = *count;
  RecipeTables& t = second.tables;
  if (second.count > 0 && !LoadRecipeIndex(second.paths.idx, second.count, t.RT, ui)) return false;
  try {
    // A 100-category index reads as categories 1..100; nothing of the second
    // cookbook is written back.
    if (second.count > 0 && FileExists(second.paths.cdx))
      t.categoryFlags = ReadCategoryIndex(second.paths.cdx, second.count).flags;
    else
      t.categoryFlags.assign(static_cast<std::size_t>(second.count),
                             std::string(kCategoryRecordLength, '0'));
    if (!FileExists(second.paths.cli)) {
      ui.Message(second.paths.cli + " file not found.");
      return false;
    }
    second.categoryNames = ReadCategoryList(second.paths.cli).names;
  } catch (const FileError& e) {
    ui.Message("VB Error " + std::to_string(e.number()) + " reading cookbook in path " +
               std::string(kBreak) + path);
    return false;
  }
  if (!FileExists(second.paths.tag) && second.count > 0)
    ui.Message(second.paths.tag + " file not found. Continuing with all recipes untagged.");
  if (!GetTag(Rtx::kRT2, t.RTag, second.count, second.paths.tag, ui)) return false;
  return GetImx(second.paths.imx, second.count, t.MT, ui);
}

}  // namespace mj
