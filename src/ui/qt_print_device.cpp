/*
 * Implements the PrintDevice calls on one QPrinter, keeping the position, origin and page in twips
 * and measuring text with font metrics taken on the printer. Each drawn piece goes through Output
 * and Guarded to Sink, which on a document's first piece chooses a PageRecording for a preview, or
 * a PageCanvas on the PDF file or the printer. A recording that outgrows the limits is replayed
 * onto a printer canvas and continues there. EndDoc finishes the canvas or shows the preview, and
 * in every case resets the document state for the next one.
 */
#include "ui/qt_print_device.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <algorithm>
#include <cmath>

#include "base/cp1252.h"
#include "platform/ui.h"
#include "ui/page_canvas.h"
#include "ui/page_recording.h"

namespace mj {
namespace {

constexpr double kTwipsPerPoint = 20;
constexpr double kTwipsPerInch = 1440;
// A picture's own size is its pixels at the screen's 96 dots per inch.
constexpr int kTwipsPerPicturePixel = 15;
// A longer document goes to paper without a preview: the preview holds every
// page in memory, and nobody pages through more.
constexpr int kPreviewPageLimit = 1000;
// Pictures can make a short document large; past this the preview is left
// out as for a long one.
constexpr std::size_t kPreviewMemoryLimit = 128u << 20;

QString Text(std::string_view core) {
  return QString::fromStdString(Cp1252ToUtf8(core));
}

// The picture at its own size, made narrower to fit `maxWidth`, never wider.
QSize PictureSize(const QImage& image, int maxWidth) {
  // The products are taken in long long so that width × 15 cannot overflow int. A 1200 × 900 image
  // is 18000 × 13500 twips; with maxWidth 9000 it becomes 9000 × 6750, while a 400 × 300 image
  // keeps its 6000 × 4500.
  const long long ownWidth = static_cast<long long>(image.width()) * kTwipsPerPicturePixel;
  const long long ownHeight = static_cast<long long>(image.height()) * kTwipsPerPicturePixel;
  const long long width = std::min<long long>(ownWidth, maxWidth);
  return {static_cast<int>(width),
          static_cast<int>(std::llround(static_cast<double>(ownHeight) * width / ownWidth))};
}

}  // namespace

QFont ToQFont(const PrintFont& font) {
  QFont q(Text(font.name));
  q.setPointSizeF(font.size);
  q.setBold(font.bold);
  q.setItalic(font.italic);
  return q;
}

// Full-page mode puts coordinates at the sheet's corner, and the starting font is the family of
// Qt's default font, converted to core encoding.
QtPrintDevice::QtPrintDevice(const std::string& fallbackPdf) : printer_(QPrinter::HighResolution) {
  if (QPrinterInfo::availablePrinters().isEmpty()) SetPdfFile(fallbackPdf);
  printer_.setFullPage(true);
  font_.name = Utf8ToCp1252(QFontInfo(QFont()).family().toStdString());
  SetFont(font_);
}

QtPrintDevice::~QtPrintDevice() = default;

void QtPrintDevice::SetPreview(bool on, Ui* ui) {
  preview_ = on;
  previewNotices_ = ui;
}

void QtPrintDevice::SetPageSize(const QPageSize& size) {
  printer_.setPageSize(size);
}

int QtPrintDevice::PageWidth() const {
  // The width is points × 20, truncated, so A4's 595.28 points give 11905 twips.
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
  // The metrics are built with the printer as the paint device, so widths come out at printer
  // resolution. Every change of font or printer settings resets them, and the next call rebuilds
  // them.
  if (!metrics_) metrics_.emplace(qfont_, &printer_);
  return *metrics_;
}

int QtPrintDevice::Twips(double devicePixels) const {
  // The result is rounded to the nearest twip: at 1200 dpi, 100 pixels give 120 twips.
  return static_cast<int>(devicePixels * kTwipsPerInch / printer_.resolution() + 0.5);
}

int QtPrintDevice::TextWidth(const std::string& text) const {
  return Twips(Metrics().horizontalAdvance(Text(text)));
}

int QtPrintDevice::TextHeight() const {
  return Twips(Metrics().lineSpacing());
}

template <typename Draw>
void QtPrintDevice::Output(const Draw& draw) {
  // Sink runs inside Guarded, so a canvas that cannot be created also fails the document. While
  // recording, the length check follows every piece.
  Guarded([&] {
    draw(Sink());
    if (recording_) LeaveOutPreviewWhenTooLong();
  });
}

template <typename Step>
void QtPrintDevice::Guarded(const Step& step) {
  // After a failure, the rest of the document is silently skipped until EndDoc clears failed_.
  if (failed_) return;
  try {
    step();
  } catch (const PrintError&) {
    // The rest of the document has nowhere to go; the next one starts anew.
    canvas_.reset();
    recording_.reset();
    failed_ = true;
    throw;
  }
}

void QtPrintDevice::Print(const std::string& text) {
  const QString shown = Text(text);
  if (!shown.isEmpty()) {
    const QPoint at(originX_ + x_, originY_ + y_);
    // The ascent is converted to twips without rounding.
    const double ascent = Metrics().ascent() * kTwipsPerInch / printer_.resolution();
    Output([&](PageSink& sink) { sink.Text(page_, at, ascent, qfont_, shown); });
  }
  // The position advances even when the piece was skipped after a failure, so the caller's layout
  // stays the same.
  x_ += Twips(Metrics().horizontalAdvance(shown));
}

int QtPrintDevice::PrintPicture(std::string_view bytes, int maxWidth) {
  // For a non-positive width, or bytes that decode to no image, nothing is drawn and 0 is
  // returned. The position is not moved in either case.
  if (maxWidth <= 0) return 0;
  const QImage image = PictureFrom(bytes);
  if (image.isNull()) return 0;
  const QRect area(QPoint(originX_ + x_, originY_ + y_), PictureSize(image, maxWidth));
  Output([&](PageSink& sink) { sink.Picture(page_, area, image, bytes); });
  return area.height();
}

int QtPrintDevice::PictureHeight(std::string_view bytes, int maxWidth) const {
  if (maxWidth <= 0) return 0;
  const QImage image = PictureFrom(bytes);
  return image.isNull() ? 0 : PictureSize(image, maxWidth).height();
}

void QtPrintDevice::NewPage() {
  // Only the page number changes here. A canvas starts its new page when the next piece arrives,
  // so a final NewPage before EndDoc adds no blank page. A recording is checked here because empty
  // pages also count toward the page limit.
  ++page_;
  x_ = 0;
  y_ = 0;
  if (recording_) Guarded([this] { LeaveOutPreviewWhenTooLong(); });
}

// The document's first piece decides where it goes.
PageSink& QtPrintDevice::Sink() {
  if (canvas_) return *canvas_;
  if (recording_) return *recording_;
  if (PreviewWanted()) {
    recording_ = std::make_unique<PageRecording>();
    return *recording_;
  }
  // A PDF output is never previewed, since PreviewWanted asks for the native format.
  if (printer_.outputFormat() == QPrinter::PdfFormat)
    canvas_ = std::make_unique<PageCanvas>(printer_, printer_.outputFileName().toStdString());
  else
    canvas_ = std::make_unique<PageCanvas>(printer_);
  return *canvas_;
}

bool QtPrintDevice::PreviewWanted() const {
  return preview_ && printer_.outputFormat() == QPrinter::NativeFormat;
}

void QtPrintDevice::LeaveOutPreviewWhenTooLong() {
  // Page 1001, or a recording over 128 MB, turns the document over: everything recorded so far is
  // replayed onto a new printer canvas, which takes the pieces from then on.
  if (page_ <= kPreviewPageLimit && recording_->Size() <= kPreviewMemoryLimit) return;
  canvas_ = std::make_unique<PageCanvas>(printer_);
  recording_->ReplayOn(*canvas_);
  recording_.reset();
  previewLeftOut_ = true;
}

bool QtPrintDevice::EndDoc() {
  // The next document starts anew, however this one ends.
  struct Dropped {
    QtPrintDevice& device;
    ~Dropped() { device.DropDocument(); }
  } dropped{*this};
  if (failed_) return false;
  if (recording_) return ShowPreview();
  if (canvas_) {
    canvas_->Finish();
    TellPreviewLeftOut();
  }
  // A document with no pieces has neither a canvas nor a recording, and it counts as printed.
  return true;
}

bool QtPrintDevice::ShowPreview() {
  QPrintPreviewDialog preview(&printer_, QApplication::activeWindow());
  // The preview asks for the pages again for each look and for the paper;
  // nothing may be thrown through its event loop.
  std::optional<PrintError> failure;
  // Each request replays the whole recording onto a fresh canvas on the printer the dialog passes.
  // Only the last failure is kept, and it is thrown once the dialog closes.
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, [&](QPrinter* printer) {
    try {
      PageCanvas canvas(*printer);
      recording_->ReplayOn(canvas);
      canvas.Finish();
    } catch (const PrintError& e) {
      failure = e;
    }
  });
  const bool sent = preview.exec() == QDialog::Accepted;
  if (failure) throw *failure;
  return sent;
}

void QtPrintDevice::TellPreviewLeftOut() {
  if (!previewLeftOut_ || previewNotices_ == nullptr) return;
  previewNotices_->Message("This document is too long to be shown in a preview (more than " +
                               std::to_string(kPreviewPageLimit) + " pages, or more than " +
                               std::to_string(kPreviewMemoryLimit >> 20) +
                               " MB of pictures), so it went to the printer without one.",
                           Icon::kInformation);
}

void QtPrintDevice::DropDocument() {
  canvas_.reset();
  recording_.reset();
  previewLeftOut_ = false;
  failed_ = false;
  page_ = 1;
  x_ = 0;
  y_ = 0;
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
  // The dialog edits printer_ itself, so full-page mode and the metrics are renewed whether or not
  // the dialog was accepted.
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
