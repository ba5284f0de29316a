#include "app/text_editor.h"

#include "app/settings.h"
#include "base/text.h"
#include "platform/launcher.h"

namespace mj {

bool OpenInTextEditor(const Settings& settings, Launcher& launcher, const std::string& path) {
  const std::string editor = Trim(settings.Get("LongFileEditor"));
  return launcher.Start(editor.empty() ? "xdg-open" : editor, {path});
}

}  // namespace mj
