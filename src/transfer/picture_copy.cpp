#include "transfer/picture_copy.h"

#include "base/file_error.h"
#include "base/fixed_record_file.h"
#include "base/record.h"
#include "base/text.h"
#include "platform/ui.h"
#include "store/image_library.h"

namespace mj {
namespace {

constexpr auto kBlock = static_cast<std::size_t>(kImageBlockLength);
// The entry header's block count follows its kind, the 60-character name
// and the 3-character extension.
constexpr std::size_t kHeaderCountOffset = 64;

}  // namespace

PictureCopier::PictureCopier(std::string targetIma) : targetPath_(std::move(targetIma)) {}

PictureCopier::~PictureCopier() = default;

void PictureCopier::SetSource(const std::string& sourceIma) {
  if (sourceIma == sourcePath_) return;
  sourcePath_ = sourceIma;
  source_.reset();
}

ImagePointer PictureCopier::Copy(const ImagePointer& p, Ui& ui) {
  if (p.count <= 0 || p.block < 0) return {};
  try {
    if (!source_)
      source_ =
          std::make_unique<FixedRecordFile>(sourcePath_, kBlock, FixedRecordFile::Mode::kRead);
    if (!target_) {
      target_ =
          std::make_unique<FixedRecordFile>(targetPath_, kBlock, FixedRecordFile::Mode::kCreate);
      // A library cut short mid-block still gets its new entries on block
      // boundaries, where their pointers say they are.
      targetBlocks_ = (target_->SizeBytes() + kImageBlockLength - 1) / kImageBlockLength;
    }
    std::string header = source_->Read(p.block + 1);
    header.resize(kBlock, '\0');
    const std::int32_t headerCount = RecordReader(header).At(kHeaderCountOffset).Int32();
    if (headerCount != p.count)
      ui.Message("Warning... in cmdFileMergeOK, MT2(J).L <> IH.ILength" + std::string(kBreak) +
                 "MT2(J).L=" + std::to_string(p.count) + std::string(kBreak) +
                 "IH.ILength = " + std::to_string(headerCount));
    header[0] = 'A';
    std::string entry = std::move(header);
    entry += source_->ReadRange(p.block + 2, p.count);
    // Blocks the source library lacks are written empty, so that the target
    // library keeps its entries where its pointers say they are.
    entry.resize(kBlock * static_cast<std::size_t>(p.count + 1), '\0');
    const ImagePointer copied{static_cast<std::int32_t>(targetBlocks_), p.count};
    target_->Write(targetBlocks_ + 1, entry);
    targetBlocks_ += p.count + 1;
    return copied;
  } catch (const FileError& e) {
    // The library's length is read again before the next entry.
    target_.reset();
    ui.Message("VB Error " + std::to_string(e.number()) + " in cmdFileMergeOK" +
               std::string(kBreak) + e.path());
    return {};
  }
}

}  // namespace mj
