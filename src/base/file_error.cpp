#include "base/file_error.h"

#include <cerrno>

namespace mj {

FileError::FileError(int number, const std::string& path)
    : std::runtime_error("file error " + std::to_string(number) + ": " + path),
      number_(number),
      path_(path) {}

int ErrorNumberFromErrno(int err) {
  switch (err) {
    case ENOENT:
      return kErrFileNotFound;
    case ENOTDIR:
      return kErrPathNotFound;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
      return kErrBadFileName;
    case EBUSY:
    case ETXTBSY:
      return kErrFileAlreadyOpen;
    // A file that may grow no further (the process's file size limit) is a
    // full disk to the user: the write did not fit.
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return kErrDiskFull;
    case EPERM:
      return kErrPermissionDenied;
    // A file or folder the user may not write is what the access messages
    // ("read AND write access") are about.
    case EACCES:
    case EROFS:
    case EISDIR:
    case EEXIST:
      return kErrPathFileAccess;
    default:
      return kErrDeviceIo;
  }
}

void ThrowLastFileError(const std::string& path) {
  throw FileError(ErrorNumberFromErrno(errno), path);
}

}  // namespace mj
