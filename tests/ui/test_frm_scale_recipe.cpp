// The scale window driven from the recipe editor through named controls and
// real input: scaling by yield and by multiplier, a refused factor that
// leaves the window open, and the save that refuses a rescaled recipe.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "find/recipe_line.h"
#include "recipe/ingredient_list_line.h"
#include "support/qt_controls.h"
#include "support/sample_cookbook.h"
#include "ui/frm_edit_dish.h"
#include "ui/frm_scale_recipe.h"

using namespace mj;
using test::Control;

namespace {

// Builds the row text the editor list is expected to show for sample ingredient n. It forms the
// ingredient line from the quantity, "cups", "ingredient n of 1" and "chopped", then turns every
// tab into a space to match the list row. For example, Shown("3/4", 1) is the first ingredient
// after halving.
QString Shown(const char* qty, int n) {
  const std::string ingredient = "ingredient " + std::to_string(n) + " of 1";
  QString line = QString::fromLatin1(FormIngredientListLine({qty, "cups", ingredient, "chopped"}));
  return line.replace('\t', ' ');
}

// Presses and releases the left button at the centre of the widget, so the control gets real mouse
// input rather than a programmatic click().
void ClickOn(QWidget* control) {
  QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
}

}  // namespace

class TestFrmScaleRecipe : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { qputenv("MARJOLET_PROGRAM_DIR", MARJOLET_DATA_DIR); }
  void cleanup();
  void byYieldHalvesTheRecipe();
  void aFractionFactorIsRefusedAndTheWindowStays();
  void aRescaledRecipeIsSavedOnlyWhenAllowed_data();
  void aRescaledRecipeIsSavedOnlyWhenAllowed();

 private:
  // The editor on the one sample recipe (yield 4 servings; 1 1/2, 2 1/2 and
  // 3 1/2 cups) with its scale window open and active.
  frmScaleRecipe* OpenScale();
  QStringList ShownLines();
  QWidget* Window() { return scale_.get(); }

  std::unique_ptr<test::SampleCookbook> book_;
  std::unique_ptr<frmEditDish> editor_;
  std::unique_ptr<QWidget> scale_;
};

// Destroys the scale window before the editor that requested it, and the editor before the
// cookbook whose context it was built on.
void TestFrmScaleRecipe::cleanup() {
  scale_.reset();
  editor_.reset();
  book_.reset();
}

frmScaleRecipe* TestFrmScaleRecipe::OpenScale() {
  // Clearing first lets a test call this more than once and still start from a fresh cookbook and
  // editor.
  cleanup();
  book_ = std::make_unique<test::SampleCookbook>(1);
  book_->state.settings.Set("AddItems", "no");
  editor_ = std::make_unique<frmEditDish>(book_->ctx);
  // The test takes ownership of the child the editor asks to show, so scale_ holds the scale
  // window once cmdScale is clicked.
  connect(editor_.get(), &frmEditDish::childWindowRequested, this, [this](QWidget* child) {
    scale_.reset(child);
    child->show();
  });
  editor_->openRecipe({RecipeLine("Recipe 1", 1)}, 0);
  editor_->show();
  editor_->activateWindow();
  // Typing later goes to the focus widget, so an editor that never becomes active aborts the whole
  // run instead of sending keys elsewhere.
  if (!QTest::qWaitForWindowActive(editor_.get())) qFatal("editor not active");
  ClickOn(Control<QPushButton>(editor_.get(), "cmdScale"));
  // The scale window must already exist when the click returns. qobject_cast also yields null if
  // the child is not a frmScaleRecipe.
  auto* window = qobject_cast<frmScaleRecipe*>(scale_.get());
  if (window == nullptr) qFatal("no scale window");
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window)) qFatal("scale window not active");
  return window;
}

QStringList TestFrmScaleRecipe::ShownLines() {
  auto* list = Control<QListWidget>(editor_.get(), "lstIngred");
  QStringList lines;
  for (int row = 0; row < list->count(); ++row) lines << list->item(row)->text();
  return lines;
}

void TestFrmScaleRecipe::byYieldHalvesTheRecipe() {
  frmScaleRecipe* window = OpenScale();
  QCOMPARE(window->windowTitle(), QString("Scale Recipe"));
  QVERIFY(Control<QRadioButton>(window, "optYield")->isChecked());
  QCOMPARE(Control<QLineEdit>(window, "txtFrom")->text(), QString("4"));
  QCOMPARE(Control<QLabel>(window, "lblToUnit")->text(), QString("servings"));
  // The "to:" field has the focus with its number selected, so typing
  // replaces it.
  QCOMPARE(QApplication::focusWidget(), Control<QLineEdit>(window, "txtTo"));
  // From 4 to 2 servings is a factor of 1/2. That takes 1 1/2, 2 1/2 and 3 1/2 cups to 3/4, 1 1/4
  // and 1 3/4.
  QTest::keyClicks(QApplication::focusWidget(), "2");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

  // After Return the window is either gone or hidden; both count as closed.
  QVERIFY(scale_ == nullptr || !scale_->isVisible());
  QCOMPARE(ShownLines(), QStringList({Shown("3/4", 1), Shown("1 1/4", 2), Shown("1 3/4", 3)}));
  QCOMPARE(Control<QLineEdit>(editor_.get(), "txtYield")->text(), QString("2 servings"));
  QCOMPARE(Control<QPushButton>(editor_.get(), "cmdFraction")->text(), QString("D&ecimals"));
  QVERIFY(editor_->session().scaled);
  QVERIFY(book_->ui.messages.empty());
}

void TestFrmScaleRecipe::aFractionFactorIsRefusedAndTheWindowStays() {
  frmScaleRecipe* window = OpenScale();
  ClickOn(Control<QRadioButton>(window, "optMultiplier"));
  auto* factor = Control<QLineEdit>(window, "txtFactor");
  QVERIFY(factor->isEnabled());
  ClickOn(factor);
  // Selecting the current text makes the typed factor replace it rather than append to it.
  factor->selectAll();
  QTest::keyClicks(factor, "1/2");
  ClickOn(Control<QPushButton>(window, "cmdOK"));
  QCOMPARE(test::MessageList(book_->ui),
           QStringList({"Error... Scale factor must be a valid numeric!"}));
  // The refused "1/2" keeps the window open, leaves the list at its original quantities and does
  // not mark the session scaled.
  QVERIFY(window->isVisible());
  QCOMPARE(ShownLines().at(0), Shown("1 1/2", 1));
  QVERIFY(!editor_->session().scaled);

  factor->selectAll();
  // A factor of 2 doubles everything: 1 1/2, 2 1/2 and 3 1/2 become 3, 5 and 7, and the yield 4
  // becomes 8.
  QTest::keyClicks(factor, "2");
  ClickOn(Control<QPushButton>(window, "cmdOK"));
  QCOMPARE(ShownLines(), QStringList({Shown("3", 1), Shown("5", 2), Shown("7", 3)}));
  QCOMPARE(Control<QLineEdit>(editor_.get(), "txtYield")->text(), QString("8 servings"));
}

void TestFrmScaleRecipe::aRescaledRecipeIsSavedOnlyWhenAllowed_data() {
  QTest::addColumn<QString>("saveRescaled");
  QTest::addColumn<QString>("message");
  QTest::addColumn<bool>("saved");
  // In the "no" row, a save of the rescaled recipe shows the refusal, with \r as its line breaks,
  // and nothing is saved. In the "yes" row no message appears and the save goes through.
  QTest::newRow("refused") << "no"
                           << "You cannot save a rescaled recipe.\r\rSee Tools... Options... "
                              "Import/Export tab... [allow scaled recipe to be saved]\rif you "
                              "really want to save scaled recipes to replace the original."
                           << false;
  QTest::newRow("allowed") << "yes"
                           << "" << true;
}

void TestFrmScaleRecipe::aRescaledRecipeIsSavedOnlyWhenAllowed() {
  QFETCH(QString, saveRescaled);
  QFETCH(QString, message);
  QFETCH(bool, saved);
  OpenScale();
  // The setting is changed after the editor exists, so the choice is taken from settings at save
  // time.
  book_->state.settings.Set("SaveRescaled", saveRescaled.toStdString());
  // The focused field is "to:", so typing 8 scales the 4-serving recipe up by a factor of 2.
  QTest::keyClicks(QApplication::focusWidget(), "8");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QVERIFY(editor_->session().scaled);
  ClickOn(Control<QPushButton>(editor_.get(), "cmdSave"));
  QCOMPARE(test::MessageList(book_->ui), message.isEmpty() ? QStringList() : QStringList{message});
  // A completed save clears the changed flag and the scaled flag. A refused save leaves both set.
  QCOMPARE(!editor_->session().changed, saved);
  QCOMPARE(editor_->session().scaled, !saved);
  if (saved) {
    QCOMPARE(book_->ui.questions.back(),
             std::string("Recipe has been resized. Saving the recipe will keep the resized "
                         "quantities.\r\rContinue with Save?"));
  }
}

QTEST_MAIN(TestFrmScaleRecipe)
#include "test_frm_scale_recipe.moc"
