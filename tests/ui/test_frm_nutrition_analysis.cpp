// The nutrition analysis window driven through its controls with a
// scripted Ui: the totals of a recipe with linked ingredients and their
// shares worked out by hand from the fixture table, per yield unit, the
// omission summary, both prints; the editor's analysis of the recipe as it
// stands; and the main window's Nutrition menu with its enabling rule.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "find/recipe_line.h"
#include "nutrition/nutrition_analysis_run.h"
#include "nutrition/nutrition_build.h"
#include "nutrition/nutrition_db.h"
#include "nutrition/nutrition_db_fixture.h"
#include "print/print_engine.h"
#include "store/recipe_writer.h"
#include "support/list_cookbook.h"
#include "support/main_window_session.h"
#include "support/qt_controls.h"
#include "ui/frm_edit_dish.h"
#include "ui/frm_edit_dish_select.h"
#include "ui/frm_edit_droplist.h"
#include "ui/frm_nutrition.h"
#include "ui/frm_nutrition_analysis.h"
#include "ui/frm_nutrition_omissions.h"
#include "ui/frm_qkmdi.h"
#include "ui/qt_text.h"

using namespace mj;

namespace {

// Two large eggs (100 g by the egg's first measure), 12 g of butter and
// half a cup of flour (62.5 g by its first measure): 174.5 g. Salt has no
// link and the chives no quantity.
Recipe Omelette() {
  Recipe omelette;
  omelette.title = "Omelette";
  omelette.yield = "2 servings";
  omelette.ingredients = {{"2", "large", "egg", "beaten", {"M", 5, "01123"}},
                          {"12", "g", "butter", "", {"M", 2, "01001"}},
                          {"1/2", "cup", "all-purpose flour", "", {"M", 4, "20081"}},
                          {"1", "pinch", "salt", "", {}},
                          {"", "", "chives", "chopped", {}}};
  return omelette;
}

// A yield without a unit: per yield unit analysis has nothing to divide by.
Recipe Toast() {
  Recipe toast;
  toast.title = "Toast";
  toast.yield = "6";
  toast.ingredients = {{"1", "cup", "all-purpose flour", "", {"M", 4, "20081"}}};
  return toast;
}

const QStringList kOmeletteOmissions = {"     No nutrition link for recipe ingredient:  salt; ",
                                        "     Quantity or unit missing for ingredient:  chives"};

// Builds "main.ndb" from the fixture's foods (butter M2, apples M3, flour
// M4, egg M5, onions M6) where the folders keep it.
void BuildFixtureDatabase(const Folders& folders, test::ScriptedUi& ui) {
  const std::string table = folders.programOutput + "/fixture-table.txt";
  test::WriteTableFile(table, test::FixtureFoods());
  if (!ReadNutri(NutritionPathsOf(folders), table, BuildQuestion::kNoAsk, ui))
    qFatal("cannot build main.ndb");
  ui.messages.clear();
}

void AppendRecipes(AppState& state, Ui& ui, std::vector<Recipe> recipes) {
  RecipeAppender appender(state, ui);
  for (Recipe& recipe : recipes)
    if (!appender.Append(recipe, {}, {})) qFatal("cannot add %s", recipe.title.c_str());
  if (!appender.Finish()) qFatal("cannot finish the cookbook");
}

// An open cookbook of the omelette (1) and the toast (2), a program folder
// with the nutrient captions and the fixture's main nutrition database.
struct AnalysisBook : test::ListCookbook {
  AnalysisBook() : ListCookbook(0) {
    state.folders.program = dir.File("program");
    MakeFolders(state.folders.program);
    CopyFile(std::string(MARJOLET_DATA_DIR) + "/nutri.cap",
             state.folders.InProgram(std::string(kNutrientCaptionsFileName)));
    BuildFixtureDatabase(state.folders, ui);
    AppendRecipes(state, ui, {Omelette(), Toast()});
    ui.messages.clear();
    ui.progressCaptions.clear();
  }

  // Analyses recipes of the cookbook by number, as a recipe list does.
  NutritionAnalyser Selection(std::vector<int> numbers) {
    std::vector<RecipePrintEntry> entries;
    for (const int J : numbers)
      entries.push_back({state.cookbook.paths.qkf,
                         state.cookbook.tables.RT[static_cast<std::size_t>(J - 1)].name, J});
    return [this, entries](AnalysisMode mode) {
      return AnalyseSelectionNutrition(state, entries, mode, ui);
    };
  }
};

template <typename Window>
Window* OpenOnItsOwn() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* open = qobject_cast<Window*>(window); open != nullptr && open->isVisible())
      return open;
  return nullptr;
}

void Click(QWidget* control) {
  QTest::mouseClick(control, Qt::LeftButton);
}

// A radio button takes a click on its indicator, whatever its width.
void ClickOption(QRadioButton* option) {
  QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier,
                    QPoint(option->height() / 2, option->height() / 2));
}

void ClickRow(QListWidget* list, int row) {
  list->scrollToItem(list->item(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                    list->visualItemRect(list->item(row)).center());
}

// Opens a menu of a menu bar with the mouse; the test fails when it does
// not show.
void OpenMenu(QMenuBar* bar, QMenu* menu) {
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                    bar->actionGeometry(menu->menuAction()).center());
  QVERIFY(QTest::qWaitForWindowExposed(menu));
}

void ChooseItem(QMenu* menu, QAction* item) {
  QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
}

QStringList ListTexts(const QListWidget* list) {
  QStringList texts;
  for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
  return texts;
}

}  // namespace

class TestFrmNutritionAnalysis : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { qputenv("MARJOLET_PROGRAM_DIR", MARJOLET_DATA_DIR); }
  void cleanup();

  void showsTheTotalsWithTheirShares();
  void perYieldUnitDividesEveryQuantityByTheYield();
  void perYieldUnitNeedsAYieldUnitInEveryRecipe();
  void omissionsListTheLinesLeftOutAndPrintThem();
  void printWritesTheAnalysisInItsColumns();
  void withoutTheMainDatabaseNothingOpens();
  void editorAnalysesTheRecipeAsItStands();
  void nutritionMenuFollowsTheWindowInFront();

 private:
  void Open(const NutritionAnalyser& analyse) {
    window_ = std::make_unique<frmNutritionAnalysis>(book_->ctx, engine_.get(), analyse);
    QVERIFY(window_->loaded());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  void UsePrintFile(const std::string& path) {
    book_->state.settings.Set("OmitMJTHeader", "yes");
    engine_ =
        std::make_unique<PrintEngine>(book_->state.settings, book_->ui, book_->clock, nullptr);
    QVERIFY(engine_->OpenPrintFileAt(path));
  }
  template <typename T>
  T* Control(const char* name, const QWidget* window = nullptr) {
    return test::Control<T>(window != nullptr ? window : window_.get(), name);
  }
  QString Label(const QString& name) { return Control<QLabel>(qPrintable(name))->text(); }
  // A value's row as shown: caption, total, mass share, calorie share.
  QStringList Row(int position) {
    const QString n = QString::number(position);
    QStringList row = {Label("lblName" + n), Label("lblValue" + n)};
    if (position <= 11 || position >= 27)
      row << Label("lblMassShare" + n) << Label("lblCalorieShare" + n);
    return row;
  }
  QStringList Messages() { return test::MessageList(book_->ui); }
  static QStringList PrintedTo(const std::string& path) {
    return {QString::fromStdString("Print-to-file is complete.\r\rOutput file:\r\r" + path)};
  }

  std::unique_ptr<AnalysisBook> book_ = std::make_unique<AnalysisBook>();
  std::unique_ptr<PrintEngine> engine_;
  std::unique_ptr<frmNutritionAnalysis> window_;
};

void TestFrmNutritionAnalysis::cleanup() {
  window_.reset();
  for (QWidget* window : QApplication::topLevelWidgets())
    if (qobject_cast<frmNutritionOmissions*>(window) != nullptr ||
        qobject_cast<frmNutritionAnalysis*>(window) != nullptr)
      delete window;
  engine_.reset();
  book_ = std::make_unique<AnalysisBook>();
}

// Protein 12.56 + 0.102 + 6.45625, fat 9.51 + 9.7332 + 0.6125,
// carbohydrate 0.72 + 0.0072 + 47.69375; every other value is its
// position + 0.25 per 100 g, times 1.745. The mass shares are of 102.2274 g
// (water, protein, fat, carbohydrate, ash), the calorie shares of 448.8581.
void TestFrmNutritionAnalysis::showsTheTotalsWithTheirShares() {
  Open(book_->Selection({1}));
  QCOMPARE(window_->windowTitle(), QString("Nutritional Analysis"));
  QCOMPARE(Label("lblAnalysisOf"), QString("Analysis of:"));
  QCOMPARE(ListTexts(Control<QListWidget>("lstRecipes")), QStringList{"Omelette"});
  QCOMPARE(Label("lblYield"), QString("yield:"));
  QCOMPARE(Control<QLineEdit>("txtYield")->text(), QString("2"));
  QCOMPARE(Label("lblYieldUnit"), QString("yield unit:"));
  QCOMPARE(Control<QLineEdit>("txtYieldUnit")->text(), QString("servings"));
  QVERIFY(Control<QRadioButton>("optTotal")->isChecked());
  QCOMPARE(Control<QRadioButton>("optTotal")->text(), QString("total"));
  QCOMPARE(Control<QRadioButton>("optPerYieldUnit")->text(), QString("per yield unit"));
  QVERIFY(Control<QRadioButton>("optPerYieldUnit")->isEnabled());

  QCOMPARE(Label("lblDescription"), QString("description"));
  QCOMPARE(Label("lblMass"), QString("mass"));
  QCOMPARE(Label("lblMassShare"), QString("%mass"));
  QCOMPARE(Label("lblCalorieShare"), QString("%cal as"));
  QCOMPARE(Row(1), (QStringList{"Water (g)", "2.18", "2%", ""}));
  QCOMPARE(Row(2), (QStringList{"Energy (kcal)", "3.93", "", ""}));
  QCOMPARE(Row(3), (QStringList{"Protein (g)", "19.12", "19%", "17%"}));
  QCOMPARE(Row(4), (QStringList{"Total fat (g)", "19.86", "19%", "40%"}));
  QCOMPARE(Row(5), (QStringList{"Carbohydrate (g)", "48.42", "47%", "43%"}));
  QCOMPARE(Row(6), (QStringList{"Fibre (g)", "10.91", "", ""}));
  QCOMPARE(Row(7), (QStringList{"Ash (g)", "12.65", "12%", ""}));
  QCOMPARE(Row(27), (QStringList{"Saturated fat (g)", "47.55", "", "95%"}));
  QCOMPARE(Row(30), (QStringList{"Cholesterol (mg)", "52.79", "", ""}));
  QCOMPARE(Row(12), (QStringList{"Potassium (mg)", "21.38"}));
  QCOMPARE(Row(26), (QStringList{"Vitamin K (mcg)", "45.81"}));
  // The eggs' 12% refuse over the whole weight: 1200 / 174.5.
  QCOMPARE(Label("lblRefuseCaption"), QString("%refuse:"));
  QCOMPARE(Label("lblRefuse"), QString("6.88"));
  QVERIFY(Control<QLabel>("lblRefuse")->isVisible());
  QCOMPARE(book_->ui.progressCaptions, std::vector<std::string>{"Analysing Nutrition"});
  QVERIFY(Messages().isEmpty());
}

void TestFrmNutritionAnalysis::perYieldUnitDividesEveryQuantityByTheYield() {
  Open(book_->Selection({1}));
  ClickOption(Control<QRadioButton>("optPerYieldUnit"));
  QVERIFY(Control<QRadioButton>("optPerYieldUnit")->isChecked());
  QCOMPARE(Row(1), (QStringList{"Water (g)", "1.09", "2%", ""}));
  QCOMPARE(Row(3), (QStringList{"Protein (g)", "9.56", "19%", "17%"}));
  QCOMPARE(Row(4), (QStringList{"Total fat (g)", "9.93", "19%", "40%"}));
  QCOMPARE(Row(5), (QStringList{"Carbohydrate (g)", "24.21", "47%", "43%"}));
  QCOMPARE(Label("lblRefuse"), QString("6.88"));
  QCOMPARE(book_->ui.progressCaptions.size(), std::size_t{2});

  ClickOption(Control<QRadioButton>("optTotal"));
  QCOMPARE(Row(3), (QStringList{"Protein (g)", "19.12", "19%", "17%"}));
  QCOMPARE(book_->ui.progressCaptions.size(), std::size_t{3});
  QVERIFY(Messages().isEmpty());
}

// With the toast beside the omelette there is no yield unit to divide by;
// each recipe's yield shows as it is chosen in the list.
void TestFrmNutritionAnalysis::perYieldUnitNeedsAYieldUnitInEveryRecipe() {
  Open(book_->Selection({1, 2}));
  auto* recipes = Control<QListWidget>("lstRecipes");
  QCOMPARE(ListTexts(recipes), (QStringList{"Omelette", "Toast"}));
  QVERIFY(!Control<QRadioButton>("optPerYieldUnit")->isEnabled());
  // One more cup of flour, 125 g: 19.11825 + 12.9125 g of protein, of
  // 222.3774 g of mass and 893.0831 calories.
  QCOMPARE(Row(3), (QStringList{"Protein (g)", "32.03", "14%", "14%"}));
  ClickRow(recipes, 1);
  QCOMPARE(Control<QLineEdit>("txtYield")->text(), QString("6"));
  QCOMPARE(Control<QLineEdit>("txtYieldUnit")->text(), QString());
  ClickRow(recipes, 0);
  QCOMPARE(Control<QLineEdit>("txtYield")->text(), QString("2"));
  QCOMPARE(Control<QLineEdit>("txtYieldUnit")->text(), QString("servings"));
}

void TestFrmNutritionAnalysis::omissionsListTheLinesLeftOutAndPrintThem() {
  const std::string out = book_->dir.File("omissions.txt");
  UsePrintFile(out);
  Open(book_->Selection({1}));
  auto* cmdOmissions = Control<QPushButton>("cmdOmissions");
  QCOMPARE(cmdOmissions->text(), QString("&Omissions..."));
  Click(cmdOmissions);
  QPointer<frmNutritionOmissions> omissions = OpenOnItsOwn<frmNutritionOmissions>();
  QVERIFY(omissions);
  QCOMPARE(omissions->windowTitle(), QString("Nutritional Analysis - Omission Summary"));
  QCOMPARE(ListTexts(Control<QListWidget>("lstOmissions", omissions)), kOmeletteOmissions);

  // A second press shows the same summary, not a second one.
  Click(cmdOmissions);
  QCOMPARE(OpenOnItsOwn<frmNutritionOmissions>(), omissions.data());

  auto* cmdPrint = Control<QPushButton>("cmdPrint", omissions);
  QCOMPARE(cmdPrint->text(), QString("&Print"));
  Click(cmdPrint);
  QCOMPARE(ReadTextLines(out), (std::vector<std::string>{
                                   "NUTRITIONAL ANALYSIS - OMISSION SUMMARY:", "",
                                   ToCore(kOmeletteOmissions[0]), ToCore(kOmeletteOmissions[1])}));
  QCOMPARE(Messages(), PrintedTo(out));

  // The summary goes with its analysis.
  window_.reset();
  QTRY_VERIFY(!omissions || !omissions->isVisible());
}

void TestFrmNutritionAnalysis::printWritesTheAnalysisInItsColumns() {
  const std::string out = book_->dir.File("analysis.txt");
  UsePrintFile(out);
  Open(book_->Selection({1}));
  ClickOption(Control<QRadioButton>("optPerYieldUnit"));
  Click(Control<QPushButton>("cmdPrint"));
  const std::vector<std::string> lines = ReadTextLines(out);
  // The heading lines and one row per value.
  QCOMPARE(lines.size(), std::size_t{9 + 30});
  const std::vector<std::string> head(lines.begin(), lines.begin() + 10);
  QCOMPARE(head, (std::vector<std::string>{
                     "NUTRITIONAL ANALYSIS:", "", "Analysis of:", "Omelette", "",
                     "Analysis is for yield increment (i.e., per serving, per loaf, etc)", "",
                     "description                  mass         %mass     %cal as", "",
                     "Water (g)                    1.09           2%"}));
  QCOMPARE(lines[11], std::string("Protein (g)                  9.56           19%       17%"));
  QCOMPARE(lines[13], std::string("Saturated fat (g)            23.78                    95%"));
  QCOMPARE(lines.back(), std::string("Vitamin K (mcg)              22.9"));
  QCOMPARE(Messages(), PrintedTo(out));
}

void TestFrmNutritionAnalysis::withoutTheMainDatabaseNothingOpens() {
  RemoveFile(NutritionPathsOf(book_->state.folders).mainData);
  frmNutritionAnalysis window(book_->ctx, nullptr, book_->Selection({1}));
  QVERIFY(!window.loaded());
  QCOMPARE(Messages(), QStringList{"MJT main nutrition database does not exist."});
}

// The editor's "&Nutrition" > "&Analysis..." takes the fields as they are,
// saved or not.
void TestFrmNutritionAnalysis::editorAnalysesTheRecipeAsItStands() {
  auto editor = std::make_unique<frmEditDish>(book_->ctx);
  editor->openRecipe({RecipeLine("Omelette", 1)}, 0);
  editor->show();
  editor->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(editor.get()));
  auto* name = Control<QLineEdit>("txtName", editor.get());
  Click(name);
  QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(name, "Cheese omelette");
  auto* bar = editor->findChild<QMenuBar*>();
  auto* menu = Control<QMenu>("mnuNutrition", editor.get());
  auto* analysis = Control<QAction>("mnuNutritionAnalysis", editor.get());
  QCOMPARE(analysis->text(), QString("&Analysis..."));
  QCOMPARE(menu->actions().front(), analysis);
  OpenMenu(bar, menu);
  ChooseItem(menu, analysis);

  QPointer<frmNutritionAnalysis> opened = OpenOnItsOwn<frmNutritionAnalysis>();
  QVERIFY(opened);
  QCOMPARE(ListTexts(Control<QListWidget>("lstRecipes", opened)), QStringList{"Cheese omelette"});
  QCOMPARE(Control<QLabel>("lblValue3", opened)->text(), QString("19.12"));
  QVERIFY(editor->session().changed);
  QVERIFY(Messages().isEmpty());
}

// Analysis is open while the recipe list or the full view is in front,
// Link Ingredient while the ingredient droplist is; the database window
// opens once.
void TestFrmNutritionAnalysis::nutritionMenuFollowsTheWindowInFront() {
  test::MainWindowSession session;
  QVERIFY(session.Start());
  BuildFixtureDatabase(session.state.folders, session.ui);
  AppendRecipes(session.state, session.ui, {Omelette()});
  session.ui.messages.clear();
  session.main.show();
  QVERIFY(QTest::qWaitForWindowExposed(&session.main));
  QMenuBar* bar = session.main.menuBar();
  auto* menu = test::Control<QMenu>(&session.main, "mnuNutrition");
  QAction* analysis = session.Item("mnuNutritionAnalysis");
  QAction* link = session.Item("mnuNutritionLink");
  QAction* database = session.Item("mnuNutritionDatabase");
  const auto openMenu = [&] { OpenMenu(bar, menu); };
  const auto closeMenu = [&] { QTest::keyClick(menu, Qt::Key_Escape); };

  // The counters window is in front after start-up.
  openMenu();
  QVERIFY(!analysis->isEnabled());
  QVERIFY(!link->isEnabled());
  QVERIFY(database->isEnabled());
  closeMenu();

  session.Item("mnuRecipesList")->trigger();
  auto* list = qobject_cast<frmEditDishSelect*>(session.Windows<frmEditDishSelect>()[0]->widget());
  auto* recipes = test::Control<QListWidget>(list, "lstRecipes");
  openMenu();
  QVERIFY(analysis->isEnabled());
  QVERIFY(!link->isEnabled());
  ChooseItem(menu, analysis);
  QCOMPARE(test::MessageList(session.ui), QStringList{"No recipe(s) selected to analyse."});
  session.ui.messages.clear();

  const int omelette = recipes->count() - 1;
  ClickRow(recipes, omelette);
  openMenu();
  ChooseItem(menu, analysis);
  QCOMPARE(session.Windows<frmNutritionAnalysis>().size(), 1);
  auto* shown =
      qobject_cast<frmNutritionAnalysis*>(session.Windows<frmNutritionAnalysis>()[0]->widget());
  QCOMPARE(ListTexts(test::Control<QListWidget>(shown, "lstRecipes")), QStringList{"Omelette"});
  QCOMPARE(test::Control<QLabel>(shown, "lblValue3")->text(), QString("19.12"));
  QVERIFY(test::Control<QPushButton>(shown, "cmdPrint")->isEnabled());
  // In front now, the analysis itself analyses nothing.
  openMenu();
  QVERIFY(!analysis->isEnabled());
  closeMenu();

  // A second analysis shows in the same window.
  session.Area()->setActiveSubWindow(session.Windows<frmEditDishSelect>()[0]);
  ClickRow(recipes, 0);
  openMenu();
  ChooseItem(menu, analysis);
  QCOMPARE(session.Windows<frmNutritionAnalysis>().size(), 1);
  QCOMPARE(ListTexts(test::Control<QListWidget>(shown, "lstRecipes")),
           QStringList{FromCore(Trim(session.state.cookbook.tables.RT[0].name))});

  session.Item("mnuRecipesDropIngred")->trigger();
  auto* droplist = session.Windows<frmEditDroplist>()[0]->widget();
  openMenu();
  QVERIFY(link->isEnabled());
  QVERIFY(!analysis->isEnabled());
  closeMenu();
  ClickRow(test::Control<QListWidget>(droplist, "lstIngred"), 0);
  openMenu();
  ChooseItem(menu, link);
  QCOMPARE(session.Windows<frmNutrition>().size(), 1);
  QCOMPARE(session.Windows<frmNutrition>()[0]->widget()->windowTitle(), QString("Link Ingredient"));

  // The database window beside the link window, and only one of it.
  openMenu();
  ChooseItem(menu, database);
  session.main.runTool("ID_Nutrition");
  QCOMPARE(session.Windows<frmNutrition>().size(), 2);
  QCOMPARE(session.Area()->activeSubWindow()->widget()->windowTitle(),
           QString("Edit Nutrition Database"));
}

QTEST_MAIN(TestFrmNutritionAnalysis)
#include "test_frm_nutrition_analysis.moc"
