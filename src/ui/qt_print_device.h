#pragma once
// The printer of the Qt front end: a QPrinter on a system printer (through
// CUPS) or a PDF file. Text is measured with the printer's own font metrics.
// Pages go to the printer or the file as they are made; a document bound for
// a preview is kept in memory until the preview has shown it.
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPrinter>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/print_device.h"

namespace mj {

class PageCanvas;
class PageRecording;
class PageSink;
class Ui;

// The Qt font of a printer font (name, size, bold, italic).
QFont ToQFont(const PrintFont& font);

class QtPrintDevice : public PrintDevice {
 public:
  // The system's default printer when there is one, else the PDF file.
  explicit QtPrintDevice(const std::string& fallbackPdf);
  ~QtPrintDevice() override;
  QtPrintDevice(const QtPrintDevice&) = delete;
  QtPrintDevice& operator=(const QtPrintDevice&) = delete;

  // Shows a preview of every document bound for paper first. A document too
  // long for a preview (more than a thousand pages, or large pictures) goes
  // to paper without one as it is made, and `ui` tells the user so.
  void SetPreview(bool on, Ui* ui = nullptr);
  // The paper of the following documents.
  void SetPageSize(const QPageSize& size);

  int PageWidth() const override;
  int PageHeight() const override;
  void SetOrigin(int left, int top) override;
  int CurrentX() const override { return x_; }
  int CurrentY() const override { return y_; }
  void MoveTo(int x, int y) override;
  PrintFont Font() const override { return font_; }
  void SetFont(const PrintFont& font) override;
  std::vector<std::string> Fonts() const override;
  int TextWidth(const std::string& text) const override;
  int TextHeight() const override;
  void Print(const std::string& text) override;
  int PrintPicture(std::string_view bytes, int maxWidth) override;
  int PictureHeight(std::string_view bytes, int maxWidth) const override;
  void NewPage() override;
  int Page() const override { return page_; }
  bool EndDoc() override;
  PageOrientation Orientation() const override;
  void SetOrientation(PageOrientation orientation) override;
  std::string DeviceName() const override;
  DialogOutcome ShowPrinterDialog(const std::string& title) override;
  void SetPdfFile(const std::string& path) override;

 private:
  // Hands a piece of the document to where it goes.
  template <typename Draw>
  void Output(const Draw& draw);
  // A failure (a full disk, a printer gone) drops the document: it is thrown
  // once, and what follows until the document's end is ignored.
  template <typename Step>
  void Guarded(const Step& step);
  PageSink& Sink();
  bool PreviewWanted() const;
  // Sends a document grown too long for a preview to the printer as it
  // goes on.
  void LeaveOutPreviewWhenTooLong();
  bool ShowPreview();
  void TellPreviewLeftOut();
  void DropDocument();
  const QFontMetricsF& Metrics() const;
  int Twips(double devicePixels) const;

  QPrinter printer_;
  PrintFont font_;
  QFont qfont_;
  int originX_ = 0;
  int originY_ = 0;
  int x_ = 0;
  int y_ = 0;
  int page_ = 1;
  bool preview_ = false;
  Ui* previewNotices_ = nullptr;
  // The document under way: drawn as it comes, or kept for the preview.
  std::unique_ptr<PageCanvas> canvas_;
  std::unique_ptr<PageRecording> recording_;
  bool previewLeftOut_ = false;
  bool failed_ = false;
  mutable std::optional<QFontMetricsF> metrics_;
};

}  // namespace mj
