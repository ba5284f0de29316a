// The droplist editors driven through their controls with a scripted Ui:
// adding, deleting, saving, leaving with unsaved changes, the ingredient
// filter, gathering words from the cookbook, and their place in the main
// window.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "store/cookbook.h"
#include "store/recipe_writer.h"
#include "support/core_session.h"
#include "support/leaving_rows.h"
#include "support/qt_controls.h"
#include "ui/frm_data_stats.h"
#include "ui/frm_edit_droplist.h"
#include "ui/frm_qkmdi.h"

using namespace mj;

// Registers both enums with Qt's meta-type system so they can be QTest data columns and be read
// back with QFETCH.
Q_DECLARE_METATYPE(mj::Answer)
Q_DECLARE_METATYPE(mj::DroplistKind)

class TestFrmEditDroplist : public QObject {
  Q_OBJECT

 private slots:
  // Runs once for the whole run, before any init, so every session built in init sees the variable
  // already set.
  void initTestCase() { qputenv("MARJOLET_PROGRAM_DIR", MARJOLET_DATA_DIR); }
  void init();
  void cleanup();

  void eachListHasItsWindow_data();
  void eachListHasItsWindow();
  void addPutsTheEntryInItsSortedPlace();
  void refusedAddKeepsTheTypedText();
  void choosingEntriesFillsTheFieldAndDeleteRemovesThem();
  void deleteNeedsAnEntry();
  void saveWritesTheFileAndTheDroplist();
  void leavingWithUnsavedChanges_data();
  void leavingWithUnsavedChanges();
  void filterShowsLinkedOrUnlinkedIngredients();
  void leavingWhileFilteredIsRefused();
  void updateUsingRecipesGathersTheCookbooksWords();
  void mainWindowOpensOneEditorPerListAndCountsFollow();

 private:
  // Takes ownership of the editor that NewDroplistEditor returns and shows it. The returned
  // reference is good until the next Open or cleanup.
  frmEditDroplist& Open(DroplistKind kind) {
    window_.reset(NewDroplistEditor(session_->ctx, kind));
    window_->show();
    return *window_;
  }
  template <typename T>
  T* Control(const char* name) {
    return test::Control<T>(window_.get(), name);
  }
  // findChild returns the first match, so this relies on each editor having a single list widget.
  QListWidget* List() { return window_->findChild<QListWidget*>(); }
  // Reads the rows in display order, so a comparison checks the sort order and the active filter
  // as well as the contents.
  QStringList Shown() {
    QStringList shown;
    for (int row = 0; row < List()->count(); ++row) shown << List()->item(row)->text();
    return shown;
  }
  QString Label(const char* name) { return Control<QLabel>(name)->text(); }
  void Type(const QString& text) { Control<QLineEdit>("txtEntry")->setText(text); }
  void Click(const char* button) { Control<QPushButton>(button)->click(); }
  std::string File(const char* name) { return session_->state.folders.InUser(name); }
  // Reads the file back from the user folder, so a test checks what reached disk rather than what
  // the window shows.
  QStringList FileEntries(const char* name) {
    QStringList entries;
    const Droplist list = ReadDroplistFile(File(name), false);
    for (const std::string& entry : list.entries()) entries << QString::fromStdString(entry);
    return entries;
  }
  // The session's in-memory droplists. The tests show that editors change these only on a save,
  // not on each add or delete.
  Droplists& Lists() { return session_->state.droplists; }
  QStringList Messages() { return test::MessageList(session_->ui); }

  std::unique_ptr<test::CoreSession> session_;
  // Declared after session_, so even without cleanup the editor is destroyed before the session it
  // was built from.
  std::unique_ptr<frmEditDroplist> window_;
};

// Each test starts from a new session with these entries. Butter and salt get a link as second
// argument and flour gets none; the filter tests rely on that split.
void TestFrmEditDroplist::init() {
  session_ = std::make_unique<test::CoreSession>();
  Droplists& lists = Lists();
  lists.ingredients.Append("salt", "M2047^02047");
  lists.ingredients.Append("flour");
  lists.ingredients.Append("Butter", "M1^01001");
  lists.units.Append("cup");
  lists.units.Append("tbsp");
  lists.preparations.Append("sliced");
  lists.brands.Append("store brand");
  lists.miscItems.Append("paper towels");
  lists.miscItems.Append("foil");
}

// Destroys the window first, since the editor was built from the session's context.
void TestFrmEditDroplist::cleanup() {
  window_.reset();
  session_.reset();
}

// One row per droplist kind: expected object name, caption, list widget name, rows in display
// order, and whether the kind has an update-from-recipes button.
void TestFrmEditDroplist::eachListHasItsWindow_data() {
  QTest::addColumn<DroplistKind>("kind");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("list");
  QTest::addColumn<QStringList>("shown");
  QTest::addColumn<bool>("updates");
  QTest::newRow("ingredients") << DroplistKind::kIngredients << "frmEditIngred"
                               << "Ingredients Droplist"
                               << "lstIngred" << QStringList{"Butter", "flour", "salt"} << true;
  QTest::newRow("units") << DroplistKind::kUnits << "frmEditUnits"
                         << "Units Droplist"
                         << "lstUnits" << QStringList{"cup", "tbsp"} << true;
  QTest::newRow("preparations") << DroplistKind::kPreparations << "frmEditPrep"
                                << "Preparations Droplist"
                                << "lstPrep" << QStringList{"sliced"} << true;
  QTest::newRow("brands") << DroplistKind::kBrands << "frmEditBrand"
                          << "Brand Names Droplist"
                          << "lstBrand" << QStringList{"store brand"} << false;
  QTest::newRow("misc items") << DroplistKind::kMiscItems << "frmEditMisc"
                              << "Misc Items Droplist"
                              << "lstMisc" << QStringList{"foil", "paper towels"} << false;
}

void TestFrmEditDroplist::eachListHasItsWindow() {
  QFETCH(DroplistKind, kind);
  QFETCH(QString, name);
  QFETCH(QString, caption);
  QFETCH(QString, list);
  QFETCH(QStringList, shown);
  QFETCH(bool, updates);
  Open(kind);
  QCOMPARE(window_->objectName(), name);
  // Checks that each kind gets its own class whose name matches the object name, e.g. frmEditUnits
  // becomes "mj::frmEditUnits".
  QCOMPARE(QString(window_->metaObject()->className()), "mj::" + name);
  QCOMPARE(window_->windowTitle(), caption);
  QCOMPARE(List()->objectName(), list);
  QCOMPARE(Shown(), shown);
  QCOMPARE(Label("lblCount"), QString("%1 item(s):").arg(shown.size()));
  QCOMPARE(window_->findChild<QPushButton*>("cmdUpdate") != nullptr, updates);
  // Only the ingredients editor has the group of filter radio buttons.
  QCOMPARE(window_->findChild<QGroupBox*>("fraShow") != nullptr,
           kind == DroplistKind::kIngredients);
  QCOMPARE(Control<QPushButton>("cmdCancel")->text(), QString("&Cancel"));
  // An open editor is registered in the state under its object name and unregistered when it is
  // destroyed.
  QVERIFY(session_->state.IsOpen(name.toStdString()));
  window_.reset();
  QVERIFY(!session_->state.IsOpen(name.toStdString()));
}

// The typed "  Bunch " is trimmed to "Bunch" and lands before "cup". The field is cleared after a
// successful add.
void TestFrmEditDroplist::addPutsTheEntryInItsSortedPlace() {
  Open(DroplistKind::kUnits);
  Type("  Bunch ");
  Click("cmdAdd");
  QCOMPARE(Shown(), (QStringList{"Bunch", "cup", "tbsp"}));
  QCOMPARE(Label("lblCount"), QString("3 item(s):"));
  QVERIFY(Control<QLineEdit>("txtEntry")->text().isEmpty());
  // Return in the field adds too.
  Type("pinch");
  QTest::keyClick(Control<QLineEdit>("txtEntry"), Qt::Key_Return);
  QCOMPARE(Shown(), (QStringList{"Bunch", "cup", "pinch", "tbsp"}));
  QVERIFY(Messages().isEmpty());
  QCOMPARE(Lists().units.Count(), 2);  // the droplist waits for the save
}

// Two refused adds in a row: a duplicate and an entry with a double quote. Each records one
// message, and the second one's text stays in the field.
void TestFrmEditDroplist::refusedAddKeepsTheTypedText() {
  Open(DroplistKind::kUnits);
  Type("cup");
  Click("cmdAdd");
  Type("8\" pan");
  Click("cmdAdd");
  QCOMPARE(Messages(),
           (QStringList{"Unit already exists.", "Quotes not allowed in droplist entry."}));
  QCOMPARE(Control<QLineEdit>("txtEntry")->text(), QString("8\" pan"));
  QCOMPARE(Shown(), (QStringList{"cup", "tbsp"}));
  QVERIFY(window_->close());  // nothing changed: no question
  QVERIFY(session_->ui.questions.empty());
}

// Row 0 is selected, then row 2 is added to the selection and made current. The field shows the
// current row ("salt"), and Delete removes both selected rows, leaving only "flour".
void TestFrmEditDroplist::choosingEntriesFillsTheFieldAndDeleteRemovesThem() {
  Open(DroplistKind::kIngredients);
  List()->item(0)->setSelected(true);
  List()->setCurrentRow(2, QItemSelectionModel::Select);
  QCOMPARE(Control<QLineEdit>("txtEntry")->text(), QString("salt"));
  Click("cmdDelete");
  QCOMPARE(Shown(), QStringList{"flour"});
  QCOMPARE(Label("lblCount"), QString("1 item(s):"));
  QVERIFY(Control<QLineEdit>("txtEntry")->text().isEmpty());
  QVERIFY(Messages().isEmpty());
}

// With an empty field and nothing selected, Delete only reports a message that names the list
// kind, and the list stays as it was.
void TestFrmEditDroplist::deleteNeedsAnEntry() {
  Open(DroplistKind::kBrands);
  Click("cmdDelete");
  QCOMPARE(Messages(), QStringList{"No Brand name entered or selected."});
  QCOMPARE(Shown(), QStringList{"store brand"});
}

// Saving writes the file in sorted order and updates the droplist at once. Cancel becomes Close,
// and the status label is cleared.
void TestFrmEditDroplist::saveWritesTheFileAndTheDroplist() {
  Open(DroplistKind::kMiscItems);
  Type("sponges");
  Click("cmdAdd");
  Click("cmdSave");
  QCOMPARE(FileEntries("miscitem.lst"), (QStringList{"foil", "paper towels", "sponges"}));
  QCOMPARE(Lists().miscItems.Count(), 3);
  QCOMPARE(Control<QPushButton>("cmdCancel")->text(), QString("&Close"));
  QVERIFY(Label("lblStatus").isEmpty());
  QVERIFY(window_->close());  // saved: no question
  QVERIFY(session_->ui.questions.empty());
}

// The rows come from a shared helper that supplies the answer, closes and saved columns read
// below.
void TestFrmEditDroplist::leavingWithUnsavedChanges_data() {
  test::AddLeavingRows();
}

// One unsaved add, then Cancel asks "Save changes?" exactly once. The scripted answer decides
// whether the window hides and whether prep.lst is written. Saving leaves 2 preparations ("sliced"
// plus "diced"); not saving leaves 1.
void TestFrmEditDroplist::leavingWithUnsavedChanges() {
  QFETCH(Answer, answer);
  QFETCH(bool, closes);
  QFETCH(bool, saved);
  Open(DroplistKind::kPreparations);
  Type("diced");
  Click("cmdAdd");
  session_->ui.answers.push_back(answer);
  Click("cmdCancel");
  QCOMPARE(session_->ui.questions, std::vector<std::string>{"Save changes?"});
  QCOMPARE(window_->isHidden(), closes);
  QCOMPARE(FileExists(File("prep.lst")), saved);
  QCOMPARE(Lists().preparations.Count(), saved ? 2 : 1);
}

// All is checked at open, and each row's tooltip shows its link, e.g. Butter's. An entry added
// while only unlinked ingredients are shown appears there and also in the full list.
void TestFrmEditDroplist::filterShowsLinkedOrUnlinkedIngredients() {
  Open(DroplistKind::kIngredients);
  QVERIFY(Control<QRadioButton>("optAll")->isChecked());
  QCOMPARE(List()->item(0)->toolTip(), QString("M1^01001"));
  Control<QRadioButton>("optLinked")->click();
  QCOMPARE(Shown(), (QStringList{"Butter", "salt"}));
  QCOMPARE(Label("lblCount"), QString("2 item(s):"));
  Control<QRadioButton>("optUnlinked")->click();
  QCOMPARE(Shown(), QStringList{"flour"});
  // What is added meanwhile stays when all are shown again.
  Type("rice");
  Click("cmdAdd");
  QCOMPARE(Shown(), (QStringList{"flour", "rice"}));
  Control<QRadioButton>("optAll")->click();
  QCOMPARE(Shown(), (QStringList{"Butter", "flour", "rice", "salt"}));
}

// With a filter active, closing is refused even when the answer is Yes, and nothing is written.
// After All is chosen again, saving writes all 4 entries: three from init plus "rice".
void TestFrmEditDroplist::leavingWhileFilteredIsRefused() {
  Open(DroplistKind::kIngredients);
  Type("rice");
  Click("cmdAdd");
  Control<QRadioButton>("optLinked")->click();
  session_->ui.answers.push_back(Answer::kYes);
  QVERIFY(!window_->close());
  QCOMPARE(Messages(),
           QStringList{"Radio button 'all' must be selected to Save Changes.  Changes not saved!"});
  QVERIFY(!FileExists(File("ingred.lst")));

  Control<QRadioButton>("optAll")->click();
  Click("cmdSave");
  QCOMPARE(ReadDroplistFile(File("ingred.lst"), true).Count(), 4);
  // Butter sorts first, and its link survives the save.
  QCOMPARE(Lists().ingredients.LinkAt(0), std::string_view("M1^01001"));
}

// Four recipes use the units cup, pinch, can and pinch. Update adds "can" and "pinch" once each
// and skips "cup", which is already listed, so the count is 4. It reports progress under one
// caption.
void TestFrmEditDroplist::updateUsingRecipesGathersTheCookbooksWords() {
  test::CoreSession& s = *session_;
  QVERIFY(CreateCookbook(s.ctx, s.dir.File("book.qkf"), Show::kNoShow, "book"));
  for (const char* unit : {"cup", "pinch", "can", "pinch"}) {
    Recipe recipe;
    recipe.title = std::string("With ") + unit;
    IngredientLine line;
    line.unit = unit;
    line.ingredient = "salt";
    recipe.ingredients.push_back(line);
    QVERIFY(AppendRecipe(s.state, recipe, {" "}, s.ui));
  }
  Open(DroplistKind::kUnits);
  Click("cmdUpdate");
  QCOMPARE(Shown(), (QStringList{"can", "cup", "pinch", "tbsp"}));
  QCOMPARE(Label("lblCount"), QString("4 item(s):"));
  QCOMPARE(s.ui.progressCaptions, std::vector<std::string>{"Updating Droplist"});
  // The gathered words wait for the save like any other change.
  s.ui.answers.push_back(Answer::kNo);
  QVERIFY(window_->close());
  QCOMPARE(s.ui.questions, std::vector<std::string>{"Save changes?"});
  // Answering No drops the gathered words, so the droplist keeps its 2 units.
  QCOMPARE(Lists().units.Count(), 2);
}

// Uses the real main window on a temporary folder instead of the test session, so the droplists
// are those loaded at start-up.
void TestFrmEditDroplist::mainWindowOpensOneEditorPerListAndCountsFollow() {
  QTemporaryDir dir;
  AppState state;
  state.folders = ResolveFolders("", dir.filePath("user").toStdString());
  state.folders.programOutput = dir.path().toStdString();
  test::ScriptedUi ui;
  test::FixedClock clock;
  frmQKMDI main(state, ui, clock);
  QVERIFY(main.startUp(nullptr));
  // A first start says only that it builds the nutrition database.
  QCOMPARE(ui.messages.size(), std::size_t{2});
  QVERIFY(mj::StartsWith(ui.messages[0].text, "MJT will now take a few moments"));
  // Clears the start-up messages.
  ui.messages.clear();
  auto* area = main.findChild<QMdiArea*>();
  // Collects the MDI sub-windows whose widget is a droplist editor. qobject_cast yields null for
  // other windows such as the stats window.
  const auto editors = [area] {
    QList<frmEditDroplist*> open;
    for (QMdiSubWindow* window : area->subWindowList())
      if (auto* editor = qobject_cast<frmEditDroplist*>(window->widget())) open << editor;
    return open;
  };
  auto* stats = main.findChild<frmDataStats*>();
  QVERIFY(stats != nullptr);
  // The count of ingredients loaded at start-up, used as the base for the stats label before and
  // after a save.
  const int shipped = state.droplists.ingredients.Count();
  QVERIFY(shipped > 0);
  QCOMPARE(stats->findChild<QLabel*>("lblNumIngredients")->text(), QString::number(shipped));
  QCOMPARE(stats->findChild<QLabel*>("lblNumBrands")->text(),
           QString::number(state.droplists.brands.Count()));

  const char* items[] = {"mnuRecipesDropIngred", "mnuRecipesDropUnits", "mnuRecipesDropPrep",
                         "mnuShoppingDropMisc", "mnuShoppingDropBrand"};
  // Triggers each droplist menu action once, after checking it is enabled. The name is passed as
  // the failure text so a failing action is named.
  for (const char* item : items) {
    QVERIFY2(main.findChild<QAction*>(item)->isEnabled(), item);
    main.findChild<QAction*>(item)->trigger();
  }
  // Triggering the ingredients item again still leaves 5 editors and activates the existing
  // ingredients window instead of opening a second one.
  main.findChild<QAction*>("mnuRecipesDropIngred")->trigger();
  QCOMPARE(editors().size(), 5);
  auto* ingred = main.findChild<frmEditIngred*>();
  QVERIFY(ingred != nullptr);
  QCOMPARE(area->activeSubWindow()->widget(), ingred);

  // Adding and saving one ingredient raises both the stats label and the saved file to shipped +
  // 1.
  ingred->findChild<QLineEdit*>("txtEntry")->setText("zatar");
  ingred->findChild<QPushButton*>("cmdAdd")->click();
  ingred->findChild<QPushButton*>("cmdSave")->click();
  QCOMPARE(stats->findChild<QLabel*>("lblNumIngredients")->text(), QString::number(shipped + 1));
  QCOMPARE(ReadDroplistFile(state.folders.InUser("ingred.lst"), true).Count(), shipped + 1);
}

QTEST_MAIN(TestFrmEditDroplist)
#include "test_frm_edit_droplist.moc"
