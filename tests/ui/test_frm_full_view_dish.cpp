// The full view driven through its controls with a scripted Ui: opened from
// the recipe list, the settings that leave lines out, its font, and the
// ingredient columns standing straight.
#include <QAction>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QtTest>
#include <memory>

#include "base/text_file.h"
#include "find/recipe_line.h"
#include "store/image_library.h"
#include "store/recipe_writer.h"
#include "support/qt_controls.h"
#include "support/sample_cookbook.h"
#include "ui/frm_edit_dish_select.h"
#include "ui/frm_full_view_dish.h"

using namespace mj;

class TestFrmFullViewDish : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { qputenv("MARJOLET_PROGRAM_DIR", MARJOLET_DATA_DIR); }
  void cleanup();

  void openFromRecipeListShowsTheSelectedRecipe();
  void oneFullViewFollowsTheListAndLeavesWithTheCookbook();
  void settingsLeaveLinesOut_data();
  void settingsLeaveLinesOut();
  void positionPastTheEndShowsTheFirstAndAnEmptyListNothing();
  void fontComesFromTheSettings();
  void chosenFontIsAppliedAndKept();
  void ingredientColumnsStandStraight();
  void pictureShowsBelowItsRecipeOnly();

 private:
  frmEditDishSelect& OpenList(int count);
  frmFullViewDish* FullView();
  frmFullViewDish& OpenAlone(int count);
  QStringList ShownLines(const frmFullViewDish* view) {
    return test::Control<QPlainTextEdit>(view, "txtView")->toPlainText().split('\n');
  }
  std::string IniLine(const std::string& key);

  std::unique_ptr<test::SampleCookbook> book_;
  std::unique_ptr<frmEditDishSelect> list_;
  std::unique_ptr<frmFullViewDish> alone_;
  // Owns the windows the recipe list asks to open, so cleanup frees them.
  std::vector<std::unique_ptr<QWidget>> children_;
};

void TestFrmFullViewDish::cleanup() {
  // Child windows go first and the book last, since every window was built on the book's context.
  children_.clear();
  alone_.reset();
  list_.reset();
  book_.reset();
}

frmEditDishSelect& TestFrmFullViewDish::OpenList(int count) {
  book_ = std::make_unique<test::SampleCookbook>(count);
  // Recipes of the list open in the full view rather than the editor.
  book_->state.settings.Set("FullViewDefault", "yes");
  list_ = std::make_unique<frmEditDishSelect>(book_->ctx);
  // Each window the list wants opened is kept by the test and shown.
  connect(list_.get(), &frmEditDishSelect::childWindowRequested, this, [this](QWidget* child) {
    children_.emplace_back(child);
    child->show();
  });
  return *list_;
}

// Returns the first full view among the opened children, or null when there is none.
frmFullViewDish* TestFrmFullViewDish::FullView() {
  for (const auto& child : children_)
    if (auto* view = qobject_cast<frmFullViewDish*>(child.get())) return view;
  return nullptr;
}

// A full view on its own, showing the cookbook's recipes in order.
frmFullViewDish& TestFrmFullViewDish::OpenAlone(int count) {
  book_ = std::make_unique<test::SampleCookbook>(count);
  alone_ = std::make_unique<frmFullViewDish>(book_->ctx);
  return *alone_;
}

// Returns the whole key=value line for key from the ini file, found by a starts-with test, or an
// empty string when no line matches.
std::string TestFrmFullViewDish::IniLine(const std::string& key) {
  for (const std::string& line : ReadTextLines(book_->state.folders.Ini()))
    if (line.rfind(key + "=", 0) == 0) return line;
  return "";
}

// Told by the widths: some monospaced fonts do not declare themselves so.
bool FixedPitch(const QFont& font) {
  const QFontMetricsF metrics(font);
  // Four narrow and four wide letters measure the same only when all glyphs share one width.
  return metrics.horizontalAdvance("iiii") == metrics.horizontalAdvance("WWWW");
}

// Lists Recipe 1 to Recipe count, numbered 1 to count. row is a zero-based index, so row 1 means
// Recipe 2.
ListPosition AllRecipes(int count, int row) {
  ListPosition position;
  for (int n = 1; n <= count; ++n)
    position.lines.push_back(RecipeLine("Recipe " + std::to_string(n), n));
  position.row = row;
  return position;
}

void TestFrmFullViewDish::openFromRecipeListShowsTheSelectedRecipe() {
  OpenList(3);
  auto* list = test::Control<QListWidget>(list_.get(), "lstRecipes");
  // With FullViewDefault set to yes, triggering Open on the second row asks for recipe 2 in a full
  // view.
  list->item(1)->setSelected(true);
  test::Control<QAction>(list_.get(), "ID_Open")->trigger();

  frmFullViewDish* view = FullView();
  QVERIFY(view != nullptr);
  QCOMPARE(view->recipe(), 2);
  QCOMPARE(view->windowTitle(), QString("Recipe 2"));
  QVERIFY(test::Control<QPlainTextEdit>(view, "txtView")->isReadOnly());
  // An ingredient line is the quantity, a tab, the unit padded to 18, a tab and the ingredient,
  // each part led by spaces.
  const auto ingredient = [](int i) {
    return QString("  %1 1/2   \t").arg(i) + QString("cups").leftJustified(18) +
           QString("  \tingredient %1 of 2; chopped").arg(i);
  };
  // Single-space lines separate the title block, the ingredients, the steps and the yield.
  QCOMPARE(ShownLines(view),
           QStringList({" Recipe 2", " By:  Cook 2", "  soups, breads", " ", ingredient(1),
                        ingredient(2), ingredient(3), " ", " Step 1 of recipe 2.",
                        " Step 2 of recipe 2.", " ", " Yield:  4 servings", " Prep Time:  0:45"}));
  QVERIFY(book_->ui.messages.empty());
  QVERIFY(book_->state.IsOpen("frmFullViewDish"));
}

void TestFrmFullViewDish::oneFullViewFollowsTheListAndLeavesWithTheCookbook() {
  OpenList(3);
  auto* list = test::Control<QListWidget>(list_.get(), "lstRecipes");
  // Opening twice reuses the one full view, which moves on to recipe 3.
  for (const int row : {0, 2}) {
    list->clearSelection();
    list->item(row)->setSelected(true);
    test::Control<QAction>(list_.get(), "ID_Open")->trigger();
  }
  QCOMPARE(children_.size(), std::size_t{1});
  QCOMPARE(FullView()->recipe(), 3);

  // Its recipe number means nothing in another cookbook.
  QPointer<frmFullViewDish> view = FullView();
  book_->Add("other", 2);
  // Telling the list that another cookbook opened must take the full view away.
  list_->cookbookOpened();
  // QPointer turns null when the view is deleted, so the check passes whether the view was
  // destroyed or only hidden.
  QVERIFY(view.isNull() || !view->isVisible());
}

void TestFrmFullViewDish::settingsLeaveLinesOut_data() {
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("line");  // the line that goes
  QTest::newRow("contributor") << "FVContrib"
                               << " By:  Cook 2";
  QTest::newRow("categories") << "FVCat"
                              << "  soups, breads";
  QTest::newRow("yield") << "FVYield"
                         << " Yield:  4 servings";
  QTest::newRow("prep time") << "FVPrepTime"
                             << " Prep Time:  0:45";
}

void TestFrmFullViewDish::settingsLeaveLinesOut() {
  QFETCH(QString, key);
  QFETCH(QString, line);
  // Row 1 shows Recipe 2, whose lines include every line the rows name.
  frmFullViewDish& view = OpenAlone(3);
  view.showList(AllRecipes(3, 1));
  const QStringList all = ShownLines(&view);
  QVERIFY(all.contains(line));

  // Anything but "yes" leaves the line out; the other lines stay.
  for (const char* value : {"no", ""}) {
    book_->state.settings.Set(key.toStdString(), value);
    // The list is shown again so the changed setting takes effect.
    view.showList(AllRecipes(3, 1));
    QStringList expected = all;
    expected.removeOne(line);
    QCOMPARE(ShownLines(&view), expected);
  }
}

void TestFrmFullViewDish::positionPastTheEndShowsTheFirstAndAnEmptyListNothing() {
  frmFullViewDish& view = OpenAlone(3);
  // Row 3 lies past a three-recipe list, so the first recipe shows instead.
  view.showList(AllRecipes(3, 3));
  QCOMPARE(view.recipe(), 1);
  QCOMPARE(ShownLines(&view).front(), QString(" Recipe 1"));

  // An empty list brings a message and leaves the last recipe shown.
  view.showList(ListPosition{});
  QCOMPARE(book_->ui.MessageTexts(),
           std::vector<std::string>{"Cannot refresh. No recipes in list."});
  QCOMPARE(ShownLines(&view).front(), QString(" Recipe 1"));
}

void TestFrmFullViewDish::fontComesFromTheSettings() {
  book_ = std::make_unique<test::SampleCookbook>(1);
  Settings& settings = book_->state.settings;
  // With no font settings the fallback is a plain fixed-pitch font.
  const QFont fallback = FullViewFont(settings);
  QVERIFY(FixedPitch(fallback));
  QVERIFY(!fallback.bold() && !fallback.italic());

  settings.Set("FVFontName", "Courier New");
  settings.Set("FVFontSize", "13.5");
  // Bold and italic are stored as the strings True and False.
  settings.Set("FVFontBold", "True");
  settings.Set("FVFontItalic", "True");
  alone_ = std::make_unique<frmFullViewDish>(book_->ctx);
  const QFont font = test::Control<QPlainTextEdit>(alone_.get(), "txtView")->font();
  QCOMPARE(font.family(), QString("Courier New"));
  QCOMPARE(font.pointSizeF(), 13.5);
  QVERIFY(font.bold() && font.italic());
  // A family the system lacks still shows in a fixed-pitch font.
  QVERIFY(FixedPitch(font));
}

void TestFrmFullViewDish::chosenFontIsAppliedAndKept() {
  frmFullViewDish& view = OpenAlone(1);
  // Empty font settings in the ini, so any value written later shows as a changed line.
  WriteTextLinesAtomic(
      book_->state.folders.Ini(),
      {"[Settings]", "FVFontName=", "FVFontSize=", "FVFontBold=False", "FVFontItalic=False"});
  QFont chosen("DejaVu Sans Mono");
  chosen.setPointSizeF(11);
  chosen.setBold(true);
  std::optional<QFont> answer;
  QFont offered;
  // Stands in for the font dialog: it records the font offered and returns answer, where an empty
  // optional means the dialog was cancelled.
  view.setFontChooser([&](const QFont& current) {
    offered = current;
    return answer;
  });
  auto* font = test::Control<QPushButton>(&view, "cmdFont");

  // Cancelled: nothing changes.
  const QFont before = test::Control<QPlainTextEdit>(&view, "txtView")->font();
  font->click();
  QCOMPARE(offered, before);
  QCOMPARE(test::Control<QPlainTextEdit>(&view, "txtView")->font(), before);
  QCOMPARE(IniLine("FVFontName"), std::string("FVFontName="));

  answer = chosen;
  font->click();
  QCOMPARE(test::Control<QPlainTextEdit>(&view, "txtView")->font().family(),
           QString("DejaVu Sans Mono"));
  QCOMPARE(IniLine("FVFontName"), std::string("FVFontName=DejaVu Sans Mono"));
  // The size 11 is written without a decimal part, and italic stays False because the chosen font
  // is not italic.
  QCOMPARE(IniLine("FVFontSize"), std::string("FVFontSize=11"));
  QCOMPARE(IniLine("FVFontBold"), std::string("FVFontBold=True"));
  QCOMPARE(IniLine("FVFontItalic"), std::string("FVFontItalic=False"));
  QCOMPARE(book_->state.settings.Get("FVFontBold"), std::string("True"));
  QVERIFY(book_->ui.messages.empty());

  // The next full view opens in it.
  frmFullViewDish next(book_->ctx);
  QVERIFY(test::Control<QPlainTextEdit>(&next, "txtView")->font().bold());
}

void TestFrmFullViewDish::ingredientColumnsStandStraight() {
  book_ = std::make_unique<test::SampleCookbook>(0);
  Recipe recipe;
  recipe.title = "Columns";
  // Quantities and units of differing widths, one empty unit and one empty quantity, so the
  // alignment has to come from the tab stops.
  const std::pair<const char*, const char*> lines[] = {
      {"1", ""}, {"12 3/4", "tablespoons"}, {"", "g"}, {"1/2", "cup"}};
  for (const auto& [quantity, unit] : lines) {
    IngredientLine line;
    line.quantity = quantity;
    line.unit = unit;
    line.ingredient = "flour";
    recipe.ingredients.push_back(line);
  }
  // The recipe is written into the empty book as its only recipe.
  QVERIFY(AppendRecipe(book_->state, recipe, {}, book_->ui));
  alone_ = std::make_unique<frmFullViewDish>(book_->ctx);
  alone_->resize(700, 400);
  alone_->show();
  alone_->showList(AllRecipes(1, 0));

  auto* text = test::Control<QPlainTextEdit>(alone_.get(), "txtView");
  QList<int> unitColumn, ingredientColumn;
  for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
    const QString line = block.text();
    if (!line.endsWith("flour")) continue;
    QTextCursor cursor(block);
    // The position after the first tab begins the unit column and the position after the last tab
    // begins the ingredient column. Their x values are gathered line by line.
    cursor.setPosition(block.position() + line.indexOf('\t') + 1);
    unitColumn << text->cursorRect(cursor).x();
    cursor.setPosition(block.position() + line.lastIndexOf('\t') + 1);
    ingredientColumn << text->cursorRect(cursor).x();
  }
  QCOMPARE(ingredientColumn.size(), 4);
  // Each column must hold four equal x values. On failure the last value is printed.
  for (const QList<int>& column : {unitColumn, ingredientColumn})
    QVERIFY2(column == QList<int>(4, column.front()), qPrintable(QString::number(column.back())));
  QVERIFY(ingredientColumn.front() > unitColumn.front());
  // Setting MARJOLET_GRAB saves a picture of the window to that path.
  if (qEnvironmentVariableIsSet("MARJOLET_GRAB"))
    alone_->grab().save(qEnvironmentVariable("MARJOLET_GRAB"));
}

void TestFrmFullViewDish::pictureShowsBelowItsRecipeOnly() {
  frmFullViewDish& view = OpenAlone(2);
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(Qt::darkGreen);
  const std::string file = book_->dir.File("pie.bmp");
  QVERIFY(picture.save(QString::fromStdString(file)));
  // The picture is attached to recipe 2 only.
  QVERIFY(AddImage(book_->ctx, 2, file));
  view.show();
  auto* shown = test::Control<QLabel>(&view, "imgPicture");

  // Row 1 is recipe 2, so its picture shows at its own 40 by 30 size, while row 0 hides it.
  view.showList(AllRecipes(2, 1));
  QVERIFY(shown->isVisible());
  QCOMPARE(shown->pixmap().size(), QSize(40, 30));
  view.showList(AllRecipes(2, 0));
  QVERIFY(!shown->isVisible());
  QVERIFY(book_->ui.messages.empty());
}

QTEST_MAIN(TestFrmFullViewDish)
#include "test_frm_full_view_dish.moc"
