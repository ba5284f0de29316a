// Pictures carried into the target of a transfer: appended through the
// transfer's change, and never allocated or copied on the word of a damaged
// source index.
#include "transfer/picture_copy.h"

#include <gtest/gtest.h>

#include <climits>

#include "base/fixed_record_file.h"
#include "base/paths.h"
#include "store/cookbook_change.h"
#include "transfer_fixtures.h"

namespace mj {
namespace {

constexpr std::size_t kBlock = 1024;

class PictureCopyTest : public test::TransferBooks {
 protected:
  PictureCopyTest() {
    MakeBooks();
    sourceIma = WithExtension(source, "ima");
    targetIma = state.cookbook.paths.ima;
  }
  std::string TargetLibrary() const {
    return FileExists(targetIma) ? ReadWholeFile(targetIma) : std::string();
  }
  // The source's entry of Apple Pie as the target gets it.
  std::string SourceEntry() const { return ReadWholeFile(sourceIma).substr(0, 3 * kBlock); }

  std::string sourceIma;
  std::string targetIma;
};

TEST_F(PictureCopyTest, EntriesAreAppendedInTheChangeAndLeaveWithIt) {
  {
    const auto change = CookbookChange::Begin(state.cookbook, ui);
    ASSERT_TRUE(change);
    PictureCopier copier(*change);
    copier.SetSource(sourceIma);
    EXPECT_EQ(copier.Copy({0, 2}, ui), (ImagePointer{0, 2}));
    EXPECT_EQ(copier.Copy({0, 2}, ui), (ImagePointer{3, 2}));
    EXPECT_EQ(TargetLibrary(), SourceEntry() + SourceEntry());
    // Not committed: the transfer failed or was killed.
  }
  EXPECT_FALSE(FileExists(targetIma));

  const auto change = CookbookChange::Begin(state.cookbook, ui);
  ASSERT_TRUE(change);
  PictureCopier copier(*change);
  copier.SetSource(sourceIma);
  EXPECT_EQ(copier.Copy({0, 2}, ui), (ImagePointer{0, 2}));
  change->Commit();
  EXPECT_EQ(TargetLibrary(), SourceEntry());
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_FALSE(copier.TargetFailed());
}

TEST_F(PictureCopyTest, DamagedSourcePointersCopyNothing) {
  // The source library holds one entry: a header and two data blocks.
  const ImagePointer damaged[] = {{INT_MAX, 2},       {0, 1000000}, {0, INT_MAX},
                                  {INT_MAX, INT_MAX}, {-3, 2},      {1, 1}};
  const auto change = CookbookChange::Begin(state.cookbook, ui);
  ASSERT_TRUE(change);
  PictureCopier copier(*change);
  copier.SetSource(sourceIma);
  for (const ImagePointer& p : damaged) {
    SCOPED_TRACE(std::to_string(p.block) + " " + std::to_string(p.count));
    ui.messages.clear();
    EXPECT_EQ(copier.Copy(p, ui), ImagePointer{});
    ASSERT_EQ(ui.MessageTexts().size(), 1u);
    EXPECT_EQ(ui.MessageTexts()[0],
              "Picture not copied: the image index of the source cookbook points where its "
              "image library holds no picture.\r\r" +
                  sourceIma + "\r\rBlock in image index:  " + std::to_string(p.block) +
                  "\rLength in image index:  " + std::to_string(p.count));
    EXPECT_EQ(TargetLibrary(), "");
    EXPECT_FALSE(copier.TargetFailed());
  }
  // A sound pointer after them still lands at the library's start.
  EXPECT_EQ(copier.Copy({0, 2}, ui), (ImagePointer{0, 2}));
}

TEST_F(PictureCopyTest, AHeaderThatDisagreesIsCopiedAsThePointerSays) {
  {
    FixedRecordFile library(sourceIma, kBlock, FixedRecordFile::Mode::kReadWrite);
    std::string header = library.Read(1);
    header[0] = 'D';
    header[64] = 9;  // the header's block count
    library.Write(1, header);
  }
  const auto change = CookbookChange::Begin(state.cookbook, ui);
  ASSERT_TRUE(change);
  PictureCopier copier(*change);
  copier.SetSource(sourceIma);
  EXPECT_EQ(copier.Copy({0, 2}, ui), (ImagePointer{0, 2}));
  EXPECT_EQ(ui.MessageTexts(),
            std::vector<std::string>{"Warning... in cmdFileMergeOK, MT2(J).L <> IH.ILength\r\r"
                                     "MT2(J).L=2\r\rIH.ILength = 9"});
  const std::string copied = TargetLibrary();
  ASSERT_EQ(copied.size(), 3 * kBlock);
  EXPECT_EQ(copied[0], 'A') << "the copy is live";
  EXPECT_EQ(copied.substr(kBlock), SourceEntry().substr(kBlock));
}

}  // namespace
}  // namespace mj
