#pragma once
// A document drawn page by page as it comes, on a printer or into a PDF
// file, so that no more than the page at hand stays in memory.
#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <memory>
#include <optional>
#include <string>

#include "ui/page_sink.h"
#include "ui/staged_file.h"

namespace mj {

class PageCanvas : public PageSink {
 public:
  // Starts a document on the printer (or a preview's printer). Throws
  // PrintError.
  explicit PageCanvas(QPrinter& printer);
  // Starts a PDF file with the printer's paper, orientation and resolution.
  // The file takes the place of `pdfPath` only when the document is finished
  // whole. Throws PrintError carrying the file's error number.
  PageCanvas(const QPrinter& setup, const std::string& pdfPath);
  // A document left unfinished is dropped: the print job is aborted, the
  // PDF file never written.
  ~PageCanvas() override;
  PageCanvas(const PageCanvas&) = delete;
  PageCanvas& operator=(const PageCanvas&) = delete;

  // Both throw PrintError when the PDF file could not take the last page.
  void Text(int page, QPoint at, double ascent, const QFont& font, const QString& text) override;
  void Picture(int page, const QRect& area, const QImage& image, std::string_view bytes) override;
  // Ends the document: it goes to the printer, or the PDF file into place.
  // Throws PrintError.
  void Finish();

 private:
  void Begin(int resolution);
  void GoToPage(int page);
  void ThrowOnFailedWrite() const;
  QRectF DevicePixels(const QRect& twips) const;

  QPrinter* printer_ = nullptr;
  std::unique_ptr<StagedFile> file_;
  std::unique_ptr<QPdfWriter> writer_;
  QPagedPaintDevice* device_ = nullptr;
  QPainter painter_;
  int resolution_ = 0;  // dots per inch
  double pixelsPerTwip_ = 0;
  int page_ = 1;
  std::optional<QFont> font_;
  bool finished_ = false;
};

}  // namespace mj
