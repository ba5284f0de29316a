// The picture window driven through its buttons with a scripted Ui.
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "app/app_state.h"
#include "app/context.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "store/cookbook.h"
#include "store/image_library.h"
#include "store/recipe_writer.h"
#include "support/core_session.h"
#include "ui/frm_browse_gif.h"

using namespace mj;

// Each test creates "book.qkf" with one recipe, and Open shows the picture window for recipe 1.
class TestFrmBrowseGif : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void browsedPictureIsStoredByAccept();
  void removeThenAcceptStoresNoPicture();
  void storedPictureIsShownOnOpening();
  void undisplayableFormatIsStoredAndSaysSo();
  void unreadablePictureIsNotChosen();
  void editIsOfferedOnlyWithAnImageEditor();
  void editStoresTheChoiceAndOpensTheShownPicture();
  void missingImageEditorIsReported();

 private:
  void Open();
  QPushButton* Button(const char* name) { return window_->findChild<QPushButton*>(name); }
  QLabel* Picture() { return window_->findChild<QLabel*>("picImage"); }
  // A small PNG the test draws itself.
  std::string Png(const char* name, QColor color) {
    // The 40×30 size is what the pixmap size checks expect, and point (5,5) is where the colour is
    // sampled.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(color);
    const std::string path = session_->dir.File(name);
    image.save(QString::fromStdString(path), "PNG");
    return path;
  }
  // The scripted Ui is given the path before Browse is clicked, so its file dialog answers with
  // it.
  void BrowseAndAccept(const std::string& path) {
    session_->ui.ChooseNext(path);
    Button("cmdBrowse")->click();
    Button("cmdAccept")->click();
  }
  // Reads the image table from the cookbook's index file with a separate quiet Ui, so it shows
  // what was written and adds no messages to the session. Recipe 1 sits at position 0.
  ImagePointer Stored() {
    ImageTable MT;
    test::ScriptedUi quiet;
    GetImx(session_->state.cookbook.paths.imx, 1, MT, quiet);
    return MT.at(0);
  }

  std::unique_ptr<test::CoreSession> session_;
  std::unique_ptr<frmBrowseGIF> window_;
};

void TestFrmBrowseGif::init() {
  session_ = std::make_unique<test::CoreSession>();
  // The user folder is the test folder, so files the window creates stay inside it.
  session_->state.folders.user = session_->dir.path();
  QVERIFY(CreateCookbook(session_->ctx, session_->dir.File("book.qkf"), Show::kNoShow, "pictures"));
  Recipe recipe;
  recipe.title = "Apple Pie";
  QVERIFY(AppendRecipe(session_->state, recipe, {"Bake."}, session_->ui));
}

void TestFrmBrowseGif::cleanup() {
  window_.reset();
  session_.reset();
}

void TestFrmBrowseGif::Open() {
  window_ = std::make_unique<frmBrowseGIF>(session_->ctx, 1);
  window_->show();
}

// The picture label has a fixed 320×200 size, and Accept and Remove start disabled. After Browse
// the pixmap shows at the picture's own 40×30 size, and nothing is stored until Accept.
void TestFrmBrowseGif::browsedPictureIsStoredByAccept() {
  Open();
  QCOMPARE(window_->windowTitle(), QString("Select Image for Recipe"));
  QCOMPARE(Picture()->size(), QSize(320, 200));
  QVERIFY(!Button("cmdAccept")->isEnabled());
  QVERIFY(!Button("cmdRemove")->isEnabled());

  session_->ui.ChooseNext(Png("red.png", Qt::red));
  Button("cmdBrowse")->click();
  QCOMPARE(session_->ui.dialogs.at(0).title, std::string("Select an Image for This Recipe"));
  QCOMPARE(Picture()->pixmap().size(), QSize(40, 30));
  QVERIFY(Button("cmdAccept")->isEnabled());
  QCOMPARE(Stored(), ImagePointer{});  // nothing stored before Accept

  // Accept updates both the in-memory table and the index file, creates the cookbook's picture
  // file, and swaps the button states.
  Button("cmdAccept")->click();
  QCOMPARE(session_->state.cookbook.tables.MT.at(0), (ImagePointer{0, 1}));
  QCOMPARE(Stored(), (ImagePointer{0, 1}));
  QVERIFY(FileExists(session_->state.cookbook.paths.ima));
  QCOMPARE(Picture()->pixmap().toImage().pixelColor(5, 5), QColor(Qt::red));
  QVERIFY(!Button("cmdAccept")->isEnabled());
  QVERIFY(Button("cmdRemove")->isEnabled());
  QVERIFY(session_->ui.messages.empty());
}

// Remove only clears the display; the stored pointer changes when Accept is clicked. The pointer
// then reads back empty from both file and memory.
void TestFrmBrowseGif::removeThenAcceptStoresNoPicture() {
  Open();
  BrowseAndAccept(Png("red.png", Qt::red));
  QVERIFY(Stored().count > 0);

  Button("cmdRemove")->click();
  QVERIFY(Picture()->pixmap().isNull());
  QCOMPARE(Stored(), (ImagePointer{0, 1}));  // not until Accept
  Button("cmdAccept")->click();
  QCOMPARE(Stored(), ImagePointer{});
  QCOMPARE(session_->state.cookbook.tables.MT.at(0), ImagePointer{});
  QVERIFY(!Button("cmdRemove")->isEnabled());
}

// The second Accept replaces the first picture. Reopening the window shows what is stored, not
// what was last browsed.
void TestFrmBrowseGif::storedPictureIsShownOnOpening() {
  Open();
  BrowseAndAccept(Png("red.png", Qt::red));
  BrowseAndAccept(Png("blue.png", Qt::blue));  // replaces the red one
  window_.reset();
  Open();
  QCOMPARE(Picture()->pixmap().toImage().pixelColor(5, 5), QColor(Qt::blue));
  QVERIFY(Button("cmdRemove")->isEnabled());
  QVERIFY(!Button("cmdAccept")->isEnabled());
}

// A .wmf file shows a text instead of a picture but is still accepted. Its stored pointer differs
// from the PNG case, and a copy with the .wmf extension appears in the test folder. No message is
// raised.
void TestFrmBrowseGif::undisplayableFormatIsStoredAndSaysSo() {
  WriteFileAtomic(session_->dir.File("drawing.wmf"), std::string(1500, '\x7f'));
  Open();
  session_->ui.ChooseNext(session_->dir.File("drawing.wmf"));
  Button("cmdBrowse")->click();
  QCOMPARE(Picture()->text(), QString("Pictures in .wmf format cannot be displayed."));
  Button("cmdAccept")->click();
  QCOMPARE(Stored(), (ImagePointer{0, 2}));
  QVERIFY(FileExists(session_->dir.File("z1x3y2u9.wmf")));
  QCOMPARE(Picture()->text(), QString("Pictures in .wmf format cannot be displayed."));
  QVERIFY(session_->ui.messages.empty());
}

// A .png file that is not an image raises a message. Accept stays disabled and no picture is
// shown.
void TestFrmBrowseGif::unreadablePictureIsNotChosen() {
  WriteFileAtomic(session_->dir.File("broken.png"), "not a picture at all");
  Open();
  session_->ui.ChooseNext(session_->dir.File("broken.png"));
  Button("cmdBrowse")->click();
  QCOMPARE(session_->ui.MessageTexts(),
           std::vector<std::string>{
               "VB Error 481 in cmdBrowse_Click.  Problem reading or displaying image."});
  QVERIFY(!Button("cmdAccept")->isEnabled());
  QVERIFY(Picture()->pixmap().isNull());
}

// The Edit button is shown only when the "ImageEditor" setting is present when the window opens,
// which is why the window is reopened after setting it.
void TestFrmBrowseGif::editIsOfferedOnlyWithAnImageEditor() {
  Open();
  QVERIFY(Button("cmdEdit")->isHidden());
  window_.reset();
  session_->state.settings.Set("ImageEditor", "/bin/true");
  Open();
  QVERIFY(!Button("cmdEdit")->isHidden());
}

// Edit first accepts the browsed picture, then asks the session launcher to start the editor with
// the stored picture's path.
void TestFrmBrowseGif::editStoresTheChoiceAndOpensTheShownPicture() {
  session_->state.settings.Set("ImageEditor", "/bin/true");
  Open();
  session_->ui.ChooseNext(Png("red.png", Qt::red));
  Button("cmdBrowse")->click();
  Button("cmdEdit")->click();

  QCOMPARE(Stored(), (ImagePointer{0, 1}));  // accepted first
  const auto& started = session_->launcher.started;
  QCOMPARE(started.size(), std::size_t{1});
  QCOMPARE(started[0].program, std::string("/bin/true"));
  QCOMPARE(started[0].arguments, std::vector<std::string>{session_->dir.File("z1x3y2u9.png")});

  // The editor saved a green picture: Accept stores it as the new one.
  QVERIFY(Button("cmdAccept")->isEnabled());
  // Overwriting that file stands for the editor's save. Accept then stores the new contents and
  // shows them.
  Png("z1x3y2u9.png", Qt::green);
  Button("cmdAccept")->click();
  QCOMPARE(Stored(), (ImagePointer{2, 1}));
  QCOMPARE(Picture()->pixmap().toImage().pixelColor(5, 5), QColor(Qt::green));
}

// When the editor path does not exist, nothing is started and a message names where to set it.
// Accept stays disabled because the picture was already accepted.
void TestFrmBrowseGif::missingImageEditorIsReported() {
  session_->state.settings.Set("ImageEditor", session_->dir.File("no-such-editor"));
  Open();
  BrowseAndAccept(Png("red.png", Qt::red));
  Button("cmdEdit")->click();
  QVERIFY(session_->launcher.started.empty());
  QCOMPARE(session_->ui.MessageTexts(),
           std::vector<std::string>{"Image Editor file not found!\r\rCheck the path you set "
                                    "using Tools... Options... External Apps tab... Image "
                                    "Editor..."});
  QVERIFY(!Button("cmdAccept")->isEnabled());
}

QTEST_MAIN(TestFrmBrowseGif)
#include "test_frm_browse_gif.moc"
