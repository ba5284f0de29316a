#pragma once
// Text crossing between the core and Qt. Core text is Windows-1252; paths
// are file-system bytes (UTF-8).
#include <QString>
#include <string>
#include <string_view>

namespace mj {

QString FromCore(std::string_view text);
std::string ToCore(const QString& text);

// A message for a message box: "\r" (and the "\r\r" paragraph break) become
// line breaks. Messages often quote a path inside core text, so one that is
// valid UTF-8 is read as UTF-8; Windows-1252 text with accents almost never is.
QString MessageText(std::string_view text);

QString FromPath(std::string_view path);
std::string ToPath(const QString& path);

}  // namespace mj
