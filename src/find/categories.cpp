/*
 * Loads, writes and rebuilds a cookbook's category list and category index. Getclist and Getcdx
 * fill book.categoryNames and book.tables.categoryFlags through ReadCategoryList and
 * ReadCategoryIndex. Where MayRepairCompanions allows, a missing or damaged file is rewritten
 * through Putclist, Putcdx or RebuildCategories, each of which goes through WriteCompanions with a
 * CookbookChange. Otherwise only the tables in memory are rebuilt, by RebuildTables, and a note
 * says nothing was written. Default names come from the user folder's "catlist.def" or from the
 * built-in list.
 */
#include "find/categories.h"

#include <algorithm>
#include <charconv>

#include "app/app_state.h"
#include "app/folders.h"
#include "base/file_error.h"
#include "base/fixed_record_file.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "platform/ui.h"
#include "store/companion_write.h"
#include "store/cookbook_change.h"
#include "store/cookbook_file.h"
#include "store/limits.h"
#include "store/recipe_tables_io.h"

namespace mj {
namespace {

// A full record of '0' flags: a recipe in no category.
const std::string kNoCategories(kCategoryRecordLength, '0');

std::string ProbableErrorText(std::string_view operation, int number) {
  return std::string(operation) + ": VB Error " + std::to_string(number) +
         " Probable error in category index (.cdx) or file not found.";
}

// A name as a list file holds it, in quotes (a ".cli") or not (a rebuilt
// one). Quotes and tabs cannot be part of a name: the first would break the
// quoted form, the second the recipe-number separator.
std::string NameOfLine(std::string_view line) {
  std::string name = Trim(line);
  // Quotes are removed anywhere in the line, not only at its ends, and tabs become blanks. For
  // example, `"soup\tbase"` gives `soup base`.
  name.erase(std::remove(name.begin(), name.end(), '"'), name.end());
  std::replace(name.begin(), name.end(), '\t', ' ');
  // Trimmed again, because removing a quote or tab at an end can leave blanks there.
  return Trim(name);
}

// The same rules as the keyword counts: nullopt for a non-number, trailing text, a negative number
// or an overflow.
std::optional<int> CountOfLine(std::string_view line) {
  const std::string_view digits = TrimView(line);
  int count = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
  if (ec != std::errc() || end != digits.data() + digits.size() || count < 0) return std::nullopt;
  return count;
}

// Records of `width` bytes taken from `bytes` as flags 1..width; any byte but
// "1" is "0", so a record left as zero bytes reads as unassigned.
void CopyFlags(std::string_view bytes, std::size_t width, std::vector<std::string>& flags) {
  // Only whole records are copied. With a width of 200 and 250 bytes, only the first record is
  // taken, since 2*200 > 250. Flags past `width` keep their '0', so old 100-byte records fill only
  // flags 1..100.
  for (std::size_t r = 0; r < flags.size() && (r + 1) * width <= bytes.size(); ++r) {
    const std::string_view record = bytes.substr(r * width, width);
    std::string& f = flags[r];
    for (std::size_t k = 0; k < width; ++k) f[k] = record[k] == '1' ? '1' : '0';
  }
}

// What a cookbook held for reading gets instead of a repair.
constexpr std::string_view kNothingWritten =
    "unassigned; the cookbook is open for reading only, so nothing was written.";

// The tables a rebuild from the defaults gives: the default list and/or
// every recipe unassigned.
void RebuildTables(CookbookState& book, const Folders& folders, RebuildWhat what, Ui& ui) {
  // kIndex leaves the names alone and kList leaves the flags alone. A negative NumRecipe gives an
  // empty table.
  if (what != RebuildWhat::kIndex) book.categoryNames = LoadDefaultCategories(folders, ui).names;
  if (what != RebuildWhat::kList)
    book.tables.categoryFlags.assign(static_cast<std::size_t>(std::max(book.NumRecipe, 0)),
                                     kNoCategories);
}

std::string WriteErrorText(std::string_view operation, const FileError& e) {
  std::string text = std::string(operation) + ":  VB Error " + std::to_string(e.number()) +
                     std::string(kBreak) + e.path();
  // A path or file access error adds advice about network access to the message.
  if (e.number() == kErrPathFileAccess)
    text += std::string(kBreak) + std::string(kNetworkAccessAdvice);
  return text;
}

}  // namespace

const std::vector<std::string>& BuiltInCategories() {
  // A function-local static, built on the first call. Every call returns the same 24 names in
  // alphabetical order.
  static const std::vector<std::string> names = {"appetizers",
                                                 "beverages",
                                                 "breads",
                                                 "cakes",
                                                 "candies",
                                                 "cheese/eggs",
                                                 "cookies",
                                                 "desserts",
                                                 "fish",
                                                 "fruits",
                                                 "gravies",
                                                 "low-cal",
                                                 "main dish",
                                                 "meats",
                                                 "mexican",
                                                 "pasta",
                                                 "pies",
                                                 "poultry",
                                                 "relishes/preserves",
                                                 "salads",
                                                 "sandwiches",
                                                 "sauces/dips",
                                                 "soups",
                                                 "vegetables"};
  return names;
}

DefaultCategories LoadDefaultCategories(const Folders& folders, Ui& ui) {
  const std::string path = folders.InUser("catlist.def");
  if (FileExists(path)) {
    try {
      // The list's errorNumber is ignored here: whatever names were read become the defaults.
      return {ReadCategoryList(path).names, false};
    } catch (const FileError& e) {
      // After a read error the code falls through to the built-in list, flagged as built-in.
      ui.Message("VB Error " + std::to_string(e.number()) + " reading " + path);
    }
  } else {
    ui.Message(
        "Default category list (catlist.def) not found in user directory so minimal list will be "
        "used.");
  }
  return {BuiltInCategories(), true};
}

CategoryListFile ReadCategoryList(const std::string& path) {
  const std::vector<std::string> lines = ReadTextLines(path);
  CategoryListFile list;
  // An empty file counts as zero names, with no error.
  const std::optional<int> count = lines.empty() ? std::optional<int>(0) : CountOfLine(lines[0]);
  // A count line that is no number still leaves the names below it.
  const std::size_t available = lines.empty() ? 0 : lines.size() - 1;
  // With a bad count line every line below it is taken as a name. For example, "abc" followed by 4
  // lines gives 4 names and a type-mismatch error.
  std::size_t wanted = count ? static_cast<std::size_t>(*count) : available;
  if (!count) list.errorNumber = kErrTypeMismatch;
  // The cap applies before the end-of-file check, so a count of 300 with 250 names reads 200 names
  // without error.
  wanted = std::min<std::size_t>(wanted, kMaxCategories);
  if (wanted > available) {
    // A count of 5 with 3 names below it gives those 3 names and an input-past-end error.
    list.errorNumber = kErrInputPastEnd;
    wanted = available;
  }
  for (std::size_t i = 1; i <= wanted; ++i) list.names.push_back(NameOfLine(lines[i]));
  return list;
}

CategoryIndexFile ReadCategoryIndex(const std::string& path, int count) {
  // Checked first, so a missing file throws before any record file is opened.
  if (!FileExists(path)) throw FileError(kErrFileNotFound, path);
  CategoryIndexFile index;
  // Every recipe starts unassigned, so flags not read from the file stay '0'.
  index.flags.assign(static_cast<std::size_t>(std::max(count, 0)), kNoCategories);
  const FixedRecordFile file(path, kCategoryRecordLength, FixedRecordFile::Mode::kRead);
  const std::int64_t size = file.SizeBytes();
  const auto records = static_cast<std::int64_t>(index.flags.size());
  const std::int64_t expected = records * static_cast<std::int64_t>(kCategoryRecordLength);
  const std::size_t oldWidth = kCategoryRecordLength / 2;
  // Never more than the records of `count` recipes: the older form is half
  // as long, and what lies past them is not read.
  const std::string bytes = records > 0 ? file.ReadRange(1, records) : std::string();
  // Size 0 is tested before the old-width test. With no recipes both tests would otherwise match.
  if (size == 0) {
    index.form = CategoryIndexForm::kEmpty;
  } else if (size == records * static_cast<std::int64_t>(oldWidth)) {
    index.form = CategoryIndexForm::kOld100;
    CopyFlags(bytes, oldWidth, index.flags);
  } else {
    // When the size equals the expected size, neither test matches and the form stays kRegular.
    if (size < expected) index.form = CategoryIndexForm::kTooShort;
    if (size > expected) index.form = CategoryIndexForm::kTooLong;
    CopyFlags(bytes, kCategoryRecordLength, index.flags);
  }
  return index;
}

bool Getclist(CookbookState& book, const Folders& folders, Ui& ui) {
  // Decided once, before either branch, whether files may be written.
  const bool repair = MayRepairCompanions(book);
  if (!FileExists(book.paths.cli)) {
    if (!repair) {
      ui.Message("Category list (*.cli) not found.  The default list is shown with every recipe " +
                 std::string(kNothingWritten));
      // Read-only: the defaults are applied in memory and this counts as success.
      RebuildTables(book, folders, RebuildWhat::kBoth, ui);
      return true;
    }
    ui.Message(
        "Category list (*.cli) not found.  Creating default list (*.cli) and index (*.cdx)...");
    // The index is rebuilt as well, since a new list leaves the old flags without meaning.
    return RebuildCategories(book, folders, RebuildWhat::kBoth, ui);
  }
  try {
    CategoryListFile list = ReadCategoryList(book.paths.cli);
    book.categoryNames = std::move(list.names);
    // A clean read ends here. Otherwise the names that were read are already in the book.
    if (list.errorNumber == 0) return true;
    // The names that are there are kept and the file is made to agree with
    // them, so that the next start reads it without complaint.
    ui.Message(ProbableErrorText("Getclist", list.errorNumber));
    // When repair is not allowed the damaged file is left as it is and this still counts as
    // success.
    return !repair || Putclist(book, ui);
  } catch (const FileError& e) {
    ui.Message(ProbableErrorText("Getclist", e.number()));
    // A thrown read leaves categoryNames as it was before the call.
    return false;
  }
}

bool Putclist(CookbookState& book, Ui& ui, CookbookChange* change) {
  // Putclist only rewrites an existing file; creating one is left to RebuildCategories.
  if (!FileExists(book.paths.cli)) {
    ui.Message("Putclist:  " + book.paths.cli + " not found.");
    return false;
  }
  return WriteCompanions(
      book, ui, change,
      [&](CookbookChange& c) {
        // Names are packed quoted, unlike the bare form a rebuild writes.
        c.Replace(CookbookFile::kCli, PackCategoryNames(book.categoryNames));
      },
      [](const FileError& e) { return WriteErrorText("Putclist", e); });
}

bool Getcdx(CookbookState& book, const Folders& folders, Ui& ui) {
  // With no recipes there is no index to read, and the flags are not touched.
  if (book.NumRecipe <= 0) return true;
  const bool repair = MayRepairCompanions(book);
  if (!FileExists(book.paths.cdx)) {
    if (!repair) {
      ui.Message("Category index (*.cdx) not found.  Every recipe is shown " +
                 std::string(kNothingWritten));
      // Only the flags are reset here; the names read by Getclist stay.
      RebuildTables(book, folders, RebuildWhat::kIndex, ui);
      return true;
    }
    ui.Message(
        "Category index (*.cdx) not found.  Creating default list (*.cli) and index (*.cdx)...");
    return RebuildCategories(book, folders, RebuildWhat::kBoth, ui);
  }
  CategoryIndexFile index;
  try {
    index = ReadCategoryIndex(book.paths.cdx, book.NumRecipe);
  } catch (const FileError& e) {
    // The flags are reset so the table still has one record per recipe after the failure.
    book.tables.categoryFlags.assign(static_cast<std::size_t>(book.NumRecipe), kNoCategories);
    ui.Message(ProbableErrorText("Getcdx", e.number()));
    return false;
  }
  book.tables.categoryFlags = std::move(index.flags);
  switch (index.form) {
    case CategoryIndexForm::kRegular:
      return true;
    case CategoryIndexForm::kTooLong:
      ui.Message("For this cookbook:" + std::string(kBreak) + book.paths.qkf + std::string(kBreak) +
                 "the category index file (.cdx) is longer than it should be.  It may be corrupt.");
      return true;
    case CategoryIndexForm::kTooShort:
      // Whole records keep their recipes' categories; the recipes past the
      // end of the file have none. Written back so that record n stays
      // recipe n's when the next recipe is appended.
      ui.Message(ProbableErrorText("Getcdx", kErrInputPastEnd));
      return !repair || Putcdx(book, ui);
    case CategoryIndexForm::kEmpty:
    case CategoryIndexForm::kOld100:
      // An empty or older-form index is rewritten in the 200-byte form with no message.
      return !repair || Putcdx(book, ui);
  }
  return true;
}

bool Putcdx(CookbookState& book, Ui& ui, CookbookChange* change) {
  if (book.NumRecipe <= 0) return true;
  return WriteCompanions(
      book, ui, change,
      [&](CookbookChange& c) {
        std::vector<std::string>& flags = book.tables.categoryFlags;
        // A missing file makes every recipe unassigned, whatever the table held.
        if (!FileExists(book.paths.cdx)) flags.clear();
        // Pads a short table with unassigned records or cuts a long one, so the file gets exactly
        // NumRecipe records.
        flags.resize(static_cast<std::size_t>(book.NumRecipe), kNoCategories);
        c.Replace(CookbookFile::kCdx, PackCategoryFlagsFile(flags));
      },
      [](const FileError& e) { return WriteErrorText("Putcdx", e); });
}

bool RebuildCategories(CookbookState& book, const Folders& folders, RebuildWhat what, Ui& ui) {
  const bool list = what != RebuildWhat::kIndex;
  const bool index = what != RebuildWhat::kList;
  return WriteCompanions(
      book, ui, nullptr,
      [&](CookbookChange& change) {
        if (book.NumRecipe > 0) {
          // When both files are rebuilt, their paths are joined by kCr in the message.
          std::string files = list ? book.paths.cli : "";
          if (list && index) files += kCr;
          if (index) files += book.paths.cdx;
          ui.Message("Rebuilding cookbook's category list (*.cli) and/or category index (*.cdx):" +
                     std::string(kBreak) + files + std::string(kBreak) +
                     "You will need to reassign recipes.");
        }
        RebuildTables(book, folders, what, ui);
        if (list)
          change.Replace(CookbookFile::kCli,
                         PackCategoryNames(book.categoryNames, NameQuoting::kBare));
        // The list may already be replaced at this point. Without recipes no index is written.
        if (!index || book.NumRecipe <= 0) return;
        std::unique_ptr<Progress> progress;
        // The progress window appears only above 500 recipes. Its steps mark before and after
        // packing, not real progress.
        if (book.NumRecipe > 500)
          progress = ui.StartProgress("Rebuilding Category Index", "One moment please...", false);
        if (progress) progress->SetPercent(50);
        change.Replace(CookbookFile::kCdx, PackCategoryFlagsFile(book.tables.categoryFlags));
        if (progress) progress->SetPercent(100);
      },
      [](const FileError& e) { return WriteErrorText("RebuildCategories", e); });
}

// Both sides are trimmed before comparing, and the comparison is case-sensitive. With duplicate
// names the first one wins. The result is 1-based.
int FindCategory(const std::vector<std::string>& names, std::string_view name) {
  const std::string wanted = Trim(name);
  for (std::size_t k = 0; k < names.size(); ++k)
    if (Trim(names[k]) == wanted) return static_cast<int>(k) + 1;
  return 0;
}

}  // namespace mj
