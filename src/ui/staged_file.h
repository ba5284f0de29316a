#pragma once
// A file written under a temporary name beside its target and renamed into
// place only once it is whole and on the disk, so that a failed write (a full
// disk) leaves the old file or none, never one cut short. Qt's PDF writer
// does not report a failed write; this device remembers the first one.
#include <QIODevice>
#include <string>

namespace mj {

class StagedFile : public QIODevice {
 public:
  // Creates the temporary file and opens the device for writing. Throws
  // FileError naming the target.
  explicit StagedFile(const std::string& target);
  // Removes the temporary file unless it took the target's place.
  ~StagedFile() override;
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  // The program error number of the first failed write; 0 while none failed.
  int ErrorNumber() const;
  // Writes out the rest, syncs it and renames the file over the target.
  // Throws FileError; the temporary file is then gone.
  void Commit();

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char* data, qint64 size) override;

 private:
  bool WriteOut();
  [[noreturn]] void DiscardAndThrow(int err);

  std::string target_;
  std::string temp_;
  int fd_ = -1;
  int failedErrno_ = 0;
  std::string pending_;
};

}  // namespace mj
