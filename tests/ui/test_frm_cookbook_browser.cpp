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
#include "store/cookbook.h"
#include "store/cookbook_file.h"
#include "support/core_session.h"
#include "support/qt_controls.h"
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
    return test::Control<T>(window_.get(), name);
  }

  std::unique_ptr<test::CoreSession> session_;
  std::unique_ptr<frmCookbookBrowser> window_;
};

void TestFrmCookbookBrowser::init() {
  session_ = std::make_unique<test::CoreSession>();
  session_->state.cookbook.paths.qkf = MakeCookbook("cook0001.qkf", "Everyday");
}

void TestFrmCookbookBrowser::cleanup() {
  window_.reset();
  session_.reset();
}

std::string TestFrmCookbookBrowser::MakeCookbook(const std::string& name, const std::string& note) {
  const std::string path = session_->dir.File(name);
  WriteEmptyCookbook(path, note, session_->state.folders, session_->ui);
  return path;
}

void TestFrmCookbookBrowser::Open(const char* role) {
  window_ = std::make_unique<frmCookbookBrowser>(session_->ctx, role);
  window_->show();
}

void TestFrmCookbookBrowser::newCbCreatesTheCookbookAndProposesTheNextName() {
  Open("newCB");
  QCOMPARE(window_->windowTitle(), QString("Enter New Cookbook Filename and Notes"));
  QCOMPARE(Control<QLabel>("lblName")->text(), QString("Cookbook name (8 chr. max):"));
  QCOMPARE(Control<QLabel>("lblNote")->text(), QString("Notes about this cookbook (63 chr. max):"));
  QCOMPARE(Control<QLabel>("lblFolder")->text(), QString::fromStdString(session_->dir.path()));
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

  const std::string created = session_->dir.File("Family.qkf");
  QVERIFY(session_->ui.messages.empty());
  QCOMPARE(session_->state.cookbook.paths.qkf, created);
  QCOMPARE(Trim(ReadFullCookHeader(created, session_->ui)->note),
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

  QCOMPARE(session_->ui.messages.size(), std::size_t{1});
  QVERIFY(StartsWith(session_->ui.messages[0].text, "Spaces ' ' are not allowed"));
  QCOMPARE(name->text(), QString("my pies"));
  QCOMPARE(Control<QListWidget>("lstCookbooks")->count(), 1);
  QCOMPARE(session_->state.cookbook.paths.qkf, session_->dir.File("cook0001.qkf"));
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

  QVERIFY(session_->ui.messages.empty());
  QCOMPARE(session_->state.cookbook.paths.qkf, soups);
  QCOMPARE(session_->shell.cookbooksOpened, 1);
  QVERIFY(!window_->isVisible());
}

void TestFrmCookbookBrowser::openCbWithoutANameSaysSo() {
  Open("openCB");
  Control<QPushButton>("cmdOK")->click();
  QCOMPARE(session_->ui.MessageTexts(), std::vector<std::string>{"No cookbook selected."});
  QVERIFY(window_->isVisible());
  QCOMPARE(session_->state.cookbook.paths.qkf, session_->dir.File("cook0001.qkf"));
}

QTEST_MAIN(TestFrmCookbookBrowser)
#include "test_frm_cookbook_browser.moc"
