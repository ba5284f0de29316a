#include "store/cookbook_paths.h"

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "base/paths.h"
#include "base/text.h"
#include "platform/ui.h"
#include "store/change_journal.h"

namespace mj {
namespace {

namespace fs = std::filesystem;

// Linux gives up on a chain of links after 40.
constexpr int kMaxLinks = 40;

// Every name under which a file of the set may lie, now or during a change.
std::vector<std::string> FileSetNames(const CookbookPaths& paths) {
  std::vector<std::string> names = {JournalPath(paths)};
  for (const CookbookFile file : kCookbookFiles) {
    const std::string& path = PathOf(paths, file);
    names.insert(names.end(), {path, BackupPath(path), NewCopyPath(path)});
  }
  return names;
}

struct FileIdentity {
  dev_t device;
  ino_t inode;
  bool operator==(const FileIdentity&) const = default;
};

// The file the path reaches (through its links); nullopt when none does yet.
std::optional<FileIdentity> IdentityOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return FileIdentity{info.st_dev, info.st_ino};
}

// The absolute path a write would create or open: symbolic links are
// followed, the last one too even when what it names does not exist yet.
fs::path WrittenPath(const std::string& path) {
  std::error_code ec;
  fs::path at = fs::absolute(path, ec);
  for (int hop = 0; hop < kMaxLinks && fs::is_symlink(fs::symlink_status(at, ec)); ++hop) {
    const fs::path target = fs::read_symlink(at, ec);
    if (ec) break;
    at = target.is_absolute() ? target : at.parent_path() / target;
  }
  const fs::path resolved = fs::weakly_canonical(at, ec);
  return ec ? at.lexically_normal() : resolved;
}

}  // namespace

CookbookPaths SetCookbookPaths(const std::string& path) {
  return {path,
          WithExtension(path, "idx"),
          WithExtension(path, "cdx"),
          WithExtension(path, "cli"),
          WithExtension(path, "tag"),
          WithExtension(path, "imx"),
          WithExtension(path, "ima")};
}

bool IsCookbookFile(const std::string& path, const CookbookPaths& paths) {
  if (Trim(paths.qkf).empty() || Trim(path).empty()) return false;
  const std::optional<FileIdentity> written = IdentityOf(path);
  const fs::path writtenPath = WrittenPath(path);
  for (const std::string& name : FileSetNames(paths)) {
    if (written && IdentityOf(name) == written) return true;
    if (WrittenPath(name) == writtenPath) return true;
  }
  return false;
}

bool CheckNotCookbookFile(const std::string& path, const CookbookPaths& paths, Ui& ui) {
  if (!IsCookbookFile(path, paths)) return true;
  ui.Message("The file" + std::string(kBreak) + path + std::string(kBreak) +
             "is, or leads to, one of the files of the cookbook" + std::string(kBreak) + paths.qkf +
             std::string(kBreak) +
             "Writing to it would destroy the cookbook.  Choose another file.");
  return false;
}

}  // namespace mj
