#pragma once
// The window colours: the background colour of each of the 18 window groups,
// changed one by one or reset to the defaults, saved to "colors.lst".
#include <QColor>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "app/colors.h"
#include "ui/open_window_mark.h"

class QListWidget;
class QPushButton;

namespace mj {

struct Context;

// A colour as "colors.lst" stores it: red + 256 * green + 65536 * blue. A
// blank or unreadable value gives an invalid colour.
QColor ColorFromRgbValue(const std::string& value);
std::string RgbValueFromColor(const QColor& color);

class frmColors : public QWidget, private OpenWindowMark {
  Q_OBJECT

 public:
  // Asks for a colour starting from the current one; nullopt when cancelled.
  using ColorChooser = std::function<std::optional<QColor>(const QColor& current)>;

  frmColors(Context& ctx, QWidget* parent = nullptr);
  // The colour dialog; tests put a scripted one in its place.
  void setColorChooser(ColorChooser chooser) { chooseColor_ = std::move(chooser); }

 signals:
  // "colors.lst" was written: open windows take their new colours.
  void colorsSaved();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void FillList();
  void Change();
  void Defaults();
  bool Save();

  Context& ctx_;
  ColorTable colors_;  // the window's copy until Save
  ColorChooser chooseColor_;
  bool changed_ = false;
  QListWidget* lstColors_;
  QPushButton* cmdCancel_;
};

}  // namespace mj
