/*
 * Turns the per-recipe side tables into the exact bytes their files hold, writes each whole file
 * through WriteFileAtomic, and reads the image pointer file back into a table. Category flags are
 * fixed 200-byte records, tags are one character plus CR LF per recipe, image pointers are two
 * 32-bit numbers per 8-byte record, and the category list is a count line followed by one name per
 * line. ExtrasOf and SetRecipeExtras move one recipe's entries between the in-memory tables and a
 * RecipeExtras, with n counted from 1.
 */
#include "store/recipe_tables_io.h"

#include "app/app_state.h"
#include "base/fields.h"
#include "base/file_error.h"
#include "base/fixed_record_file.h"
#include "base/paths.h"
#include "base/record.h"
#include "base/text_file.h"

namespace mj {
namespace {

// Grows the table to at least n entries, padding with `fill`, and returns entry n counted from 1;
// a longer table is never shrunk. Example: size 3 and n 5 add two fill entries and return
// table[4].
template <typename T>
T& Grown(std::vector<T>& table, int n, const T& fill) {
  if (static_cast<int>(table.size()) < n) table.resize(static_cast<std::size_t>(n), fill);
  return table[static_cast<std::size_t>(n - 1)];
}

}  // namespace

std::string PackImagePointer(const ImagePointer& p) {
  return RecordWriter(kImagePointerLength).Int32(p.block).Int32(p.count).bytes();
}

std::string PackCategoryFlags(const std::string& flags) {
  return RecordWriter(kCategoryRecordLength).Text(flags, kCategoryRecordLength).bytes();
}

std::string PackCategoryFlagsFile(const std::vector<std::string>& flags) {
  std::string bytes;
  bytes.reserve(flags.size() * kCategoryRecordLength);
  for (const auto& f : flags) bytes += PackCategoryFlags(f);
  return bytes;
}

void WriteCategoryFlags(const std::string& cdxPath, const std::vector<std::string>& flags) {
  WriteFileAtomic(cdxPath, PackCategoryFlagsFile(flags));
}

std::string PackTags(const std::string& tags) {
  std::string bytes;
  // Each tag takes three bytes, its character then CR LF, so "01" packs to "0\r\n1\r\n".
  bytes.reserve(tags.size() * 3);
  for (char t : tags) {
    bytes += t;
    bytes += "\r\n";
  }
  return bytes;
}

void WriteTags(const std::string& tagPath, const std::string& tags) {
  WriteFileAtomic(tagPath, PackTags(tags));
}

ImageTable ReadImagePointers(const std::string& imxPath, int count) {
  // The table always holds max(count, 0) default pointers, so a missing file or a count of 0 gives
  // defaults rather than an error.
  ImageTable MT(static_cast<std::size_t>(std::max(count, 0)));
  if (count <= 0 || !FileExists(imxPath)) return MT;
  const FixedRecordFile file(imxPath, kImagePointerLength, FixedRecordFile::Mode::kRead);
  const std::string bytes = file.ReadRange(1, count);
  // A file shorter than `count` records leaves the rest at their defaults; with count 3 and 20
  // bytes, entries 0 and 1 are filled and entry 2 stays default.
  for (std::size_t i = 0; i < MT.size() && (i + 1) * kImagePointerLength <= bytes.size(); ++i) {
    RecordReader in(std::string_view(bytes).substr(i * kImagePointerLength, kImagePointerLength));
    MT[i].block = in.Int32();
    MT[i].count = in.Int32();
  }
  return MT;
}

std::string PackImagePointers(const ImageTable& MT) {
  std::string bytes;
  bytes.reserve(MT.size() * kImagePointerLength);
  for (const auto& p : MT) bytes += PackImagePointer(p);
  return bytes;
}

void WriteImagePointers(const std::string& imxPath, const ImageTable& MT) {
  WriteFileAtomic(imxPath, PackImagePointers(MT));
}

std::string PackCategoryNames(const std::vector<std::string>& names, NameQuoting quoting) {
  // The count line comes before the names; two names give "2\r\n" and then each name on its own
  // line.
  std::string bytes = std::to_string(names.size()) + "\r\n";
  for (const auto& name : names) {
    bytes += quoting == NameQuoting::kQuoted ? Quoted(name) : name;
    bytes += "\r\n";
  }
  return bytes;
}

void WriteCategoryNames(const std::string& cliPath, const std::vector<std::string>& names,
                        NameQuoting quoting) {
  WriteFileAtomic(cliPath, PackCategoryNames(names, quoting));
}

RecipeExtras ExtrasOf(const RecipeTables& tables, int n) {
  // Each table is checked on its own, so a table shorter than n leaves that field at RecipeExtras'
  // default.
  const auto i = static_cast<std::size_t>(n - 1);
  RecipeExtras extras;
  if (i < tables.categoryFlags.size()) extras.categoryFlags = tables.categoryFlags[i];
  if (i < tables.RTag.size()) extras.tag = tables.RTag[i];
  if (i < tables.MT.size()) extras.image = tables.MT[i];
  if (i < tables.searchFlags.size()) extras.searchFlag = tables.searchFlags[i];
  return extras;
}

void SetRecipeExtras(RecipeTables& tables, int n, const RecipeExtras& extras) {
  const auto k = static_cast<std::size_t>(n - 1);
  Grown(tables.categoryFlags, n, std::string(kCategoryRecordLength, '0')) = extras.categoryFlags;
  if (tables.RTag.size() <= k) tables.RTag.resize(k + 1, '0');
  tables.RTag[k] = extras.tag;
  Grown(tables.MT, n, ImagePointer{}) = extras.image;
  // The search flag table is only started for a flag other than '0'; while every flag is '0', an
  // empty table stays empty.
  if (!tables.searchFlags.empty() || extras.searchFlag != '0') {
    if (tables.searchFlags.size() <= k) tables.searchFlags.resize(k + 1, '0');
    tables.searchFlags[k] = extras.searchFlag;
  }
}

}  // namespace mj
