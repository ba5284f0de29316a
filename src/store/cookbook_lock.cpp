#include "store/cookbook_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <thread>

#include "base/file_error.h"
#include "base/text.h"
#include "platform/ui.h"

namespace mj {

// One open record file carrying this process's lock on a cookbook. flock
// belongs to the open file, so two opens of one cookbook in the same process
// would lock each other out: every lock of the process on that file shares
// this one and it holds the strongest mode any of them asks for.
struct CookbookLock::LockedFile {
  int fd = -1;
  dev_t device = 0;
  ino_t inode = 0;
  int shared = 0;
  int exclusive = 0;
  bool changing = false;
  ~LockedFile() {
    if (fd >= 0) ::close(fd);
  }
};

namespace {

using FileKey = std::pair<dev_t, ino_t>;

// The files this process holds locks on, by device and inode. Process-wide
// because the kernel's locks are: see LockedFile.
std::map<FileKey, std::weak_ptr<CookbookLock::LockedFile>>& HeldFiles() {
  static std::map<FileKey, std::weak_ptr<CookbookLock::LockedFile>> held;
  return held;
}

bool TryFlock(int fd, LockMode mode) {
  const int operation = (mode == LockMode::kExclusive ? LOCK_EX : LOCK_SH) | LOCK_NB;
  while (::flock(fd, operation) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

// Repeats `attempt` until it succeeds or the wait is over.
template <typename Attempt>
bool WithinWait(std::chrono::milliseconds wait, Attempt attempt) {
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    if (attempt()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// Opens and locks the record file; nullptr when another program holds it.
// A cookbook replaced (by a defrag's swap) while we waited is locked anew,
// so the lock always sits on the file the path names.
std::shared_ptr<CookbookLock::LockedFile> LockFile(const std::string& path, LockMode mode,
                                                   std::chrono::milliseconds wait) {
  auto file = std::make_shared<CookbookLock::LockedFile>();
  const bool locked = WithinWait(wait, [&] {
    if (file->fd < 0) {
      file->fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
      if (file->fd < 0) ThrowLastFileError(path);
    }
    if (!TryFlock(file->fd, mode)) return false;
    struct stat opened {
    }, named{};
    if (::fstat(file->fd, &opened) != 0) ThrowLastFileError(path);
    if (::stat(path.c_str(), &named) == 0 && named.st_dev == opened.st_dev &&
        named.st_ino == opened.st_ino) {
      file->device = opened.st_dev;
      file->inode = opened.st_ino;
      return true;
    }
    ::close(file->fd);
    file->fd = -1;
    return false;
  });
  return locked ? file : nullptr;
}

}  // namespace

std::string CookbookInUseMessage(const std::string& qkfPath) {
  return "The cookbook" + std::string(kBreak) + qkfPath + std::string(kBreak) +
         "is in use by another program. Close it there (or wait until that program has "
         "finished), then try again.";
}

CookbookLock::CookbookLock(std::string path, LockMode mode, std::shared_ptr<LockedFile> file)
    : path_(std::move(path)), mode_(mode), file_(std::move(file)) {
  (mode_ == LockMode::kExclusive ? file_->exclusive : file_->shared) += 1;
}

CookbookLock::~CookbookLock() {
  (mode_ == LockMode::kExclusive ? file_->exclusive : file_->shared) -= 1;
  // The last exclusive holder leaves the readers of this process their
  // shared lock.
  if (file_->exclusive == 0 && file_->shared > 0) TryFlock(file_->fd, LockMode::kShared);
  if (file_.use_count() == 1) HeldFiles().erase({file_->device, file_->inode});
}

bool CookbookLock::ChangeUnderWay() const {
  return file_->changing;
}

void CookbookLock::SetChangeUnderWay(bool underWay) {
  file_->changing = underWay;
}

std::unique_ptr<CookbookLock> CookbookLock::Acquire(const std::string& qkfPath, LockMode mode,
                                                    Ui& ui, std::chrono::milliseconds wait) {
  try {
    struct stat named {};
    if (::stat(qkfPath.c_str(), &named) != 0) ThrowLastFileError(qkfPath);
    const FileKey key{named.st_dev, named.st_ino};
    std::shared_ptr<LockedFile> file = HeldFiles()[key].lock();
    if (file) {
      const bool strongEnough = mode == LockMode::kShared || file->exclusive > 0;
      if (!strongEnough && !WithinWait(wait, [&] { return TryFlock(file->fd, mode); })) {
        // A failed conversion may have dropped the shared lock: take it back.
        TryFlock(file->fd, LockMode::kShared);
        file.reset();
      }
    } else {
      file = LockFile(qkfPath, mode, wait);
      if (file) HeldFiles()[{file->device, file->inode}] = file;
    }
    if (!file) {
      ui.Message(CookbookInUseMessage(qkfPath));
      return nullptr;
    }
    return std::unique_ptr<CookbookLock>(new CookbookLock(qkfPath, mode, std::move(file)));
  } catch (const FileError& e) {
    ui.Message("VB Error " + std::to_string(e.number()) + " reading cookbook in path " +
               std::string(kBreak) + qkfPath);
    return nullptr;
  }
}

}  // namespace mj
