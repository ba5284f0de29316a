// Every window keeps its captions whole: dragged to its smallest and tiled
// in a crowded main window; its captionless buttons say what they do; its
// category lists come by name; the categories of one recipe fill the window.
#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QtTest>
#include <functional>
#include <memory>

#include "base/text_file.h"
#include "nutrition/nutrition_analysis_run.h"
#include "nutrition/nutrition_build.h"
#include "print/print_engine.h"
#include "recipe/editor_session.h"
#include "support/cut_texts.h"
#include "support/list_cookbook.h"
#include "support/qt_controls.h"
#include "support/recording_print_device.h"
#include "transfer/import_run.h"
#include "ui/frm_about.h"
#include "ui/frm_auto_keys.h"
#include "ui/frm_browse_gif.h"
#include "ui/frm_categories.h"
#include "ui/frm_colors.h"
#include "ui/frm_conversion_report.h"
#include "ui/frm_cookbook_browser.h"
#include "ui/frm_copy_dish.h"
#include "ui/frm_data_management.h"
#include "ui/frm_data_stats.h"
#include "ui/frm_directions.h"
#include "ui/frm_edit_as_text.h"
#include "ui/frm_edit_cate.h"
#include "ui/frm_edit_cvrt.h"
#include "ui/frm_edit_dish_select.h"
#include "ui/frm_edit_droplist.h"
#include "ui/frm_edit_price.h"
#include "ui/frm_edit_shop.h"
#include "ui/frm_edit_stores.h"
#include "ui/frm_export.h"
#include "ui/frm_file_merge.h"
#include "ui/frm_full_view_dish.h"
#include "ui/frm_import_status.h"
#include "ui/frm_keyword_search.h"
#include "ui/frm_kill_dupes.h"
#include "ui/frm_kill_dupes_local.h"
#include "ui/frm_list_by_aisle.h"
#include "ui/frm_nutrition.h"
#include "ui/frm_nutrition_analysis.h"
#include "ui/frm_nutrition_omissions.h"
#include "ui/frm_options.h"
#include "ui/frm_print_choice.h"
#include "ui/frm_print_cookbook.h"
#include "ui/frm_print_format.h"
#include "ui/frm_print_select.h"
#include "ui/frm_print_setup.h"
#include "ui/frm_shop_cost.h"
#include "ui/frm_show_cats.h"
#include "ui/frm_spell.h"
#include "ui/frm_view_prices.h"
#include "ui/frm_view_recipe.h"
#include "ui/frm_view_shop_list.h"
#include "ui/mdi_arrange.h"

using namespace mj;

namespace {

// What the windows open on: "book" with six recipes in "soups", "breads"
// and "cakes" (the files' order) beside "other", a recipe being edited and a
// print engine.
struct Fixture {
  // Members are built in the order they are declared, so `book` and `printer` already exist when
  // the engine takes the book's settings, interface and clock and the recording printer.
  Fixture() : engine(book.state.settings, book.ui, book.clock, &printer) {
    book.Add("book", 6, test::SixRecipes);
    // The directions window opens on this session: recipe 1, an empty recipe and a single line of
    // directions.
    session = EditorSession::ForRecipe(1, Recipe{}, {"Mix well."});
    // The shopping windows open on the lists a new user folder holds.
    for (const char* shipped : {"price.lst", "unitcvrt.lst"})
      QFile::copy(QStringLiteral(MARJOLET_DATA_DIR "/") + shipped,
                  QString::fromStdString(book.state.folders.InUser(shipped)));
    // Both paths point into the user folder, so the windows read the copies made just above rather
    // than the shipped files.
    book.state.priceListPath = book.state.folders.InUser("price.lst");
    book.state.shoppingListPath = book.state.folders.InUser("latest.shp");
    // Two items, each written as quoted name, unit and count (flour 2 lb, apples 3 lb), so the
    // cost and aisle windows have rows to show.
    WriteTextLinesAtomic(book.state.shoppingListPath,
                         {"\"all-purpose flour\",\"lb\",\"2\"", "\"apples\",\"lb\",\"3\""});
  }
  // The cost window shows the results of the current list.
  CostHolder Costs() {
    // The results are worked out once, when the cost window is made, from the price and list files
    // set up in the constructor.
    return std::make_shared<std::optional<CostResults>>(
        CostShopList(CostSourcesFor(book.state, book.state.shoppingListPath), book.ui));
  }
  // The merge window opens on an export from the "book" file into the "other" file, which both sit
  // in the test cookbook's folder.
  TransferJob ExportJob() {
    TransferJob job;
    job.mode = TransferMode::kExport;
    job.source = book.dir.File("book.qkf");
    job.target = book.dir.File("other.qkf");
    return job;
  }

  // The nutrition windows read the shipped captions and the main database
  // built from the shipped table.
  void BuildNutrition() {
    // Pointing the program folder at the shipped data lets the build find the shipped table and
    // captions.
    book.state.folders.program = MARJOLET_DATA_DIR;
    // An interface with nothing scripted, so the build runs without answering any prompts.
    test::ScriptedUi quiet;
    BuildMainDatabaseAtStart(book.state.folders, quiet);
  }

  // Declared first because the engine's constructor reads from it.
  test::ListCookbook book{2, {}, "other"};
  test::RecordingPrintDevice printer;
  PrintEngine engine;
  EditorSession session;
};

using WindowMaker = std::function<QWidget*(Fixture&)>;

// Every window of the program but the main window and the recipe editor.
const std::vector<std::pair<const char*, WindowMaker>>& Windows() {
  // Built once per run; each entry's position is the index that AddWindowRows hands to the tests.
  // Each maker returns a new window that the caller owns: the work area in one test, a unique_ptr
  // in the other.
  static const std::vector<std::pair<const char*, WindowMaker>> windows = {
      {"frmAbout", [](Fixture& f) { return new frmAbout(f.book.state.folders); }},
      {"frmBrowseGIF", [](Fixture& f) { return new frmBrowseGIF(f.book.ctx, 1); }},
      {"frmCategories", [](Fixture& f) { return new frmCategories(f.book.ctx); }},
      {"frmColors", [](Fixture& f) { return new frmColors(f.book.ctx); }},
      {"frmConversionReport",
       [](Fixture& f) { return new frmConversionReport(f.book.ctx, ImportRun{}, &f.engine); }},
      {"frmCookbookBrowser new",
       [](Fixture& f) { return new frmCookbookBrowser(f.book.ctx, "newCB"); }},
      {"frmCookbookBrowser open",
       [](Fixture& f) { return new frmCookbookBrowser(f.book.ctx, "openCB"); }},
      {"frmCopyDish", [](Fixture& f) { return new frmCopyDish(f.book.ctx, 2, true); }},
      {"frmDataManagement", [](Fixture& f) { return new frmDataManagement(f.book.ctx); }},
      {"frmDataStats", [](Fixture& f) { return new frmDataStats(f.book.ctx); }},
      {"frmDirections", [](Fixture& f) { return new frmDirections(f.book.ctx, f.session); }},
      {"frmEditAsText",
       [](Fixture& f) {
         return new frmEditAsText(f.book.ctx, {"Recipe 1", "", "1 cup flour"});
       }},
      {"frmEditDishSelect", [](Fixture& f) { return new frmEditDishSelect(f.book.ctx); }},
      {"frmEditIngred", [](Fixture& f) { return new frmEditIngred(f.book.ctx); }},
      {"frmEditUnits", [](Fixture& f) { return new frmEditUnits(f.book.ctx); }},
      {"frmExport", [](Fixture& f) { return new frmExport(f.book.ctx); }},
      {"frmFileMerge", [](Fixture& f) { return new frmFileMerge(f.book.ctx, f.ExportJob()); }},
      {"frmFullViewDish", [](Fixture& f) { return new frmFullViewDish(f.book.ctx); }},
      {"frmImportStatus",
       [](Fixture& f) {
         return new frmImportStatus(f.book.ctx, f.book.dir.File("recipes.mmf"), &f.engine);
       }},
      {"frmKeyWordSearch", [](Fixture& f) { return new frmKeyWordSearch(f.book.ctx, {}); }},
      {"frmOptions", [](Fixture& f) { return new frmOptions(f.book.ctx); }},
      {"frmPrintSetup", [](Fixture& f) { return new frmPrintSetup(f.book.ctx, f.engine); }},
      {"frmNutrition",
       [](Fixture& f) {
         // Each nutrition window builds the database again, on its own fresh fixture.
         f.BuildNutrition();
         return new frmNutrition(f.book.ctx, &f.engine);
       }},
      {"frmNutritionAnalysis",
       [](Fixture& f) {
         f.BuildNutrition();
         // One print entry: the book's file, the name of its first recipe and a count of 1.
         const std::vector<RecipePrintEntry> entries = {
             {f.book.state.cookbook.paths.qkf, f.book.state.cookbook.tables.RT[0].name, 1}};
         // The callback keeps a reference to the fixture. This holds only while the fixture
         // outlives the window, which the tests ensure by declaring the fixture first.
         return new frmNutritionAnalysis(f.book.ctx, &f.engine, [&f, entries](AnalysisMode mode) {
           return AnalyseSelectionNutrition(f.book.state, entries, mode, f.book.ui);
         });
       }},
      {"frmNutritionOmissions",
       [](Fixture& f) {
         // One omission line, spaced as the window lists it, so the window has text to lay out.
         return new frmNutritionOmissions(
             f.book.ctx, &f.engine,
             {"     No nutrition link for recipe ingredient:  flour; sifted"});
       }},
      {"frmPrintChoice", [](Fixture& f) { return new frmPrintChoice(f.book.ctx, f.engine); }},
      {"frmPrintSelect", [](Fixture& f) { return new frmPrintSelect(f.book.ctx, f.engine); }},
      {"frmPrintFormat",
       [](Fixture& f) {
         // An empty selection with the printer chosen on OK.
         return new frmPrintFormat(f.book.ctx, f.engine, {}, PrinterChoice::kOnOK);
       }},
      {"frmPrintCookbook", [](Fixture& f) { return new frmPrintCookbook(f.book.ctx, f.engine); }},
      {"frmShowCats",
       [](Fixture& f) {
         auto* window = new frmShowCats(f.book.ctx, frmShowCats::Save::kWriteIndex);
         // Filled before it is returned, so its list holds ticked categories when it is measured.
         // Recipe 2 is in "soups" and "breads".
         window->showRecipe(2);
         return window;
       }},
      {"frmSpell", [](Fixture&) { return new frmSpell; }},
      {"frmViewRecipe", [](Fixture& f) { return new frmViewRecipe(f.book.ctx); }},
      {"frmEditShop", [](Fixture& f) { return new frmEditShop(f.book.ctx, &f.engine); }},
      {"frmViewShopList", [](Fixture& f) { return new frmViewShopList(f.book.ctx, &f.engine); }},
      {"frmEditCvrt", [](Fixture& f) { return new frmEditCvrt(f.book.ctx, &f.engine); }},
      {"frmEditPrice prices",
       [](Fixture& f) {
         // The no-op callbacks stand for what the caller would do after a save.
         return new frmEditPrice(f.book.ctx, PriceMode::kPrices, &f.engine, [] {});
       }},
      {"frmEditPrice aisles",
       [](Fixture& f) {
         return new frmEditPrice(f.book.ctx, PriceMode::kAisles, &f.engine, [] {});
       }},
      {"frmEditStores", [](Fixture& f) { return new frmEditStores(f.book.ctx, [] {}); }},
      {"frmViewPrices", [](Fixture& f) { return new frmViewPrices(f.book.ctx); }},
      {"frmEditCate",
       [](Fixture& f) { return new frmEditCate(f.book.ctx, CategoryListKind::kCookbook); }},
      {"frmAutoKeys", [](Fixture& f) { return new frmAutoKeys(f.book.ctx); }},
      {"frmShopCost", [](Fixture& f) { return new frmShopCost(f.book.ctx, &f.engine, f.Costs()); }},
      {"frmListByAisle", [](Fixture& f) { return new frmListByAisle(f.book.ctx, &f.engine); }},
      {"frmKillDupesLocal", [](Fixture& f) { return new frmKillDupesLocal(f.book.ctx); }},
      {"frmKillDupes duplicates",
       [](Fixture& f) { return new frmKillDupes(f.book.ctx, frmKillDupes::Role::kDuplicates); }},
  };
  return windows;
}

// A main window's work area holding child windows, as the user sees it.
struct Area {
  explicit Area(QSize size) {
    // Shown and exposed before any child opens, so each frame gets a real geometry and takes real
    // mouse events.
    area.resize(size);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
  }
  QMdiSubWindow* Open(QWidget* window) {
    // The area wraps the window in a frame and takes ownership of both. A frame added to an area
    // that is already showing stays hidden until it is shown.
    QMdiSubWindow* frame = area.addSubWindow(window);
    frame->show();
    return frame;
  }
  QMdiArea area;
};

// Drags a point of the frame's edge with the mouse to `to` (in the frame's
// own coordinates).
void Drag(QMdiSubWindow* frame, QPoint from, QPoint to) {
  // The press has to come after the mouse has rested on the edge; a press with no hover first
  // would not start a resize.
  QTest::mouseMove(frame, from);  // the frame offers to resize where the mouse rests
  QTest::mousePress(frame, Qt::LeftButton, {}, from);
  QTest::mouseMove(frame, to);
  QTest::mouseRelease(frame, Qt::LeftButton, {}, to);
}

// Drags the frame's lower edge and then its right edge to `to`.
void DragCorner(QMdiSubWindow* frame, QPoint to) {
  // The lower edge is gripped 2 pixels inside, at mid-width, and moved to `to.y()`. The right edge
  // comes second and is gripped at half of the new height. For example, a 800x600 frame dragged to
  // (10,10) is pressed at (400,598); if it stops at a height of 300, the second press is at
  // (798,150) and moves to (10,150).
  Drag(frame, QPoint(frame->width() / 2, frame->height() - 2), QPoint(frame->width() / 2, to.y()));
  Drag(frame, QPoint(frame->width() - 2, frame->height() / 2), QPoint(to.x(), frame->height() / 2));
}

// Rows of a list that show whole.
int WholeRowsShown(const QListWidget* list) {
  // A row counts only if its whole rectangle lies inside the viewport. Rows cut at the bottom, or
  // scrolled out of view, do not count.
  int shown = 0;
  for (int row = 0; row < list->count(); ++row)
    if (list->viewport()->rect().contains(list->visualItemRect(list->item(row)))) ++shown;
  return shown;
}

QStringList Texts(const QListWidget* list) {
  QStringList texts;
  for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
  return texts;
}

QStringList Texts(const QComboBox* box) {
  QStringList texts;
  for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
  return texts;
}

// A caption without a letter or digit ("<", "...") or none at all.
bool Captionless(const QAbstractButton* button) {
  // Built once and kept. An empty caption has no match, so it counts as captionless.
  static const QRegularExpression wordy(QStringLiteral("[[:alnum:]]"));
  return !button->text().contains(wordy);
}

void AddWindowRows() {
  QTest::addColumn<int>("window");
  // Each row is named for its window and carries that window's index in Windows().
  for (std::size_t i = 0; i < Windows().size(); ++i)
    QTest::newRow(Windows()[i].first) << static_cast<int>(i);
}

}  // namespace

class TestWindowLayouts : public QObject {
  Q_OBJECT

 private slots:
  void smallestWindowCutsNoCaption_data() { AddWindowRows(); }
  void smallestWindowCutsNoCaption() {
    QFETCH(int, window);
    Fixture fixture;
    // Declared after the fixture, so the area and the windows it owns are destroyed first.
    Area main(QSize(1600, 1200));
    QWidget* shown = Windows()[static_cast<std::size_t>(window)].second(fixture);
    QMdiSubWindow* frame = main.Open(shown);
    // (10,10) lies inside any minimum, so the frame stops at its floor. That floor is the larger
    // of the minimum size hint and the minimum size, which is what the next line expects.
    DragCorner(frame, QPoint(10, 10));
    QCOMPARE(frame->size(), frame->minimumSizeHint().expandedTo(frame->minimumSize()));
    // Any texts that are cut are listed in the failure message, one per line.
    const QStringList cut = test::CutTexts(shown);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
  }

  // Three windows tiled side by side and one above the other in a small
  // main window: each keeps the size its captions need.
  void tilingKeepsEveryWindowWhole_data() {
    QTest::addColumn<int>("orientation");
    // The orientation is passed straight to TileSubWindows. Vertical lays the tiles side by side
    // and so is checked against the horizontal scroll bar below.
    QTest::newRow("side by side") << int(Qt::Vertical);
    QTest::newRow("one above the other") << int(Qt::Horizontal);
  }
  void tilingKeepsEveryWindowWhole() {
    QFETCH(int, orientation);
    Fixture fixture;
    // Smaller than the three windows need together, so tiling has to push some of them past the
    // area's edge.
    Area main(QSize(700, 500));
    // Once opened, these windows are owned by the area.
    const QList<QWidget*> windows = {new frmCategories(fixture.book.ctx),
                                     new frmEditDishSelect(fixture.book.ctx),
                                     new frmKeyWordSearch(fixture.book.ctx, {})};
    QList<QMdiSubWindow*> frames;
    for (QWidget* window : windows) frames << main.Open(window);
    TileSubWindows(&main.area, static_cast<Qt::Orientation>(orientation));
    for (int i = 0; i < windows.size(); ++i) {
      const QStringList cut = test::CutTexts(windows[i]);
      QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
      // Tiles do not lie on each other.
      for (int j = i + 1; j < frames.size(); ++j)
        QVERIFY(!frames[i]->geometry().intersects(frames[j]->geometry()));
    }
    // What reaches past the area is a scroll away.
    const QScrollBar* scroll = orientation == Qt::Vertical ? main.area.horizontalScrollBar()
                                                           : main.area.verticalScrollBar();
    // Retried, because the area updates its scroll bars after the tiles have been laid out.
    QTRY_VERIFY(scroll->isVisible());
  }

  void captionlessButtonsSayWhatTheyDo_data() { AddWindowRows(); }
  void captionlessButtonsSayWhatTheyDo() {
    QFETCH(int, window);
    Fixture fixture;
    // Never shown; the window is destroyed before the fixture it reads.
    std::unique_ptr<QWidget> shown(Windows()[static_cast<std::size_t>(window)].second(fixture));
    for (const QAbstractButton* button : shown->findChildren<QAbstractButton*>()) {
      // The tab bars' scroll arrows and other parts of Qt's own.
      if (button->objectName().isEmpty() || button->objectName().startsWith(QLatin1String("qt_")) ||
          qobject_cast<const QTabBar*>(button->parentWidget()) != nullptr)
        continue;
      // Only captionless buttons need a tooltip. A button with a letter or digit in its caption
      // passes.
      if (Captionless(button))
        QVERIFY2(!button->toolTip().isEmpty(), qPrintable(button->objectName()));
    }
  }

  // The files keep "soups", "breads", "cakes"; every list shows them by name
  // and each name still stands for its own category.
  void categoryListsComeByName() {
    Fixture fixture;
    // Sorted by name, whereas the files keep "soups", "breads", "cakes".
    const QStringList byName = {"breads", "cakes", "soups"};

    frmCategories assignment(fixture.book.ctx);
    assignment.show();
    auto* categories = test::Control<QListWidget>(&assignment, "lstCategories");
    QCOMPARE(Texts(categories), byName);
    QCOMPARE(Texts(test::Control<QComboBox>(&assignment, "cboCategory")), byName);
    // Without focus, the key clicks would not reach the list. End picks the last name and Home the
    // first.
    categories->setFocus();
    QTest::keyClick(categories, Qt::Key_End);  // soups: recipes 1 and 2
    QCOMPARE(test::ListedNumbers(test::Control<QListWidget>(&assignment, "lstCatRecipes")),
             QList<int>({1, 2}));
    QTest::keyClick(categories, Qt::Key_Home);  // breads: recipes 2 and 3
    QCOMPARE(test::ListedNumbers(test::Control<QListWidget>(&assignment, "lstCatRecipes")),
             QList<int>({2, 3}));

    frmEditDishSelect list(fixture.book.ctx);
    QCOMPARE(Texts(test::Control<QComboBox>(&list, "cboCategory")), byName);

    frmShowCats ticks(fixture.book.ctx, frmShowCats::Save::kWriteIndex);
    // Item 0 is "breads" and item 2 is "soups", which gives one ticked row and one unticked row.
    ticks.showRecipe(3);  // breads only
    ticks.show();
    auto* ticked = test::Control<QListWidget>(&ticks, "lstCategories");
    QCOMPARE(Texts(ticked), byName);
    QCOMPARE(ticked->item(0)->checkState(), Qt::Checked);
    QCOMPARE(ticked->item(2)->checkState(), Qt::Unchecked);
  }

  // With many categories the window opens showing more rows than a bare
  // list would, and every pixel it grows by goes to more rows.
  void categoriesOfOneRecipeFillTheWindow() {
    Fixture fixture;
    CookbookState& cookbook = fixture.book.state.cookbook;
    // Forty more names give 43 categories, far more than fit, so the list has to scroll.
    for (int k = 1; k <= 40; ++k) cookbook.categoryNames.push_back("extra " + std::to_string(k));
    Area main(QSize(1000, 1400));
    auto* window = new frmShowCats(fixture.book.ctx, frmShowCats::Save::kWriteIndex);
    window->showRecipe(1);
    QMdiSubWindow* frame = main.Open(window);
    auto* list = test::Control<QListWidget>(window, "lstCategories");
    // Retried until the window has been laid out inside its frame.
    QTRY_VERIFY(WholeRowsShown(list) > 0);
    const int opened = WholeRowsShown(list);
    QVERIFY2(opened > 20, qPrintable(QString::number(opened)));

    // The right edge is dropped where it already is, so only the height changes, to about half.
    DragCorner(frame, QPoint(frame->width() - 2, frame->height() / 2));
    const int smaller = WholeRowsShown(list);
    QVERIFY(smaller < opened);
    // Every row is taken to have the height of the first.
    const int rowHeight = list->visualItemRect(list->item(0)).height();
    // Growing by exactly six rows' height has to show exactly six more whole rows. Six more would
    // not show if the added height went to anything other than the list.
    DragCorner(frame, QPoint(frame->width() - 2, frame->height() + 6 * rowHeight));
    QCOMPARE(WholeRowsShown(list), smaller + 6);
  }
};

// Creates the application the windows need. The .moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_MAIN(TestWindowLayouts)
#include "test_window_layouts.moc"
