#include "store/companion_write.h"

#include <memory>

#include "app/app_state.h"
#include "base/file_error.h"
#include "base/paths.h"
#include "base/text.h"
#include "platform/ui.h"
#include "store/cookbook_change.h"
#include "store/cookbook_check.h"
#include "store/cookbook_lock.h"

namespace mj {
namespace {

// A cookbook whose files the user may not write is refused even where it was
// opened for writing: its permissions may have changed since, and a replaced
// file would otherwise slip past them by rename.
bool RefusedReadOnly(const std::string& qkfPath, bool openedReadOnly, Ui& ui) {
  if (!openedReadOnly && (!FileExists(qkfPath) || MayWriteCookbook(qkfPath))) return false;
  ui.Message(ReadOnlyCookbookMessage(qkfPath));
  return true;
}

// A program that holds the cookbook only for reading (a shared lock) does
// not write it, even where the user could.
bool RefusedReader(const CookbookState& book, Ui& ui) {
  if (!book.lock || book.lock->mode() == LockMode::kExclusive) return false;
  ui.Message("The cookbook" + std::string(kBreak) + book.paths.qkf + std::string(kBreak) +
             "is open for reading only, so it cannot be changed.");
  return true;
}

bool WriteAndCommit(CookbookChange& change, Ui& ui, const CompanionWrite& write,
                    const FailureText& failure) {
  try {
    write(change);
    change.Commit();
    return true;
  } catch (const FileError& e) {
    ui.Message(failure(e));
    change.RollBack(ui);
    return false;
  }
}

}  // namespace

bool MayWriteCookbook(const std::string& qkfPath) {
  const std::string folder = DirOnly(qkfPath);
  return IsWritableFile(qkfPath) && IsWritableFolder(folder.empty() ? "." : folder);
}

bool MayRepairCompanions(const CookbookState& book) {
  if (book.readOnly) return false;
  return !book.lock || book.lock->mode() == LockMode::kExclusive;
}

std::unique_ptr<CookbookChange> BeginCompanionChange(CookbookState& book, Ui& ui) {
  if (RefusedReadOnly(book.paths.qkf, book.readOnly, ui) || RefusedReader(book, ui)) return nullptr;
  // Companion files do not rely on the record file's structures, so a
  // damaged cookbook may still have its tags and categories written.
  return CookbookChange::Begin(book, ui, CookbookChange::Check::kNone);
}

bool WriteCompanions(CookbookState& book, Ui& ui, CookbookChange* change,
                     const CompanionWrite& write, const FailureText& failure) {
  if (change != nullptr) {
    try {
      write(*change);
      return true;
    } catch (const FileError& e) {
      ui.Message(failure(e));
      return false;
    }
  }
  const std::unique_ptr<CookbookChange> own = BeginCompanionChange(book, ui);
  return own && WriteAndCommit(*own, ui, write, failure);
}

bool WriteCompanions(const CookbookPaths& paths, Ui& ui, const CompanionWrite& write,
                     const FailureText& failure) {
  if (RefusedReadOnly(paths.qkf, false, ui)) return false;
  const std::unique_ptr<CookbookChange> own = CookbookChange::BeginFiles(paths, ui);
  return own && WriteAndCommit(*own, ui, write, failure);
}

}  // namespace mj
