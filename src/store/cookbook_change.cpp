/*
 * Makes a change of a cookbook's files whole or not at all. Begin and BeginFiles take the
 * exclusive lock, refuse a second change in this program, undo a journal left by a cut-short
 * change, and start a new journal holding every file's size and the header record. Write journals
 * each overwritten record once before writing in place; Replace, ReplaceWithFile and Remove
 * journal a backup of the old file before renaming or removing. Commit syncs the touched files and
 * the folder, then removes the journal; a change destroyed uncommitted is rolled back, files and
 * tables in memory alike.
 */
#include "store/cookbook_change.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "base/durable_file.h"
#include "base/file_error.h"
#include "base/fixed_record_file.h"
#include "base/paths.h"
#include "base/text.h"
#include "platform/ui.h"
#include "store/cookbook_check.h"
#include "store/cookbook_file.h"
#include "store/cookbook_lock.h"
#include "store/record_layout.h"

namespace mj {
namespace {

std::int64_t SizeOrAbsent(const std::string& path) {
  // The value -1 stands for a missing file, as in FileState::originalSize; any other stat failure
  // throws.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return -1;
    ThrowLastFileError(path);
  }
  return st.st_size;
}

// Keeps the old copy of a file under its backup name. A hard link costs
// nothing; where the file system has none, the bytes are copied.
void KeepBackup(const std::string& path) {
  const std::string backup = BackupPath(path);
  // Any old backup is removed first, because link fails when the new name already exists.
  RemoveFile(backup);
  if (::link(path.c_str(), backup.c_str()) == 0) return;
  // Only these errors, where hard links are unsupported, cross devices or are too many, fall back
  // to copying; any other failure throws.
  if (errno != EPERM && errno != EOPNOTSUPP && errno != EXDEV && errno != EMLINK)
    ThrowLastFileError(backup);
  CopyFile(path, backup);
  // The copied bytes are synced, so the backup lasts before the journal that relies on it is
  // synced in Install.
  SyncFile(backup);
}

std::int64_t RecordsIn(const std::string& bytes, std::size_t recordLength) {
  // Rounds up: 250 bytes in records of 100 take 3 records; no bytes take none.
  return static_cast<std::int64_t>((bytes.size() + recordLength - 1) / recordLength);
}

// Writes the pieces in runs of consecutive whole records: a fresh chain is
// one write. A piece may span several records; a part record (a changed kind
// letter) ends its run.
void WriteRuns(FixedRecordFile& file, RecordWrites& pieces) {
  // With whole records, pieces at 5 (two records), 7 (one) and 9 become one write of three records
  // at 5 and another write at 9. A piece that is not a whole number of records ends its run,
  // because the next piece's bytes would not start on a record boundary in the joined string.
  std::sort(pieces.begin(), pieces.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  const std::size_t length = file.recordLength();
  std::string run;
  std::int64_t runStart = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (run.empty()) runStart = pieces[i].first;
    run += pieces[i].second;
    const std::int64_t next = pieces[i].first + RecordsIn(pieces[i].second, length);
    const bool whole = pieces[i].second.size() % length == 0;
    if (!whole || i + 1 == pieces.size() || pieces[i + 1].first != next) {
      file.Write(runStart, run);
      run.clear();
    }
  }
}

// One change of a cookbook at a time: a second one would take the first
// one's journal for a change cut short.
bool NoChangeUnderWay(const CookbookLock& lock, Ui& ui) {
  // Start sets this flag; it is cleared when a change commits or is rolled back.
  if (!lock.ChangeUnderWay()) return true;
  ui.Message("A change of the cookbook" + std::string(kBreak) + lock.path() + std::string(kBreak) +
             "is already under way in this program; nothing more was changed.");
  return false;
}

}  // namespace

std::string WriteFailureMessage(const FileError& e, std::string_view operation) {
  std::string text = "VB Error " + std::to_string(e.number()) + " in " + std::string(operation) +
                     "." + std::string(kBreak) + e.path();
  if (e.number() == kErrDiskFull)
    text += std::string(kBreak) + "The disk is full. Nothing was changed.";
  if (e.number() == kErrPathFileAccess || e.number() == kErrPermissionDenied)
    text += std::string(kBreak) + std::string(kNetworkAccessAdvice);
  return text;
}

CookbookChange::CookbookChange(const CookbookPaths& paths, CookbookState* book, Tables tables,
                               std::unique_ptr<CookbookLock> lock)
    : paths_(paths), book_(book), lock_(std::move(lock)) {
  if (book_ == nullptr) return;
  // kAnyChange copies the whole cookbook state, while kAppendsOnly records only the table lengths
  // that RestoreTables cuts back to.
  if (tables == Tables::kAnyChange) {
    before_ = *book_;
    return;
  }
  const RecipeTables& t = book_->tables;
  lengthsBefore_ = {
      book_->NumRecipe, t.RT.size(),          t.categoryFlags.size(),     t.RTag.size(),
      t.MT.size(),      t.searchFlags.size(), book_->categoryNames.size()};
}

void CookbookChange::RestoreTables() {
  if (book_ == nullptr) return;
  if (before_) {
    *book_ = *before_;
    return;
  }
  const TableLengths& l = lengthsBefore_;
  RecipeTables& t = book_->tables;
  // Resizing undoes only appends, so every entry present when the change began must still be as it
  // was.
  book_->NumRecipe = l.count;
  t.RT.resize(l.RT);
  t.categoryFlags.resize(l.categoryFlags);
  t.RTag.resize(l.RTag);
  t.MT.resize(l.MT);
  t.searchFlags.resize(l.searchFlags);
  book_->categoryNames.resize(l.categoryNames);
}

std::unique_ptr<CookbookChange> CookbookChange::Begin(CookbookState& book, Ui& ui, Check check,
                                                      Tables tables) {
  if (book.readOnly) {
    ui.Message(ReadOnlyCookbookMessage(book.paths.qkf));
    return nullptr;
  }
  std::unique_ptr<CookbookLock> lock =
      CookbookLock::Acquire(book.paths.qkf, LockMode::kExclusive, ui);
  // Recovery comes before the structure check, so a cut-short change is undone before the files
  // are judged.
  if (!lock || !NoChangeUnderWay(*lock, ui) || !RecoverCookbook(book.paths, ui)) return nullptr;
  if (check == Check::kStructures && !CheckCookbookForWriting(book, ui)) return nullptr;
  return Started(std::unique_ptr<CookbookChange>(
                     new CookbookChange(book.paths, &book, tables, std::move(lock))),
                 ui);
}

std::unique_ptr<CookbookChange> CookbookChange::BeginFiles(const CookbookPaths& paths, Ui& ui) {
  std::unique_ptr<CookbookLock> lock = CookbookLock::Acquire(paths.qkf, LockMode::kExclusive, ui);
  if (!lock || !NoChangeUnderWay(*lock, ui) || !RecoverCookbook(paths, ui)) return nullptr;
  return Started(std::unique_ptr<CookbookChange>(
                     new CookbookChange(paths, nullptr, Tables::kAnyChange, std::move(lock))),
                 ui);
}

std::unique_ptr<CookbookChange> CookbookChange::Started(std::unique_ptr<CookbookChange> change,
                                                        Ui& ui) {
  try {
    // When Start throws, the caller gets nullptr, and RollBackQuietly clears the flag and undoes
    // whatever the journal holds.
    change->Start();
    return change;
  } catch (const FileError& e) {
    // A journal begun holds nothing yet that undoing would need.
    change->RollBackQuietly();
    ui.Message(WriteFailureMessage(e, "starting a change of the cookbook"));
    return nullptr;
  }
}

// The journal starts with every file's size and the header record, the one
// record every change rewrites, and is synced before anything is touched.
void CookbookChange::Start() {
  journal_ = std::make_unique<ChangeJournal>(paths_);
  // The flag lets NoChangeUnderWay and RecoverCookbook tell this program's own change from one
  // that was cut short.
  lock_->SetChangeUnderWay(true);
  for (CookbookFile file : kCookbookFiles) {
    FileState& state = StateOf(file);
    state.originalSize = SizeOrAbsent(PathOf(paths_, file));
    journal_->NoteSize(file, state.originalSize);
  }
  const FixedRecordFile qkf(paths_.qkf, kRecordLength, FixedRecordFile::Mode::kRead);
  journal_->NoteBytes(CookbookFile::kQkf, 0, qkf.Read(1));
  // Offset 0 is marked as saved, so Write does not journal the header record a second time.
  StateOf(CookbookFile::kQkf).savedOffsets.insert(0);
  journal_->Sync();
}

CookbookChange::~CookbookChange() {
  // A change that was never committed, whether by an exception or an early return, is undone here.
  if (!finished_) RollBackQuietly();
}

bool CookbookChange::RollBackQuietly() {
  // finished_ is set first, so neither the destructor nor RollBack undoes the change a second
  // time.
  finished_ = true;
  lock_->SetChangeUnderWay(false);
  bool undone = true;
  try {
    // The journal object is released before RollBackJournal works from the journal on disk.
    journal_.reset();
    RollBackJournal(paths_);
  } catch (const FileError&) {
    // The journal stays: the next opening of the cookbook undoes the change.
    undone = false;
  }
  // The tables in memory are put back even when undoing the files failed.
  RestoreTables();
  return undone;
}

CookbookFile CookbookChange::FileOf(const std::string& path) const {
  for (CookbookFile file : kCookbookFiles)
    if (PathOf(paths_, file) == path) return file;
  // A file outside the cookbook's set throws, so nothing is written without a journal entry.
  throw FileError(kErrPathFileAccess, path);
}

void CookbookChange::Write(FixedRecordFile& file, RecordWrites records) {
  const CookbookFile which = FileOf(file.path());
  FileState& state = StateOf(which);
  const auto length = static_cast<std::int64_t>(file.recordLength());
  // A replaced file's backup already holds all of its old bytes.
  if (!state.replaced) {
    for (const auto& [first, bytes] : records) {
      const std::int64_t last = first + RecordsIn(bytes, file.recordLength()) - 1;
      for (std::int64_t record = first; record <= last; ++record) {
        // Record numbers start at 1, so record 3 with records of 100 bytes begins at offset 200.
        const std::int64_t offset = (record - 1) * length;
        // Records from the original end onward held no old bytes to keep, and the later records of
        // this piece lie further still.
        if (offset >= state.originalSize) break;
        // Only the first write of a record journals it, so the journal keeps the bytes from before
        // the change, not from an earlier write within it.
        if (state.savedOffsets.insert(offset).second)
          journal_->NoteBytes(which, offset, file.Read(record));
      }
    }
    // The journal is synced before any of the records are overwritten.
    journal_->Sync();
  }
  state.unsynced = true;
  WriteRuns(file, records);
  file.StartWriteback();
}

void CookbookChange::Write(FixedRecordFile& file, std::int64_t record, std::string_view bytes) {
  Write(file, RecordWrites{{record, std::string(bytes)}});
}

// A new copy need not last before it takes the file's place: until the
// journal goes, undoing the change puts the old copy back. Commit syncs it.
void CookbookChange::Replace(CookbookFile file, std::string_view bytes) {
  Replace({{file, std::string(bytes)}});
}

void CookbookChange::Replace(const std::vector<std::pair<CookbookFile, std::string>>& files) {
  std::vector<std::string> ready;
  ready.reserve(files.size());
  std::vector<std::pair<CookbookFile, const std::string*>> installs;
  for (const auto& [file, bytes] : files) {
    ready.push_back(NewCopyPath(PathOf(paths_, file)));
    WriteFileStartingWriteback(ready.back(), bytes);
  }
  // Pointers into ready are taken only after it is complete, so none of them is left dangling by
  // the vector's growth.
  for (std::size_t i = 0; i < files.size(); ++i) installs.emplace_back(files[i].first, &ready[i]);
  Install(installs);
}

void CookbookChange::ReplaceWithFile(CookbookFile file, const std::string& readyFile) {
  Install({{file, &readyFile}});
}

void CookbookChange::Remove(CookbookFile file) {
  Install({{file, nullptr}});
}

void CookbookChange::Install(
    const std::vector<std::pair<CookbookFile, const std::string*>>& files) {
  for (const auto& [file, ready] : files) {
    FileState& state = StateOf(file);
    // A file replaced before keeps its first backup, which holds the bytes from before the change.
    if (state.replaced) continue;
    const std::string& path = PathOf(paths_, file);
    const bool hadFile = FileExists(path);
    if (hadFile) KeepBackup(path);
    journal_->NoteReplaced(file, hadFile);
    state.replaced = true;
  }
  // One sync covers the journal notes for all the backups, before any file is renamed or removed.
  journal_->Sync();
  for (const auto& [file, ready] : files) {
    const std::string& path = PathOf(paths_, file);
    if (ready == nullptr) {
      RemoveFile(path);
      continue;
    }
    // rename puts the new copy in the old file's place in a single step.
    if (std::rename(ready->c_str(), path.c_str()) != 0) ThrowLastFileError(path);
    StateOf(file).unsynced = true;
  }
}

void CookbookChange::Commit() {
  try {
    // Everything written in place, and every name put in place, lasts before
    // the journal goes.
    for (CookbookFile file : kCookbookFiles)
      if (StateOf(file).unsynced) SyncFile(PathOf(paths_, file));
    SyncFolder(DirOnly(paths_.qkf));
    journal_->Remove();
  } catch (const FileError&) {
    // A failure while the journal still exists rolls the change back and rethrows.
    RollBackQuietly();
    throw;
  }
  finished_ = true;
  lock_->SetChangeUnderWay(false);
  // Past this point the change is done; a leftover backup is removed at the
  // next change or opening.
  try {
    // A failure to clear leftovers is ignored, because the change is already final.
    RemoveChangeLeftovers(paths_);
  } catch (const FileError&) {
  }
}

void CookbookChange::RollBack(Ui& ui) {
  if (finished_) return;
  // A finished change is left alone, and the user is told only when undoing the files failed.
  if (!RollBackQuietly())
    ui.Message("The unfinished change to the cookbook" + std::string(kBreak) + paths_.qkf +
               std::string(kBreak) +
               "could not be undone now. It will be undone when the cookbook is next opened.");
}

bool RecoverCookbook(const CookbookPaths& paths, Ui& ui) {
  if (!JournalExists(paths)) return true;
  const std::string br(kBreak);
  // Undoing needs write access to the record file and its folder; without it, false is returned
  // after the message.
  if (::access(paths.qkf.c_str(), W_OK) != 0 || !IsWritableFolder(DirOnly(paths.qkf))) {
    ui.Message("The last change to the cookbook" + br + paths.qkf + br +
               "was cut short, and undoing it needs write access to the cookbook and its "
               "folder. Open it where you may write it.");
    return false;
  }
  const std::unique_ptr<CookbookLock> lock =
      CookbookLock::Acquire(paths.qkf, LockMode::kExclusive, ui);
  if (!lock) return false;
  // Another program undid it meanwhile, or it is this program's own.
  if (!JournalExists(paths) || lock->ChangeUnderWay()) return true;
  try {
    RollBackJournal(paths);
  } catch (const FileError& e) {
    ui.Message(WriteFailureMessage(e, "undoing an unfinished change"));
    return false;
  }
  ui.Message("The last change to the cookbook" + br + paths.qkf + br +
                 "was cut short (the program stopped while writing it). It has been undone: "
                 "the cookbook is as it was before that change.",
             Icon::kInformation);
  return true;
}

}  // namespace mj
