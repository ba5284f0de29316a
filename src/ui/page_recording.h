#pragma once
// A document kept in memory while a preview of it may still be shown: each
// piece in a few numbers, its text or picture file bytes in one shared
// buffer, the fonts once each.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/page_sink.h"

namespace mj {

class PageRecording : public PageSink {
 public:
  void Text(int page, QPoint at, double ascent, const QFont& font, const QString& text) override;
  void Picture(int page, const QRect& area, const QImage& image, std::string_view bytes) override;

  // The recorded pieces once more, in order.
  void ReplayOn(PageSink& sink) const;
  // The memory the recording holds, in bytes.
  std::size_t Size() const;

 private:
  struct Item {
    std::int32_t page;
    std::int32_t x;
    std::int32_t y;
    std::int32_t width;   // pictures only
    std::int32_t height;  // pictures only
    std::uint32_t end;    // where its text (UTF-8) or picture bytes end in data_
    std::int32_t font;    // an index into fonts_; kPicture for a picture
  };
  struct FontUse {
    QFont font;
    double ascent;
  };
  static constexpr std::int32_t kPicture = -1;

  std::int32_t FontIndex(const QFont& font, double ascent);

  std::vector<Item> items_;
  std::vector<FontUse> fonts_;
  std::string data_;
};

}  // namespace mj
