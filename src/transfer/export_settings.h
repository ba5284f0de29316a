#pragma once
// The "Export..." choices of the options window, read once per export run so
// that the writers do not look them up for every recipe.
namespace mj {

class Settings;

struct ExportSettings {
  bool contributor = false;  // ExportContrib
  bool prepTime = false;     // ExportPrep
  bool yield = false;        // ExportYield (the generic layout only)
  bool nutrition = false;    // ExportNutri: the Devudirez lines
  bool operator==(const ExportSettings&) const = default;
};

// Each choice counts only when its value is exactly "yes".
ExportSettings ReadExportSettings(const Settings& settings);

}  // namespace mj
