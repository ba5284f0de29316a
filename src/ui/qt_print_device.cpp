#include "ui/qt_print_device.h"

#include <QApplication>
#include <QBuffer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <algorithm>

#include "base/cp1252.h"
#include "base/file_error.h"
#include "base/text_file.h"

namespace mj {
namespace {

constexpr double kTwipsPerPoint = 20;
constexpr double kTwipsPerInch = 1440;

QString Text(std::string_view core) {
  return QString::fromStdString(Cp1252ToUtf8(core));
}

}  // namespace

QFont ToQFont(const PrintFont& font) {
  QFont q(Text(font.name));
  q.setPointSizeF(font.size);
  q.setBold(font.bold);
  q.setItalic(font.italic);
  return q;
}

QtPrintDevice::QtPrintDevice(const std::string& fallbackPdf) : printer_(QPrinter::HighResolution) {
  if (QPrinterInfo::availablePrinters().isEmpty()) SetPdfFile(fallbackPdf);
  printer_.setFullPage(true);
  font_.name = Utf8ToCp1252(QFontInfo(QFont()).family().toStdString());
  SetFont(font_);
  pages_.emplace_back();
}

int QtPrintDevice::PageWidth() const {
  return static_cast<int>(printer_.pageLayout().fullRectPoints().width() * kTwipsPerPoint);
}

int QtPrintDevice::PageHeight() const {
  return static_cast<int>(printer_.pageLayout().fullRectPoints().height() * kTwipsPerPoint);
}

void QtPrintDevice::SetOrigin(int left, int top) {
  originX_ = left;
  originY_ = top;
}

void QtPrintDevice::MoveTo(int x, int y) {
  x_ = x;
  y_ = y;
}

void QtPrintDevice::SetFont(const PrintFont& font) {
  font_ = font;
  qfont_ = ToQFont(font);
  metrics_.reset();
}

std::vector<std::string> QtPrintDevice::Fonts() const {
  std::vector<std::string> names;
  for (const QString& family : QFontDatabase::families())
    names.push_back(Utf8ToCp1252(family.toStdString()));
  return names;
}

const QFontMetricsF& QtPrintDevice::Metrics() const {
  if (!metrics_) metrics_.emplace(qfont_, &printer_);
  return *metrics_;
}

int QtPrintDevice::Twips(double devicePixels) const {
  return static_cast<int>(devicePixels * kTwipsPerInch / printer_.resolution() + 0.5);
}

int QtPrintDevice::TextWidth(const std::string& text) const {
  return Twips(Metrics().horizontalAdvance(Text(text)));
}

int QtPrintDevice::TextHeight() const {
  return Twips(Metrics().lineSpacing());
}

void QtPrintDevice::Print(const std::string& text) {
  pages_.back().push_back({QPointF(originX_ + x_, originY_ + y_),
                           Metrics().ascent() * kTwipsPerInch / printer_.resolution(), Text(text),
                           qfont_});
  x_ += TextWidth(text);
}

void QtPrintDevice::NewPage() {
  pages_.emplace_back();
  x_ = 0;
  y_ = 0;
}

bool QtPrintDevice::EndDoc() {
  const bool empty =
      std::all_of(pages_.begin(), pages_.end(), [](const auto& page) { return page.empty(); });
  bool sent = true;
  if (!empty) {
    if (preview_ && printer_.outputFormat() == QPrinter::NativeFormat) {
      QPrintPreviewDialog preview(&printer_, QApplication::activeWindow());
      QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                       [this](QPrinter* printer) { Render(printer, printer->resolution()); });
      sent = preview.exec() == QDialog::Accepted;
    } else if (printer_.outputFormat() == QPrinter::PdfFormat) {
      WritePdf();
    } else {
      Render(&printer_, printer_.resolution());
    }
  }
  pages_.assign(1, {});
  x_ = 0;
  y_ = 0;
  return sent;
}

void QtPrintDevice::Render(QPagedPaintDevice* device, int resolution) const {
  QPainter painter;
  if (!painter.begin(device)) throw PrintError(kErrPrinter);
  const double scale = resolution / kTwipsPerInch;
  for (std::size_t page = 0; page < pages_.size(); ++page) {
    if (page > 0) device->newPage();
    for (const Piece& piece : pages_[page]) {
      painter.setFont(piece.font);
      // Text hangs from its position: the baseline lies one ascent below.
      painter.drawText(QPointF(piece.at.x(), piece.at.y() + piece.ascent) * scale, piece.text);
    }
  }
  if (!painter.end()) throw PrintError(kErrPrinter);
}

void QtPrintDevice::WritePdf() const {
  // Qt's PDF writer does not report a failed write: it would leave a file
  // cut short without a word. In memory it cannot fail that way.
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pdf);
    writer.setResolution(printer_.resolution());
    QPageLayout layout = printer_.pageLayout();
    layout.setMode(QPageLayout::FullPageMode);
    writer.setPageLayout(layout);
    writer.setCreator(printer_.creator());
    writer.setTitle(printer_.docName());
    Render(&writer, printer_.resolution());
  }
  try {
    WriteFileAtomic(
        printer_.outputFileName().toStdString(),
        std::string_view(pdf.data().constData(), static_cast<std::size_t>(pdf.data().size())));
  } catch (const FileError& e) {
    throw PrintError(e.number());
  }
}

PageOrientation QtPrintDevice::Orientation() const {
  return printer_.pageLayout().orientation() == QPageLayout::Landscape ? PageOrientation::kLandscape
                                                                       : PageOrientation::kPortrait;
}

void QtPrintDevice::SetOrientation(PageOrientation orientation) {
  printer_.setPageOrientation(orientation == PageOrientation::kLandscape ? QPageLayout::Landscape
                                                                         : QPageLayout::Portrait);
}

std::string QtPrintDevice::DeviceName() const {
  if (printer_.outputFormat() == QPrinter::PdfFormat)
    return "PDF file " + Utf8ToCp1252(printer_.outputFileName().toStdString());
  return Utf8ToCp1252(printer_.printerName().toStdString());
}

DialogOutcome QtPrintDevice::ShowPrinterDialog(const std::string& title) {
  QPrintDialog dialog(&printer_, QApplication::activeWindow());
  dialog.setWindowTitle(Text(title));
  const bool chosen = dialog.exec() == QDialog::Accepted;
  printer_.setFullPage(true);
  metrics_.reset();
  return chosen ? DialogOutcome::kChosen : DialogOutcome::kCancelled;
}

void QtPrintDevice::SetPdfFile(const std::string& path) {
  printer_.setOutputFormat(QPrinter::PdfFormat);
  printer_.setOutputFileName(QString::fromStdString(path));
  printer_.setFullPage(true);
  metrics_.reset();
}

}  // namespace mj
