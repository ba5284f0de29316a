/*
 * Lets the user choose, store, edit or remove the picture of one 1-based recipe. The constructor
 * shows the picture already stored in that recipe's image table row. Browse, Remove and Edit
 * change only what the window holds in chosen_, removed_ and shown_, and turn on "&Accept". Accept
 * hands that choice to AcceptPicture and then shows what it reports as stored. SetPending follows
 * each change of shown_, because the Remove and Edit buttons depend on whether a picture is on
 * display.
 */
#include "ui/frm_browse_gif.h"

#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/context.h"
#include "base/cp1252.h"
#include "base/file_error.h"
#include "base/paths.h"
#include "platform/launcher.h"
#include "platform/ui.h"
#include "store/image_library.h"
#include "ui/child_window.h"
#include "ui/qt_text.h"

namespace mj {
namespace {

constexpr const char* kWindowName = "frmBrowseGIF";
constexpr int kPictureWidth = 320;
constexpr int kPictureHeight = 200;
// Visual Basic's number for a file that holds no picture it can read.
constexpr int kErrInvalidPicture = 481;

// Formats Qt has no reader for (wmf, emf, rle) are stored all the same; the
// picture area says that it cannot show them.
bool QtReadsFormat(const std::string& file) {
  // A file with no extension counts as unreadable. The extension is lower-cased before the lookup,
  // so "A.JPG" and "a.jpg" are treated alike.
  const std::string extension = LowerCase(Extension(file));
  return !extension.empty() &&
         QImageReader::supportedImageFormats().contains(QByteArray::fromStdString(extension));
}

// A missing file and a device failure keep their own numbers in the message; every other read
// failure becomes kErrInvalidPicture.
int ReadErrorNumber(QImageReader::ImageReaderError error) {
  switch (error) {
    case QImageReader::FileNotFoundError:
      return kErrFileNotFound;
    case QImageReader::DeviceError:
      return kErrDeviceIo;
    default:
      return kErrInvalidPicture;
  }
}

// A program given with a slash is checked as a file path; a bare name must be found on the
// executable search path.
bool EditorExists(const QString& program) {
  if (program.contains('/')) return FileExists(ToPath(program));
  return !QStandardPaths::findExecutable(program).isEmpty();
}

QPushButton* AddButton(QVBoxLayout* layout, const char* name, const char* caption) {
  auto* button = new QPushButton(caption);
  button->setObjectName(name);
  layout->addWidget(button);
  return button;
}

}  // namespace

frmBrowseGIF::frmBrowseGIF(Context& ctx, int recipeNumber, QWidget* parent)
    : QWidget(parent),
      OpenWindowMark(this, ctx.state, kWindowName),
      ctx_(ctx),
      recipe_(recipeNumber) {
  setWindowTitle("Select Image for Recipe");

  picImage_ = new QLabel(this);
  picImage_->setObjectName("picImage");
  picImage_->setFixedSize(kPictureWidth, kPictureHeight);
  picImage_->setAlignment(Qt::AlignCenter);
  picImage_->setWordWrap(true);
  picImage_->setFrameShape(QFrame::Panel);
  picImage_->setFrameShadow(QFrame::Sunken);
  lblFrag_ = new QLabel(this);
  lblFrag_->setObjectName("lblFrag");

  auto* buttons = new QVBoxLayout;
  connect(AddButton(buttons, "cmdBrowse", "&Browse..."), &QPushButton::clicked, this,
          &frmBrowseGIF::Browse);
  cmdAccept_ = AddButton(buttons, "cmdAccept", "&Accept");
  cmdRemove_ = AddButton(buttons, "cmdRemove", "&Remove");
  cmdEdit_ = AddButton(buttons, "cmdEdit", "&Edit");
  buttons->addStretch();
  connect(AddButton(buttons, "cmdClose", "&Close"), &QPushButton::clicked, this,
          [this] { CloseChildWindow(this); });
  connect(cmdAccept_, &QPushButton::clicked, this, &frmBrowseGIF::Accept);
  connect(cmdRemove_, &QPushButton::clicked, this, &frmBrowseGIF::Remove);
  connect(cmdEdit_, &QPushButton::clicked, this, &frmBrowseGIF::Edit);
  // Edit is shown only when an image editor is set, and this is checked only once, when the window
  // opens.
  cmdEdit_->setVisible(!ctx_.state.settings.Get("ImageEditor").empty());

  auto* picture = new QVBoxLayout;
  picture->addWidget(picImage_);
  picture->addWidget(lblFrag_);
  picture->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(picture);
  layout->addLayout(buttons);

  const ImageTable& MT = ctx_.state.cookbook.tables.MT;
  // A recipe number of 0 wraps to a huge index, but the recipe_ >= 1 test rejects it before i is
  // used. An out-of-range number opens the window with an empty picture area.
  const auto i = static_cast<std::size_t>(recipe_ - 1);
  ShowPicture(recipe_ >= 1 && i < MT.size()
                  ? ExtractImage(ctx_.state.cookbook.paths.ima, MT[i], ctx_.ui)
                  : std::string());
  SetPending(false);
}

void frmBrowseGIF::ShowPicture(const std::string& file) {
  // shown_ is set even when the picture cannot be decoded, so Remove and Edit still work on it.
  shown_ = file;
  picImage_->clear();
  if (file.empty()) return;
  QImageReader reader(FromPath(file));
  const QImage image = reader.read();
  if (image.isNull()) {
    const std::string extension = LowerCase(Extension(file));
    // A known extension that Qt cannot read names its format, so a .wmf file gives "Pictures in
    // .wmf format cannot be displayed."
    picImage_->setText(!extension.empty() && !QtReadsFormat(file)
                           ? FromCore("Pictures in ." + extension + " format cannot be displayed.")
                           : QStringLiteral("This picture cannot be displayed."));
    return;
  }
  QPixmap pixmap = QPixmap::fromImage(image);
  // Only oversized pictures shrink, and they keep their proportions: 800x400 becomes 320x160,
  // while 100x80 stays as it is.
  if (pixmap.width() > kPictureWidth || pixmap.height() > kPictureHeight)
    pixmap =
        pixmap.scaled(kPictureWidth, kPictureHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  picImage_->setPixmap(pixmap);
}

// A picture chosen, edited or removed waits for "&Accept".
void frmBrowseGIF::SetPending(bool pending) {
  cmdAccept_->setEnabled(pending);
  // These follow what is on display rather than what is stored, so a newly browsed picture can be
  // removed or edited before Accept.
  cmdRemove_->setEnabled(!shown_.empty());
  cmdEdit_->setEnabled(!shown_.empty());
}

void frmBrowseGIF::Browse() {
  const std::string folder = DirOnly(!chosen_.empty() ? chosen_ : ctx_.state.cookbook.paths.qkf);
  const std::optional<std::string> path = BrowseForPicture(ctx_.ui, folder);
  if (!path) return;
  // A format Qt reads is test-read so that a damaged file is refused here; other formats are only
  // checked for existence.
  if (QtReadsFormat(*path)) {
    QImageReader reader(FromPath(*path));
    if (reader.read().isNull()) {
      ctx_.ui.Message("VB Error " + std::to_string(ReadErrorNumber(reader.error())) +
                      " in cmdBrowse_Click.  Problem reading or displaying image.");
      return;
    }
  } else if (!FileExists(*path)) {
    ctx_.ui.Message("VB Error " + std::to_string(kErrFileNotFound) +
                    " in cmdBrowse_Click.  Problem reading or displaying image.");
    return;
  }
  // A new choice cancels an earlier Remove.
  chosen_ = *path;
  removed_ = false;
  ShowPicture(chosen_);
  SetPending(true);
}

void frmBrowseGIF::Accept() {
  // A removal is passed as an empty name. When nothing is returned, the choice stays pending.
  const std::optional<ShownPicture> stored =
      AcceptPicture(ctx_, recipe_, removed_ ? std::string() : chosen_);
  if (!stored) return;
  chosen_.clear();
  removed_ = false;
  ShowPicture(stored->file);
  lblFrag_->setText(FromCore(stored->frag));
  SetPending(false);
}

void frmBrowseGIF::Remove() {
  chosen_.clear();
  removed_ = true;
  ShowPicture("");
  SetPending(true);
}

void frmBrowseGIF::Edit() {
  // An unstored choice is stored first, so that the editor opens the stored file.
  if (cmdAccept_->isEnabled()) {
    Accept();
    if (cmdAccept_->isEnabled()) return;  // not stored: nothing to edit
  }
  if (shown_.empty()) return;
  const std::string& editor = ctx_.state.settings.Get("ImageEditor");
  if (!EditorExists(FromPath(editor)) || !ctx_.launcher.Start(editor, {shown_})) {
    ctx_.ui.Message(
        "Image Editor file not found!\r\rCheck the path you set using Tools... "
        "Options... External Apps tab... Image Editor...");
    return;
  }
  // What the editor saves is stored by the next "&Accept".
  chosen_ = shown_;
  ShowPicture(chosen_);
  SetPending(true);
}

}  // namespace mj
