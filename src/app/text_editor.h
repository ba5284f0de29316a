#pragma once
// Opening a file in the user's text editor (`LongFileEditor`), or in the
// desktop's own choice for the file when none is set.
#include <string>

namespace mj {

class Launcher;
class Settings;

bool OpenInTextEditor(const Settings& settings, Launcher& launcher, const std::string& path);

}  // namespace mj
