// The by-aisle view and its command driven through their controls with a
// scripted Ui: the default store, choosing another store, setting the
// default, sorting by item and back, the print with coupon marks, and the
// command without a current list.
#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <memory>

#include "base/text_file.h"
#include "print/print_engine.h"
#include "shop/coupons.h"
#include "shop/price_list.h"
#include "shop/shopping_list_file.h"
#include "support/core_session.h"
#include "support/main_window_session.h"
#include "support/qt_controls.h"
#include "ui/frm_list_by_aisle.h"

using namespace mj;

namespace {

// Each item carries one aisle per store, in store order: bread 10 at Acme and 1 at Bell, apples 2
// and blank, milk blank and 4. The list is written milk, bread, apples, so any other order on
// screen comes from the window's sorting. With costs on, the first price figures show as 1.20,
// 2.50 and 2.99.
void WriteShoppingFiles(AppState& state) {
  state.priceListPath = state.folders.InUser("price.lst");
  state.shoppingListPath = state.folders.InUser("week1.shp");
  WritePriceList(state.priceListPath, {{"Acme", "Bell"},
                                       {{"bread", "loaf", {25000, 0}, {"10", "1"}},
                                        {"apples", "lb", {12000, 9900}, {"2", ""}},
                                        {"milk", "gal", {29900, 0}, {"", "4"}}}});
  WriteShoppingListFile(state.shoppingListPath,
                        {{"milk", "gal", "1"}, {"bread", "loaf", "2"}, {"apples", "lb", "3"}});
}

// Reads one column's cell texts top to bottom.
QStringList Column(QTableWidget* table, int column) {
  QStringList cells;
  for (int r = 0; r < table->rowCount(); ++r) cells << table->item(r, column)->text();
  return cells;
}

}  // namespace

// init gives every test these files and an ini whose DefaultStore is empty, so no store starts as
// the default.
class TestFrmListByAisle : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    session_ = std::make_unique<test::CoreSession>();
    WriteShoppingFiles(session_->state);
    WriteFileAtomic(session_->state.folders.Ini(), "[Settings]\r\nDefaultStore=\r\n");
  }
  // The window holds the engine it was given, and both were built from session_, hence this order.
  void cleanup() {
    window_.reset();
    engine_.reset();
    session_.reset();
  }
  void opensOnTheFirstStoreWhenNoDefaultIsSetAndKeepsIt();
  void choosingAnotherStoreReordersAndSetAsDefaultKeepsIt();
  void sortByItemAndBackToAisle();
  void pricesShowOnlyWhenCostsAreOn();
  void printMarksCouponsAndTicksBoxes();
  void commandNeedsACurrentListThatExists();

 private:
  // A second call replaces both engine and window, so the new window rereads any settings changed
  // in between.
  void Open() {
    engine_ = std::make_unique<PrintEngine>(session_->state.settings, session_->ui, session_->clock,
                                            nullptr);
    window_ = std::make_unique<frmListByAisle>(session_->ctx, engine_.get());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  template <typename T>
  T* Control(const char* name) {
    return test::Control<T>(window_.get(), name);
  }
  void Click(const char* name) { QTest::mouseClick(Control<QPushButton>(name), Qt::LeftButton); }
  QTableWidget* Grid() { return Control<QTableWidget>("grdAisle"); }
  // Reading the ini from disk shows what the window wrote, not just the in-memory settings.
  std::string IniText() { return ReadWholeFile(session_->state.folders.Ini()); }

  std::unique_ptr<test::CoreSession> session_;
  std::unique_ptr<PrintEngine> engine_;
  std::unique_ptr<QWidget> window_;
};

// With no default, the first store, Acme, is chosen and saved to both the settings and the ini at
// once. Rows sort by that store's aisle with a blank aisle last: apples 2, bread 10, milk blank.
// Column 0 numbers the rows. Column 1 right-aligns the aisle in ten characters and fills a blank
// one with ten dots.
void TestFrmListByAisle::opensOnTheFirstStoreWhenNoDefaultIsSetAndKeepsIt() {
  Open();
  QCOMPARE(window_->windowTitle(), QString("View Shopping List:  WEEK1 By Aisle"));
  QCOMPARE(Control<QComboBox>("cboStore")->currentText(), QString("Acme"));
  QCOMPARE(session_->state.settings.Get("DefaultStore"), std::string("Acme"));
  QVERIFY(IniText().find("DefaultStore=Acme\r\n") != std::string::npos);
  QCOMPARE(Column(Grid(), 0), (QStringList{"1", "2", "3"}));
  QCOMPARE(Column(Grid(), 1), (QStringList{"         2", "        10", ".........."}));
  QCOMPARE(Column(Grid(), 2), (QStringList{"apples", "bread", "milk"}));
  QVERIFY(session_->ui.messages.empty());
}

// Down moves the store box from Acme to Bell, which reorders the rows by Bell's aisles: bread 1,
// milk 4, apples blank last.
void TestFrmListByAisle::choosingAnotherStoreReordersAndSetAsDefaultKeepsIt() {
  Open();
  auto* store = Control<QComboBox>("cboStore");
  store->setFocus();
  QTest::keyClick(store, Qt::Key_Down);
  QCOMPARE(store->currentText(), QString("Bell"));
  QCOMPARE(Column(Grid(), 1), (QStringList{"         1", "         4", ".........."}));
  QCOMPARE(Column(Grid(), 2), (QStringList{"bread", "milk", "apples"}));
  // Choosing a store alone leaves the default as it was.
  QCOMPARE(session_->state.settings.Get("DefaultStore"), std::string("Acme"));
  Click("cmdDefault");
  QCOMPARE(session_->state.settings.Get("DefaultStore"), std::string("Bell"));
  QVERIFY(IniText().find("DefaultStore=Bell\r\n") != std::string::npos);
}

// The stored "bell" still selects "Bell", so the store match ignores case. Sorting by item orders
// the names alphabetically and still numbers rows from 1. The button caption names the other sort.
void TestFrmListByAisle::sortByItemAndBackToAisle() {
  session_->state.settings.Set("DefaultStore", "bell");
  Open();
  QCOMPARE(Control<QComboBox>("cboStore")->currentText(), QString("Bell"));
  Click("cmdSort");
  QCOMPARE(Control<QPushButton>("cmdSort")->text(), QString("&Sort By Aisle"));
  QCOMPARE(Column(Grid(), 2), (QStringList{"apples", "bread", "milk"}));
  QCOMPARE(Column(Grid(), 0), (QStringList{"1", "2", "3"}));
  Click("cmdSort");
  QCOMPARE(Control<QPushButton>("cmdSort")->text(), QString("&Sort By Item"));
  QCOMPARE(Column(Grid(), 2), (QStringList{"bread", "milk", "apples"}));
}

// Costs are read when the window opens, so only the second Open after setting EnableCost shows
// prices. Until then each price cell is six dots.
void TestFrmListByAisle::pricesShowOnlyWhenCostsAreOn() {
  Open();
  QCOMPARE(Column(Grid(), 5), (QStringList{"......", "......", "......"}));
  session_->state.settings.Set("EnableCost", "yes");
  Open();
  QCOMPARE(Column(Grid(), 5), (QStringList{"1.20", "2.50", "2.99"}));
}

// Only bread has a coupon, so only its line carries the C before the box. The store name prints in
// upper case, quantities come from the shopping list, and rows keep Acme's aisle order. With
// OmitMJTHeader set, the file starts at the title line.
void TestFrmListByAisle::printMarksCouponsAndTicksBoxes() {
  AppState& state = session_->state;
  state.settings.Set("OmitMJTHeader", "yes");
  WriteCouponFile(state.folders.InUser("coupon.lst"),
                  {{"bread", "Crusty", "*", "0.50", "2099-12-31"}});
  Open();
  const std::string out = session_->dir.File("aisle.txt");
  QVERIFY(engine_->OpenPrintFileAt(out));
  Click("cmdPrint");
  const std::vector<std::string> expected = {
      "SHOPPING LIST BY AISLE:",
      "",
      "Store:    ACME",
      "    'C' indicates coupon available for this item",
      "Aisle:        Qty:      Unit:                    [ x ] Item:",
      "         2    3         lb                       [   ] apples",
      "        10    2         loaf                 C   [   ] bread",
      "..........    1         gal                      [   ] milk"};
  QCOMPARE(ReadTextLines(out), expected);
  // The only word is where the print file went.
  QCOMPARE(session_->ui.messages.size(), std::size_t{1});
  QVERIFY(session_->ui.messages[0].text.find(out) != std::string::npos);
}

// Each of the first two triggers has no usable list and reports one message: first for an empty
// path, then for a path to a missing file. Neither opens a window. With the real list restored,
// two triggers still leave exactly one window.
void TestFrmListByAisle::commandNeedsACurrentListThatExists() {
  test::MainWindowSession main;
  QVERIFY(main.Start());
  WriteShoppingFiles(main.state);
  const std::string list = main.state.shoppingListPath;
  main.ui.messages.clear();
  main.state.shoppingListPath.clear();
  main.Item("mnuViewShopByAisle")->trigger();
  main.state.shoppingListPath = main.state.folders.InUser("gone.shp");
  main.Item("mnuViewShopByAisle")->trigger();
  QCOMPARE(main.ui.messages.size(), std::size_t{2});
  QVERIFY(main.ui.messages[0].text.rfind("Error attempting to open shopping list.", 0) == 0);
  QVERIFY(main.ui.messages[1].text.rfind("File not found. Try opening", 0) == 0);
  QCOMPARE(main.Windows<frmListByAisle>().size(), 0);
  main.state.shoppingListPath = list;
  main.Item("mnuViewShopByAisle")->trigger();
  main.Item("mnuViewShopByAisle")->trigger();
  QCOMPARE(main.Windows<frmListByAisle>().size(), 1);
}

QTEST_MAIN(TestFrmListByAisle)
#include "test_frm_list_by_aisle.moc"
