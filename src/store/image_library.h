#pragma once
// The image library (".ima"): the recipes' pictures, each an entry header
// block followed by the picture's bytes in 1024-byte blocks. Entries are only
// ever appended; replacing or removing a picture leaves its blocks behind as
// wasted space until the library is defragged. The image index (".imx", the
// table MT) says per recipe where its entry lies.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "store/image_index.h"

namespace mj {

class CookbookChange;
class FixedRecordFile;
class Ui;
struct Context;
struct CookbookState;

inline constexpr std::int64_t kImageBlockLength = 1024;
// A picture must be smaller than this; the messages call it "250KB".
inline constexpr std::int64_t kImageSizeLimit = 256001;
// The megabyte of the library's size figures.
inline constexpr std::int64_t kImageMegabyte = 1024000;

// True when the file name has an extension and its last three characters
// name a picture format the library keeps (any case).
bool IsImageExtension(const std::string& path);

// Both change one entry header in place and do nothing for a pointer without
// picture or one that reaches no entry header. Throw FileError.
// The entry's kind becomes "D" (deleted).
void MarkImageDeleted(CookbookChange& change, const ImagePointer& p);
// The entry's name becomes the trimmed title and the entry is active again:
// a re-saved recipe keeps the picture its deletion marked.
void RenameImageEntry(CookbookChange& change, const ImagePointer& p, const std::string& title);

// Whether the entry a pointer names, its header block and all its data
// blocks, lies inside a library of `libraryBytes` bytes. A pointer read from
// a file may hold any value: one that does not fit is damage, and nothing is
// allocated or copied for it.
bool EntryFits(const ImagePointer& p, std::int64_t libraryBytes);
// Reads `count` blocks of a library from 0-based block `first` on, a run at a
// time, and hands each run to `put` with the number of blocks before it: a
// long picture never needs one large buffer. Throws FileError.
void ForEachBlockRun(const FixedRecordFile& library, std::int64_t first, std::int64_t count,
                     const std::function<void(std::int64_t done, std::string_view run)>& put);
// Writes whole blocks, from 0-based block `first` on, to the library of the
// cookbook `change` is changing. Throws FileError.
void WriteImageBlocks(CookbookChange& change, FixedRecordFile& library, std::int64_t first,
                      std::string_view blocks);

// Loads `count` pointers and writes nothing: a missing file gives (0, 0)
// pointers, and so do pointers the file is too short for. False after the
// message.
bool GetImx(const std::string& imxPath, int count, ImageTable& MT, Ui& ui);
// The open cookbook's pointers (MT). A missing file is written with (0, 0)
// pointers where MayRepairCompanions allows.
bool GetImx(CookbookState& book, Ui& ui);
// Rewrites the open cookbook's whole index from MT, in `change` or in a
// change of its own; nothing for a cookbook without recipes. False after
// the message.
bool PutImx(CookbookState& book, Ui& ui, CookbookChange* change = nullptr);

// Appends the picture as the entry of `recipe` of the open cookbook and
// writes the index, in `change` or in a change of its own. Pointers kept
// from a library that is gone are cleared first: they reach nothing. False
// after the message.
bool AddImage(Context& ctx, int recipe, const std::string& picturePath,
              CookbookChange* change = nullptr);

// Writes the picture a pointer reaches to "z1x3y2u9.<ext>" in the library's
// folder for display and gives that path; "" when there is no picture or it
// cannot be read (the message has been shown).
std::string ExtractImage(const std::string& imaPath, const ImagePointer& p, Ui& ui);

// Library bytes no pointer reaches.
std::int64_t WastedImageSpace(const std::string& imaPath, const ImageTable& MT);
// "Frag:  " + wasted megabytes + " MB" above 0.01 megabyte, otherwise "".
std::string FragText(std::int64_t wastedBytes);

// The picture window's file dialog; nullopt when cancelled or the chosen file
// is of no accepted format (after the message).
std::optional<std::string> BrowseForPicture(Ui& ui, const std::string& folder);

struct ShownPicture {
  std::string file;  // what to display; "" for none
  std::string frag;  // the wasted-space figure; "" for none
};
// Stores the chosen picture ("" for none: the picture was removed) as the
// recipe's, as one change; nullopt when nothing changed (after the message).
std::optional<ShownPicture> AcceptPicture(Context& ctx, int recipe, const std::string& chosen);

// Rewrites the library of the open cookbook with only the pictures the
// pointers reach: a new copy takes its place in one change with the index.
// False after the message; a damaged library is then left as it was.
bool DefragImageLibrary(Context& ctx);
// Recreates the index of the open cookbook by finding each recipe's picture
// in the library by its name, as one change. False after the message.
bool RebuildImageIndex(Context& ctx);

}  // namespace mj
