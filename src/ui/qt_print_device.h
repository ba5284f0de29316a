#pragma once
// The printer of the Qt front end: a QPrinter on a system printer (through
// CUPS) or a PDF file. Text is measured with the printer's own font metrics
// and kept per page until the document ends, so that a preview can show it
// before anything goes to paper.
#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <QPrinter>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "platform/print_device.h"

namespace mj {

// The Qt font of a printer font (name, size, bold, italic).
QFont ToQFont(const PrintFont& font);

class QtPrintDevice : public PrintDevice {
 public:
  // The system's default printer when there is one, else the PDF file.
  explicit QtPrintDevice(const std::string& fallbackPdf);

  // Shows a preview of every document bound for paper first.
  void SetPreview(bool on) { preview_ = on; }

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
  void NewPage() override;
  int Page() const override { return static_cast<int>(pages_.size()); }
  bool EndDoc() override;
  PageOrientation Orientation() const override;
  void SetOrientation(PageOrientation orientation) override;
  std::string DeviceName() const override;
  DialogOutcome ShowPrinterDialog(const std::string& title) override;
  void SetPdfFile(const std::string& path) override;

 private:
  struct Piece {
    QPointF at;     // twips from the sheet's top left corner
    double ascent;  // twips
    QString text;
    QFont font;
  };
  // Draws the pages on a printer or PDF writer of `resolution` dots per
  // inch; throws PrintError when it cannot start.
  void Render(QPagedPaintDevice* device, int resolution) const;
  // Makes the PDF in memory and writes it whole in place of the file; a
  // failed write (a full disk) throws PrintError with the file's error
  // number and leaves no PDF cut short.
  void WritePdf() const;
  const QFontMetricsF& Metrics() const;
  int Twips(double devicePixels) const;

  QPrinter printer_;
  std::vector<std::vector<Piece>> pages_;
  PrintFont font_;
  QFont qfont_;
  int originX_ = 0;
  int originY_ = 0;
  int x_ = 0;
  int y_ = 0;
  bool preview_ = false;
  mutable std::optional<QFontMetricsF> metrics_;
};

}  // namespace mj
