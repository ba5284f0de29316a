/*
 * Converts core text (Windows-1252) and paths (UTF-8 bytes) to and from QString. MessageText
 * decodes valid UTF-8 as a path and anything else as core text, then turns each carriage return
 * into a line feed.
 */
#include "ui/qt_text.h"

#include "base/cp1252.h"

namespace mj {

QString FromCore(std::string_view text) {
  return QString::fromStdString(Cp1252ToUtf8(text));
}

std::string ToCore(const QString& text) {
  return Utf8ToCp1252(text.toStdString());
}

QString MessageText(std::string_view text) {
  QString shown = IsValidUtf8(text) ? FromPath(text) : FromCore(text);
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

QString FromPath(std::string_view path) {
  return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
}

std::string ToPath(const QString& path) {
  return path.toStdString();
}

}  // namespace mj
