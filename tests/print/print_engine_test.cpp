// The print engine on a recording printer: page arithmetic, the page start,
// page breaks, fonts and the failure messages.
#include <gtest/gtest.h>

#include "print/print_fixture.h"

namespace mj::test {
namespace {

// Margins are given as the settings hold them, as text in a unit; the expected origin and usable
// height are in twips.
struct MarginCase {
  const char* unit;
  const char* left;
  const char* top;
  const char* bottom;
  int leftTwips;
  int topTwips;
  int usableHeight;
};

class PageArithmeticTest : public PrintTest, public ::testing::WithParamInterface<MarginCase> {};

// The usable height is 15840 twips (11 in at 1440 per inch) less the top and bottom margins; the
// left margin moves only the x origin.
TEST_P(PageArithmeticTest, MarginsBecomeTheOriginAndTheUsableHeight) {
  const MarginCase& c = GetParam();
  SetMargins(c.unit, c.left, c.top, c.bottom);
  ASSERT_TRUE(Ready().StartPage("RECIPES:"));
  EXPECT_EQ(printer.originX, c.leftTwips);
  EXPECT_EQ(printer.originY, c.topTwips);
  EXPECT_EQ(engine.UsablePageHeight(), c.usableHeight);
  EXPECT_TRUE(ui.messages.empty());
}

// Centimetres convert at 567 twips, rounding halves up: 1.5 cm is 850.5, which gives 851, and
// "0,5" is read with a comma as 283.5, which gives 284. With any other unit the given numbers are
// ignored.
INSTANTIATE_TEST_SUITE_P(
    Units, PageArithmeticTest,
    ::testing::Values(MarginCase{"in", "1", "1", "1", 1440, 1440, 15840 - 2880},
                      MarginCase{"in", "0.75", "0.5", "1.25", 1080, 720, 15840 - 720 - 1800},
                      MarginCase{"cm", "2", "1.5", "3", 1134, 851, 15840 - 851 - 1701},
                      MarginCase{"cm", "0,5", "1", "1", 284, 567, 15840 - 1134},
                      // Any other unit prints with 2 cm margins.
                      MarginCase{"inches", "1", "1", "1", 1134, 1134, 15840 - 2268},
                      MarginCase{"", "5", "5", "5", 1134, 1134, 15840 - 2268}));

// The settings object afterwards holds the cm unit and margins of 2.
TEST_F(PrintTest, AnUnknownUnitBecomesCentimetresInMemoryOnly) {
  SetMargins("", "", "", "");
  ASSERT_TRUE(Ready().StartPage("RECIPES:"));
  EXPECT_EQ(settings.Get("MarginUnit"), "cm");
  EXPECT_EQ(settings.Get("LeftMargin"), "2");
  EXPECT_EQ(settings.Get("BottomMargin"), "2");
}

// The dated heading is padded to fixed widths and printed in 7-point Arial. The title's y is the
// top 1440, plus a blank line of 240, the heading's 168 and another blank of 240. After the
// heading the printer is back on Courier New.
TEST_F(PrintTest, PageStartPrintsTheHeadingInSmallArialThenTheTitle) {
  ASSERT_TRUE(Ready().StartPage("RECIPE CATEGORIES:"));
  const auto& page = printer.document[0];
  ASSERT_EQ(page.size(), 2u);
  const std::string dated = "MARJOLET             13 Dec 2026   10:30 am   ";
  EXPECT_EQ(page[0].text.substr(0, dated.size()), dated);
  EXPECT_EQ(page[0].font, (PrintFont{"Arial", 7, false, false}));
  // Blank line, heading (7 points: 168 twips), blank line, title.
  EXPECT_EQ(page[0].y, 1440 + 240);
  EXPECT_EQ(page[1].text, "RECIPE CATEGORIES:");
  EXPECT_EQ(page[1].font.name, "Courier New");
  EXPECT_EQ(page[1].y, 1440 + 240 + 168 + 240);
  EXPECT_EQ(engine.LinesLeft(), kLinesPerPage);
  EXPECT_EQ(printer.Font().name, "Courier New");
}

// Between titles the document is reset to one empty page, so each count covers only its own start.
TEST_F(PrintTest, RecipeTitlesPrintNoTitleLine) {
  for (const char* title : {"RECIPE:", "RECIPES:"}) {
    ASSERT_TRUE(Ready().StartPage(title));
    EXPECT_EQ(printer.Texts().size(), 1u) << title;  // the heading alone
    printer.document.assign(1, {});
  }
}

// Without the heading, two blank lines stand above the title, and the engine counts the larger
// number of lines left.
TEST_F(PrintTest, OmittedHeadingLeavesOneBlankLine) {
  settings.Set("OmitMJTHeader", "yes");
  ASSERT_TRUE(Ready().StartPage("RECIPE NAMES:"));
  ASSERT_EQ(printer.Texts(), std::vector<std::string>{"RECIPE NAMES:"});
  EXPECT_EQ(printer.document[0][0].y, 1440 + 240 + 240);
  EXPECT_EQ(engine.LinesLeft(), kLinesPerPageWithoutHeading);
}

// Hour 0 prints as 12 with "am".
TEST_F(PrintTest, HeadingTimeIsTwelveHour) {
  struct EveningClock : Clock {
    DateTime Now() const override { return {2027, 3, 4, 0, 5, 0, 4}; }
  } midnight;
  PrintEngine late(settings, ui, midnight, &printer);
  late.InitPrinterFont();
  ASSERT_TRUE(late.StartPage("RECIPES:"));
  const std::string dated = "MARJOLET             4 Mar 2027   12:05 am   ";
  EXPECT_EQ(printer.Texts()[0].substr(0, dated.size()), dated);
}

// Column n starts at the origin plus (n - 1) average character widths of 120 twips: column 11 is
// at 1440 + 1200. On the second line the 20-character text passes column 11, so "cup" starts at 20
// + 1 widths, on the same y.
TEST_F(PrintTest, ColumnsFollowTheAverageCharacterWidth) {
  Ready().StartPage("RECIPES:");
  printer.document.assign(1, {});
  engine.WriteLine(PrintLine{{1, "1.5"}, {11, "cups"}, {31, "flour; sifted"}});
  engine.WriteLine(PrintLine{{1, "a long quantity text"}, {11, "cup"}});
  const auto& page = printer.document[0];
  ASSERT_EQ(page.size(), 5u);
  EXPECT_EQ(page[0].x, 1440);
  EXPECT_EQ(page[1].x, 1440 + 10 * 120);
  EXPECT_EQ(page[2].x, 1440 + 30 * 120);
  // A column the line has passed: one blank's width after the text.
  EXPECT_EQ(page[4].x, 1440 + 21 * 120);
  EXPECT_EQ(page[4].y, page[3].y);
}

// Lines are written and checked until page 2 begins.
TEST_F(PrintTest, PageBreaksAtTheUsableHeightWithThePageNumber) {
  Ready().StartPage("RECIPES:");
  int lines = 0;
  while (printer.Page() == 1) {
    engine.WriteLine("line " + std::to_string(++lines));
    engine.CheckPageBreak();
  }
  // 12960 twips usable: the blank and heading lines take 408, each line 240.
  EXPECT_EQ(lines, (12960 - 408 + 239) / 240);
  EXPECT_EQ(printer.Texts(2), std::vector<std::string>{"Page 2"});
  EXPECT_EQ(printer.document[1][0].y, 1440);
  // After "Page 2", the current y is two lines down from the top.
  EXPECT_EQ(printer.CurrentY(), 480);
  EXPECT_EQ(engine.LinesLeft(), kLinesAfterPageBreak);
}

// Without a page number the new page starts at y 0, and the engine counts a different number of
// lines left.
TEST_F(PrintTest, OmittedPageNumbersLeaveTheNewPageEmpty) {
  settings.Set("OmitPageNo", "yes");
  Ready().StartPage("RECIPES:");
  engine.PageBreak();
  EXPECT_TRUE(printer.Texts(2).empty());
  EXPECT_EQ(printer.CurrentY(), 0);
  EXPECT_EQ(engine.LinesLeft(), kLinesAfterPageBreakWithoutNumber);
}

// The break happens when y reaches the usable height exactly, not one twip before.
TEST_F(PrintTest, NoPageBreakBeforeTheUsableHeight) {
  Ready().StartPage("RECIPES:");
  printer.MoveTo(0, engine.UsablePageHeight() - 1);
  engine.CheckPageBreak();
  EXPECT_EQ(printer.Page(), 1);
  printer.MoveTo(0, engine.UsablePageHeight());
  engine.CheckPageBreak();
  EXPECT_EQ(printer.Page(), 2);
}

struct FailureCase {
  const char* name;
  const char* unit;
  const char* left;
  const char* top;
  int failPrintAt;
  const char* message;
};

class StartPageFailureTest : public PrintTest, public ::testing::WithParamInterface<FailureCase> {};

// The "L=" marker names the step that failed: 2 for the left margin, 3 for the top, 3b when the
// margins leave no room on the page, 12 for the heading and 15 for the title. Input that is not a
// number, or "1e9" inches, gives error 13. Margins of 1 + 11 + 1 inches, taller than the page, or
// an enormous centimetre value give error 6. failPrintAt 1 and 2 fail the heading and the title.
TEST_P(StartPageFailureTest, NamesTheErrorTheStepAndTheAdvice) {
  const FailureCase& c = GetParam();
  SetMargins(c.unit, c.left, c.top, "1");
  printer.failPrintAt = c.failPrintAt;
  EXPECT_FALSE(Ready().StartPage("RECIPE NAMES:"));
  EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{c.message});
}

INSTANTIATE_TEST_SUITE_P(
    Messages, StartPageFailureTest,
    ::testing::Values(
        FailureCase{"MarginNoNumberCm", "cm", "abc", "1", 0,
                    "VB Error 13 during print operation. L=2\r\rYou may need to change your "
                    "international settings to recognize [.] as decimal rather than [,].  You "
                    "may also need to increase your margin settings (use File...Print "
                    "Setup...)."},
        FailureCase{"MarginNoNumberIn", "in", "1", "one", 0,
                    "VB Error 13 during print operation. L=3\r\rYou may need to change your "
                    "international settings to recognize [.] as decimal rather than [,].  You "
                    "may also need to increase your margin settings (use File...Print "
                    "Setup...)."},
        FailureCase{"MarginsHigherThanThePage", "in", "1", "11", 0,
                    "VB Error 6 during print operation. L=3b\r\rYou may want to try increasing "
                    "your margin settings (use File...Print Setup...)."},
        FailureCase{"MarginOutOfRange", "in", "1e9", "1", 0,
                    "VB Error 13 during print operation. L=3\r\rYou may need to change your "
                    "international settings to recognize [.] as decimal rather than [,].  You "
                    "may also need to increase your margin settings (use File...Print "
                    "Setup...)."},
        FailureCase{"HugeMargin", "cm", "99999999999", "1", 0,
                    "VB Error 6 during print operation. L=2\r\rYou may want to try increasing "
                    "your margin settings (use File...Print Setup...)."},
        FailureCase{"PrinterFailsOnTheHeading", "in", "1", "1", 1,
                    "VB Error 482 during print operation. L=12\r\rMake sure your printer is "
                    "online, and check your default printer settings."},
        FailureCase{"PrinterFailsOnTheTitle", "in", "1", "1", 2,
                    "VB Error 482 during print operation. L=15\r\rMake sure your printer is "
                    "online, and check your default printer settings."}),
    [](const auto& info) { return std::string(info.param.name); });

// The size may have a fraction, and bold is read from the text "True".
TEST_F(PrintTest, SavedFontIsAppliedWhenThePrinterHasIt) {
  settings.Set("FontName", "Arial");
  settings.Set("FontSize", "12.5");
  settings.Set("FontBold", "True");
  Ready();
  EXPECT_TRUE(engine.PrinterAvailable());
  EXPECT_EQ(printer.Font(), (PrintFont{"Arial", 12.5, true, false}));
  EXPECT_EQ(engine.ChosenFont(), printer.Font());
  EXPECT_TRUE(ui.messages.empty());
}

// The message names the printer's default font. The saved italic setting is still applied to it,
// at size 10.
TEST_F(PrintTest, UnknownFontKeepsThePrintersFontAfterTheMessage) {
  settings.Set("FontName", "Nowhere Sans");
  settings.Set("FontItalic", "True");
  Ready();
  EXPECT_TRUE(engine.PrinterAvailable());
  EXPECT_EQ(ui.MessageTexts(),
            std::vector<std::string>{
                "Could not find font selected in Print Setup. Using default... \r\rCourier New"});
  EXPECT_EQ(printer.Font(), (PrintFont{"Courier New", 10, false, true}));
}

// With no fonts there is a message, but the printer stays usable.
TEST_F(PrintTest, PrinterWithoutFontsIsReported) {
  printer.fonts.clear();
  Ready();
  EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{"No fonts found for printer."});
  EXPECT_TRUE(engine.PrinterAvailable());
}

TEST_F(PrintTest, SettingsWithoutAFontLeaveThePrintersFont) {
  settings.Set("FontName", "");
  settings.Set("FontSize", "");
  Ready();
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(engine.PrinterAvailable());
  EXPECT_EQ(printer.Font(), (PrintFont{"Courier New", 10, false, false}));
}

// A size that is not a number turns printing off for the rest of the run, unlike an unknown font
// name.
TEST_F(PrintTest, InvalidFontSizeMakesThePrinterUnavailable) {
  settings.Set("FontSize", "huge");
  Ready();
  EXPECT_FALSE(engine.PrinterAvailable());
  EXPECT_EQ(ui.MessageTexts(),
            std::vector<std::string>{
                "VB Error 380 initializing printer.  Check your font setting (FontName, "
                "FontSize, FontBold, FontItalic) in mjt.ini.  Continuing without Print "
                "capability."});
}

// Without a printer, ChoosePrinter succeeds only in print-to-file mode.
TEST_F(PrintTest, NoPrinterPrintsOnlyToFiles) {
  PrintEngine noPrinter(settings, ui, clock, nullptr);
  noPrinter.InitPrinterFont();
  EXPECT_FALSE(noPrinter.PrinterAvailable());
  EXPECT_FALSE(noPrinter.ChoosePrinter());
  noPrinter.SetPrintToFile(true);
  EXPECT_TRUE(noPrinter.ChoosePrinter());
}

// Dialog answers are used in order. In print-to-file mode no dialog is shown, so the title count
// stays at two.
TEST_F(PrintTest, ChoosingThePrinterShowsItsDialogUnlessPrintingToAFile) {
  Ready();
  printer.dialogAnswers = {DialogOutcome::kChosen, DialogOutcome::kCancelled};
  EXPECT_TRUE(engine.ChoosePrinter());
  EXPECT_FALSE(engine.ChoosePrinter());
  EXPECT_EQ(printer.dialogTitles, std::vector<std::string>(2, "Select Printer and Orientation"));
  engine.SetPrintToFile(true);
  EXPECT_TRUE(engine.ChoosePrinter());
  EXPECT_EQ(printer.dialogTitles.size(), 2u);
  EXPECT_TRUE(ui.messages.empty());
}

// The printer's dialog error code is shown in the message.
TEST_F(PrintTest, FailingPrinterDialogIsReported) {
  printer.dialogError = 28663;
  EXPECT_FALSE(Ready().ChoosePrinter());
  EXPECT_EQ(ui.MessageTexts(),
            std::vector<std::string>{"Error 28663 displaying Print Setup dialog."});
}

// StartPage and a page break make two pages, sent as one document; the printing window shows one
// "Printing..." caption.
TEST_F(PrintTest, EndDocumentSendsThePagesAndClosesThePrintingWindow) {
  Ready().ShowPrintingWindow();
  engine.StartPage("RECIPES:");
  engine.PageBreak();
  EXPECT_TRUE(engine.EndDocument());
  ASSERT_EQ(printer.sent.size(), 1u);
  EXPECT_EQ(printer.sent[0].size(), 2u);
  EXPECT_EQ(ui.progressCaptions, std::vector<std::string>{"Printing..."});
}

TEST_F(PrintTest, FailedEndDocumentIsReported) {
  Ready().StartPage("RECIPES:");
  printer.failEndDoc = true;
  EXPECT_FALSE(engine.EndDocument());
  EXPECT_EQ(ui.MessageTexts(),
            std::vector<std::string>{"Error 482 trying to print.\r\rMake sure your printer is "
                                     "connected and turned on."});
}

// Portrait is the default; the text follows the printer's orientation whenever it is read.
TEST_F(PrintTest, OrientationFollowsThePageShape) {
  EXPECT_EQ(engine.OrientationText(), "Portrait");
  printer.orientation = PageOrientation::kLandscape;
  EXPECT_EQ(engine.OrientationText(), "Landscape");
}

}  // namespace
}  // namespace mj::test
