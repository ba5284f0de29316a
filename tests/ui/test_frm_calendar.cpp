// The calendar window driven through its buttons: the moves over years,
// months and weeks, Today, the six-week grid and picking a day.
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <optional>

#include "support/qt_controls.h"
#include "ui/frm_calendar.h"

using namespace mj;

// The window reports a picked day through a callback whose return value decides whether the window
// closes.
class TestFrmCalendar : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { window_.reset(); }
  void movesKeepTheShownDate_data();
  void movesKeepTheShownDate();
  void theGridStartsOnTheSundayBeforeTheFirst();
  void pickingADayGoesToTheCallerWhichDecidesTheClose();
  void titlesNameThePurpose();

 private:
  // picked_ is reset on each Open, so a test can tell whether its click reached the callback. The
  // callback records the day and returns accept_.
  void Open(const CalendarDate& shown, CalendarPurpose purpose = CalendarPurpose::kCoupon) {
    picked_.reset();
    window_ = std::make_unique<frmCalendar>(purpose, shown, kToday, std::nullopt,
                                            [this](const CalendarDate& day) {
                                              picked_ = day;
                                              return accept_;
                                            });
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  void Click(const QString& button) {
    QTest::mouseClick(test::Control<QPushButton>(window_.get(), qPrintable(button)),
                      Qt::LeftButton);
  }
  QString Month() { return test::Control<QLabel>(window_.get(), "lblMonth")->text(); }

  // A fixed today makes the Today button's result predictable.
  static constexpr CalendarDate kToday{2026, 12, 13};
  std::unique_ptr<frmCalendar> window_;
  std::optional<CalendarDate> picked_;
  bool accept_ = true;
};

// Registering CalendarDate lets it serve as a column in the data-driven test.
Q_DECLARE_METATYPE(CalendarDate)

void TestFrmCalendar::movesKeepTheShownDate_data() {
  QTest::addColumn<CalendarDate>("start");
  QTest::addColumn<QString>("button");
  QTest::addColumn<CalendarDate>("shown");
  QTest::addColumn<QString>("month");
  // Moves keep the day number, so 31 January forward lands on 31 February. In 2001 that rolls 3
  // days into March, giving 3 March.
  QTest::newRow("31 January rolls over")
      << CalendarDate{2001, 1, 31} << "cmdMonthFwd" << CalendarDate{2001, 3, 3} << "March 2001";
  QTest::newRow("month back over the year") << CalendarDate{2000, 1, 15} << "cmdMonthBack"
                                            << CalendarDate{1999, 12, 15} << "December 1999";
  // A year move is 365 days, not a calendar year. 1 March 2000 minus 365 passes 29 February 2000
  // and lands on 2 March 1999. 1 March 1999 plus 365 lands on 29 February 2000.
  QTest::newRow("year is 365 days")
      << CalendarDate{2000, 3, 1} << "cmdYearBack" << CalendarDate{1999, 3, 2} << "March 1999";
  QTest::newRow("year forward") << CalendarDate{1999, 3, 1} << "cmdYearFwd"
                                << CalendarDate{2000, 2, 29} << "February 2000";
  // Week moves are 7 days and cross month and year ends: 28 December 1999 becomes 4 January 2000,
  // and 3 March 2000 becomes 25 February 2000.
  QTest::newRow("week forward") << CalendarDate{1999, 12, 28} << "cmdWeekFwd"
                                << CalendarDate{2000, 1, 4} << "January 2000";
  QTest::newRow("week back") << CalendarDate{2000, 3, 3} << "cmdWeekBack"
                             << CalendarDate{2000, 2, 25} << "February 2000";
  QTest::newRow("today") << CalendarDate{1990, 5, 5} << "cmdToday" << kToday << "December 2026";
}

void TestFrmCalendar::movesKeepTheShownDate() {
  QFETCH(CalendarDate, start);
  QFETCH(QString, button);
  QFETCH(CalendarDate, shown);
  QFETCH(QString, month);
  Open(start);
  Click(button);
  QCOMPARE(window_->shown(), shown);
  QCOMPARE(Month(), month);
  // None of the moves calls the pick callback.
  QVERIFY(!picked_);
}

void TestFrmCalendar::theGridStartsOnTheSundayBeforeTheFirst() {
  Open({2000, 3, 10});
  QCOMPARE(Month(), QString("March 2000"));
  // 1 March 2000 is a Wednesday: the grid starts on Sunday 27 February.
  QCOMPARE(test::Control<QPushButton>(window_.get(), "cmdDay0")->text(), QString("27"));
  QCOMPARE(test::Control<QPushButton>(window_.get(), "cmdDay3")->text(), QString("1"));
  QCOMPARE(test::Control<QPushButton>(window_.get(), "cmdDay41")->text(), QString("8"));
  QVERIFY(test::Control<QPushButton>(window_.get(), "cmdDay12")->isChecked());  // the 10th
}

void TestFrmCalendar::pickingADayGoesToTheCallerWhichDecidesTheClose() {
  // While the callback returns false, the window stays open after a pick.
  accept_ = false;
  Open({2000, 3, 10});
  QPointer<frmCalendar> window = window_.get();
  Click("cmdDay0");
  QCOMPARE(*picked_, (CalendarDate{2000, 2, 27}));
  QVERIFY(window_->isVisible());
  accept_ = true;
  // cmdDay33 is 30 days after 1 March, giving 31 March.
  Click("cmdDay33");
  QCOMPARE(*picked_, (CalendarDate{2000, 3, 31}));
  QVERIFY(!window_->isVisible());
  // Releasing the pointer stops it deleting the window a second time. QPointer then waits for the
  // deferred delete to clear it.
  window_.release();  // the window deleted itself on close
  QTRY_VERIFY(window.isNull());
}

void TestFrmCalendar::titlesNameThePurpose() {
  const std::pair<CalendarPurpose, QString> cases[] = {
      {CalendarPurpose::kMenuStart, "Select Start Date"},
      {CalendarPurpose::kMenuEnd, "Select End Date"},
      {CalendarPurpose::kMenuDay, "Select Menu Date"},
      {CalendarPurpose::kCoupon, "Select Expiration Date"}};
  // Each purpose gives its own title; all open on the same date.
  for (const auto& [purpose, title] : cases) {
    Open(kToday, purpose);
    QCOMPARE(window_->windowTitle(), title);
  }
}

QTEST_MAIN(TestFrmCalendar)
#include "test_frm_calendar.moc"
