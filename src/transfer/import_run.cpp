#include "transfer/import_run.h"

#include <filesystem>
#include <fstream>
#include <new>
#include <span>
#include <unordered_set>
#include <vector>

#include "app/app_state.h"
#include "app/context.h"
#include "app/text_editor.h"
#include "base/file_error.h"
#include "base/text.h"
#include "find/categories.h"
#include "find/category_assign.h"
#include "platform/shell.h"
#include "platform/ui.h"
#include "store/cookbook_change.h"
#include "store/recipe_index.h"
#include "store/recipe_writer.h"
#include "transfer/import_lines.h"
#include "transfer/import_reader.h"
#include "transfer/recipe_start.h"
#include "transfer/recipe_text_reader.h"
#include "transfer/text_between_recipes.h"

namespace mj {
namespace {

// The interrupt request and the main window's recipe count are looked at
// after this many recipes.
constexpr int kCheckEvery = 10;
constexpr std::size_t kReadBufferSize = 1 << 16;

RecipeReaderFn ReaderOf(RecipeFormat format) {
  switch (format) {
    case RecipeFormat::kMealMaster:
      return ReadMealMasterRecipe;
    case RecipeFormat::kMasterCook:
      return ReadMasterCookRecipe;
    default:
      return ReadGenericRecipe;
  }
}

// Reads on to the next recipe start line; false at the end of the file.
bool NextStartLine(ImportLines& lines, std::string& line, RecipeFormat& format) {
  while (lines.Next(line)) {
    format = RecipeStartFormat(line);
    if (format != RecipeFormat::kNone) return true;
  }
  return false;
}

// Lines read for a recipe end before the line the reader handed back.
std::span<const std::string> WithoutHandedOnLine(std::span<const std::string> raw,
                                                 const std::optional<std::string>& next,
                                                 std::size_t keep = 0) {
  if (next && raw.size() > keep && raw.back() == *next) raw = raw.first(raw.size() - 1);
  return raw;
}

// The failed recipe's raw lines, its start line always among them.
std::span<const std::string> FailedRecipeLines(const ImportLines& lines,
                                               const std::optional<std::string>& next) {
  return WithoutHandedOnLine(lines.RecipeLines(), next, 1);
}

RecipeStatus TextOutsideStatus(std::string_view firstLine) {
  RecipeStatus status;
  status.status = kStatusFailed;
  status.recipeTitle = "Not a recipe: " + std::string(firstLine);
  return status;
}

// A line longer than any field fails the recipe it stands in, whatever the
// reader made of the line's start.
void FailOverLongLine(ReadResult& result) {
  if (result.outcome == ReadOutcome::kNoRecipe) return;
  if (result.status.recipeTitle.empty())
    result.status.recipeTitle = Trim(result.recipe.recipe.title);
  result.status.format = kFormatLongLine;
  MarkFailed(result);
}

std::string NoRecipesConvertedText(const std::string& path) {
  const std::string brk(kBreak);
  return "No recipes converted!!" + brk + "Recipe import file:" + brk + path + brk +
         "is not in expected format -OR-" + std::string(kCr) +
         "all recipes exceeded MJT limits (100 ingred, 15000 char in directions)" + brk +
         "Would you like to open your import file in the text editor right now?";
}

// One run over one file: the recipes it reads go into the open cookbook
// through one appender, so N recipes cost O(N).
class TextImport {
 public:
  TextImport(Context& ctx, ImportRun& run, ImportOutputFiles& files, Progress& progress,
             const ShowCountersFn& showCounters, CookbookChange& change)
      : ctx_(ctx),
        run_(run),
        files_(files),
        progress_(progress),
        showCounters_(showCounters),
        settings_(ImportSettings::From(ctx.state.settings)),
        change_(change),
        appender_(ctx.state, ctx.ui, &change),
        categories_(ctx.state.cookbook, ctx.state.settings),
        recipesBefore_(ctx.state.cookbook.NumRecipe) {
    if (run_.dupeCheck) IndexTitles();
  }

  // Reads the file to its end (true), an interrupt or a failure to store.
  bool ReadAll(ImportLines& lines) {
    std::string line;
    RecipeFormat format = RecipeFormat::kNone;
    bool more = NextStartLine(lines, line, format);
    while (more) {
      if (!full_ && ctx_.state.cookbook.NumRecipe >= kMaxRecipes) {
        ctx_.ui.Message(MaxRecipesMessage());
        full_ = true;
      }
      lines.BeginRecipe(line);
      ReadResult result = ReaderOf(format)(lines, line, settings_);
      if (lines.RecipeHasCutLine(result.next.has_value())) FailOverLongLine(result);
      if (!Take(result, lines)) return false;
      if (!result.next) {
        more = NextStartLine(lines, line, format);
      } else {
        line = std::move(*result.next);
        if (!result.readerContinues) format = RecipeStartFormat(line);
        more = format != RecipeFormat::kNone || NextStartLine(lines, line, format);
      }
      if (result.outcome != ReadOutcome::kNoRecipe && !AfterRecipe(lines)) return false;
    }
    return true;
  }

  // The recipes, the categories they were given and the category list are
  // one change: the cookbook holds all of the run's recipes or none. The
  // stored count is what the cookbook holds.
  void Finish() {
    CookbookState& book = ctx_.state.cookbook;
    const bool written = appender_.Finish() &&
                         (!categories_.CategoriesAdded() || Putclist(book, ctx_.ui, &change_)) &&
                         Putcdx(book, ctx_.ui, &change_) && Commit();
    if (!written) {
      change_.RollBack(ctx_.ui);
      run_.completed = false;
    }
    run_.counters.stored = book.NumRecipe - recipesBefore_;
    categories_.ReportLimit(ctx_.ui);
    ctx_.shell.ShowRecipeCount(book.NumRecipe);
  }

 private:
  bool Commit() {
    try {
      change_.Commit();
      return true;
    } catch (const FileError& e) {
      ctx_.ui.Message(WriteFailureMessage(e, "ImportTextFile"));
      return false;
    }
  }

  void IndexTitles() {
    const RecipeTable& index = ctx_.state.cookbook.tables.RT;
    titles_.reserve(index.size() * 2 + 1024);
    for (const RecipeIndexEntry& entry : index) titles_.insert(Trim(entry.name));
  }

  // Counts and files one reader's result; false when storing failed.
  bool Take(ReadResult& result, const ImportLines& lines) {
    ImportCounters& counts = run_.counters;
    RecipeStatus& status = result.status;
    switch (result.outcome) {
      case ReadOutcome::kNoRecipe:
        return true;
      case ReadOutcome::kFailed:
        ++counts.failed;
        status.status = kStatusFailed;
        files_.AddFailed(FormatStatusLine(status), FailedRecipeLines(lines, result.next));
        return true;
      case ReadOutcome::kRecipe:
        break;
    }
    PortableRecipe& recipe = result.recipe;
    std::string title = Trim(recipe.recipe.title);
    if (status.recipeTitle.empty()) status.recipeTitle = title;
    if (run_.dupeCheck && titles_.count(title) > 0) {
      ++counts.duplicates;
      ++counts.passed;
      status.status = kStatusDuplicate;
      files_.AddPassed(FormatStatusLine(status));
      ReportTextOutside(lines, result.next);
      return true;
    }
    if (full_) {
      ++counts.failed;
      ++counts.cookbookFull;
      status.status = kStatusCookbookFull;
      files_.AddFailed(FormatStatusLine(status), FailedRecipeLines(lines, result.next));
      return true;
    }
    if (!appender_.Append(recipe.recipe, recipe.directions)) return false;
    const int number = ctx_.state.cookbook.NumRecipe;
    for (const std::string& name : recipe.categories)
      categories_.AssignImportedCategory(number, name);
    if (run_.dupeCheck) titles_.insert(std::move(title));
    ++counts.passed;
    ++counts.stored;
    files_.AddPassed(FormatStatusLine(status));
    for (const std::string& message : result.messages) ctx_.ui.Message(message);
    ReportTextOutside(lines, result.next);
    return true;
  }

  // Text passed over after a recipe's end is listed as failed and kept in
  // the failed-import file; a failed recipe's raw lines hold it already.
  void ReportTextOutside(const ImportLines& lines, const std::optional<std::string>& next) {
    const std::span<const std::string> skipped = WithoutHandedOnLine(lines.LinesAfterBody(), next);
    const std::optional<std::string_view> text = FirstTextLine(skipped);
    if (!text) return;
    ++run_.counters.failed;
    ++run_.counters.textOutside;
    files_.AddFailed(FormatStatusLine(TextOutsideStatus(*text)), skipped);
  }

  // False when the user asked to stop.
  bool AfterRecipe(const ImportLines& lines) {
    const int percent = lines.PercentRead();
    if (percent != percent_) progress_.SetPercent(percent_ = percent);
    if (showCounters_) showCounters_(run_.counters);
    if ((run_.counters.passed + run_.counters.failed) % kCheckEvery != 0) return true;
    ctx_.shell.ShowRecipeCount(ctx_.state.cookbook.NumRecipe);
    if (!progress_.InterruptRequested()) return true;
    run_.interrupted = true;
    return false;
  }

  Context& ctx_;
  ImportRun& run_;
  ImportOutputFiles& files_;
  Progress& progress_;
  const ShowCountersFn& showCounters_;
  ImportSettings settings_;
  CookbookChange& change_;
  RecipeAppender appender_;
  CategoryImportRun categories_;
  // The trimmed titles of the cookbook, those stored by this run included.
  std::unordered_set<std::string> titles_;
  const int recipesBefore_;
  // The cookbook holds the most recipes it can; the user was told so.
  bool full_ = false;
  int percent_ = -1;
};

std::string RunErrorText(const FileError& e) {
  return "Error " + std::to_string(e.number()) + " in ImprtGo2" + std::string(kBreak) + e.path();
}

// Nothing was stored: the user may want to look at the file. Opening an
// editor is an action, so the default button leaves the file alone.
void OfferToEdit(Context& ctx, const std::string& path) {
  if (ctx.ui.AskYesNoCancel(NoRecipesConvertedText(path), Answer::kNo, Icon::kQuestion, path) !=
      Answer::kYes)
    return;
  OpenImportFileInEditor(ctx, path);
}

}  // namespace

bool OpenImportFileInEditor(Context& ctx, const std::string& path) {
  if (OpenInTextEditor(ctx.state.settings, ctx.launcher, path)) return true;
  ctx.ui.Message(
      "Error opening default text editor.  Check setting in Options...Text Editor, and make sure "
      "the file you specify exists.");
  return false;
}

bool EveryRecipeTaken(const ImportRun& run) {
  const ImportCounters& counts = run.counters;
  return run.completed && counts.failed == 0 && counts.passed > 0;
}

bool ImportDupeCheck(const Settings& settings) {
  return settings.Get("ImpExpDupeCheck") != "no";
}

ImportRun ImportTextFile(Context& ctx, const std::string& path, Progress& progress,
                         const ShowCountersFn& showCounters) {
  ImportRun run;
  run.source = path;
  run.target = ctx.state.cookbook.paths.qkf;
  run.dupeCheck = ImportDupeCheck(ctx.state.settings);
  run.files = StatusFilePaths(ctx.state.folders);
  const std::optional<std::string> failedFile = FailedImportFileName(path, run.target, ctx.ui);
  if (!failedFile) return run;
  run.files.failedRecipes = *failedFile;
  const std::unique_ptr<CookbookChange> change =
      CookbookChange::Begin(ctx.state.cookbook, ctx.ui, CookbookChange::Check::kStructures,
                            CookbookChange::Tables::kAppendsOnly);
  if (!change) return run;
  try {
    std::vector<char> buffer(kReadBufferSize);
    std::ifstream in;
    in.rdbuf()->pubsetbuf(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    in.open(path, std::ios::binary);
    if (!in) ThrowLastFileError(path);
    std::error_code sizeError;
    const std::uintmax_t size = std::filesystem::file_size(path, sizeError);
    ImportOutputFiles files(run.files);
    run.started = true;
    ImportLines lines(in, sizeError ? 0 : size);
    TextImport import(ctx, run, files, progress, showCounters, *change);
    // Whatever stops the reading, the recipes stored so far keep their
    // categories.
    try {
      const bool readToEnd = import.ReadAll(lines);
      // A stream that cannot be read on ends as the file's end would.
      if (in.bad()) throw FileError(kErrDeviceIo, path);
      run.completed = readToEnd;
    } catch (const std::bad_alloc&) {
      ctx.ui.Message(
          "Out of memory performing conversion.  Check results. Break into smaller files next "
          "time.");
    } catch (const FileError& e) {
      ctx.ui.Message(RunErrorText(e));
    }
    import.Finish();
    files.Close();
  } catch (const FileError& e) {
    ctx.ui.Message(RunErrorText(e));
  }
  progress.SetPercent(100);
  // A run that failed to store has said why; the file is not to blame.
  if (run.started && run.completed && run.counters.stored == 0 && run.counters.duplicates == 0)
    OfferToEdit(ctx, path);
  return run;
}

}  // namespace mj
