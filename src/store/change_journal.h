#pragma once
// The rollback journal of a cookbook change ("<cookbook>.qkf-journal"): what
// a change is about to overwrite, replace or extend, written and synced
// before it is touched. A change cut short (a kill, a full disk, a power cut)
// is undone from it, newest entry first, so the cookbook is again exactly
// what it was before the change began.
#include <cstdint>
#include <string>
#include <string_view>

#include "store/cookbook_paths.h"

namespace mj {

// The files of a cookbook's set. A journal names files by these, never by
// path, so that undoing one cannot touch anything outside the set.
enum class CookbookFile : std::uint8_t { kQkf, kIdx, kCdx, kCli, kTag, kImx, kIma };
inline constexpr CookbookFile kCookbookFiles[] = {
    CookbookFile::kQkf, CookbookFile::kIdx, CookbookFile::kCdx, CookbookFile::kCli,
    CookbookFile::kTag, CookbookFile::kImx, CookbookFile::kIma};

const std::string& PathOf(const CookbookPaths& paths, CookbookFile file);
std::string JournalPath(const CookbookPaths& paths);
// Where a replaced file's old copy waits until the change is finished, and
// where its new copy is written before it takes the file's place.
std::string BackupPath(const std::string& file);
std::string NewCopyPath(const std::string& file);

class ChangeJournal {
 public:
  // Creates an empty journal. Throws FileError.
  explicit ChangeJournal(const CookbookPaths& paths);
  ~ChangeJournal();
  ChangeJournal(const ChangeJournal&) = delete;
  ChangeJournal& operator=(const ChangeJournal&) = delete;

  // The file's size before the change; -1 when it did not exist.
  void NoteSize(CookbookFile file, std::int64_t size);
  // Bytes at `offset` before the change overwrites them.
  void NoteBytes(CookbookFile file, std::int64_t offset, std::string_view oldBytes);
  // The file is about to be replaced; its old copy (if it had one) is at
  // BackupPath.
  void NoteReplaced(CookbookFile file, bool hadFile);
  // Writes the noted entries and syncs them. Throws FileError.
  void Sync();
  // Removing the journal is the moment the change is done. Throws FileError.
  void Remove();

 private:
  CookbookPaths paths_;
  std::string path_;
  int fd_ = -1;
  bool folderSynced_ = false;
  std::string pending_;
};

bool JournalExists(const CookbookPaths& paths);
// Undoes what the journal beside the cookbook records and removes it, with
// the backups and new copies of the change. Throws FileError.
void RollBackJournal(const CookbookPaths& paths);
// Removes backups and new copies that a finished change left behind.
void RemoveChangeLeftovers(const CookbookPaths& paths);

}  // namespace mj
