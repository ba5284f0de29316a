// The coupon file, the coupon editor's rules, the matching coupons of a
// shopping list and the printed coupon reports.
#include <gtest/gtest.h>

#include "base/file_error.h"
#include "base/text_file.h"
#include "print/print_fixture.h"
#include "shop/coupon_report.h"
#include "shop/coupons.h"
#include "shop/coupons_editor.h"
#include "shop/coupons_match.h"
#include "shop/shopping_list_report.h"
#include "support/temp_dir.h"

namespace mj::test {
namespace {

// The editor shows exactly this text when it opens an uncounted file; the other readers quote only
// kOldCouponLayout inside messages of their own.
const std::string kOldLayoutMessage =
    "Error 13 reading or using coupon.lst.\r\rIt appears you are using an old coupon.lst format "
    "(pre-v3.07).  Try adding the coupon count as a top line in coupon.lst (edit with any text "
    "editor -- save a copy first!)";

// Gives the path of a golden file, not its contents, so each report test reads it as lines.
std::string Golden(const std::string& name) {
  return std::string(MARJOLET_FIXTURES) + "/coupons/" + name;
}

class CouponFileTest : public ::testing::Test {
 protected:
  // Replaces the whole coupon.lst on each call, so each table case sees only its own bytes.
  std::string Write(const std::string& bytes) {
    WriteFileAtomic(path, bytes);
    return path;
  }
  TempDir dir;
  // Built from dir, which is declared above and so initialised first; it names the file but
  // creates nothing.
  std::string path = dir.File("coupon.lst");
  // Collects messages and questions and hands out queued answers, so tests check what would have
  // been shown.
  ScriptedUi ui;
};

TEST_F(CouponFileTest, ReadsTheCountedLayoutAndRefusesOthers) {
  // The first line must be a count. A smaller count reads that many records and ignores the rest.
  // A file starting with a record fails with the type error. A count beyond the records, or a
  // record with fewer than five fields, fails with the past-end error.
  const struct {
    const char* name;
    const char* bytes;
    int error;  // 0: reads
    std::size_t coupons;
  } cases[] = {
      {"counted",
       "2\r\n\"flour\",\"Gold\",\"5 lb\",\"0.50\",\"2000-03-11\"\r\n"
       "\"milk\",\"Acme\",\"*\",\"0.25\",\"2000-03-09\"\r\n",
       0, 2},
      {"count below lines", "1\r\n\"a\",\"b\",\"c\",\"1.00\",\"2000-01-01\"\r\n\"x\"\r\n", 0, 1},
      {"empty file", "", 0, 0},
      {"old layout", "\"flour\",\"Gold\",\"5 lb\",\"0.50\",\"2000-03-11\"\r\n", kErrTypeMismatch,
       0},
      {"count beyond lines", "3\r\n\"a\",\"b\",\"c\",\"1.00\",\"2000-01-01\"\r\n", kErrInputPastEnd,
       0},
      {"short record", "1\r\n\"a\",\"b\",\"c\"\r\n", kErrInputPastEnd, 0},
  };
  for (const auto& c : cases) {
    Write(c.bytes);
    // A case that expects an error but reads fine fails on the error check; a thrown FileError
    // must carry the case's number.
    try {
      EXPECT_EQ(ReadCouponFile(path).size(), c.coupons) << c.name;
      EXPECT_EQ(c.error, 0) << c.name;
    } catch (const FileError& e) {
      EXPECT_EQ(e.number(), c.error) << c.name;
    }
  }
}

TEST_F(CouponFileTest, WritingAndReadingKeepEveryField) {
  const std::vector<Coupon> coupons = {{"flour, bread", "Gold", "5 lb", "0.50", "2000-03-11"},
                                       {"milk", "Acme", "*", "0.25", "1999-12-31"}};
  WriteCouponFile(path, coupons);
  // The written form is the count line, then each coupon's five fields quoted and comma-separated,
  // with CRLF line ends; the comma inside the item stays inside its quotes.
  EXPECT_EQ(ReadWholeFile(path),
            "2\r\n\"flour, bread\",\"Gold\",\"5 lb\",\"0.50\",\"2000-03-11\"\r\n"
            "\"milk\",\"Acme\",\"*\",\"0.25\",\"1999-12-31\"\r\n");
  EXPECT_EQ(ReadCouponFile(path), coupons);
}

TEST_F(CouponFileTest, AnAbsentFileHoldsNoCoupons) {
  EXPECT_TRUE(ReadCouponFile(dir.File("none.lst")).empty());
  // The editor opens an absent file as an empty list rather than failing.
  CouponEditor editor(dir.File("none.lst"));
  EXPECT_TRUE(editor.Open(ui));
  EXPECT_EQ(editor.CountText(), "0 item(s):");
}

TEST_F(CouponFileTest, MarksComeFromTrimmedItems) {
  Write("1\r\n\" flour \",\"Gold\",\"*\",\"0.50\",\"2000-03-11\"\r\n");
  CouponMarks marks;
  // The second argument names the caller; it appears in the error message, as the last test in
  // this file shows.
  ASSERT_TRUE(LoadCouponMarks(path, "PrintShoppingList", marks, ui));
  // Items are trimmed on both sides but compared with case, so the file's " flour " marks "flour
  // " and not "Flour". A mark is "C", otherwise a space, and an empty CouponMarks marks nothing.
  EXPECT_EQ(marks.HasCoupon("flour   "), "C");
  EXPECT_EQ(marks.HasCoupon("Flour"), " ");
  EXPECT_EQ(CouponMarks().HasCoupon("flour"), " ");
}

TEST_F(CouponFileTest, AnOldLayoutStopsEveryReader) {
  // Each of the three readers reports once and fails; none of them rewrites the file, as the last
  // check shows.
  Write("\"flour\",\"Gold\",\"5 lb\",\"0.50\",\"2000-03-11\"\r\n");
  CouponEditor editor(path);
  EXPECT_FALSE(editor.Open(ui));
  EXPECT_TRUE(editor.rows().empty());
  CouponMarks marks;
  EXPECT_FALSE(LoadCouponMarks(path, "PrintShoppingList", marks, ui));
  // Failure here is an empty optional, unlike the empty vector in NoMatchIsReported.
  EXPECT_FALSE(FindCoupons(path, {{"flour", "cup", "1"}}, ui));
  ASSERT_EQ(ui.messages.size(), 3u);
  EXPECT_EQ(ui.messages[0].text, kOldLayoutMessage);
  EXPECT_NE(ui.messages[1].text.find(std::string(kOldCouponLayout)), std::string::npos);
  EXPECT_EQ(ui.messages[2].text, "13\rProbable error in coupon.lst or file not found.\r" +
                                     std::string(kOldCouponLayout));
  EXPECT_EQ(ReadWholeFile(path), "\"flour\",\"Gold\",\"5 lb\",\"0.50\",\"2000-03-11\"\r\n");
}

class CouponEditorTest : public CouponFileTest {
 protected:
  // Writes the coupons in stored form before opening them, and fails the test if Open refuses; the
  // editor is returned by value.
  CouponEditor Opened(const std::vector<Coupon>& coupons) {
    WriteCouponFile(path, coupons);
    CouponEditor editor(path);
    EXPECT_TRUE(editor.Open(ui));
    return editor;
  }
  // Joins item and expiration with a slash, the two fields that the sort and expiry tests look at.
  static std::vector<std::string> Items(const CouponEditor& editor) {
    std::vector<std::string> items;
    for (const Coupon& c : editor.rows()) items.push_back(c.item + "/" + c.expiration);
    return items;
  }
};

TEST_F(CouponEditorTest, OpeningFormatsAndSortsWithoutRegardToCase) {
  // Opening rewrites each date to year-month-day, whatever form it had. It pads each discount to
  // two decimals (".5" becomes "0.50") and sorts by item ignoring case, all without counting as a
  // change.
  CouponEditor editor = Opened({{"sugar", "B", "*", "1", "3/5/2000"},
                                {"Flour", "A", "*", ".5", "2000-03-11"},
                                {"apples", "C", "*", "2.25", "11-Mar-2000"}});
  EXPECT_EQ(Items(editor), (std::vector<std::string>{"apples/2000-03-11", "Flour/2000-03-11",
                                                     "sugar/2000-03-05"}));
  EXPECT_EQ(editor.rows()[1].discount, "0.50");
  EXPECT_EQ(editor.rows()[2].discount, "1.00");
  EXPECT_FALSE(editor.changed());
}

TEST_F(CouponEditorTest, DeleteExpiredWithAFixedToday) {
  // A fixed today, so the results do not depend on the clock.
  const CalendarDate today{2000, 3, 10};
  // A coupon is expired on the day it names, so today's goes along with the day before's. When
  // every row goes, one placeholder row stays, dated today in day-month-name form. Rows that stay
  // keep their order, and no message is shown.
  const struct {
    const char* name;
    std::vector<Coupon> coupons;
    std::vector<std::string> kept;
    std::size_t removed;
  } cases[] = {
      {"the day before and today go",
       {{"a", "x", "*", "1.00", "2000-03-09"},
        {"b", "x", "*", "1.00", "2000-03-10"},
        {"c", "x", "*", "1.00", "2000-03-11"}},
       {"c/2000-03-11"},
       2},
      {"all expired leave the placeholder",
       {{"a", "x", "*", "1.00", "1999-12-31"}, {"b", "x", "*", "1.00", "2000-03-10"}},
       {"PLACEHOLDER (FAKE) COUPON/10-Mar-2000"},
       2},
      {"order of the kept is kept",
       {{"z", "x", "*", "1.00", "2001-01-01"}, {"a", "x", "*", "1.00", "2000-04-01"}},
       {"z/2001-01-01", "a/2000-04-01"},
       0},
  };
  for (const auto& c : cases) {
    std::vector<Coupon> rows = c.coupons;
    EXPECT_EQ(DeleteExpiredCoupons(rows, today, ui), c.removed) << c.name;
    std::vector<std::string> kept;
    for (const Coupon& row : rows) kept.push_back(row.item + "/" + row.expiration);
    EXPECT_EQ(kept, c.kept) << c.name;
  }
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(CouponEditorTest, ThePlaceholderIsSavedWithItsStoredDate) {
  // The placeholder shows today in day-month-name form but is saved in year-month-day form, with
  // brand, unit and discount empty.
  CouponEditor editor = Opened({{"a", "x", "*", "1.00", "2000-03-01"}});
  ASSERT_TRUE(editor.DeleteExpired({2000, 3, 10}, ui));
  ASSERT_TRUE(editor.changed());
  ASSERT_TRUE(editor.Save(ui));
  EXPECT_EQ(ReadWholeFile(path),
            "1\r\n\"PLACEHOLDER (FAKE) COUPON\",\"\",\"\",\"\",\"2000-03-10\"\r\n");
}

TEST_F(CouponEditorTest, AnIllegalDateStopsSortDeleteExpiredAndSaveWithoutChange) {
  // Sort, DeleteExpired and Save each check every date before acting and stop on the illegal one
  // with the same message. So the expired row "a" is not deleted and the file keeps its bytes.
  CouponEditor editor =
      Opened({{"a", "x", "*", "1.00", "2000-01-01"}, {"b", "x", "*", "1.00", "someday"}});
  const std::string before = ReadWholeFile(path);
  EXPECT_FALSE(editor.Sort(CouponOrder::kByDate, ui));
  EXPECT_FALSE(editor.DeleteExpired({2000, 3, 10}, ui));
  EXPECT_EQ(editor.rows().size(), 2u);
  EXPECT_FALSE(editor.changed());
  editor.DeleteRow(5);  // no such row: nothing happens
  // SetCell needs no date check and succeeds, giving Save an edit to write, which it still
  // refuses.
  ASSERT_TRUE(editor.SetCell(0, CouponColumn::kBrand, "y", ui));
  EXPECT_FALSE(editor.Save(ui));
  EXPECT_EQ(ReadWholeFile(path), before);
  ASSERT_EQ(ui.messages.size(), 3u);
  for (const auto& m : ui.messages) EXPECT_EQ(m.text, "For item:  b, someday is an illegal date.");
}

TEST_F(CouponEditorTest, SortOrders) {
  // Item and brand orders ignore case: "A" sorts before "b", and brands go Able, yes, Zed. "b" and
  // "c" share a date and keep their order under kByDate.
  const std::vector<Coupon> coupons = {{"b", "Zed", "*", "1.00", "2000-01-01"},
                                       {"A", "yes", "*", "1.00", "1999-12-31"},
                                       {"c", "Able", "*", "1.00", "2000-01-01"}};
  const struct {
    CouponOrder order;
    std::vector<std::string> items;
  } cases[] = {
      {CouponOrder::kByItem, {"A/1999-12-31", "b/2000-01-01", "c/2000-01-01"}},
      {CouponOrder::kByDate, {"A/1999-12-31", "b/2000-01-01", "c/2000-01-01"}},
      {CouponOrder::kByBrand, {"c/2000-01-01", "A/1999-12-31", "b/2000-01-01"}},
  };
  for (const auto& c : cases) {
    std::vector<Coupon> rows = coupons;
    ASSERT_TRUE(SortCoupons(rows, c.order, ui));
    std::vector<std::string> items;
    for (const Coupon& row : rows) items.push_back(row.item + "/" + row.expiration);
    EXPECT_EQ(items, c.items) << static_cast<int>(c.order);
  }
  // Dates shown in another form still sort as dates.
  std::vector<Coupon> shown = {{"x", "", "", "", "01-Jan-2000"}, {"y", "", "", "", "31-Dec-1999"}};
  ASSERT_TRUE(SortCoupons(shown, CouponOrder::kByDate, ui));
  EXPECT_EQ(shown[0].item, "y");
}

TEST_F(CouponEditorTest, AddChecksInOrder) {
  // The entry fields here are amount, item, brand, unit and date, and each case breaks one rule.
  // Only an empty amount asks to focus the discount field, and a blank unit counts as none. An
  // empty date gives the message with nothing in front. An item and brand already present raise a
  // question: No refuses silently and Yes adds.
  const struct {
    const char* name;
    CouponEntry entry;
    std::vector<Answer> answers;
    std::vector<std::string> messages;
    bool added;
    bool focusDiscount;
  } cases[] = {
      {"quote",
       {"1", "fl\"our", "Gold", "*", "11-Mar-2000"},
       {},
       {"Quotes not allowed in item, brand, or units."},
       false,
       false},
      {"empty amount",
       {"", "flour", "Gold", "*", "11-Mar-2000"},
       {},
       {"Amount must be numeric.  Please re-enter."},
       false,
       true},
      {"bad date",
       {"1", "flour", "Gold", "*", "31-Feb-2000"},
       {},
       {"31-Feb-2000 is an illegal date."},
       false,
       false},
      {"empty date", {"1", "flour", "Gold", "*", ""}, {}, {" is an illegal date."}, false, false},
      {"same item and brand, No",
       {"1", "milk", "Acme", "16 oz", "11-Mar-2000"},
       {Answer::kNo},
       {},
       false,
       false},
      {"same item and brand, Yes",
       {"1", "milk", "Acme", "16 oz", "11-Mar-2000"},
       {Answer::kYes},
       {},
       true,
       false},
      {"no item", {"1", "", "Gold", "*", "11-Mar-2000"}, {}, {"No item entered."}, false, false},
      {"no brand", {"1", "flour", "", "*", "11-Mar-2000"}, {}, {"No brand entered."}, false, false},
      {"no unit",
       {"1", "flour", "Gold", " ", "11-Mar-2000"},
       {},
       {"No unit entered. Use '*' for any size."},
       false,
       false},
      {"good", {"1.5", "flour", "Gold", "*", "2000-03-11"}, {}, {}, true, false},
  };
  for (const auto& c : cases) {
    // Each case gets a fresh editor holding one milk/Acme coupon, the one the duplicate cases
    // meet; the UI's records and answers are reset to the case's own.
    CouponEditor editor = Opened({{"milk", "Acme", "*", "0.25", "2000-04-01"}});
    ui.messages.clear();
    ui.questions.clear();
    ui.answers.assign(c.answers.begin(), c.answers.end());
    const CouponAddOutcome outcome = editor.Add(c.entry, ui);
    EXPECT_EQ(ui.MessageTexts(), c.messages) << c.name;
    EXPECT_EQ(outcome.row.has_value(), c.added) << c.name;
    EXPECT_EQ(outcome.focusDiscount, c.focusDiscount) << c.name;
    EXPECT_EQ(editor.changed(), c.added) << c.name;
    // Questions asked must equal answers queued, so only the duplicate cases ask anything.
    EXPECT_EQ(ui.questions.size(), c.answers.size()) << c.name;
  }
}

TEST_F(CouponEditorTest, AnAddedCouponTakesItsSortedPlaceInStoredForm) {
  CouponEditor editor = Opened(
      {{"apples", "A", "*", "1.00", "2000-04-01"}, {"milk", "Acme", "*", "0.25", "2000-04-01"}});
  // The new row is trimmed, its discount padded and its date turned to stored form; it lands at
  // index 1, between apples and milk.
  const CouponAddOutcome outcome = editor.Add({"1.5", " Flour ", "Gold", "*", "11-Mar-2000"}, ui);
  ASSERT_EQ(outcome.row, std::optional<std::size_t>(1));
  EXPECT_EQ(editor.rows()[1], (Coupon{"Flour", "Gold", "*", "1.50", "2000-03-11"}));
  EXPECT_EQ(editor.CountText(), "3 item(s):");
  ASSERT_TRUE(editor.Save(ui));
  // Save clears the changed flag, and the file then reads back as exactly the editor's rows.
  EXPECT_FALSE(editor.changed());
  EXPECT_EQ(ReadCouponFile(path), editor.rows());
}

TEST_F(CouponEditorTest, AnExpiredCalendarDateAsksFirst) {
  const CalendarDate today{2000, 3, 10};
  ui.answers = {Answer::kNo, Answer::kYes};
  // Only a date on or before today asks. This first call passes without a question; the second
  // gets No and fails; the third gets Yes and passes.
  EXPECT_TRUE(AcceptExpiration({2000, 3, 11}, today, ui));
  EXPECT_FALSE(AcceptExpiration({2000, 3, 10}, today, ui));
  EXPECT_TRUE(AcceptExpiration({1999, 1, 1}, today, ui));
  EXPECT_EQ(ui.questions, (std::vector<std::string>{"Coupon is already expired.\r\rContinue?",
                                                    "Coupon is already expired.\r\rContinue?"}));
}

TEST(CouponMatchTest, ACouponForTwoEntriesIsListedTwice) {
  const std::vector<Coupon> coupons = {{"flour", "Gold", "*", "0.50", "1999-01-01"},
                                       {"sugar", "Domino", "*", "0.25", "2000-01-01"},
                                       {"Apples", "Any", "*", "1.00", "2000-01-01"}};
  const std::vector<ShoppingItem> entries = {
      {"flour", "cup", "2"}, {"eggs", "each", "6"}, {" flour ", "lb", "1"}, {"apples", "lb", "1"}};
  // Matching trims entries, compares with case and takes no date. Flour matches the first and
  // third entries, so its coupon comes back twice, while "apples" misses "Apples".
  const std::vector<Coupon> rows = MatchingCoupons(coupons, entries);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], coupons[0]);
  EXPECT_EQ(rows[1], coupons[0]);
}

TEST_F(CouponFileTest, NoMatchIsReported) {
  Write("1\r\n\"sugar\",\"Domino\",\"*\",\"0.25\",\"2000-01-01\"\r\n");
  // With a readable file and no match, the result is an empty list plus one message, not a
  // failure.
  const std::optional<std::vector<Coupon>> rows = FindCoupons(path, {{"flour", "cup", "1"}}, ui);
  ASSERT_TRUE(rows);
  EXPECT_TRUE(rows->empty());
  EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{"No coupons found to match."});
}

class CouponReportTest : public PrintTest {
 protected:
  CouponReportTest() { settings.Set("OmitMJTHeader", "yes"); }
  // Compares lists of lines rather than raw bytes.
  std::vector<std::string> Printed() { return ReadTextLines(dir.File("out.txt")); }
  TempDir dir;
  const std::vector<Coupon> coupons = {{"flour", "Gold Medal", "5 lb", "0.5", "2000-03-11"},
                                       {"milk", "Acme", "*", "0.25", "1999-12-31"},
                                       {"PLACEHOLDER (FAKE) COUPON", "", "", "", "10-Mar-2000"}};
};

TEST_F(CouponReportTest, CouponListMatchesItsGoldenFile) {
  ASSERT_TRUE(engine.OpenPrintFileAt(dir.File("out.txt")));
  ASSERT_TRUE(PrintCouponList(engine, coupons));
  EXPECT_EQ(Printed(), ReadTextLines(Golden("coupon_list.txt")));
}

TEST_F(CouponReportTest, MatchingPrintMatchesItsGoldenFile) {
  ASSERT_TRUE(engine.OpenPrintFileAt(dir.File("out.txt")));
  // Two flour entries and one milk entry give three rows: the flour coupon twice and the milk
  // coupon once. The placeholder matches nothing.
  const std::vector<Coupon> rows =
      MatchingCoupons(coupons, {{"flour", "cup", "2"}, {"flour", "lb", "1"}, {"milk", "qt", "1"}});
  ASSERT_TRUE(PrintCouponMatches(engine, {2000, 3, 10, 14, 5, 0, 5},
                                 MenuPeriod{{2000, 3, 6}, {2000, 3, 12}}, rows));
  EXPECT_EQ(Printed(), ReadTextLines(Golden("coupon_match.txt")));
}

TEST_F(CouponReportTest, ShoppingListMarksEntriesWithACoupon) {
  const std::string list = dir.File("week.shp");
  // The milk entry has a trailing space and an unquoted quantity, both of which the list reader
  // must accept.
  WriteFileAtomic(list,
                  "\"flour\",\"cup\",\"2\"\r\n\"eggs\",\"each\",\"6\"\r\n\"milk \",\"qt\",1\r\n");
  WriteCouponFile(dir.File("coupon.lst"), coupons);
  ASSERT_TRUE(engine.OpenPrintFileAt(dir.File("out.txt")));
  ASSERT_TRUE(PrintShoppingList(engine, list, dir.File("coupon.lst"), ui));
  std::vector<std::string> expected = ReadTextLines(Golden("shopping_list_marks.txt"));
  // The golden file holds LIST where the list's own path is printed, since that path lies in the
  // temporary folder.
  for (std::string& line : expected)
    if (line == "LIST") line = list;
  EXPECT_EQ(Printed(), expected);
}

TEST_F(CouponReportTest, AnOldCouponFileStopsTheShoppingListPrint) {
  const std::string list = dir.File("week.shp");
  WriteFileAtomic(list, "\"flour\",\"cup\",\"2\"\r\n");
  WriteFileAtomic(dir.File("coupon.lst"), "\"flour\",\"Gold\",\"*\",\"0.50\",\"2000-03-11\"\r\n");
  ASSERT_TRUE(engine.OpenPrintFileAt(dir.File("out.txt")));
  EXPECT_FALSE(PrintShoppingList(engine, list, dir.File("coupon.lst"), ui));
  ASSERT_EQ(ui.messages.size(), 1u);
  // The print's one message names its caller and the coupon file's path, which the editor's
  // message does not.
  EXPECT_EQ(ui.messages[0].text, "Error 13 reading or using coupon.lst in PrintShoppingList.\r\r" +
                                     dir.File("coupon.lst") + "\r\r" +
                                     std::string(kOldCouponLayout));
}

}  // namespace
}  // namespace mj::test
