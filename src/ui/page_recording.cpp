/*
 * Each Text or Picture call appends its bytes to data_ and stores only where they end, so an
 * item's bytes start where the previous item's end and ReplayOn must walk items_ from the front.
 * Each pair of font and ascent is stored once.
 */
#include "ui/page_recording.h"

namespace mj {

void PageRecording::Text(int page, QPoint at, double ascent, const QFont& font,
                         const QString& text) {
  const std::int32_t fontIndex = FontIndex(font, ascent);
  data_ += text.toStdString();
  items_.push_back(
      {page, at.x(), at.y(), 0, 0, static_cast<std::uint32_t>(data_.size()), fontIndex});
}

void PageRecording::Picture(int page, const QRect& area, const QImage&, std::string_view bytes) {
  data_ += bytes;
  items_.push_back({page, area.x(), area.y(), area.width(), area.height(),
                    static_cast<std::uint32_t>(data_.size()), kPicture});
}

// A document uses a few fonts, mostly the one used last.
std::int32_t PageRecording::FontIndex(const QFont& font, double ascent) {
  // Searching from the back finds the font in use at once, and an equal font with a different
  // ascent gets its own entry.
  for (std::size_t i = fonts_.size(); i-- > 0;)
    if (fonts_[i].ascent == ascent && fonts_[i].font == font) return static_cast<std::int32_t>(i);
  fonts_.push_back({font, ascent});
  return static_cast<std::int32_t>(fonts_.size() - 1);
}

void PageRecording::ReplayOn(PageSink& sink) const {
  std::size_t begin = 0;
  for (const Item& item : items_) {
    const std::string_view data(data_.data() + begin, item.end - begin);
    begin = item.end;
    if (item.font == kPicture) {
      sink.Picture(item.page, QRect(item.x, item.y, item.width, item.height), PictureFrom(data),
                   data);
    } else {
      const FontUse& use = fonts_[static_cast<std::size_t>(item.font)];
      sink.Text(item.page, QPoint(item.x, item.y), use.ascent, use.font,
                QString::fromUtf8(data.data(), static_cast<qsizetype>(data.size())));
    }
  }
}

std::size_t PageRecording::Size() const {
  // Capacities are counted, not sizes, since that is what the vectors and the string hold
  // allocated.
  return items_.capacity() * sizeof(Item) + data_.capacity() + fonts_.capacity() * sizeof(FontUse);
}

}  // namespace mj
