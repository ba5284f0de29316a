#pragma once
// PDF printing for a program without windows: the Qt printer on Qt's
// offscreen platform. Callers include no Qt header.
#include <memory>
#include <string>

namespace mj {

class PrintDevice;

class OffscreenPdfPrinter {
 public:
  // Starts the offscreen platform unless a Qt application is running.
  explicit OffscreenPdfPrinter(const std::string& pdfPath);
  ~OffscreenPdfPrinter();
  OffscreenPdfPrinter(const OffscreenPdfPrinter&) = delete;
  OffscreenPdfPrinter& operator=(const OffscreenPdfPrinter&) = delete;

  PrintDevice& Device();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace mj
