#pragma once
// A printer for tests: every piece of text lands on its page with its
// position and font. Each character is 12 twips wide per point of the font
// size and a line is 24 twips high per point, so a 10-point line is 240
// twips and column n of a 10-point font starts at (n - 1) * 120. Pictures
// are recorded with their bytes.
#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/print_device.h"

namespace mj::test {

struct PrintedText {
  int x = 0;  // twips from the sheet's left edge
  int y = 0;  // twips from the sheet's top edge
  std::string text;
  PrintFont font;
};

struct PrintedPicture {
  int x = 0;
  int y = 0;
  std::string bytes;
  int maxWidth = 0;
  int page = 0;
};

class RecordingPrintDevice : public PrintDevice {
 public:
  static constexpr int kLetterWidth = 12240;
  static constexpr int kLetterHeight = 15840;

  int PageWidth() const override { return Landscape() ? kLetterHeight : kLetterWidth; }
  int PageHeight() const override { return Landscape() ? kLetterWidth : kLetterHeight; }
  void SetOrigin(int left, int top) override {
    originX = left;
    originY = top;
  }
  int CurrentX() const override { return x_; }
  int CurrentY() const override { return y_; }
  void MoveTo(int x, int y) override {
    x_ = x;
    y_ = y;
  }
  PrintFont Font() const override { return font_; }
  void SetFont(const PrintFont& font) override { font_ = font; }
  std::vector<std::string> Fonts() const override { return fonts; }
  int TextWidth(const std::string& text) const override {
    return static_cast<int>(text.size()) * CharWidth();
  }
  int TextHeight() const override { return static_cast<int>(font_.size * 24); }
  void Print(const std::string& text) override {
    if (failPrintAt > 0 && ++prints_ == failPrintAt) throw PrintError(kErrPrinter);
    document.back().push_back({originX + x_, originY + y_, text, font_});
    x_ += TextWidth(text);
  }
  // Bytes that start with kPictureMark are a picture kPictureHeight high;
  // others are none.
  static constexpr std::string_view kPictureMark = "PICTURE";
  static constexpr int kPictureHeight = 1440;
  int PrintPicture(std::string_view bytes, int maxWidth) override {
    const int height = PictureHeight(bytes, maxWidth);
    if (height > 0)
      pictures.push_back({originX + x_, originY + y_, std::string(bytes), maxWidth, Page()});
    return height;
  }
  int PictureHeight(std::string_view bytes, int /*maxWidth*/) const override {
    return bytes.substr(0, kPictureMark.size()) == kPictureMark ? pictureHeight : 0;
  }
  void NewPage() override { document.emplace_back(); }
  int Page() const override { return static_cast<int>(document.size()); }
  bool EndDoc() override {
    if (failEndDoc) throw PrintError(kErrPrinter);
    const bool empty = std::all_of(document.begin(), document.end(),
                                   [](const auto& page) { return page.empty(); });
    if (!empty) sent.push_back(document);
    document.assign(1, {});
    return true;
  }
  PageOrientation Orientation() const override { return orientation; }
  void SetOrientation(PageOrientation o) override { orientation = o; }
  std::string DeviceName() const override { return pdfFile.empty() ? name : "PDF " + pdfFile; }
  DialogOutcome ShowPrinterDialog(const std::string& title) override {
    dialogTitles.push_back(title);
    if (dialogError) throw PrintError(*dialogError);
    if (dialogAnswers.empty()) return DialogOutcome::kCancelled;
    const DialogOutcome outcome = dialogAnswers.front();
    dialogAnswers.pop_front();
    return outcome;
  }
  void SetPdfFile(const std::string& path) override { pdfFile = path; }

  // The texts of a page of the document in progress (1-based), top to bottom.
  std::vector<std::string> Texts(int page = 1) const {
    std::vector<std::string> texts;
    for (const auto& item : document[static_cast<std::size_t>(page - 1)])
      texts.push_back(item.text);
    return texts;
  }

  std::vector<std::vector<PrintedText>> document{1};
  std::vector<std::vector<std::vector<PrintedText>>> sent;  // documents sent to paper
  std::vector<PrintedPicture> pictures;
  int pictureHeight = kPictureHeight;
  std::vector<std::string> fonts{"Arial", "Courier New", "DejaVu Sans"};
  std::string name = "Test Printer";
  std::string pdfFile;
  PageOrientation orientation = PageOrientation::kPortrait;
  std::deque<DialogOutcome> dialogAnswers;  // empty: cancelled
  std::optional<int> dialogError;
  std::vector<std::string> dialogTitles;
  int failPrintAt = 0;  // the Print call (from 1) that fails; 0 never
  bool failEndDoc = false;
  int originX = 0;
  int originY = 0;

 private:
  bool Landscape() const { return orientation == PageOrientation::kLandscape; }
  int CharWidth() const { return static_cast<int>(font_.size * 12); }
  PrintFont font_{"Courier New", 10, false, false};
  int x_ = 0;
  int y_ = 0;
  int prints_ = 0;
};

}  // namespace mj::test
