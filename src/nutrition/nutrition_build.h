#pragma once
// Building the main nutrition database ("main.ndb" and "main.nix") from the
// nutrient table the program ships ("abbrevgh.txt": one line per food, 37
// comma-separated fields: code, description, 30 values per 100 g, the two
// household measures with their gram weights, the refuse percentage).
#include <optional>
#include <string>
#include <string_view>

#include "nutrition/nutrition_item.h"

namespace mj {

struct Folders;
struct NutritionPaths;
class Ui;

inline constexpr int kNutrientTableFields = 37;
inline constexpr const char* kNutrientTableName = "abbrevgh.txt";

// One line of the table as a main item (description lower-cased, letter
// 'M', kept); nullopt for a line without its 37 fields or with a value that
// is not a number (a missing value, an empty field, counts as 0).
std::optional<NutritionItem> ParseNutrientTableLine(std::string_view line);

enum class BuildQuestion { kAsk, kNoAsk };

// `ReadNutri`: builds the main database and its index from the table, both
// put in place whole, with the progress window "Nutrition Database
// Creation" and the closing count. kAsk first asks whether to go on. Lines
// that do not read are skipped and named in one message. False when it was
// declined or failed (after the message); the old files then stay.
bool ReadNutri(const NutritionPaths& paths, const std::string& tablePath, BuildQuestion question,
               Ui& ui);

// Start-up: when "main.ndb" is missing, or cannot be read as a database,
// says so and builds it from the program folder's table without asking; a
// missing "main.nix" alone is rebuilt from the database.
void BuildMainDatabaseAtStart(const Folders& folders, Ui& ui);

}  // namespace mj
