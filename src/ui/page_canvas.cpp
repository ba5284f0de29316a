/*
 * Paints a document onto a printer, or onto a QPdfWriter that writes a staged file, one piece at a
 * time. Twip positions are scaled by resolution / 1440, and a higher page number starts new pages
 * first. Finish ends painting and commits the file, and file errors leave as PrintError with their
 * number.
 */
#include "ui/page_canvas.h"

#include <QPageLayout>
#include <algorithm>
#include <cmath>

#include "base/file_error.h"
#include "platform/print_device.h"

namespace mj {
namespace {

constexpr double kTwipsPerInch = 1440;
// Pictures go to paper no sharper than this: a photograph's whole size would
// only make the file large.
constexpr int kPictureDotsPerInch = 300;

// The image's width in pixels is capped at the area's width in inches times dotsPerInch, rounded
// up and at least 1. A 2880-twip area at 300 dpi allows 600 pixels, so a 2400-pixel photograph
// shrinks to 600 while a 500-pixel one is kept as it is.
QImage AtMostDotsPerInch(const QImage& image, int widthTwips, int dotsPerInch) {
  const int widest =
      std::max(1, static_cast<int>(std::ceil(widthTwips * dotsPerInch / kTwipsPerInch)));
  if (image.width() <= widest) return image;
  return image.scaledToWidth(widest, Qt::SmoothTransformation);
}

}  // namespace

PageCanvas::PageCanvas(QPrinter& printer) : printer_(&printer), device_(&printer) {
  Begin(printer.resolution());
}

PageCanvas::PageCanvas(const QPrinter& setup, const std::string& pdfPath) {
  try {
    file_ = std::make_unique<StagedFile>(pdfPath);
  } catch (const FileError& e) {
    throw PrintError(e.number());
  }
  writer_ = std::make_unique<QPdfWriter>(file_.get());
  writer_->setResolution(setup.resolution());
  QPageLayout layout = setup.pageLayout();
  // Full-page mode puts the origin at the sheet's corner, which is where twip positions are
  // measured from.
  layout.setMode(QPageLayout::FullPageMode);
  writer_->setPageLayout(layout);
  writer_->setCreator(setup.creator());
  writer_->setTitle(setup.docName());
  device_ = writer_.get();
  Begin(setup.resolution());
}

PageCanvas::~PageCanvas() {
  if (!finished_ && printer_ != nullptr) printer_->abort();
}

// At 1200 dpi a twip is 1200 / 1440, about 0.83 device pixels.
void PageCanvas::Begin(int resolution) {
  resolution_ = resolution;
  pixelsPerTwip_ = resolution / kTwipsPerInch;
  if (!painter_.begin(device_)) throw PrintError(kErrPrinter);
}

void PageCanvas::Text(int page, QPoint at, double ascent, const QFont& font, const QString& text) {
  GoToPage(page);
  // Because font_ starts empty, the first text always sets the font; after that, the font is set
  // only when it changes.
  if (font_ != font) {
    painter_.setFont(font);
    font_ = font;
  }
  painter_.drawText(QPointF(at.x(), at.y() + ascent) * pixelsPerTwip_, text);
}

void PageCanvas::Picture(int page, const QRect& area, const QImage& image, std::string_view) {
  GoToPage(page);
  // Pictures are never sharper than the device itself.
  const int dotsPerInch = std::min(kPictureDotsPerInch, resolution_);
  painter_.drawImage(DevicePixels(area), AtMostDotsPerInch(image, area.width(), dotsPerInch));
}

QRectF PageCanvas::DevicePixels(const QRect& twips) const {
  return {twips.x() * pixelsPerTwip_, twips.y() * pixelsPerTwip_, twips.width() * pixelsPerTwip_,
          twips.height() * pixelsPerTwip_};
}

// Pages that stayed blank are still pages.
void PageCanvas::GoToPage(int page) {
  // Going from page 1 to page 3 calls newPage twice, while a lower number draws on the current
  // page.
  while (page_ < page) {
    if (!device_->newPage()) throw PrintError(kErrPrinter);
    ++page_;
    // The page just ended has gone to the file: a full disk shows here, long
    // before the document's end.
    ThrowOnFailedWrite();
  }
}

void PageCanvas::ThrowOnFailedWrite() const {
  if (file_ != nullptr && file_->ErrorNumber() != 0) throw PrintError(file_->ErrorNumber());
}

void PageCanvas::Finish() {
  finished_ = true;
  if (!painter_.end()) throw PrintError(kErrPrinter);
  if (file_ == nullptr) return;
  writer_.reset();
  try {
    file_->Commit();
  } catch (const FileError& e) {
    throw PrintError(e.number());
  }
}

}  // namespace mj
