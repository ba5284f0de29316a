/*
 * Reads the nutrient caption file as text lines, skips the first two, and takes caption and unit
 * from the first two comma fields of each of the next kNutrientCount lines. Any FileError,
 * including a file with too few lines, becomes a message and nullopt.
 */
#include "nutrition/nutrition_print_captions.h"

#include <vector>

#include "base/fields.h"
#include "base/file_error.h"
#include "base/text.h"
#include "base/text_file.h"
#include "nutrition/nutrition_db.h"
#include "platform/ui.h"

namespace mj {
namespace {

// The lines before the first value's: the code's and the description's.
constexpr std::size_t kLinesBeforeValues = 2;

}  // namespace

std::string NutrientCaption::Name() const {
  return unit.empty() ? caption : caption + " (" + unit + ")";
}

std::optional<NutrientCaptions> ReadNutrientCaptions(const std::string& path, Ui& ui) {
  try {
    const std::vector<std::string> lines = ReadTextLines(path);
    // Checked before any line is indexed: 2 + 30 = 32 lines are needed; lines after those are
    // ignored.
    if (lines.size() < kLinesBeforeValues + kNutrientCount) throw FileError(kErrInputPastEnd, path);
    NutrientCaptions captions;
    for (std::size_t i = 0; i < captions.size(); ++i) {
      const std::vector<std::string> fields = ParseFields(lines[kLinesBeforeValues + i]);
      // A missing field gives an empty string, and an empty unit makes Name show the caption
      // without parentheses.
      captions[i].caption = fields.empty() ? "" : Trim(fields[0]);
      captions[i].unit = fields.size() < 2 ? "" : Trim(fields[1]);
    }
    return captions;
  } catch (const FileError& e) {
    ui.Message(NutritionFileMessage(e, "ReadNutriCap"));
    return std::nullopt;
  }
}

}  // namespace mj
