#pragma once
// The sorted text index beside each nutrition database: one line per kept
// item, three quoted fields: the description lower-cased and padded to 60
// characters, the key (database letter and record number, "M123") and the
// 5-character code. Index files are rewritten whole.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mj {

struct NutritionItem;
struct NutritionPaths;
class Ui;

inline constexpr std::size_t kNutritionDescriptionWidth = 60;
inline constexpr std::size_t kNutritionCodeWidth = 5;

struct NutritionIndexEntry {
  std::string description;  // lower-cased, padded to 60
  char letter = 'M';
  std::int64_t record = 0;
  std::string code;  // 5 characters

  // The entry of an item in a record.
  static NutritionIndexEntry Of(const NutritionItem& item, char letter, std::int64_t record);
  // "M123".
  std::string Key() const;
  // The item list's text: the description, four tabs, the key, "^" and the
  // code ("butter,with salt ...\t\t\t\tM2^01001").
  std::string ListText() const;
  bool operator==(const NutritionIndexEntry&) const = default;
};

// The description as the index holds it: lower-cased, cut or padded to 60.
std::string IndexDescription(std::string_view description);
// Index order: by description; entries of equal description keep their order.
bool DescriptionBefore(const NutritionIndexEntry& a, const NutritionIndexEntry& b);
void SortNutritionIndex(std::vector<NutritionIndexEntry>& entries);

// The sorted index of a database's items (those of records 2, 3, ... in
// order) that are not marked deleted.
std::vector<NutritionIndexEntry> IndexOfItems(const std::vector<NutritionItem>& items, char letter);

std::string NutritionIndexLine(const NutritionIndexEntry& entry);
// False for a line that is not three fields with a key of a letter and a
// record number.
bool ParseNutritionIndexLine(std::string_view line, NutritionIndexEntry& entry);

// The entries of an index file in its order; lines that do not read as
// entries are left out (the caller's counts then differ). Throws FileError.
std::vector<NutritionIndexEntry> ReadNutritionIndex(const std::string& path);
// Replaces the index file whole. Throws FileError.
void WriteNutritionIndex(const std::string& path, const std::vector<NutritionIndexEntry>& entries);

// Rewrites the index of a data file from its records that are not marked
// deleted, with the progress window "Rebuilding Nutrition Index". False
// after the message ("Error rebuilding NDB index... file not found:" for a
// missing file).
bool RebuildNutritionIndex(const std::string& dataPath, Ui& ui);
// "Rebuild Indexes": the main, user and imported indexes in turn, the last
// two where their database is. False when any failed (after its message).
bool RebuildNutritionIndexes(const NutritionPaths& paths, Ui& ui);

}  // namespace mj
