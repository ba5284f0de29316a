// The price, aisle and store-name editors and the price view driven through
// their controls with a scripted Ui: adding items, editing cells, saving,
// renaming and deleting stores, and the read-only view.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <memory>

#include "base/text_file.h"
#include "shop/price_list.h"
#include "support/core_session.h"
#include "support/qt_controls.h"
#include "ui/frm_edit_price.h"
#include "ui/frm_edit_stores.h"
#include "ui/frm_view_prices.h"

using namespace mj;

class TestFrmEditPrice : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup() {
    window_.reset();
    session_.reset();
  }
  void addPutsTheItemInItsSortedRowWithZeroPrices();
  void refusedAddsGiveTheirMessages_data();
  void refusedAddsGiveTheirMessages();
  void typedPricesAreSavedAndBadOnesReportedOnce();
  void deleteKeyRemovesTheSelectedRow();
  void aisleEditorEditsAislesAndKeepsPrices();
  void fileMenuFollowsThePriceListSetting();
  void missingListWarnsWithThePathAndTab();
  void storeWindowRenamesAndDeletesWithTheirData();
  void viewShowsPricesAndAislesPerStore();

 private:
  // Builds a price editor in the given mode with a callback that does nothing, then waits until it
  // is exposed so mouse and key events reach it.
  void OpenEditor(PriceMode mode) {
    window_ = std::make_unique<frmEditPrice>(session_->ctx, mode, nullptr, [] {});
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  template <typename T>
  T* Control(const char* name) {
    return test::Control<T>(window_.get(), name);
  }
  // Sends a real mouse click rather than calling click(), so the button must be visible on the
  // exposed window.
  void Click(const char* button) {
    QTest::mouseClick(Control<QPushButton>(button), Qt::LeftButton);
  }
  // Clears the combo's editable line with select-all and Backspace, then types key by key. An
  // empty text only clears it, which the "no item" and "no unit" rows use.
  void TypeInto(const char* combo, const QString& text) {
    QComboBox* box = Control<QComboBox>(combo);
    box->setFocus();
    box->lineEdit()->selectAll();
    QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
    QTest::keyClicks(box->lineEdit(), text);
  }
  // Types into a cell the way a user does: select it, type, press Enter.
  void TypeInCell(QTableWidget* grid, int row, int column, const QString& text) {
    grid->setFocus();
    grid->setCurrentCell(row, column);
    // The first key opens the cell's editor, which takes the rest.
    QTest::keyClicks(grid, text.left(1));
    QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }
  // Collects one column's text for every row. This assumes every cell has an item, since item()
  // returns null for an empty cell.
  QStringList Column(QTableWidget* grid, int column) {
    QStringList texts;
    for (int r = 0; r < grid->rowCount(); ++r) texts << grid->item(r, column)->text();
    return texts;
  }
  std::string PriceFile() { return session_->state.folders.InUser("price.lst"); }

  std::unique_ptr<test::CoreSession> session_;
  // Held as a plain QWidget, so the same member can own a price editor, the store window or the
  // price view.
  std::unique_ptr<QWidget> window_;
};

// Writes a list with three stores and two items before each test. Prices are integers shown with
// four implied decimals: 4500 is viewed as "0.45", and "1.995" is stored as 19950. Empty strings
// are aisles not set.
void TestFrmEditPrice::init() {
  session_ = std::make_unique<test::CoreSession>();
  session_->state.priceListPath = PriceFile();
  WritePriceList(PriceFile(), {{"Acme", "Bell", "Corner"},
                               {{"flour", "cup", {4500, 5000, 0}, {"3", "4", ""}},
                                {"milk", "gal", {29900, 0, 0}, {"9", "", ""}}}});
}

// Column 1 holds the item name and column 3 the first store's price. "ham" sorts between flour and
// milk, so it takes row 1, becomes the current row and shows "0.00".
void TestFrmEditPrice::addPutsTheItemInItsSortedRowWithZeroPrices() {
  OpenEditor(PriceMode::kPrices);
  auto* grid = Control<QTableWidget>("grdPrices");
  QCOMPARE(Control<QLabel>("lblCount")->text(), QString("2 item(s):"));
  QCOMPARE(window_->windowTitle(), QString("Edit Prices in:  PRICE.LST"));
  TypeInto("cboIngred", "ham");
  TypeInto("cboUnit", "lb");
  Click("cmdAdd");
  QCOMPARE(Column(grid, 1), (QStringList{"flour", "ham", "milk"}));
  QCOMPARE(grid->item(1, 3)->text(), QString("0.00"));
  QCOMPARE(grid->currentRow(), 1);
  QCOMPARE(Control<QLabel>("lblCount")->text(), QString("3 item(s):"));
  Click("cmdSave");
  QCOMPARE(ReadPriceList(PriceFile()).items[1], (PriceItem{"ham", "lb", {0, 0, 0}, {"", "", ""}}));
  QCOMPARE(Control<QPushButton>("cmdCancel")->text(), QString("&Close"));
  QVERIFY(session_->ui.messages.empty());
}

// Each row gives the typed item and unit and the single exact message expected. "\r\r" separates
// the parts of a message.
void TestFrmEditPrice::refusedAddsGiveTheirMessages_data() {
  QTest::addColumn<QString>("ingredient");
  QTest::addColumn<QString>("unit");
  QTest::addColumn<QString>("message");
  QTest::newRow("illegal") << "ham #2"
                           << "lb"
                           << "# is an illegal character in:  \r\rham #2";
  QTest::newRow("no item") << ""
                           << "lb"
                           << "No item entered or selected.";
  QTest::newRow("no unit") << "ham"
                           << ""
                           << "No unit entered.";
  QTest::newRow("same pair") << "flour"
                             << "cup"
                             << "Item and unit combination exists in list.\r\rNo action taken.";
}

// Every refused add records exactly one message and leaves both original rows.
void TestFrmEditPrice::refusedAddsGiveTheirMessages() {
  QFETCH(QString, ingredient);
  QFETCH(QString, unit);
  QFETCH(QString, message);
  OpenEditor(PriceMode::kPrices);
  TypeInto("cboIngred", ingredient);
  TypeInto("cboUnit", unit);
  Click("cmdAdd");
  QCOMPARE(session_->ui.MessageTexts(), std::vector<std::string>{message.toStdString()});
  QCOMPARE(Control<QTableWidget>("grdPrices")->rowCount(), 2);
}

// Column 4 is the second store's price, so "1.995" replaces flour's 5000 with 19950. "abc" in
// milk's first price is saved as 0 and reported once. The aisles are left as they were.
void TestFrmEditPrice::typedPricesAreSavedAndBadOnesReportedOnce() {
  OpenEditor(PriceMode::kPrices);
  auto* grid = Control<QTableWidget>("grdPrices");
  TypeInCell(grid, 0, 4, "1.995");
  TypeInCell(grid, 1, 3, "abc");
  Click("cmdSave");
  QCOMPARE(session_->ui.messages.size(), std::size_t{1});
  const PriceList saved = ReadPriceList(PriceFile());
  QCOMPARE(saved.items[0].prices, (std::vector<std::int64_t>{4500, 19950, 0}));
  QCOMPARE(saved.items[1].prices[0], std::int64_t{0});
  QCOMPARE(saved.items[0].aisles, (std::vector<std::string>{"3", "4", ""}));
}

// Delete removes the current row. Column 0 renumbers, so milk now shows "1".
void TestFrmEditPrice::deleteKeyRemovesTheSelectedRow() {
  OpenEditor(PriceMode::kPrices);
  auto* grid = Control<QTableWidget>("grdPrices");
  grid->setFocus();
  grid->setCurrentCell(0, 1);
  QTest::keyClick(grid, Qt::Key_Delete);
  QCOMPARE(Column(grid, 1), QStringList{"milk"});
  QCOMPARE(Column(grid, 0), QStringList{"1"});
  // Closing with the change asks; No leaves the file as it was.
  session_->ui.answers = {Answer::kNo};
  QVERIFY(window_->close());
  QCOMPARE(session_->ui.questions, std::vector<std::string>{"Save changes?"});
  QCOMPARE(ReadPriceList(PriceFile()).items.size(), std::size_t{2});
}

// In aisle mode, columns 3 to 5 hold one aisle per store. Typing "12" into column 5 sets milk's
// third aisle, its prices are saved unchanged, and this mode has no update button.
void TestFrmEditPrice::aisleEditorEditsAislesAndKeepsPrices() {
  OpenEditor(PriceMode::kAisles);
  auto* grid = Control<QTableWidget>("grdAisles");
  QCOMPARE(window_->windowTitle(), QString("Edit Aisles in:  PRICE.LST"));
  QCOMPARE(grid->item(0, 3)->text(), QString("3"));
  TypeInCell(grid, 1, 5, "12");
  Click("cmdSave");
  const PriceList saved = ReadPriceList(PriceFile());
  QCOMPARE(saved.items[1].aisles, (std::vector<std::string>{"9", "", "12"}));
  QCOMPARE(saved.items[1].prices, (std::vector<std::int64_t>{29900, 0, 0}));
  QVERIFY(window_->findChild<QPushButton*>("cmdUpdate") == nullptr);
}

// The setting is read when the editor is built, so the second OpenEditor, which replaces the first
// window, is what shows the File menu.
void TestFrmEditPrice::fileMenuFollowsThePriceListSetting() {
  OpenEditor(PriceMode::kPrices);
  QVERIFY(window_->findChild<QMenu*>("mnuFile") == nullptr);
  session_->state.settings.Set("EnablePriceListMgt", "yes");
  OpenEditor(PriceMode::kPrices);
  QVERIFY(window_->findChild<QMenu*>("mnuFile") != nullptr);
}

// Points the list path at a file that does not exist. Opening then records one message that starts
// with the fixed text, includes that path and names where to set the start-up price list.
void TestFrmEditPrice::missingListWarnsWithThePathAndTab() {
  session_->state.priceListPath = session_->state.folders.InUser("gone.pls");
  OpenEditor(PriceMode::kAisles);
  QCOMPARE(session_->ui.messages.size(), std::size_t{1});
  const std::string& text = session_->ui.messages[0].text;
  QVERIFY(text.rfind("0\r\rUnable to read price list or price list not found.", 0) == 0);
  QVERIFY(text.find(session_->state.priceListPath) != std::string::npos);
  QVERIFY(text.find("Options... Shopping tab... Set Startup Price List...") != std::string::npos);
}

// The reload callback counts its calls. After Bell is renamed, Acme is deleted and Deli is added,
// the save keeps Bell's price 5000 under Bakery and gives Deli a price of 0 and an aisle of " ".
// It also calls reload once and leaves DefaultStore set to "Bakery".
void TestFrmEditPrice::storeWindowRenamesAndDeletesWithTheirData() {
  int reloads = 0;
  window_ = std::make_unique<frmEditStores>(session_->ctx, [&reloads] { ++reloads; });
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  auto* list = Control<QListWidget>("lstStores");
  QCOMPARE(Control<QLabel>("lblCount")->text(), QString("3 Store Name(s) on file:"));
  // Rename "Bell" in place: F2 opens the editor, typing replaces the name.
  list->setFocus();
  list->setCurrentRow(1);
  QTest::keyClick(list, Qt::Key_F2);
  QTest::keyClicks(QApplication::focusWidget(), "Bakery");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  // Delete "Acme" after its question.
  list->setFocus();
  list->setCurrentRow(0);
  session_->ui.answers = {Answer::kYes};
  Click("cmdDelete");
  Control<QLineEdit>("txtStore")->setFocus();
  QTest::keyClicks(Control<QLineEdit>("txtStore"), "Deli");
  Click("cmdAdd");
  Click("cmdSave");
  const PriceList saved = ReadPriceList(PriceFile());
  QCOMPARE(saved.stores, (std::vector<std::string>{"Bakery", "Corner", "Deli"}));
  QCOMPARE(saved.items[0].prices, (std::vector<std::int64_t>{5000, 0, 0}));
  QCOMPARE(saved.items[0].aisles, (std::vector<std::string>{"4", "", " "}));
  QCOMPARE(reloads, 1);
  QCOMPARE(session_->state.settings.Get("DefaultStore"), std::string("Bakery"));
}

// The view has a header row of store names, a row of Price:/Aisle: labels, then one row per item.
// Columns 3 to 5 hold prices and 6 to 8 aisles, so flour's 4500 at Acme reads "0.45" and milk's
// Acme aisle reads "9".
void TestFrmEditPrice::viewShowsPricesAndAislesPerStore() {
  window_ = std::make_unique<frmViewPrices>(session_->ctx);
  auto* grid = test::Control<QTableWidget>(window_.get(), "grdView");
  QCOMPARE(grid->columnCount(), 9);
  QCOMPARE(grid->rowCount(), 4);
  QCOMPARE(grid->item(0, 4)->text(), QString("Bell"));
  QCOMPARE(grid->item(1, 4)->text(), QString("Price:"));
  QCOMPARE(grid->item(1, 7)->text(), QString("Aisle:"));
  QCOMPARE(grid->item(2, 3)->text(), QString("0.45"));
  QCOMPARE(grid->item(3, 6)->text(), QString("9"));
}

QTEST_MAIN(TestFrmEditPrice)
#include "test_frm_edit_price.moc"
