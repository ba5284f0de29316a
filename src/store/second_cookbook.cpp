#include "store/second_cookbook.h"

#include "app/app_state.h"
#include "base/file_error.h"
#include "base/paths.h"
#include "base/text.h"
#include "find/categories.h"
#include "find/tags.h"
#include "platform/ui.h"
#include "store/cookbook_file.h"
#include "store/image_library.h"
#include "store/recipe_tables_io.h"

namespace mj {

bool LoadSecondCookbook(AppState& state, const std::string& path, Ui& ui) {
  SecondCookbook& second = state.second;
  second = SecondCookbook{};
  const std::optional<int> count = ReadRecipeCount(path, ui);
  if (!count) return false;
  second.paths = SetCookbookPaths(path);
  second.count = *count;
  RecipeTables& t = second.tables;
  if (second.count > 0 && !LoadRecipeIndex(second.paths.idx, second.count, t.RT, ui)) return false;
  try {
    // A 100-category index reads as categories 1..100; nothing of the second
    // cookbook is written back but its tag file.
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
