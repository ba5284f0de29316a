// The recipe editor driven through its named controls with a scripted Ui:
// the ingredient list's commands and limits, saving a new recipe and
// reading it back, editing and saving again, the unsaved-changes questions,
// stepping through the recipe list, and the commands around the recipe.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <cstdio>
#include <memory>

#include "base/paths.h"
#include "base/text_file.h"
#include "find/recipe_line.h"
#include "print/print_engine.h"
#include "print/recipe_print_standard.h"
#include "recipe/ingredient_list_line.h"
#include "store/cookbook.h"
#include "support/fake_spell_engine.h"
#include "support/main_window_session.h"
#include "support/qt_controls.h"
#include "support/sample_cookbook.h"
#include "support/scripted_spell_dialog.h"
#include "ui/frm_directions.h"
#include "ui/frm_edit_dish.h"
#include "ui/frm_edit_dish_select.h"
#include "ui/frm_full_view_dish.h"
#include "ui/frm_show_cats.h"

using namespace mj;
using test::Control;

namespace {

// A list line as the list shows it: the fixed columns with blanks between.
QString Shown(const char* qty, const char* unit, const char* ingredient, const char* prep = "") {
  QString line = QString::fromLatin1(FormIngredientListLine({qty, unit, ingredient, prep}));
  // Each tab of the formed line becomes a single blank, which is how the list text is compared.
  return line.replace('\t', ' ');
}

}  // namespace

// Each test builds its own sample cookbook, either through Open or OpenRecipeList, or runs a whole
// main window session. Child windows that a window asks to show are kept in children_, so the
// fixture owns them until cleanup.
class TestFrmEditDish : public QObject {
  Q_OBJECT

 private slots:
  // Set before any window is built, so that data files such as unitcvrt.lst are found in the test
  // data folder.
  void initTestCase() { qputenv("MARJOLET_PROGRAM_DIR", MARJOLET_DATA_DIR); }
  void cleanup();

  void addReplaceDeleteAndMoveLines();
  void refusedLineCommands_data();
  void refusedLineCommands();
  void headingLineAndCutIngredient();
  void theHundredAndFirstLineIsRefused();
  void yieldQuestionBothWays_data();
  void yieldQuestionBothWays();
  void newRecipeIsSavedAndReadBack();
  void nameInUseIsRefused();
  void editedRecipeIsSavedAgainAsTheLast();
  void unsavedChangesOnNextAndClose_data();
  void unsavedChangesOnNextAndClose();
  void newSavesAChangedRecipeFirst();
  void nextFromTheLastOpensTheFirst();
  void fractionToggleAndItsCaptions();
  void unitSystemCommandConvertsBothWays();
  void tagWritesTheTagFile();
  void categoriesOfANewRecipeGoWithItsSave();
  void addToShoppingListAppendsSelectedLines();
  void typeAheadCompletesFromTheDroplist();
  void typingReplacesTheTextOfABoxThatTookTheFocus_data();
  void typingReplacesTheTextOfABoxThatTookTheFocus();
  void enterAfterReplaceAddsANewLine();
  void spellCheckCorrectsTheRecipe();
  void recipeListOpensTheEditorOrTheFullView();
  void deletingFromTheListClosesTheEditorFirst();
  void openingAnotherCookbookSavesIntoTheOneItBelongsTo();
  void printSendsTheRecipeAsItsFieldsShowIt();

 private:
  // The sample cookbook of `count` recipes with the editor on recipe
  // `row` + 1 of the all-recipes list (a new recipe for row -1).
  frmEditDish& Open(int count, int row);
  // The recipe list window over a sample cookbook of three recipes; the
  // windows it opens are kept in children_.
  QListWidget* OpenRecipeList();
  // Sets the four entry boxes directly, without key events, so no focus handling or completion
  // takes part.
  void Entry(const char* qty, const char* unit, const char* ingredient, const char* prep = "");
  void Click(const char* name) { Control<QPushButton>(editor_.get(), name)->click(); }
  QLineEdit* Field(const char* name) { return Control<QLineEdit>(editor_.get(), name); }
  // Clears the field first, then types key by key so the field sees real edits.
  void Type(const char* field, const QString& text) {
    Field(field)->clear();
    QTest::keyClicks(Field(field), text);
  }
  QListWidget* Lines() { return Control<QListWidget>(editor_.get(), "lstIngred"); }
  // Input as X delivers it: to the widget that has the focus.
  void ActivateEditor();
  void ClickOn(const char* name);
  void ClickLine(int row);
  void TypeIntoFocus(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
  void PressInFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }
  QStringList ShownLines();
  std::vector<std::string> Messages() { return book_->ui.MessageTexts(); }
  // Returns the first kept child window of the type asked for, or null when there is none.
  template <typename Window>
  Window* Child() {
    for (const auto& child : children_)
      if (auto* window = qobject_cast<Window*>(child.get())) return window;
    return nullptr;
  }

  std::unique_ptr<test::SampleCookbook> book_;
  std::unique_ptr<frmEditDish> editor_;
  std::unique_ptr<frmEditDishSelect> list_;
  std::vector<std::unique_ptr<QWidget>> children_;
};

// Windows built on the cookbook's context go first and the cookbook goes last. The editor goes
// before the children and the list.
void TestFrmEditDish::cleanup() {
  editor_.reset();
  children_.clear();
  list_.reset();
  book_.reset();
}

// Each window the list asks for is kept and shown, so tests can reach an editor or full view that
// the list opens.
QListWidget* TestFrmEditDish::OpenRecipeList() {
  book_ = std::make_unique<test::SampleCookbook>(3);
  book_->state.settings.Set("AddItems", "no");
  list_ = std::make_unique<frmEditDishSelect>(book_->ctx);
  connect(list_.get(), &frmEditDishSelect::childWindowRequested, this, [this](QWidget* child) {
    children_.emplace_back(child);
    child->show();
  });
  return Control<QListWidget>(list_.get(), "lstRecipes");
}

// The editor receives one line per sample recipe, "Recipe n" for number n, and steps through that
// list with Next and Previous. Row −1 starts a new recipe, and any other row opens that entry of
// the list.
frmEditDish& TestFrmEditDish::Open(int count, int row) {
  book_ = std::make_unique<test::SampleCookbook>(count);
  book_->state.settings.Set("AddItems", "no");
  editor_ = std::make_unique<frmEditDish>(book_->ctx);
  connect(editor_.get(), &frmEditDish::childWindowRequested, this, [this](QWidget* child) {
    children_.emplace_back(child);
    child->show();
  });
  std::vector<std::string> lines;
  for (int n = 1; n <= count; ++n) lines.push_back(RecipeLine("Recipe " + std::to_string(n), n));
  if (row < 0)
    editor_->newRecipe(lines);
  else
    editor_->openRecipe(lines, row);
  editor_->show();
  return *editor_;
}

void TestFrmEditDish::Entry(const char* qty, const char* unit, const char* ingredient,
                            const char* prep) {
  Field("txtQty")->setText(qty);
  Control<QComboBox>(editor_.get(), "cboUnit")->setEditText(unit);
  Control<QComboBox>(editor_.get(), "cboIngred")->setEditText(ingredient);
  Control<QComboBox>(editor_.get(), "cboPrep")->setEditText(prep);
}

QStringList TestFrmEditDish::ShownLines() {
  QStringList lines;
  for (int row = 0; row < Lines()->count(); ++row) lines << Lines()->item(row)->text();
  return lines;
}

// After each Add the entry fields are cleared, the added line becomes the current one, and the
// group title counts the lines. With no saved recipe yet the title reads "(Unnamed)".
void TestFrmEditDish::addReplaceDeleteAndMoveLines() {
  Open(2, -1);
  QCOMPARE(editor_->windowTitle(), QString("(Unnamed)"));
  QCOMPARE(Control<QLabel>(editor_.get(), "lblRecipeStatus")->text(), QString("New recipe"));
  QCOMPARE(Control<QGroupBox>(editor_.get(), "fraIngred")->title(), QString("Ingredients:"));

  Entry("1 1/2", "cups", "flour", "sifted");
  Click("cmdAdd");
  Entry("2", "", "eggs");
  Click("cmdAdd");
  Entry("1", "tsp", "salt");
  Click("cmdAdd");
  QCOMPARE(ShownLines(), QStringList({Shown("1 1/2", "cups", "flour", "sifted"),
                                      Shown("2", "", "eggs"), Shown("1", "tsp", "salt")}));
  QCOMPARE(Control<QGroupBox>(editor_.get(), "fraIngred")->title(), QString("3 Ingredients:"));
  QCOMPARE(Lines()->currentRow(), 2);
  QCOMPARE(Field("txtQty")->text(), QString());
  QCOMPARE(Control<QComboBox>(editor_.get(), "cboIngred")->currentText(), QString());
  QVERIFY(editor_->session().changed);

  // A click on a line puts it into the entry fields for Replace.
  Lines()->setCurrentRow(1);
  QCOMPARE(Control<QLabel>(editor_.get(), "lblPrompt")->text(), QString("Modify ingredient:"));
  QCOMPARE(Field("txtQty")->text(), QString("2"));
  QCOMPARE(Control<QComboBox>(editor_.get(), "cboIngred")->currentText(), QString("eggs"));
  // Selecting a line makes Replace the default button, so Enter would replace that line.
  QVERIFY(Control<QPushButton>(editor_.get(), "cmdReplace")->isDefault());
  Field("txtQty")->setText("3");
  Control<QComboBox>(editor_.get(), "cboUnit")->setEditText("large");
  Click("cmdReplace");
  QCOMPARE(ShownLines().at(1), Shown("3", "large", "eggs"));

  // Moving a line keeps it selected: eggs at row 1 goes to row 2, and a second Down at the bottom
  // changes nothing.
  Click("cmdDn");
  QCOMPARE(ShownLines(), QStringList({Shown("1 1/2", "cups", "flour", "sifted"),
                                      Shown("1", "tsp", "salt"), Shown("3", "large", "eggs")}));
  QCOMPARE(Lines()->currentRow(), 2);
  Click("cmdDn");  // at the bottom nothing moves
  QCOMPARE(Lines()->currentRow(), 2);
  // Two Ups carry eggs from row 2 to row 0.
  Click("cmdUp");
  Click("cmdUp");
  QCOMPARE(ShownLines(),
           QStringList({Shown("3", "large", "eggs"), Shown("1 1/2", "cups", "flour", "sifted"),
                        Shown("1", "tsp", "salt")}));
  QCOMPARE(Lines()->currentRow(), 0);

  Lines()->setCurrentRow(1);
  // Deleting the selected line brings the prompt back to entering a new ingredient.
  Click("cmdDelete");
  QCOMPARE(ShownLines(), QStringList({Shown("3", "large", "eggs"), Shown("1", "tsp", "salt")}));
  QCOMPARE(Control<QGroupBox>(editor_.get(), "fraIngred")->title(), QString("2 Ingredients:"));
  QCOMPARE(Control<QLabel>(editor_.get(), "lblPrompt")->text(), QString("Enter new ingredient."));

  // Clear puts the default quantity of 1 back into the quantity box.
  Click("cmdClear");
  QCOMPARE(Field("txtQty")->text(), QString("1"));
  QVERIFY(Messages().empty());
}

void TestFrmEditDish::refusedLineCommands_data() {
  QTest::addColumn<QString>("command");
  QTest::addColumn<QString>("message");
  QTest::newRow("replace, empty list") << "cmdReplace"
                                       << "No ingredients to replace.";
  QTest::newRow("delete") << "cmdDelete"
                          << "Click an ingredient, then press Delete.";
  QTest::newRow("up") << "cmdUp"
                      << "No ingredient selected";
  QTest::newRow("down") << "cmdDn"
                        << "No ingredient selected.";
  QTest::newRow("add without ingredient") << "cmdAdd"
                                          << "No ingredient entered.";
}

// The ingredient box is left empty on purpose. Every command must show its one message, add no
// line, and leave the changed flag off.
void TestFrmEditDish::refusedLineCommands() {
  QFETCH(QString, command);
  QFETCH(QString, message);
  Open(1, -1);
  Entry("2", "cups", "");
  Click(qPrintable(command));
  QCOMPARE(Messages(), std::vector<std::string>{message.toStdString()});
  QCOMPARE(Lines()->count(), 0);
  QVERIFY(!editor_->session().changed);
}

// A line whose ingredient is a "----" heading is shown without its quantity. A 40-character
// ingredient is cut to its first 35 characters.
void TestFrmEditDish::headingLineAndCutIngredient() {
  Open(1, -1);
  Entry("2", "", "---- ICING ----");
  Click("cmdAdd");
  const QString forty = QString("x").repeated(35) + "yyyyy";
  Entry("1", "cup", qPrintable(forty));
  Click("cmdAdd");
  QCOMPARE(ShownLines(), QStringList({Shown("", "", "---- ICING ----"),
                                      Shown("1", "cup", qPrintable(QString("x").repeated(35)))}));
}

// Exactly 100 lines are accepted.
void TestFrmEditDish::theHundredAndFirstLineIsRefused() {
  Open(1, -1);
  for (int i = 1; i <= 100; ++i) {
    Entry("1", "", qPrintable(QString("item %1").arg(i)));
    Click("cmdAdd");
  }
  QCOMPARE(Lines()->count(), 100);
  QVERIFY(Messages().empty());
  Entry("1", "", "one too many");
  Click("cmdAdd");
  QCOMPARE(Messages(), std::vector<std::string>{"# ingredients exceed 100 (max)."});
  QCOMPARE(Lines()->count(), 100);
  // The refused entry stays for the user to see.
  QCOMPARE(Control<QComboBox>(editor_.get(), "cboIngred")->currentText(), QString("one too many"));
}

void TestFrmEditDish::yieldQuestionBothWays_data() {
  QTest::addColumn<bool>("yes");
  QTest::addColumn<QString>("stored");
  QTest::newRow("yes") << true << "6 servings";
  QTest::newRow("no") << false << "6";
}

// A yield of a bare number triggers the question. Yes stores "6 servings" and No keeps "6"; with
// either answer the recipe is saved as number 3 and the field shows what was stored.
void TestFrmEditDish::yieldQuestionBothWays() {
  QFETCH(bool, yes);
  QFETCH(QString, stored);
  Open(2, -1);
  Type("txtName", "Pancakes");
  Type("txtYield", "6");
  book_->ui.answers = {yes ? Answer::kYes : Answer::kNo};
  Click("cmdSave");
  QCOMPARE(book_->ui.questions,
           std::vector<std::string>{"Yield must include a quantity AND unit (e.g., '6 "
                                    "servings').\rYield will be changed from:\r\r6\r\rto:\r\r6 "
                                    "servings\r\rContinue?"});
  QCOMPARE(book_->state.cookbook.NumRecipe, 3);
  QCOMPARE(QString::fromStdString(book_->Read(3).yield), stored);
  QCOMPARE(Field("txtYield")->text(), stored);
}

// The name is stored with its outer blanks trimmed. The directions dialog's blank line comes back
// as CRLF pairs when the directions are joined.
void TestFrmEditDish::newRecipeIsSavedAndReadBack() {
  Open(2, -1);
  Type("txtName", "  Oat Bars ");
  Type("txtContrib", "Aunt May");
  Type("txtYield", "12 bars");
  Type("txtPrepTime", "0:40");
  Entry("1 1/2", "cups", "rolled oats");
  Click("cmdAdd");
  Entry("", "", "---- TOPPING ----");
  Click("cmdAdd");
  Entry("2", "tbsp", "honey", "warmed");
  Click("cmdAdd");
  Click("cmdDirections");
  auto* directions = Child<frmDirections>();
  QVERIFY(directions != nullptr);
  Control<QPlainTextEdit>(directions, "txtDirections")->setPlainText("Mix well.\n\nBake.");
  Control<QPushButton>(directions, "cmdOK")->click();
  QVERIFY(!directions->isVisible());

  Click("cmdSave");
  QVERIFY2(Messages().empty(), Messages().empty() ? "" : Messages().front().c_str());
  QCOMPARE(book_->state.cookbook.NumRecipe, 3);
  const Recipe saved = book_->Read(3);
  QCOMPARE(saved.title, std::string("Oat Bars"));
  QCOMPARE(saved.contributor, std::string("Aunt May"));
  QCOMPARE(saved.yield, std::string("12 bars"));
  QCOMPARE(saved.prepTime, std::string("0:40"));
  QCOMPARE(saved.ingredients.size(), std::size_t{3});
  QCOMPARE(saved.ingredients[0].quantity, std::string("1 1/2"));
  QCOMPARE(saved.ingredients[1].ingredient, std::string("---- TOPPING ----"));
  QCOMPARE(saved.ingredients[2].preparation, std::string("warmed"));
  QCOMPARE(JoinDirections(book_->Directions(3)), std::string("Mix well.\r\n\r\nBake."));

  // The recipe is an existing one now.
  QCOMPARE(editor_->windowTitle(), QString("Oat Bars"));
  QCOMPARE(Control<QLabel>(editor_.get(), "lblRecipeStatus")->text(), QString("Existing recipe"));
  QCOMPARE(Control<QPushButton>(editor_.get(), "cmdCancel")->text(), QString("C&lose"));
  QVERIFY(Control<QPushButton>(editor_.get(), "cmdTag")->isEnabled());
  QVERIFY(Control<QPushButton>(editor_.get(), "cmdImage")->isEnabled());
  QVERIFY(!editor_->session().changed);
  QCOMPARE(book_->shell.recipeCount, 3);

  // Saving again without a change writes nothing.
  Click("cmdSave");
  QCOMPARE(book_->state.cookbook.NumRecipe, 3);
  QVERIFY(Messages().empty());
}

// The name check ignores outer blanks, so " Recipe 2 " clashes with Recipe 2. An empty name is
// refused with its own message.
void TestFrmEditDish::nameInUseIsRefused() {
  Open(2, -1);
  Type("txtName", " Recipe 2 ");
  Click("cmdSave");
  QCOMPARE(Messages(), std::vector<std::string>{"Recipe name is already in use."});
  QCOMPARE(book_->state.cookbook.NumRecipe, 2);
  Type("txtName", "");
  Click("cmdSave");
  QCOMPARE(Messages().back(), std::string("You must enter a recipe name."));
}

// Saving an edited recipe moves it to the end: Recipe 1 becomes number 3, Recipe 2 becomes number
// 1, and the editor's J follows it to 3. Its directions and categories go with it.
void TestFrmEditDish::editedRecipeIsSavedAgainAsTheLast() {
  Open(3, 0);
  QCOMPARE(editor_->windowTitle(), QString("Recipe 1"));
  QCOMPARE(Field("txtContrib")->text(), QString("Cook 1"));
  QCOMPARE(Lines()->count(), 3);
  Type("txtContrib", "Chef One");
  Lines()->setCurrentRow(0);
  Click("cmdDelete");
  Click("cmdSave");

  QVERIFY(Messages().empty());
  QCOMPARE(book_->state.cookbook.NumRecipe, 3);
  const Recipe saved = book_->Read(3);
  QCOMPARE(saved.title, std::string("Recipe 1"));
  QCOMPARE(saved.contributor, std::string("Chef One"));
  QCOMPARE(saved.ingredients.size(), std::size_t{2});
  QCOMPARE(JoinDirections(book_->Directions(3)), JoinDirections(test::SampleDirections(1)));
  QCOMPARE(book_->Read(1).title, std::string("Recipe 2"));
  QCOMPARE(editor_->session().J, 3);
  // Its categories went with it (recipe 1 was a soup).
  QCOMPARE(book_->CdxFlags(3), std::string("100"));

  // Edited and saved once more, it stays the last recipe.
  Type("txtPrepTime", "1:00");
  Click("cmdSave");
  QCOMPARE(book_->Read(3).prepTime, std::string("1:00"));
  QCOMPARE(book_->Read(3).contributor, std::string("Chef One"));

  // The list the editor steps through followed the renumbering: the recipe
  // keeps its place in it, and the next line is the old recipe 2.
  Click("cmdNext");
  QCOMPARE(editor_->windowTitle(), QString("Recipe 2"));
  QCOMPARE(editor_->session().J, 1);
}

void TestFrmEditDish::unsavedChangesOnNextAndClose_data() {
  QTest::addColumn<QString>("command");
  QTest::addColumn<bool>("yes");
  QTest::newRow("next, yes") << "cmdNext" << true;
  QTest::newRow("next, no") << "cmdNext" << false;
  QTest::newRow("previous, no") << "cmdPrevious" << false;
  QTest::newRow("close, yes") << "cmdCancel" << true;
  QTest::newRow("close, no") << "cmdCancel" << false;
}

// The editor opens on Recipe 2, number 2 of 3. Yes saves the rename and moves it to number 3; No
// leaves the old Recipe 3 there. With either answer, Next lands on Recipe 3 and Previous on Recipe
// 1, and the changed flag is off.
void TestFrmEditDish::unsavedChangesOnNextAndClose() {
  QFETCH(QString, command);
  QFETCH(bool, yes);
  Open(3, 1);
  Type("txtName", "Renamed");
  book_->ui.answers = {yes ? Answer::kYes : Answer::kNo};
  Click(qPrintable(command));
  QCOMPARE(book_->ui.questions, std::vector<std::string>{"Save changes?"});
  QCOMPARE(book_->Read(3).title, std::string(yes ? "Renamed" : "Recipe 3"));
  if (command == "cmdCancel") {
    QVERIFY(!editor_->isVisible());
  } else {
    QVERIFY(!editor_->session().changed);
    QCOMPARE(editor_->windowTitle(), QString(command == "cmdNext" ? "Recipe 3" : "Recipe 1"));
  }
  QVERIFY(Messages().empty());
}

// New saves a changed recipe without asking. The editor then holds a fresh recipe whose J is 4,
// one past the 3 recipes now saved.
void TestFrmEditDish::newSavesAChangedRecipeFirst() {
  Open(2, -1);
  Type("txtName", "First");
  Click("cmdNew");
  QVERIFY(book_->ui.questions.empty());
  QCOMPARE(book_->state.cookbook.NumRecipe, 3);
  QCOMPARE(book_->Read(3).title, std::string("First"));
  QCOMPARE(editor_->windowTitle(), QString("(Unnamed)"));
  QCOMPARE(Field("txtName")->text(), QString());
  QCOMPARE(Field("txtQty")->text(), QString("1"));
  QCOMPARE(editor_->session().J, 4);

  // A change that cannot be saved keeps the recipe on show.
  Type("txtContrib", "nobody");
  // When that save is refused for lack of a name, New stops and the typed contributor stays.
  Click("cmdNew");
  QCOMPARE(Messages(), std::vector<std::string>{"You must enter a recipe name."});
  QCOMPARE(Field("txtContrib")->text(), QString("nobody"));
}

// Next from the last recipe wraps to the first and Previous wraps back. Nothing was changed, so no
// question is asked.
void TestFrmEditDish::nextFromTheLastOpensTheFirst() {
  Open(3, 2);
  QCOMPARE(editor_->windowTitle(), QString("Recipe 3"));
  Click("cmdNext");
  QCOMPARE(editor_->windowTitle(), QString("Recipe 1"));
  Click("cmdPrevious");
  QCOMPARE(editor_->windowTitle(), QString("Recipe 3"));
  QVERIFY(book_->ui.questions.empty());
}

void TestFrmEditDish::fractionToggleAndItsCaptions() {
  Open(1, -1);
  auto* toggle = Control<QPushButton>(editor_.get(), "cmdFraction");
  QCOMPARE(toggle->text(), QString("&Fractions"));
  toggle->click();  // an empty list: nothing happens
  QCOMPARE(toggle->text(), QString("&Fractions"));
  QVERIFY(!editor_->session().changed);
  // Clearing here destroys the first editor before Open replaces the cookbook it was built on.
  cleanup();

  // The caption names the form the toggle converts to. It reads Decimals while the lines hold
  // fractions; toggling gives 1.5 and marks the recipe changed, and toggling again restores 3 1/2.
  Open(1, 0);  // sample quantities are 1 1/2, 2 1/2, 3 1/2
  toggle = Control<QPushButton>(editor_.get(), "cmdFraction");
  QCOMPARE(toggle->text(), QString("D&ecimals"));
  toggle->click();
  QCOMPARE(toggle->text(), QString("&Fractions"));
  QCOMPARE(ShownLines().at(0), Shown("1.5", "cups", "ingredient 1 of 1", "chopped"));
  QVERIFY(editor_->session().changed);
  toggle->click();
  QCOMPARE(ShownLines().at(2), Shown("3 1/2", "cups", "ingredient 3 of 1", "chopped"));
}

// The conversion table is copied into the user folder before converting. SI turns 1 1/2 cups into
// .3548824 liter, with no leading zero. Converting back gives decimals in "cup", which is why the
// fraction caption reads Fractions.
void TestFrmEditDish::unitSystemCommandConvertsBothWays() {
  Open(1, 0);  // sample lines: 1 1/2, 2 1/2, 3 1/2 cups
  const std::string table = book_->state.folders.InUser("unitcvrt.lst");
  CopyFile(std::string(MARJOLET_DATA_DIR) + "/unitcvrt.lst", table);
  ActivateEditor();
  auto* command = Control<QPushButton>(editor_.get(), "cmdSI");
  QCOMPARE(command->text(), QString("S&I"));

  ClickOn("cmdSI");
  QCOMPARE(ShownLines().at(0), Shown(".3548824", "liter", "ingredient 1 of 1", "chopped"));
  QCOMPARE(ShownLines().at(2), Shown(".8280588", "liter", "ingredient 3 of 1", "chopped"));
  QCOMPARE(command->text(), QString("&US"));
  QCOMPARE(Control<QPushButton>(editor_.get(), "cmdFraction")->text(), QString("&Fractions"));
  QVERIFY(editor_->session().changed);

  ClickOn("cmdSI");
  QCOMPARE(ShownLines().at(0), Shown("1.5", "cup", "ingredient 1 of 1", "chopped"));
  QCOMPARE(ShownLines().at(2), Shown("3.5", "cup", "ingredient 3 of 1", "chopped"));
  QCOMPARE(command->text(), QString("S&I"));
  QVERIFY(Messages().empty());

  // Without the table nothing changes.
  const QStringList before = ShownLines();
  // Once the table is gone, the command shows the table error and leaves both the lines and the
  // caption as they were.
  std::remove(table.c_str());
  ClickOn("cmdSI");
  QCOMPARE(ShownLines(), before);
  QCOMPARE(command->text(), QString("S&I"));
  QCOMPARE(Messages(),
           std::vector<std::string>{"Probable error in unitcvrt.lst or file not found."});
}

// Recipe 2 starts tagged. The tag file holds one 0 or 1 line per recipe, each click rewrites it,
// and tagging never marks the recipe changed.
void TestFrmEditDish::tagWritesTheTagFile() {
  Open(3, 1);
  auto* tag = Control<QPushButton>(editor_.get(), "cmdTag");
  QCOMPARE(tag->text(), QString("Un&tag"));  // recipe 2 is tagged
  tag->click();
  QCOMPARE(tag->text(), QString("&Tag"));
  QCOMPARE(ReadTextLines(book_->state.cookbook.paths.tag),
           std::vector<std::string>({"0", "0", "0"}));
  tag->click();
  QCOMPARE(ReadTextLines(book_->state.cookbook.paths.tag).at(1), std::string("1"));
  QVERIFY(!editor_->session().changed);
}

// A new recipe cannot be tagged. The categories chosen before its first save take effect with that
// save: cakes is the third of the three categories, so the flags read "001".
void TestFrmEditDish::categoriesOfANewRecipeGoWithItsSave() {
  Open(2, -1);
  QVERIFY(!Control<QPushButton>(editor_.get(), "cmdTag")->isEnabled());
  Type("txtName", "Cake");
  Click("cmdCategories");
  auto* categories = Child<frmShowCats>();
  QVERIFY(categories != nullptr);
  auto* list = Control<QListWidget>(categories, "lstCategories");
  QCOMPARE(list->count(), 3);
  list->findItems("cakes", Qt::MatchExactly).value(0)->setCheckState(Qt::Checked);
  Control<QPushButton>(categories, "cmdSave")->click();
  Click("cmdSave");
  QVERIFY(Messages().empty());
  QCOMPARE(book_->CdxFlags(3), std::string("001"));
}

void TestFrmEditDish::addToShoppingListAppendsSelectedLines() {
  Open(1, 0);
  const std::string path = book_->dir.File("latest.shp");
  WriteTextLinesAtomic(path, {"\"milk\",\"qt\",\"1\""});
  book_->state.shoppingListPath = path;
  Lines()->clearSelection();
  Lines()->item(0)->setSelected(true);
  Lines()->item(2)->setSelected(true);
  Click("cmdShopping");
  QCOMPARE(book_->ui.questions.size(), std::size_t{1});
  QCOMPARE(
      ReadTextLines(path),
      std::vector<std::string>({"\"milk\",\"qt\",\"1\"", "\"ingredient 1 of 1\",\"cups\",\"1 1/2\"",
                                "\"ingredient 3 of 1\",\"cups\",\"3 1/2\""}));
}

// Keys go where X delivers them: to the focus widget after a click in the
// box, not to the box's edit field behind the combo box's back.
void TestFrmEditDish::typeAheadCompletesFromTheDroplist() {
  // Both droplist entries start with "fl" in different cases. Typing "fl" completes to "Flour"
  // with the untyped rest selected; Backspace drops the selection and one typed letter, and
  // completion fills it again. "fla" then picks "flank steak".
  book_ = std::make_unique<test::SampleCookbook>(1);
  book_->state.droplists.ingredients.Append("Flour");
  book_->state.droplists.ingredients.Append("flank steak");
  editor_ = std::make_unique<frmEditDish>(book_->ctx);
  editor_->newRecipe({});
  editor_->show();
  ActivateEditor();
  auto* combo = Control<QComboBox>(editor_.get(), "cboIngred");
  ClickOn("cboIngred");
  const auto type = [](const char* keys) { QTest::keyClicks(QApplication::focusWidget(), keys); };
  type("fl");
  QCOMPARE(combo->currentText(), QString("Flour"));
  QCOMPARE(combo->lineEdit()->selectedText(), QString("our"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
  QCOMPARE(combo->currentText(), QString("Flour"));
  QCOMPARE(combo->lineEdit()->selectedText(), QString("lour"));
  type("la");
  QCOMPARE(combo->currentText(), QString("flank steak"));
}

// Keys are sent to the focus widget, so the editor must be the active window first.
void TestFrmEditDish::ActivateEditor() {
  editor_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(editor_.get()));
}

// A click in a drop-down box lands in its edit field.
void TestFrmEditDish::ClickOn(const char* name) {
  // A combo box is clicked in its line edit, as a user's click would land.
  auto* control = Control<QWidget>(editor_.get(), name);
  if (auto* combo = qobject_cast<QComboBox*>(control)) control = combo->lineEdit();
  QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
}

// Clicks the line's own rectangle in the viewport, so the list takes the focus and the line
// becomes current.
void TestFrmEditDish::ClickLine(int row) {
  QTest::mouseClick(Lines()->viewport(), Qt::LeftButton, Qt::NoModifier,
                    Lines()->visualItemRect(Lines()->item(row)).center());
}

// A box that takes the focus holds its text selected, so that the first key
// replaces a pre-filled "1" (a new line's quantity) or a clicked line's
// field instead of adding to it, however the focus came there.
void TestFrmEditDish::typingReplacesTheTextOfABoxThatTookTheFocus_data() {
  // clickFirst sets where the focus starts: a control's name, "line" for clicking the first
  // ingredient line, or empty. "way" is how the focus then reaches the box.
  QTest::addColumn<int>("recipeRow");  // -1: a new recipe
  QTest::addColumn<QString>("clickFirst");
  QTest::addColumn<QString>("way");
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("before");
  QTest::newRow("quantity by Tab") << -1 << "lstIngred"
                                   << "Tab"
                                   << "txtQty"
                                   << "1";
  QTest::newRow("quantity by Shift+Tab") << -1 << "cboUnit"
                                         << "Backtab"
                                         << "txtQty"
                                         << "1";
  QTest::newRow("quantity by a click") << -1 << ""
                                       << "click"
                                       << "txtQty"
                                       << "1";
  QTest::newRow("quantity after Clear") << -1 << "txtName"
                                        << "cmdClear"
                                        << "txtQty"
                                        << "1";
  QTest::newRow("name by a click") << 0 << "txtContrib"
                                   << "click"
                                   << "txtName"
                                   << "Recipe 1";
  QTest::newRow("name by Shift+Tab") << 0 << "txtContrib"
                                     << "Backtab"
                                     << "txtName"
                                     << "Recipe 1";
  QTest::newRow("ingredient of a clicked line, by a click") << 0 << "line"
                                                            << "click"
                                                            << "cboIngred"
                                                            << "ingredient 1 of 1";
  QTest::newRow("preparation of a clicked line, by Tab") << 0 << "line"
                                                         << "Tab"
                                                         << "cboPrep"
                                                         << "chopped";
}

// The focus must be on the named box with its whole text selected, so that typing "2" leaves just
// "2".
void TestFrmEditDish::typingReplacesTheTextOfABoxThatTookTheFocus() {
  QFETCH(int, recipeRow);
  QFETCH(QString, clickFirst);
  QFETCH(QString, way);
  QFETCH(QString, box);
  QFETCH(QString, before);
  Open(1, recipeRow);
  ActivateEditor();
  if (clickFirst == "line") {
    ClickLine(0);
    // Tab goes on from the ingredient box to the preparation box.
    if (way == "Tab") ClickOn("cboIngred");
  } else if (!clickFirst.isEmpty()) {
    ClickOn(clickFirst.toLatin1().constData());
  }
  if (way == "click") {
    ClickOn(box.toLatin1().constData());
  } else if (way == "Tab") {
    PressInFocus(Qt::Key_Tab);
  } else if (way == "Backtab") {
    PressInFocus(Qt::Key_Backtab, Qt::ShiftModifier);
  } else if (way == "cmdClear") {
    ClickOn("cmdClear");
  }
  QWidget* focused = QApplication::focusWidget();
  QCOMPARE(focused->objectName(), box);
  // For a combo box, the text lives in its line edit.
  QLineEdit* edit = qobject_cast<QLineEdit*>(focused);
  if (auto* combo = qobject_cast<QComboBox*>(focused)) edit = combo->lineEdit();
  QVERIFY(edit != nullptr);
  QCOMPARE(edit->text(), before);
  QCOMPARE(edit->selectedText(), before);
  TypeIntoFocus("2");
  QCOMPARE(edit->text(), QString("2"));
}

// After a replace the next Enter adds a line, as after an add: it never
// overwrites the replaced line again.
void TestFrmEditDish::enterAfterReplaceAddsANewLine() {
  // Replacing with the clicked line's own fields leaves the lines unchanged. It hands Enter back
  // to Add while the current row stays 1, so Return in the ingredient box appends a line.
  Open(1, 0);
  ActivateEditor();
  const QStringList before = ShownLines();
  ClickLine(1);
  ClickOn("cmdReplace");
  QCOMPARE(ShownLines(), before);
  QCOMPARE(Control<QLabel>(editor_.get(), "lblPrompt")->text(), QString("Enter new ingredient."));
  QVERIFY(Control<QPushButton>(editor_.get(), "cmdAdd")->isDefault());
  QCOMPARE(Lines()->currentRow(), 1);

  ClickOn("cboIngred");
  TypeIntoFocus("zucchini");
  PressInFocus(Qt::Key_Return);
  QCOMPARE(ShownLines(), before + QStringList{Shown("", "", "zucchini")});
  QVERIFY(Messages().empty());
}

// The fake engine knows only the listed words and suggests Chopped for Chopt. The dialog therefore
// sees only Chopt, its scripted Replace fixes the name, and the fix counts as a change.
void TestFrmEditDish::spellCheckCorrectsTheRecipe() {
  Open(1, 0);
  test::FakeSpellEngine engine(
      {"Recipe", "Cook", "cups", "of", "ingredient", "chopped", "Step", "recipe"},
      {{"Chopt", {"Chopped"}}});
  test::ScriptedSpellDialog dialog;
  dialog.decisions = {{SpellAction::kReplace, "Chopped"}};
  editor_->speller().use(&engine, &dialog);
  Type("txtName", "Recipe Chopt");
  Click("cmdSpell");
  QCOMPARE(dialog.words, std::vector<std::string>{"Chopt"});
  QCOMPARE(Field("txtName")->text(), QString("Recipe Chopped"));
  QCOMPARE(Messages(), std::vector<std::string>{"Spell check complete!"});
  QVERIFY(editor_->session().changed);
}

// Open shows the selected recipe in an editor, and New reuses that same editor, so only one child
// is kept. Saving the new recipe refreshes the list to 4 entries. With FullViewDefault set, Open
// shows the full view of recipe 1 instead.
void TestFrmEditDish::recipeListOpensTheEditorOrTheFullView() {
  QListWidget* recipes = OpenRecipeList();
  recipes->item(1)->setSelected(true);
  Control<QAction>(list_.get(), "ID_Open")->trigger();
  frmEditDish* editor = Child<frmEditDish>();
  QVERIFY(editor != nullptr);
  QCOMPARE(editor->windowTitle(), QString("Recipe 2"));

  // The same editor takes a new recipe; saving it shows all recipes again.
  Control<QAction>(list_.get(), "ID_New")->trigger();
  QCOMPARE(children_.size(), std::size_t{1});
  QCOMPARE(editor->windowTitle(), QString("(Unnamed)"));
  QTest::keyClicks(Control<QLineEdit>(editor, "txtName"), "Soup of the day");
  Control<QPushButton>(editor, "cmdSave")->click();
  QCOMPARE(recipes->count(), 4);
  QCOMPARE(recipes->item(3)->text(), QString("Soup of the day"));

  book_->state.settings.Set("FullViewDefault", "yes");
  recipes->clearSelection();
  recipes->item(0)->setSelected(true);
  Control<QAction>(list_.get(), "ID_Open")->trigger();
  auto* view = Child<frmFullViewDish>();
  QVERIFY(view != nullptr);
  QCOMPARE(view->recipe(), 1);
}

// A delete renumbers the recipes: the editor deals with its changes and
// closes before, so that it never saves over another recipe's number.
void TestFrmEditDish::deletingFromTheListClosesTheEditorFirst() {
  // The editor holds an unsaved change to recipe 3 when recipe 1 is deleted. The first Yes saves
  // the editor and the second confirms the delete, in that order. The saved contributor ends up on
  // recipe 2 after the renumbering.
  QListWidget* recipes = OpenRecipeList();
  recipes->item(2)->setSelected(true);
  Control<QAction>(list_.get(), "ID_Open")->trigger();
  frmEditDish* editor = Child<frmEditDish>();
  QVERIFY(editor != nullptr);
  QTest::keyClicks(Control<QLineEdit>(editor, "txtContrib"), " and friends");

  recipes->clearSelection();
  recipes->item(0)->setSelected(true);
  book_->ui.answers = {Answer::kYes, Answer::kYes};
  Control<QAction>(list_.get(), "ID_Delete")->trigger();
  QCOMPARE(book_->ui.questions,
           std::vector<std::string>(
               {"Save changes?", "You have 1 recipe(s) selected.  Delete it now?"}));
  QVERIFY(!editor->isVisible());
  QCOMPARE(book_->state.cookbook.NumRecipe, 2);
  QCOMPARE(book_->Read(1).title, std::string("Recipe 2"));
  QCOMPARE(book_->Read(2).title, std::string("Recipe 3"));
  QCOMPARE(book_->Read(2).contributor, std::string("Cook 3 and friends"));
}

// The editor closes, with its question, while its own cookbook is still
// the open one: the recipe kept goes there and not into the next cookbook.
void TestFrmEditDish::openingAnotherCookbookSavesIntoTheOneItBelongsTo() {
  // The second cookbook is created and the first opened again, so the editor's new recipe belongs
  // to the first cookbook.
  test::MainWindowSession session;
  QVERIFY(session.Start());
  Context& ctx = session.main.context();
  const std::string first = session.state.cookbook.paths.qkf;
  const std::string second = session.dir.filePath("second.qkf").toStdString();
  QVERIFY(CreateCookbook(ctx, second, Show::kNoShow, ""));
  QVERIFY(OpenCookbook(ctx, first));
  const int before = session.state.cookbook.NumRecipe;
  session.Item("mnuRecipesList")->trigger();
  auto* list = session.Windows<frmEditDishSelect>().front()->widget();
  Control<QAction>(list, "ID_New")->trigger();
  QCOMPARE(session.Windows<frmEditDish>().size(), 1);
  auto* editor = session.Windows<frmEditDish>().front()->widget();
  QTest::keyClicks(Control<QLineEdit>(editor, "txtName"), "Kept recipe");

  session.ui.answers = {Answer::kYes};
  session.ui.questions.clear();
  QVERIFY(OpenCookbook(ctx, second));
  QCOMPARE(session.ui.questions, std::vector<std::string>{"Save changes?"});
  QCOMPARE(session.state.cookbook.paths.qkf, second);
  QCOMPARE(session.state.cookbook.NumRecipe, 0);
  // Deleting the closed editor happens through posted events, which are run here so the window
  // list can be checked as empty.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(session.Windows<frmEditDish>().isEmpty());
  QVERIFY(OpenCookbook(ctx, first));
  QCOMPARE(session.state.cookbook.NumRecipe, before + 1);
  // Only the first 11 characters of the stored name are compared.
  QCOMPARE(session.state.cookbook.tables.RT.back().name.substr(0, 11), std::string("Kept recipe"));
}

// The editor's Print prints the fields as they stand, saved or not, on the
// main window's printer (here its print file).
void TestFrmEditDish::printSendsTheRecipeAsItsFieldsShowIt() {
  // The recipe is typed in but never saved. Its quantity "1.50" prints as 1.5, the title is
  // upper-cased and padded with 51 blanks before the cookbook's bracketed id, and the message
  // reports the output file.
  test::MainWindowSession session;
  QVERIFY(session.Start());
  session.Item("mnuRecipesList")->trigger();
  auto* list = session.Windows<frmEditDishSelect>().front()->widget();
  Control<QAction>(list, "ID_New")->trigger();
  auto* editor = session.Windows<frmEditDish>().front()->widget();
  QTest::keyClicks(Control<QLineEdit>(editor, "txtName"), "Pea soup");
  QTest::keyClicks(Control<QLineEdit>(editor, "txtContrib"), "Ann");
  QTest::keyClicks(Control<QLineEdit>(editor, "txtYield"), "6 bowls");
  Control<QLineEdit>(editor, "txtQty")->clear();
  QTest::keyClicks(Control<QLineEdit>(editor, "txtQty"), "1.50");
  QTest::keyClicks(Control<QComboBox>(editor, "cboUnit")->lineEdit(), "cups");
  QTest::keyClicks(Control<QComboBox>(editor, "cboIngred")->lineEdit(), "split peas");
  QTest::mouseClick(Control<QPushButton>(editor, "cmdAdd"), Qt::LeftButton);

  const std::string path = session.dir.filePath("recipe.txt").toStdString();
  QVERIFY(session.main.printEngine().OpenPrintFileAt(path));
  session.ui.messages.clear();
  // mnuPrint is clicked as an action of the editor's menu bar itself.
  auto* bar = editor->findChild<QMenuBar*>();
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                    bar->actionGeometry(Control<QAction>(editor, "mnuPrint")).center());

  const std::vector<std::string> lines = SplitLines(ReadWholeFile(path));
  const std::string id = "[" + CookbookShortId(session.state.cookbook.paths.qkf) + "]";
  const std::vector<std::string> expected = {"RECIPE:",
                                             "PEA SOUP" + std::string(51, ' ') + id,
                                             " By: Ann",
                                             "",
                                             "  1.5     cups                split peas",
                                             "",
                                             "",
                                             "Yield:  6 bowls"};
  QCOMPARE(lines, expected);
  QCOMPARE(session.ui.MessageTexts(),
           std::vector<std::string>{"Print-to-file is complete.\r\rOutput file:\r\r" + path});
  // Printing saves nothing.
  QVERIFY(qobject_cast<frmEditDish*>(editor)->session().changed);
}

QTEST_MAIN(TestFrmEditDish)
#include "test_frm_edit_dish.moc"
