// The copy window driven through its controls with a scripted Ui: opened
// from the recipe list, names refused, and the copy in the cookbook and the
// list.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "base/text_file.h"
#include "store/recipe_reader.h"
#include "support/qt_controls.h"
#include "support/sample_cookbook.h"
#include "ui/frm_copy_dish.h"
#include "ui/frm_edit_dish_select.h"

using namespace mj;

// Each test builds its own sample cookbook and recipe list through OpenCopy. Cleanup destroys the
// child windows first, then the list, then the book they work on.
class TestFrmCopyDish : public QObject {
  Q_OBJECT

 private slots:
  // Points the program-directory environment variable at the build's data directory before any
  // test runs.
  void initTestCase() { qputenv("MARJOLET_PROGRAM_DIR", MARJOLET_DATA_DIR); }
  void cleanup();

  void refusedNames_data();
  void refusedNames();
  void copyJoinsTheCookbookAndTheList();
  void copyFromTheTaggedListIsTagged();
  void cancelCopiesNothing();

 private:
  // Opens the recipe list, shows `option`'s range and opens the copy window
  // on the recipe in `row`.
  frmCopyDish* OpenCopy(const char* option, int row);
  // Sets the name without trimming it and presses "OK". Any trimming the tests see is therefore
  // done by the window.
  void CopyAs(frmCopyDish* copy, const QString& name) {
    test::Control<QLineEdit>(copy, "txtName")->setText(name);
    test::Control<QPushButton>(copy, "cmdOK")->click();
  }
  QListWidget* List() { return test::Control<QListWidget>(list_.get(), "lstRecipes"); }

  std::unique_ptr<test::SampleCookbook> book_;
  std::unique_ptr<frmEditDishSelect> list_;
  // Owns every window the list asks to show, so each is destroyed in cleanup.
  std::vector<std::unique_ptr<QWidget>> children_;
};

void TestFrmCopyDish::cleanup() {
  children_.clear();
  list_.reset();
  book_.reset();
}

frmCopyDish* TestFrmCopyDish::OpenCopy(const char* option, int row) {
  // The sample cookbook holds six recipes.
  book_ = std::make_unique<test::SampleCookbook>(6);
  list_ = std::make_unique<frmEditDishSelect>(book_->ctx);
  // Windows that the list requests are kept and shown here, instead of by a main window.
  connect(list_.get(), &frmEditDishSelect::childWindowRequested, this, [this](QWidget* child) {
    children_.emplace_back(child);
    child->show();
  });
  // The radio button picks which recipes the list shows. The selected row and the "ID_Save" action
  // then ask for a copy window on that recipe.
  test::Control<QRadioButton>(list_.get(), option)->click();
  List()->item(row)->setSelected(true);
  test::Control<QAction>(list_.get(), "ID_Save")->trigger();
  // Anything but exactly one child of type frmCopyDish gives null. Each caller checks for this
  // with QVERIFY.
  if (children_.size() != 1) return nullptr;
  return qobject_cast<frmCopyDish*>(children_.front().get());
}

void TestFrmCopyDish::refusedNames_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("message");
  // Blank names and names already in use are refused. The third row shows that outer blanks are
  // trimmed before the duplicate check, so "  Recipe 4 " still matches Recipe 4.
  QTest::newRow("blank") << "   "
                         << "Recipe name not entered.";
  QTest::newRow("in use") << "Recipe 4"
                          << "That recipe name already exists.  Enter another.";
  QTest::newRow("in use with outer blanks") << "  Recipe 4 "
                                            << "That recipe name already exists.  Enter another.";
}

void TestFrmCopyDish::refusedNames() {
  QFETCH(QString, name);
  QFETCH(QString, message);
  frmCopyDish* copy = OpenCopy("optAll", 1);
  QVERIFY(copy != nullptr);
  CopyAs(copy, name);
  // Exactly one message appears, and the cookbook and the list both keep six recipes.
  QCOMPARE(book_->ui.MessageTexts(), std::vector<std::string>{message.toStdString()});
  QCOMPARE(book_->state.cookbook.NumRecipe, 6);
  QCOMPARE(List()->count(), 6);
  // The window stays for another name.
  QVERIFY(copy->isVisible());
}

void TestFrmCopyDish::copyJoinsTheCookbookAndTheList() {
  frmCopyDish* copy = OpenCopy("optAll", 1);
  QVERIFY(copy != nullptr);
  QCOMPARE(copy->windowTitle(), QString("Copy a Recipe"));
  // Row 1 of the full list is recipe 2.
  QCOMPARE(copy->recipe(), 2);
  QCOMPARE(test::Control<QLabel>(copy, "lblRecipe")->text(), QString("Recipe 2"));
  // QPointer turns null if the window deletes itself after "OK", so the later check accepts either
  // a deleted or a hidden window.
  QPointer<frmCopyDish> window = copy;
  CopyAs(copy, "  Soup of the day ");

  QVERIFY(book_->ui.messages.empty());
  // The copy becomes recipe 7, one past the six. The shell's count, the list, its last row (index
  // 6) and the count label all follow, and the name appears trimmed.
  QCOMPARE(book_->state.cookbook.NumRecipe, 7);
  QCOMPARE(book_->shell.recipeCount, 7);
  QCOMPARE(List()->count(), 7);
  QCOMPARE(List()->item(6)->text(), QString("Soup of the day"));
  QCOMPARE(test::Control<QLabel>(list_.get(), "lblCount")->text(), QString("7 recipe(s):"));
  QVERIFY(window.isNull() || !window->isVisible());

  // The copy holds the recipe with its categories; it is not tagged.
  Recipe copied;
  DirectionLines directions;
  // Recipe 7 and its directions are read back from the cookbook file. They are compared with
  // sample recipe 2: contributor, ingredient count, the first 17 characters of the last
  // ingredient, and the joined directions.
  ReadaRecipe(book_->state, book_->state.cookbook.paths.qkf, 7, Rtx::kRT, copied, book_->ui);
  ReadDirections(book_->state, book_->state.cookbook.paths.qkf, 7, Rtx::kRT, directions, book_->ui);
  Recipe expected = test::SampleRecipe(2);
  QCOMPARE(copied.contributor, expected.contributor);
  QCOMPARE(copied.ingredients.size(), expected.ingredients.size());
  QCOMPARE(copied.ingredients.back().ingredient.substr(0, 17), std::string("ingredient 3 of 2"));
  QCOMPARE(JoinDirections(directions), JoinDirections(test::SampleDirections(2)));
  QCOMPARE(book_->CdxFlags(7), std::string("110"));
  QCOMPARE(ReadTextLines(book_->state.cookbook.paths.tag).back(), std::string("0"));
}

void TestFrmCopyDish::copyFromTheTaggedListIsTagged() {
  // The tagged range lists only recipes 2 and 5, so row 0 is recipe 2. A copy made from this range
  // is tagged: it joins the tagged list as 7, and the tag file's last line is "1".
  frmCopyDish* copy = OpenCopy("optTagged", 0);  // recipes 2 and 5
  QVERIFY(copy != nullptr);
  QCOMPARE(copy->recipe(), 2);
  CopyAs(copy, "Tagged copy");
  QCOMPARE(test::ListedNumbers(List()), QList<int>({2, 5, 7}));
  QCOMPARE(ReadTextLines(book_->state.cookbook.paths.tag).back(), std::string("1"));
}

void TestFrmCopyDish::cancelCopiesNothing() {
  frmCopyDish* copy = OpenCopy("optAll", 0);
  QVERIFY(copy != nullptr);
  test::Control<QLineEdit>(copy, "txtName")->setText("Never");
  // Cancel throws away the typed name. The window hides, no recipe is added and no message
  // appears.
  test::Control<QPushButton>(copy, "cmdCancel")->click();
  QVERIFY(!copy->isVisible());
  QCOMPARE(book_->state.cookbook.NumRecipe, 6);
  QVERIFY(book_->ui.messages.empty());
}

QTEST_MAIN(TestFrmCopyDish)
#include "test_frm_copy_dish.moc"
