/*
 * Writes, names and removes the files an import run keeps beside its work. ImportOutputFiles opens
 * the passed list, the failed list and the failed-import file in that order, which the indices of
 * FileIndex follow. AddPassed and AddFailed append CR LF lines through a 64 KiB buffer per file.
 * Close must be called to write the last buffered lines: the destructor of a File only closes its
 * handle. StatusFilePaths leaves the failed-import path empty.
 */
#include "transfer/import_files.h"

#include <filesystem>

#include "app/folders.h"
#include "base/cp1252.h"
#include "base/file_error.h"
#include "base/paths.h"
#include "store/cookbook_names.h"

namespace mj {

ImportFilePaths StatusFilePaths(const Folders& folders) {
  return {JoinPath(folders.programOutput, "jnkpass7.tmp"),
          JoinPath(folders.programOutput, "jnkfail7.tmp"), ""};
}

std::optional<std::string> FailedImportFileName(const std::string& importPath,
                                                const std::string& cookbookPath, Ui& ui) {
  return GetUniqueFNam(LowerCase(FileStem(importPath)), 8, cookbookPath, ".emx", ui);
}

// An output file written in large pieces: a run of 50,000 recipes writes
// as many status lines.
class ImportOutputFiles::File {
 public:
  // "wb" creates the file or empties an existing one; binary mode writes the CR LF ends unchanged.
  explicit File(const std::string& path) : path_(path), file_(std::fopen(path.c_str(), "wb")) {
    if (file_ == nullptr) ThrowLastFileError(path);
  }
  // Needed because the files live in a vector; the moved-from File gives up its handle so its
  // destructor does not close it.
  File(File&& other) noexcept
      : path_(std::move(other.path_)), file_(other.file_), buffer_(std::move(other.buffer_)) {
    other.file_ = nullptr;
  }
  File(const File&) = delete;
  ~File() {
    if (file_ != nullptr) std::fclose(file_);
  }

  void AddLine(const std::string& line) {
    buffer_ += line;
    buffer_ += "\r\n";
    if (buffer_.size() >= kFlushAt) Flush();
  }

  void Close() {
    if (file_ == nullptr) return;
    Flush();
    // The handle is cleared before fclose, so a throw leaves nothing for the destructor to close
    // again.
    std::FILE* file = file_;
    file_ = nullptr;
    if (std::fclose(file) != 0) ThrowLastFileError(path_);
  }

 private:
  static constexpr std::size_t kFlushAt = 1 << 16;
  void Flush() {
    if (!buffer_.empty() && std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size())
      ThrowLastFileError(path_);
    buffer_.clear();
  }
  std::string path_;
  std::FILE* file_;
  std::string buffer_;
};

namespace {
enum FileIndex { kPassed, kFailed, kFailedRecipes };
}  // namespace

ImportOutputFiles::ImportOutputFiles(const ImportFilePaths& paths) {
  // If opening a later file throws, the files opened before it are closed as the vector is
  // destroyed.
  files_.reserve(3);
  for (const std::string* path : {&paths.passed, &paths.failed, &paths.failedRecipes})
    files_.emplace_back(*path);
}

ImportOutputFiles::~ImportOutputFiles() = default;

void ImportOutputFiles::AddPassed(const std::string& statusLine) {
  files_[kPassed].AddLine(statusLine);
}

void ImportOutputFiles::AddFailed(const std::string& statusLine,
                                  std::span<const std::string> rawLines) {
  files_[kFailed].AddLine(statusLine);
  // The failed-import file gets the recipe's raw lines one by one, so it can be imported again.
  for (const std::string& line : rawLines) files_[kFailedRecipes].AddLine(line);
}

void ImportOutputFiles::Close() {
  for (File& file : files_) file.Close();
}

void RemoveImportFiles(const ImportFilePaths& paths) {
  // Left-over temporary files do no harm: the next run replaces them.
  try {
    RemoveFile(paths.passed);
    RemoveFile(paths.failed);
    std::error_code error;
    // The failed-import file goes only when a path is set and its size reads as zero; a size that
    // cannot be read keeps it.
    if (!paths.failedRecipes.empty() &&
        std::filesystem::file_size(paths.failedRecipes, error) == 0 && !error)
      RemoveFile(paths.failedRecipes);
  } catch (const FileError&) {
  }
}

}  // namespace mj
