// The print file and the PDF file are never one of the open cookbook's
// files: the dialog asks again.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/text_file.h"
#include "print/print_fixture.h"
#include "support/temp_dir.h"

namespace mj::test {
namespace {

// Fixture whose temporary folder holds a cookbook file and an index file beside it, both written
// before each test, so the engine's file-choice checks compare against real files on disk.
class PrintFileChoice : public PrintTest {
 protected:
  PrintFileChoice() {
    WriteFileAtomic(cookbook, "records");
    WriteFileAtomic(dir.File("book.idx"), "index");
  }
  TempDir dir;
  std::string cookbook = dir.File("book.qkf");
};

TEST_F(PrintFileChoice, TheTextFileIsAskedForAgain) {
  // The hard link gives the index file a second name, so one refused choice differs from the index
  // file by name but is the same file on disk.
  std::filesystem::create_hard_link(dir.File("book.idx"), dir.File("twin.txt"));
  ui.ChooseNext(dir.File("book.idx"));
  ui.ChooseNext(dir.File("twin.txt"));
  ui.ChooseNext(dir.File("out.txt"));
  ASSERT_TRUE(engine.OpenPrintFile(cookbook));
  EXPECT_EQ(engine.PrintFilePath(), dir.File("out.txt"));
  EXPECT_EQ(ui.dialogs.size(), 3u);
  EXPECT_EQ(ui.messages.size(), 2u);
  // The index file still holds its text, so neither refused choice changed it.
  EXPECT_EQ(ReadWholeFile(dir.File("book.idx")), "index");
}

TEST_F(PrintFileChoice, ThePdfFileIsAskedForAgainUntilCancelled) {
  ui.ChooseNext(cookbook);
  // The journal name beside the cookbook is refused like the cookbook itself; the third dialog
  // finds no scripted choice left and ends as a cancel, so no PDF file is set.
  ui.ChooseNext(dir.File("book.qkf-journal"));
  EXPECT_FALSE(engine.ChoosePdfFile(cookbook));
  EXPECT_EQ(printer.pdfFile, "");
  EXPECT_EQ(ui.dialogs.size(), 3u);
  EXPECT_EQ(ui.messages.size(), 2u);
}

}  // namespace
}  // namespace mj::test
