// The coupon editor driven through its controls with a scripted Ui: adding
// with the calendar, deleting, Delete Expired, sorting, saving, adding to
// the shopping list; and the main window's Coupons command.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <memory>

#include "base/text_file.h"
#include "shop/coupons.h"
#include "support/core_session.h"
#include "support/main_window_session.h"
#include "support/qt_controls.h"
#include "ui/frm_calendar.h"
#include "ui/frm_coupon_match.h"
#include "ui/frm_edit_coupons.h"
#include "ui/frm_edit_shop.h"

using namespace mj;

class TestFrmEditCoupons : public QObject {
  Q_OBJECT

 private slots:
  void init();
  // The window goes before the session because it was built on the session's context and must not
  // outlive it; both are rebuilt for the next test by init and OpenEditor.
  void cleanup() {
    window_.reset();
    session_.reset();
  }
  void addWithTheCalendarTakesItsSortedRowAndSaves();
  void anExpiredCalendarDayAsksBeforeItIsTaken();
  void refusedAddsKeepTheRows_data();
  void refusedAddsKeepTheRows();
  void deleteExpiredAndSortRebuildTheTable();
  void deleteKeyAndClosingWithChanges();
  void addToShoppingListAppendsTheRow();
  void mainWindowRefusesAnOldCouponFile();
  void shoppingListFindsItsCoupons();

 private:
  // Opens the coupon file through a CouponEditor with the scripted Ui and moves that editor into a
  // new window. A failed QVERIFY here returns only from this helper, so the calling test goes on
  // but is already marked failed.
  void OpenEditor() {
    CouponEditor editor(CouponFile());
    QVERIFY(editor.Open(session_->ui));
    window_ = std::make_unique<frmEditCoupons>(session_->ctx, std::move(editor), nullptr);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  template <typename T>
  T* Control(const char* name) {
    return test::Control<T>(window_.get(), name);
  }
  // With no window given, the button is looked up in the editor. The calendar passes itself so
  // that its day and month buttons can be clicked.
  void Click(const char* button, QWidget* window = nullptr) {
    QTest::mouseClick(test::Control<QPushButton>(window ? window : window_.get(), button),
                      Qt::LeftButton);
  }
  // Works on an editable combo box's line edit or on a plain QLineEdit. Select-all followed by
  // Backspace empties the box first, so the typed text replaces what the box held instead of being
  // added to it.
  void TypeInto(const char* name, const QString& text) {
    QWidget* box = Control<QWidget>(name);
    auto* edit = qobject_cast<QComboBox*>(box) ? qobject_cast<QComboBox*>(box)->lineEdit()
                                               : qobject_cast<QLineEdit*>(box);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
  }
  void TypeEntry(const QString& amount, const QString& item, const QString& brand,
                 const QString& unit) {
    TypeInto("cboAmount", amount);
    TypeInto("cboItem", item);
    TypeInto("cboBrand", brand);
    TypeInto("cboUnit", unit);
  }
  // The calendar the button opened.
  frmCalendar* Calendar() {
    // The calendar opens as a child of the editor, so findChild finds it. This returns null when
    // no calendar opened, and each caller checks for that.
    Click("cmdCalendar");
    auto* calendar = window_->findChild<frmCalendar*>();
    if (calendar != nullptr) QTest::qWaitForWindowExposed(calendar);
    return calendar;
  }
  // Column 0 holds the row number, 1 the item, 2 the brand, 4 the amount with two decimals and 5
  // the expiry as dd-Mon-yyyy. Every row is expected to have an item in the column asked for.
  QStringList Column(int column) {
    auto* grid = Control<QTableWidget>("grdCoupons");
    QStringList texts;
    for (int r = 0; r < grid->rowCount(); ++r) texts << grid->item(r, column)->text();
    return texts;
  }
  std::string CouponFile() { return CouponFilePath(session_->state.folders); }

  std::unique_ptr<test::CoreSession> session_;
  std::unique_ptr<QWidget> window_;
};

// The fixed clock's today is 13 December 2026.
void TestFrmEditCoupons::init() {
  session_ = std::make_unique<test::CoreSession>();
  // The fields are item, brand, unit, amount and an ISO expiry date. Against the fixed today,
  // sugar expired the day before, milk expires today and apples has not expired yet, which covers
  // both sides of the expiry tests.
  WriteCouponFile(CouponFile(), {{"sugar", "Domino", "*", "0.25", "2026-12-12"},
                                 {"apples", "Any", "lb", "1", "2027-01-05"},
                                 {"milk", "Acme", "*", "0.50", "2026-12-13"}});
}

// The expiry box starts at today, the amount box holds 20 preset amounts, and the rows are sorted
// by item with amounts written to two decimals. The ".5" typed as the amount is saved as "0.50".
void TestFrmEditCoupons::addWithTheCalendarTakesItsSortedRowAndSaves() {
  OpenEditor();
  QCOMPARE(Control<QLineEdit>("txtExpires")->text(), QString("13-Dec-2026"));
  QCOMPARE(Control<QComboBox>("cboAmount")->count(), 20);
  QCOMPARE(Column(1), (QStringList{"apples", "milk", "sugar"}));
  QCOMPARE(Column(4), (QStringList{"1.00", "0.50", "0.25"}));
  TypeEntry(".5", "flour", "Gold", "*");
  frmCalendar* calendar = Calendar();
  QVERIFY(calendar != nullptr);
  QCOMPARE(calendar->windowTitle(), QString("Select Expiration Date"));
  // The cell numbers count from 0, starting with the grid's first weekday, so the day's cell is
  // the month's first weekday index plus the day minus 1: for January 2027, 5 + 15 − 1 = 19.
  Click("cmdMonthFwd", calendar);
  // January 2027 starts on a Friday: the grid's cell 19 is the 15th.
  Click("cmdDay19", calendar);
  QCOMPARE(Control<QLineEdit>("txtExpires")->text(), QString("15-Jan-2027"));
  // A date still to come is taken without a question.
  QVERIFY(session_->ui.questions.empty());
  // The new row lands at its sorted place, which is index 1 after apples. The row numbers in
  // column 0 are renumbered, and that row becomes the current one.
  Click("cmdAdd");
  QCOMPARE(Column(1), (QStringList{"apples", "flour", "milk", "sugar"}));
  QCOMPARE(Column(0), (QStringList{"1", "2", "3", "4"}));
  QCOMPARE(Control<QTableWidget>("grdCoupons")->currentRow(), 1);
  QCOMPARE(Control<QLabel>("lblCount")->text(), QString("4 item(s):"));
  // The save writes the rows in table order, so flour is the second coupon read back, with its
  // date in ISO form. After the save the Cancel button reads Close.
  Click("cmdSave");
  QCOMPARE(ReadCouponFile(CouponFile())[1], (Coupon{"flour", "Gold", "*", "0.50", "2027-01-15"}));
  QCOMPARE(Control<QPushButton>("cmdCancel")->text(), QString("&Close"));
  QVERIFY(session_->ui.messages.empty());
}

// Today counts as already expired. Answering No leaves the calendar open and the expiry box
// unchanged; a later day is then taken without a second question. Cell 16 is 2 + 15 − 1 for the
// 15th.
void TestFrmEditCoupons::anExpiredCalendarDayAsksBeforeItIsTaken() {
  OpenEditor();
  frmCalendar* calendar = Calendar();
  QVERIFY(calendar != nullptr);
  // December 2026 starts on a Tuesday: cell 14 is the 13th, today.
  session_->ui.answers = {Answer::kNo};
  Click("cmdDay14", calendar);
  QVERIFY(calendar->isVisible());
  QCOMPARE(session_->ui.questions,
           (std::vector<std::string>{"Coupon is already expired.\r\rContinue?"}));
  Click("cmdDay16", calendar);  // the 15th, still to come
  QCOMPARE(Control<QLineEdit>("txtExpires")->text(), QString("15-Dec-2026"));
  QCOMPARE(session_->ui.questions.size(), std::size_t{1});
}

// Each row feeds one refused Add. The focus column names the box that must hold the focus after
// the message; an empty value leaves the focus unchecked.
void TestFrmEditCoupons::refusedAddsKeepTheRows_data() {
  QTest::addColumn<QString>("amount");
  QTest::addColumn<QString>("item");
  QTest::addColumn<QString>("brand");
  QTest::addColumn<QString>("unit");
  QTest::addColumn<QString>("expires");
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("focus");
  QTest::newRow("amount") << "abc"
                          << "flour"
                          << "Gold"
                          << "*"
                          << "1-Jan-2027"
                          << "Amount must be numeric.  Please re-enter."
                          << "cboAmount";
  QTest::newRow("date") << "1"
                        << "flour"
                        << "Gold"
                        << "*"
                        << "soon"
                        << "soon is an illegal date."
                        << "";
  QTest::newRow("quote") << "1"
                         << "flour"
                         << "Gold \"A\""
                         << "*"
                         << "1-Jan-2027"
                         << "Quotes not allowed in item, brand, or units."
                         << "";
  QTest::newRow("unit") << "1"
                        << "flour"
                        << "Gold"
                        << ""
                        << "1-Jan-2027"
                        << "No unit entered. Use '*' for any size."
                        << "";
}

// Each refusal shows exactly one message and keeps the three rows from init.
void TestFrmEditCoupons::refusedAddsKeepTheRows() {
  QFETCH(QString, amount);
  QFETCH(QString, item);
  QFETCH(QString, brand);
  QFETCH(QString, unit);
  QFETCH(QString, expires);
  QFETCH(QString, message);
  QFETCH(QString, focus);
  OpenEditor();
  TypeEntry(amount, item, brand, unit);
  TypeInto("txtExpires", expires);
  Click("cmdAdd");
  QCOMPARE(test::MessageList(session_->ui), QStringList{message});
  QCOMPARE(Column(1).size(), 3);
  if (!focus.isEmpty())
    QCOMPARE(QApplication::focusWidget(),
             static_cast<QWidget*>(Control<QComboBox>(qPrintable(focus))));
}

// Delete Expired removes every coupon that expires today or earlier, so sugar (the 12th) and milk
// (the 13th) go while bread (the 20th) stays. After the brand sort, Able comes before Zed.
void TestFrmEditCoupons::deleteExpiredAndSortRebuildTheTable() {
  WriteCouponFile(CouponFile(), {{"sugar", "Domino", "*", "0.25", "2026-12-12"},
                                 {"apples", "Zed", "lb", "1", "2027-01-05"},
                                 {"bread", "Able", "*", "1", "2026-12-20"},
                                 {"milk", "Acme", "*", "0.50", "2026-12-13"}});
  OpenEditor();
  Click("cmdDelExp");
  QCOMPARE(Column(1), (QStringList{"apples", "bread"}));
  Control<QAction>("mnuSortDate")->trigger();
  QCOMPARE(Column(1), (QStringList{"bread", "apples"}));
  Control<QAction>("mnuSortBrand")->trigger();
  QCOMPARE(Column(2), (QStringList{"Able", "Zed"}));
  Click("cmdSave");
  // The saved file starts with a count line, then one CRLF-ended line per coupon: quoted fields,
  // the amount with two decimals and an ISO date.
  QCOMPARE(ReadWholeFile(CouponFile()),
           std::string("2\r\n\"bread\",\"Able\",\"*\",\"1.00\",\"2026-12-20\"\r\n"
                       "\"apples\",\"Zed\",\"lb\",\"1.00\",\"2027-01-05\"\r\n"));
  // Every coupon gone leaves the placeholder, dated today.
  WriteCouponFile(CouponFile(), {{"milk", "Acme", "*", "0.50", "2026-12-13"}});
  OpenEditor();
  Click("cmdDelExp");
  // The placeholder row appears even though the file itself still held a coupon before Delete
  // Expired ran.
  QCOMPARE(Column(1), QStringList{"PLACEHOLDER (FAKE) COUPON"});
  QCOMPARE(Column(5), QStringList{"13-Dec-2026"});
}

// The Delete key removes the current row, which is milk at index 1 of the sorted rows. A Cancel
// answer makes close() return false and keeps the window, while Yes saves and closes, and each
// attempt asks the same question.
void TestFrmEditCoupons::deleteKeyAndClosingWithChanges() {
  OpenEditor();
  auto* grid = Control<QTableWidget>("grdCoupons");
  grid->setFocus();
  grid->setCurrentCell(1, 1);
  QTest::keyClick(grid, Qt::Key_Delete);
  QCOMPARE(Column(1), (QStringList{"apples", "sugar"}));
  QCOMPARE(Control<QLabel>("lblCount")->text(), QString("2 item(s):"));
  session_->ui.answers = {Answer::kCancel};
  QVERIFY(!window_->close());
  session_->ui.answers = {Answer::kYes};
  QVERIFY(window_->close());
  QCOMPARE(session_->ui.questions, (std::vector<std::string>{"Save changes?", "Save changes?"}));
  QCOMPARE(ReadCouponFile(CouponFile()).size(), std::size_t{2});
}

// Row 0 is apples once the rows are sorted. The appended line carries the item, the unit and a
// quantity of 1 written without quotes, and the existing lines stay as they were.
void TestFrmEditCoupons::addToShoppingListAppendsTheRow() {
  const std::string list = session_->dir.File("week.shp");
  WriteFileAtomic(list, "\"eggs\",\"each\",\"6\"\r\n");
  session_->state.shoppingListPath = list;
  OpenEditor();
  auto* grid = Control<QTableWidget>("grdCoupons");
  grid->setCurrentCell(0, 1);
  Click("cmdShop");
  QCOMPARE(ReadWholeFile(list), std::string("\"eggs\",\"each\",\"6\"\r\n\"apples\",\"lb\",1\r\n"));
}

// A file whose first line is a coupon and not a count is refused. No editor opens, the message
// quotes the old-layout text, and the file is left byte for byte as it was.
void TestFrmEditCoupons::mainWindowRefusesAnOldCouponFile() {
  test::MainWindowSession session;
  QVERIFY(session.Start());
  const std::string path = CouponFilePath(session.state.folders);
  const std::string old = "\"flour\",\"Gold\",\"*\",\"0.50\",\"2000-03-11\"\r\n";
  WriteFileAtomic(path, old);
  session.Item("mnuShoppingCoupons")->trigger();
  QCOMPARE(session.Windows<frmEditCoupons>().size(), 0);
  QCOMPARE(session.ui.messages.back().text,
           "Error 13 reading or using coupon.lst.\r\r" + std::string(kOldCouponLayout));
  QCOMPARE(ReadWholeFile(path), old);
  // A file holding only a zero count is accepted, and the same menu command then opens one editor.
  WriteFileAtomic(path, "0\r\n");
  session.main.runTool("ID_Coupons");
  session.Item("mnuShoppingCoupons")->trigger();
  QCOMPARE(session.Windows<frmEditCoupons>().size(), 1);
}

// A coupon for two entries of the list is listed twice; a list without
// coupons says so and opens nothing.
void TestFrmEditCoupons::shoppingListFindsItsCoupons() {
  // Flour is on the list twice, so its coupon fills both match rows. The expired flour coupon
  // still matches and keeps its ISO date, and the capitalised Milk coupon adds no third row.
  const std::string list = session_->dir.File("week.shp");
  WriteFileAtomic(list,
                  "\"flour\",\"cup\",\"2\"\r\n\"flour\",\"lb\",\"1\"\r\n\"milk\",\"qt\",\"1\"\r\n");
  WriteCouponFile(CouponFile(), {{"flour", "Gold", "*", "0.50", "1999-01-01"},
                                 {"Milk", "Acme", "*", "0.25", "2027-01-01"}});
  session_->state.shoppingListPath = list;
  window_ = std::make_unique<frmEditShop>(session_->ctx, nullptr);
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  Click("cmdFindCoupons");
  auto* match = window_->findChild<frmCouponMatch*>();
  QVERIFY(match != nullptr);
  QCOMPARE(match->windowTitle(), QString("Coupons Matching Shopping List Items"));
  auto* grid = test::Control<QTableWidget>(match, "grdMatches");
  QCOMPARE(grid->rowCount(), 2);
  QCOMPARE(grid->item(1, 0)->text(), QString("flour"));
  QCOMPARE(grid->item(1, 4)->text(), QString("1999-01-01"));
  match->close();
  WriteCouponFile(CouponFile(), {{"sugar", "Domino", "*", "0.25", "2027-01-01"}});
  Click("cmdFindCoupons");
  QCOMPARE(test::MessageList(session_->ui), QStringList{"No coupons found to match."});
  // The match window closed earlier may remain a child until the event loop deletes it, so this
  // check polls instead of testing once.
  QTRY_VERIFY(window_->findChild<frmCouponMatch*>() == nullptr);
}

QTEST_MAIN(TestFrmEditCoupons)
#include "test_frm_edit_coupons.moc"
