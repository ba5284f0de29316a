#pragma once
// Where the Qt printer's pages go as they are made: drawn at once on a
// printer or into a PDF file, or kept for a preview. Positions and sizes are
// twips from the sheet's top left corner; pages are numbered from 1 and come
// in order.
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <string_view>

namespace mj {

// The picture in the bytes of an image file; a null image when they are none.
inline QImage PictureFrom(std::string_view bytes) {
  return QImage::fromData(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

class PageSink {
 public:
  virtual ~PageSink() = default;
  // The text hangs from `at`: its baseline lies `ascent` twips below.
  virtual void Text(int page, QPoint at, double ascent, const QFont& font, const QString& text) = 0;
  // `image` was read from `bytes`, an image file.
  virtual void Picture(int page, const QRect& area, const QImage& image,
                       std::string_view bytes) = 0;
};

}  // namespace mj
