// The shopping-list editor driven through its controls with real keys and
// clicks and a scripted Ui: adding, deleting, editing cells, the fraction
// toggle, the file commands and leaving with unsaved changes.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <memory>

#include "base/paths.h"
#include "base/text_file.h"
#include "support/core_session.h"
#include "support/qt_controls.h"
#include "ui/droplist_combo.h"
#include "ui/frm_edit_shop.h"
#include "ui/whole_text_on_focus.h"

using namespace mj;

// Each slot builds its own CoreSession and frmEditShop, so no list, droplist, scripted answer or
// message carries over from one test to the next.
class TestFrmEditShop : public QObject {
  Q_OBJECT

 private slots:
  void init() { session_ = std::make_unique<test::CoreSession>(); }
  void cleanup() {
    // The window was built on the session's context, so it is destroyed before the session. QtTest
    // runs cleanup after every slot.
    window_.reset();
    session_.reset();
  }

  void addTakesTheEntryBoxesAndSortsTheNewRowIn();
  void duplicateItemAsksAndSameUnitIsRefused();
  void typedEntryIsAddedByEnterAndAClickedBoxIsTypedOver();
  void deleteKeyAndButtonRemoveTheSelectedRow();
  void typingInACellReplacesItsText();
  void toggleTurnsFractionsToDecimals();
  void leavingWithChangesSavesOnYes();
  void newListAndSaveAs();
  void aMenusListThatWasNeverSavedIsReported();

 private:
  std::string ListPath() { return session_->dir.File("week.shp"); }
  // The list is written and the state is pointed at it before the window is built in Open, so the
  // window shows the file's rows from the start.
  void OpenOn(const std::string& bytes) {
    WriteFileAtomic(ListPath(), bytes);
    session_->state.shoppingListPath = ListPath();
    Open();
  }
  // Waits for the window to become active so the keys and clicks that follow reach it. A failing
  // QVERIFY here returns from this helper only, not from the test.
  void Open() {
    window_ = std::make_unique<frmEditShop>(session_->ctx, nullptr);
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }
  template <typename T>
  T* Control(const char* name) {
    return test::Control<T>(window_.get(), name);
  }
  QTableWidget* Grid() { return Control<QTableWidget>("grdShop"); }
  void Click(const char* button) {
    QTest::mouseClick(Control<QPushButton>(button), Qt::LeftButton);
  }
  // Clicks the viewport at the centre of the cell's visual rectangle, which is in viewport
  // coordinates, so the grid selects that cell as a mouse would.
  void ClickCell(int row, int column) {
    QTableWidget* grid = Grid();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                      grid->visualItemRect(grid->item(row, column)).center());
  }
  // Clicks into the box and types, replacing what it held.
  void TypeInto(const char* name, const QString& text) {
    QWidget* box = Control<QWidget>(name);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
    // A combo box is typed into through its line edit, so that edit's text is what gets compared
    // at the end.
    QLineEdit* edit = qobject_cast<QComboBox*>(box) ? qobject_cast<QComboBox*>(box)->lineEdit()
                                                    : qobject_cast<QLineEdit*>(box);
    // Ctrl+A selects what the focused widget holds, so the typed text replaces it. The keys go to
    // whatever took the focus from the click, not to the box handed in.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), text);
    QCOMPARE(edit->text(), text);
  }
  void AddEntry(const QString& item, const QString& qty, const QString& unit) {
    TypeInto("cboMiscItem", item);
    TypeInto("txtQty", qty);
    TypeInto("cboUnit", unit);
    Click("cmdAdd");
  }
  // Joins each row's cell texts with '|', so a row reads number|item|quantity|unit, as in
  // 2|milk|.75|qt.
  QStringList Rows() {
    QStringList rows;
    for (int r = 0; r < Grid()->rowCount(); ++r) {
      QStringList cells;
      for (int c = 0; c < Grid()->columnCount(); ++c) cells << Grid()->item(r, c)->text();
      rows << cells.join('|');
    }
    return rows;
  }
  QString Count() { return Control<QLabel>("lblCount")->text(); }
  QStringList Messages() { return test::MessageList(session_->ui); }

  std::unique_ptr<test::CoreSession> session_;
  std::unique_ptr<frmEditShop> window_;
};

void TestFrmEditShop::addTakesTheEntryBoxesAndSortsTheNewRowIn() {
  // The file holds item, unit and quantity, each quoted and each line ended by CR LF. The grid
  // shows number, item, quantity and unit.
  OpenOn("\"apples\",\"lb\",\"2\"\r\n\"zucchini\",\"each\",\"1\"\r\n");
  // The title carries the file's stem in capitals, so week.shp gives WEEK.
  QCOMPARE(window_->windowTitle(), QString("Shopping List:  WEEK"));
  QCOMPARE(Control<QLineEdit>("txtQty")->text(), QString("1"));
  AddEntry("milk", "3/4", "qt");
  // milk sorts between apples and zucchini, so it takes row 1 and zucchini is renumbered 3. The
  // typed 3/4 shows as .75, without a leading zero.
  QCOMPARE(Rows(), (QStringList{"1|apples|2|lb", "2|milk|.75|qt", "3|zucchini|1|each"}));
  QCOMPARE(Grid()->currentRow(), 1);
  QCOMPARE(Count(), QString("3 item(s):"));
  // The boxes are ready for the next entry; the new words joined the droplists.
  QCOMPARE(Control<QComboBox>("cboMiscItem")->currentText(), QString());
  QCOMPARE(Control<QComboBox>("cboUnit")->currentText(), QString());
  QCOMPARE(Control<QLineEdit>("txtQty")->text(), QString("1"));
  // Only the typed item joins the item droplist. apples and zucchini, read from the file, do not.
  QCOMPARE(session_->state.droplists.miscItems.entries(), std::vector<std::string>{"milk"});
  QCOMPARE(Control<QComboBox>("cboUnit")->count(), 1);
  QVERIFY(Messages().isEmpty());
}

// As at a keyboard: a click in the box, the words, Tab to the next box,
// Enter to add; no select-all first.
void TestFrmEditShop::typedEntryIsAddedByEnterAndAClickedBoxIsTypedOver() {
  OpenOn("\"milk\",\"qt\",\"1\"\r\n");
  // A single mouse click with no select-all, so any replacing of the old text has to come from the
  // box itself when it takes the focus.
  const auto clickInto = [this](const char* name) {
    QLineEdit* edit = EditOf(Control<QWidget>(name));
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
  };
  const auto type = [](const char* keys) { QTest::keyClicks(QApplication::focusWidget(), keys); };
  clickInto("cboMiscItem");
  type("eggs");
  // Tab moves from the item box to the quantity box and then to the unit box. The typing relies on
  // that order.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  type("2");  // over the "1" the box starts with
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  type("dozen");
  // Return in the unit box adds the entry. eggs sorts ahead of milk and takes number 1.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCOMPARE(Rows(), (QStringList{"1|eggs|2|dozen", "2|milk|1|qt"}));

  clickInto("cboMiscItem");
  type("milk");
  clickInto("cboUnit");
  type("qt");
  // milk with qt is already in the list, so this Return is refused with the message below.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCOMPARE(Messages(),
           QStringList{"Item and unit combination exists in list.\r\rNo action taken."});
  // The refused words stay in the item box, which has the focus again and
  // offers them to be typed over; so does a box clicked into.
  type("flour");
  QCOMPARE(Control<QComboBox>("cboMiscItem")->currentText(), QString("flour"));
  clickInto("cboUnit");
  type("cup");
  QCOMPARE(Control<QComboBox>("cboUnit")->currentText(), QString("cup"));
  clickInto("cboMiscItem");
  type("flour");
  QCOMPARE(Control<QComboBox>("cboMiscItem")->currentText(), QString("flour"));
}

void TestFrmEditShop::duplicateItemAsksAndSameUnitIsRefused() {
  OpenOn("\"milk\",\"qt\",\"1\"\r\n");
  // A yes is scripted for the question raised when the item already stands under another unit, so
  // milk in gal is added beside milk in qt.
  session_->ui.answers = {Answer::kYes};
  AddEntry("milk", "1", "gal");
  QCOMPARE(Rows(), (QStringList{"1|milk|1|gal", "2|milk|1|qt"}));
  session_->ui.answers = {Answer::kYes};
  // The same item with the same unit is refused with a message even though a yes is scripted, and
  // the grid keeps its two rows.
  AddEntry("milk", "2", "qt");
  QCOMPARE(Messages(),
           QStringList{"Item and unit combination exists in list.\r\rNo action taken."});
  QCOMPARE(Rows().size(), 2);
  // The refusal sends the focus back to the item box, the text still there.
  QCOMPARE(QApplication::focusWidget(), Control<QWidget>("cboMiscItem"));
  QCOMPARE(Control<QComboBox>("cboUnit")->currentText(), QString("qt"));
}

void TestFrmEditShop::deleteKeyAndButtonRemoveTheSelectedRow() {
  OpenOn("\"a\",\"x\",\"1\"\r\n\"b\",\"x\",\"1\"\r\n\"c\",\"x\",\"1\"\r\n");
  // A click selects the row, and Delete on the grid then removes b and renumbers c to 2.
  ClickCell(1, 1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
  QCOMPARE(Rows(), (QStringList{"1|a|1|x", "2|c|1|x"}));
  QCOMPARE(Count(), QString("2 item(s):"));
  // Any column selects the row. Here the quantity cell picks a for the Delete button.
  ClickCell(0, 2);
  Click("cmdDelete");
  QCOMPARE(Rows(), QStringList{"1|c|1|x"});
  // No click comes first, so a row is still current after the previous delete and this takes c.
  Click("cmdDelete");
  QCOMPARE(Rows(), QStringList{});
  QCOMPARE(Count(), QString("0 item(s):"));
  Click("cmdSave");
  // Saving an empty grid writes an empty file rather than keeping the old lines.
  QCOMPARE(ReadWholeFile(ListPath()), std::string());
  QCOMPARE(Control<QPushButton>("cmdCancel")->text(), QString("&Close"));
}

void TestFrmEditShop::typingInACellReplacesItsText() {
  OpenOn("\"flour\",\"cup\",\"2\"\r\n\"sugar\",\"lb\",\"1\"\r\n");
  ClickCell(1, 1);
  // Backspace on a clicked cell trims its last letter, so sugar becomes suga.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
  QCOMPARE(Grid()->item(1, 1)->text(), QString("suga"));
  // Letters typed next replace the cell's text rather than appending, so salt followed by
  // Backspace leaves sal.
  QTest::keyClicks(QApplication::focusWidget(), "salt");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
  QCOMPARE(Grid()->item(1, 1)->text(), QString("sal"));
  // Column 3 is the unit, so cup is typed over with cups.
  ClickCell(0, 3);
  QTest::keyClicks(QApplication::focusWidget(), "cups");
  Click("cmdSave");
  // Edited rows stay where they stood.
  QCOMPARE(ReadWholeFile(ListPath()),
           std::string("\"flour\",\"cups\",\"2\"\r\n\"sal\",\"lb\",\"1\"\r\n"));
}

void TestFrmEditShop::toggleTurnsFractionsToDecimals() {
  OpenOn("\"flour\",\"cup\",\"1 1/2\"\r\n\"eggs\",\"each\",\"2\"\r\n");
  // The button names the mode it switches to, so while fractions show it offers Decimals.
  QCOMPARE(Control<QPushButton>("cmdFracDec")->text(), QString("D&ecimals"));
  Click("cmdFracDec");
  // 1 1/2 becomes 1.5 while 2 stays 2, and the rows read in item order with eggs before flour.
  QCOMPARE(Rows(), (QStringList{"1|eggs|2|each", "2|flour|1.5|cup"}));
  QCOMPARE(Control<QPushButton>("cmdFracDec")->text(), QString("&Fractions"));
  Click("cmdFracDec");
  QCOMPARE(Grid()->item(1, 2)->text(), QString("1 1/2"));
}

void TestFrmEditShop::leavingWithChangesSavesOnYes() {
  OpenOn("\"flour\",\"cup\",\"2\"\r\n");
  AddEntry("foil", "1", "roll");
  session_->ui.answers = {Answer::kYes};
  // close() asks Save changes?, saves on the scripted yes, and lets the window go.
  QVERIFY(window_->close());
  QCOMPARE(session_->ui.questions, std::vector<std::string>{"Save changes?"});
  QCOMPARE(ReadWholeFile(ListPath()),
           std::string("\"flour\",\"cup\",\"2\"\r\n\"foil\",\"roll\",\"1\"\r\n"));
  // Saving also writes the new droplist words to the user folder, one quoted word per line.
  QCOMPARE(ReadTextLines(session_->state.folders.InUser("miscitem.lst")),
           std::vector<std::string>{"\"foil\""});
  QCOMPARE(ReadTextLines(session_->state.folders.InUser("units.lst")),
           std::vector<std::string>{"\"roll\""});
}

void TestFrmEditShop::newListAndSaveAs() {
  OpenOn("\"flour\",\"cup\",\"2\"\r\n");
  // File > New Shopping List: the menu clicked open, the item taken by its key.
  auto* bar = window_->findChild<QMenuBar*>();
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                    bar->actionGeometry(Control<QMenu>("mnuFile")->menuAction()).center());
  // QTRY_VERIFY polls until the popup appears, as the menu opens through the event loop.
  QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_N);
  QCOMPARE(window_->windowTitle(), QString("New Shopping List"));
  QCOMPARE(Count(), QString("0 item(s):"));
  // A new list has no path, which is what makes the next save ask for a name.
  QCOMPARE(session_->state.shoppingListPath, std::string());
  AddEntry("eggs", "6", "each");
  // Save without a name asks for one; the name must end in ".shp".
  session_->ui.ChooseNext(session_->dir.File("party.txt"));
  Click("cmdSave");
  QCOMPARE(Messages(), QStringList{"File must have .shp extension."});
  const std::string party = session_->dir.File("party.shp");
  session_->ui.ChooseNext(party);
  Click("cmdSave");
  QCOMPARE(session_->ui.dialogs.back().title, std::string("Save Shopping List As..."));
  QCOMPARE(ReadWholeFile(party), std::string("\"eggs\",\"each\",\"6\"\r\n"));
  // The state now points at party.shp, and the title follows its stem.
  QCOMPARE(session_->state.shoppingListPath, party);
  QCOMPARE(window_->windowTitle(), QString("Shopping List:  PARTY"));
  // The week's list is untouched.
  QCOMPARE(ReadWholeFile(ListPath()), std::string("\"flour\",\"cup\",\"2\"\r\n"));
}

void TestFrmEditShop::aMenusListThatWasNeverSavedIsReported() {
  // Both paths are set, but the list file itself is never written.
  session_->state.menuPlanPath = session_->dir.File("week.mnu");
  session_->state.shoppingListPath = ListPath();
  Open();
  // The report names the missing list and the menu whose saving would create it, joined by two
  // CRs.
  QCOMPARE(Messages(), QStringList{QString::fromStdString(
                           "Shopping list " + ListPath() +
                           " not found.  You need to create it by saving its associated menu: "
                           "\r\r" +
                           session_->dir.File("week.mnu"))});
  QCOMPARE(Count(), QString("0 item(s):"));
  QVERIFY(!FileExists(ListPath()));
}

QTEST_MAIN(TestFrmEditShop)
#include "test_frm_edit_shop.moc"
