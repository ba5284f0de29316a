/*
 * Proposes free names for cookbook files and checks names and files the user picks; the functions
 * share no state. Free names are found by probing the folder for each candidate in turn, and each
 * check reports the first problem it finds through the Ui and then gives false.
 */
#include "store/cookbook_names.h"

#include "base/cp1252.h"
#include "base/paths.h"
#include "base/text.h"
#include "platform/ui.h"

namespace mj {

std::optional<std::string> GetUniqueFNam(std::string baseWord, int width,
                                         const std::string& pathInFolder,
                                         const std::string& extension, Ui& ui) {
  const std::string folder = DirOnly(pathInFolder);
  std::string candidate;
  // Each pass cuts the base word to at most j characters, leaving room for at least two digits;
  // with width 8 the first pass keeps up to six.
  for (int j = width - 2; j >= 1; --j) {
    if (static_cast<int>(baseWord.size()) > j) baseWord.resize(static_cast<std::size_t>(j));
    for (int k = 1; k <= 99; ++k) {
      const std::string number = std::to_string(k);
      // Zeros pad the name out to width: base "cook", width 8 and k=12 give "cook" + "00" + "12";
      // a longer base gets no zeros.
      const int zeros = width - static_cast<int>(baseWord.size() + number.size());
      // The extension is appended exactly as given, and the whole name is lowercased.
      const std::string name =
          LowerCase(baseWord + std::string(static_cast<std::size_t>(std::max(zeros, 0)), '0') +
                    number + extension);
      candidate = JoinPath(folder, name);
      if (!FileExists(candidate) && !FolderExists(candidate)) return candidate;
    }
  }
  // This is reached only when every candidate of every pass is taken, so the message shows the
  // last one tried.
  ui.Message("GetUniqueFNam:  Error trying to find unique filename. Using: " + std::string(kBreak) +
             candidate);
  return std::nullopt;
}

UniqueName NextUniqueName(const std::string& path, Ui& ui) {
  const std::string name = FileNameOnly(path);
  const std::size_t dot = name.rfind('.');
  const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
  // A free path is returned unchanged, keeping its own extension.
  if (!FileExists(path)) return {path, stem, true};
  const std::string folder = DirOnly(path);
  for (int k = 1;; ++k) {
    if (k > 99) {
      ui.Message(
          "Couldn't find unique file name. Last two digits in filename cannot exceed 99. "
          "Last attempt: " +
          path);
      // The path given is returned, with ok false.
      return {path, stem, false};
    }
    // The stem is cut to seven characters before a one-digit number and to six before two digits,
    // so "cookbook" gives "cookboo1" and later "cookbo10". Every candidate ends in .qkf, whatever
    // the extension of the path.
    const std::string candidateStem = stem.substr(0, k < 10 ? 7 : 6) + std::to_string(k);
    const std::string candidate = JoinPath(folder, candidateStem + ".qkf");
    if (!FileExists(candidate)) return {candidate, candidateStem, true};
  }
}

bool CheckCookbookName(NameMode mode, const std::string& name, Ui& ui) {
  const auto refuse = [&ui](const std::string& text) {
    ui.Message(text);
    return false;
  };
  const std::string uncheck =
      "If you want to use long file names for cookbooks, you must" + std::string(kCr) +
      "uncheck the 'annotation' option in Tools... Options... Cookbooks tab";
  // Checks run in this order and only the first failure is reported; spaces are refused only in
  // short mode.
  if (mode == NameMode::kShort && Contains(name, " "))
    return refuse("Spaces ' ' are not allowed in cookbook filename in annotation mode." +
                  std::string(kBreak) + uncheck);
  if (Contains(name, "\\") || Contains(name, ":"))
    return refuse("Enter only a filename prefix, not a path.");
  if (Contains(name, "@")) return refuse("The character '@' is not allowed in cookbook filename.");
  if (Contains(name, "?")) return refuse("The character '?' is not allowed in cookbook filename.");
  if (Contains(name, "^")) return refuse("The character '^' is not allowed in cookbook filename.");
  if (Contains(name, "\t\t\t\t")) return refuse("Tabs are not allowed in cookbook filename.");
  if (Trim(name).empty()) return refuse("Blank filename is not allowed.");
  if (Contains(name, "/")) return refuse("Slashes '/' are not allowed in cookbook filename.");
  if (Contains(name, "\"")) return refuse("Quotes '\"' are not allowed in cookbook filename.");
  return true;
}

bool CheckFileChoice(const std::string& kindWord, const std::string& chosen,
                     const std::string& current, const std::string& extension, Ui& ui) {
  // Paths compare as they are (file names are case-sensitive here); the
  // extension compares without regard to case.
  const std::string path = Trim(chosen);
  const auto refuse = [&ui](const std::string& text) {
    ui.Message(text);
    return false;
  };
  // Both sides are trimmed, so a choice that differs from the open cookbook only by surrounding
  // spaces is still refused as already open.
  if (!path.empty() && path == Trim(current))
    return refuse("That " + kindWord + " is already open.");
  if (!EndsWithNoCase(path, "." + extension))
    return refuse("File must have ." + extension + " extension.");
  if (path.empty()) return refuse("No " + kindWord + " selected.");
  if (!FileExists(path))
    return refuse("File:" + std::string(kBreak) + path + std::string(kBreak) + "does not exist.");
  return true;
}

}  // namespace mj
