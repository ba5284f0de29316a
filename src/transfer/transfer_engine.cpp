#include "transfer/transfer_engine.h"

#include <memory>
#include <unordered_set>

#include "app/app_state.h"
#include "app/context.h"
#include "base/cp1252.h"
#include "base/file_error.h"
#include "base/text.h"
#include "find/categories.h"
#include "find/category_assign.h"
#include "platform/shell.h"
#include "platform/ui.h"
#include "store/cookbook.h"
#include "store/cookbook_change.h"
#include "store/cookbook_paths.h"
#include "store/image_library.h"
#include "store/recipe_index.h"
#include "store/recipe_reader.h"
#include "store/recipe_writer.h"
#include "store/second_cookbook.h"
#include "transfer/edit_as_text.h"
#include "transfer/export_settings.h"
#include "transfer/generic_writer.h"
#include "transfer/mm_writer.h"
#include "transfer/picture_copy.h"
#include "transfer/portable_recipe_io.h"
#include "transfer/text_output.h"
#include "transfer/transfer_queue.h"

namespace mj {
namespace {

// The progress label names the items done before items 1, 11, 21, ...
constexpr int kStatusEvery = 10;
std::string ProgressCaption(TransferMode mode) {
  const std::string word = OperationWord(mode);
  // "Move" loses its "e" before "ing".
  return (mode == TransferMode::kMove ? word.substr(0, word.size() - 1) : word) +
         "ing Selected Recipes";
}

// A number in the sign-or-blank form: one leading blank when not negative.
std::string SignOrBlank(int n) {
  return (n >= 0 ? " " : "") + std::to_string(n);
}

std::string TitleKey(std::string_view title) {
  return LowerCase(Trim(title));
}

// One run of the engine over its entries. `work` holds the target cookbook
// (an import's: the open one) and, as its second cookbook, the source of the
// entry being taken.
class TransferRun {
 public:
  TransferRun(Context& ctx, const TransferJob& job, AppState& work)
      : ctx_(ctx), job_(job), work_(work), categories_(work.cookbook, ctx.state.settings) {}

  TransferResult Run(const std::vector<std::string>& entries);

 private:
  bool Converting() const { return job_.mode == TransferMode::kConvert; }
  // False after the message when the text file is one of the files of a
  // cookbook the entries come from.
  bool TextTargetOutsideSources(const std::vector<std::string>& entries) const;
  const std::string& Output() const {
    return Converting() ? job_.target : work_.cookbook.paths.qkf;
  }
  // False when the run ends here.
  bool Take(const std::string& text);
  bool OpenSource(const std::string& cookbook);
  bool Store(const QueueEntry& entry, PortableRecipe& recipe);
  bool Write(const PortableRecipe& recipe);
  void FinishCookbook();
  void FinishText();

  Context& ctx_;
  const TransferJob& job_;
  AppState& work_;
  CategoryImportRun categories_;
  ExportSettings exportSettings_;
  std::unique_ptr<CookbookChange> change_;
  std::unique_ptr<RecipeAppender> appender_;
  std::unique_ptr<PictureCopier> pictures_;
  std::unique_ptr<TextOutput> text_;
  std::unique_ptr<RecipeReader> reader_;
  std::string source_;  // the cookbook loaded as the second one last
  // Its recipes are skipped: it is the file being written.
  bool sourceIsOutput_ = false;
  std::unordered_set<std::string> titles_;
  int startCount_ = 0;
  // Each moved recipe with its number in the target: a group the appender
  // could not write takes its recipes out of the result again.
  std::vector<std::pair<std::pair<std::string, int>, int>> arrived_;
  TransferResult result_;
};

TransferResult TransferRun::Run(const std::vector<std::string>& entries) {
  Ui& ui = ctx_.ui;
  if (entries.empty()) {
    ui.Message("No recipe(s) in transfer list.");
    return result_;
  }
  if (Converting()) {
    if (!TextTargetOutsideSources(entries)) {
      result_.stopped = true;
      return result_;
    }
    try {
      text_ = std::make_unique<TextOutput>(job_.target, job_.append);
    } catch (const FileError&) {
      ui.Message("Error opening" + std::string(kBreak) + job_.target + std::string(kBreak) +
                 "It may be in use by" + std::string(kCr) + "another application.");
      result_.stopped = true;
      return result_;
    }
    exportSettings_ = ReadExportSettings(ctx_.state.settings);
  } else {
    // The recipes, their pictures and categories arrive as one change: the
    // target holds all of them or none.
    change_ = CookbookChange::Begin(work_.cookbook, ui, CookbookChange::Check::kStructures,
                                    CookbookChange::Tables::kAppendsOnly);
    if (!change_) {
      result_.stopped = true;
      return result_;
    }
    appender_ = std::make_unique<RecipeAppender>(work_, ui, change_.get());
    pictures_ = std::make_unique<PictureCopier>(*change_);
    startCount_ = work_.cookbook.NumRecipe;
    if (!job_.fast)
      for (const RecipeIndexEntry& entry : work_.cookbook.tables.RT)
        titles_.insert(TitleKey(entry.name));
  }

  const int total = static_cast<int>(entries.size());
  const auto progress = ui.StartProgress(ProgressCaption(job_.mode), "One moment please...", true);
  for (int done = 0; done < total; ++done) {
    if (done % kStatusEvery == 0) {
      progress->SetStatus("One moment please... " + std::to_string(done) + "/" +
                          std::to_string(total));
      if (job_.mode == TransferMode::kImport) ctx_.shell.ShowRecipeCount(work_.cookbook.NumRecipe);
    }
    progress->SetPercent(100 * done / total);
    if (progress->InterruptRequested()) {
      ui.Message(OperationWord(job_.mode) + " interrupted!");
      result_.stopped = true;
      break;
    }
    ++result_.taken;
    if (!Take(entries[static_cast<std::size_t>(done)])) {
      result_.stopped = true;
      break;
    }
  }
  progress->SetPercent(100);
  if (Converting())
    FinishText();
  else
    FinishCookbook();
  return result_;
}

bool TransferRun::Take(const std::string& text) {
  Ui& ui = ctx_.ui;
  const std::optional<QueueEntry> entry = ParseQueueEntry(text);
  if (!entry) {
    ui.Message("cmdFileMerge: Error... Tab4 not found on lstFileMergeInto list item=" +
               std::string(kBreak) + text + std::string(kBreak) +
               "Check this recipe's name for illegal characters like an @ sign");
    ++result_.unread;
    return true;
  }
  if (entry->cookbook != source_ && !OpenSource(entry->cookbook)) return false;
  if (sourceIsOutput_) {
    ++result_.duplicates;
    return true;
  }
  if (!Converting()) {
    if (!job_.fast && titles_.count(TitleKey(entry->name)) > 0) {
      ++result_.duplicates;
      return true;
    }
    if (work_.cookbook.NumRecipe >= kMaxRecipes) {
      ui.Message(MaxRecipesMessage("Merging another recipe"));
      return false;
    }
  }
  PortableRecipe recipe;
  // A recipe that cannot be read whole is left out (the reader has said why).
  if (!LoadPortableRecipe(*reader_, work_, Rtx::kRT2, entry->number, recipe, ui)) {
    ++result_.unread;
    return true;
  }
  return Converting() ? Write(recipe) : Store(*entry, recipe);
}

bool TransferRun::TextTargetOutsideSources(const std::vector<std::string>& entries) const {
  std::unordered_set<std::string> checked;
  for (const std::string& text : entries) {
    const std::optional<QueueEntry> entry = ParseQueueEntry(text);
    if (!entry || !checked.insert(entry->cookbook).second) continue;
    if (!CheckNotCookbookFile(job_.target, SetCookbookPaths(entry->cookbook), ctx_.ui))
      return false;
  }
  return true;
}

bool TransferRun::OpenSource(const std::string& cookbook) {
  reader_.reset();
  source_.clear();
  if (!LoadSecondCookbook(work_, cookbook, ctx_.ui) ||
      !(reader_ = RecipeReader::Open(work_.second.paths.qkf, ctx_.ui))) {
    ctx_.ui.Message("Error opening cookbook: " + cookbook);
    return false;
  }
  source_ = cookbook;
  sourceIsOutput_ = SameFile(cookbook, Output());
  if (pictures_) pictures_->SetSource(work_.second.paths.ima);
  return true;
}

bool TransferRun::Store(const QueueEntry& entry, PortableRecipe& recipe) {
  RecipeExtras extras;
  const ImageTable& MT2 = work_.second.tables.MT;
  if (entry.number <= static_cast<int>(MT2.size()))
    extras.image = pictures_->Copy(MT2[static_cast<std::size_t>(entry.number - 1)], ctx_.ui);
  if (pictures_->TargetFailed()) return false;
  if (!appender_->Append(recipe.recipe, recipe.directions, extras)) return false;
  const int J = work_.cookbook.NumRecipe;
  if (!job_.fast) titles_.insert(TitleKey(recipe.recipe.title));
  for (const std::string& name : recipe.categories) categories_.AssignImportedCategory(J, name);
  arrived_.push_back({{entry.cookbook, entry.number}, J});
  return true;
}

bool TransferRun::Write(const PortableRecipe& recipe) {
  std::string& out = text_->buffer();
  if (job_.format == TextFormat::kMealMaster)
    CvrtQK2MM(recipe, exportSettings_, ctx_.ui, out);
  else
    CvrtQK2Gen(recipe, exportSettings_, job_.noLineBreaks, ctx_.ui, out);
  ++result_.added;
  try {
    text_->Flush();
    return true;
  } catch (const FileError& e) {
    ctx_.ui.Message("mnuFileMerg: Error " + std::to_string(e.number()) + " in ConvertQK2MMF" +
                    std::string(kBreak) + job_.target);
    // The file is as it was before the run: none of its recipes are in it.
    text_.reset();
    result_.added = 0;
    return false;
  }
}

void TransferRun::FinishCookbook() {
  Ui& ui = ctx_.ui;
  CookbookState& book = work_.cookbook;
  // The appender has written each recipe's tag and picture pointer; the
  // categories it was given come last.
  // A write that failed undoes the run; an interrupt keeps what arrived.
  bool written = appender_->Finish() && !pictures_->TargetFailed();
  appender_.reset();
  pictures_.reset();
  written = written && (!categories_.CategoriesAdded() || Putclist(book, ui, change_.get())) &&
            Putcdx(book, ui, change_.get());
  try {
    if (written) change_->Commit();
  } catch (const FileError& e) {
    ui.Message(WriteFailureMessage(e, "FileMerge"));
    written = false;
  }
  if (!written) {
    change_->RollBack(ui);
    result_.stopped = true;
  }
  change_.reset();
  if (job_.mode == TransferMode::kImport) ctx_.shell.ShowRecipeCount(book.NumRecipe);

  result_.added = book.NumRecipe - startCount_;
  for (const auto& [source, J] : arrived_)
    if (J <= book.NumRecipe) result_.moved.push_back(source);
  std::string summary;
  // The summary counts every entry left out as a duplicate, as it always has.
  const int notAdded = result_.duplicates + result_.unread;
  if (notAdded > 0)
    summary =
        SignOrBlank(notAdded) + " duplicate(s) found in selected recipes." + std::string(kCr) + " ";
  summary += SignOrBlank(result_.added) + " of " + SignOrBlank(result_.taken) +
             " selected recipes added to " +
             (job_.mode == TransferMode::kImport ? "current cookbook." : "cookbook.");
  ui.Message(summary, Icon::kInformation);
  categories_.ReportLimit(ui);
  result_.categoryLimitReached = categories_.LimitReached();
}

void TransferRun::FinishText() {
  if (!text_) return;
  try {
    text_->Close();
  } catch (const FileError& e) {
    ctx_.ui.Message("mnuFileMerg: Error " + std::to_string(e.number()) + " in ConvertQK2MMF" +
                    std::string(kBreak) + job_.target);
    text_.reset();
    result_.added = 0;
    result_.stopped = true;
    return;
  }
  text_.reset();
  if (!job_.askToEdit) return;
  const std::string lead =
      job_.format == TextFormat::kMealMaster ? "MJT to MM:  " : "MJT to Generic:  ";
  if (ctx_.ui.AskYesNo(lead + "Transfer complete!" + std::string(kBreak) +
                       "Edit the export file?") == Answer::kYes)
    ShowInTextEditor(ctx_, job_.target);
}

}  // namespace

std::string OperationWord(TransferMode mode) {
  switch (mode) {
    case TransferMode::kExport:
      return "Export";
    case TransferMode::kConvert:
      return "Convert";
    case TransferMode::kMove:
      return "Move";
    case TransferMode::kImport:
      break;
  }
  return "Import";
}

TransferResult RunTransfer(Context& ctx, const TransferJob& job,
                           const std::vector<std::string>& entries) {
  if (job.mode == TransferMode::kImport) return TransferRun(ctx, job, ctx.state).Run(entries);
  // Exports and conversions work beside the open cookbook, which stays
  // open and as it was.
  AppState work;
  work.folders = ctx.state.folders;
  work.settings = ctx.state.settings;
  if (job.mode != TransferMode::kConvert && !entries.empty()) {
    Shell quiet;
    Context targetCtx{work, ctx.ui, quiet, ctx.clock, ctx.launcher};
    if (!LoadCookbook(targetCtx, ListMode::kNoList, job.target, Show::kNoShow)) {
      ctx.ui.Message("Error opening cookbook: " + job.target);
      TransferResult failed;
      failed.stopped = true;
      return failed;
    }
  }
  return TransferRun(ctx, job, work).Run(entries);
}

}  // namespace mj
