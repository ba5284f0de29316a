#pragma once
// A label that wraps its text and, at its narrowest, asks for the height
// that all its lines need: a layout squeezed to its smallest never cuts
// lines away.
#include <QLabel>

namespace mj {

class WrappingLabel : public QLabel {
 public:
  // `narrowestChars`: how many average characters wide it may become.
  WrappingLabel(const QString& text, int narrowestChars, QWidget* parent = nullptr);

  QSize minimumSizeHint() const override;

 private:
  int narrowestChars_;
};

}  // namespace mj
