/*
 * The string helpers split a path at its last "/" and a file name at its last ".". The file-system
 * checks use stat and access. MakeFolders recurses through DirOnly so that parents are created
 * first.
 */
#include "base/paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/file_error.h"
#include "base/text_file.h"

namespace mj {

std::string DirOnly(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return "";
  // "/a" keeps "/" as its folder, so root is never returned as "".
  if (slash == 0) return "/";
  return std::string(path.substr(0, slash));
}

std::string FileNameOnly(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string FileStem(std::string_view path) {
  const std::string name = FileNameOnly(path);
  // Only the last dot counts: "a.b.txt" has stem "A.B" and extension "txt", while ".cfg" has stem
  // "" and extension "cfg".
  const std::size_t dot = name.rfind('.');
  std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
  // Only ASCII letters change: a file name's other bytes are UTF-8.
  for (char& c : stem)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return stem;
}

std::string Extension(std::string_view path) {
  const std::string name = FileNameOnly(path);
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? "" : name.substr(dot + 1);
}

std::string WithExtension(std::string_view path, std::string_view extension) {
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  std::string out(path);
  // A dot before the last slash belongs to a folder, so "dir.v2/file" gets a new dot. Otherwise
  // the old extension is cut back to its dot and replaced.
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
    out += '.';
  } else {
    out.resize(dot + 1);
  }
  out += extension;
  return out;
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string out(folder);
  // An empty folder gives the bare name, with no leading "/".
  if (!out.empty() && out.back() != '/') out += '/';
  out += name;
  return out;
}

bool FileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FolderExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsWritableFile(const std::string& path) {
  return ::access(path.c_str(), W_OK) == 0;
}

bool IsWritableFolder(const std::string& path) {
  // Creating entries in a folder needs both write and search permission.
  return FolderExists(path) && ::access(path.c_str(), W_OK | X_OK) == 0;
}

void MakeFolders(const std::string& path) {
  // The empty check ends the recursion for relative paths, whose DirOnly ends in ""; for absolute
  // paths the existing "/" ends it.
  if (path.empty() || FolderExists(path)) return;
  MakeFolders(DirOnly(path));
  // EEXIST is ignored, so a folder made between the check and mkdir is no error.
  if (::mkdir(path.c_str(), 0777) != 0 && errno != EEXIST) ThrowLastFileError(path);
}

void RemoveFile(const std::string& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) ThrowLastFileError(path);
}

void CopyFile(const std::string& from, const std::string& to) {
  // The whole source file is held in memory at once.
  WriteFileAtomic(to, ReadWholeFile(from));
}

}  // namespace mj
