#pragma once
// Carrying pictures from one cookbook's image library to another's: the
// entry (header and data blocks) is appended to the target library. Both
// libraries stay open for a whole transfer.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "store/image_index.h"

namespace mj {

class CookbookChange;
class FixedRecordFile;
class Ui;

class PictureCopier {
 public:
  // Appends to the library of the cookbook the transfer's change is
  // changing: an undone transfer takes its pictures away with its recipes.
  explicit PictureCopier(CookbookChange& change);
  ~PictureCopier();
  PictureCopier(const PictureCopier&) = delete;
  PictureCopier& operator=(const PictureCopier&) = delete;

  // The source library from now on (the next source cookbook's).
  void SetSource(const std::string& sourceIma);
  // Appends the picture `p` reaches in the source library, marked active,
  // and gives its pointer in the target library. (0, 0) after the message
  // when it cannot be copied (the source's pointer is damaged, a write
  // failed): the recipe then goes without its picture. Memory stays flat
  // whatever the pointer says: the entry is checked against the source
  // library's size and copied a run of blocks at a time.
  ImagePointer Copy(const ImagePointer& p, Ui& ui);
  // A write to the target library failed (a full disk): the transfer must
  // stop and its change be undone. No picture is copied after it.
  bool TargetFailed() const { return targetFailed_; }

 private:
  void Open();

  CookbookChange& change_;
  std::string targetPath_;
  std::string sourcePath_;
  std::unique_ptr<FixedRecordFile> target_;
  std::unique_ptr<FixedRecordFile> source_;
  std::int64_t targetBlocks_ = 0;
  bool targetFailed_ = false;
};

}  // namespace mj
