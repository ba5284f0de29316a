#include "print/recipe_print_picture.h"

#include "base/file_error.h"
#include "base/fixed_record_file.h"
#include "base/paths.h"
#include "platform/print_device.h"
#include "print/print_engine.h"
#include "store/image_library.h"

namespace mj {
namespace {

// Beside a column of text a picture stays a picture, not a page.
constexpr int kPictureWidth = 4320;

}  // namespace

std::string ReadPictureBytes(const std::string& imaPath, const ImagePointer& p) {
  if (p.count <= 0 || !FileExists(imaPath)) return "";
  try {
    const FixedRecordFile library(imaPath, static_cast<std::size_t>(kImageBlockLength),
                                  FixedRecordFile::Mode::kRead);
    if (!EntryFits(p, library.SizeBytes())) return "";
    // The data blocks follow the entry's header block.
    return library.ReadRange(std::int64_t{p.block} + 2, p.count);
  } catch (const FileError&) {
    return "";
  }
}

int PrintRecipePicture(PrintEngine& engine, std::string_view bytes) {
  if (bytes.empty()) return 0;
  PrintDevice& device = *engine.Printer();
  // A picture that would run off the page starts the next one, unless it is
  // at the top of a page already (then it is as good there as anywhere).
  const int needed = device.PictureHeight(bytes, kPictureWidth);
  if (needed > 0 && device.CurrentY() > 0 && device.CurrentY() + needed > engine.UsablePageHeight())
    engine.PageBreak();
  const int x = device.CurrentX();
  const int y = device.CurrentY();
  const int height = device.PrintPicture(bytes, kPictureWidth);
  if (height <= 0) return 0;
  device.MoveTo(x, y + height);
  return height;
}

}  // namespace mj
