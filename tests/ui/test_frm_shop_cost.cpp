// The cost window and the List Cost command driven through their controls
// with a scripted Ui: the two tables, costing on request when nothing was
// computed, the two reports, and the command's choices and refusals.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <memory>

#include "base/text_file.h"
#include "print/print_engine.h"
#include "shop/price_list.h"
#include "shop/shopping_list_file.h"
#include "shop/unit_conversions.h"
#include "support/core_session.h"
#include "support/main_window_session.h"
#include "support/qt_controls.h"
#include "ui/frm_shop_cost.h"

using namespace mj;

namespace {

// A price list of two stores, a conversion table and a list of three
// entries in the folder; the list is the current shopping list.
void WriteShoppingFiles(AppState& state) {
  // The paths are stored on the state so that CostSourcesFor, the window's title and labels, and
  // the List Cost command all find these files.
  state.priceListPath = state.folders.InUser("price.lst");
  state.shoppingListPath = state.folders.InUser("week1.shp");
  // The expected tables show these prices as 0.50 and 0.45 per lb for flour and 1.00 for sugar.
  // Bell's 0 for sugar means it has no sugar price, so Bell totals only its flour.
  WritePriceList(state.priceListPath, {{"Acme", "Bell"},
                                       {{"flour", "lb", {5000, 4500}, {"", ""}},
                                        {"sugar", "lb", {10000, 0}, {"", ""}}}});
  // This conversion lets sugar listed in cups be priced per lb: 2 cups count as 1 lb at Acme's
  // 1.00.
  WriteFileAtomic(state.folders.InUser("unitcvrt.lst"),
                  ConversionFileBytes({{"*", "cup", 0.5, "lb"}}));
  // Eggs appear in neither store's prices, so their row keeps empty store and price cells.
  WriteShoppingListFile(state.shoppingListPath,
                        {{"flour", "lb", "2"}, {"sugar", "cup", "2"}, {"eggs", "doz", "1 1/2"}});
}

// A missing item reads as an empty string, so rows with gaps, such as the total row or the
// unpriced eggs, can still be compared whole.
QStringList Row(QTableWidget* table, int row) {
  QStringList cells;
  for (int c = 0; c < table->columnCount(); ++c)
    cells << (table->item(row, c) != nullptr ? table->item(row, c)->text() : QString());
  return cells;
}

}  // namespace

class TestFrmShopCost : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    session_ = std::make_unique<test::CoreSession>();
    WriteShoppingFiles(session_->state);
    // Each test starts with an empty shared holder. A test either fills it before Open or lets the
    // window fill it.
    results_ = std::make_shared<std::optional<CostResults>>();
  }
  void cleanup() {
    // The window is destroyed before the print engine it points to, and both before the session
    // they were built on.
    window_.reset();
    engine_.reset();
    session_.reset();
  }
  void showsEveryStoreTheLowPriceTotalAndEveryEntry();
  void withoutResultsItOffersToCostTheCurrentList_data();
  void withoutResultsItOffersToCostTheCurrentList();
  void printButtonsSendTheCostAndTheLowPriceReports();
  void listCostCostsTheChosenListAndMakesItCurrent();
  void listCostRefusesAMissingFileAndAListWithoutPrices();

 private:
  void Open() {
    engine_ = std::make_unique<PrintEngine>(session_->state.settings, session_->ui, session_->clock,
                                            nullptr);
    // The window gets the same holder as the test, so results the window computes become visible
    // to the test through results_.
    window_ = std::make_unique<frmShopCost>(session_->ctx, engine_.get(), results_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  template <typename T>
  T* Control(const char* name) {
    return test::Control<T>(window_.get(), name);
  }

  std::unique_ptr<test::CoreSession> session_;
  CostHolder results_;
  std::unique_ptr<PrintEngine> engine_;
  std::unique_ptr<QWidget> window_;
};

void TestFrmShopCost::showsEveryStoreTheLowPriceTotalAndEveryEntry() {
  AppState& state = session_->state;
  *results_ = CostShopList(CostSourcesFor(state, state.shoppingListPath), session_->ui);
  Open();
  // The title takes the list's file name without its extension, in capitals: week1.shp becomes
  // WEEK1.
  QCOMPARE(window_->windowTitle(), QString("View Cost of Shopping List:  WEEK1"));
  QCOMPARE(Control<QGroupBox>("fraShopList")->title(), QString("Shopping List:"));
  QCOMPARE(Control<QLabel>("lblShopList")->text(), QString::fromStdString(state.shoppingListPath));
  QCOMPARE(Control<QLabel>("lblPriceList")->text(), QString::fromStdString(state.priceListPath));
  auto* stores = Control<QTableWidget>("grdStores");
  QCOMPARE(stores->rowCount(), 3);
  // Acme gets 2 lb flour at 0.50 plus 1 lb sugar at 1.00, which is 2.00. Bell gets flour only,
  // 0.90. The last column matches each store pricing 2 and 1 of the 3 entries.
  QCOMPARE(Row(stores, 0), (QStringList{"1", "Acme", "2.00", "67"}));
  QCOMPARE(Row(stores, 1), (QStringList{"2", "Bell", "0.90", "33"}));
  // The low-price row takes Bell's flour (0.90) plus Acme's sugar (1.00), which is 1.90.
  QCOMPARE(Row(stores, 2), (QStringList{"", "using low price stores", "1.90", ""}));
  auto* items = Control<QTableWidget>("grdItems");
  QCOMPARE(items->rowCount(), 3);
  QCOMPARE(Row(items, 0), (QStringList{"flour", "2", "lb", "Bell", "0.45", "lb"}));
  QCOMPARE(Row(items, 1), (QStringList{"sugar", "2", "cup", "Acme", "1.00", "lb"}));
  QCOMPARE(Row(items, 2), (QStringList{"eggs", "1 1/2", "doz", "", "", ""}));
  QVERIFY(session_->ui.questions.empty());
  QTest::mouseClick(Control<QPushButton>("cmdCancel"), Qt::LeftButton);
  QVERIFY(!window_->isVisible());
}

void TestFrmShopCost::withoutResultsItOffersToCostTheCurrentList_data() {
  QTest::addColumn<bool>("yes");
  QTest::newRow("yes costs it") << true;
  QTest::newRow("no leaves it empty") << false;
}

void TestFrmShopCost::withoutResultsItOffersToCostTheCurrentList() {
  QFETCH(bool, yes);
  // The one scripted answer is used up by the question the window asks as it opens without
  // results.
  session_->ui.answers = {yes ? Answer::kYes : Answer::kNo};
  Open();
  QCOMPARE(
      session_->ui.questions,
      std::vector<std::string>{"Cost not yet computed.\r\rDo it now using latest shopping list?"});
  // A yes costs the current list into the shared holder and fills both tables with 3 rows. A no
  // leaves the holder and tables empty.
  QCOMPARE(results_->has_value(), yes);
  QCOMPARE(Control<QTableWidget>("grdItems")->rowCount(), yes ? 3 : 0);
  QCOMPARE(Control<QTableWidget>("grdStores")->rowCount(), yes ? 3 : 0);
}

void TestFrmShopCost::printButtonsSendTheCostAndTheLowPriceReports() {
  AppState& state = session_->state;
  // With this setting each report file is expected to begin with the report title, which the loop
  // checks as the first line.
  state.settings.Set("OmitMJTHeader", "yes");
  *results_ = CostShopList(CostSourcesFor(state, state.shoppingListPath), session_->ui);
  Open();
  const struct {
    const char* button;
    const char* title;
    const char* line;
  } reports[] = {
      {"cmdPrint", "COST OF SHOPPING LIST:", "using low price stores      1.90"},
      {"cmdPrintLow", "SHOPPING LIST WITH LOW PRICE AND STORE:",
       "2        cup               sugar                              Acme                1.00"},
  };
  for (const auto& report : reports) {
    const std::string out = session_->dir.File(std::string(report.button) + ".txt");
    // Each button's report goes to its own file, so the two reports do not mix.
    QVERIFY(engine_->OpenPrintFileAt(out));
    QTest::mouseClick(Control<QPushButton>(report.button), Qt::LeftButton);
    const std::vector<std::string> lines = ReadTextLines(out);
    QVERIFY(!lines.empty());
    QCOMPARE(lines.front(), std::string(report.title));
    // rfind at position 0 is a prefix test, so only the start of the expected line must match and
    // any trailing columns are ignored.
    QVERIFY2(std::find_if(lines.begin(), lines.end(),
                          [&](const std::string& l) { return l.rfind(report.line, 0) == 0; }) !=
                 lines.end(),
             report.line);
  }
}

void TestFrmShopCost::listCostCostsTheChosenListAndMakesItCurrent() {
  test::MainWindowSession main;
  QVERIFY(main.Start());
  main.state.settings.Set("EnableCost", "yes");
  WriteShoppingFiles(main.state);
  // Startup messages are dropped so the final check sees only those from List Cost.
  main.ui.messages.clear();
  const std::string other = main.state.folders.InUser("party.shp");
  WriteShoppingListFile(other, {{"sugar", "lb", "3"}});
  // The next file dialog answers with party.shp. The dialog still opens preset to the current
  // list, week1.shp.
  main.ui.ChooseNext(other);
  main.Item("mnuViewShopCost")->trigger();
  QCOMPARE(main.ui.dialogs.back().title, std::string("Select Shopping List to Cost..."));
  QCOMPARE(main.ui.dialogs.back().presetName, main.state.folders.InUser("week1.shp"));
  QCOMPARE(main.state.shoppingListPath, other);
  QCOMPARE(main.Windows<frmShopCost>().size(), 1);
  auto* window = main.Windows<frmShopCost>().front()->widget();
  QCOMPARE(window->windowTitle(), QString("View Cost of Shopping List:  PARTY"));
  // The party list is 3 lb sugar, which only Acme prices at 1.00, so the low-price total is 3.00.
  QCOMPARE(Row(test::Control<QTableWidget>(window, "grdStores"), 2),
           (QStringList{"", "using low price stores", "3.00", ""}));
  // A second run shows its results in the open window.
  main.ui.ChooseNext(main.state.folders.InUser("week1.shp"));
  main.Item("mnuViewShopCost")->trigger();
  // The second run reuses the one open window, which now shows week1's three entries.
  QCOMPARE(main.Windows<frmShopCost>().size(), 1);
  QCOMPARE(test::Control<QTableWidget>(window, "grdItems")->rowCount(), 3);
  QVERIFY(main.ui.messages.empty());
}

void TestFrmShopCost::listCostRefusesAMissingFileAndAListWithoutPrices() {
  test::MainWindowSession main;
  QVERIFY(main.Start());
  WriteShoppingFiles(main.state);
  const std::string unpriced = main.state.folders.InUser("salt.shp");
  WriteShoppingListFile(unpriced, {{"salt", "box", "1"}});
  main.ui.messages.clear();
  main.ui.ChooseNext(main.state.folders.InUser("gone.shp"));
  main.Item("mnuViewShopCost")->trigger();
  main.ui.ChooseNext(unpriced);
  main.Item("mnuViewShopCost")->trigger();
  // A cancelled dialog ends the command without a word.
  main.Item("mnuViewShopCost")->trigger();
  // The first run names a missing file and the second names a list with no prices. The third run
  // has no queued choice and adds nothing.
  QCOMPARE(test::MessageList(main.ui),
           (QStringList{"mnuViewShopListCost: File not found.",
                        "No prices found for items in selected shopping list."}));
  QCOMPARE(main.Windows<frmShopCost>().size(), 0);
  // The missing file does not become current, but the unpriced list does, even though it is
  // refused.
  QCOMPARE(main.state.shoppingListPath, unpriced);
}

QTEST_MAIN(TestFrmShopCost)
#include "test_frm_shop_cost.moc"
