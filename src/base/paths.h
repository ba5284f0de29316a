#pragma once
// Path helpers. Paths use "/" and keep their case; extensions compare without
// regard to case.
#include <string>
#include <string_view>

namespace mj {

// The folder part without a trailing "/" ("" for a bare name, "/" for root).
std::string DirOnly(std::string_view path);
// The part after the last "/".
std::string FileNameOnly(std::string_view path);
// The file name without its folder and without the part from its last "." on,
// with its ASCII letters in upper case (as captions show it).
std::string FileStem(std::string_view path);
// The extension without its dot ("" when the file name has none).
std::string Extension(std::string_view path);
// The path with the characters after the last "." of its file name replaced.
std::string WithExtension(std::string_view path, std::string_view extension);
std::string JoinPath(std::string_view folder, std::string_view name);

bool FileExists(const std::string& path);  // a file, not a folder
bool FolderExists(const std::string& path);
bool IsWritableFolder(const std::string& path);
// A file this process may write (permissions and a read-only mount both count).
bool IsWritableFile(const std::string& path);
// Creates the folder and its parents; throws FileError.
void MakeFolders(const std::string& path);
// Removes a file; a missing file is not an error. Throws FileError.
void RemoveFile(const std::string& path);
void CopyFile(const std::string& from, const std::string& to);  // throws FileError

}  // namespace mj
