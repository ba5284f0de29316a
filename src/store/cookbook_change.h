#pragma once
// One change of a cookbook's file set, made whole or not at all. A change
// holds the cookbook's lock exclusively, journals what it overwrites or
// replaces before touching it (store/change_journal.h), and is finished by
// Commit. A change that is not committed (a failed write, an exception, a
// kill) is rolled back: the files, and the open cookbook's tables in memory,
// are again what they were when it began.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "app/app_state.h"
#include "store/change_journal.h"

namespace mj {

class CookbookLock;
class FixedRecordFile;
class FileError;
class Ui;

using RecordWrites = std::vector<std::pair<std::int64_t, std::string>>;

class CookbookChange {
 public:
  enum class Check { kStructures, kNone };
  // What the change may do to the tables in memory, so that undoing it costs
  // what the change costs: a change that only appends recipes (and category
  // names) is undone by cutting the tables back; any other keeps a copy.
  enum class Tables { kAnyChange, kAppendsOnly };

  // Starts a change of the open cookbook. With kStructures the header, free
  // chain and index are checked first and a damaged cookbook is refused.
  // nullptr after the message.
  static std::unique_ptr<CookbookChange> Begin(CookbookState& book, Ui& ui,
                                               Check check = Check::kStructures,
                                               Tables tables = Tables::kAnyChange);
  // Starts a change of a cookbook that is not the open one (a defrag's swap
  // of its files): nothing in memory to restore.
  static std::unique_ptr<CookbookChange> BeginFiles(const CookbookPaths& paths, Ui& ui);
  ~CookbookChange();
  CookbookChange(const CookbookChange&) = delete;
  CookbookChange& operator=(const CookbookChange&) = delete;

  // Writes records of a file of the set in place, in runs of consecutive
  // numbers; the bytes they overwrite are journaled and synced first.
  // Throws FileError.
  void Write(FixedRecordFile& file, RecordWrites records);
  void Write(FixedRecordFile& file, std::int64_t record, std::string_view bytes);
  // Puts new contents, or a finished file in the same folder, in place of a
  // whole file of the set; Remove takes the file away. Throw FileError.
  void Replace(CookbookFile file, std::string_view bytes);
  // Several files at once: one journal sync for them all.
  void Replace(const std::vector<std::pair<CookbookFile, std::string>>& files);
  void ReplaceWithFile(CookbookFile file, const std::string& readyFile);
  void Remove(CookbookFile file);
  // Makes the change durable and finishes it. Throws FileError, after which
  // the change has been rolled back.
  void Commit();
  // Undoes the change now. Shows a message only when it cannot be undone
  // (it is then undone when the cookbook is next opened).
  void RollBack(Ui& ui);

  const CookbookPaths& paths() const { return paths_; }

 private:
  struct FileState {
    std::int64_t originalSize = -1;  // -1: the file did not exist
    std::unordered_set<std::int64_t> savedOffsets;
    bool replaced = false;
    bool unsynced = false;  // written in place since it was last synced
  };
  // The table lengths of a change that only appends.
  struct TableLengths {
    int count = 0;
    std::size_t RT = 0, categoryFlags = 0, RTag = 0, MT = 0, searchFlags = 0, categoryNames = 0;
  };
  CookbookChange(const CookbookPaths& paths, CookbookState* book, Tables tables,
                 std::unique_ptr<CookbookLock> lock);
  void RestoreTables();
  // The change with its journal begun; nullptr after the message.
  static std::unique_ptr<CookbookChange> Started(std::unique_ptr<CookbookChange> change, Ui& ui);
  void Start();
  CookbookFile FileOf(const std::string& path) const;
  FileState& StateOf(CookbookFile file) { return files_[static_cast<std::size_t>(file)]; }
  // Journals the files' replacement (their old copies kept as backups),
  // then puts the ready files (nullptr: none) in their place.
  void Install(const std::vector<std::pair<CookbookFile, const std::string*>>& files);
  // True when the files are as they were; the tables in memory are in any case.
  bool RollBackQuietly();

  CookbookPaths paths_;
  CookbookState* book_;
  // The tables as they were: an undone change puts them back.
  std::optional<CookbookState> before_;
  TableLengths lengthsBefore_;
  std::unique_ptr<CookbookLock> lock_;
  std::unique_ptr<ChangeJournal> journal_;
  std::array<FileState, std::size(kCookbookFiles)> files_;
  bool finished_ = false;
};

// The message of a write that failed: "VB Error 61 in <operation>." and the
// path, with the network advice for access errors.
std::string WriteFailureMessage(const FileError& e, std::string_view operation);

// Opening a cookbook: rolls back a change that was cut short. False after the
// message when that cannot be done (no write access, in use).
bool RecoverCookbook(const CookbookPaths& paths, Ui& ui);

}  // namespace mj
