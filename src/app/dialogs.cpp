/*
 * Expands a file dialog's chosen name into full paths in a list.
 */
#include "app/dialogs.h"

#include "base/text.h"

namespace mj {

void DlgFiles2List(ListFill mode, const std::string& name, std::vector<std::string>& list) {
  if (mode == ListFill::kClear) list.clear();
  if (name.find('\0') == std::string::npos) {
    list.push_back(name);
    return;
  }
  const std::vector<std::string> pieces = Split(name, '\0');
  std::string folder = pieces.front();
  // Example: the pieces "/tmp", "a.qkf" and "b.qkf" give "/tmp/a.qkf" and "/tmp/b.qkf".
  if (folder.empty() || folder.back() != '/') folder += '/';
  for (std::size_t i = 1; i < pieces.size(); ++i) list.push_back(folder + pieces[i]);
}

}  // namespace mj
