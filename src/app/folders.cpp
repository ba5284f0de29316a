/*
 * Works out the program, user and output folders from environment variables and the executable's
 * own path.
 */
#include "app/folders.h"

#include <unistd.h>

#include <cstdlib>

#include "base/paths.h"

namespace mj {
namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable reads as empty, so the next fallback is taken.
  return value != nullptr ? value : "";
}

std::string DefaultUserFolder() {
  if (const std::string dir = Env("MARJOLET_USER_DIR"); !dir.empty()) return dir;
  if (const std::string xdg = Env("XDG_DATA_HOME"); !xdg.empty())
    return JoinPath(xdg, "marjolet/user");
  return JoinPath(Env("HOME"), ".local/share/marjolet/user");
}

}  // namespace

std::string Folders::InUser(const std::string& name) const {
  return JoinPath(user, name);
}
std::string Folders::InProgram(const std::string& name) const {
  return JoinPath(program, name);
}

std::string ExecutablePath() {
  char buffer[4096];
  // readlink does not end the buffer with NUL, so the returned length builds the string; a failure
  // gives an empty path.
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : "";
}

Folders ResolveFolders(const std::string& executablePath, const std::string& userDirOverride) {
  Folders folders;
  folders.program = Env("MARJOLET_PROGRAM_DIR");
  if (folders.program.empty())
    folders.program = JoinPath(DirOnly(DirOnly(executablePath)), "share/marjolet");
  folders.user = userDirOverride.empty() ? DefaultUserFolder() : userDirOverride;
  while (folders.user.size() > 1 && folders.user.back() == '/') folders.user.pop_back();
  // When the program folder is not writable, output goes to the parent of the user folder, e.g.
  // ~/.local/share/marjolet for ~/.local/share/marjolet/user.
  folders.programOutput =
      IsWritableFolder(folders.program) ? folders.program : DirOnly(folders.user);
  return folders;
}

}  // namespace mj
