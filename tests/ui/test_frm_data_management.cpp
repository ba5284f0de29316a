// The data management window: its tools and the commands behind them.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <memory>

#include "app/app_state.h"
#include "app/context.h"
#include "base/fixed_record_file.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "nutrition/nutrition_build.h"
#include "nutrition/nutrition_db.h"
#include "nutrition/nutrition_db_fixture.h"
#include "recipe/droplists.h"
#include "store/cookbook.h"
#include "store/recipe_delete.h"
#include "store/recipe_writer.h"
#include "store/record_layout.h"
#include "support/core_session.h"
#include "support/damaged_files.h"
#include "support/sample_recipes.h"
#include "ui/frm_data_management.h"
#include "ui/frm_edit_droplist.h"

using namespace mj;

// There is no cleanup slot, so init first drops the previous test's window and then builds a fresh
// session. The window opens on a cookbook holding recipes 1 and 3 plus the dead space left by
// recipe 2.
class TestFrmDataManagement : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void showsTheToolsWithTheBuiltOnesEnabled();
  void defragAnsweredYesCompactsTheCookbook();
  void defragAnsweredNoChangesNothing();
  void rebuildIndexRecoversALostIndex();
  void salvageCopiesWhatReadsWholeAndOffersToOpenIt();
  void imageToolsWorkOnTheOpenCookbook();
  void registersWhileOpen();
  void recipeIngredientsRenewsTheCookbooksNutritionLinks();
  void ingredientDroplistRenewsTheDroplistsLinks();
  void ingredientDroplistWaitsForTheDroplistWindow();

 private:
  // A missing button ends the whole run with qFatal instead of returning null.
  QPushButton* Button(const char* name) {
    auto* button = window_->findChild<QPushButton*>(name);
    if (button == nullptr) qFatal("no button %s", name);
    return button;
  }
  // A main nutrition database of the fixture's foods, in record order
  // butter (2), apples (3), flour (4), egg (5), onions (6).
  void BuildNutritionDatabase() {
    const std::string table = session_->dir.File("table.txt");
    test::WriteTableFile(table, test::FixtureFoods());
    QVERIFY(ReadNutri(NutritionPathsOf(session_->state.folders), table, BuildQuestion::kNoAsk,
                      session_->ui));
    session_->ui.messages.clear();
  }
  // Presses a tool's button with the mouse.
  void Click(const char* name) { QTest::mouseClick(Button(name), Qt::LeftButton); }

  std::unique_ptr<test::CoreSession> session_;
  std::unique_ptr<frmDataManagement> window_;
  // Path of init's cookbook; the salvage test hands it to the scripted file dialog.
  std::string path_;
};

// A cookbook of three recipes whose second one is deleted, so that a defrag
// has space to win back.
void TestFrmDataManagement::init() {
  window_.reset();
  session_ = std::make_unique<test::CoreSession>();
  // User and program folders both point at the temporary folder, so everything a tool reads or
  // writes stays inside it.
  session_->state.folders.user = session_->dir.path();
  session_->state.folders.program = session_->dir.path();
  path_ = session_->dir.File("book.qkf");
  QVERIFY(CreateCookbook(session_->ctx, path_, Show::kNoShow, "family recipes"));
  for (int n = 1; n <= 3; ++n) {
    // Each sample recipe is made with a second argument of 2. The defrag count below relies on
    // each recipe having two ingredient, two quantity and two direction records.
    Recipe r = test::SampleRecipe(n, 2);
    QVERIFY(AppendRecipe(session_->state, r, test::SampleDirections(n, 2), session_->ui));
  }
  // Deleting recipe 2 leaves two recipes counted, while its records stay in the file for a defrag
  // to win back.
  QVERIFY(DeleteRecipes(session_->state, {2}, session_->ui));
  session_->ui.messages.clear();
  window_ = std::make_unique<frmDataManagement>(session_->ctx);
  window_->show();
  // Waits until the window is on screen so that mouse clicks reach its buttons.
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void TestFrmDataManagement::showsTheToolsWithTheBuiltOnesEnabled() {
  QCOMPARE(window_->windowTitle(), QString("Data Management Tools"));
  auto* tabs = window_->findChild<QTabWidget*>("tabDataManagement");
  QVERIFY(tabs != nullptr);
  QCOMPARE(tabs->tabText(0), QString("&Cookbooks"));
  QCOMPARE(tabs->tabText(1), QString("&Nutrition"));
  auto* frame = window_->findChild<QGroupBox*>("fraCookbookMaintenance");
  QVERIFY(frame != nullptr);
  QCOMPARE(frame->title(), QString("Cookbook Maintenance Tools"));
  struct Expected {
    const char* name;
    const char* caption;
    bool enabled;
    QWidget* tab;
  };
  QWidget* cookbooks = tabs->widget(0);
  QWidget* nutrition = tabs->widget(1);
  // For each tool: object name, caption with its "&" shortcut, expected enabled state, and the tab
  // page that must contain the button.
  const Expected tools[] = {
      {"cmdDefrag", "&Defrag...", true, cookbooks},
      {"cmdRebuildIndex", "&Rebuild Index...", true, cookbooks},
      {"cmdSalvage", "&Salvage...", true, cookbooks},
      {"cmdDefragImages", "Defrag Image &Archive", true, cookbooks},
      {"cmdRebuildImageIndex", "Rebuild Image &Index", true, cookbooks},
      {"cmdKillDupesLocal", "Kill Duplicates in Cook&book...", true, cookbooks},
      {"cmdDefragAll", "Defrag &All...", true, cookbooks},
      {"cmdKillDupes", "&Kill Duplicate Recipes...", true, cookbooks},
      {"cmdUntag", "&Untag Recipes...", true, cookbooks},
      {"cmdRecipeIngredients", "&Recipe Ingredients...", true, nutrition},
      {"cmdIngredientDroplist", "&Ingredient Droplist", true, nutrition},
  };
  for (const Expected& tool : tools) {
    QPushButton* button = Button(tool.name);
    QCOMPARE(button->text(), QString(tool.caption));
    QCOMPARE(button->isEnabled(), tool.enabled);
    QVERIFY2(tool.tab->isAncestorOf(button), tool.name);
    // Every tool says what it does beside its button.
    auto* label = window_->findChild<QLabel*>(QString(tool.name).replace(0, 3, "lbl"));
    QVERIFY2(label != nullptr && !label->text().isEmpty(), tool.name);
  }
}

void TestFrmDataManagement::defragAnsweredYesCompactsTheCookbook() {
  // The record count before the defrag still includes the deleted recipe's records.
  const auto before =
      FixedRecordFile(path_, kRecordLength, FixedRecordFile::Mode::kRead).RecordCount();
  session_->ui.answers = {Answer::kYes};
  Click("cmdDefrag");
  // Exactly one question is asked, and the script answers it Yes.
  QCOMPARE(session_->ui.questions.size(), std::size_t{1});
  QVERIFY(session_->ui.questions[0].find("Continue with defrag?") != std::string::npos);
  // Each remaining recipe holds a head, an info, 2 ingredient, 2 quantity
  // and 2 direction records.
  QCOMPARE(FixedRecordFile(path_, kRecordLength, FixedRecordFile::Mode::kRead).RecordCount(),
           std::int64_t{1 + 2 * 8});
  QVERIFY(before > 1 + 2 * 8);
  QCOMPARE(session_->state.cookbook.NumRecipe, 2);
  // After the defrag, index entry 1 is Recipe 3, so the remaining recipes sit next to each other.
  QCOMPARE(session_->state.cookbook.tables.RT[1].name, std::string("Recipe 3"));
  // rfind with a start position of 0 checks that the text starts with this prefix.
  QVERIFY(session_->ui.messages.back().text.rfind("Defragging complete!", 0) == 0);
}

void TestFrmDataManagement::defragAnsweredNoChangesNothing() {
  // Both files are read before the tool runs. With the answer No they must come back byte for
  // byte, and no message may appear.
  const CookbookPaths paths = session_->state.cookbook.paths;
  const std::string qkf = ReadWholeFile(paths.qkf);
  const std::string idx = ReadWholeFile(paths.idx);
  session_->ui.answers = {Answer::kNo};
  Click("cmdDefrag");
  QCOMPARE(session_->ui.questions.size(), std::size_t{1});
  QVERIFY(session_->ui.messages.empty());
  QCOMPARE(ReadWholeFile(paths.qkf), qkf);
  QCOMPARE(ReadWholeFile(paths.idx), idx);
  QCOMPARE(session_->state.cookbook.NumRecipe, 2);
}

void TestFrmDataManagement::rebuildIndexRecoversALostIndex() {
  // With the index file removed, the rebuild finds the two recipes from the cookbook file alone
  // and reports success.
  RemoveFile(session_->state.cookbook.paths.idx);
  session_->ui.answers = {Answer::kYes};
  Click("cmdRebuildIndex");
  QCOMPARE(session_->ui.MessageTexts(), std::vector<std::string>{"Cookbook index rebuilt!"});
  QVERIFY(FileExists(session_->state.cookbook.paths.idx));
  QCOMPARE(session_->state.cookbook.tables.RT.size(), std::size_t{2});
  QCOMPARE(session_->state.cookbook.tables.RT[0].name, std::string("Recipe 1"));
}

void TestFrmDataManagement::salvageCopiesWhatReadsWholeAndOffersToOpenIt() {
  const CookbookPaths damaged = session_->state.cookbook.paths;
  const RecipeIndexEntry third = session_->state.cookbook.tables.RT[1];
  // Index entry 1 is Recipe 3. Its ingredient link is pointed at record 9999, which lies past the
  // end of the file.
  test::DamageRecord(damaged.qkf, third.ingredients, 9999);
  const std::string qkf = ReadWholeFile(damaged.qkf);
  const std::string idx = ReadWholeFile(damaged.idx);
  // The script picks book.qkf in the file dialog and answers the closing question Yes.
  session_->ui.ChooseNext(path_);
  session_->ui.answers = {Answer::kYes};
  Click("cmdSalvage");

  QCOMPARE(session_->ui.dialogs.size(), std::size_t{1});
  QCOMPARE(session_->ui.dialogs[0].title, std::string("Select Cookbook to Salvage"));
  QCOMPARE(session_->ui.dialogs[0].presetName, std::string("book.qkf"));
  // The salvaged cookbook is written beside the damaged one, with "-salvaged" added to its name.
  const std::string salvaged = session_->dir.File("book-salvaged.qkf");
  // The one question counts the kept recipe and the one left behind. It names the head record and
  // title of the recipe left behind and gives the reason. Line breaks are written as "\r".
  QCOMPARE(session_->ui.questions,
           std::vector<std::string>{
               "Salvaged 1 recipes that read whole into the new cookbook\r\r" + salvaged +
               "\r\rLeft behind 1 recipes that do not read whole:\r- record " +
               std::to_string(third.head) +
               " (Recipe 3): its ingredient records link to record 9999, outside the "
               "file\r\rOpen the salvaged cookbook now?"});
  // The salvaged cookbook is open; the damaged one is as it was.
  QCOMPARE(session_->state.cookbook.paths.qkf, salvaged);
  QCOMPARE(session_->state.cookbook.NumRecipe, 1);
  QCOMPARE(session_->state.cookbook.tables.RT[0].name, std::string("Recipe 1"));
  // The damaged cookbook and its index are unchanged byte for byte, so salvage only reads them.
  QVERIFY(ReadWholeFile(damaged.qkf) == qkf);
  QVERIFY(ReadWholeFile(damaged.idx) == idx);
}

void TestFrmDataManagement::imageToolsWorkOnTheOpenCookbook() {
  // The cookbook has no image library yet.
  Click("cmdDefragImages");
  Click("cmdRebuildImageIndex");
  // Image defrag reports a missing file, while the index rebuild still succeeds. The rebuild's
  // message names the cookbook upper-cased and without its extension.
  QCOMPARE(session_->ui.MessageTexts(),
           (std::vector<std::string>{"DefragImageLibrary: File not found.",
                                     "Image index rebuilt!\r\rCookbook:  BOOK"}));
}

void TestFrmDataManagement::registersWhileOpen() {
  // The window is registered under its class name while it exists and unregistered when it is
  // destroyed.
  QVERIFY(session_->state.IsOpen("frmDataManagement"));
  window_.reset();
  QVERIFY(!session_->state.IsOpen("frmDataManagement"));
}

// A link made against an older main database names the record that held
// its code then; the update points it at the record holding it now.
void TestFrmDataManagement::recipeIngredientsRenewsTheCookbooksNutritionLinks() {
  BuildNutritionDatabase();
  Recipe omelette = test::SampleRecipe(4, 0);
  // Each link is a letter, a record number and a code. Egg's link says record 3, but the database
  // now holds code 01123 at record 5. Butter's record 2 is already right, and salt has no link.
  omelette.ingredients = {{"2", "large", "egg", "", {"M", 3, "01123"}},
                          {"1", "tbsp", "butter", "", {"M", 2, "01001"}},
                          {"1", "pinch", "salt", "", {}}};
  QVERIFY(AppendRecipe(session_->state, omelette, {}, session_->ui));
  session_->ui.answers = {Answer::kYes};
  Click("cmdRecipeIngredients");
  QCOMPARE(session_->ui.questions.size(), std::size_t{1});
  const std::string& question = session_->ui.questions[0];
  QVERIFY(question.find("This routine will update old nutrition links in your cookbook left over "
                        "from a previous nutrition database.") != std::string::npos);
  QVERIFY(question.find("Continue with nutrition link update and defrag?") != std::string::npos);
  // The link update ends with a defrag, so the last message is the defrag's.
  QVERIFY(session_->ui.messages.back().text.rfind("Defragging complete!", 0) == 0);
  // Recipe 3 is the omelette, appended after init's two recipes.
  QCOMPARE(session_->state.cookbook.NumRecipe, 3);
  const Recipe renewed = session_->Read(3);
  QCOMPARE(renewed.ingredients[0].link.Text(), std::string("M5^01123"));
  QCOMPARE(renewed.ingredients[1].link.Text(), std::string("M2^01001"));
  // An ingredient without a link reads back as "M0^00000".
  QCOMPARE(renewed.ingredients[2].link.Text(), std::string("M0^00000"));
}

void TestFrmDataManagement::ingredientDroplistRenewsTheDroplistsLinks() {
  BuildNutritionDatabase();
  Droplist& ingredients = session_->state.droplists.ingredients;
  // The droplist gets the same cases as the cookbook. Egg moves from record 3 to 5, onions already
  // point at 6, and salt without a link becomes "M0^00000". Code 99999 is not in the database, so
  // saffron keeps its link and one message says so.
  ingredients.Append("egg", "M3^01123");
  ingredients.Append("onions", "M6^11282");
  ingredients.Append("salt");
  ingredients.Append("saffron", "M2^99999");
  Click("cmdIngredientDroplist");
  QCOMPARE(std::string(ingredients.LinkAt(0)), std::string("M5^01123"));
  QCOMPARE(std::string(ingredients.LinkAt(1)), std::string("M6^11282"));
  QCOMPARE(std::string(ingredients.LinkAt(2)), std::string("M0^00000"));
  QCOMPARE(std::string(ingredients.LinkAt(3)), std::string("M2^99999"));
  QCOMPARE(session_->ui.MessageTexts(),
           std::vector<std::string>{"No record found in NDB with NDBNo=99999"});
  QCOMPARE(session_->ui.progressCaptions.back(), std::string("Update Ingredient Devudirezs"));
  // The droplist file holds the renewed links.
  const Droplist saved = ReadDroplistFile(session_->state.folders.InUser("ingred.lst"), true);
  QCOMPARE(saved, ingredients);
}

// The droplist window keeps a copy of the list that its "&Save" writes
// back; the links are renewed once it is closed.
void TestFrmDataManagement::ingredientDroplistWaitsForTheDroplistWindow() {
  BuildNutritionDatabase();
  session_->state.droplists.ingredients.Append("egg", "M3^01123");
  std::unique_ptr<frmEditDroplist> droplist(
      NewDroplistEditor(session_->ctx, DroplistKind::kIngredients));
  session_->ui.messages.clear();
  Click("cmdIngredientDroplist");
  QCOMPARE(session_->ui.MessageTexts(),
           std::vector<std::string>{"The ingredient droplist window is open. Close it, then "
                                    "update the nutrition links of the droplist."});
  QCOMPARE(std::string(session_->state.droplists.ingredients.LinkAt(0)), std::string("M3^01123"));
  // While the editor exists, the link is unchanged and no droplist file is written.
  QVERIFY(!FileExists(session_->state.folders.InUser("ingred.lst")));
  // Destroying the editor lifts the block, and the second click renews the link without a message.
  droplist.reset();
  session_->ui.messages.clear();
  Click("cmdIngredientDroplist");
  QVERIFY(session_->ui.messages.empty());
  QCOMPARE(std::string(session_->state.droplists.ingredients.LinkAt(0)), std::string("M5^01123"));
}

QTEST_MAIN(TestFrmDataManagement)
#include "test_frm_data_management.moc"
