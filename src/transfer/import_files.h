#pragma once
// The files an import run writes beside its work: the status lists of
// passed and failed recipes ("jnkpass7.tmp", "jnkfail7.tmp") and the
// failed-import file (".emx"), which collects the raw text of every failed
// recipe so that the user can mend it and import it again.
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace mj {

struct Folders;
class Ui;

struct ImportFilePaths {
  std::string passed;         // status lines of the recipes that passed
  std::string failed;         // status lines of the recipes that failed
  std::string failedRecipes;  // the failed-import file
};

// The status lists, in the program folder when it is writable, else beside
// the user folder.
ImportFilePaths StatusFilePaths(const Folders& folders);

// The failed-import file of `importPath` in the folder of `cookbookPath`:
// the first free name from the import file's lower-cased base name, 8
// characters wide, ".emx" ("recipe01.emx"). nullopt after the message when
// every name is taken.
std::optional<std::string> FailedImportFileName(const std::string& importPath,
                                                const std::string& cookbookPath, Ui& ui);

// The three files of one run, created empty and written through buffers;
// lines end in CR LF. Throws FileError.
class ImportOutputFiles {
 public:
  explicit ImportOutputFiles(const ImportFilePaths& paths);
  ~ImportOutputFiles();
  ImportOutputFiles(const ImportOutputFiles&) = delete;
  ImportOutputFiles& operator=(const ImportOutputFiles&) = delete;

  void AddPassed(const std::string& statusLine);
  void AddFailed(const std::string& statusLine, std::span<const std::string> rawLines);
  // Writes what is buffered and closes the files.
  void Close();

 private:
  class File;
  std::vector<File> files_;
};

// After the user closes the run's status window: the status lists go, and
// so does the failed-import file when nothing failed.
void RemoveImportFiles(const ImportFilePaths& paths);

}  // namespace mj
