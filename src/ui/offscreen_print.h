#pragma once
// PDF printing for a program without windows: the Qt printer on Qt's
// offscreen platform. Callers include no Qt header.
#include <memory>
#include <string>

namespace mj {

class PrintDevice;

class OffscreenPdfPrinter {
 public:
  // Starts the offscreen platform unless a Qt application is running. The
  // paper is the locale's (A4, or letter where letter is the custom).
  explicit OffscreenPdfPrinter(const std::string& pdfPath);
  ~OffscreenPdfPrinter();
  OffscreenPdfPrinter(const OffscreenPdfPrinter&) = delete;
  OffscreenPdfPrinter& operator=(const OffscreenPdfPrinter&) = delete;

  // US letter paper for the following documents (index cards are laid out
  // on letter sheets). The orientation is the device's.
  void SetLetterPaper();
  PrintDevice& Device();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace mj
