#include "store/cookbook_maintenance_files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "base/durable_file.h"
#include "base/file_error.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "platform/ui.h"
#include "store/change_journal.h"

namespace mj {
namespace {

// The companions of a set, without its record file.
std::vector<CookbookFile> Companions() {
  std::vector<CookbookFile> files;
  for (CookbookFile file : kCookbookFiles)
    if (file != CookbookFile::kQkf) files.push_back(file);
  return files;
}

void RenameOrThrow(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) ThrowLastFileError(to);
}

// A second name for the file; where the file system has no hard links, a
// synced copy. Never replaces a file that has the new name.
void LinkOrCopy(const std::string& from, const std::string& to) {
  if (::link(from.c_str(), to.c_str()) == 0) return;
  if (errno != EPERM && errno != EOPNOTSUPP && errno != EXDEV && errno != EMLINK)
    ThrowLastFileError(to);
  if (FileExists(to)) throw FileError(kErrPathFileAccess, to);
  CopyFile(from, to);
  SyncFile(to);
}

// Removes files without letting a failure hide the one being reported.
void RemoveQuietly(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    try {
      RemoveFile(path);
    } catch (const FileError&) {
    }
  }
}

void RemoveLeftovers(const CookbookPaths& paths) {
  for (CookbookFile file : Companions()) RemoveFile(PathOf(paths, file));
  RemoveFile(JournalPath(paths));
  RemoveChangeLeftovers(paths);
}

}  // namespace

bool AnyCookbookFile(const CookbookPaths& paths) {
  if (JournalExists(paths)) return true;
  for (CookbookFile file : kCookbookFiles)
    if (FileExists(PathOf(paths, file))) return true;
  return false;
}

bool ClearPlaceForCookbook(const CookbookPaths& target, const std::string& operation, Ui& ui) {
  // A change cut short always leaves its record file in place (it is
  // replaced in one step, never removed), so a journal without one belongs
  // to no cookbook.
  if (FileExists(target.qkf)) {
    ui.Message("That filename already exists.");
    return false;
  }
  try {
    RemoveLeftovers(target);
    SyncFolder(DirOnly(target.qkf));
  } catch (const FileError& e) {
    ui.Message("VB Error " + std::to_string(e.number()) + " in " + operation + "." +
               std::string(kBreak) + e.path());
    return false;
  }
  return true;
}

void CopyCookbookFiles(const CookbookPaths& from, const CookbookPaths& to) {
  std::vector<std::pair<std::string, std::string>> copies;  // new copy, final name
  std::vector<std::string> made;
  try {
    // The record file comes last, so that it is put in place last.
    std::vector<CookbookFile> files = Companions();
    files.push_back(CookbookFile::kQkf);
    for (CookbookFile file : files) {
      const std::string& source = PathOf(from, file);
      if (!FileExists(source)) continue;
      const std::string ready = NewCopyPath(PathOf(to, file));
      made.push_back(ready);
      // Written under the name a later attempt clears, never a name of its own.
      WriteFileStartingWriteback(ready, ReadWholeFile(source));
      SyncFile(ready);
      copies.emplace_back(ready, PathOf(to, file));
    }
    for (const auto& [ready, final] : copies) {
      RenameOrThrow(ready, final);
      made.push_back(final);
    }
    SyncFolder(DirOnly(to.qkf));
  } catch (const FileError&) {
    // The record file goes first: the copy stops being a cookbook at once.
    RemoveQuietly({to.qkf});
    RemoveQuietly(made);
    throw;
  }
}

void MoveCookbookFiles(const CookbookPaths& from, const CookbookPaths& to) {
  std::vector<std::string> linked;
  try {
    for (CookbookFile file : Companions()) {
      if (!FileExists(PathOf(from, file))) continue;
      LinkOrCopy(PathOf(from, file), PathOf(to, file));
      linked.push_back(PathOf(to, file));
    }
    SyncFolder(DirOnly(to.qkf));
    RenameOrThrow(from.qkf, to.qkf);
  } catch (const FileError&) {
    RemoveQuietly(linked);
    throw;
  }
  // The cookbook has moved; its old companion names only remain to go.
  try {
    SyncFolder(DirOnly(to.qkf));
    RemoveLeftovers(from);
    SyncFolder(DirOnly(from.qkf));
  } catch (const FileError&) {
  }
}

void RemoveCookbookFiles(const CookbookPaths& paths) {
  RemoveFile(paths.qkf);
  SyncFolder(DirOnly(paths.qkf));
  try {
    RemoveLeftovers(paths);
    SyncFolder(DirOnly(paths.qkf));
  } catch (const FileError&) {
  }
}

}  // namespace mj
