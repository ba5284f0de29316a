/*
 * Locates and reads the three nutrition databases, main, user and imported, each known by the
 * letter 'M', 'U' or 'I'. A database is a file of fixed-length records: record 1 is the header and
 * items start at record 2. The NutritionDatabase constructor checks the header counts against the
 * file size before any reads rely on them. NutritionDatabases opens each file on its first request
 * and keeps it open for later requests. ReadNutriRec is the entry analyses use: it reports bad
 * input and file errors as messages and returns an empty, not-kept item for a database that does
 * not exist.
 */
#include "nutrition/nutrition_db.h"

#include "app/folders.h"
#include "base/file_error.h"
#include "base/fixed_record_file.h"
#include "base/paths.h"
#include "base/text.h"
#include "nutrition/nutrition_db_record.h"
#include "platform/ui.h"

namespace mj {
namespace {

// This is one past the three slots 0 to 2 and marks an unknown letter.
constexpr std::size_t kNoSlot = 3;

// What a record that holds no item reads as: not kept.
NutritionItem NoItem(char letter) {
  NutritionItem none;
  none.letter = letter;
  none.status = ' ';
  return none;
}

}  // namespace

const std::string& NutritionPaths::DataOf(char letter) const {
  // An unknown letter returns a reference to this empty static string, so callers never receive a
  // dangling reference.
  static const std::string kNone;
  switch (letter) {
    case 'M':
      return mainData;
    case 'U':
      return userData;
    case 'I':
      return importedData;
    default:
      return kNone;
  }
}

std::string NutritionPaths::MainFolder() const {
  return DirOnly(mainData);
}

bool MainDatabaseOutsideProgramFolder(const Folders& folders) {
  // An empty programOutput means no separate folder was set, so the program folder is used.
  return !folders.programOutput.empty() && folders.programOutput != folders.program;
}

NutritionPaths NutritionPathsOf(const Folders& folders) {
  NutritionPaths paths;
  const std::string& mainFolder =
      MainDatabaseOutsideProgramFolder(folders) ? folders.programOutput : folders.program;
  paths.mainData = JoinPath(mainFolder, "main.ndb");
  paths.mainIndex = NutritionIndexPath(paths.mainData);
  paths.userData = folders.InUser("user.ndb");
  paths.userIndex = NutritionIndexPath(paths.userData);
  paths.importedData = folders.InUser("impt.ndb");
  paths.importedIndex = NutritionIndexPath(paths.importedData);
  return paths;
}

std::string NutritionIndexPath(const std::string& dataPath) {
  // A data path with an extension has it replaced, so "main.ndb" gives "main.nix". A path without
  // one has ".nix" appended.
  return Extension(dataPath).empty() ? dataPath + ".nix" : WithExtension(dataPath, "nix");
}

char NutritionLetterOf(const std::string& dataPath) {
  // The letter is the file name's first character, with ASCII lower case raised: "user.ndb" gives
  // 'U'. An empty name gives ' '.
  const std::string name = FileNameOnly(dataPath);
  if (name.empty()) return ' ';
  const char c = name.front();
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsNutritionLetter(char letter) {
  return letter == 'M' || letter == 'U' || letter == 'I';
}

NutritionDatabase::NutritionDatabase(const std::string& path)
    : path_(path),
      letter_(NutritionLetterOf(path)),
      file_(std::make_unique<FixedRecordFile>(path, kNutritionRecordLength,
                                              FixedRecordFile::Mode::kRead)) {
  const std::int64_t size = file_->SizeBytes();
  // A 0-byte file opens with the default header and nothing is read from it.
  if (size == 0) return;
  const std::int64_t records = file_->RecordCount();
  // A non-empty file shorter than one record has no header to read.
  if (records < 1) throw FileError(kErrInvalidFileFormat, path);
  header_ = UnpackNutritionHeader(file_->Read(1));
  // Counts are checked against the file before anything relies on them: a
  // file cut short must not be read as holding items it lacks.
  if (header_.items < 0 || header_.deleted < 0 || header_.deleted > header_.items ||
      header_.items > records - 1)
    throw FileError(kErrInvalidFileFormat, path);
}

NutritionDatabase::~NutritionDatabase() = default;

NutritionItem NutritionDatabase::Read(std::int64_t record) const {
  // A record that the header does not hold reads as NoItem without touching the file.
  if (!header_.HoldsRecord(record)) return NoItem(letter_);
  return UnpackNutritionItem(file_->Read(record));
}

std::vector<NutritionItem> NutritionDatabase::ReadAll() const {
  std::vector<NutritionItem> items;
  if (header_.items == 0) return items;
  // Reads the items as one range starting at record 2.
  const std::string bytes = file_->ReadRange(2, header_.items);
  // Fewer bytes than the header promises means the file ended early.
  if (bytes.size() < static_cast<std::size_t>(header_.items) * kNutritionRecordLength)
    throw FileError(kErrInputPastEnd, path_);
  items.reserve(static_cast<std::size_t>(header_.items));
  const std::string_view all(bytes);
  for (std::size_t offset = 0; offset < all.size(); offset += kNutritionRecordLength)
    items.push_back(UnpackNutritionItem(all.substr(offset, kNutritionRecordLength)));
  return items;
}

std::int64_t NutritionDatabase::FindCode(std::string_view code) const {
  const std::vector<NutritionItem> items = ReadAll();
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].Kept() && items[i].code == code) return static_cast<std::int64_t>(i) + 2;
  return 0;
}

NutritionHeader ReadNutritionHeader(const std::string& path) {
  // A missing file gives the default header instead of an error.
  if (!FileExists(path)) return {};
  return NutritionDatabase(path).header();
}

NutritionDatabases::NutritionDatabases(NutritionPaths paths) : paths_(std::move(paths)) {}
NutritionDatabases::~NutritionDatabases() = default;

const NutritionDatabase* NutritionDatabases::Of(char letter) {
  // Maps 'M' to slot 0, 'U' to slot 1 and 'I' to slot 2; any other letter gets no database.
  const std::size_t slot = letter == 'M' ? 0 : letter == 'U' ? 1 : letter == 'I' ? 2 : kNoSlot;
  if (slot == kNoSlot) return nullptr;
  Opened& opened = opened_[slot];
  // tried is set before opening, so a file that was missing or whose constructor threw is not
  // tried again; later calls return null.
  if (!opened.tried) {
    opened.tried = true;
    const std::string& path = paths_.DataOf(letter);
    if (FileExists(path)) opened.database = std::make_unique<NutritionDatabase>(path);
  }
  return opened.database.get();
}

std::optional<NutritionItem> ReadNutriRec(NutritionDatabases& open, char letter,
                                          std::int64_t record, Ui& ui) {
  if (!IsNutritionLetter(letter)) {
    ui.Message("Error finding CurNDB in ReadNutriRec.");
    return std::nullopt;
  }
  // A record below 1 is set to 1 after the message.
  if (record < 1) {
    ui.Message("In ReadNutriRec, CurNDBRec < 1.  Setting it = 1.");
    record = 1;
  }
  try {
    const NutritionDatabase* db = open.Of(letter);
    // A database whose file does not exist falls through to the empty item for its letter.
    if (db != nullptr) return db->Read(record);
  } catch (const FileError& e) {
    ui.Message(NutritionFileMessage(e, "ReadNutriRec"));
    return std::nullopt;
  }
  return NoItem(letter);
}

std::string NutritionFileMessage(const FileError& e, std::string_view operation) {
  // The text reads "VB Error " with the error number, " in " with the operation, then a break and
  // the file path.
  return "VB Error " + std::to_string(e.number()) + " in " + std::string(operation) + "." +
         std::string(kBreak) + e.path();
}

}  // namespace mj
