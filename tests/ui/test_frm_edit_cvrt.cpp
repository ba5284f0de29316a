// The unit-conversion editor driven through its controls with a scripted
// Ui: adding through the entry boxes, deleting with the Delete key, editing
// a cell, finding, expanding from the Options menu, leaving with unsaved
// changes, and a table that cannot be read.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>
#include <memory>

#include "base/text_file.h"
#include "shop/unit_conversions.h"
#include "support/core_session.h"
#include "support/leaving_rows.h"
#include "support/qt_controls.h"
#include "ui/frm_edit_cvrt.h"

using namespace mj;

// QFETCH needs Answer registered as a metatype before the data-driven leaving test can fetch it.
Q_DECLARE_METATYPE(mj::Answer)

class TestFrmEditCvrt : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void opensOnTheSortedTable();
  void anUnreadableTableKeepsTheWindowClosed();
  void addTakesTheEntryBoxesAndExpandsNew();
  void genericOptionEmptiesTheItemBoxes();
  void deleteKeyRemovesTheSelectedRow();
  void typingInACellChangesTheTable();
  void findSelectsTheNextCell();
  void expandAllFromTheOptionsMenu();
  void leavingWithUnsavedChanges_data();
  void leavingWithUnsavedChanges();

 private:
  // A window whose table failed to load reports loaded() false, and the helper stops there.
  // Waiting for the window to become active matters because the typing helpers send keys to
  // whatever widget has the focus.
  void Open() {
    window_ = std::make_unique<frmEditCvrt>(session_->ctx, nullptr);
    QVERIFY(window_->loaded());
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }
  template <typename T>
  T* Control(const char* name) {
    return test::Control<T>(window_.get(), name);
  }
  QTableWidget* Grid() { return Control<QTableWidget>("grdCvrt"); }
  // Starts at column 1 to skip the row number, giving the item (with "*" for generic), the from
  // unit, the factor and the to unit.
  QStringList Row(int row) {
    QStringList cells;
    for (int column = 1; column < Grid()->columnCount(); ++column)
      cells << Grid()->item(row, column)->text();
    return cells;
  }
  // A real click at the centre moves the focus the way a user's click does, which the focus-based
  // typing relies on.
  void Click(QWidget* control) {
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
  }
  // Clicking the combo box's line edit gives it the focus, and the keys then go to the focus
  // widget.
  void TypeInto(const char* box, const QString& text) {
    Click(Control<QComboBox>(box)->lineEdit());
    QTest::keyClicks(QApplication::focusWidget(), text);
  }
  // The first click gives the grid the focus, and the second lands on the cell's own rectangle to
  // make it the current cell.
  void ClickCell(int row, int column) {
    Click(Grid()->viewport());  // the grid takes the focus
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      Grid()->visualItemRect(Grid()->item(row, column)).center());
  }
  // Opens a menu of the window's menu bar with the mouse and clicks its item.
  void ChooseMenu(const char* menuName, const char* itemName) {
    // The menu must be on screen before its item rectangles can be clicked, hence the wait for the
    // popup to be exposed.
    auto* bar = Control<QMenuBar>("mnuBar");
    auto* menu = Control<QMenu>(menuName);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                      bar->actionGeometry(menu->menuAction()).center());
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QAction* item = Control<QAction>(itemName);
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
  }
  std::string Table() { return session_->state.folders.InUser("unitcvrt.lst"); }
  QStringList Messages() { return test::MessageList(session_->ui); }

  std::unique_ptr<test::CoreSession> session_;
  std::unique_ptr<frmEditCvrt> window_;
};

void TestFrmEditCvrt::init() {
  session_ = std::make_unique<test::CoreSession>();
  // The table is written out of order. Sorted with "*" before "flour", the rows become "* cup 16
  // tbsp", "* tbsp 3 tsp" and then flour's cup.
  WriteFileAtomic(Table(), ConversionFileBytes({{"flour", "cup", 4.25, "oz"},
                                                {"*", "tbsp", 3, "tsp"},
                                                {"*", "cup", 16, "tbsp"}}));
}

void TestFrmEditCvrt::cleanup() {
  // Clears delete-on-close so that the reset below is what destroys a window that a test closed.
  if (window_) window_->setAttribute(Qt::WA_DeleteOnClose, false);
  window_.reset();
  session_.reset();
}

// Expand New is checked, Generic is selected and the factor box holds 20 presets when the window
// opens.
void TestFrmEditCvrt::opensOnTheSortedTable() {
  Open();
  QCOMPARE(window_->windowTitle(), QString("Edit Unit Conversions"));
  QCOMPARE(Control<QLabel>("lblCount")->text(), QString("3 item(s):"));
  QCOMPARE(Grid()->rowCount(), 3);
  QCOMPARE(Row(0), (QStringList{"*", "cup", "16", "tbsp"}));
  QCOMPARE(Row(2), (QStringList{"flour", "cup", "4.25", "oz"}));
  QCOMPARE(Grid()->item(2, 0)->text(), QString("3"));
  QVERIFY(Control<QAction>("mnuOptionsExpandNew")->isChecked());
  QVERIFY(Control<QRadioButton>("optGeneric")->isChecked());
  QCOMPARE(Control<QComboBox>("cboFactor")->count(), 20);
}

// The window is built directly rather than through Open, because it must report not loaded and
// never be shown. The message is shown with the critical icon.
void TestFrmEditCvrt::anUnreadableTableKeepsTheWindowClosed() {
  WriteFileAtomic(Table(), std::string("\x03\x00\x09\x00\x00\x00", 6));
  frmEditCvrt window(session_->ctx, nullptr);
  QVERIFY(!window.loaded());
  QCOMPARE(Messages(), QStringList{"Probable error in unitcvrt.lst or file not found."});
  QCOMPARE(session_->ui.messages[0].icon, Icon::kCritical);
}

// Choosing Ingredient moves the focus to the ingredient box, so typing goes straight in. With
// Expand New on, one Add yields the new row plus one derived row, taking the count from 3 to 5;
// the current row is the new entry and the entry boxes are emptied.
void TestFrmEditCvrt::addTakesTheEntryBoxesAndExpandsNew() {
  Open();
  Click(Control<QRadioButton>("optIngredient"));
  QCOMPARE(QApplication::focusWidget(), Control<QComboBox>("cboIngredient"));
  QTest::keyClicks(QApplication::focusWidget(), "flour");
  TypeInto("cboFromUnit", "lb");
  TypeInto("cboFactor", "3.5");
  TypeInto("cboToUnit", "cup");
  QTest::mouseClick(Control<QPushButton>("cmdAdd"), Qt::LeftButton);
  // flour's lb = 3.5 cup with its cup = 4.25 oz gives its lb = 14.875 oz.
  QCOMPARE(Messages(), QStringList{"1 new conversions created."});
  QCOMPARE(Grid()->rowCount(), 5);
  QCOMPARE(Row(Grid()->currentRow()), (QStringList{"flour", "lb", "3.5", "cup"}));
  QCOMPARE(Row(3), (QStringList{"flour", "lb", "14.875", "oz"}));
  QCOMPARE(Control<QLabel>("lblCount")->text(), QString("5 item(s):"));
  QCOMPARE(Control<QComboBox>("cboIngredient")->currentText(), QString());
  QCOMPARE(Control<QComboBox>("cboFactor")->currentText(), QString());
  // The new entry was saved before the expansion; the derived one is not yet.
  QCOMPARE(ReadConversions(Table())->size(), std::size_t{4});
  QTest::mouseClick(Control<QPushButton>("cmdSave"), Qt::LeftButton);
  QCOMPARE(ReadConversions(Table())->size(), std::size_t{5});
  QCOMPARE(Control<QPushButton>("cmdCancel")->text(), QString("&Close"));
}

// Switching back to Generic empties both item boxes whichever one held text. An Add with no factor
// is then refused, and the rows stay at 3.
void TestFrmEditCvrt::genericOptionEmptiesTheItemBoxes() {
  Open();
  TypeInto("cboIngredient", "sugar");
  TypeInto("cboMiscItem", "napkins");
  Click(Control<QRadioButton>("optMiscItem"));
  Click(Control<QRadioButton>("optGeneric"));
  QCOMPARE(Control<QComboBox>("cboIngredient")->currentText(), QString());
  QCOMPARE(Control<QComboBox>("cboMiscItem")->currentText(), QString());
  TypeInto("cboFromUnit", "cup");
  TypeInto("cboToUnit", "tbsp");
  QTest::mouseClick(Control<QPushButton>("cmdAdd"), Qt::LeftButton);
  QCOMPARE(Messages(), QStringList{"No quantity entered."});
  QCOMPARE(Grid()->rowCount(), 3);
}

// Deleting row 1 ("* tbsp") moves flour up to row 1. The Delete button removes the other generic
// row, and a Yes on closing saves the table with only flour left in it.
void TestFrmEditCvrt::deleteKeyRemovesTheSelectedRow() {
  Open();
  ClickCell(1, 2);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
  QCOMPARE(Grid()->rowCount(), 2);
  QCOMPARE(Row(1), (QStringList{"flour", "cup", "4.25", "oz"}));
  QCOMPARE(Control<QLabel>("lblCount")->text(), QString("2 item(s):"));
  ClickCell(0, 1);
  QTest::mouseClick(Control<QPushButton>("cmdDelete"), Qt::LeftButton);
  QCOMPARE(Grid()->rowCount(), 1);
  session_->ui.answers = {Answer::kYes};
  QVERIFY(window_->close());
  QCOMPARE(ReadConversions(Table()), (ConversionTable{{"flour", "cup", 4.25, "oz"}}));
}

// Column 3 holds the factor. Each key goes to whatever has the focus at that moment, because the
// first key moves the focus into the cell editor.
void TestFrmEditCvrt::typingInACellChangesTheTable() {
  Open();
  ClickCell(2, 3);
  // The first key typed on a cell opens its editor, which takes the rest.
  for (const char key : std::string("4.5")) QTest::keyClick(QApplication::focusWidget(), key);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  // Return commits the cell once the event loop runs.
  QTRY_COMPARE(Row(2), (QStringList{"flour", "cup", "4.5", "oz"}));
  QTest::mouseClick(Control<QPushButton>("cmdSave"), Qt::LeftButton);
  // Flour sorts after the generic rows, so its changed row is the last one in the saved file.
  QCOMPARE(ReadConversions(Table())->back(), (UnitConversion{"flour", "cup", 4.5, "oz"}));
}

// Each Find uses one scripted input and starts after the current cell. The first "tbsp" is the to
// unit of row 0 (column 4); the next, going on from there, is the from unit of row 1 (column 2).
void TestFrmEditCvrt::findSelectsTheNextCell() {
  Open();
  session_->ui.inputs = {"tbsp", "tbsp"};
  ChooseMenu("mnuEdit", "mnuEditFind");
  QCOMPARE(Grid()->currentRow(), 0);
  QCOMPARE(Grid()->currentColumn(), 4);
  ChooseMenu("mnuEdit", "mnuEditFind");
  QCOMPARE(Grid()->currentRow(), 1);
  QCOMPARE(Grid()->currentColumn(), 2);
}

// Expand All asks first, and the Yes answer lets it run. Afterwards the derived rows sit in sorted
// order and the status label is empty.
void TestFrmEditCvrt::expandAllFromTheOptionsMenu() {
  Open();
  session_->ui.answers = {Answer::kYes};
  ChooseMenu("mnuOptions", "mnuOptionsExpandAll");
  // cup = 16 tbsp and tbsp = 3 tsp give cup = 48 tsp; the generic cup =
  // 16 tbsp with flour's cup = 4.25 oz gives flour's tbsp = 0.265625 oz.
  QCOMPARE(Messages(), QStringList{"2 new conversions created."});
  QCOMPARE(Row(1), (QStringList{"*", "cup", "48", "tsp"}));
  QCOMPARE(Row(4), (QStringList{"flour", "tbsp", "0.265625", "oz"}));
  QCOMPARE(Control<QLabel>("lblStatus")->text(), QString());
}

void TestFrmEditCvrt::leavingWithUnsavedChanges_data() {
  // The shared rows give each case an answer to the Save question, whether the window closes, and
  // whether the table was saved.
  test::AddLeavingRows();
}

// Deleting row 0 leaves an unsaved change, so Cancel asks once. A save leaves 2 conversions in the
// file; otherwise the 3 written by init remain.
void TestFrmEditCvrt::leavingWithUnsavedChanges() {
  QFETCH(Answer, answer);
  QFETCH(bool, closes);
  QFETCH(bool, saved);
  Open();
  ClickCell(0, 1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
  session_->ui.answers = {answer};
  QTest::mouseClick(Control<QPushButton>("cmdCancel"), Qt::LeftButton);
  QCOMPARE(session_->ui.questions, std::vector<std::string>{"Save changes?"});
  QCOMPARE(window_->isVisible(), !closes);
  QCOMPARE(ReadConversions(Table())->size(), std::size_t{saved ? 2u : 3u});
}

QTEST_MAIN(TestFrmEditCvrt)
#include "test_frm_edit_cvrt.moc"
