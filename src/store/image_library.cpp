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
#include "base/cp1252.h"
#include "base/file_error.h"
#include "base/fixed_record_file.h"
#include "base/paths.h"
#include "base/record.h"
#include "base/text.h"
#include "base/text_file.h"
#include "platform/ui.h"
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
  std::int32_t count = 0;
};

std::string Pack(const EntryHeader& h) {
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
  h.kind = block.empty() ? '\0' : block[0];
  h.name = in.At(1).Text(kNameWidth);
  h.extension = in.Text(kExtensionWidth);
  h.count = in.Int32();
  return h;
}

bool IsKeptExtension(std::string_view extension) {
  const std::string lower = LowerCase(extension);
  for (std::string_view e : kImageExtensions)
    if (lower == e) return true;
  return false;
}

// The lower-case extension the library stores for a picture file: the last
// three characters of its path.
std::string StoredExtension(const std::string& path) {
  return LowerCase(path.substr(path.size() < kExtensionWidth ? 0 : path.size() - kExtensionWidth));
}

std::string ErrorText(const FileError& e, std::string_view where) {
  return "VB Error " + std::to_string(e.number()) + " in " + std::string(where) +
         std::string(kBreak) + e.path();
}

std::int64_t FileSize(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) ThrowLastFileError(path);
  return st.st_size;
}

std::int64_t BlocksIn(std::int64_t bytes) {
  return (bytes + kImageBlockLength - 1) / kImageBlockLength;
}

// The library's entry header at block `block` (0-based), when the block lies
// wholly in the file and holds one.
std::optional<EntryHeader> HeaderAt(const FixedRecordFile& library, std::int64_t block) {
  if (block < 0) return std::nullopt;
  const std::string bytes = library.Read(block + 1);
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
  if (p.block < 0 || static_cast<std::int64_t>(p.block) + 1 + p.count > blocks)
    return "image in image index lies past the end of the archive" + std::string(kBreak) + where +
           std::string(kCr) + "Blocks in archive:  " + std::to_string(blocks);
  const std::optional<EntryHeader> header = HeaderAt(library, p.block);
  if (!header)
    return "no image header in archive where the image index points" + std::string(kBreak) + where;
  if (header->count != p.count)
    return "image length in archive <> image length in image index" + std::string(kBreak) +
           "Length in archive:  " + std::to_string(header->count) + std::string(kCr) +
           "Length in image index:  " + std::to_string(p.count);
  return "";
}

// Appends `count` blocks of `from` starting at block `first` (0-based) to
// `to` at block `at`.
void CopyBlocks(const FixedRecordFile& from, std::int64_t first, std::int64_t count,
                FixedRecordFile& to, std::int64_t at) {
  for (std::int64_t done = 0; done < count; done += kCopyRun) {
    const std::int64_t run = std::min(kCopyRun, count - done);
    to.Write(at + done + 1, from.ReadRange(first + done + 1, run));
  }
}

// The size figures in megabytes, formatted "#0.00" and "#.##".
std::string Megabytes(std::int64_t bytes) {
  char text[32];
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
  return FileExists(imaPath) ? FileSize(imaPath) : 0;
}

// The open cookbook's pointers, one per recipe.
ImageTable& Pointers(CookbookState& book) {
  if (static_cast<int>(book.tables.MT.size()) != book.NumRecipe)
    book.tables.MT.resize(static_cast<std::size_t>(std::max(book.NumRecipe, 0)));
  return book.tables.MT;
}

void RenameOver(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) ThrowLastFileError(to);
}

// Removes a half-written temporary file while another failure is reported.
void DropTemporary(const std::string& path) noexcept {
  std::remove(path.c_str());
}

}  // namespace

bool IsImageExtension(const std::string& path) {
  return !Extension(path).empty() && IsKeptExtension(StoredExtension(path));
}

void MarkImageDeleted(const std::string& imaPath, const ImagePointer& p) {
  if (p.count <= 0 || !FileExists(imaPath)) return;
  FixedRecordFile library(imaPath, kBlock, FixedRecordFile::Mode::kReadWrite);
  if (!HeaderAt(library, p.block)) return;
  library.Write(p.block + 1, "D");
}

void RenameImageEntry(const std::string& imaPath, const ImagePointer& p, const std::string& title) {
  if (p.count <= 0 || !FileExists(imaPath)) return;
  FixedRecordFile library(imaPath, kBlock, FixedRecordFile::Mode::kReadWrite);
  if (!HeaderAt(library, p.block)) return;
  library.Write(p.block + 1,
                RecordWriter(1 + kNameWidth).Text("A", 1).Text(Trim(title), kNameWidth).bytes());
}

bool GetImx(const std::string& imxPath, int count, ImageTable& MT, Ui& ui) {
  try {
    const bool missing = !FileExists(imxPath);
    MT = ReadImagePointers(imxPath, count);
    return !missing || PutImx(imxPath, MT, ui);
  } catch (const FileError& e) {
    MT.assign(static_cast<std::size_t>(std::max(count, 0)), ImagePointer{});
    ui.Message(ErrorText(e, "GetImx"));
    return false;
  }
}

bool PutImx(const std::string& imxPath, const ImageTable& MT, Ui& ui) {
  if (MT.empty()) return true;
  try {
    WriteImagePointers(imxPath, MT);
    return true;
  } catch (const FileError& e) {
    std::string text = "PutImx:  VB Error " + std::to_string(e.number());
    if (e.number() == kErrPathFileAccess)
      text +=
          ". If you are using MJT over a network, you must have read AND write access. See "
          "your system administrator.";
    ui.Message(text);
    return false;
  }
}

bool AddImage(Context& ctx, int recipe, const std::string& picturePath) {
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
  ImageTable& MT = Pointers(book);
  if (recipe < 1 || recipe > static_cast<int>(MT.size()) ||
      recipe > static_cast<int>(book.tables.RT.size())) {
    ui.Message("VB Error 9 in AddImage" + std::string(kBreak) + "Recipe " + std::to_string(recipe));
    return false;
  }
  ImagePointer& pointer = MT[static_cast<std::size_t>(recipe - 1)];
  const ImagePointer old = pointer;
  try {
    const std::string picture = ReadWholeFile(picturePath);
    const auto count =
        static_cast<std::int32_t>(BlocksIn(static_cast<std::int64_t>(picture.size())));
    EntryHeader header;
    header.name = book.tables.RT[static_cast<std::size_t>(recipe - 1)].name;
    header.extension = StoredExtension(picturePath);
    header.count = count;
    std::string entry = Pack(header) + picture;
    entry.resize(static_cast<std::size_t>(count + 1) * kBlock, '\0');
    FixedRecordFile library(book.paths.ima, kBlock, FixedRecordFile::Mode::kCreate);
    // A library cut short mid-block still gets its new entry on a block
    // boundary, where its pointer says it is.
    const std::int64_t block = BlocksIn(library.SizeBytes());
    library.Write(block + 1, entry);
    pointer = {static_cast<std::int32_t>(block), count};
  } catch (const FileError& e) {
    ui.Message(ErrorText(e, "AddImage"));
    return false;
  }
  if (PutImx(book.paths.imx, MT, ui)) return true;
  pointer = old;
  return false;
}

std::string ExtractImage(const std::string& imaPath, const ImagePointer& p, Ui& ui) {
  if (p.count <= 0) return "";
  try {
    const FixedRecordFile library(imaPath, kBlock, FixedRecordFile::Mode::kRead);
    const std::string fault = EntryFault(library, p);
    if (!fault.empty()) {
      ui.Message("ShowImage:  " + fault + std::string(kBreak) + std::string(kRebuildAdvice));
      return "";
    }
    const EntryHeader header = UnpackEntryHeader(library.Read(p.block + 1));
    std::string name = "z1x3y2u9";
    if (IsKeptExtension(header.extension)) {
      name += "." + LowerCase(header.extension);
    } else {
      ui.Message(
          "ShowImage:  Bad image type on image header.\r\rIf you can edit the image (Edit button "
          "on image window),\ryou should save it in one of these formats:\r\r"
          "jpg  png  gif  wmf  emf  ico  rle  bmp\r\rand then use Browse... to reload it.");
    }
    const std::string temp = JoinPath(DirOnly(imaPath), name);
    WriteFileAtomic(temp, library.ReadRange(p.block + 2, p.count));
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
  for (const ImagePointer& p : MT)
    if (p.count > 0) reached[p.block] = p.count;
  std::int64_t used = 0;
  for (const auto& [block, count] : reached) used += kImageBlockLength * (count + 1);
  return std::max<std::int64_t>(0, LibrarySize(imaPath) - used);
}

std::string FragText(std::int64_t wastedBytes) {
  if (wastedBytes * 100 <= kImageMegabyte) return "";
  return "Frag:  " + MegabytesShort(wastedBytes) + " MB";
}

std::optional<std::string> BrowseForPicture(Ui& ui, const std::string& folder) {
  FileDialogRequest request;
  request.title = "Select an Image for This Recipe";
  request.folder = folder;
  request.filter =
      "Images (*.jpg;*.png;*.gif;*.ico;*.bmp;*.wmf;*.emf;*.rle)|"
      "*.jpg;*.png;*.gif;*.ico;*.bmp;*.wmf;*.emf;*.rle";
  request.mustExist = true;
  const FileDialogResult answer = ui.ChooseFile(request);
  if (answer.cancelled) return std::nullopt;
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
  ImageTable& MT = Pointers(book);
  if (recipe < 1 || recipe > static_cast<int>(MT.size())) return std::nullopt;
  if (chosen.empty()) {
    ImagePointer& pointer = MT[static_cast<std::size_t>(recipe - 1)];
    const ImagePointer old = pointer;
    pointer = {};
    if (PutImx(book.paths.imx, MT, ctx.ui)) return ShownPicture{};
    pointer = old;
    return std::nullopt;
  }
  try {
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
  // Pointers kept from a library that is gone reach nothing.
  if (!FileExists(book.paths.ima)) MT.assign(MT.size(), ImagePointer{});
  if (!AddImage(ctx, recipe, chosen)) return std::nullopt;
  ShownPicture shown;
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

bool DefragImageLibrary(Context& ctx) {
  WaitCursor wait(ctx.ui);
  CookbookState& book = ctx.state.cookbook;
  const std::string& ima = book.paths.ima;
  if (!FileExists(ima)) {
    ctx.ui.Message("DefragImageLibrary: File not found.");
    return false;
  }
  const std::string temp = WithExtension(ima, "tmp");
  ImageTable MT = Pointers(book);
  std::int64_t before = 0;
  std::int64_t after = 0;
  try {
    const FixedRecordFile library(ima, kBlock, FixedRecordFile::Mode::kRead);
    before = library.SizeBytes();
    std::unique_ptr<Progress> progress;
    if (before > kImageMegabyte)
      progress = ctx.ui.StartProgress("Defragging Image Library", "Defragging...", false);
    FixedRecordFile fresh(temp, kBlock, FixedRecordFile::Mode::kCreate);
    fresh.Truncate(0);
    std::map<std::int32_t, ImagePointer> moved;  // old header block -> new pointer
    std::int64_t next = 0;
    for (std::size_t i = 0; i < MT.size(); ++i) {
      ImagePointer& p = MT[i];
      if (progress) progress->SetPercent(static_cast<int>(100 * (i + 1) / MT.size()));
      if (p.count <= 0) {
        p = {};
        continue;
      }
      if (const auto done = moved.find(p.block);
          done != moved.end() && done->second.count == p.count) {
        p = done->second;
        continue;
      }
      const std::string fault = EntryFault(library, p);
      if (!fault.empty()) {
        DropTemporary(temp);
        ctx.ui.Message("Error in DefragImageLibrary..." + fault + std::string(kCr) + "Recipe:  " +
                       std::to_string(i + 1) + std::string(kBreak) + std::string(kRebuildAdvice) +
                       std::string(kBreak) + "The image library has not been changed.");
        return false;
      }
      CopyBlocks(library, p.block, p.count + 1, fresh, next);
      const ImagePointer copied{static_cast<std::int32_t>(next), p.count};
      moved[p.block] = copied;
      p = copied;
      next += p.count + 1;
    }
    fresh.Flush();
    after = fresh.SizeBytes();
  } catch (const FileError& e) {
    DropTemporary(temp);
    ctx.ui.Message(ErrorText(e, "DefragImageLibrary"));
    return false;
  }
  try {
    RenameOver(temp, ima);
  } catch (const FileError& e) {
    DropTemporary(temp);
    ctx.ui.Message(ErrorText(e, "DefragImageLibrary"));
    return false;
  }
  book.tables.MT = MT;
  if (!PutImx(book.paths.imx, MT, ctx.ui)) return false;
  ctx.ui.Message("Size before defrag:  " + Megabytes(before) + " MB" + std::string(kCr) +
                     "Size after defrag:     " + Megabytes(after) + " MB",
                 Icon::kInformation);
  return true;
}

bool RebuildImageIndex(Context& ctx) {
  WaitCursor wait(ctx.ui);
  CookbookState& book = ctx.state.cookbook;
  ImageTable MT(static_cast<std::size_t>(std::max(book.NumRecipe, 0)));
  std::unordered_map<std::string, std::size_t> recipeNamed;  // the first recipe of each name
  for (std::size_t i = 0; i < MT.size() && i < book.tables.RT.size(); ++i)
    recipeNamed.emplace(Trim(book.tables.RT[i].name), i);
  try {
    if (FileExists(book.paths.ima)) {
      const FixedRecordFile library(book.paths.ima, kBlock, FixedRecordFile::Mode::kRead);
      const std::int64_t blocks = library.SizeBytes() / kImageBlockLength;
      for (std::int64_t first = 0; first < blocks; first += kCopyRun) {
        const std::string run = library.ReadRange(first + 1, std::min(kCopyRun, blocks - first));
        for (std::size_t at = 0; at + kBlock <= run.size(); at += kBlock) {
          const EntryHeader h = UnpackEntryHeader(std::string_view(run).substr(at, kBlock));
          if (h.kind != 'A' || !IsKeptExtension(h.extension) || h.count <= 0) continue;
          const std::int64_t block = first + static_cast<std::int64_t>(at / kBlock);
          // A picture cut off by the end of the library is no picture.
          if (block + 1 + h.count > blocks) continue;
          if (const auto r = recipeNamed.find(h.name); r != recipeNamed.end())
            MT[r->second] = {static_cast<std::int32_t>(block), h.count};
        }
      }
    }
  } catch (const FileError& e) {
    ctx.ui.Message(ErrorText(e, "RebuildImageIndex"));
    return false;
  }
  book.tables.MT = MT;
  if (!PutImx(book.paths.imx, MT, ctx.ui)) return false;
  ctx.ui.Message(
      "Image index rebuilt!" + std::string(kBreak) + "Cookbook:  " + FileStem(book.paths.qkf),
      Icon::kInformation);
  return true;
}

}  // namespace mj
