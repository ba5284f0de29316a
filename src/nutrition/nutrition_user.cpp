/*
 * Turns what the user typed into a stored nutrition item and either appends it to the user
 * database or marks one of its records deleted, then rewrites the index and reloads the merged
 * item list. The database is read whole into a UserDatabase, holding the raw record bytes next to
 * the header and parsed items, and each change is made to both the bytes and the parsed copy.
 * WriteUserDatabase then refreshes the header record and writes the data file before the index.
 * Each failed check or FileError shows its own message and yields nullopt.
 */
#include "nutrition/nutrition_user.h"

#include <memory>

#include "base/file_error.h"
#include "base/numbers.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "nutrition/nutrition_db.h"
#include "nutrition/nutrition_db_record.h"
#include "nutrition/nutrition_index.h"
#include "platform/ui.h"

namespace mj {
namespace {

bool HasQuote(const std::string& text) {
  return text.find('"') != std::string::npos;
}

std::string MeasureText(const std::string& quantity, const std::string& unit) {
  return Trim(Trim(quantity) + " " + Trim(unit));
}

// A typed number; a blank field counts as 0. nullopt after the message.
std::optional<double> TypedValue(const std::string& typed, Ui& ui) {
  // A blank field is 0, so nutrients the user leaves empty do not stop the add; any other text
  // must parse as a number.
  if (TrimView(typed).empty()) return 0.0;
  if (const std::optional<double> value = ReadNumber(typed)) return value;
  const std::string br(kBreak);
  ui.Message("Value:   " + typed + br + "is not numeric!" + br +
             "Please correct and try the Add again.");
  return std::nullopt;
}

// The quote checks of the name and the measure units, in order.
bool NoQuotes(const UserItemInput& input, Ui& ui) {
  // The checks run in order and only the first failing one's message is shown.
  const char* message = nullptr;
  if (HasQuote(input.name))
    message = "Quotes not allowed in nutrition item.";
  else if (HasQuote(input.measure1Unit))
    message = "Quotes not allowed in nutrition item (primary volume unit).";
  else if (HasQuote(input.measure2Unit))
    message = "Quotes not allowed in nutrition item (secondary volume unit).";
  if (message == nullptr) return true;
  ui.Message(message);
  return false;
}

std::optional<double> ServingGrams(const std::string& typed, Ui& ui) {
  const std::optional<double> grams = ReadNumber(typed);
  // An unreadable number and zero share the first message; only a readable negative number reaches
  // the second.
  if (!grams || *grams == 0) {
    ui.Message("Serving size (grams) cannot be blank or zero.");
    return std::nullopt;
  }
  if (*grams < 0) {
    ui.Message("Serving size (grams) is unacceptable ( < or = to zero )!!! Item not added!");
    return std::nullopt;
  }
  return grams;
}

// The user's database as it is on disk: its records (header first) up to
// its item count, and its items. A missing file holds none.
struct UserDatabase {
  std::string records;
  NutritionHeader header;
  std::vector<NutritionItem> items;
};

UserDatabase ReadUserDatabase(const std::string& path) {
  UserDatabase db;
  if (FileExists(path)) {
    const NutritionDatabase opened(path);
    // The header and items come from the parsed database; the raw bytes below are cut to the
    // header's item count.
    db.header = opened.header();
    db.items = opened.ReadAll();
    // Records past the item count are what a cut-short write left; they go.
    db.records = ReadWholeFile(path).substr(
        0, static_cast<std::size_t>(db.header.items + 1) * kNutritionRecordLength);
  }
  // A new (or 0-byte) file starts with its header.
  if (db.records.empty()) db.records = PackNutritionHeader(db.header);
  return db;
}

// Writes the database and then its index, each replaced whole.
void WriteUserDatabase(const NutritionPaths& paths, UserDatabase& db) {
  // The header is the first record, so repacking it here saves the item and deleted counts changed
  // in memory; ReadUserDatabase ensures that record exists.
  db.records.replace(0, kNutritionRecordLength, PackNutritionHeader(db.header));
  WriteFileAtomic(paths.userData, db.records);
  // The index is built from every item in db.items, tagged with the letter 'U', after the data
  // file is written.
  WriteNutritionIndex(paths.userIndex, IndexOfItems(db.items, 'U'));
}

// Descriptions are compared in their index form, and deleted items are skipped, so a deleted
// item's description can be added again.
bool HoldsDescription(const std::vector<NutritionItem>& items, const std::string& description) {
  const std::string wanted = IndexDescription(description);
  for (const NutritionItem& item : items)
    if (item.status != 'D' && IndexDescription(item.description) == wanted) return true;
  return false;
}

}  // namespace

std::optional<NutritionItem> UserItemFromInput(const UserItemInput& input, Ui& ui) {
  if (TrimView(input.name).empty()) {
    ui.Message("No item entered.");
    return std::nullopt;
  }
  if (!NoQuotes(input, ui)) return std::nullopt;
  const std::optional<double> serving = ServingGrams(input.servingGrams, ui);
  if (!serving) return std::nullopt;
  NutritionItem item;
  for (std::size_t i = 0; i < item.values.size(); ++i) {
    const std::optional<double> perServing = TypedValue(input.values[i], ui);
    if (!perServing) return std::nullopt;
    // Typed values are per serving and stored per 100 g: 5 g of protein in a 25 g serving is 5 /
    // (25 / 100) = 20.
    item.values[i] = *perServing / (*serving / 100);
  }
  const std::optional<double> grams2 = TypedValue(input.measure2Grams, ui);
  if (!grams2) return std::nullopt;
  const std::optional<double> refuse = TypedValue(input.refusePercent, ui);
  if (!refuse) return std::nullopt;
  item.code = "00000";
  // The description is trimmed and then cut to kNutritionDescriptionWidth characters, and this cut
  // form is what the duplicate check compares.
  item.description = Trim(input.name).substr(0, kNutritionDescriptionWidth);
  item.measure1Grams = *serving;
  item.measure1 = MeasureText(input.measure1Quantity, input.measure1Unit);
  item.measure2Grams = *grams2;
  item.measure2 = MeasureText(input.measure2Quantity, input.measure2Unit);
  item.refusePercent = *refuse;
  item.letter = 'U';
  item.status = 'K';
  return item;
}

std::optional<NutritionItemList> AddUserItem(const NutritionPaths& paths,
                                             const UserItemInput& input, Ui& ui) {
  const std::optional<NutritionItem> item = UserItemFromInput(input, ui);
  if (!item) return std::nullopt;
  try {
    UserDatabase db = ReadUserDatabase(paths.userData);
    // The duplicate check comes before anything is written, so a refused item leaves both files as
    // they were.
    if (HoldsDescription(db.items, item->description)) {
      ui.Message("Entry already exists!");
      return std::nullopt;
    }
    // Record bytes, parsed items and the header count move together; WriteUserDatabase writes the
    // new count through the header record.
    db.records += PackNutritionItem(*item);
    db.items.push_back(*item);
    ++db.header.items;
    WriteUserDatabase(paths, db);
  } catch (const FileError& e) {
    ui.Message(NutritionFileMessage(e, "AddUserItem"));
    return std::nullopt;
  }
  // The list is loaded with the new description located; if loading fails, the item is still
  // written and the success message still follows.
  std::optional<NutritionItemList> list = LoadNutritionList(paths, item->description, ui);
  ui.Message("Entry added to user-defined nutrition data.", Icon::kInformation);
  return list;
}

std::optional<NutritionItemList> DeleteUserItem(const NutritionPaths& paths,
                                                const NutritionIndexEntry& entry, Ui& ui) {
  // Only entries of the user database, letter 'U', can be deleted; the main database is never
  // changed here.
  if (entry.letter != 'U') {
    ui.Message("You cannot delete this item.  You can only delete user-defined items.");
    return std::nullopt;
  }
  if (ui.AskYesNo("Are you sure you want to remove this item from the user-defined nutrition "
                  "database?") != Answer::kYes)
    return std::nullopt;
  try {
    UserDatabase db = ReadUserDatabase(paths.userData);
    // Record 1 is the header, so record r is items[r - 2]: record 2 is items[0]. A record
    // HoldsRecord rejects, or one already marked 'D', gets the same message.
    if (!db.header.HoldsRecord(entry.record) ||
        db.items[static_cast<std::size_t>(entry.record - 2)].status == 'D') {
      ui.Message("Record no longer exists (deleted).");
      return std::nullopt;
    }
    NutritionItem& item = db.items[static_cast<std::size_t>(entry.record - 2)];
    item.status = 'D';
    ++db.header.deleted;
    // When every item counted in the header is deleted, both user files are removed instead of
    // rewritten.
    if (db.header.deleted == db.header.items) {
      // The index goes first: a database without its index is rebuilt, an
      // index without its database would name items that are gone.
      RemoveFile(paths.userIndex);
      RemoveFile(paths.userData);
    } else {
      // The status is the record's last byte.
      db.records[static_cast<std::size_t>(entry.record) * kNutritionRecordLength - 1] = 'D';
      WriteUserDatabase(paths, db);
    }
  } catch (const FileError& e) {
    ui.Message(NutritionFileMessage(e, "DeleteUserItem"));
    return std::nullopt;
  }
  // The list is reloaded with nothing located, since the deleted item is no longer in it.
  return LoadNutritionList(paths, "", ui);
}

}  // namespace mj
