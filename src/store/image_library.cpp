/*
 * Keeps recipe pictures in an image library of fixed kBlock-byte blocks. Each entry is one header
 * block (kind, name, three-letter extension, data-block count) followed by its data, padded to
 * whole blocks. Each recipe's pointer in the image table names the entry's 0-based header block
 * and its count. Adding a picture appends an entry and replaces the whole index inside one
 * CookbookChange through WriteCompanions, while removing one clears only its pointer, so dead
 * entries pile up as wasted space. DefragImageLibrary copies the reached entries into a new file,
 * which replaces the library together with the rewritten index, and RebuildImageIndex recovers
 * pointers by scanning headers for recipe names. FixedRecordFile records are numbered from 1, so
 * block b is record b + 1 throughout.
 */
#include "store/image_library.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <unordered_map>

#include <sys/stat.h>

#include "app/app_state.h"
#include "app/context.h"
#include "app/file_filters.h"
#include "base/cp1252.h"
#include "base/file_error.h"
#include "base/fixed_record_file.h"
#include "base/paths.h"
#include "base/record.h"
#include "base/text.h"
#include "base/text_file.h"
#include "platform/ui.h"
#include "store/change_journal.h"
#include "store/companion_write.h"
#include "store/cookbook_change.h"
#include "store/recipe_tables_io.h"

namespace mj {
namespace {

constexpr std::size_t kBlock = static_cast<std::size_t>(kImageBlockLength);
constexpr std::size_t kNameWidth = 60;
constexpr std::size_t kExtensionWidth = 3;
// Data blocks are copied this many at a time, so a long picture never needs
// one large buffer.
constexpr std::int64_t kCopyRun = 64;

// The seven formats the library has always kept, and png, which most
// pictures are today.
constexpr std::array<std::string_view, 8> kImageExtensions = {"gif", "jpg", "png", "wmf",
                                                              "emf", "ico", "bmp", "rle"};

constexpr std::string_view kRebuildAdvice =
    "You should rebuild the image index for this cookbook\r"
    "(Tools... Data Management... Cookbooks tab... Rebuild Cookbook Image Index...)";

struct EntryHeader {
  char kind = 'A';  // "A" active, "D" deleted
  std::string name;
  std::string extension;
  // The count of data blocks after the header, not counting the header itself.
  std::int32_t count = 0;
};

std::string Pack(const EntryHeader& h) {
  // One kBlock record: the kind byte, the name at 60, the extension at 3, then the 32-bit count.
  // The rest of the block is padding.
  return RecordWriter(kBlock)
      .Text(std::string(1, h.kind), 1)
      .Text(h.name, kNameWidth)
      .Text(h.extension, kExtensionWidth)
      .Int32(h.count)
      .bytes();
}

EntryHeader UnpackEntryHeader(std::string_view block) {
  RecordReader in(block);
  EntryHeader h;
  // The kind byte is read directly. An empty block gives '\0', which matches neither 'A' nor 'D'.
  h.kind = block.empty() ? '\0' : block[0];
  h.name = in.At(1).Text(kNameWidth);
  h.extension = in.Text(kExtensionWidth);
  h.count = in.Int32();
  return h;
}

bool IsKeptExtension(std::string_view extension) {
  // The comparison is made in lower case, so "JPG" and "jpg" both pass.
  const std::string lower = LowerCase(extension);
  for (std::string_view e : kImageExtensions)
    if (lower == e) return true;
  return false;
}

// The lower-case extension the library stores for a picture file: the last
// three characters of its path.
std::string StoredExtension(const std::string& path) {
  // Example: "photo.JPG" gives "jpg", but "photo.jpeg" gives "peg", which is not kept. A path
  // shorter than three characters is taken whole.
  return LowerCase(path.substr(path.size() < kExtensionWidth ? 0 : path.size() - kExtensionWidth));
}

std::string ErrorText(const FileError& e, std::string_view where) {
  return "VB Error " + std::to_string(e.number()) + " in " + std::string(where) +
         std::string(kBreak) + e.path();
}

std::int64_t FileSize(const std::string& path) {
  struct stat st {};
  // Throws a FileError built from the last OS error when the file cannot be examined.
  if (::stat(path.c_str(), &st) != 0) ThrowLastFileError(path);
  return st.st_size;
}

std::int64_t BlocksIn(std::int64_t bytes) {
  // Rounds up: with 1024-byte blocks, 0 bytes give 0 blocks, 1 to 1024 bytes give 1, and 1025
  // bytes give 2.
  return (bytes + kImageBlockLength - 1) / kImageBlockLength;
}

// The library's entry header at block `block` (0-based), when the block lies
// wholly in the file and holds one.
std::optional<EntryHeader> HeaderAt(const FixedRecordFile& library, std::int64_t block) {
  if (block < 0) return std::nullopt;
  const std::string bytes = library.Read(block + 1);
  // Fewer than kBlock bytes, or a first byte other than 'A' or 'D', means there is no header here.
  if (bytes.size() < kBlock || (bytes[0] != 'A' && bytes[0] != 'D')) return std::nullopt;
  return UnpackEntryHeader(bytes);
}

// Why the entry a pointer names cannot be read, "" when it can: its header
// and all its data blocks must lie in the library, and the header must agree
// with the pointer on the length.
std::string EntryFault(const FixedRecordFile& library, const ImagePointer& p) {
  const std::int64_t blocks = library.SizeBytes() / kImageBlockLength;
  const std::string where = "Block in image index:  " + std::to_string(p.block) + std::string(kCr) +
                            "Length in image index:  " + std::to_string(p.count);
  // Checked first, so the header read below always lies inside the library.
  if (!EntryFits(p, library.SizeBytes()))
    return "image in image index lies past the end of the archive" + std::string(kBreak) + where +
           std::string(kCr) + "Blocks in archive:  " + std::to_string(blocks);
  const std::optional<EntryHeader> header = HeaderAt(library, p.block);
  if (!header)
    return "no image header in archive where the image index points" + std::string(kBreak) + where;
  // The header's count must equal the pointer's; otherwise the data blocks read would not be that
  // entry's.
  if (header->count != p.count)
    return "image length in archive <> image length in image index" + std::string(kBreak) +
           "Length in archive:  " + std::to_string(header->count) + std::string(kCr) +
           "Length in image index:  " + std::to_string(p.count);
  return "";
}

// The size figures in megabytes, formatted "#0.00" and "#.##".
std::string Megabytes(std::int64_t bytes) {
  char text[32];
  // Two decimals of bytes divided by kImageMegabyte.
  std::snprintf(text, sizeof text, "%.2f",
                static_cast<double>(bytes) / static_cast<double>(kImageMegabyte));
  return text;
}

std::string MegabytesShort(std::int64_t bytes) {
  std::string text = Megabytes(bytes);
  while (text.back() == '0') text.pop_back();
  if (StartsWith(text, "0.")) text.erase(0, 1);
  return text;
}

std::int64_t LibrarySize(const std::string& imaPath) {
  // A missing library counts as 0 bytes.
  return FileExists(imaPath) ? FileSize(imaPath) : 0;
}

// The open cookbook's pointers, one per recipe.
ImageTable& Pointers(CookbookState& book) {
  // Resized to NumRecipe (at least 0), so recipe - 1 indexes it for every recipe from 1 to
  // NumRecipe. Added pointers are empty, and extra ones are dropped.
  if (static_cast<int>(book.tables.MT.size()) != book.NumRecipe)
    book.tables.MT.resize(static_cast<std::size_t>(std::max(book.NumRecipe, 0)));
  return book.tables.MT;
}

// Removes a half-written new library while another failure is reported.
void DropTemporary(const std::string& path) noexcept {
  // A failed removal is ignored, so the first error stays the one reported.
  std::remove(path.c_str());
}

std::string PutImxErrorText(const FileError& e) {
  std::string text = "PutImx:  VB Error " + std::to_string(e.number());
  // An access error gets extra advice about network read and write rights.
  if (e.number() == kErrPathFileAccess)
    text +=
        ". If you are using MJT over a network, you must have read AND write access. See "
        "your system administrator.";
  return text;
}

void ReplaceIndex(CookbookChange& change, const ImageTable& MT) {
  // The whole index is rewritten in the change, never patched pointer by pointer.
  change.Replace(CookbookFile::kImx, PackImagePointers(MT));
}

// Appends the picture's entry to the library and points the recipe at it.
void AppendPicture(CookbookChange& change, CookbookState& book, int recipe,
                   const std::string& extension, const std::string& picture) {
  ImageTable& MT = Pointers(book);
  // Without a library file, every old pointer would name an entry that is gone, so all of them are
  // cleared before the new library is started.
  if (!FileExists(book.paths.ima)) MT.assign(MT.size(), ImagePointer{});
  // Example: a 2,500-byte picture takes 3 data blocks, and the entry, header included, is resized
  // to 4 blocks with zero padding.
  const auto count = static_cast<std::int32_t>(BlocksIn(static_cast<std::int64_t>(picture.size())));
  EntryHeader header;
  header.name = book.tables.RT[static_cast<std::size_t>(recipe - 1)].name;
  header.extension = extension;
  header.count = count;
  std::string entry = Pack(header) + picture;
  entry.resize((static_cast<std::size_t>(count) + 1) * kBlock, '\0');
  FixedRecordFile library(book.paths.ima, kBlock, FixedRecordFile::Mode::kCreate);
  // A library cut short mid-block still gets its new entry on a block
  // boundary, where its pointer says it is.
  const std::int64_t block = BlocksIn(library.SizeBytes());
  // Example: a 10,300-byte library gives block 11 (0-based), so writing starts at record 12.
  WriteImageBlocks(change, library, block, entry);
  // The pointer changes in memory now; the index file receives it through the same change.
  MT[static_cast<std::size_t>(recipe - 1)] = {static_cast<std::int32_t>(block), count};
  ReplaceIndex(change, MT);
}

}  // namespace

bool IsImageExtension(const std::string& path) {
  // A path with no extension is refused even when its last three characters spell a kept one.
  return !Extension(path).empty() && IsKeptExtension(StoredExtension(path));
}

bool EntryFits(const ImagePointer& p, std::int64_t libraryBytes) {
  const std::int64_t blocks = libraryBytes / kImageBlockLength;
  // Only whole blocks count; a partial trailing block does not. The sum is taken in 64 bits.
  // Example: a 5,120-byte library has 5 blocks, so block 2 with count 2 ends at 5 and fits, while
  // count 3 does not. A count of 0 never fits.
  return p.block >= 0 && p.count > 0 && std::int64_t{p.block} + 1 + std::int64_t{p.count} <= blocks;
}

void ForEachBlockRun(const FixedRecordFile& library, std::int64_t first, std::int64_t count,
                     const std::function<void(std::int64_t done, std::string_view run)>& put) {
  // `first` is 0-based, and the runs are at most kCopyRun blocks. Example: 150 blocks come in runs
  // of 64, 64 and 22, with `done` at 0, 64 and 128.
  for (std::int64_t done = 0; done < count; done += kCopyRun)
    put(done, library.ReadRange(first + done + 1, std::min(kCopyRun, count - done)));
}

void WriteImageBlocks(CookbookChange& change, FixedRecordFile& library, std::int64_t first,
                      std::string_view blocks) {
  // The change takes a block per record; consecutive ones are written at once.
  RecordWrites writes;
  // Each kBlock slice becomes one write at 1-based record first + slice index + 1. A last slice
  // shorter than kBlock is written as it is.
  for (std::size_t at = 0; at < blocks.size(); at += kBlock)
    writes.emplace_back(first + static_cast<std::int64_t>(at / kBlock) + 1,
                        std::string(blocks.substr(at, kBlock)));
  change.Write(library, std::move(writes));
}

void MarkImageDeleted(CookbookChange& change, const ImagePointer& p) {
  const std::string& imaPath = change.paths().ima;
  // With no picture, no library file or no header at the pointer, nothing is marked.
  if (p.count <= 0 || !FileExists(imaPath)) return;
  FixedRecordFile library(imaPath, kBlock, FixedRecordFile::Mode::kReadWrite);
  if (!HeaderAt(library, p.block)) return;
  // Writes "D" at the start of the header record, where the kind byte lies. The rest of the entry
  // stays as it was.
  change.Write(library, std::int64_t{p.block} + 1, "D");
}

void RenameImageEntry(CookbookChange& change, const ImagePointer& p, const std::string& title) {
  const std::string& imaPath = change.paths().ima;
  if (p.count <= 0 || !FileExists(imaPath)) return;
  FixedRecordFile library(imaPath, kBlock, FixedRecordFile::Mode::kReadWrite);
  if (!HeaderAt(library, p.block)) return;
  // Rewrites the kind as "A" and the name, trimmed and padded to 60 characters. The extension and
  // count that follow are left alone.
  change.Write(library, std::int64_t{p.block} + 1,
               RecordWriter(1 + kNameWidth).Text("A", 1).Text(Trim(title), kNameWidth).bytes());
}

bool GetImx(const std::string& imxPath, int count, ImageTable& MT, Ui& ui) {
  try {
    MT = ReadImagePointers(imxPath, count);
    return true;
  } catch (const FileError& e) {
    // On failure the table still gets one empty pointer per recipe, so callers can index it.
    MT.assign(static_cast<std::size_t>(std::max(count, 0)), ImagePointer{});
    ui.Message(ErrorText(e, "GetImx"));
    return false;
  }
}

bool GetImx(CookbookState& book, Ui& ui) {
  // Taken before the read, because only an index that was missing gets written back.
  const bool missing = !FileExists(book.paths.imx);
  if (!GetImx(book.paths.imx, book.NumRecipe, book.tables.MT, ui)) return false;
  // A missing index, read as empty pointers, is written out when MayRepairCompanions allows it.
  // The result of that write is what is returned.
  return !missing || !MayRepairCompanions(book) || PutImx(book, ui);
}

bool PutImx(CookbookState& book, Ui& ui, CookbookChange* change) {
  // With no recipes there is nothing to write, and the call succeeds.
  if (book.NumRecipe <= 0) return true;
  return WriteCompanions(
      book, ui, change, [&](CookbookChange& c) { ReplaceIndex(c, Pointers(book)); },
      PutImxErrorText);
}

bool AddImage(Context& ctx, int recipe, const std::string& picturePath, CookbookChange* change) {
  Ui& ui = ctx.ui;
  if (Extension(picturePath).empty()) {
    ui.Message("AddImage:  Error... Image file" + std::string(kBreak) + picturePath +
               std::string(kBreak) + "has no extension (e.g.,  .gif, .jpg, .png, .wmf, .bmp, etc)");
    return false;
  }
  if (!IsImageExtension(picturePath)) {
    ui.Message("AddImage:  Image file " + std::string(kBreak) + picturePath + std::string(kBreak) +
               "has unrecognizable extension.");
    return false;
  }
  CookbookState& book = ctx.state.cookbook;
  // Checked against both NumRecipe and the index table, since the entry's name is taken from
  // RT[recipe - 1].
  if (recipe < 1 || recipe > book.NumRecipe || recipe > static_cast<int>(book.tables.RT.size())) {
    ui.Message("VB Error 9 in AddImage" + std::string(kBreak) + "Recipe " + std::to_string(recipe));
    return false;
  }
  const auto failure = [](const FileError& e) { return ErrorText(e, "AddImage"); };
  std::string picture;
  try {
    // The picture is read whole before any write starts, so an unreadable file leaves the cookbook
    // unchanged.
    picture = ReadWholeFile(picturePath);
  } catch (const FileError& e) {
    ui.Message(failure(e));
    return false;
  }
  return WriteCompanions(
      book, ui, change,
      [&](CookbookChange& c) {
        AppendPicture(c, book, recipe, StoredExtension(picturePath), picture);
      },
      failure);
}

std::string ExtractImage(const std::string& imaPath, const ImagePointer& p, Ui& ui) {
  // With no picture, the result is an empty path and no message is shown.
  if (p.count <= 0) return "";
  try {
    const FixedRecordFile library(imaPath, kBlock, FixedRecordFile::Mode::kRead);
    // The pointer is validated before any data are read, so a broken pointer brings advice rather
    // than blocks from another entry.
    const std::string fault = EntryFault(library, p);
    if (!fault.empty()) {
      ui.Message("ShowImage:  " + fault + std::string(kBreak) + std::string(kRebuildAdvice));
      return "";
    }
    const EntryHeader header = UnpackEntryHeader(library.Read(std::int64_t{p.block} + 1));
    // The same base name is used on every call, in the library's folder.
    std::string name = "z1x3y2u9";
    // An unknown stored extension is reported, but the data are still extracted under the bare
    // name.
    if (IsKeptExtension(header.extension)) {
      name += "." + LowerCase(header.extension);
    } else {
      ui.Message(
          "ShowImage:  Bad image type on image header.\r\rIf you can edit the image (Edit button "
          "on image window),\ryou should save it in one of these formats:\r\r"
          "jpg  png  gif  wmf  emf  ico  rle  bmp\r\rand then use Browse... to reload it.");
    }
    const std::string temp = JoinPath(DirOnly(imaPath), name);
    // Data start at record block + 2, one past the header. All count blocks are copied, padding
    // included.
    WriteFileAtomic(temp, library.ReadRange(std::int64_t{p.block} + 2, p.count));
    return temp;
  } catch (const FileError& e) {
    ui.Message(ErrorText(e, "ShowImage"));
    return "";
  }
}

std::int64_t WastedImageSpace(const std::string& imaPath, const ImageTable& MT) {
  // Recipes may share an entry (a copied recipe keeps its source's picture);
  // it takes its space once.
  std::map<std::int32_t, std::int32_t> reached;
  // Shared entries are counted once, keyed by header block. If recipes name the same block with
  // different counts, the last recipe's count is used.
  for (const ImagePointer& p : MT)
    if (p.count > 0) reached[p.block] = p.count;
  std::int64_t used = 0;
  for (const auto& [block, count] : reached) used += kImageBlockLength * (std::int64_t{count} + 1);
  // Example with 1024-byte blocks: in a 10,240-byte library, an entry at block 0 of count 3 shared
  // by two recipes and one at block 4 of count 2 use 7 blocks, or 7,168 bytes, leaving 3,072
  // wasted. The result is never below 0.
  return std::max<std::int64_t>(0, LibrarySize(imaPath) - used);
}

std::string FragText(std::int64_t wastedBytes) {
  // Nothing is shown until the waste exceeds a hundredth of kImageMegabyte, the least that
  // MegabytesShort shows as more than zero.
  if (wastedBytes * 100 <= kImageMegabyte) return "";
  return "Frag:  " + MegabytesShort(wastedBytes) + " MB";
}

std::optional<std::string> BrowseForPicture(Ui& ui, const std::string& folder) {
  FileDialogRequest request;
  request.title = "Select an Image for This Recipe";
  request.folder = folder;
  request.filter = kPictureFilter;
  request.mustExist = true;
  const FileDialogResult answer = ui.ChooseFile(request);
  if (answer.cancelled) return std::nullopt;
  // The extension is checked again after the dialog, because the dialog's filter does not bind the
  // typed name.
  if (!IsImageExtension(answer.name)) {
    ui.Message(
        "File must have an extension of one of these types:"
        ".bmp, .ico, .gif, .jpg, .png, .wmf, .emf, or .rle");
    return std::nullopt;
  }
  return answer.name;
}

std::optional<ShownPicture> AcceptPicture(Context& ctx, int recipe, const std::string& chosen) {
  CookbookState& book = ctx.state.cookbook;
  // A recipe out of range gives nullopt with no message.
  if (recipe < 1 || recipe > book.NumRecipe) return std::nullopt;
  // An empty choice removes the picture by clearing only its pointer. The library entry stays and
  // becomes wasted space.
  if (chosen.empty()) {
    const bool removed = WriteCompanions(
        book, ctx.ui, nullptr,
        [&](CookbookChange& change) {
          ImageTable& MT = Pointers(book);
          MT[static_cast<std::size_t>(recipe - 1)] = {};
          ReplaceIndex(change, MT);
        },
        PutImxErrorText);
    // Success gives an empty ShownPicture, with no file and no frag text.
    return removed ? std::optional<ShownPicture>(ShownPicture{}) : std::nullopt;
  }
  try {
    // A file too large is refused before anything is written.
    if (FileSize(chosen) >= kImageSizeLimit) {
      ctx.ui.Message(
          "Image not accepted!\r\rSelected image exceeds 250KB bytes.\r"
          "Please select another one.");
      return std::nullopt;
    }
  } catch (const FileError& e) {
    ctx.ui.Message(ErrorText(e, "AddImage"));
    return std::nullopt;
  }
  if (!AddImage(ctx, recipe, chosen)) return std::nullopt;
  const ImageTable& MT = book.tables.MT;
  ShownPicture shown;
  // The new entry is read back at once, so the caller has a file to show.
  shown.file = ExtractImage(book.paths.ima, MT[static_cast<std::size_t>(recipe - 1)], ctx.ui);
  std::int64_t wasted = WastedImageSpace(book.paths.ima, MT);
  if (wasted > kImageMegabyte &&
      ctx.ui.AskYesNo("Your image library for this cookbook has > 1MB wasted space from previous "
                      "image deletions and changes.\r\rDefrag it now?") == Answer::kYes &&
      DefragImageLibrary(ctx))
    wasted = WastedImageSpace(book.paths.ima, MT);
  shown.frag = FragText(wasted);
  return shown;
}

namespace {

struct DefraggedLibrary {
  ImageTable MT;
  std::int64_t before = 0;
  std::int64_t after = 0;
};

// Copies the entries the pointers reach to `fresh`, one copy of an entry
// that several recipes share. The fault message of the first entry that
// cannot be read, "" when all could.
std::string CopyReachedEntries(const std::string& ima, const std::string& fresh,
                               DefraggedLibrary& result, Ui& ui) {
  const FixedRecordFile library(ima, kBlock, FixedRecordFile::Mode::kRead);
  result.before = library.SizeBytes();
  std::unique_ptr<Progress> progress;
  // A progress window is shown only for libraries above kImageMegabyte.
  if (result.before > kImageMegabyte)
    progress = ui.StartProgress("Defragging Image Library", "Defragging...", false);
  FixedRecordFile out(fresh, kBlock, FixedRecordFile::Mode::kCreate);
  // Emptied first, so nothing left at this path by an earlier attempt remains past the new end.
  out.Truncate(0);
  std::map<std::int32_t, ImagePointer> moved;  // old header block -> new pointer
  std::int64_t next = 0;
  ImageTable& MT = result.MT;
  for (std::size_t i = 0; i < MT.size(); ++i) {
    ImagePointer& p = MT[i];
    // Example: recipe 50 of 200 shows 25%.
    if (progress) progress->SetPercent(static_cast<int>(100 * (i + 1) / MT.size()));
    if (p.count <= 0) {
      // Pointers without a picture are normalized to empty.
      p = {};
      continue;
    }
    if (const auto done = moved.find(p.block);
        done != moved.end() && done->second.count == p.count) {
      p = done->second;
      continue;
    }
    const std::string fault = EntryFault(library, p);
    // Stops at the first unreadable entry. The caller then discards the partial output and the
    // half-updated pointers.
    if (!fault.empty())
      return "Error in DefragImageLibrary..." + fault + std::string(kCr) +
             "Recipe:  " + std::to_string(i + 1);
    const std::int64_t entryBlocks = std::int64_t{p.count} + 1;
    // The header and its data are copied together, in runs, to the next free block of the new
    // file.
    ForEachBlockRun(library, p.block, entryBlocks, [&](std::int64_t done, std::string_view run) {
      out.Write(next + done + 1, run);
    });
    const ImagePointer copied{static_cast<std::int32_t>(next), p.count};
    moved[p.block] = copied;
    p = copied;
    // `next` is the first free block of the new file, so entries are packed with no gaps; the new
    // pointer's block is the old `next`.
    next += entryBlocks;
  }
  // Flushed before the size is read, so `after` counts everything written.
  out.Flush();
  result.after = out.SizeBytes();
  return "";
}

}  // namespace

bool DefragImageLibrary(Context& ctx) {
  WaitCursor wait(ctx.ui);
  CookbookState& book = ctx.state.cookbook;
  const std::string& ima = book.paths.ima;
  // A missing library is reported and nothing else is done.
  if (!FileExists(ima)) {
    ctx.ui.Message("DefragImageLibrary: File not found.");
    return false;
  }
  const std::unique_ptr<CookbookChange> change = BeginCompanionChange(book, ctx.ui);
  if (!change) return false;
  // Built beside the library under the name a change gives a new copy, so a
  // copy left by a kill is cleared away with the change.
  const std::string fresh = NewCopyPath(ima);
  DefraggedLibrary result;
  // A working copy of the pointers, resized to NumRecipe. The book's table changes only after the
  // copying has succeeded.
  result.MT = Pointers(book);
  try {
    const std::string fault = CopyReachedEntries(ima, fresh, result, ctx.ui);
    // Nothing has gone into the change yet, so the library and the index stay as they were.
    if (!fault.empty()) {
      DropTemporary(fresh);
      ctx.ui.Message(fault + std::string(kBreak) + std::string(kRebuildAdvice) +
                     std::string(kBreak) + "The image library has not been changed.");
      return false;
    }
    // The new library file and the rewritten index go into the same change and are committed by
    // the one Commit below.
    change->ReplaceWithFile(CookbookFile::kIma, fresh);
    book.tables.MT = result.MT;
    ReplaceIndex(*change, book.tables.MT);
    change->Commit();
  } catch (const FileError& e) {
    DropTemporary(fresh);
    ctx.ui.Message(ErrorText(e, "DefragImageLibrary"));
    // Rolled back, so the change's writes are undone before returning.
    change->RollBack(ctx.ui);
    return false;
  }
  // The size report is shown only after a commit.
  ctx.ui.Message("Size before defrag:  " + Megabytes(result.before) + " MB" + std::string(kCr) +
                     "Size after defrag:     " + Megabytes(result.after) + " MB",
                 Icon::kInformation);
  return true;
}

namespace {

// Each recipe's picture found in the library by the recipe's name.
ImageTable PicturesByName(const CookbookState& book) {
  ImageTable MT(static_cast<std::size_t>(std::max(book.NumRecipe, 0)));
  if (!FileExists(book.paths.ima)) return MT;
  std::unordered_map<std::string, std::size_t> recipeNamed;  // the first recipe of each name
  for (std::size_t i = 0; i < MT.size() && i < book.tables.RT.size(); ++i)
    recipeNamed.emplace(Trim(book.tables.RT[i].name), i);
  const FixedRecordFile library(book.paths.ima, kBlock, FixedRecordFile::Mode::kRead);
  const std::int64_t blocks = library.SizeBytes() / kImageBlockLength;
  // Every block of the library is examined as a possible header, in runs of kCopyRun.
  ForEachBlockRun(library, 0, blocks, [&](std::int64_t first, std::string_view run) {
    for (std::size_t at = 0; at + kBlock <= run.size(); at += kBlock) {
      const EntryHeader h = UnpackEntryHeader(run.substr(at, kBlock));
      // Deleted entries and entries of an unknown extension are passed over.
      if (h.kind != 'A' || !IsKeptExtension(h.extension)) continue;
      // `first` is the run's 0-based start, so the block is first plus its slot within the run.
      const ImagePointer p{
          static_cast<std::int32_t>(first + static_cast<std::int64_t>(at / kBlock)), h.count};
      // A picture cut off by the end of the library is no picture.
      if (!EntryFits(p, library.SizeBytes())) continue;
      // A later entry of the same name overwrites an earlier one, so the last active entry in the
      // library wins.
      if (const auto r = recipeNamed.find(h.name); r != recipeNamed.end()) MT[r->second] = p;
    }
  });
  return MT;
}

}  // namespace

bool RebuildImageIndex(Context& ctx) {
  WaitCursor wait(ctx.ui);
  CookbookState& book = ctx.state.cookbook;
  const std::unique_ptr<CookbookChange> change = BeginCompanionChange(book, ctx.ui);
  if (!change) return false;
  try {
    // The table is built entirely from the library, ignoring the old pointers. A recipe with no
    // matching entry gets an empty pointer.
    book.tables.MT = PicturesByName(book);
    ReplaceIndex(*change, book.tables.MT);
    change->Commit();
  } catch (const FileError& e) {
    ctx.ui.Message(ErrorText(e, "RebuildImageIndex"));
    // Rolled back after the message, so the index file keeps its old contents.
    change->RollBack(ctx.ui);
    return false;
  }
  ctx.ui.Message(
      "Image index rebuilt!" + std::string(kBreak) + "Cookbook:  " + FileStem(book.paths.qkf),
      Icon::kInformation);
  return true;
}

}  // namespace mj
