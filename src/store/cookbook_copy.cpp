/*
 * Builds a new cookbook file set beside the open one and fills it through its own AppState and
 * RecipeAppender, so the open cookbook's tables are never touched. Create checks that the target
 * is free and clears companion files of that stem. It then writes the header, the category list
 * and an empty category index. Append and Finish pass straight to the appender, and Discard
 * removes whatever was written. FreeCookbookPath picks a record path whose whole file set and
 * journal are absent.
 */
#include "store/cookbook_copy.h"

#include "base/file_error.h"
#include "base/paths.h"
#include "platform/ui.h"
#include "store/change_journal.h"
#include "store/cookbook_change.h"
#include "store/cookbook_file.h"
#include "store/recipe_tables_io.h"

namespace mj {
namespace {

// A folder at any path of the set counts as taken, just as a file does.
bool FileSetFree(const CookbookPaths& paths) {
  for (CookbookFile file : kCookbookFiles)
    if (FileExists(PathOf(paths, file)) || FolderExists(PathOf(paths, file))) return false;
  return !FileExists(JournalPath(paths));
}

}  // namespace

CookbookCopy::CookbookCopy(const std::string& path, const std::vector<std::string>& categoryNames,
                           Ui& ui)
    : ui_(ui) {
  state_.cookbook.paths = SetCookbookPaths(path);
  state_.cookbook.categoryNames = categoryNames;
  appender_ = std::make_unique<RecipeAppender>(state_, ui_);
}

std::unique_ptr<CookbookCopy> CookbookCopy::Create(const std::string& path, const std::string& note,
                                                   const std::vector<std::string>& categoryNames,
                                                   std::string_view operation, Ui& ui) {
  if (FileExists(path) || FolderExists(path)) {
    ui.Message("That filename is already in use.");
    return nullptr;
  }
  // The constructor is private, so make_unique cannot reach it; new is used from inside the
  // class's own static member.
  std::unique_ptr<CookbookCopy> copy(new CookbookCopy(path, categoryNames, ui));
  const CookbookPaths& paths = copy->paths();
  try {
    // The record file is spared because the check above already found nothing at `path`. Companion
    // files left by an earlier cookbook of the same stem would otherwise join the new set.
    for (CookbookFile file : kCookbookFiles)
      if (file != CookbookFile::kQkf) RemoveFile(PathOf(paths, file));
  } catch (const FileError& e) {
    ui.Message(WriteFailureMessage(e, operation));
    return nullptr;
  }
  // The header function has already shown its message, so only the partly written copy is cleared
  // away.
  if (!WriteNewCookHeader(paths.qkf, note, ui)) {
    copy->Discard();
    return nullptr;
  }
  try {
    WriteCategoryNames(paths.cli, categoryNames);
    WriteCategoryFlags(paths.cdx, {});
  } catch (const FileError& e) {
    ui.Message(WriteFailureMessage(e, operation));
    copy->Discard();
    return nullptr;
  }
  return copy;
}

bool CookbookCopy::Append(Recipe& recipe, const DirectionLines& lines, const RecipeExtras& extras) {
  return appender_->Append(recipe, lines, extras);
}

bool CookbookCopy::Finish() {
  return appender_->Finish();
}

void CookbookCopy::Discard() {
  // The appender is done with the files before they go.
  appender_.reset();
  const CookbookPaths& set = paths();
  try {
    // Change leftovers and the journal go first, then each file of the set; the first FileError
    // stops the removal there.
    RemoveChangeLeftovers(set);
    RemoveFile(JournalPath(set));
    for (CookbookFile file : kCookbookFiles) RemoveFile(PathOf(set, file));
  } catch (const FileError&) {
    // What cannot be removed stays beside the cookbook under the copy's own
    // name; the cookbook itself is untouched either way.
  }
}

std::string StemAsWritten(const std::string& path) {
  const std::string name = FileNameOnly(path);
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string FreeCookbookPath(const std::string& folder, const std::string& stem) {
  // Example: stem "Soups" tries Soups.qkf, then Soups2.qkf, Soups3.qkf and so on, and gives the
  // first whose set is free; the loop has no upper bound.
  for (int n = 1;; ++n) {
    const std::string candidate =
        JoinPath(folder, stem + (n == 1 ? "" : std::to_string(n)) + ".qkf");
    if (FileSetFree(SetCookbookPaths(candidate))) return candidate;
  }
}

}  // namespace mj
