#include "store/second_cookbook.h"

#include "app/app_state.h"
#include "base/file_error.h"
#include "base/paths.h"
#include "base/text.h"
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
    t.categoryFlags = ReadCategoryFlags(second.paths.cdx, second.count);
    if (!FileExists(second.paths.cli)) {
      ui.Message(second.paths.cli + " file not found.");
      return false;
    }
    second.categoryNames = ReadCategoryNames(second.paths.cli);
    if (!FileExists(second.paths.tag) && second.count > 0) {
      ui.Message(second.paths.tag + " file not found. Continuing with all recipes untagged.");
      WriteTags(second.paths.tag, std::string(static_cast<std::size_t>(second.count), '0'));
    }
    t.RTag = ReadTags(second.paths.tag, second.count);
  } catch (const FileError& e) {
    ui.Message("VB Error " + std::to_string(e.number()) + " reading cookbook in path " +
               std::string(kBreak) + path);
    return false;
  }
  return GetImx(second.paths.imx, second.count, t.MT, ui);
}

}  // namespace mj
