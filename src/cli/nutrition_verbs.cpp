// marjolet-cli "nutrition": the nutrition databases (finding foods,
// linking an ingredient line to one, rebuilding the databases), and the
// analysis of recipes against them. Each subverb is a Verb of its own; the
// "nutrition" verb hands its operands to the one they name.
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iostream>

#include "app/app_state.h"
#include "app/context.h"
#include "base/cp1252.h"
#include "base/paths.h"
#include "base/text.h"
#include "cli/verbs.h"
#include "nutrition/nutrition_build.h"
#include "nutrition/nutrition_db.h"
#include "nutrition/nutrition_index.h"
#include "nutrition/nutrition_list.h"
#include "platform/ui.h"
#include "recipe/editor_save.h"
#include "recipe/editor_session.h"

namespace mj::cli {
namespace {

// "M2^01001  butter,with salt".
std::string FoodLine(const NutritionIndexEntry& entry) {
  return entry.Key() + "^" + entry.code + "  " + Trim(entry.description);
}

bool HoldsEveryWord(std::string_view description, const std::vector<std::string>& words) {
  return std::all_of(words.begin(), words.end(),
                     [&](const std::string& word) { return Contains(description, word); });
}

// Operand: the text; every word of it must be in the food's description.
int Find(Context& ctx, const Arguments& args) {
  if (args.operands.size() != 1) return kExitUsage;
  std::vector<std::string> words = Split(LowerCase(Utf8ToCp1252(args.operands[0])), ' ');
  std::erase(words, "");
  if (words.empty()) return kExitUsage;
  const std::optional<NutritionItemList> list =
      LoadNutritionList(NutritionPathsOf(ctx.state.folders), "", ctx.ui);
  if (!list) return kExitFailed;
  for (const NutritionIndexEntry& entry : list->entries)
    if (HoldsEveryWord(entry.description, words)) PrintLine(FoodLine(entry));
  return kExitOk;
}

// A key as the item list shows it: "M123", or "M123^01001" with the code.
struct FoodKey {
  char letter = ' ';
  std::int64_t record = 0;
  std::string code;  // empty when the key has none
};

std::optional<FoodKey> ReadFoodKey(const std::string& text, Ui& ui) {
  const std::size_t caret = std::min(text.find('^'), text.size());
  FoodKey key;
  bool read = caret > 1;
  if (read) {
    const char* end = text.data() + caret;
    const auto [last, error] = std::from_chars(text.data() + 1, end, key.record);
    read = error == std::errc() && last == end && key.record >= 0;
  }
  if (!read) {
    ui.Message("Not a nutrition key: " + text +
               " (a database letter and a record number, such as M123 or M123^01001).");
    return std::nullopt;
  }
  key.letter = text[0];
  if (caret < text.size()) key.code = text.substr(caret + 1);
  return key;
}

// The link text for the key: the item it names must be kept, and a code
// given with the key must be the item's. Record 0 unlinks.
std::optional<std::string> LinkForKey(const Folders& folders, const FoodKey& key, Ui& ui) {
  if (key.record == 0) return std::string(kUnlinked);
  NutritionDatabases open(NutritionPathsOf(folders));
  const std::optional<NutritionItem> item = ReadNutriRec(open, key.letter, key.record, ui);
  if (!item) return std::nullopt;
  const std::string keyText = key.letter + std::to_string(key.record);
  if (!item->Kept()) {
    const NutritionDatabase* db = open.Of(key.letter);
    if (db != nullptr && db->header().HoldsRecord(key.record))
      ui.Message("Record no longer exists (deleted).");
    else
      ui.Message("No nutrition item " + keyText + ".");
    return std::nullopt;
  }
  if (!key.code.empty() && key.code != item->code) {
    ui.Message("The nutrition item " + keyText + " has the code " + item->code + ", not " +
               key.code + ".");
    return std::nullopt;
  }
  return keyText + "^" + item->code;
}

// Operands: the cookbook, the recipe number, the ingredient line and the key.
int Link(Context& ctx, const Arguments& args) {
  if (args.operands.size() != 4) return kExitUsage;
  const std::optional<FoodKey> key = ReadFoodKey(Utf8ToCp1252(args.operands[3]), ctx.ui);
  if (!key) return kExitFailed;
  const std::optional<std::string> link = LinkForKey(ctx.state.folders, *key, ctx.ui);
  if (!link) return kExitFailed;
  Arguments recipeOperands = args;
  recipeOperands.operands.resize(2);
  const std::optional<WholeRecipe> read = LoadRecipeOperand(ctx, recipeOperands);
  if (!read) return kExitFailed;
  const std::vector<IngredientLine>& lines = read->recipe.ingredients;
  const std::string& lineText = args.operands[2];
  const int line = std::atoi(lineText.c_str());
  if (std::to_string(line) != lineText || line < 1 || line > static_cast<int>(lines.size())) {
    ctx.ui.Message("No ingredient line " + lineText + " in recipe " + args.operands[1] + " (1 to " +
                   std::to_string(lines.size()) + ").");
    return kExitFailed;
  }
  const IngredientLine& linked = lines[static_cast<std::size_t>(line - 1)];
  if (linked.IsSectionHeading()) {
    ctx.ui.Message("Ingredient line " + lineText + " heads a section: it is no food.");
    return kExitFailed;
  }
  if (linked.link.Text() == *link) {
    PrintLine("unchanged, not saved");
    return kExitOk;
  }
  EditorSession session = EditorSession::ForRecipe(read->J, read->recipe, read->directions);
  session.lines[static_cast<std::size_t>(line - 1)].link = *link;
  session.changed = true;
  if (!LoadRecipeDroplists(ctx) || SaveFromEditor(ctx, session) != SaveResult::kSaved)
    return kExitFailed;
  PrintLine("saved as recipe " + std::to_string(session.J));
  return kExitOk;
}

// The main database from the shipped table, then every index.
int Rebuild(Context& ctx, const Arguments& args) {
  if (!args.operands.empty()) return kExitUsage;
  const Folders& folders = ctx.state.folders;
  const NutritionPaths paths = NutritionPathsOf(folders);
  const bool built =
      ReadNutri(paths, folders.InProgram(kNutrientTableName), BuildQuestion::kNoAsk, ctx.ui);
  const bool indexed = RebuildNutritionIndexes(paths, ctx.ui);
  return built && indexed ? kExitOk : kExitFailed;
}

// Every subverb of "nutrition": the databases' and the analysis'.
std::vector<Verb> NutritionSubverbs() {
  std::vector<Verb> all = NutritionDatabaseVerbs();
  for (Verb& verb : NutritionAnalysisVerbs()) all.push_back(std::move(verb));
  return all;
}

// The "nutrition" verb takes the options of all its subverbs; one that the
// named subverb does not know would be dropped without a word.
bool OnlyOwnOptions(const Verb& sub, const Arguments& args) {
  for (const auto& [option, value] : args.options)
    if (option.rfind("--", 0) == 0 && !Contains(sub.usage, option) && option != "--user-dir" &&
        option != "--yes" && option != "--no") {
      std::cerr << "marjolet-cli: " << sub.usage << ": unknown option '" << option << "'\n";
      return false;
    }
  return true;
}

int Nutrition(Context& ctx, const Arguments& args) {
  if (args.operands.empty()) return kExitUsage;
  for (const Verb& sub : NutritionSubverbs()) {
    if (sub.name != args.operands.front()) continue;
    if (!OnlyOwnOptions(sub, args)) return kExitUsage;
    Arguments subArgs = args;
    subArgs.operands.erase(subArgs.operands.begin());
    ctx.state.cookbookLockMode = sub.cookbookLock;
    return sub.run(ctx, subArgs);
  }
  return kExitUsage;
}

}  // namespace

std::vector<Verb> NutritionDatabaseVerbs() {
  return {
      {"find",
       "nutrition find TEXT",
       "the foods of the nutrition databases whose description holds every word of TEXT, a "
       "line each: the key (database letter, record number, \"^\", code) and the description",
       {},
       Find,
       LockMode::kShared},
      {"link",
       "nutrition link COOKBOOK N LINE KEY",
       "link ingredient line LINE of recipe N to the food KEY (M123 or M123^01001; M0 "
       "unlinks) and save the recipe, which becomes the cookbook's last",
       {},
       Link},
      {"rebuild",
       "nutrition rebuild",
       "build the main nutrition database again from the shipped table, and rebuild the "
       "indexes of the user's and imported databases",
       {},
       Rebuild,
       LockMode::kShared},
  };
}

std::vector<Verb> NutritionVerbs() {
  std::string usage;
  std::string summary = "the nutrition databases and analysis:";
  for (const Verb& sub : NutritionSubverbs()) {
    usage += (usage.empty() ? "" : " | ") + sub.usage;
    summary += "\n      " + sub.usage + ": " + sub.summary;
  }
  return {{"nutrition", usage, summary, {}, Nutrition}};
}

}  // namespace mj::cli
