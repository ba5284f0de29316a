/*
 * Runs a nutrition analysis over either the recipe being edited or the recipes of a selection.
 * AnalysisSession::Start first checks that the main database exists and holds items. It then
 * builds a session that holds the databases, the unit conversion table and a progress window. Add
 * shows each recipe's title and percentage, then passes the recipe to the analysis, and Totals
 * reads the sums at the end. The session lives in a unique_ptr inside each entry function, so the
 * progress window and the open databases close when that function returns.
 */
#include "nutrition/nutrition_analysis_run.h"

#include <memory>

#include "app/app_state.h"
#include "app/folders.h"
#include "base/file_error.h"
#include "base/paths.h"
#include "base/text.h"
#include "nutrition/nutrition_db.h"
#include "platform/ui.h"
#include "print/recipe_print_source.h"
#include "shop/unit_conversions.h"

namespace mj {
namespace {

// The recipe title is cut to this many characters in the progress status line.
constexpr std::size_t kShownNameLength = 40;

bool MainDatabaseReady(const NutritionPaths& paths, Ui& ui) {
  if (!FileExists(paths.mainData)) {
    ui.Message("MJT main nutrition database does not exist.");
    return false;
  }
  try {
    // A header count of 0 is reported as an empty database. A FileError from a damaged header is
    // reported under the operation name "Analyze".
    if (ReadNutritionHeader(paths.mainData).items > 0) return true;
    ui.Message("MJT main nutrition database is empty.");
  } catch (const FileError& e) {
    ui.Message(NutritionFileMessage(e, "Analyze"));
  }
  return false;
}

// Without a readable table the measures and mass units still weigh most
// lines; the rest are listed as omissions.
ConversionTable AnalysisConversions(const Folders& folders, Ui& ui) {
  const std::string path = folders.InUser(std::string(kConversionsFileName));
  // A missing conversions file is not an error: the table is empty and no message is shown. An
  // unreadable file gets a message first and also yields an empty table.
  if (!FileExists(path)) return {};
  std::optional<ConversionTable> table = ReadConversions(path);
  if (!table) {
    ui.Message(std::string(kConversionsUnreadable));
    return {};
  }
  return std::move(*table);
}

// What an analysis reads besides the recipes, open while it runs.
class AnalysisSession {
 public:
  static std::unique_ptr<AnalysisSession> Start(const Folders& folders, AnalysisMode mode, Ui& ui) {
    const NutritionPaths paths = NutritionPathsOf(folders);
    // MainDatabaseReady has already shown its message, so the caller only sees nullptr.
    if (!MainDatabaseReady(paths, ui)) return nullptr;
    return std::unique_ptr<AnalysisSession>(new AnalysisSession(folders, paths, mode, ui));
  }

  bool Add(const Recipe& recipe, int percent) {
    progress_->SetStatus("Analysing:  " + Trim(recipe.title).substr(0, kShownNameLength) + "...");
    progress_->SetPercent(percent);
    // The result of AddRecipe decides whether the run goes on; both entry functions return nullopt
    // once it is false.
    return analysis_.AddRecipe(recipe);
  }
  const NutritionTotals& Totals() const { return analysis_.Totals(); }

 private:
  // databases_ must be declared before analysis_, because the reader lambda captures this and
  // reads databases_. The lambda turns a link into a ReadNutriRec call, using the first character
  // of link.database as the letter and link.food as the record.
  AnalysisSession(const Folders& folders, const NutritionPaths& paths, AnalysisMode mode, Ui& ui)
      : databases_(paths),
        analysis_(
            [this, &ui](const NutritionLink& link) {
              return ReadNutriRec(databases_, link.database.front(), link.food, ui);
            },
            AnalysisConversions(folders, ui), mode, ui),
        progress_(ui.StartProgress("Analysing Nutrition", "Analysing:  ", false)) {}

  NutritionDatabases databases_;
  NutritionAnalysis analysis_;
  std::unique_ptr<Progress> progress_;
};

}  // namespace

std::optional<NutritionAnalysisResult> AnalyseRecipeNutrition(const Folders& folders,
                                                              const Recipe& recipe,
                                                              AnalysisMode mode, Ui& ui) {
  const std::unique_ptr<AnalysisSession> session = AnalysisSession::Start(folders, mode, ui);
  // A single recipe is shown at 0 percent.
  if (!session || !session->Add(recipe, 0)) return std::nullopt;
  // A single recipe has nothing to skip.
  return NutritionAnalysisResult{session->Totals(), 0};
}

std::optional<NutritionAnalysisResult> AnalyseSelectionNutrition(
    AppState& state, const std::vector<RecipePrintEntry>& entries, AnalysisMode mode, Ui& ui) {
  const std::unique_ptr<AnalysisSession> session = AnalysisSession::Start(state.folders, mode, ui);
  if (!session) return std::nullopt;
  RecipePrintSource recipes(state, ui);
  NutritionAnalysisResult result;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    PrintedRecipe read;
    // An unreadable entry is counted in skipped and never reaches the analysis or the progress
    // bar.
    if (!recipes.Read(entries[i], read)) {
      ++result.skipped;
      continue;
    }
    // The percentage is taken before the entry is added: for example, entry 3 of 8 shows 300/8 =
    // 37. The last entry therefore shows below 100.
    if (!session->Add(read.recipe, static_cast<int>(100 * i / entries.size()))) return std::nullopt;
  }
  result.totals = session->Totals();
  return result;
}

}  // namespace mj
