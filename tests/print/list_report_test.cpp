// The list reports: the members' lines, the pattern on the printer and in a
// print file, and what a report does when its source cannot be read.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/app_state.h"
#include "base/text_file.h"
#include "print/list_report_lists.h"
#include "print/list_reports.h"
#include "print/print_fixture.h"
#include "recipe/droplists.h"
#include "shop/conversion_report.h"
#include "shop/coupons.h"
#include "shop/price_list.h"
#include "shop/shopping_list_file.h"
#include "shop/unit_conversions.h"
#include "store/limits.h"
#include "support/temp_dir.h"

namespace mj::test {
namespace {

using K = ListReportKind;

// Fills the name out to 60 characters with blanks, so every index entry has the same fixed width.
RecipeIndexEntry Entry(const std::string& name) {
  RecipeIndexEntry entry;
  entry.name = name;
  entry.name.resize(60, ' ');
  return entry;
}

// Each entry gets the same second field; only the ingredient list is built with withLinks set.
Droplist ListOf(std::initializer_list<const char*> entries, bool withLinks = false) {
  Droplist list(withLinks);
  for (const char* entry : entries) list.Append(entry, "M42^00117");
  return list;
}

// A user folder with one of every list and an open cookbook held in memory:
// five recipes in four categories, one of them empty and one with a single
// recipe.
class ListReportTest : public PrintTest {
 protected:
  // OmitMJTHeader is set so print files start with the report title, with no dated heading line
  // above it.
  ListReportTest() {
    settings.Set("OmitMJTHeader", "yes");
    // The list files below are written into this folder by name, and the reports look for them
    // there.
    state.folders.user = dir.path();
    OpenCookbook();
    WriteDroplistFile(dir.File("ingred.lst"), ListOf({"flour", "butter", "sugar", "eggs"}, true));
    WriteDroplistFile(dir.File("units.lst"),
                      ListOf({"cup", "tbsp", "tsp", "lb", "oz", "pinch", "clove"}));
    WriteDroplistFile(dir.File("prep.lst"), ListOf({"chopped", "sifted"}));
    WriteDroplistFile(dir.File("miscitem.lst"), ListOf({"paper towels"}));
    WriteDroplistFile(dir.File("brand.lst"), ListOf({"Dairyland", "Millers", "Nonna's Own"}));
    state.shoppingListPath = dir.File("latest.shp");
    WriteShoppingListFile(
        state.shoppingListPath,
        {{"flour", "lb", "2.50"}, {"milk", "gal", "1"}, {"eggs", "doz", "1 1/2"}});
    state.priceListPath = dir.File("price.lst");
    // Two stores; each item carries one price and one aisle per store, in store order.
    WritePriceList(state.priceListPath, {{"Acme Market", "Bell"},
                                         {{"flour", "lb", {5000, 4500}, {"3", "A12"}},
                                          {"milk", "gal", {29900, 0}, {"7", " "}}}});
    // The coupon path is derived from state.folders, so it must come after the user folder is set
    // above.
    WriteCouponFile(CouponFilePath(state.folders),
                    {{"milk", "Dairyland", "gal", "0.50", "2030-01-31"}});
    // Not in the table's sorted order: the report keeps the file's.
    WriteFileAtomic(dir.File("unitcvrt.lst"),
                    ConversionFileBytes({{"flour", "cup", 4.25, "oz"}, {"*", "cup", 0.5, "lb"}}));
  }

  // The categories are given out of order and in mixed case; the reports sort them ignoring case,
  // giving Breads, cakes, desserts, soups.
  void OpenCookbook() {
    CookbookState& book = state.cookbook;
    book.paths = SetCookbookPaths(dir.File("book.qkf"));
    book.categoryNames = {"soups", "Breads", "cakes", "desserts"};
    const struct {
      const char* name;
      const char* flags;
    } recipes[] = {{"Zucchini bread", "0100"},
                   {"apple pie", "0001"},
                   {"Beef stew", "1000"},
                   {"Apple crumble", "0001"},
                   {"corn soup", "1000"}};
    for (const auto& recipe : recipes) {
      book.tables.RT.push_back(Entry(recipe.name));
      // Each character of the flags string stands for one category by position. Trace: "Zucchini
      // bread" with "0100" belongs to Breads only, so Breads has 1 recipe, cakes 0, desserts 2 and
      // soups 2.
      std::string flags(kMaxCategories, '0');
      flags.replace(0, 4, recipe.flags);
      book.tables.categoryFlags.push_back(flags);
    }
    // NumRecipe is kept separately from the table size; whichever test appends entries must set it
    // again.
    book.NumRecipe = static_cast<int>(book.tables.RT.size());
  }

  // The report in a print file, the folder's path shown as "<dir>".
  std::string ToFile(K kind, const ListReportOptions& options = {}) {
    // Each call reopens the same out.txt, so the file holds only the latest report.
    const std::string out = dir.File("out.txt");
    EXPECT_TRUE(engine.OpenPrintFileAt(out));
    // The report's return value is kept in printed for the tests to check.
    printed = PrintListReport(state, engine, kind, ui, {}, options);
    std::string text = ReadWholeFile(out);
    // Replaces every occurrence; "<dir>" never contains the path itself, so the loop ends. The
    // golden files then don't depend on the temporary folder.
    for (std::size_t at; (at = text.find(dir.path())) != std::string::npos;)
      text.replace(at, dir.path().size(), "<dir>");
    return text;
  }
  std::vector<std::string> FileLines(K kind, const ListReportOptions& options = {}) {
    return SplitLines(ToFile(kind, options));
  }

  // Declared before state and printed, so the folder exists before the constructor body writes
  // into it.
  TempDir dir;
  AppState state;
  bool printed = false;
};

// Maps a member name to its expected text, e.g. "brands" to
// <fixtures>/print/list_reports/brands.txt.
std::string Golden(std::string_view member) {
  return ReadWholeFile(std::string(MARJOLET_FIXTURES) + "/print/list_reports/" +
                       std::string(member) + ".txt");
}

// MemberOf must return the table's own object, which is why addresses are compared; an unknown
// name gives nullptr. Of the kinds checked, the three cost reports need cost and aisles does not.
TEST(ListReportMembersTest, EveryKindHasOneMemberFoundByItsName) {
  const std::vector<ListReportMember>& members = ListReportMembers();
  ASSERT_EQ(members.size(), 15u);
  for (const ListReportMember& member : members) {
    SCOPED_TRACE(std::string(member.name));
    EXPECT_EQ(&MemberOf(member.kind), &member);
    EXPECT_EQ(FindListReport(member.name), &member);
    EXPECT_FALSE(member.title.empty());
    EXPECT_FALSE(member.errorText.empty());
  }
  EXPECT_EQ(FindListReport("menu"), nullptr);
  for (const K kind : {K::kListCost, K::kLowPriceList, K::kPrices})
    EXPECT_TRUE(MemberOf(kind).needsCost);
  EXPECT_FALSE(MemberOf(K::kAisles).needsCost);
}

TEST(ThreeAcrossTest, EntriesFillLinesOfThreeAtColumns1_36_71) {
  const struct {
    int entries;
    std::vector<std::size_t> perLine;
  } cases[] = {{0, {}}, {1, {1}}, {3, {3}}, {4, {3, 1}}, {7, {3, 3, 1}}, {8, {3, 3, 2}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entries);
    std::vector<std::string> entries;
    for (int i = 1; i <= c.entries; ++i) entries.push_back("entry " + std::to_string(i));
    const std::vector<PrintLine> lines = ThreeAcrossLines(entries);
    ASSERT_EQ(lines.size(), c.perLine.size());
    // next runs across lines, so the order of entries is checked through the whole output, not
    // line by line.
    int next = 1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      ASSERT_EQ(lines[i].size(), c.perLine[i]);
      const int columns[] = {1, 36, 71};
      for (std::size_t k = 0; k < lines[i].size(); ++k) {
        EXPECT_EQ(lines[i][k].column, columns[k]);
        EXPECT_EQ(lines[i][k].text, "entry " + std::to_string(next++));
      }
    }
  }
}

// Each member's print file: the title, a blank line and the body in the
// same columns as on paper, without page breaks.
TEST_F(ListReportTest, EachMemberInAPrintFile) {
  const struct {
    K kind;
    const char* golden;
  } members[] = {
      {K::kRecipeNames, "names"},
      {K::kCategories, "categories"},
      {K::kIngredients, "ingredients"},
      {K::kUnits, "units"},
      {K::kPreparations, "preparations"},
      {K::kMiscItems, "misc_items"},
      {K::kBrands, "brands"},
      {K::kShoppingList, "shopping_list"},
      {K::kListCost, "list_cost"},
      {K::kLowPriceList, "low_price_list"},
      {K::kStoreNames, "store_names"},
      {K::kPrices, "prices"},
      {K::kAisles, "aisles"},
      {K::kCoupons, "coupons"},
      {K::kConversions, "conversions"},
  };
  // Keeps this table in step with the member list, so a new kind without a golden file fails here.
  ASSERT_EQ(std::size(members), ListReportMembers().size());
  for (const auto& member : members) {
    SCOPED_TRACE(member.golden);
    // Every report adds its own completion message, so the messages are cleared before each
    // member.
    ui.messages.clear();
    EXPECT_EQ(ToFile(member.kind), Golden(member.golden));
    EXPECT_TRUE(printed);
    EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{"Print-to-file is complete.\r\rOutput "
                                                          "file:\r\r" +
                                                          dir.File("out.txt")});
    // A print file sends nothing to the printer.
    EXPECT_TRUE(printer.sent.empty());
  }
}

// Answering No gives counts only, with "1 recipe" singular and "0 recipes" plural. Answering Yes
// lists each category's recipes, sorted ignoring case and indented four blanks, with a blank line
// after every category, the empty one too.
TEST_F(ListReportTest, CategoriesAskWhetherToNameEachCategorysRecipes) {
  ui.answers = {Answer::kNo};
  const std::vector<std::string> without = FileLines(K::kCategories);
  ASSERT_EQ(ui.questions.size(), 1u);
  EXPECT_EQ(ui.questions[0],
            "Preparing to print recipe categories.  Include recipe names in each category?");
  EXPECT_EQ(without,
            (std::vector<std::string>{"RECIPE CATEGORIES:", "", "Cookbook:", "<dir>/book.qkf", "",
                                      "Breads  (1 recipe)", "cakes  (0 recipes)",
                                      "desserts  (2 recipes)", "soups  (2 recipes)"}));

  ui.answers = {Answer::kYes};
  EXPECT_EQ(FileLines(K::kCategories),
            (std::vector<std::string>{"RECIPE CATEGORIES:", "", "Cookbook:", "<dir>/book.qkf", "",
                                      "Breads  (1 recipe)", "    Zucchini bread", "",
                                      "cakes  (0 recipes)", "", "desserts  (2 recipes)",
                                      "    Apple crumble", "    apple pie", "",
                                      "soups  (2 recipes)", "    Beef stew", "    corn soup", ""}));

  // The caller that asked first is not asked again.
  ui.questions.clear();
  // A caller that already has the answer passes it in, and the question is then skipped.
  ListReportOptions answered;
  answered.recipeNamesInCategories = false;
  EXPECT_EQ(FileLines(K::kCategories, answered), without);
  EXPECT_TRUE(ui.questions.empty());
}

// Cancel ends the report before anything is written, and the engine leaves print-to-file mode.
TEST_F(ListReportTest, CancellingTheCategoriesQuestionEndsTheReport) {
  ui.answers = {Answer::kCancel};
  EXPECT_EQ(ToFile(K::kCategories), "");
  EXPECT_FALSE(printed);
  EXPECT_FALSE(engine.PrintToFile());
}

// The list file starts with a count and then quoted names. The report names the file instead of
// the cookbook, sorts the names, and prints them without quotes or counts.
TEST_F(ListReportTest, ACategoryListFileHasNamesWithoutCounts) {
  WriteTextLinesAtomic(dir.File("catlist.def"), {"3", "\"soups\"", "\"Breads\"", "\"cakes\""});
  ASSERT_TRUE(engine.OpenPrintFileAt(dir.File("out.txt")));
  EXPECT_TRUE(PrintListReport(state, engine, K::kCategories, ui, dir.File("catlist.def")));
  EXPECT_TRUE(ui.questions.empty());
  EXPECT_EQ(ReadTextLines(dir.File("out.txt")),
            (std::vector<std::string>{"RECIPE CATEGORIES:", "", "Category list:",
                                      dir.File("catlist.def"), "", "Breads", "cakes", "soups"}));
}

// A list that cannot be read ends its report with the message; the print
// file in progress is finished, and the next report prints as before.
TEST_F(ListReportTest, AnUnreadableListEndsThatReportWithTheMessage) {
  // The missing file gives error 53 with its path. The print file is still finished, so the
  // completion notice follows.
  std::filesystem::remove(dir.File("units.lst"));
  EXPECT_EQ(ToFile(K::kUnits), "");
  EXPECT_FALSE(printed);
  EXPECT_EQ(ui.MessageTexts(),
            (std::vector<std::string>{
                "VB Error 53 printing ingredient units.\r\r" + dir.File("units.lst"),
                "Print-to-file is complete.\r\rOutput file:\r\r" + dir.File("out.txt")}));
  EXPECT_FALSE(engine.PrintToFile());

  // The failure does not carry over: the next report matches its golden file.
  ui.messages.clear();
  EXPECT_EQ(ToFile(K::kBrands), Golden("brands"));
  EXPECT_TRUE(printed);
}

// Three ways to have nothing to price: no list path, a list file that is missing, and a list whose
// items have no prices.
TEST_F(ListReportTest, ShoppingReportsWithoutAListOrPricesSayWhy) {
  const struct {
    K kind;
    std::string listPath;
    std::string message;
  } cases[] = {
      {K::kShoppingList, "", "No shopping list found."},
      {K::kListCost, dir.File("gone.shp"), "No shopping list found."},
      {K::kLowPriceList, dir.File("unpriced.shp"),
       "No prices found for items in latest shopping list."},
  };
  // saffron is not in the price list, so no item of this list has a price.
  WriteShoppingListFile(dir.File("unpriced.shp"), {{"saffron", "g", "1"}});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    ui.messages.clear();
    state.shoppingListPath = c.listPath;
    EXPECT_EQ(ToFile(c.kind), "");
    EXPECT_FALSE(printed);
    // Only the first of the two messages is checked against the case.
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text, c.message);
  }
}

// On the printer: the page start with the title, every line checked for a
// page break, the document sent and the chosen font applied again.
TEST_F(ListReportTest, OnThePrinterLongReportsBreakPages) {
  // With the heading on and 155 names, the report runs to at least three pages; the heading is
  // entry 0 of the first page, so the title is at 1.
  settings.Set("OmitMJTHeader", "no");
  for (int n = 1; n <= 150; ++n)
    state.cookbook.tables.RT.push_back(Entry("Extra " + std::to_string(n)));
  state.cookbook.NumRecipe = static_cast<int>(state.cookbook.tables.RT.size());
  Ready();
  EXPECT_TRUE(PrintListReport(state, engine, K::kRecipeNames, ui));
  ASSERT_EQ(printer.sent.size(), 1u);
  const auto& pages = printer.sent[0];
  ASSERT_GE(pages.size(), 3u);
  EXPECT_EQ(pages[0][1].text, "RECIPE NAMES:");
  EXPECT_EQ(pages[0][2].text, "Cookbook:");
  EXPECT_EQ(pages[1][0].text, "Page 2");
  // After the document is sent, the printer is back on the chosen font.
  EXPECT_EQ(printer.Font(), engine.ChosenFont());
  EXPECT_TRUE(ui.messages.empty());
}

// 120 items push the aisle report past one page; every later page repeats the price heading after
// the page number.
TEST_F(ListReportTest, ThePriceHeadingStandsAtTheTopOfEveryPage) {
  PriceList many{{"Acme Market", "Bell"}, {}};
  for (int i = 1; i <= 120; ++i)
    many.items.push_back({"item " + std::to_string(1000 + i), "lb", {100, 200}, {"1", "2"}});
  WritePriceList(state.priceListPath, many);
  Ready();
  EXPECT_TRUE(PrintListReport(state, engine, K::kAisles, ui));
  ASSERT_EQ(printer.sent.size(), 1u);
  const auto& pages = printer.sent[0];
  ASSERT_GE(pages.size(), 2u);
  for (std::size_t p = 1; p < pages.size(); ++p) {
    SCOPED_TRACE(p);
    // "Page n", then the two lines of store names, the captions, the rule.
    EXPECT_EQ(pages[p][0].text, "Page " + std::to_string(p + 1));
    // The first store name is split over two heading lines, so its first line is "Acme ".
    EXPECT_EQ(pages[p][1].text, "Acme ");
    EXPECT_EQ(pages[p][5].text, "Item:");
    EXPECT_EQ(pages[p][7].text, std::string(60, '-'));
  }
}

TEST_F(ListReportTest, APrinterFailureShowsTheMembersErrorAndEndsTheDocument) {
  // The fourth print call fails, part way through the first page.
  printer.failPrintAt = 4;
  Ready();
  EXPECT_FALSE(PrintListReport(state, engine, K::kRecipeNames, ui));
  // The message uses the member's own error text, not the engine's generic start-of-page advice.
  EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{"VB Error 482 printing recipe names."});
  // What was printed before the failure went out with the ended document.
  EXPECT_EQ(printer.sent.size(), 1u);
}

// The first call shows the file dialog, since print-to-file is on. Finishing the file turns that
// mode off, so the second call shows the printer dialog; with no answer queued it is cancelled.
// The third call is chosen. So both recorded printer-dialog titles come from the second and third
// calls, and only the successful printer start shows the progress caption.
TEST_F(ListReportTest, BeginningAReportChoosesTheFileOrThePrinter) {
  engine.SetPrintToFile(true);
  ui.ChooseNext(dir.File("report.txt"));
  ASSERT_TRUE(BeginListReport(state, engine, ListReportKind::kUnits, ui));
  EXPECT_EQ(ui.dialogs.at(0).title, "Specify File for Print");
  EXPECT_EQ(engine.PrintFilePath(), dir.File("report.txt"));
  ASSERT_TRUE(engine.FinishPrintFile());

  EXPECT_FALSE(BeginListReport(state, engine, ListReportKind::kUnits, ui));  // cancelled
  printer.dialogAnswers = {DialogOutcome::kChosen};
  ASSERT_TRUE(BeginListReport(state, engine, ListReportKind::kUnits, ui));
  EXPECT_EQ(printer.dialogTitles, (std::vector<std::string>{"Select Printer and Orientation",
                                                            "Select Printer and Orientation"}));
  EXPECT_EQ(ui.progressCaptions, std::vector<std::string>{"Printing..."});
}

// The conversion editor's print goes the same way as the reports: a print
// file is finished at the end.
TEST_F(ListReportTest, TheConversionEditorsPrintFinishesThePrintFile) {
  const std::string out = dir.File("conversions.txt");
  ASSERT_TRUE(engine.OpenPrintFileAt(out));
  ASSERT_TRUE(PrintConversionTable(engine, {{"*", "cup", "16", "tbsp"}}));
  EXPECT_FALSE(engine.PrintToFile());
  // rfind at position 0 tests that the file starts with the table title and CRLF.
  EXPECT_EQ(ReadWholeFile(out).rfind(std::string(kConversionTableTitle) + "\r\n", 0), 0u);
}

// Writing the print file first empties it: the file a report reads is asked
// for again, and stays as it was.
TEST_F(ListReportTest, APrintFileIsNeverTheReportsOwnSource) {
  // units.lst is picked first as the output file. Writing the print file would empty it, so the
  // choice is refused with a message and the dialog is shown again. The second pick is used, and
  // units.lst keeps its bytes.
  const std::string units = dir.File("units.lst");
  const std::string before = ReadWholeFile(units);
  engine.SetPrintToFile(true);
  ui.ChooseNext(units);
  ui.ChooseNext(dir.File("report.txt"));
  ASSERT_TRUE(BeginListReport(state, engine, ListReportKind::kUnits, ui));
  EXPECT_EQ(ui.dialogs.size(), 2u);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("a file the report reads"), std::string::npos);
  EXPECT_EQ(engine.PrintFilePath(), dir.File("report.txt"));
  EXPECT_EQ(ReadWholeFile(units), before);
  ASSERT_TRUE(engine.FinishPrintFile());
}

}  // namespace
}  // namespace mj::test
