#pragma once
// The nutrition databases: random-access files of 571-byte records, one per
// source ('M' main, built from the shipped table; 'U' the user's own items;
// 'I' imported items). Record 1 is the header with the item and deleted
// counts; records 2 .. items + 1 are the items. Each database has a sorted
// text index beside it (nutrition/nutrition_index.h).
//
// Typical use, reading the items that links name:
//   NutritionDatabases open(NutritionPathsOf(state.folders));
//   std::optional<NutritionItem> item = ReadNutriRec(open, 'M', 123, ui);
//   if (item && item->Kept()) ...
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nutrition/nutrition_item.h"

namespace mj {

struct Folders;
class FileError;
class FixedRecordFile;
class Ui;

inline constexpr std::size_t kNutritionRecordLength = 571;

struct NutritionHeader {
  std::int32_t items = 0;    // item records: 2 .. items + 1
  std::int32_t deleted = 0;  // of those, marked deleted
  std::int32_t Kept() const { return items - deleted; }
  // Whether the record number names an item record of the database.
  bool HoldsRecord(std::int64_t record) const { return record >= 2 && record <= items + 1; }
};

// Where the databases and their indexes are.
struct NutritionPaths {
  std::string mainData;  // "main.ndb"
  std::string mainIndex;
  std::string userData;  // "user.ndb"
  std::string userIndex;
  std::string importedData;  // "impt.ndb"
  std::string importedIndex;
  // The data file of a database letter; empty for any other letter.
  const std::string& DataOf(char letter) const;
  // The folder "main.ndb" is built in.
  std::string MainFolder() const;
};

// The main database lives in the program folder; an installed program's
// folder is not writable, so there it is built where the program puts the
// files it writes for itself, beside the user folder. The user's and
// imported databases are in the user folder.
NutritionPaths NutritionPathsOf(const Folders& folders);
// Whether "main.ndb" is kept outside the program folder because that is
// read-only.
bool MainDatabaseOutsideProgramFolder(const Folders& folders);
// The index beside a data file: its name with ".nix" in place of ".ndb".
std::string NutritionIndexPath(const std::string& dataPath);
// The database letter of a data file: the first character of its name in
// capitals ("user.ndb" gives 'U').
char NutritionLetterOf(const std::string& dataPath);
bool IsNutritionLetter(char letter);

// One database file opened for reading.
class NutritionDatabase {
 public:
  // Opens the file and checks its header against its size: a 0-byte file is
  // an empty database; a file too short for its header or for the items the
  // header counts is refused with kErrInvalidFileFormat. Throws FileError
  // (kErrFileNotFound for a missing file).
  explicit NutritionDatabase(const std::string& path);
  ~NutritionDatabase();
  NutritionDatabase(const NutritionDatabase&) = delete;
  NutritionDatabase& operator=(const NutritionDatabase&) = delete;

  const std::string& path() const { return path_; }
  char letter() const { return letter_; }
  const NutritionHeader& header() const { return header_; }
  bool Empty() const { return header_.items == 0; }

  // The item of a record. A record that names no item (the header, or one
  // past the item count) reads as an item with a blank status, so that it
  // counts as not kept. Throws FileError.
  NutritionItem Read(std::int64_t record) const;
  // Every item record, in record order (record 2 first). Throws FileError.
  std::vector<NutritionItem> ReadAll() const;
  // The first kept item record whose code is `code`; 0 when there is none.
  // Throws FileError.
  std::int64_t FindCode(std::string_view code) const;

 private:
  std::string path_;
  char letter_;
  std::unique_ptr<FixedRecordFile> file_;
  NutritionHeader header_;
};

// Reads a database's header counts; a missing or 0-byte file counts none.
// Throws FileError for a damaged file, as NutritionDatabase does.
NutritionHeader ReadNutritionHeader(const std::string& path);

// The databases that links name, each opened on its first use and kept
// open for further reads (an analysis reads many items).
class NutritionDatabases {
 public:
  explicit NutritionDatabases(NutritionPaths paths);
  ~NutritionDatabases();
  NutritionDatabases(const NutritionDatabases&) = delete;
  NutritionDatabases& operator=(const NutritionDatabases&) = delete;

  const NutritionPaths& paths() const { return paths_; }
  // The database of a letter; nullptr for another letter or a missing file.
  // Throws FileError for a damaged file.
  const NutritionDatabase* Of(char letter);

 private:
  struct Opened {
    std::unique_ptr<NutritionDatabase> database;
    bool tried = false;
  };
  NutritionPaths paths_;
  std::array<Opened, 3> opened_;  // 'M', 'U', 'I'
};

// `ReadNutriRec`: the item in a record of the database with the letter. A
// record below 1 is taken as 1 after the message "In ReadNutriRec, CurNDBRec
// < 1.  Setting it = 1."; the header and records past the item count read as
// items that are not kept, and so does any record of a database whose file
// is missing (every user item was deleted). nullopt after the message for a
// letter other than 'M', 'U' or 'I' ("Error finding CurNDB in
// ReadNutriRec.") and for a file that cannot be read.
std::optional<NutritionItem> ReadNutriRec(NutritionDatabases& open, char letter,
                                          std::int64_t record, Ui& ui);

// The message of a nutrition file that failed: "VB Error <n> in <operation>."
// and the path.
std::string NutritionFileMessage(const FileError& e, std::string_view operation);

}  // namespace mj
