/*
 * Copies every recipe whose record chain still reads whole out of a damaged cookbook into a new
 * one, and lists the rest. SalvageCookbook first checks the new path and takes a shared lock on
 * the damaged file, then maps it. It reads the header from record 1 and whatever the companion
 * files (index, category list and flags, tags, image pointers) still hold, each read on its own.
 * FindRecipes walks the chain of every head record and keeps a recipe's index number only where
 * the index entry agrees with the chain. LeaveSharedBehind drops chains that cross each other and
 * orders the rest by index number. WriteSalvage appends them to a CookbookCopy, which is discarded
 * on failure, and SalvageReport and SalvageCommand turn the result into the user's message.
 */
#include "store/salvage.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <unordered_map>

#include "app/app_state.h"
#include "app/context.h"
#include "app/file_filters.h"
#include "base/file_error.h"
#include "base/fixed_record_file.h"
#include "base/mapped_file.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "find/categories.h"
#include "platform/ui.h"
#include "store/change_journal.h"
#include "store/cookbook.h"
#include "store/cookbook_change.h"
#include "store/cookbook_copy.h"
#include "store/cookbook_lock.h"
#include "store/image_library.h"
#include "store/limits.h"
#include "store/recipe_chain.h"
#include "store/recipe_index.h"
#include "store/recipe_tables_io.h"
#include "store/record_layout.h"

namespace mj {
namespace {

// Passed to CookbookCopy::Create and to WriteFailureMessage, so that write failures name this
// operation.
constexpr const char* kOperation = "SalvageCookbook";
// Recipes named in the message of the desktop program; the rest are counted.
constexpr std::size_t kListedInMessage = 20;

// The header, when record 1 still is one.
std::optional<CookbookHeader> HeaderOf(const RecordView& file) {
  // An empty file, or a record 1 of another kind than 'B', gives no header. The index is then read
  // as far as the file itself reaches, and lostHeads stays 0.
  if (file.count() < 1 || KindOf(file.Record(1)) != 'B') return std::nullopt;
  const CookbookHeader header = UnpackHeader(file.Record(1));
  // A count outside 0..kMaxRecipes is taken as damage. It is neither used to cap the index read
  // nor compared with the head records found.
  if (header.recipeCount < 0 || header.recipeCount > kMaxRecipes) return std::nullopt;
  return header;
}

// What the damaged cookbook's companion files still say, by the recipe
// numbers of its index. Whatever cannot be read is simply not known.
struct OldNumbers {
  // Indexed by recipe number minus one, as are categoryFlags, tags and images.
  RecipeTable entries;
  std::vector<std::string> categoryNames;
  // Set only once the category list has been read; the flags are read only after that.
  bool categoriesKnown = false;
  std::vector<std::string> categoryFlags;
  std::string tags;
  ImageTable images;
  bool pictures = false;  // some recipe's picture lies in the image library

  // Numbers start at 1, so 0 (a recipe the index no longer leads to) gets empty extras. For n = 3,
  // each table gives its element 2 only when it holds at least three; with a tag string of length
  // 2 the tag stays default.
  RecipeExtras ExtrasOf(int n) const {
    RecipeExtras extras;
    if (n < 1) return extras;
    const auto i = static_cast<std::size_t>(n - 1);
    if (categoriesKnown && i < categoryFlags.size()) extras.categoryFlags = categoryFlags[i];
    if (i < tags.size()) extras.tag = tags[i];
    if (i < images.size()) extras.image = images[i];
    return extras;
  }
};

// Reads as many index records as the header counts (kMaxRecipes without a header), but never more
// than the file holds. For example, a header count of 120 over a 100-record file gives 100
// entries.
RecipeTable ReadIndexEntries(const std::string& idxPath, std::optional<int> recipeCount) {
  const FixedRecordFile file(idxPath, kIndexRecordLength, FixedRecordFile::Mode::kRead);
  const std::int64_t held = std::min<std::int64_t>(
      file.RecordCount(), recipeCount ? *recipeCount : static_cast<std::int64_t>(kMaxRecipes));
  RecipeTable entries;
  if (held <= 0) return entries;
  const std::string bytes = file.ReadRange(1, held);
  // The bound check drops a trailing partial record, so every entry unpacks a full
  // kIndexRecordLength bytes.
  for (std::size_t at = 0; at + kIndexRecordLength <= bytes.size(); at += kIndexRecordLength)
    entries.push_back(UnpackIndexEntry(std::string_view(bytes).substr(at, kIndexRecordLength)));
  return entries;
}

// The tags of the first `count` recipes. A tag line is a digit and its line
// end; only as much of the file is read as that many lines can take.
std::string ReadTagPrefix(const std::string& tagPath, int count) {
  // Bytes allowed per line: for count 10, at most 80 bytes are read. A line that trims to "1" is
  // tagged; every other line, blank ones included, is untagged.
  constexpr std::int64_t kLongestLine = 8;
  const FixedRecordFile file(tagPath, 1, FixedRecordFile::Mode::kRead);
  const std::string bytes = file.ReadRange(1, std::min(file.RecordCount(), kLongestLine * count));
  std::string tags;
  for (const std::string& line : SplitLines(bytes)) {
    // A shorter file yields fewer than `count` tags, and ExtrasOf leaves the missing ones at their
    // default.
    if (static_cast<int>(tags.size()) == count) break;
    tags += Trim(line) == "1" ? '1' : '0';
  }
  return tags;
}

// A pointer whose entry header and picture blocks lie inside the library.
bool InLibrary(const ImagePointer& p, std::int64_t librarySize) {
  // The entry header takes block `block` and the pictures the `count` blocks after it. Block 4
  // with count 2 therefore needs 7 blocks' worth of bytes in the library.
  return p.count > 0 && p.block >= 0 &&
         (static_cast<std::int64_t>(p.block) + 1 + p.count) * kImageBlockLength <= librarySize;
}

// Both the library and its pointer file must exist. Pointers are read for as many recipes as there
// are index entries. Pointers reaching past the library are cleared, and old.pictures then decides
// whether the library is copied at all.
void ReadPictures(const CookbookPaths& paths, OldNumbers& old) {
  if (!FileExists(paths.ima) || !FileExists(paths.imx)) return;
  const std::int64_t librarySize =
      FixedRecordFile(paths.ima, 1, FixedRecordFile::Mode::kRead).SizeBytes();
  old.images = ReadImagePointers(paths.imx, static_cast<int>(old.entries.size()));
  for (ImagePointer& p : old.images) {
    if (!InLibrary(p, librarySize)) p = ImagePointer{};
    old.pictures = old.pictures || p.count > 0;
  }
}

// Each companion is read on its own: one that is damaged costs only what
// it holds.
template <typename Read>
void IfReadable(Read read) {
  // Only FileError is swallowed; any other exception still leaves the salvage.
  try {
    read();
  } catch (const FileError&) {
  }
}

OldNumbers ReadOldNumbers(const CookbookPaths& paths, const std::optional<CookbookHeader>& header,
                          const Folders& folders, Ui& ui) {
  OldNumbers old;
  // Without the index, every recipe found gets number 0 and carries no categories, tag or picture.
  if (FileExists(paths.idx))
    IfReadable([&] {
      old.entries = ReadIndexEntries(
          paths.idx, header ? std::optional<int>(header->recipeCount) : std::nullopt);
    });
  // The flag and tag reads are sized by the entries read, so they never reach beyond the index.
  const int count = static_cast<int>(old.entries.size());
  if (FileExists(paths.cli))
    IfReadable([&] {
      old.categoryNames = ReadCategoryList(paths.cli).names;
      old.categoriesKnown = true;
    });
  // Without the names, the flags mean nothing: the recipes start unassigned
  // under the user's default categories.
  if (!old.categoriesKnown) old.categoryNames = LoadDefaultCategories(folders, ui).names;
  if (old.categoriesKnown && FileExists(paths.cdx))
    IfReadable([&] { old.categoryFlags = ReadCategoryIndex(paths.cdx, count).flags; });
  if (FileExists(paths.tag)) IfReadable([&] { old.tags = ReadTagPrefix(paths.tag, count); });
  IfReadable([&] { ReadPictures(paths, old); });
  return old;
}

// A recipe that reads whole, with the number its index gave it (0 when the
// index no longer leads to it).
struct Whole {
  // The head record's number in the damaged file.
  std::int32_t head = 0;
  int number = 0;
  std::string title;
  // Set on both recipes when their chains claim a common record.
  bool shared = false;
};

struct Found {
  std::vector<Whole> whole;
  std::vector<LeftBehind> leftBehind;
  // Every 'R' record seen, whole or not; compared with the header's count to give lostHeads.
  int heads = 0;
};

// Every head record of the file, in file order, its chain walked with
// every check.
Found FindRecipes(const RecordView& file, const RecipeTable& entries) {
  // Head record to recipe number. emplace keeps the first entry when two entries name one head.
  std::unordered_map<std::int32_t, int> numberOfHead;
  for (std::size_t i = 0; i < entries.size(); ++i)
    numberOfHead.emplace(entries[i].head, static_cast<int>(i + 1));
  Found found;
  RecordOwners owners(file.count());
  // Record 1 is the header, so the scan starts at 2; only 'R' records begin a chain.
  for (std::int64_t r = 2; r <= file.count(); ++r) {
    if (KindOf(file.Record(r)) != 'R') continue;
    ++found.heads;
    const auto head = static_cast<std::int32_t>(r);
    const RecipeChain chain = WalkRecipeChain(file, head);
    const std::string title = Trim(chain.entry.name);
    // A broken chain goes straight to leftBehind with the walk's reason and claims no records, so
    // it cannot mark a whole recipe shared.
    if (!chain.whole()) {
      found.leftBehind.push_back({head, title, chain.problem});
      continue;
    }
    Whole w{head, 0, title};
    const auto known = numberOfHead.find(head);
    // A stale entry that no longer agrees with the chain leaves number 0, so the recipe loses its
    // extras and sorts after the numbered ones.
    if (known != numberOfHead.end() &&
        EntryMatchesChain(entries[static_cast<std::size_t>(known->second - 1)], chain))
      w.number = known->second;
    // The position passed is where this recipe will sit in found.whole. A non-negative result is
    // the position of an earlier whole recipe whose chain passes one of the same records.
    const int other = owners.Claim(chain, static_cast<int>(found.whole.size()));
    if (other >= 0) {
      w.shared = true;
      found.whole[static_cast<std::size_t>(other)].shared = true;
    }
    found.whole.push_back(std::move(w));
  }
  return found;
}

// Two chains through one record: neither can be trusted to hold its own
// lines, so both stay behind.
void LeaveSharedBehind(Found& found) {
  // The shared recipes are moved to leftBehind first. leftBehind is then sorted by record, so the
  // report lists broken and shared chains in file order.
  for (const Whole& w : found.whole)
    if (w.shared)
      found.leftBehind.push_back(
          {w.head, w.title, "its chain passes records that another recipe's chain passes too"});
  std::erase_if(found.whole, [](const Whole& w) { return w.shared; });
  std::sort(found.leftBehind.begin(), found.leftBehind.end(),
            [](const LeftBehind& a, const LeftBehind& b) { return a.record < b.record; });
  // The index order first, where the index still leads to the recipe.
  std::stable_sort(found.whole.begin(), found.whole.end(), [](const Whole& a, const Whole& b) {
    // Number 0 maps to INT_MAX, and stable_sort keeps the file order among equals. Numbers 3, 0,
    // 1, 0 in file order come out as 1, 3, and then the two unnumbered recipes as they were found.
    return (a.number > 0 ? a.number : INT_MAX) < (b.number > 0 ? b.number : INT_MAX);
  });
}

// Refuses an empty path, a new cookbook any of whose files is one of the damaged cookbook's files,
// and a path already taken by a file or folder. Each refusal shows its message.
bool CheckNewPath(const std::string& newPath, const CookbookPaths& damaged, Ui& ui) {
  if (Trim(newPath).empty()) {
    ui.Message("No path entered.");
    return false;
  }
  const CookbookPaths fresh = SetCookbookPaths(newPath);
  for (CookbookFile file : kCookbookFiles) {
    if (IsCookbookFile(PathOf(fresh, file), damaged)) {
      ui.Message("The salvaged cookbook" + std::string(kBreak) + newPath + std::string(kBreak) +
                 "would write over the files of the cookbook it is salvaged from. Choose "
                 "another name.");
      return false;
    }
  }
  if (FileExists(newPath) || FolderExists(newPath)) {
    ui.Message("That filename is already in use.");
    return false;
  }
  return true;
}

// Writes the recipes found whole into the copy. False after the message.
bool WriteSalvage(const RecordView& file, const CookbookPaths& damaged, const OldNumbers& old,
                  const Found& found, CookbookCopy& copy, Ui& ui) {
  try {
    // The library is copied whole before any recipe is appended, and only when at least one
    // pointer survived the bounds check.
    if (old.pictures) CopyFile(damaged.ima, copy.paths().ima);
  } catch (const FileError& e) {
    ui.Message(WriteFailureMessage(e, kOperation));
    return false;
  }
  std::unique_ptr<Progress> progress;
  const auto total = static_cast<int>(found.whole.size());
  // Progress appears only above 20 recipes and moves every 50th. With 120 recipes it shows 50/120
  // at 41% and 100/120 at 83%.
  if (total > 20)
    progress = ui.StartProgress("Salvaging " + FileStem(damaged.qkf) + "...", "", false);
  int done = 0;
  for (const Whole& w : found.whole) {
    Recipe recipe;
    DirectionLines lines;
    // The chain was already found whole; this second walk fills the recipe and its direction
    // lines.
    WalkRecipeChain(file, w.head, &recipe, &lines);
    // Append shows its own message; the caller then discards the copy.
    if (!copy.Append(recipe, lines, old.ExtrasOf(w.number))) return false;
    if (progress && ++done % 50 == 0) {
      progress->SetStatus(std::to_string(done) + "/" + std::to_string(total));
      progress->SetPercent(100 * done / total);
    }
  }
  return copy.Finish();
}

}  // namespace

// The stem is kept as written, and FreeCookbookPath chooses among names in the same folder.
std::string DefaultSalvagePath(const std::string& damagedPath) {
  return FreeCookbookPath(DirOnly(damagedPath), StemAsWritten(damagedPath) + "-salvaged");
}

std::optional<SalvageResult> SalvageCookbook(const std::string& damagedPath,
                                             const std::string& newPath, const Folders& folders,
                                             Ui& ui) {
  const CookbookPaths damaged = SetCookbookPaths(damagedPath);
  // The path is checked before the lock is taken, so a rejected path locks nothing.
  if (!CheckNewPath(newPath, damaged, ui)) return std::nullopt;
  // Read as it stands: another program may not change it meanwhile.
  const std::unique_ptr<CookbookLock> lock =
      CookbookLock::Acquire(damagedPath, LockMode::kShared, ui);
  if (!lock) return std::nullopt;
  try {
    // The mapping and the lock both live until the function returns, covering the whole write of
    // the copy.
    const MappedFile mapped(damagedPath);
    const RecordView file(mapped.bytes());
    const std::optional<CookbookHeader> header = HeaderOf(file);
    const OldNumbers old = ReadOldNumbers(damaged, header, folders, ui);
    Found found = FindRecipes(file, old.entries);
    LeaveSharedBehind(found);
    const std::unique_ptr<CookbookCopy> copy = CookbookCopy::Create(
        newPath, header ? header->note : std::string(), old.categoryNames, kOperation, ui);
    if (!copy) return std::nullopt;
    if (!WriteSalvage(file, damaged, old, found, *copy, ui)) {
      copy->Discard();
      return std::nullopt;
    }
    SalvageResult result;
    result.path = newPath;
    // Counted by the copy itself rather than by the recipes found.
    result.salvaged = copy->count();
    result.leftBehind = std::move(found.leftBehind);
    // found.heads includes heads left behind. A header count of 50 with 47 heads found gives 3;
    // more heads than counted gives 0.
    if (header) result.lostHeads = std::max(0, header->recipeCount - found.heads);
    return result;
  } catch (const FileError& e) {
    ui.Message("VB Error " + std::to_string(e.number()) + " reading cookbook in path " +
               std::string(kBreak) + e.path());
    return std::nullopt;
  }
}

// Parts are joined by kBreak and each recipe left behind takes its own kCr line. With listed 20
// and 23 left behind, 20 are named and "and 3 more" follows.
std::string SalvageReport(const SalvageResult& result, std::size_t listed) {
  const std::string br(kBreak);
  std::string text = "Salvaged " + std::to_string(result.salvaged) +
                     " recipes that read whole into the new cookbook" + br + result.path;
  const std::vector<LeftBehind>& left = result.leftBehind;
  if (!left.empty()) {
    text += br + "Left behind " + std::to_string(left.size()) + " recipes that do not read whole:";
    for (std::size_t i = 0; i < left.size() && i < listed; ++i)
      text += std::string(kCr) + "- record " + std::to_string(left[i].record) + " (" +
              left[i].title + "): " + left[i].reason;
    if (left.size() > listed)
      text += std::string(kCr) + "- and " + std::to_string(left.size() - listed) + " more";
  }
  if (result.lostHeads > 0)
    text += br + std::to_string(result.lostHeads) +
            " more recipes that the cookbook counts have lost their head records and cannot "
            "be found.";
  return text;
}

// The dialog starts in the open cookbook's folder. The new cookbook always goes to the default
// path beside the chosen one. The wait cursor ends with the salvage, before the question is asked,
// and No is the default answer.
void SalvageCommand(Context& ctx) {
  const std::string& open = ctx.state.cookbook.paths.qkf;
  FileDialogRequest request;
  request.title = "Select Cookbook to Salvage";
  request.folder = DirOnly(open);
  request.filter = kCookbookFilter;
  request.defaultExtension = "qkf";
  request.presetName = open.empty() ? "*.qkf" : FileNameOnly(open);
  request.mustExist = true;
  const FileDialogResult chosen = ctx.ui.ChooseFile(request);
  if (chosen.cancelled) return;
  std::optional<SalvageResult> result;
  {
    WaitCursor wait(ctx.ui);
    result =
        SalvageCookbook(chosen.name, DefaultSalvagePath(chosen.name), ctx.state.folders, ctx.ui);
  }
  if (!result) return;
  const std::string question = SalvageReport(*result, kListedInMessage) + std::string(kBreak) +
                               "Open the salvaged cookbook now?";
  if (ctx.ui.AskYesNo(question, Answer::kNo,
                      result->complete() ? Icon::kQuestion : Icon::kWarning) == Answer::kYes)
    OpenCookbook(ctx, result->path);
}

std::string DamagedCookbookAdvice() {
  return "Rebuild Index (Tools, Data Management) recovers a lost or damaged index. Salvage "
         "(Tools, Data Management, or marjolet-cli salvage) copies every recipe that still "
         "reads whole into a new cookbook and lists the ones it leaves behind.";
}

}  // namespace mj
