#pragma once
// Advisory locks on a cookbook: flock on its record file. A writer holds the
// lock exclusively for the length of its change (the desktop program for as
// long as it has the cookbook open); readers hold it shared. A program that
// finds the cookbook locked waits briefly, then reports that another program
// is using it.
#include <chrono>
#include <memory>
#include <string>

namespace mj {

class Ui;

enum class LockMode { kShared, kExclusive };

inline constexpr std::chrono::milliseconds kLockWait{2000};

class CookbookLock {
 public:
  // nullptr after the message when the lock cannot be had within `wait`.
  static std::unique_ptr<CookbookLock> Acquire(const std::string& qkfPath, LockMode mode, Ui& ui,
                                               std::chrono::milliseconds wait = kLockWait);
  ~CookbookLock();
  CookbookLock(const CookbookLock&) = delete;
  CookbookLock& operator=(const CookbookLock&) = delete;

  LockMode mode() const { return mode_; }
  // Whether this program has a change of the cookbook under way: its
  // journal is then this program's own, not one to roll back.
  bool ChangeUnderWay() const;
  void SetChangeUnderWay(bool underWay);
  const std::string& path() const { return path_; }

  struct LockedFile;

 private:
  CookbookLock(std::string path, LockMode mode, std::shared_ptr<LockedFile> file);
  std::string path_;
  LockMode mode_;
  std::shared_ptr<LockedFile> file_;
};

// "The cookbook ... is in use by another program" and what to do about it.
std::string CookbookInUseMessage(const std::string& qkfPath);

}  // namespace mj
