/*
 * Writes a setting to the in-memory table first, then to its section of mjt.ini; a key missing
 * from the settings table goes under "[Settings]".
 */
#include "app/app_state.h"

namespace mj {

bool AppState::StoreSetting(const std::string& key, const std::string& value, Ui& ui,
                            bool reportMissingLine) {
  settings.Set(key, value);
  const SettingKey* k = FindSettingKey(key);
  const std::string_view section = k != nullptr ? k->section : "[Settings]";
  return SetIniValue(folders.Ini(), section, key + "=", value,
                     reportMissingLine ? MissingLineMessage(key) : "", ui);
}

}  // namespace mj
