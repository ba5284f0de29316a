#include "app/text_editor.h"

#include <cstdlib>

#include "app/settings.h"
#include "base/text.h"
#include "platform/launcher.h"

namespace mj {

// The user's editor, else the desktop's graphical editor ($VISUAL), else
// the desktop's own choice for the file.
bool OpenInTextEditor(const Settings& settings, Launcher& launcher, const std::string& path) {
  std::string editor = Trim(settings.Get("LongFileEditor"));
  if (const char* visual = std::getenv("VISUAL"); editor.empty() && visual != nullptr)
    editor = Trim(visual);
  return launcher.Start(editor.empty() ? "xdg-open" : editor, {path});
}

}  // namespace mj
