// The categories of one recipe: ticks, "&Save" in both of its modes, and the
// question on leaving with changes.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "support/list_cookbook.h"
#include "ui/frm_show_cats.h"

using namespace mj;

// Registering the two enums lets the data tables hold Save and Answer columns and lets QFETCH read
// them back.
Q_DECLARE_METATYPE(mj::frmShowCats::Save)
Q_DECLARE_METATYPE(mj::Answer)

class TestFrmShowCats : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void ticksShowTheRecipesCategories();
  void save_data();
  void save();
  void leavingWithChangesAsks_data();
  void leavingWithChangesAsks();
  void leavingWithoutChangesAsksNothing();
  void ticksNeverGoIntoAnotherCookbook();

 private:
  // Each call replaces any earlier window with one built in the given save mode and showing recipe
  // J.
  frmShowCats& Open(frmShowCats::Save save, int J) {
    window_ = std::make_unique<frmShowCats>(book_->ctx, save);
    window_->showRecipe(J);
    return *window_;
  }
  QListWidget* Categories() { return window_->findChild<QListWidget*>("lstCategories"); }
  QListWidgetItem* Category(const char* name) {
    // value(0) yields null when no row has exactly that name.
    return Categories()->findItems(name, Qt::MatchExactly).value(0);
  }
  // The ticks of soups, breads and cakes, the cookbook's order.
  QString Ticks() {
    QString ticks;
    for (const char* name : {"soups", "breads", "cakes"})
      ticks += Category(name)->checkState() == Qt::Checked ? '1' : '0';
    return ticks;
  }
  // Soups off, cakes on.
  void ChangeTicks() {
    // On recipe 2, whose ticks are "110", this makes them "011".
    Category("soups")->setCheckState(Qt::Unchecked);
    Category("cakes")->setCheckState(Qt::Checked);
  }
  // Uses QPushButton::click, so no mouse input or focus is needed.
  void Click(const char* button) { window_->findChild<QPushButton*>(button)->click(); }

  std::unique_ptr<test::ListCookbook> book_;
  std::unique_ptr<frmShowCats> window_;
};

void TestFrmShowCats::init() {
  book_ = std::make_unique<test::ListCookbook>(6, test::SixRecipes);
}

void TestFrmShowCats::cleanup() {
  window_.reset();
  book_.reset();
}

void TestFrmShowCats::ticksShowTheRecipesCategories() {
  Open(frmShowCats::Save::kWriteIndex, 2);
  // The open window registers itself under its class name in the app state.
  QVERIFY(book_->state.IsOpen("frmShowCats"));
  QCOMPARE(window_->findChild<QLabel*>("lblRecipe")->text(), QString("Recipe 2"));
  QCOMPARE(Categories()->count(), 3);
  // The list is sorted by name, while Ticks reads in cookbook order.
  QCOMPARE(Categories()->item(0)->text(), QString("breads"));  // by name
  QCOMPARE(Ticks(), QString("110"));
  window_->showRecipe(4);
  // Moving to recipe 4 with nothing changed asks nothing.
  QCOMPARE(Ticks(), QString("000"));
  QVERIFY(book_->ui.questions.empty());
}

void TestFrmShowCats::save_data() {
  QTest::addColumn<frmShowCats::Save>("mode");
  QTest::addColumn<QString>("onDisk");
  // Both modes change the recipe's flags in memory. Only kWriteIndex also writes them to disk;
  // kInMemory leaves the disk at "110".
  QTest::newRow("from the recipe list") << frmShowCats::Save::kWriteIndex << "011";
  QTest::newRow("from the editor") << frmShowCats::Save::kInMemory << "110";
}

void TestFrmShowCats::save() {
  QFETCH(frmShowCats::Save, mode);
  QFETCH(QString, onDisk);
  Open(mode, 2);
  QSignalSpy saved(window_.get(), &frmShowCats::categoriesSaved);
  ChangeTicks();
  Click("cmdSave");
  QCOMPARE(book_->MemoryFlags(2), std::string("011"));
  QCOMPARE(QString::fromStdString(book_->CdxFlags(2)), onDisk);
  // Recipe 1's flags on disk stay "100", so the save touches only the shown recipe.
  QCOMPARE(book_->CdxFlags(1), std::string("100"));
  QCOMPARE(saved.count(), 1);
  // After a save, Cancel becomes "&Close", and closing asks no question because nothing is left
  // unsaved.
  QCOMPARE(window_->findChild<QPushButton*>("cmdCancel")->text(), QString("&Close"));
  Click("cmdCancel");
  QVERIFY(book_->ui.questions.empty());
}

void TestFrmShowCats::leavingWithChangesAsks_data() {
  QTest::addColumn<bool>("close");  // else another recipe is shown
  QTest::addColumn<Answer>("answer");
  QTest::addColumn<QString>("flags");
  // In every row, Yes keeps "011" in memory and on disk and No leaves "110", whether the window
  // closes or moves to recipe 3.
  QTest::newRow("close, keep") << true << Answer::kYes << "011";
  QTest::newRow("close, drop") << true << Answer::kNo << "110";
  QTest::newRow("next recipe, keep") << false << Answer::kYes << "011";
  QTest::newRow("next recipe, drop") << false << Answer::kNo << "110";
}

void TestFrmShowCats::leavingWithChangesAsks() {
  QFETCH(bool, close);
  QFETCH(Answer, answer);
  QFETCH(QString, flags);
  Open(frmShowCats::Save::kWriteIndex, 2);
  ChangeTicks();
  book_->ui.answers = {answer};
  if (close)
    Click("cmdCancel");
  else
    window_->showRecipe(3);
  QCOMPARE(book_->ui.questions, std::vector<std::string>{"Keep changes to categories?"});
  QCOMPARE(QString::fromStdString(book_->MemoryFlags(2)), flags);
  QCOMPARE(QString::fromStdString(book_->CdxFlags(2)), flags);
  // After the move, the window shows recipe 3's own ticks.
  if (!close) QCOMPARE(Ticks(), QString("010"));
}

void TestFrmShowCats::leavingWithoutChangesAsksNothing() {
  Open(frmShowCats::Save::kWriteIndex, 2);
  window_->showRecipe(3);
  Click("cmdCancel");
  QVERIFY(book_->ui.questions.empty());
}

void TestFrmShowCats::ticksNeverGoIntoAnotherCookbook() {
  Open(frmShowCats::Save::kWriteIndex, 2);
  ChangeTicks();
  // Once another cookbook is added, neither Save nor Close writes the pending ticks into it: its
  // recipe 2 stays "000" in memory and on disk, and no question is asked.
  book_->Add("other", 3);
  Click("cmdSave");
  Click("cmdCancel");
  QVERIFY(book_->ui.questions.empty());
  QCOMPARE(book_->MemoryFlags(2), std::string("000"));
  QCOMPARE(book_->CdxFlags(2), std::string("000"));
}

QTEST_MAIN(TestFrmShowCats)
#include "test_frm_show_cats.moc"
