// Print-to-file: the file dialog, the text written, and the messages.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "print/print_fixture.h"
#include "support/temp_dir.h"

namespace mj::test {
namespace {

// Reads in binary so CR-LF pairs are compared exactly as written, with no newline translation.
std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Fixture adding a temporary folder and a cookbook path in it; the cookbook file is never written,
// and the tests use the path only for its folder.
class PrintToFileTest : public PrintTest {
 protected:
  TempDir dir;
  std::string cookbook = dir.File("book.qkf");
};

TEST_F(PrintToFileTest, AsksForTheFileInTheCookbookFolderFirst) {
  ui.ChooseNext(dir.File("out.txt"));
  ASSERT_TRUE(engine.OpenPrintFile(cookbook));
  ASSERT_EQ(ui.dialogs.size(), 1u);
  const FileDialogRequest& asked = ui.dialogs[0];
  EXPECT_EQ(asked.title, "Specify File for Print");
  EXPECT_EQ(asked.filter, "text file (*.txt)|*.txt");
  EXPECT_EQ(asked.defaultExtension, "txt");
  EXPECT_EQ(asked.presetName, "*.txt");
  EXPECT_EQ(asked.folder, dir.path());
  // A print file is now open, so output goes to the file.
  EXPECT_TRUE(engine.PrintToFile());
}

TEST_F(PrintToFileTest, NextDialogStartsInTheLastPrintFilesFolderWhileItExists) {
  const std::string other = dir.File("reports");
  std::filesystem::create_directory(other);
  ui.ChooseNext(other + "/a.txt");
  ASSERT_TRUE(engine.OpenPrintFile(cookbook));
  ASSERT_TRUE(engine.FinishPrintFile());
  ui.ChooseNext(dir.File("b.txt"));
  ASSERT_TRUE(engine.OpenPrintFile(cookbook));
  // The second dialog opens in the folder of the last print file, not the cookbook's folder.
  EXPECT_EQ(ui.dialogs[1].folder, other);
  ASSERT_TRUE(engine.FinishPrintFile());
  std::filesystem::remove_all(other);
  ui.ChooseNext(dir.File("c.txt"));
  // Both the last print file's folder and this cookbook's folder x are now missing; the dialog is
  // expected to open in the temporary folder itself.
  ASSERT_TRUE(engine.OpenPrintFile(dir.File("x/book.qkf")));
  EXPECT_EQ(ui.dialogs[2].folder, dir.path());
}

TEST_F(PrintToFileTest, CancelledDialogEndsSilently) {
  // No choice is scripted, so the dialog ends as cancelled: false, no message, and no print file
  // open.
  EXPECT_FALSE(engine.OpenPrintFile(cookbook));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_FALSE(engine.PrintToFile());
}

TEST_F(PrintToFileTest, LinesGoToTheFileWithColumnsAndNoPageBreaks) {
  const std::string path = dir.File("out.txt");
  // The file first holds longer text, so the exact comparison below also shows the old contents
  // are gone rather than partly overwritten.
  std::ofstream(path) << "old contents that are longer than the new ones\n";
  ASSERT_TRUE(Ready().OpenPrintFileAt(path));
  ASSERT_TRUE(engine.BeginDocument("RECIPE NAMES:"));
  // Columns are 1-based: "Status" is padded out to column 12 and "Format" to column 21.
  engine.WriteLine(PrintLine{{1, "Status"}, {12, "Format"}, {21, "#Ingred"}});
  // Text running past the next column's start is not cut; a single space separates it from the
  // next cell.
  engine.WriteLine(PrintLine{{1, "a text past the column"}, {12, "x"}});
  for (int i = 0; i < 200; ++i) {
    engine.WriteLine("line");
    // In a file, CheckPageBreak adds nothing: the 200 lines follow each other with no break or
    // repeated heading.
    engine.CheckPageBreak();
  }
  ASSERT_TRUE(engine.FinishPrintFile());
  std::string expected =
      "RECIPE NAMES:\r\n\r\nStatus     Format   #Ingred\r\na text past the column x\r\n";
  for (int i = 0; i < 200; ++i) expected += "line\r\n";
  EXPECT_EQ(FileBytes(path), expected);
  EXPECT_TRUE(printer.document[0].empty());
  EXPECT_FALSE(engine.PrintToFile());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Print-to-file is complete.\r\rOutput file:\r\r" + path);
  // Finishing the file closes the print-to-file state and shows one information message naming the
  // output path.
  EXPECT_EQ(ui.messages[0].icon, Icon::kInformation);
}

TEST_F(PrintToFileTest, TheOpenPrintFileCannotBeChosenAgain) {
  const std::string path = dir.File("out.txt");
  ASSERT_TRUE(engine.OpenPrintFileAt(path));
  // Choosing the same path again while it is open is refused with error 55 and the path.
  EXPECT_FALSE(engine.OpenPrintFileAt(path));
  EXPECT_EQ(ui.MessageTexts(),
            std::vector<std::string>{"Error 55 trying to establish Print-To file.\r\r" + path +
                                     "\r\ris already open."});
}

TEST_F(PrintToFileTest, AFileThatCannotBeMadeIsReportedWithItsNumber) {
  // A path inside a missing folder cannot be created: error 53 is reported without a path, and no
  // print file is left open.
  EXPECT_FALSE(engine.OpenPrintFileAt(dir.File("missing/out.txt")));
  EXPECT_EQ(ui.MessageTexts(),
            std::vector<std::string>{"Error 53 trying to establish Print-To file."});
  EXPECT_FALSE(engine.PrintToFile());
}

TEST_F(PrintToFileTest, AFullDiskIsNoCompletePrint) {
  // /dev/full opens but refuses every write for lack of space, so the error is expected by the
  // time the file is finished.
  if (!TempDir::Exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  ASSERT_TRUE(engine.OpenPrintFileAt("/dev/full"));
  // 2000 lines of 70 characters, 144,000 bytes with CR-LF.
  for (int i = 0; i < 2000; ++i) engine.WriteLine(std::string(70, 'x'));
  EXPECT_FALSE(engine.FinishPrintFile());
  EXPECT_EQ(ui.MessageTexts(),
            std::vector<std::string>{"Error 61 writing Print-To file.\r\r/dev/full"});
}

TEST_F(PrintToFileTest, PdfChoiceSendsThePrinterToTheFile) {
  ui.ChooseNext(dir.File("recipes.pdf"));
  ASSERT_TRUE(engine.ChoosePdfFile(cookbook));
  EXPECT_EQ(printer.pdfFile, dir.File("recipes.pdf"));
  EXPECT_EQ(ui.dialogs[0].title, "Specify PDF File for Print");
  EXPECT_EQ(ui.dialogs[0].defaultExtension, "pdf");
  // No further choice is scripted, so this call is cancelled and returns false, leaving the
  // earlier PDF file on the printer.
  EXPECT_FALSE(engine.ChoosePdfFile(cookbook));
  EXPECT_EQ(printer.pdfFile, dir.File("recipes.pdf"));
}

}  // namespace
}  // namespace mj::test
