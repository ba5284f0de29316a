#pragma once
// The printer as the print engine sees it. Coordinates are twips (1/1440
// inch) measured from a movable origin; text is Windows-1252 core text.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_error.h"

namespace mj {

struct PrintFont {
  std::string name;
  double size = 10;  // points
  bool bold = false;
  bool italic = false;
  bool operator==(const PrintFont&) const = default;
};

enum class PageOrientation { kPortrait, kLandscape };

// What a printer dialog came to.
enum class DialogOutcome { kChosen, kCancelled };

// A device failure, carrying the program's error number (482: printer error).
class PrintError : public std::runtime_error {
 public:
  explicit PrintError(int number)
      : std::runtime_error("print error " + std::to_string(number)), number_(number) {}
  int number() const { return number_; }

 private:
  int number_;
};

inline constexpr int kErrOverflow = 6;
inline constexpr int kErrInvalidProperty = 380;
inline constexpr int kErrPrinter = 482;

// Any call may throw PrintError.
class PrintDevice {
 public:
  virtual ~PrintDevice() = default;

  // The whole sheet in the current orientation.
  virtual int PageWidth() const = 0;
  virtual int PageHeight() const = 0;
  // Puts the origin (x = 0, y = 0) this far from the sheet's left and top
  // edges.
  virtual void SetOrigin(int left, int top) = 0;
  virtual int CurrentX() const = 0;
  virtual int CurrentY() const = 0;
  virtual void MoveTo(int x, int y) = 0;

  virtual PrintFont Font() const = 0;
  virtual void SetFont(const PrintFont& font) = 0;
  // The font names the printer offers.
  virtual std::vector<std::string> Fonts() const = 0;
  virtual int TextWidth(const std::string& text) const = 0;
  // The height of one line in the current font.
  virtual int TextHeight() const = 0;
  // Prints at the current position, which then moves right by the text's
  // width.
  virtual void Print(const std::string& text) = 0;
  // Draws a picture (the bytes of an image file) with its top left corner at
  // the current position, scaled down to at most `maxWidth` twips wide, and
  // returns the height it took. A device without pictures, or bytes it cannot
  // read as a picture, take no room.
  virtual int PrintPicture(std::string_view /*bytes*/, int /*maxWidth*/) { return 0; }
  // The height PrintPicture would take, drawing nothing.
  virtual int PictureHeight(std::string_view /*bytes*/, int /*maxWidth*/) const { return 0; }

  virtual void NewPage() = 0;
  // Pages are numbered from 1 within a document.
  virtual int Page() const = 0;
  // Sends the document to the printer. False when the user stopped it on the
  // way (a preview closed); an empty document sends nothing.
  virtual bool EndDoc() = 0;

  virtual PageOrientation Orientation() const = 0;
  virtual void SetOrientation(PageOrientation orientation) = 0;
  virtual std::string DeviceName() const = 0;
  // The platform's printer dialog; the device follows the printer and
  // orientation chosen there.
  virtual DialogOutcome ShowPrinterDialog(const std::string& title) = 0;
  // Sends the following documents to a PDF file instead of the printer.
  virtual void SetPdfFile(const std::string& path) = 0;
};

}  // namespace mj
