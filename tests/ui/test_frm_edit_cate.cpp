// The category editor driven through its controls with a scripted Ui and
// real key and mouse events: adding, renaming and deleting with the
// assignments carried on saving, the empty categories, mapping, leaving
// with changes, the default list and its place in the main window.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "base/text_file.h"
#include "find/categories.h"
#include "print/print_engine.h"
#include "support/list_cookbook.h"
#include "support/main_window_session.h"
#include "support/qt_controls.h"
#include "support/recording_print_device.h"
#include "ui/frm_edit_cate.h"
#include "ui/frm_empty_cats.h"
#include "ui/frm_map_cat.h"
#include "ui/frm_qkmdi.h"

using namespace mj;

// Lets Answer and CategoryListKind be used as QTest data columns and QFETCH types.
Q_DECLARE_METATYPE(mj::Answer)
Q_DECLARE_METATYPE(mj::CategoryListKind)

namespace {

QStringList Rows(const QListWidget* list) {
  QStringList rows;
  for (int row = 0; row < list->count(); ++row) rows << list->item(row)->text();
  return rows;
}

// Reads a category list file and returns only its names, in file order.
std::vector<std::string> Names(const std::string& file) {
  return ReadCategoryList(file).names;
}

}  // namespace

class TestFrmEditCate : public QObject {
  Q_OBJECT

 private slots:
  // Points MARJOLET_PROGRAM_DIR at the MARJOLET_DATA_DIR value once, before any test runs.
  void initTestCase() { qputenv("MARJOLET_PROGRAM_DIR", MARJOLET_DATA_DIR); }
  void cleanup();

  void opensOnTheCookbooksCategories();
  void addTypedAtTheKeyboard_data();
  void addTypedAtTheKeyboard();
  void renameIsCarriedThroughTheAssignments();
  void deleteMovesTheLaterCategoriesUpWithTheirRecipes();
  void emptyCategoriesAreDeletedFromBothLists();
  void findingEmptyCategoriesOffersToSaveFirst();
  void mappingIsWrittenWhenTheEditorIsLeft_data();
  void mappingIsWrittenWhenTheEditorIsLeft();
  void mappingNeedsATargetAndASavedList();
  void leavingWithListChanges_data();
  void leavingWithListChanges();
  void defaultsRebuildTheCookbooksCategories();
  void theDefaultListIsSavedToCatlistDef();
  void printsTheCategoriesReport_data();
  void printsTheCategoriesReport();
  void mainWindowOpensOne();

 private:
  // Builds a fresh six-recipe cookbook on every call. A PrintEngine is made only when withPrinter
  // is set; otherwise the window gets a null engine, which opensOnTheCookbooksCategories checks
  // leaves Print disabled.
  frmEditCate& Open(CategoryListKind kind = CategoryListKind::kCookbook, bool withPrinter = false) {
    book_ = std::make_unique<test::ListCookbook>(6, test::SixRecipes);
    if (withPrinter) {
      engine_ =
          std::make_unique<PrintEngine>(book_->state.settings, book_->ui, book_->clock, &printer_);
      engine_->InitPrinterFont();
    }
    window_ = std::make_unique<frmEditCate>(book_->ctx, kind, engine_.get());
    // Windows the editor asks to open (empty categories, map) are collected and shown so that
    // Child can find them.
    connect(window_.get(), &frmEditCate::childWindowRequested, this, [this](QWidget* child) {
      children_ << child;
      child->show();
    });
    Show(window_.get());
    return *window_;
  }
  static void Show(QWidget* window) {
    window->show();
    window->activateWindow();
    // Real mouse and key events need the window active. A QVERIFY failure here returns only from
    // this helper.
    QVERIFY(QTest::qWaitForWindowActive(window));
  }
  template <typename T>
  T* Control(const char* name, const QWidget* window = nullptr) {
    return test::Control<T>(window != nullptr ? window : window_.get(), name);
  }
  QListWidget* List() { return Control<QListWidget>("lstCategories"); }
  QLineEdit* Field() { return Control<QLineEdit>("txtCategory"); }
  void Click(const char* button, const QWidget* window = nullptr) {
    QTest::mouseClick(Control<QPushButton>(button, window), Qt::LeftButton);
  }
  static void ClickRow(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = {}) {
    // Clicks the centre of the row's rectangle in the viewport. Passing modifiers allows extended
    // selection.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                      list->visualItemRect(list->item(row)).center());
  }
  // Types into the name field as the user does: a click, the old text
  // selected and typed over.
  void Type(const QString& text) {
    QTest::mouseClick(Field(), Qt::LeftButton);
    QVERIFY(Field()->hasFocus());
    // Ctrl+A selects what the field already holds, so the typed text replaces it instead of being
    // appended.
    QTest::keyClick(Field(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Field(), text);
  }
  template <typename Window>
  Window* Child() {
    for (const QPointer<QWidget>& child : children_)
      if (auto* window = qobject_cast<Window*>(child.data())) return window;
    return nullptr;
  }
  // The cookbook's category list file; Names(Cli()) reads what has actually been saved.
  std::string Cli() const { return book_->state.cookbook.paths.cli; }

  std::unique_ptr<test::ListCookbook> book_;
  test::RecordingPrintDevice printer_;
  std::unique_ptr<PrintEngine> engine_;
  std::unique_ptr<frmEditCate> window_;
  // QPointer, so a child deleted elsewhere reads as null instead of dangling.
  QList<QPointer<QWidget>> children_;
};

void TestFrmEditCate::cleanup() {
  window_.reset();
  // Deleting a null QPointer's data does nothing, so children already gone are skipped.
  for (const QPointer<QWidget>& child : children_) delete child.data();
  children_.clear();
  engine_.reset();
  book_.reset();
}

void TestFrmEditCate::opensOnTheCookbooksCategories() {
  Open();
  QCOMPARE(window_->windowTitle(), QString("Edit Recipe Categories"));
  QVERIFY(book_->state.IsOpen("frmEditCate"));
  // SixRecipes gives three categories, in this order.
  QCOMPARE(Rows(List()), QStringList({"soups", "breads", "cakes"}));
  QCOMPARE(Control<QLabel>("lblCount")->text(), QString("3 item(s):"));
  for (const char* name : {"cmdDefaults", "cmdFindEmpty", "cmdMap"})
    QVERIFY2(window_->findChild<QPushButton*>(name) != nullptr, name);
  // Without a printer nothing can be printed.
  QVERIFY(!Control<QPushButton>("cmdPrint")->isEnabled());
  ClickRow(List(), 1);
  QCOMPARE(Field()->text(), QString("breads"));
}

void TestFrmEditCate::addTypedAtTheKeyboard_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("message");
  QTest::addColumn<QStringList>("rows");
  const QStringList start = {"soups", "breads", "cakes"};
  // The surrounding spaces are trimmed, and the new name is appended after the existing three.
  QTest::newRow("new") << " stews "
                       << "" << (start + QStringList{"stews"});
  QTest::newRow("blank") << "  "
                         << "Can't add a blank category." << start;
  QTest::newRow("taken") << "breads"
                         << "Category already exists." << start;
  QTest::newRow("comma") << "pies, tarts"
                         << "Commas not allowed in category name." << start;
  QTest::newRow("quote") << "\"pies\""
                         << "Quotes not allowed in category name." << start;
}

void TestFrmEditCate::addTypedAtTheKeyboard() {
  QFETCH(QString, typed);
  QFETCH(QString, message);
  QFETCH(QStringList, rows);
  Open();
  Type(typed);
  QTest::keyClick(Field(), Qt::Key_Return);
  QCOMPARE(book_->ui.MessageTexts(), message.isEmpty()
                                         ? std::vector<std::string>{}
                                         : std::vector<std::string>{message.toStdString()});
  QCOMPARE(Rows(List()), rows);
  QCOMPARE(Control<QLabel>("lblCount")->text(), QString("%1 item(s):").arg(rows.size()));
  // The field is cleared only when the add succeeds; rejected text is left for the user to
  // correct.
  QCOMPARE(Field()->text().isEmpty(), message.isEmpty());
  // Nothing reaches the file before "&Save".
  QCOMPARE(Names(Cli()), (std::vector<std::string>{"soups", "breads", "cakes"}));
}

void TestFrmEditCate::renameIsCarriedThroughTheAssignments() {
  Open();
  ClickRow(List(), 0);
  Type("chowders");
  Click("cmdReplace");
  QCOMPARE(Rows(List()), QStringList({"chowders", "breads", "cakes"}));
  // Until saving, the renamed row keeps its old name as a tooltip.
  QCOMPARE(List()->item(0)->toolTip(), QString("soups"));
  Click("cmdSave");
  QCOMPARE(Names(Cli()), (std::vector<std::string>{"chowders", "breads", "cakes"}));
  // Flags hold one character per category in list order. Recipe 1 is only in the first category
  // ("100") and recipe 2 is in the first two ("110"), so the rename left the assignments in place.
  QCOMPARE(book_->CdxFlags(1), std::string("100"));
  QCOMPARE(book_->CdxFlags(2), std::string("110"));
  QCOMPARE(book_->state.cookbook.categoryNames[0], std::string("chowders"));
  // After a save the button reads "&Close", and the cookbook has been reopened once.
  QCOMPARE(Control<QPushButton>("cmdCancel")->text(), QString("&Close"));
  QCOMPARE(Control<QLabel>("lblStatus")->text(), QString());
  QCOMPARE(book_->shell.cookbooksOpened, 1);
  Click("cmdCancel");
  QVERIFY(!window_->isVisible());
  QVERIFY(book_->ui.questions.empty());
}

void TestFrmEditCate::deleteMovesTheLaterCategoriesUpWithTheirRecipes() {
  Open();
  Click("cmdDelete");
  // Delete with nothing typed or selected is refused with a message.
  QCOMPARE(book_->ui.MessageTexts(), std::vector<std::string>{"No category entered or selected."});
  ClickRow(List(), 0);
  Click("cmdDelete");
  QCOMPARE(Rows(List()), QStringList({"breads", "cakes"}));
  Click("cmdSave");
  QCOMPARE(Names(Cli()), (std::vector<std::string>{"breads", "cakes"}));
  // Removing the first category shifts each flag left. Recipe 1 "100" becomes "000", recipe 2
  // "110" becomes "100", and recipe 3 "010" becomes "100", now pointing at breads.
  QCOMPARE(book_->CdxFlags(1), std::string("000"));
  QCOMPARE(book_->CdxFlags(2), std::string("100"));
  QCOMPARE(book_->CdxFlags(3), std::string("100"));
}

void TestFrmEditCate::emptyCategoriesAreDeletedFromBothLists() {
  Open();
  Type("stews");
  Click("cmdAdd");
  // Adding "stews" changed the list, so finding empty categories first asks to save. No leaves the
  // file unsaved.
  book_->ui.answers = {Answer::kNo};
  Click("cmdFindEmpty");
  auto* empty = Child<frmEmptyCats>();
  QVERIFY(empty != nullptr);
  QCOMPARE(empty->windowTitle(), QString("Show Empty Categories"));
  auto* lstEmpty = Control<QListWidget>("lstEmpty", empty);
  // "cakes" has no recipes and "stews" was just added, so both are empty.
  QCOMPARE(Rows(lstEmpty), QStringList({"cakes", "stews"}));
  Show(empty);
  Click("cmdDelete", empty);
  QCOMPARE(book_->ui.MessageTexts(), std::vector<std::string>{"No category entered or selected."});
  ClickRow(lstEmpty, 0);
  Click("cmdDelete", empty);
  QCOMPARE(Rows(lstEmpty), QStringList({"stews"}));
  QCOMPARE(Control<QLabel>("lblCount", empty)->text(), QString("1 item(s):"));
  // Deleting in the empty list also drops the row from the editor's own list.
  QCOMPARE(Rows(List()), QStringList({"soups", "breads", "stews"}));
  // Deleting changed the list only: the file waits for "&Save".
  QCOMPARE(Names(Cli()), (std::vector<std::string>{"soups", "breads", "cakes"}));
  // Destroying the editor hides the empty-categories window as well.
  window_.reset();
  QVERIFY(!empty->isVisible());
}

void TestFrmEditCate::findingEmptyCategoriesOffersToSaveFirst() {
  Open();
  ClickRow(List(), 2);
  Type("tarts");
  Click("cmdReplace");
  // Yes saves first, so the search runs on the saved list: the renamed "tarts", formerly the empty
  // "cakes", is the only empty category.
  book_->ui.answers = {Answer::kYes};
  Click("cmdFindEmpty");
  QCOMPARE(book_->ui.questions,
           std::vector<std::string>{"You have made changes to your categories.  Save changes "
                                    "before finding empty categories?"});
  QCOMPARE(Names(Cli()), (std::vector<std::string>{"soups", "breads", "tarts"}));
  QCOMPARE(Rows(Control<QListWidget>("lstEmpty", Child<frmEmptyCats>())), QStringList({"tarts"}));
}

void TestFrmEditCate::mappingIsWrittenWhenTheEditorIsLeft_data() {
  QTest::addColumn<Answer>("answer");
  QTest::addColumn<QString>("flags");
  // Mapping soups to cakes adds the third flag. Recipe 1 goes from "100" to "101" when the mapping
  // is saved and stays "100" when it is dropped.
  QTest::newRow("saved") << Answer::kYes << "101";
  QTest::newRow("dropped") << Answer::kNo << "100";
}

void TestFrmEditCate::mappingIsWrittenWhenTheEditorIsLeft() {
  QFETCH(Answer, answer);
  QFETCH(QString, flags);
  Open();
  ClickRow(List(), 0);
  Click("cmdMap");
  auto* map = Child<frmMapCat>();
  QVERIFY(map != nullptr);
  QCOMPARE(map->windowTitle(), QString("Map To"));
  QCOMPARE(Control<QLabel>("lblMapTo", map)->text(), QString("Categories to Map To:"));
  auto* lstMapTo = Control<QListWidget>("lstMapTo", map);
  // The map list offers every category except the one being mapped from.
  QCOMPARE(Rows(lstMapTo), QStringList({"breads", "cakes"}));
  Show(map);
  ClickRow(lstMapTo, 1);
  book_->ui.answers = {Answer::kYes};
  Click("cmdOK", map);
  QCOMPARE(book_->ui.questions,
           std::vector<std::string>{
               "This will assign all recipes in the category:\r\rsoups\r\rto the categories you "
               "selected in the 'Map To' list.\rRecipe assignments in 'soups' will be "
               "unaffected.\r\rContinue?"});
  QVERIFY(!map->isVisible());
  // The mapping applies in memory at once (recipe 2 "110" becomes "111"), while the file keeps
  // recipe 1 at "100" until the editor is left.
  QCOMPARE(book_->MemoryFlags(2), std::string("111"));
  QCOMPARE(book_->CdxFlags(1), std::string("100"));

  book_->ui.questions.clear();
  book_->ui.answers = {answer};
  window_->close();
  QCOMPARE(book_->ui.questions, std::vector<std::string>{"Save mapping changes?"});
  QCOMPARE(QString::fromStdString(book_->CdxFlags(1)), flags);
  // Memory holds what the file holds, whatever was answered.
  QCOMPARE(QString::fromStdString(book_->MemoryFlags(1)), flags);
}

void TestFrmEditCate::mappingNeedsATargetAndASavedList() {
  Open();
  // With no category selected, mapping is refused before any question is asked.
  Click("cmdMap");
  QCOMPARE(book_->ui.MessageTexts(),
           std::vector<std::string>{"You must select at least one category to map."});
  Type("stews");
  Click("cmdAdd");
  ClickRow(List(), 0);
  // An unsaved list blocks mapping; answering No opens no map window.
  book_->ui.answers = {Answer::kNo};
  Click("cmdMap");
  QCOMPARE(book_->ui.questions,
           std::vector<std::string>{"Category list has changed.  You must save changes before "
                                    "mapping.\r\rSave now?"});
  QVERIFY(Child<frmMapCat>() == nullptr);

  book_->ui.answers = {Answer::kYes};
  Click("cmdMap");
  // Yes saves all four names and then opens the map window.
  QCOMPARE(Names(Cli()), (std::vector<std::string>{"soups", "breads", "cakes", "stews"}));
  auto* map = Child<frmMapCat>();
  QVERIFY(map != nullptr);
  Show(map);
  book_->ui.messages.clear();
  Click("cmdOK", map);
  QCOMPARE(book_->ui.MessageTexts(), std::vector<std::string>{"No category selected to map to."});
  QVERIFY(map->isVisible());
}

void TestFrmEditCate::leavingWithListChanges_data() {
  QTest::addColumn<Answer>("answer");
  QTest::addColumn<bool>("closed");
  QTest::addColumn<int>("saved");
  // Yes saves the added category (4 names) and closes. No closes keeping 3. Cancel keeps the
  // window open and keeps 3 names in both the file and memory.
  QTest::newRow("save") << Answer::kYes << true << 4;
  QTest::newRow("drop") << Answer::kNo << true << 3;
  QTest::newRow("stay") << Answer::kCancel << false << 3;
}

void TestFrmEditCate::leavingWithListChanges() {
  QFETCH(Answer, answer);
  QFETCH(bool, closed);
  QFETCH(int, saved);
  Open();
  Type("stews");
  Click("cmdAdd");
  book_->ui.answers = {answer};
  Click("cmdCancel");
  QCOMPARE(book_->ui.questions, std::vector<std::string>{"Save category list changes?"});
  QCOMPARE(window_->isVisible(), !closed);
  QCOMPARE(static_cast<int>(Names(Cli()).size()), saved);
  QCOMPARE(static_cast<int>(book_->state.cookbook.categoryNames.size()), saved);
}

void TestFrmEditCate::defaultsRebuildTheCookbooksCategories() {
  Open();
  // A count line followed by quoted names, the layout Names reads back as "salads" and "stews".
  WriteTextLinesAtomic(book_->dir.File("catlist.def"), {"2", "\"salads\"", "\"stews\""});
  book_->ui.answers = {Answer::kYes};
  Click("cmdDefaults");
  QCOMPARE(book_->ui.questions.size(), std::size_t{1});
  QCOMPARE(Rows(List()), QStringList({"salads", "stews"}));
  QCOMPARE(Names(Cli()), (std::vector<std::string>{"salads", "stews"}));
  // The rebuilt list has only two categories and recipe 2 carries no assignment in it.
  QCOMPARE(book_->CdxFlags(2), std::string("000"));
  QCOMPARE(Control<QPushButton>("cmdCancel")->text(), QString("&Close"));
}

void TestFrmEditCate::theDefaultListIsSavedToCatlistDef() {
  // The default list hides the cookbook-only buttons. Saving writes catlist.def, leaves the
  // cookbook's list untouched and reopens no cookbook.
  Open(CategoryListKind::kDefaults);
  for (const char* name : {"cmdDefaults", "cmdFindEmpty", "cmdMap"})
    QVERIFY2(window_->findChild<QPushButton*>(name) == nullptr, name);
  QCOMPARE(Rows(List()), QStringList({"soups", "breads", "cakes"}));
  ClickRow(List(), 2);
  Type("pies");
  Click("cmdReplace");
  Click("cmdSave");
  QCOMPARE(Names(book_->dir.File("catlist.def")),
           (std::vector<std::string>{"soups", "breads", "pies"}));
  QCOMPARE(Names(Cli()), (std::vector<std::string>{"soups", "breads", "cakes"}));
  QCOMPARE(book_->shell.cookbooksOpened, 0);
  Click("cmdCancel");
  QVERIFY(book_->ui.questions.empty());
}

// "&Print" gives the categories report of what the window edits, as saved:
// the cookbook's categories with their counts (and recipes when the user
// wants them), or the names of the default list.
void TestFrmEditCate::printsTheCategoriesReport_data() {
  QTest::addColumn<CategoryListKind>("kind");
  QTest::addColumn<QList<Answer>>("answers");
  QTest::addColumn<QStringList>("printed");  // "<list>": the printed list's path
  // The header shared by both cookbook rows. The report then sorts the categories by name, unlike
  // the list's soups, breads, cakes order.
  const QStringList cookbook = {"RECIPE CATEGORIES:", "", "Cookbook:", "<list>", ""};
  QTest::newRow("cookbook without recipe names")
      << CategoryListKind::kCookbook << QList<Answer>{Answer::kNo}
      << cookbook + QStringList{"breads  (2 recipes)", "cakes  (0 recipes)", "soups  (2 recipes)"};
  QTest::newRow("cookbook with recipe names")
      << CategoryListKind::kCookbook << QList<Answer>{Answer::kYes}
      << cookbook + QStringList{"breads  (2 recipes)", "    Recipe 2",
                                "    Recipe 3",        "",
                                "cakes  (0 recipes)",  "",
                                "soups  (2 recipes)",  "    Recipe 1",
                                "    Recipe 2",        ""};
  QTest::newRow("cookbook, cancelled")
      << CategoryListKind::kCookbook << QList<Answer>{Answer::kCancel} << QStringList{};
  QTest::newRow("default list")
      << CategoryListKind::kDefaults << QList<Answer>{}
      << QStringList{
             "RECIPE CATEGORIES:", "", "Category list:", "<list>", "", "breads", "cakes", "soups"};
}

void TestFrmEditCate::printsTheCategoriesReport() {
  QFETCH(CategoryListKind, kind);
  QFETCH(QList<Answer>, answers);
  QFETCH(QStringList, printed);
  Open(kind, true);
  // The window's own edits are not saved: the report shows the saved list.
  Type("pies");
  Click("cmdAdd");
  const std::string out = book_->dir.File("categories.txt");
  engine_->SetPrintToFile(true);
  // Queues the output path as the next file the user chooses.
  book_->ui.ChooseNext(out);
  book_->ui.answers.assign(answers.begin(), answers.end());
  QVERIFY(Control<QPushButton>("cmdPrint")->isEnabled());
  Click("cmdPrint");
  // Exactly one question per scripted answer: the cookbook report asks about recipe names, the
  // default list asks nothing.
  QCOMPARE(book_->ui.questions.size(), static_cast<std::size_t>(answers.size()));
  if (printed.isEmpty()) {
    QVERIFY(book_->ui.dialogs.empty());
    QVERIFY(!test::TempDir::Exists(out));
    return;
  }
  const std::string list = kind == CategoryListKind::kCookbook ? book_->state.cookbook.paths.qkf
                                                               : book_->dir.File("catlist.def");
  // The list path is only known once the cookbook exists, so it is filled into the expected lines
  // here.
  printed.replaceInStrings("<list>", QString::fromStdString(list));
  QStringList lines;
  for (const std::string& line : ReadTextLines(out)) lines << QString::fromStdString(line);
  QCOMPARE(lines, printed);
  // The last message reports print-to-file finished and names the output file.
  QCOMPARE(book_->ui.messages.back().text, "Print-to-file is complete.\r\rOutput file:\r\r" + out);
}

void TestFrmEditCate::mainWindowOpensOne() {
  test::MainWindowSession session;
  QVERIFY(session.Start());
  QVERIFY(session.Item("mnuRecipesCategories")->isEnabled());
  session.Item("mnuRecipesCategories")->trigger();
  // Both the menu item and the tool open the category editor, yet only one window exists
  // afterwards.
  session.main.runTool("ID_Categories");
  const QList<QMdiSubWindow*> open = session.Windows<frmEditCate>();
  QCOMPARE(open.size(), 1);
  auto* editor = qobject_cast<frmEditCate*>(open.front()->widget());
  QCOMPARE(editor->kind(), CategoryListKind::kCookbook);
  // The editor lists exactly as many categories as the session's cookbook holds.
  QCOMPARE(Rows(test::Control<QListWidget>(editor, "lstCategories")).size(),
           static_cast<int>(session.state.cookbook.categoryNames.size()));
}

QTEST_MAIN(TestFrmEditCate)
#include "test_frm_edit_cate.moc"
