#pragma once
// Opening a file in the user's text editor (`LongFileEditor`), or, when none
// is set, in the desktop's graphical editor ($VISUAL) or its own choice for
// the file.
#include <string>

namespace mj {

class Launcher;
class Settings;

bool OpenInTextEditor(const Settings& settings, Launcher& launcher, const std::string& path);

}  // namespace mj
