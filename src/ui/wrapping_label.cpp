/*
 * The minimum width is the largest of QLabel's own, any set minimum width and narrowestChars_
 * average characters; the height is what word wrap needs at that width.
 */
#include "ui/wrapping_label.h"

#include <algorithm>

namespace mj {

WrappingLabel::WrappingLabel(const QString& text, int narrowestChars, QWidget* parent)
    : QLabel(text, parent), narrowestChars_(narrowestChars) {
  setWordWrap(true);
}

QSize WrappingLabel::minimumSizeHint() const {
  const int width = std::max({QLabel::minimumSizeHint().width(), minimumWidth(),
                              fontMetrics().averageCharWidth() * narrowestChars_});
  return {width, heightForWidth(width)};
}

}  // namespace mj
