#pragma once
// The settings table: every key the program knows, its section and its
// start-up default, and the values in force.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mj {

class Ui;

struct SettingKey {
  std::string_view section;  // "[Paths]", "[Settings]" or "[Printing]"
  std::string_view key;
  std::string_view defaultValue;
};

const std::vector<SettingKey>& SettingKeys();
const SettingKey* FindSettingKey(std::string_view key);

class Settings {
 public:
  Settings();  // every key at its default
  const std::string& Get(std::string_view key) const;
  void Set(std::string_view key, std::string value);
  // Most flags ask whether a value is exactly "yes" (an absent key is "no").
  bool IsYes(std::string_view key) const { return Get(key) == "yes"; }
  // A few ask whether it is anything but "no" (an empty value included).
  bool IsNotNo(std::string_view key) const { return Get(key) != "no"; }

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

// Reads "mjt.ini" into the table. Lines holding "[" or without "=" are
// skipped; an unknown key is reported and skipped.
void ReadSettings(const std::string& path, Settings& settings, Ui& ui);

// Rewrites the key's line of `section` in the settings file at `iniPath`
// through "mjtini.tmp" beside it. `keyText` ends in "="; `missingLineMessage`
// is shown when the key line has to be added (empty: nothing shown). Returns
// false when the file could not be rewritten (the message has been shown).
bool SetIniValue(const std::string& iniPath, std::string_view section, std::string_view keyText,
                 std::string_view value, std::string_view missingLineMessage, Ui& ui);

// The value of one key of a settings file of an earlier installation.
std::string Readini(const std::string& path, std::string_view keyText, std::string_view message,
                    Ui& ui);

// The missing-line message of a key: key + "= line not found in mjt.ini".
std::string MissingLineMessage(std::string_view key);

}  // namespace mj
