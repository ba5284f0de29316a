// The nutrition database window driven through its controls with a
// scripted Ui: browsing the items per serving, the calorie line, paging,
// finding, adding a user item with each check, deleting, printing an item;
// and link mode opened from the recipe editor and from the ingredient
// droplist window, storing and removing links.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "find/recipe_line.h"
#include "nutrition/nutrition_build.h"
#include "nutrition/nutrition_db.h"
#include "nutrition/nutrition_db_fixture.h"
#include "nutrition/nutrition_user.h"
#include "print/print_engine.h"
#include "store/recipe_writer.h"
#include "support/list_cookbook.h"
#include "support/qt_controls.h"
#include "ui/frm_edit_dish.h"
#include "ui/frm_edit_droplist.h"
#include "ui/frm_nutrition.h"

using namespace mj;

namespace {

// Asked when a row is chosen while a typed, unadded item fills the fields; "\r\r" breaks lines in
// the question text.
const char* const kNewItemQuestion =
    "You are entering a new nutrition item.  You will lose these changes if you continue. "
    "\r\rContinue?";

// The fixture's foods and, for paging, "food 0001" to "food <n>".
std::vector<test::TableFood> Foods(int extra) {
  // Extra food n gets code 30000 + n and the description "FOOD 0001" upward. The list shows these
  // lower-cased and sorted between egg and onions, so the 1001st row is food 0998, after apples,
  // butter, egg and foods 0001 to 0997.
  std::vector<test::TableFood> foods = test::FixtureFoods();
  for (int n = 1; n <= extra; ++n) {
    char description[16];
    std::snprintf(description, sizeof description, "FOOD %04d", n);
    foods.push_back({std::to_string(30000 + n), description, 1, 1, 1, 100, "1 cup", 0, "", 0});
  }
  return foods;
}

// An open cookbook whose program folder holds the nutrient captions and a
// main nutrition database built from the fixture's table: in list order
// apples (M3), butter (M2), egg (M5), onions (M6), wheat flour (M4).
struct NutritionBook : test::ListCookbook {
  // The caption file is copied and the table written before ReadNutri builds the main database
  // from them without asking. The build's messages are then cleared, so a test sees only its own.
  explicit NutritionBook(int extraFoods = 0) : ListCookbook(0) {
    state.folders.program = dir.File("program");
    MakeFolders(state.folders.program);
    CopyFile(std::string(MARJOLET_DATA_DIR) + "/nutri.cap",
             state.folders.InProgram(std::string(kNutrientCaptionsFileName)));
    // NutritionPathsOf is called only after folders.program points at the new folder, so the paths
    // land there.
    paths = NutritionPathsOf(state.folders);
    std::vector<std::string> lines;
    for (const test::TableFood& food : Foods(extraFoods)) lines.push_back(test::TableLine(food));
    const std::string table = state.folders.InProgram(kNutrientTableName);
    WriteTextLinesAtomic(table, lines);
    if (!ReadNutri(paths, table, BuildQuestion::kNoAsk, ui)) qFatal("cannot build main.ndb");
    ui.messages.clear();
  }

  // Each user item gets only a name and a 20 g serving; a failure aborts the run.
  void AddUserItem(const std::string& name) {
    UserItemInput input;
    input.name = name;
    input.servingGrams = "20";
    if (!mj::AddUserItem(paths, input, ui)) qFatal("cannot add %s", name.c_str());
    ui.messages.clear();
  }

  // A recipe of three lines: butter unlinked, flour linked, an egg whose
  // link names record 3 (apples now) with the egg's code.
  void AddCake() {
    Recipe cake;
    cake.title = "Cake";
    // A link is a letter, a record number and a code; the windows write it as text such as
    // "M4^20081".
    cake.ingredients = {{"1", "cup", "Butter", "melted", {}},
                        {"2", "cups", "all-purpose flour", "", {"M", 4, "20081"}},
                        {"1", "large", "egg", "", {"M", 3, "01123"}}};
    // Both the append and Finish must succeed for the cake to be in the cookbook the editor opens.
    RecipeAppender appender(state, ui);
    if (!appender.Append(cake, {}, {}) || !appender.Finish()) qFatal("cannot add the cake");
    ui.messages.clear();
  }

  NutritionPaths paths;
};

}  // namespace

// Tests that need user items, settings or an engine build book_ or engine_ before Open; the rest
// let Open build the book, and engine_ stays null. Link windows opened by commands are not owned
// by the test, so cleanup deletes them.
class TestFrmNutrition : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void browsingShowsTheItemForOneServing();
  void typingProteinFatOrCarbohydrateUpdatesTheCalories();
  void plusAndMinusPageThroughALongList();
  void findShowsThePageThatStartsAtTheHit();
  void addRefusesWhatIsNoItem_data();
  void addRefusesWhatIsNoItem();
  void addStoresTheItemPer100Grams();
  void aTypedNewItemIsNotLostWithoutAsking();
  void deleteRemovesOnlyUserItems();
  void aDeletedRecordIsReported();
  void printNeedsAnItemAndPrintsItsServing();
  void aMissingMainDatabaseKeepsTheWindowClosed();
  void editorLinksAndUnlinksTheSelectedLine();
  void aLinkToADeletedItemStartsAtTheGuess();
  void droplistLinksTheDoubleClickedIngredient();

 private:
  // An existing book_ is kept, so extraFoods only applies when Open builds the book. loaded() must
  // be true before the window is shown.
  void Open(int extraFoods = 0) {
    if (!book_) book_ = std::make_unique<NutritionBook>(extraFoods);
    window_ = std::make_unique<frmNutrition>(book_->ctx, engine_.get());
    QVERIFY(window_->loaded());
    Show(window_.get());
  }
  // Waiting until the window is active makes it the focus window, so keys sent to
  // QApplication::focusWidget() land in it.
  static void Show(QWidget* window) {
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
  }
  template <typename T>
  T* Control(const char* name, const QWidget* window = nullptr) {
    return test::Control<T>(window != nullptr ? window : window_.get(), name);
  }
  QString Text(const char* field, const QWidget* window = nullptr) {
    return Control<QLineEdit>(field, window)->text();
  }
  QString Label(const char* name, const QWidget* window = nullptr) {
    return Control<QLabel>(name, window)->text();
  }
  QListWidget* Items(const QWidget* window = nullptr) {
    return Control<QListWidget>("lstItems", window);
  }
  QStringList Shown(const QWidget* window = nullptr) {
    QStringList shown;
    for (int row = 0; row < Items(window)->count(); ++row)
      shown << Items(window)->item(row)->text();
    return shown;
  }
  static void Click(QWidget* control) {
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
  }
  void Press(const char* button, const QWidget* window = nullptr) {
    Click(Control<QPushButton>(button, window));
  }
  // Scrolling first brings the row into the viewport; on a 1000-row page a row such as 502 would
  // otherwise have no visible rect to click.
  static void ClickRow(QListWidget* list, int row) {
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(list->item(row)).center());
  }
  // A plain click first makes the row current, then the double-click follows on the same spot.
  static void DoubleClickRow(QListWidget* list, int row) {
    list->scrollToItem(list->item(row));
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  }
  // Replaces a field's text the way a user does: click, select all, type.
  void TypeInto(const char* field, const QString& text) {
    Click(Control<QLineEdit>(field));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QTest::keyClicks(QApplication::focusWidget(), text);
  }
  // Opens a menu of a menu bar with the mouse and clicks its item.
  static void ChooseMenu(QMenuBar* bar, QMenu* menu, QAction* item) {
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                      bar->actionGeometry(menu->menuAction()).center());
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
  }
  void ChooseFind() {
    ChooseMenu(Control<QMenuBar>("mnuBar"), Control<QMenu>("mnuEdit"),
               Control<QAction>("mnuEditFind"));
  }
  // mnuPrint sits on the bar itself rather than in a menu, so one click runs it.
  void ChoosePrint() {
    auto* bar = Control<QMenuBar>("mnuBar");
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                      bar->actionGeometry(Control<QAction>("mnuPrint")).center());
  }
  // The link window a command opened on its own (outside a main window).
  static frmNutrition* LinkWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* open = qobject_cast<frmNutrition*>(window); open != nullptr && open->isVisible())
        return open;
    return nullptr;
  }
  QStringList Messages() { return test::MessageList(book_->ui); }

  // Kept across Open calls within a test, so user items added before Open are listed.
  std::unique_ptr<NutritionBook> book_;
  std::unique_ptr<PrintEngine> engine_;
  std::unique_ptr<frmNutrition> window_;
};

void TestFrmNutrition::init() {}

// window_ goes first, so the loop finds only windows the test does not own. The engine goes after
// the window that holds it, and book_ goes last because every window was built from its context.
void TestFrmNutrition::cleanup() {
  window_.reset();
  engine_.reset();
  for (QWidget* window : QApplication::topLevelWidgets())
    if (qobject_cast<frmNutrition*>(window) != nullptr) delete window;
  book_.reset();
}

// Five items fit one page, so the paging label and button stay hidden and Add is off. Fields show
// per-100 g values times the serving grams over 100. Butter's first measure is 227 g, so fat
// 184.1197 is 81.11 × 2.27 and protein 1.9295 is 0.85 × 2.27. Delete stays off for this main item.
void TestFrmNutrition::browsingShowsTheItemForOneServing() {
  Open();
  QCOMPARE(window_->windowTitle(), QString("Edit Nutrition Database"));
  QCOMPARE(Label("lblCount"), QString("5 item(s):"));
  QVERIFY(!Control<QLabel>("lblPage")->isVisible());
  QVERIFY(!Control<QPushButton>("cmdPageForward")->isVisible());
  QCOMPARE(Shown(), (QStringList{"apples,raw,with skin", "butter,with salt", "egg,whl,raw,frsh",
                                 "onions,raw", "wheat flour,white,all-purpose,enriched,bleached"}));
  QCOMPARE(Label("lblValue3"), QString("Protein (g):"));
  QCOMPARE(Label("lblValue30"), QString("Cholesterol (mg):"));
  QVERIFY(!Control<QPushButton>("cmdAdd")->isEnabled());

  ClickRow(Items(), 1);
  QCOMPARE(Text("txtName"), QString("butter,with salt"));
  // Per 100 g times the first measure's 227 g.
  QCOMPARE(Text("txtValue1"), QString("2.8375"));
  QCOMPARE(Text("txtValue3"), QString("1.9295"));
  QCOMPARE(Text("txtValue4"), QString("184.1197"));
  QCOMPARE(Text("txtServingGrams"), QString("227"));
  QCOMPARE(Text("txtQty1"), QString("1"));
  QCOMPARE(Text("txtUnit1"), QString("cup"));
  QCOMPARE(Text("txtGrams2"), QString("14.2"));
  QCOMPARE(Text("txtQty2"), QString("1"));
  QCOMPARE(Text("txtUnit2"), QString("tbsp"));
  QCOMPARE(Text("txtRefuse"), QString("0"));
  QCOMPARE(Label("lblCalories"), QString("%calories as carb:protein:fat = 0:0:100"));
  QVERIFY(!Control<QPushButton>("cmdDelete")->isEnabled());

  // The keyboard moves through the list as well; the flour has no second
  // measure.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  QCOMPARE(Text("txtName"), QString("egg,whl,raw,frsh"));
  QCOMPARE(Text("txtRefuse"), QString("12"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
  // End jumps to the last row, the flour, with its 125 g serving; its missing second measure shows
  // 0 grams and no unit.
  QCOMPARE(Text("txtServingGrams"), QString("125"));
  QCOMPARE(Text("txtGrams2"), QString("0"));
  QCOMPARE(Text("txtUnit2"), QString());
  QVERIFY(Messages().isEmpty());
}

// Calories are 4 per gram of carbohydrate and protein and 9 per gram of fat, each shown as a
// rounded share of their sum. In the first case the sum is 2064.7953, giving 19.4, 0.4 and 80.3.
// With fat 0, the shares of 407.718 are 98.1 and 1.9, so protein rounds up to 2. A blank protein
// counts as 0, leaving carbohydrate at 100.
void TestFrmNutrition::typingProteinFatOrCarbohydrateUpdatesTheCalories() {
  Open();
  ClickRow(Items(), 1);
  TypeInto("txtValue5", "100");
  // 400 carbohydrate, 7.718 protein and 1657.0773 fat calories.
  QCOMPARE(Label("lblCalories"), QString("%calories as carb:protein:fat = 19:0:80"));
  TypeInto("txtValue4", "0");
  QCOMPARE(Label("lblCalories"), QString("%calories as carb:protein:fat = 98:2:0"));
  TypeInto("txtValue3", "");
  QCOMPARE(Label("lblCalories"), QString("%calories as carb:protein:fat = 100:0:0"));
}

// 2505 items show in pages of 1000. Page two starts at the 1001st item, food 0998. Forward on the
// last page leaves it there, so two presses from page two end on 2001-2505 with 505 rows. Row 502
// there is item 2503, food 2500, and paging back keeps its fields.
void TestFrmNutrition::plusAndMinusPageThroughALongList() {
  Open(2500);
  QCOMPARE(Label("lblCount"), QString("2505 item(s):"));
  QVERIFY(Control<QLabel>("lblPage")->isVisible());
  QCOMPARE(Label("lblPage"), QString("(1-1000) "));
  QCOMPARE(Items()->count(), 1000);
  QCOMPARE(Items()->item(0)->text(), QString("apples,raw,with skin"));
  Press("cmdPageForward");
  QCOMPARE(Label("lblPage"), QString("(1001-2000) "));
  QCOMPARE(Items()->item(0)->text(), QString("food 0998"));
  Press("cmdPageForward");
  Press("cmdPageForward");
  QCOMPARE(Label("lblPage"), QString("(2001-2505) "));
  QCOMPARE(Items()->count(), 505);
  QCOMPARE(Items()->item(504)->text(), QString("wheat flour,white,all-purpose,enriched,bleached"));
  ClickRow(Items(), 502);
  QCOMPARE(Text("txtName"), QString("food 2500"));
  Press("cmdPageBack");
  QCOMPARE(Label("lblPage"), QString("(1001-2000) "));
  QCOMPARE(Text("txtName"), QString("food 2500"));
}

// The page starts at the hit: food 1500 is item 1503, so the page is 1503-2502. A search with no
// new input reuses "food 15" and lands on food 1501. "raw" next matches onions at item 2504. One
// more search passes the bottom and asks to wrap; on yes it finds apples at the top.
void TestFrmNutrition::findShowsThePageThatStartsAtTheHit() {
  Open(2500);
  book_->ui.inputs = {"food 15"};
  ChooseFind();
  QCOMPARE(Label("lblPage"), QString("(1503-2502) "));
  QCOMPARE(Items()->item(0)->text(), QString("food 1500"));
  QCOMPARE(Items()->currentRow(), 0);
  QCOMPARE(Text("txtName"), QString("food 1500"));
  // The text searched last is offered again; the search goes on after the hit.
  ChooseFind();
  QCOMPARE(Label("lblPage"), QString("(1504-2503) "));
  QCOMPARE(Text("txtName"), QString("food 1501"));
  book_->ui.inputs = {"raw"};
  ChooseFind();
  QCOMPARE(Label("lblPage"), QString("(2504-2505) "));
  QCOMPARE(Text("txtName"), QString("onions,raw"));
  book_->ui.answers = {Answer::kYes};
  ChooseFind();
  QCOMPARE(Text("txtName"), QString("apples,raw,with skin"));
  QCOMPARE(Label("lblPage"), QString("(1-1000) "));
  QCOMPARE(book_->ui.questions.back(), std::string("At bottom of list. Start again at top?"));
  QVERIFY(Messages().isEmpty());
}

// Each row holds one bad input and the single message it must produce. "GRANDMA'S JAM" clashes
// with the stored "Grandma's jam", so the name check ignores case. A zero serving and a negative
// serving get different messages.
void TestFrmNutrition::addRefusesWhatIsNoItem_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("unit1");
  QTest::addColumn<QString>("unit2");
  QTest::addColumn<QString>("serving");
  QTest::addColumn<QString>("protein");
  QTest::addColumn<QString>("message");
  QTest::newRow("no name") << "  "
                           << ""
                           << ""
                           << "50"
                           << ""
                           << "No item entered.";
  QTest::newRow("quote in the name") << "Aunt \"B\" jam"
                                     << ""
                                     << ""
                                     << "50"
                                     << ""
                                     << "Quotes not allowed in nutrition item.";
  QTest::newRow("quote in the first unit")
      << "jam"
      << "2\" jar"
      << ""
      << "50"
      << ""
      << "Quotes not allowed in nutrition item (primary volume unit).";
  QTest::newRow("quote in the second unit")
      << "jam"
      << "jar"
      << "1\" slice"
      << "50"
      << ""
      << "Quotes not allowed in nutrition item (secondary volume unit).";
  QTest::newRow("no serving") << "jam"
                              << ""
                              << ""
                              << ""
                              << ""
                              << "Serving size (grams) cannot be blank or zero.";
  QTest::newRow("zero serving") << "jam"
                                << ""
                                << ""
                                << "0"
                                << ""
                                << "Serving size (grams) cannot be blank or zero.";
  QTest::newRow("negative serving")
      << "jam"
      << ""
      << ""
      << "-5"
      << ""
      << "Serving size (grams) is unacceptable ( < or = to zero )!!! Item not added!";
  QTest::newRow("value not a number")
      << "jam"
      << ""
      << ""
      << "50"
      << "lots"
      << "Value:   lots\r\ris not numeric!\r\rPlease correct and try the Add again.";
  QTest::newRow("description in use") << "GRANDMA'S JAM"
                                      << ""
                                      << ""
                                      << "50"
                                      << "1"
                                      << "Entry already exists!";
}

// Each row starts a new book with one user item, so the list holds 6 items. The user index file
// read before the Add must be unchanged after it.
void TestFrmNutrition::addRefusesWhatIsNoItem() {
  QFETCH(QString, name);
  QFETCH(QString, unit1);
  QFETCH(QString, unit2);
  QFETCH(QString, serving);
  QFETCH(QString, protein);
  QFETCH(QString, message);
  book_ = std::make_unique<NutritionBook>();
  book_->AddUserItem("Grandma's jam");
  const std::string index = ReadWholeFile(book_->paths.userIndex);
  Open();
  Press("cmdClear");
  QVERIFY(Control<QPushButton>("cmdAdd")->isEnabled());
  TypeInto("txtName", name);
  TypeInto("txtUnit1", unit1);
  TypeInto("txtUnit2", unit2);
  TypeInto("txtServingGrams", serving);
  TypeInto("txtValue3", protein);
  Press("cmdAdd");
  QCOMPARE(Messages(), QStringList{message});
  QCOMPARE(Label("lblCount"), QString("6 item(s):"));
  QCOMPARE(ReadWholeFile(book_->paths.userIndex), index);
  // The typed item stays for the user to correct.
  QCOMPARE(Text("txtName"), name);
  QVERIFY(Control<QPushButton>("cmdAdd")->isEnabled());
}

// Clear empties the fields and turns Add on. After a successful Add, the new item is selected
// under its lower-cased list name, Delete turns on for this user item, and Add turns off.
void TestFrmNutrition::addStoresTheItemPer100Grams() {
  Open();
  Press("cmdClear");
  TypeInto("txtName", "Trail mix");
  TypeInto("txtServingGrams", "50");
  TypeInto("txtQty1", "1");
  TypeInto("txtUnit1", "handful");
  TypeInto("txtValue3", "10");
  TypeInto("txtValue5", "20");
  Press("cmdAdd");
  QCOMPARE(Messages(), QStringList{"Entry added to user-defined nutrition data."});
  QCOMPARE(Label("lblCount"), QString("6 item(s):"));
  QCOMPARE(Items()->selectedItems().size(), 1);
  QCOMPARE(Items()->selectedItems()[0]->text(), QString("trail mix"));
  // Read back from the file: 10 g protein in 50 g is 20 g per 100 g.
  QCOMPARE(Text("txtName"), QString("Trail mix"));
  QCOMPARE(Text("txtValue3"), QString("10"));
  QCOMPARE(Text("txtServingGrams"), QString("50"));
  QCOMPARE(Text("txtUnit1"), QString("handful"));
  QCOMPARE(NutritionDatabase(book_->paths.userData).Read(2).Value(kProteinValue), 20.0);
  QVERIFY(Control<QPushButton>("cmdDelete")->isEnabled());
  QVERIFY(!Control<QPushButton>("cmdAdd")->isEnabled());
}

// Choosing a row asks first only when a new item has been typed. No keeps the typed fields and
// leaves no row selected; Yes loads the chosen item and turns Add off.
void TestFrmNutrition::aTypedNewItemIsNotLostWithoutAsking() {
  Open();
  Press("cmdClear");
  // Nothing typed yet: choosing an item asks nothing.
  ClickRow(Items(), 0);
  QCOMPARE(Text("txtName"), QString("apples,raw,with skin"));
  QVERIFY(book_->ui.questions.empty());
  Press("cmdClear");
  QCOMPARE(Text("txtName"), QString());
  TypeInto("txtName", "Trail mix");
  book_->ui.answers = {Answer::kNo};
  ClickRow(Items(), 1);
  QCOMPARE(book_->ui.questions, std::vector<std::string>{kNewItemQuestion});
  QCOMPARE(Text("txtName"), QString("Trail mix"));
  QVERIFY(Items()->selectedItems().isEmpty());
  QVERIFY(Control<QPushButton>("cmdAdd")->isEnabled());
  book_->ui.answers = {Answer::kYes};
  ClickRow(Items(), 1);
  QCOMPARE(Text("txtName"), QString("butter,with salt"));
  QVERIFY(!Control<QPushButton>("cmdAdd")->isEnabled());
}

// User items sort among the main ones, so grandma's jam is row 3 after apples, butter and egg.
// Delete is enabled only on that row. No keeps the item and Yes removes it; both presses ask the
// same question.
void TestFrmNutrition::deleteRemovesOnlyUserItems() {
  book_ = std::make_unique<NutritionBook>();
  book_->AddUserItem("Grandma's jam");
  Open();
  QCOMPARE(Items()->item(3)->text(), QString("grandma's jam"));
  ClickRow(Items(), 1);
  QVERIFY(!Control<QPushButton>("cmdDelete")->isEnabled());
  ClickRow(Items(), 3);
  QVERIFY(Control<QPushButton>("cmdDelete")->isEnabled());
  book_->ui.answers = {Answer::kNo};
  Press("cmdDelete");
  QCOMPARE(Label("lblCount"), QString("6 item(s):"));
  book_->ui.answers = {Answer::kYes};
  Press("cmdDelete");
  QCOMPARE(book_->ui.questions,
           std::vector<std::string>(2,
                                    "Are you sure you want to remove this item from the "
                                    "user-defined nutrition database?"));
  QCOMPARE(Label("lblCount"), QString("5 item(s):"));
  QVERIFY(!Shown().contains("grandma's jam"));
  QCOMPARE(Text("txtName"), QString());
  QVERIFY(!Control<QPushButton>("cmdDelete")->isEnabled());
  // The last user item took both user files with it.
  QVERIFY(!FileExists(book_->paths.userData));
  QVERIFY(!FileExists(book_->paths.userIndex));
  QVERIFY(Messages().isEmpty());
}

// DeleteUserItem works on the files directly while the window still lists the item. Zesty jam
// remains, so the user files survive. Choosing the stale row reports the deleted record, clears
// the fields and leaves Delete off.
void TestFrmNutrition::aDeletedRecordIsReported() {
  book_ = std::make_unique<NutritionBook>();
  book_->AddUserItem("Grandma's jam");
  book_->AddUserItem("Zesty jam");
  Open();
  // Another window deletes the item while this one still lists it.
  book_->ui.answers = {Answer::kYes};
  QVERIFY(DeleteUserItem(book_->paths, {IndexDescription("grandma's jam"), 'U', 2, "00000"},
                         book_->ui));
  ClickRow(Items(), 3);
  QCOMPARE(Messages(), QStringList{"Record no longer exists (deleted)."});
  QCOMPARE(Text("txtName"), QString());
  QVERIFY(!Control<QPushButton>("cmdDelete")->isEnabled());
}

// Print with nothing chosen only reports. For butter, the protein row's value field starts at
// column 29, its mass share at 44 and its calorie share at 54. 1.9295 g prints as 1.93, which is
// 0.85% of 227 g and shows as 1%. Its 7.718 calories are under 1% of butter's calories and show as
// 0%.
void TestFrmNutrition::printNeedsAnItemAndPrintsItsServing() {
  book_ = std::make_unique<NutritionBook>();
  book_->state.settings.Set("OmitMJTHeader", "yes");
  engine_ = std::make_unique<PrintEngine>(book_->state.settings, book_->ui, book_->clock, nullptr);
  Open();
  ChoosePrint();
  QCOMPARE(Messages(), QStringList{"No list item selected to print!"});
  book_->ui.messages.clear();
  const std::string out = book_->dir.File("item.txt");
  QVERIFY(engine_->OpenPrintFileAt(out));
  ClickRow(Items(), 1);
  ChoosePrint();
  const std::vector<std::string> lines = ReadTextLines(out);
  QVERIFY(lines.size() > 12);
  const std::vector<std::string> head(lines.begin(), lines.begin() + 7);
  QCOMPARE(head, (std::vector<std::string>{"NUTRITIONAL ANALYSIS:", "",
                                           "Analysis of:", "butter,with salt (227 g or 1 cup)", "",
                                           "Analysis is for nutrition database item", ""}));
  // Protein per serving with its shares of the mass and of the calories.
  const auto protein = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.rfind("Protein (g)", 0) == 0;
  });
  QVERIFY(protein != lines.end());
  QCOMPARE(Trim(protein->substr(29, 15)), std::string("1.93"));
  QCOMPARE(Trim(protein->substr(44, 10)), std::string("1%"));
  QCOMPARE(Trim(protein->substr(54)), std::string("0%"));
}

// Without the main database, the constructor reports it and loaded() is false, so the window is
// never shown.
void TestFrmNutrition::aMissingMainDatabaseKeepsTheWindowClosed() {
  book_ = std::make_unique<NutritionBook>();
  RemoveFile(book_->paths.mainData);
  frmNutrition window(book_->ctx, nullptr);
  QVERIFY(!window.loaded());
  QCOMPARE(Messages(), QStringList{"MJT main nutrition database does not exist."});
}

// Link mode opens from the editor's Nutrition menu on the chosen ingredient line; with no line
// chosen the Link item is off. The link window closes itself after Link or Unlink, so QTRY_VERIFY
// waits for the QPointer to clear. Links go into the editor session as text, and only Save writes
// them to the recipe.
void TestFrmNutrition::editorLinksAndUnlinksTheSelectedLine() {
  book_ = std::make_unique<NutritionBook>();
  book_->AddCake();
  book_->state.settings.Set("AddItems", "no");
  auto editor = std::make_unique<frmEditDish>(book_->ctx);
  editor->openRecipe({RecipeLine("Cake", 1)}, 0);
  Show(editor.get());
  auto* bar = editor->findChild<QMenuBar*>();
  auto* menu = Control<QMenu>("mnuNutrition", editor.get());
  auto* linkItem = Control<QAction>("mnuNutritionLink", editor.get());
  auto* lines = Control<QListWidget>("lstIngred", editor.get());

  // No line chosen: nothing to link.
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                    bar->actionGeometry(menu->menuAction()).center());
  QVERIFY(QTest::qWaitForWindowExposed(menu));
  // The menu is opened by hand so the Link item's state can be read while it shows; Escape closes
  // it again.
  QVERIFY(!linkItem->isEnabled());
  QTest::keyClick(menu, Qt::Key_Escape);

  ClickRow(lines, 0);
  ChooseMenu(bar, menu, linkItem);
  QPointer<frmNutrition> link = LinkWindow();
  QVERIFY(link);
  QCOMPARE(link->windowTitle(), QString("Link Ingredient"));
  QCOMPARE(Label("lblRecipeIngredient", link), QString("Recipe ingredient:"));
  QCOMPARE(Label("lblIngredient", link), QString("butter; melted"));
  QCOMPARE(Label("lblLinkedTo", link), QString("is linked to nutrition database item:"));
  // Unlinked: the guess is where the cursor starts, nothing is chosen.
  QCOMPARE(Items(link)->currentRow(), 1);
  QVERIFY(Items(link)->selectedItems().isEmpty());
  QCOMPARE(Text("txtName", link), QString());
  Press("cmdLink", link);
  QCOMPARE(Messages(), QStringList{"No nutrition item selected for the link."});
  ClickRow(Items(link), 1);
  QCOMPARE(Text("txtName", link), QString("butter,with salt"));
  // With the guessed row now selected, Link stores butter as main record 2 with code 01001.
  Press("cmdLink", link);
  QTRY_VERIFY(!link);
  QCOMPARE(editor->session().lines[0].link, std::string("M2^01001"));
  QVERIFY(editor->session().changed);

  // The egg's link names record 3 with the egg's code: the code finds it.
  ClickRow(lines, 2);
  ChooseMenu(bar, menu, linkItem);
  link = LinkWindow();
  QVERIFY(link);
  QCOMPARE(Label("lblIngredient", link), QString("egg"));
  QCOMPARE(Items(link)->selectedItems().size(), 1);
  QCOMPARE(Items(link)->selectedItems()[0]->text(), QString("egg,whl,raw,frsh"));
  QCOMPARE(Text("txtName", link), QString("egg,whl,raw,frsh"));
  Press("cmdUnlink", link);
  QTRY_VERIFY(!link);
  QCOMPARE(editor->session().lines[2].link, std::string("M0^00000"));

  // Save writes the session back: butter gets its new link, flour keeps its own, and the egg's
  // "M0^00000" reads back as an empty NutritionLink.
  Press("cmdSave", editor.get());
  const Recipe saved = book_->Read(1);
  QCOMPARE(saved.ingredients[0].link, (NutritionLink{"M", 2, "01001"}));
  QCOMPARE(saved.ingredients[1].link, (NutritionLink{"M", 4, "20081"}));
  QCOMPARE(saved.ingredients[2].link, NutritionLink{});

  // A link window goes with the editor it was opened from.
  ClickRow(lines, 1);
  ChooseMenu(bar, menu, linkItem);
  link = LinkWindow();
  QVERIFY(link);
  QCOMPARE(Text("txtName", link), QString("wheat flour,white,all-purpose,enriched,bleached"));
  editor.reset();
  QTRY_VERIFY(!link);
}

// The link names user record 2, which is already deleted, so opening reports it and leaves the
// fields blank. The cursor sits on the guess for "Jam", zesty jam, without selecting it. Unlink
// hands "M0^00000" to the callback, replacing the "none" the test started with.
void TestFrmNutrition::aLinkToADeletedItemStartsAtTheGuess() {
  book_ = std::make_unique<NutritionBook>();
  book_->AddUserItem("Grandma's jam");
  book_->AddUserItem("Zesty jam");
  book_->ui.answers = {Answer::kYes};
  QVERIFY(DeleteUserItem(book_->paths, {IndexDescription("grandma's jam"), 'U', 2, "00000"},
                         book_->ui));
  std::string stored = "none";
  window_ = std::make_unique<frmNutrition>(
      book_->ctx, nullptr,
      NutritionLinkRequest{"Jam", "", "U2^00000",
                           [&stored](const std::string& link) { stored = link; }});
  QVERIFY(window_->loaded());
  Show(window_.get());
  QCOMPARE(Messages(), QStringList{"Record no longer exists (deleted)."});
  QCOMPARE(Text("txtName"), QString());
  QCOMPARE(Items()->currentItem()->text(), QString("zesty jam"));
  QVERIFY(Items()->selectedItems().isEmpty());
  Press("cmdUnlink");
  QCOMPARE(stored, std::string("M0^00000"));
}

// Droplist entries are shown sorted, so Onions is row 2 after Butter and Flour. Double-clicking an
// entry opens link mode on it, and the guess for onions is nutrition row 3. The stored link shows
// as the entry's tooltip, and Save writes the links to ingred.lst and to the session's droplist.
void TestFrmNutrition::droplistLinksTheDoubleClickedIngredient() {
  book_ = std::make_unique<NutritionBook>();
  Droplist& ingredients = book_->state.droplists.ingredients;
  ingredients.Append("Onions");
  ingredients.Append("Flour", "M4^20081");
  ingredients.Append("Butter");
  std::unique_ptr<frmEditDroplist> droplist(
      NewDroplistEditor(book_->ctx, DroplistKind::kIngredients));
  Show(droplist.get());
  auto* entries = Control<QListWidget>("lstIngred", droplist.get());
  QCOMPARE(entries->item(2)->text(), QString("Onions"));

  DoubleClickRow(entries, 2);
  QPointer<frmNutrition> link = LinkWindow();
  QVERIFY(link);
  QCOMPARE(Label("lblIngredient", link), QString("onions"));
  QCOMPARE(Items(link)->currentRow(), 3);
  ClickRow(Items(link), 3);
  Press("cmdLink", link);
  QTRY_VERIFY(!link);
  QCOMPARE(entries->item(2)->toolTip(), QString("M6^11282"));

  // A linked ingredient opens on its item.
  DoubleClickRow(entries, 1);
  link = LinkWindow();
  QVERIFY(link);
  QCOMPARE(Text("txtName", link), QString("wheat flour,white,all-purpose,enriched,bleached"));
  Press("cmdUnlink", link);
  QTRY_VERIFY(!link);
  QCOMPARE(entries->item(1)->toolTip(), QString("M0^00000"));

  Press("cmdSave", droplist.get());
  const Droplist saved = ReadDroplistFile(book_->state.folders.InUser("ingred.lst"), true);
  // The file keeps the sorted order, so index 1 is Flour, now unlinked, and index 2 is Onions with
  // its new link.
  QCOMPARE(saved.entries(), (std::vector<std::string>{"Butter", "Flour", "Onions"}));
  QCOMPARE(std::string(saved.LinkAt(1)), std::string("M0^00000"));
  QCOMPARE(std::string(saved.LinkAt(2)), std::string("M6^11282"));
  QCOMPARE(std::string(book_->state.droplists.ingredients.LinkAt(2)), std::string("M6^11282"));
  QVERIFY(Messages().isEmpty());
}

QTEST_MAIN(TestFrmNutrition)
#include "test_frm_nutrition.moc"
