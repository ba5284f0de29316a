/*
 * Copies picture entries from a source image library into the target library of the cookbook being
 * changed. PictureCopier opens both files lazily in Open and keeps them across calls, and
 * SetSource drops the source file only when the path actually changes. Copy reads the entry header
 * one block past the pointer, checks it, marks it 'A', and appends the header and data blocks at
 * targetBlocks_, which then grows by count + 1. A FileError closes the target. If the error's path
 * is not the source, targetFailed_ is set, and every later Copy returns an empty pointer.
 */
#include "transfer/picture_copy.h"

#include "base/file_error.h"
#include "base/fixed_record_file.h"
#include "base/record.h"
#include "base/text.h"
#include "platform/ui.h"
#include "store/cookbook_change.h"
#include "store/image_library.h"

namespace mj {
namespace {

constexpr auto kBlock = static_cast<std::size_t>(kImageBlockLength);
// The entry header's block count follows its kind, the 60-character name
// and the 3-character extension.
constexpr std::size_t kHeaderCountOffset = 64;

std::string DamagedPointerText(const ImagePointer& p, const std::string& sourceIma) {
  return "Picture not copied: the image index of the source cookbook points where its image "
         "library holds no picture." +
         std::string(kBreak) + sourceIma + std::string(kBreak) +
         "Block in image index:  " + std::to_string(p.block) + std::string(kCr) +
         "Length in image index:  " + std::to_string(p.count);
}

// A block counts as a header only if it is exactly one block long and starts with 'A' or 'D'. An
// empty read fails the size test.
bool IsEntryHeader(std::string_view block) {
  return block.size() == kBlock && (block[0] == 'A' || block[0] == 'D');
}

}  // namespace

PictureCopier::PictureCopier(CookbookChange& change)
    : change_(change), targetPath_(change.paths().ima) {}

PictureCopier::~PictureCopier() = default;

void PictureCopier::SetSource(const std::string& sourceIma) {
  // Setting the same path again keeps the source file open.
  if (sourceIma == sourcePath_) return;
  sourcePath_ = sourceIma;
  source_.reset();
}

void PictureCopier::Open() {
  if (!source_)
    source_ = std::make_unique<FixedRecordFile>(sourcePath_, kBlock, FixedRecordFile::Mode::kRead);
  if (!target_) {
    target_ =
        std::make_unique<FixedRecordFile>(targetPath_, kBlock, FixedRecordFile::Mode::kCreate);
    // A library cut short mid-block still gets its new entries on block
    // boundaries, where their pointers say they are.
    targetBlocks_ = (target_->SizeBytes() + kImageBlockLength - 1) / kImageBlockLength;
  }
}

ImagePointer PictureCopier::Copy(const ImagePointer& p, Ui& ui) {
  // A pointer with a count of zero or less, or a target that has already failed, gives (0, 0)
  // without opening any file.
  if (p.count <= 0 || targetFailed_) return {};
  try {
    Open();
    std::string header =
        EntryFits(p, source_->SizeBytes()) ? source_->Read(std::int64_t{p.block} + 1) : "";
    if (!IsEntryHeader(header)) {
      ui.Message(DamagedPointerText(p, sourcePath_));
      return {};
    }
    // A count that differs from the header only warns. The copy still uses the pointer's count,
    // p.count.
    const std::int32_t headerCount = RecordReader(header).At(kHeaderCountOffset).Int32();
    if (headerCount != p.count)
      ui.Message("Warning... in cmdFileMergeOK, MT2(J).L <> IH.ILength" + std::string(kBreak) +
                 "MT2(J).L=" + std::to_string(p.count) + std::string(kBreak) +
                 "IH.ILength = " + std::to_string(headerCount));
    header[0] = 'A';
    // The start block is taken before any write, so the header and every data run are placed
    // relative to the same starting block.
    const std::int64_t at = targetBlocks_;
    WriteImageBlocks(change_, *target_, at, header);
    ForEachBlockRun(*source_, std::int64_t{p.block} + 1, p.count,
                    [&](std::int64_t done, std::string_view run) {
                      WriteImageBlocks(change_, *target_, at + 1 + done, run);
                    });
    targetBlocks_ += std::int64_t{p.count} + 1;
    // The new pointer has the same count and starts at the block where the header was written.
    return {static_cast<std::int32_t>(at), p.count};
  } catch (const FileError& e) {
    // After a source error the next Open recreates the target and recounts targetBlocks_ from its
    // size, so any blocks written before the error are skipped over.
    target_.reset();
    targetFailed_ = e.path() != sourcePath_;
    ui.Message("VB Error " + std::to_string(e.number()) + " in cmdFileMergeOK" +
               std::string(kBreak) + e.path());
    return {};
  }
}

}  // namespace mj
