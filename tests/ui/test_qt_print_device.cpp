// The Qt printer writing PDF files on the offscreen platform: pages leave as
// they are made, a file that cannot be written whole is never left behind,
// pictures take their height, paper and fonts are the printer's. The PDF
// files are read back with poppler's tools.
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "support/temp_dir.h"
#include "ui/offscreen_print.h"
#include "ui/page_canvas.h"
#include "ui/page_recording.h"
#include "ui/qt_print_device.h"

using namespace mj;

namespace {

const PrintFont kPlain{"DejaVu Sans", 10, false, false};
const PrintFont kBold{"DejaVu Sans", 10, true, false};
const PrintFont kLargeItalic{"DejaVu Sans", 16, false, true};
const PrintFont kSmallSerif{"DejaVu Serif", 8, false, false};

// Lines of text down the pages, linesOnPage[i] of them on page i + 1.
void PrintPages(PrintDevice& device, const QList<int>& linesOnPage) {
  // NewPage is called only between entries, so n entries make n pages, and an entry of 0 leaves
  // its page blank.
  for (qsizetype page = 0; page < linesOnPage.size(); ++page) {
    if (page > 0) device.NewPage();
    for (int line = 0; line < linesOnPage[page]; ++line) {
      // Line k starts at y = k × TextHeight, counted from the top of its page.
      device.MoveTo(0, line * device.TextHeight());
      device.Print("Line " + std::to_string(line + 1) + " of page " + std::to_string(page + 1));
    }
  }
}

// Returns the program's standard output. On a nonzero exit, or when the program does not end
// within waitForFinished's default wait, it logs stderr and returns an empty string, so callers
// find no matches.
QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished() || process.exitCode() != 0) {
    qWarning() << program << arguments << process.readAllStandardError();
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

// MultilineOption makes ^ and $ match each line of pdfinfo's "Key: value" output. captured(1) is
// empty when no line matches.
QString PdfInfo(const std::string& pdf, const QString& key) {
  const QRegularExpression line("^" + key + ":\\s*(.*)$", QRegularExpression::MultilineOption);
  return line.match(Run("pdfinfo", {QString::fromStdString(pdf)})).captured(1).trimmed();
}

// Yields 0 when pdfinfo fails, because an empty string converts to 0.
int PdfPages(const std::string& pdf) {
  return PdfInfo(pdf, "Pages").toInt();
}

// The words of a PDF with their boxes in points, one "word page xMin yMin
// xMax" entry each.
struct PlacedWord {
  // yMax is matched but not kept.
  QString text;
  int page;
  double xMin, yMin, xMax;
};

// pdftotext -bbox writes HTML with each page tag and each word on its own line. The counter goes
// up at each "<page ", so words of the first page get page 1.
std::vector<PlacedWord> PdfWords(const std::string& pdf) {
  const QString html = Run("pdftotext", {"-bbox", QString::fromStdString(pdf), "-"});
  std::vector<PlacedWord> words;
  int page = 0;
  const QRegularExpression pageTag("<page ");
  const QRegularExpression word(
      "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)<");
  for (const QString& line : html.split('\n')) {
    if (pageTag.match(line).hasMatch()) ++page;
    // Groups 1 to 3 are xMin, yMin and xMax, and group 4 is the word's text.
    const auto m = word.match(line);
    if (m.hasMatch())
      words.push_back({m.captured(4), page, m.captured(1).toDouble(), m.captured(2).toDouble(),
                       m.captured(3).toDouble()});
  }
  return words;
}

// The pictures in a PDF: their width in pixels and how many of them go to
// an inch across.
struct EmbeddedImage {
  int width;
  int pixelsPerInch;
};

// Counting from 0, the fields of a row are page 0, num 1, type 2, width 3 and so on up to x-ppi
// 12. Rows whose type is not "image", and short or empty lines, are skipped.
std::vector<EmbeddedImage> PdfImages(const std::string& pdf) {
  std::vector<EmbeddedImage> images;
  const QStringList lines = Run("pdfimages", {"-list", QString::fromStdString(pdf)}).split('\n');
  // Two heading lines; then page num type width height color comp bpc enc
  // interp object ID x-ppi y-ppi ...
  for (qsizetype i = 2; i < lines.size(); ++i) {
    const QStringList fields = lines[i].split(' ', Qt::SkipEmptyParts);
    if (fields.size() > 12 && fields[2] == "image")
      images.push_back({fields[3].toInt(), fields[12].toInt()});
  }
  return images;
}

// The files a document left in its folder.
QStringList FilesIn(const std::string& folder) {
  // Hidden files are listed too, so a temporary file whose name starts with a dot still counts as
  // left behind.
  return QDir(QString::fromStdString(folder)).entryList(QDir::Files | QDir::Hidden);
}

// The image written in `format` into memory, as the bytes a file of that format would hold.
QByteArray Encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

QImage Filled(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(QColor(200, 60, 30));
  return image;
}

// A GIF of 8 x 4 pixels (Qt writes no GIF files).
const QByteArray kGif8x4(
    "\x47\x49\x46\x38\x39\x61\x08\x00\x04\x00\x80\x00\x00\xc0\x30\x20\x00\x00\x00\x2c\x00\x00\x00"
    "\x00\x08\x00\x04\x00\x00\x02\x13\x04\x08\x10\x20\x40\x80\x00\x01\x02\x04\x08\x10\x20\x40\x80"
    "\x00\x01\x02\x05\x00\x3b",
    52);

// Lets no file of this process grow past `bytes` while it lives: a disk that
// fills up.
class FileSizeLimit {
 public:
  // Only the soft limit rlim_cur is lowered; the hard limit is kept, so the destructor can raise
  // the soft limit back.
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit limited = saved_;
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  // Restores the limits saved at construction.
  ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &saved_); }
  // Not copyable, so the saved limits are restored exactly once.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
};

}  // namespace

class TestQtPrintDevice : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void pagesOfADocument_data();
  void pagesOfADocument();
  void aLongDocumentReachesTheDiskBeforeItEnds();
  void aFileThatCannotBeWrittenWholeIsNotLeft_data();
  void aFileThatCannotBeWrittenWholeIsNotLeft();
  void piecesKeepTheirFontsAndPlaces();
  void pictureTakesItsHeight_data();
  void pictureTakesItsHeight();
  void pagesFollowThePaper_data();
  void pagesFollowThePaper();
  void offscreenPrinterPrintsOnLetterPaper();
  void documentKeptForThePreviewPrintsTheSame();
};

void TestQtPrintDevice::initTestCase() {
  // A write past the file size limit fails with EFBIG instead of ending the
  // process.
  ::signal(SIGXFSZ, SIG_IGN);
}

// sheets is the page count pdfinfo must report. A blank page before printed text counts, a
// trailing blank page does not, and a document with nothing printed leaves no file.
void TestQtPrintDevice::pagesOfADocument_data() {
  QTest::addColumn<QList<int>>("linesOnPage");
  QTest::addColumn<int>("sheets");  // 0: no file at all
  QTest::newRow("one page") << QList<int>{5} << 1;
  QTest::newRow("three full pages") << QList<int>{60, 60, 60} << 3;
  QTest::newRow("a blank page between") << QList<int>{5, 0, 5} << 3;
  QTest::newRow("a blank page first") << QList<int>{0, 5} << 2;
  QTest::newRow("blank pages at the end take no paper") << QList<int>{5, 0, 0} << 1;
  QTest::newRow("nothing printed") << QList<int>{0} << 0;
}

void TestQtPrintDevice::pagesOfADocument() {
  QFETCH(QList<int>, linesOnPage);
  QFETCH(int, sheets);
  test::TempDir dir;
  const std::string pdf = dir.File("doc.pdf");
  QtPrintDevice device(pdf);
  device.SetPdfFile(pdf);
  device.SetFont(kPlain);

  // A fresh device starts on page 1.
  QCOMPARE(device.Page(), 1);
  PrintPages(device, linesOnPage);
  // NewPage ran once fewer times than there are entries, so the page number equals the entry
  // count.
  QCOMPARE(device.Page(), static_cast<int>(linesOnPage.size()));
  // Only a trailing blank page leaves the position untouched after NewPage; otherwise it sits
  // after the last printed line.
  if (linesOnPage.size() > 1 && linesOnPage.back() == 0) {
    QCOMPARE(device.CurrentX(), 0);
    QCOMPARE(device.CurrentY(), 0);
  }
  // EndDoc resets the device to page 1 at 0,0, ready for the next document.
  QVERIFY(device.EndDoc());
  QCOMPARE(device.Page(), 1);
  QCOMPARE(device.CurrentX(), 0);
  QCOMPARE(device.CurrentY(), 0);

  if (sheets == 0) {
    QVERIFY(FilesIn(dir.path()).isEmpty());
    return;
  }
  // Only the PDF remains: no temporary file is left beside it.
  QCOMPARE(FilesIn(dir.path()), QStringList{"doc.pdf"});
  QCOMPARE(PdfPages(pdf), sheets);
}

// Pages go to a temporary file beside the PDF while the document grows; the
// PDF itself is replaced only at the end.
void TestQtPrintDevice::aLongDocumentReachesTheDiskBeforeItEnds() {
  test::TempDir dir;
  const std::string pdf = dir.File("cookbook.pdf");
  WriteFileAtomic(pdf, "the old cookbook");
  QtPrintDevice device(pdf);
  device.SetPdfFile(pdf);
  device.SetFont(kPlain);

  // 300 pages of 60 lines each.
  PrintPages(device, QList<int>(300, 60));
  // While printing goes on, exactly one other file sits beside the old PDF, and it already holds
  // over 100,000 bytes.
  QStringList during = FilesIn(dir.path());
  QVERIFY(during.removeOne("cookbook.pdf"));
  QCOMPARE(during.size(), 1);
  QVERIFY(QFileInfo(QDir(QString::fromStdString(dir.path())), during[0]).size() > 100'000);
  // The old PDF keeps its content until EndDoc.
  QCOMPARE(ReadWholeFile(pdf), std::string("the old cookbook"));

  QVERIFY(device.EndDoc());
  // After EndDoc the temporary file has become cookbook.pdf.
  QCOMPARE(FilesIn(dir.path()), QStringList{"cookbook.pdf"});
  QCOMPARE(PdfPages(pdf), 300);
}

enum class Trouble { kMissingFolder, kFolderIsAFile, kReadOnlyFolder, kFullDisk };

// Each kind of trouble is paired with the number the PrintError it causes must carry.
void TestQtPrintDevice::aFileThatCannotBeWrittenWholeIsNotLeft_data() {
  QTest::addColumn<Trouble>("trouble");
  QTest::addColumn<int>("error");
  QTest::newRow("missing folder") << Trouble::kMissingFolder << static_cast<int>(kErrFileNotFound);
  QTest::newRow("folder is a file")
      << Trouble::kFolderIsAFile << static_cast<int>(kErrPathNotFound);
  QTest::newRow("read-only folder")
      << Trouble::kReadOnlyFolder << static_cast<int>(kErrPathFileAccess);
  QTest::newRow("disk full") << Trouble::kFullDisk << static_cast<int>(kErrDiskFull);
}

// The failure is thrown once, the old file stays as it was, nothing is left
// half-written, and the next document prints.
void TestQtPrintDevice::aFileThatCannotBeWrittenWholeIsNotLeft() {
  QFETCH(Trouble, trouble);
  QFETCH(int, error);
  test::TempDir dir;
  std::string folder = dir.File("out");
  std::filesystem::create_directory(folder);
  const std::string old = "the PDF printed last week";
  std::optional<FileSizeLimit> fullDisk;
  switch (trouble) {
    case Trouble::kMissingFolder:
      // A folder that is never created.
      folder = dir.File("gone");
      break;
    case Trouble::kFolderIsAFile:
      // A plain file used as the folder, so the PDF's path runs through a file.
      folder = dir.File("notes.txt");
      WriteFileAtomic(folder, "notes");
      break;
    case Trouble::kReadOnlyFolder:
      WriteFileAtomic(folder + "/doc.pdf", old);
      std::filesystem::permissions(folder, std::filesystem::perms::owner_write,
                                   std::filesystem::perm_options::remove);
      // An account that still passes the write check after the permission is removed cannot test
      // this case.
      if (::access(folder.c_str(), W_OK) == 0) QSKIP("this user may write in any folder");
      break;
    case Trouble::kFullDisk:
      WriteFileAtomic(folder + "/doc.pdf", old);
      // 100,000 bytes is fewer than 300 pages of text take, as the previous test shows.
      fullDisk.emplace(100'000);
      break;
  }
  const std::string pdf = folder + "/doc.pdf";
  // The folder's files before printing, compared again afterwards.
  const QStringList before = FilesIn(folder);
  QtPrintDevice device(pdf);
  device.SetPdfFile(pdf);
  device.SetFont(kPlain);

  int thrown = 0;
  int failures = 0;
  // The error may come while pages are printed or at EndDoc. Each step is caught on its own, so
  // the count proves it came exactly once. A failed QVERIFY inside a lambda returns only from the
  // lambda, but the failure is still recorded.
  for (const auto& step : std::vector<std::function<void()>>{
           [&] { PrintPages(device, QList<int>(300, 60)); },
           [&] { QVERIFY(!device.EndDoc()); },
       }) {
    try {
      step();
    } catch (const PrintError& e) {
      thrown = e.number();
      ++failures;
    }
  }
  // The limit is lifted before the next document is written.
  fullDisk.reset();
  QCOMPARE(thrown, error);
  QCOMPARE(failures, 1);
  QCOMPARE(FilesIn(folder), before);
  // Only the read-only and full-disk cases had an old PDF to keep.
  if (before.contains("doc.pdf")) QCOMPARE(ReadWholeFile(pdf), old);

  // The same device, pointed at a writable path, prints a two-page document after the failure.
  const std::string next = dir.File("next.pdf");
  device.SetPdfFile(next);
  PrintPages(device, {3, 3});
  QVERIFY(device.EndDoc());
  QCOMPARE(PdfPages(next), 2);
}

// Each piece is drawn where it was put, in its own font, as wide as the
// printer measured it: columns line up.
void TestQtPrintDevice::piecesKeepTheirFontsAndPlaces() {
  test::TempDir dir;
  const std::string pdf = dir.File("fonts.pdf");
  QtPrintDevice device(pdf);
  device.SetPdfFile(pdf);
  // Everything drawn is offset by 1440 twips across and 720 down, which the PDF checks below add
  // back.
  device.SetOrigin(1440, 720);

  struct Piece {
    const PrintFont& font;
    int page, x, y;
    const char* text;
  };
  const std::vector<Piece> pieces = {
      {kPlain, 1, 0, 0, "Flour"},           {kBold, 1, 2880, 0, "Sugar"},
      {kLargeItalic, 1, 0, 1440, "Butter"}, {kSmallSerif, 1, 5000, 1440, "Salt"},
      {kPlain, 2, 720, 300, "Eggs"},
  };
  std::vector<int> widths;
  for (const Piece& piece : pieces) {
    // The pieces are listed in page order, so one NewPage reaches page 2.
    if (piece.page > device.Page()) device.NewPage();
    device.SetFont(piece.font);
    device.MoveTo(piece.x, piece.y);
    device.Print(piece.text);
    widths.push_back(device.TextWidth(piece.text));
    // Print moves CurrentX right by the measured width and leaves CurrentY where it was.
    QCOMPARE(device.CurrentX(), piece.x + widths.back());
    QCOMPARE(device.CurrentY(), piece.y);
  }
  QVERIFY(device.EndDoc());

  const std::vector<PlacedWord> words = PdfWords(pdf);
  // Each text is a single word, and no two texts are the same, so each piece maps to exactly one
  // word.
  QCOMPARE(words.size(), pieces.size());
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Piece& piece = pieces[i];
    const auto word = std::find_if(words.begin(), words.end(), [&](const PlacedWord& w) {
      return w.text == QLatin1String(piece.text);
    });
    QVERIFY2(word != words.end(), piece.text);
    QCOMPARE(word->page, piece.page);
    // Points are 20 twips; poppler's boxes are good to about a point.
    QVERIFY2(std::abs(word->xMin - (1440 + piece.x) / 20.0) < 1.5, piece.text);
    QVERIFY2(std::abs(word->yMin - (720 + piece.y) / 20.0) < 2.5, piece.text);
    QVERIFY2(std::abs(word->xMax - word->xMin - widths[i] / 20.0) < 1.5, piece.text);
  }
  const QString fonts = Run("pdffonts", {QString::fromStdString(pdf)});
  // The trailing blank tells the regular faces apart from their bold and oblique variants, whose
  // names share the same start.
  for (const char* name : {"DejaVuSans ", "DejaVuSans-Bold", "DejaVuSans-Oblique", "DejaVuSerif "})
    QVERIFY2(fonts.contains(name), name);
}

// Sizes are in twips, 1440 to the inch. For example, PNG 96 × 48 is 1440 × 720 at its own size;
// with maxWidth 720 it is narrowed to 720 and keeps its 2:1 shape, giving 360 tall. The 3000-pixel
// photograph fits 1440 twips, one inch, and is stored 300 pixels across.
void TestQtPrintDevice::pictureTakesItsHeight_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<int>("maxWidth");
  QTest::addColumn<int>("height");        // twips; 0: nothing drawn
  QTest::addColumn<int>("width");         // twips
  QTest::addColumn<int>("pixelsAcross");  // in the PDF
  QTest::newRow("PNG at its own size")
      << Encoded(Filled(96, 48), "PNG") << 5000 << 720 << 1440 << 96;
  QTest::newRow("PNG narrowed to the width")
      << Encoded(Filled(96, 48), "PNG") << 720 << 360 << 720 << 96;
  QTest::newRow("JPEG narrowed") << Encoded(Filled(200, 100), "JPEG") << 1500 << 750 << 1500 << 200;
  QTest::newRow("BMP tall and narrow") << Encoded(Filled(30, 90), "BMP") << 300 << 900 << 300 << 30;
  QTest::newRow("GIF") << kGif8x4 << 5000 << 60 << 120 << 8;
  QTest::newRow("photograph no sharper than paper shows")
      << Encoded(Filled(3000, 1500), "JPEG") << 1440 << 720 << 1440 << 300;
  QTest::newRow("no picture") << QByteArray("Preheat the oven to 350 F.") << 5000 << 0 << 0 << 0;
  QTest::newRow("no bytes") << QByteArray() << 5000 << 0 << 0 << 0;
  QTest::newRow("PNG cut short") << Encoded(Filled(96, 48), "PNG").left(40) << 5000 << 0 << 0 << 0;
  QTest::newRow("no room") << Encoded(Filled(96, 48), "PNG") << 0 << 0 << 0 << 0;
}

void TestQtPrintDevice::pictureTakesItsHeight() {
  QFETCH(QByteArray, bytes);
  QFETCH(int, maxWidth);
  QFETCH(int, height);
  QFETCH(int, width);
  QFETCH(int, pixelsAcross);
  test::TempDir dir;
  const std::string pdf = dir.File("picture.pdf");
  QtPrintDevice device(pdf);
  device.SetPdfFile(pdf);
  device.SetFont(kPlain);
  // A line of text first, then the picture goes directly below it.
  device.Print("Apple pie");
  device.MoveTo(0, device.TextHeight());

  const std::string_view picture(bytes.constData(), bytes.size());
  // Measuring draws nothing and gives the height drawing takes.
  QCOMPARE(device.PictureHeight(picture, maxWidth), height);
  // Drawing returns the same height that measuring gave.
  QCOMPARE(device.PrintPicture(picture, maxWidth), height);
  QVERIFY(device.EndDoc());

  const std::vector<EmbeddedImage> images = PdfImages(pdf);
  // A picture that cannot be read, or has no room, embeds no image.
  if (height == 0) {
    QVERIFY(images.empty());
    return;
  }
  QCOMPARE(images.size(), std::size_t{1});
  QCOMPARE(images[0].width, pixelsAcross);
  // For example, 96 pixels over 720 twips is 96 × 1440 / 720 = 192 pixels per inch; the check
  // allows 1 for rounding.
  QVERIFY(std::abs(images[0].pixelsPerInch - pixelsAcross * 1440 / width) <= 1);
}

// For example, A4's 11900 × 16840 twips is 595 × 842 points; landscape swaps the width and the
// height.
void TestQtPrintDevice::pagesFollowThePaper_data() {
  QTest::addColumn<QPageSize::PageSizeId>("paper");
  QTest::addColumn<PageOrientation>("orientation");
  QTest::addColumn<int>("width");  // twips
  QTest::addColumn<int>("height");
  QTest::newRow("A4") << QPageSize::A4 << PageOrientation::kPortrait << 11900 << 16840;
  QTest::newRow("A4 landscape") << QPageSize::A4 << PageOrientation::kLandscape << 16840 << 11900;
  QTest::newRow("letter") << QPageSize::Letter << PageOrientation::kPortrait << 12240 << 15840;
  QTest::newRow("letter landscape")
      << QPageSize::Letter << PageOrientation::kLandscape << 15840 << 12240;
}

void TestQtPrintDevice::pagesFollowThePaper() {
  QFETCH(QPageSize::PageSizeId, paper);
  QFETCH(PageOrientation, orientation);
  QFETCH(int, width);
  QFETCH(int, height);
  test::TempDir dir;
  const std::string pdf = dir.File("paper.pdf");
  QtPrintDevice device(pdf);
  device.SetPdfFile(pdf);
  device.SetPageSize(QPageSize(paper));
  device.SetOrientation(orientation);
  QCOMPARE(device.PageWidth(), width);
  QCOMPARE(device.PageHeight(), height);
  QCOMPARE(device.Orientation(), orientation);

  PrintPages(device, {3, 3});
  QVERIFY(device.EndDoc());
  // Integer division gives whole points, and startsWith allows for the paper name pdfinfo may add
  // after "pts".
  QVERIFY2(
      PdfInfo(pdf, "Page size").startsWith(QString("%1 x %2 pts").arg(width / 20).arg(height / 20)),
      qPrintable(PdfInfo(pdf, "Page size")));
}

void TestQtPrintDevice::offscreenPrinterPrintsOnLetterPaper() {
  test::TempDir dir;
  const std::string pdf = dir.File("cards.pdf");
  OffscreenPdfPrinter printer(pdf);
  printer.SetLetterPaper();
  PrintDevice& device = printer.Device();
  device.SetOrientation(PageOrientation::kLandscape);
  // Letter in landscape: 15840 × 12240 twips, which is 792 × 612 points.
  QCOMPARE(device.PageWidth(), 15840);
  QCOMPARE(device.PageHeight(), 12240);

  PrintPages(device, {4});
  QVERIFY(device.EndDoc());
  QCOMPARE(PdfInfo(pdf, "Page size"), QString("792 x 612 pts (letter)"));
}

// What the preview keeps is the whole document: played back, it prints the
// same pages as the document drawn at once.
void TestQtPrintDevice::documentKeptForThePreviewPrintsTheSame() {
  const QByteArray picture = Encoded(Filled(64, 32), "PNG");
  const std::string_view bytes(picture.constData(), picture.size());
  // Draws text on pages 1 and 3 and nothing on page 2, so a replayed count of 3 pages proves the
  // empty page is kept.
  const auto draw = [&](PageSink& sink) {
    const QFont plain = ToQFont(kPlain);
    const QFont bold = ToQFont(kBold);
    sink.Text(1, {1440, 1440}, 180, bold, "Pancakes");
    sink.Picture(1, {1440, 1800, 960, 480}, PictureFrom(bytes), bytes);
    sink.Text(1, {1440, 2400}, 150, plain, QString::fromUtf8("Crème fraîche"));
    sink.Text(3, {2000, 1440}, 150, plain, "Serve warm");
  };
  test::TempDir dir;
  QPrinter setup(QPrinter::HighResolution);
  setup.setFullPage(true);
  const std::string direct = dir.File("direct.pdf");
  const std::string replayed = dir.File("replayed.pdf");
  {
    PageCanvas canvas(setup, direct);
    draw(canvas);
    canvas.Finish();
  }
  {
    PageRecording recording;
    draw(recording);
    PageCanvas canvas(setup, replayed);
    recording.ReplayOn(canvas);
    canvas.Finish();
  }
  QCOMPARE(PdfPages(replayed), 3);
  const QString directText = Run("pdftotext", {"-bbox", QString::fromStdString(direct), "-"});
  const QString replayedText = Run("pdftotext", {"-bbox", QString::fromStdString(replayed), "-"});
  // Only the part from "<doc>" on is compared; the head before it is not.
  const auto body = [](const QString& html) { return html.mid(html.indexOf("<doc>")); };
  // The accented text survives, so the comparison below is not between two empty outputs.
  QVERIFY(body(directText).contains(QString::fromUtf8("fraîche")));
  QCOMPARE(body(replayedText), body(directText));
  QCOMPARE(PdfImages(replayed).size(), std::size_t{1});
}

QTEST_MAIN(TestQtPrintDevice)
#include "test_qt_print_device.moc"
