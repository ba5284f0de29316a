#pragma once
// File failures carry the program's error numbers, the ones its messages quote
// ("VB Error 53 ..."). errno is mapped to them in one place.
#include <stdexcept>
#include <string>

namespace mj {

enum FileErrorNumber : int {
  kErrTypeMismatch = 13,
  kErrFileNotFound = 53,
  kErrBadFileName = 52,
  kErrFileAlreadyOpen = 55,
  kErrDeviceIo = 57,
  kErrDiskFull = 61,
  kErrInputPastEnd = 62,
  kErrBadRecordNumber = 63,
  kErrPermissionDenied = 70,
  kErrPathFileAccess = 75,
  kErrPathNotFound = 76,
  kErrInvalidFileFormat = 321,
};

class FileError : public std::runtime_error {
 public:
  FileError(int number, const std::string& path);
  int number() const { return number_; }
  const std::string& path() const { return path_; }

 private:
  int number_;
  std::string path_;
};

// The program error number for an errno value.
int ErrorNumberFromErrno(int err);

// Throws FileError for the current errno and path.
[[noreturn]] void ThrowLastFileError(const std::string& path);

}  // namespace mj
