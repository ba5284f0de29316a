/*
 * Prints to a PDF file without a running GUI. When no Qt application exists yet, it selects the
 * offscreen platform and creates one, owned by Parts, before building the print device.
 */
#include "ui/offscreen_print.h"

#include <QGuiApplication>
#include <QPageSize>

#include "ui/qt_print_device.h"

namespace mj {

struct OffscreenPdfPrinter::Parts {
  int argc = 1;
  char name[16] = "marjolet";
  char* argv[2] = {name, nullptr};
  // Declared before device, so the device is destroyed before the application it was created
  // under.
  std::unique_ptr<QGuiApplication> app;
  std::unique_ptr<QtPrintDevice> device;
};

OffscreenPdfPrinter::OffscreenPdfPrinter(const std::string& pdfPath)
    : parts_(std::make_unique<Parts>()) {
  if (QCoreApplication::instance() == nullptr) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    parts_->app = std::make_unique<QGuiApplication>(parts_->argc, parts_->argv);
  }
  parts_->device = std::make_unique<QtPrintDevice>(pdfPath);
  parts_->device->SetPdfFile(pdfPath);
}

OffscreenPdfPrinter::~OffscreenPdfPrinter() = default;

void OffscreenPdfPrinter::SetLetterPaper() {
  parts_->device->SetPageSize(QPageSize(QPageSize::Letter));
}

PrintDevice& OffscreenPdfPrinter::Device() {
  return *parts_->device;
}

}  // namespace mj
