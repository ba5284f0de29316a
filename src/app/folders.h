#pragma once
// The program folder (shipped data) and the user folder (settings and lists).
#include <string>

namespace mj {

struct Folders {
  std::string program;  // shipped data: share/marjolet beside the executable
  std::string user;     // mjt.ini and the user's lists
  // Where files the program writes for itself go ("mjt.ver"): the program
  // folder when it is writable, else the folder holding the user folder.
  std::string programOutput;

  std::string InUser(const std::string& name) const;
  std::string InProgram(const std::string& name) const;
  std::string Ini() const { return InUser("mjt.ini"); }
};

// MARJOLET_PROGRAM_DIR, else <exe>/../share/marjolet. `userDirOverride` (the
// --user-dir option) wins over MARJOLET_USER_DIR, $XDG_DATA_HOME/marjolet/user
// and ~/.local/share/marjolet/user.
Folders ResolveFolders(const std::string& executablePath, const std::string& userDirOverride);

// The path of the running executable.
std::string ExecutablePath();

}  // namespace mj
