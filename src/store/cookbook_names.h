#pragma once
// Names of cookbook files: proposing a free name and checking a user's choice.
#include <optional>
#include <string>

namespace mj {

class Ui;

// A path in the folder of `pathInFolder` that no file has: base word, zeros
// up to `width` characters, a number 1..99, extension (cook0001.qkf).
// nullopt after the message when every candidate is taken.
std::optional<std::string> GetUniqueFNam(std::string baseWord, int width,
                                         const std::string& pathInFolder,
                                         const std::string& extension, Ui& ui);

struct UniqueName {
  std::string path;
  std::string stem;
  bool ok = true;
};
// The path itself when free, else the first free one with a number at the
// end of its stem.
UniqueName NextUniqueName(const std::string& path, Ui& ui);

enum class NameMode { kShort, kLong };  // annotation mode: short names
bool CheckCookbookName(NameMode mode, const std::string& name, Ui& ui);

// Checks a chosen file against the open one: not the same, the extension,
// not blank, exists. `kindWord` is the word of the messages ("cookbook").
bool CheckFileChoice(const std::string& kindWord, const std::string& chosen,
                     const std::string& current, const std::string& extension, Ui& ui);

}  // namespace mj
