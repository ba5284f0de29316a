// The cookbook browser in its "newCB" and "openCB" roles, driven through its
// controls with a scripted Ui.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "app/app_state.h"
#include "app/context.h"
#include "base/paths.h"
#include "base/text.h"
#include "store/cookbook_file.h"
#include "support/recording_shell.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"
#include "ui/frm_cookbook_browser.h"

using namespace mj;

class TestFrmCookbookBrowser : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void newCbCreatesTheCookbookAndProposesTheNextName();
  void newCbRefusedNameKeepsTheFields();
  void openCbOpensTheChosenLine();
  void openCbWithoutANameSaysSo();

 private:
  std::string MakeCookbook(const std::string& name, const std::string& note);
  void Open(const char* role);
  template <typename T>
  T* Control(const char* name) {
    T* control = window_->findChild<T*>(name);
    if (control == nullptr) qFatal("no control %s", name);
    return control;
  }

  std::unique_ptr<test::TempDir> dir_;
  std::unique_ptr<test::ScriptedUi> ui_;
  test::RecordingShell shell_;
  test::FixedClock clock_;
  std::unique_ptr<AppState> state_;
  std::unique_ptr<Context> ctx_;
  std::unique_ptr<frmCookbookBrowser> window_;
};

void TestFrmCookbookBrowser::init() {
  dir_ = std::make_unique<test::TempDir>();
  ui_ = std::make_unique<test::ScriptedUi>();
  state_ = std::make_unique<AppState>();
  state_->folders.user = dir_->File("user");
  state_->cookbook.paths.qkf = MakeCookbook("cook0001.qkf", "Everyday");
  ctx_ = std::make_unique<Context>(Context{*state_, *ui_, shell_, clock_});
}

void TestFrmCookbookBrowser::cleanup() {
  window_.reset();
  ctx_.reset();
  state_.reset();
  ui_.reset();
  dir_.reset();
}

std::string TestFrmCookbookBrowser::MakeCookbook(const std::string& name, const std::string& note) {
  const std::string path = dir_->File(name);
  WriteNewCookHeader(path, note, *ui_);
  return path;
}

void TestFrmCookbookBrowser::Open(const char* role) {
  window_ = std::make_unique<frmCookbookBrowser>(*ctx_, role);
  window_->show();
}

void TestFrmCookbookBrowser::newCbCreatesTheCookbookAndProposesTheNextName() {
  Open("newCB");
  QCOMPARE(window_->windowTitle(), QString("Enter New Cookbook Filename and Notes"));
  QCOMPARE(Control<QLabel>("lblName")->text(), QString("Cookbook name (8 chr. max):"));
  QCOMPARE(Control<QLabel>("lblNote")->text(), QString("Notes about this cookbook (63 chr. max):"));
  QCOMPARE(Control<QLabel>("lblFolder")->text(), QString::fromStdString(dir_->path()));
  auto* list = Control<QListWidget>("lstCookbooks");
  auto* name = Control<QLineEdit>("txtName");
  auto* note = Control<QLineEdit>("txtNote");
  QCOMPARE(list->count(), 1);
  QCOMPARE(list->item(0)->text(), QString("[COOK0001]\t0\tEveryday"));
  QCOMPARE(name->text(), QString("cook0002"));
  QCOMPARE(note->text(), QString("New cookbook created 13-Dec-2026 10:30"));

  name->setText("Family");
  note->setText(QString::fromUtf8("Sunday dinners \xc3\xa0 la maison"));
  Control<QPushButton>("cmdOK")->click();

  const std::string created = dir_->File("Family.qkf");
  QVERIFY(ui_->messages.empty());
  QCOMPARE(state_->cookbook.paths.qkf, created);
  QCOMPARE(Trim(ReadFullCookHeader(created, *ui_)->note),
           std::string("Sunday dinners \xe0 la maison"));
  QCOMPARE(list->count(), 2);
  QCOMPARE(list->item(1)->text(),
           QString::fromUtf8("[FAMILY]\t0\tSunday dinners \xc3\xa0 la maison"));
  QCOMPARE(Control<QLabel>("lblSummary")->text(), QString("0 recipes in 2 cookbooks"));
  QCOMPARE(name->text(), QString("cook0002"));
  QCOMPARE(name->selectedText(), QString("cook0002"));
  QVERIFY(note->text().isEmpty());
  QVERIFY(window_->isVisible());
}

void TestFrmCookbookBrowser::newCbRefusedNameKeepsTheFields() {
  Open("newCB");
  auto* name = Control<QLineEdit>("txtName");
  name->setText("my pies");
  Control<QPushButton>("cmdOK")->click();

  QCOMPARE(ui_->messages.size(), std::size_t{1});
  QVERIFY(StartsWith(ui_->messages[0].text, "Spaces ' ' are not allowed"));
  QCOMPARE(name->text(), QString("my pies"));
  QCOMPARE(Control<QListWidget>("lstCookbooks")->count(), 1);
  QCOMPARE(state_->cookbook.paths.qkf, dir_->File("cook0001.qkf"));
}

void TestFrmCookbookBrowser::openCbOpensTheChosenLine() {
  const std::string soups = MakeCookbook("Soups.qkf", "Winter soups");
  Open("openCB");
  QCOMPARE(window_->windowTitle(), QString("Select Cookbook to Open"));
  auto* list = Control<QListWidget>("lstCookbooks");
  QCOMPARE(list->count(), 2);
  QVERIFY(Control<QLineEdit>("txtName")->text().isEmpty());
  QVERIFY(Control<QLineEdit>("txtNote")->isReadOnly());

  list->setCurrentRow(1);
  QCOMPARE(Control<QLineEdit>("txtName")->text(), QString("Soups"));
  QCOMPARE(Control<QLineEdit>("txtNote")->text(), QString("Winter soups"));
  Control<QPushButton>("cmdOK")->click();

  QVERIFY(ui_->messages.empty());
  QCOMPARE(state_->cookbook.paths.qkf, soups);
  QCOMPARE(shell_.cookbooksOpened, 1);
  QVERIFY(!window_->isVisible());
}

void TestFrmCookbookBrowser::openCbWithoutANameSaysSo() {
  Open("openCB");
  Control<QPushButton>("cmdOK")->click();
  QCOMPARE(ui_->MessageTexts(), std::vector<std::string>{"No cookbook selected."});
  QVERIFY(window_->isVisible());
  QCOMPARE(state_->cookbook.paths.qkf, dir_->File("cook0001.qkf"));
}

QTEST_MAIN(TestFrmCookbookBrowser)
#include "test_frm_cookbook_browser.moc"
