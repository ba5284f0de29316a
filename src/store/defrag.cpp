#include "store/defrag.h"

#include <cmath>
#include <cstdio>

#include "app/app_state.h"
#include "app/context.h"
#include "base/file_error.h"
#include "base/fixed_record_file.h"
#include "base/paths.h"
#include "base/text.h"
#include "platform/shell.h"
#include "platform/ui.h"
#include "store/cookbook.h"
#include "store/cookbook_file.h"
#include "store/recipe_reader.h"
#include "store/recipe_tables_io.h"
#include "store/recipe_writer.h"
#include "store/record_layout.h"

namespace mj {
namespace {

constexpr double kMegabyte = 1024000.0;

double FileMegabytes(const std::string& path) {
  return static_cast<double>(FixedRecordFile(path, 1, FixedRecordFile::Mode::kRead).SizeBytes()) /
         kMegabyte;
}

std::string TwoDecimals(double value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", value);
  return buf;
}

// The fresh files take the old names; each rename replaces its target in one
// step. The old image library stays: the pointers still point into it.
void PutFreshInPlace(const CookbookPaths& fresh, const CookbookPaths& old) {
  const std::pair<const std::string*, const std::string*> files[] = {
      {&fresh.qkf, &old.qkf}, {&fresh.idx, &old.idx}, {&fresh.cdx, &old.cdx},
      {&fresh.cli, &old.cli}, {&fresh.tag, &old.tag}, {&fresh.imx, &old.imx}};
  for (const auto& [from, to] : files) {
    if (FileExists(*from)) {
      if (std::rename(from->c_str(), to->c_str()) != 0) ThrowLastFileError(*to);
    } else {
      RemoveFile(*to);
    }
  }
}

}  // namespace

std::string DefragQuestion(const CookbookState& book, double sizeBefore, bool updateLinks) {
  const double expected = book.NumRecipe * 2860.0 / kMegabyte;
  const double ratio = sizeBefore > 0 ? std::min(expected / sizeBefore, 1.0) : 1.0;
  const long saving = std::lround(100 - 100 * ratio);
  const std::string savingText = saving < 10 ? "less than 10" : "about " + std::to_string(saving);
  const long space = std::lround(2 * sizeBefore + 2);
  const std::string br(kBreak);
  std::string q = "NOTE:" + std::string(kCr) + "You MUST have at least " + std::to_string(space) +
                  "MB free disk space for this operation!" + br;
  if (updateLinks) {
    q += "This routine will update old nutrition links in your cookbook left over from a previous "
         "nutrition database.  This will occur in the context of a defrag operation.  Defragging "
         "recreates your current cookbook to remove empty space left over after recipe "
         "deletions." +
         br +
         "Make sure your cookbook is backed up before defragging. You should not interrupt this "
         "process once it is started.";
  } else {
    q += "Defragging recreates your current cookbook to remove empty space left over after recipe "
         "deletions.  Defragging also slightly improves access efficiency." +
         br +
         "Defragging is recommended only if you really need the disk space, or if you do not "
         "intend to add back as many recipes as you deleted.  This is not an operation to do "
         "frequently.  Make sure your cookbook is backed up before defragging. You should not "
         "interrupt this process once it is started.";
  }
  if (book.NumRecipe > 500)
    q += "This may take a while, based on the size of your current cookbook.";
  q += br + "Your cookbook's disk space requirement will be reduced by " + savingText +
       "% (estimate only) with this defrag operation. ";
  if (saving < 10) q += "Defragging is NOT RECOMMENDED at this time.";
  q += br +
       (updateLinks ? "Continue with nutrition link update and defrag?" : "Continue with defrag?");
  return q;
}

std::optional<DefragSizes> DefragCookbook(Context& ctx, bool updateLinks, DefragMode mode) {
  AppState& state = ctx.state;
  ctx.shell.CloseCookbookWindows();
  const CookbookPaths old = state.cookbook.paths;
  DefragSizes sizes;
  std::optional<CookbookHeader> oldHeader;
  try {
    sizes.before = FileMegabytes(old.qkf);
  } catch (const FileError& e) {
    ctx.ui.Message("VB Error " + std::to_string(e.number()) + " reading cookbook in path " +
                   std::string(kBreak) + old.qkf);
    return std::nullopt;
  }
  if (mode == DefragMode::kPrompt &&
      ctx.ui.AskYesNo(DefragQuestion(state.cookbook, sizes.before, updateLinks), Answer::kNo) !=
          Answer::kYes)
    return std::nullopt;
  if (!(oldHeader = ReadFullCookHeader(old.qkf, ctx.ui))) return std::nullopt;

  // The old cookbook's tables become the source of the copy.
  const int count = state.cookbook.NumRecipe;
  state.second = SecondCookbook{};
  state.second.paths = old;
  state.second.count = count;
  state.second.tables = state.cookbook.tables;
  state.second.categoryNames = state.cookbook.categoryNames;
  std::unique_ptr<Progress> progress;
  if (count > 20)
    progress =
        ctx.ui.StartProgress("Defrag Cookbook: " + FileStem(old.qkf), "Saving indexes... ", false);

  const std::optional<std::string> freshPath = FileNewCook(ctx, Show::kNoShow, false);
  if (!freshPath) return std::nullopt;
  const CookbookPaths fresh = state.cookbook.paths;
  bool copied = false;
  {
    CookbookHeader header = *ReadFullCookHeader(fresh.qkf, ctx.ui);
    header.note = oldHeader->note;
    copied = WriteCookHeader(fresh.qkf, header, ctx.ui);
  }
  try {
    state.cookbook.categoryNames = state.second.categoryNames;
    WriteCategoryNames(fresh.cli, state.cookbook.categoryNames);
    const auto reader = RecipeReader::Open(old.qkf, ctx.ui);
    copied = copied && reader != nullptr;
    RecipeAppender appender(state, ctx.ui);
    for (int i = 1; copied && i <= count; ++i) {
      if (progress && i % 10 == 0) {
        progress->SetStatus("Defragging... " + std::to_string(i) + "/" + std::to_string(count));
        progress->SetPercent(100 * i / count);
      }
      Recipe recipe;
      DirectionLines lines;
      reader->ReadaRecipe(state, i, Rtx::kRT2, recipe, ctx.ui);
      reader->ReadDirections(state, i, Rtx::kRT2, lines, ctx.ui);
      copied = appender.Append(recipe, lines, ExtrasOf(state.second.tables, i));
    }
  } catch (const FileError& e) {
    ctx.ui.Message("VB Error " + std::to_string(e.number()) + " in DefragCookbook." +
                   std::string(kBreak) + fresh.qkf);
    copied = false;
  }
  if (!copied) {
    // The old cookbook is untouched: open it again and drop the fresh copy.
    LoadCookbook(ctx, ListMode::kNoList, old.qkf, Show::kShow);
    for (const std::string* p :
         {&fresh.qkf, &fresh.idx, &fresh.cdx, &fresh.cli, &fresh.tag, &fresh.imx})
      std::remove(p->c_str());
    return std::nullopt;
  }
  try {
    if (progress) progress->SetStatus("Renaming defragged cookbook...");
    PutFreshInPlace(fresh, old);
  } catch (const FileError& e) {
    ctx.ui.Message("VB Error " + std::to_string(e.number()) + " in DefragCookbook." +
                   std::string(kBreak) + e.path());
    return std::nullopt;
  }
  if (progress) progress->SetStatus("Opening defragged cookbook...");
  if (!LoadCookbook(ctx, ListMode::kNoList, old.qkf, Show::kShow)) return std::nullopt;
  state.second = SecondCookbook{};
  sizes.after = FileMegabytes(old.qkf);
  progress.reset();
  if (mode == DefragMode::kPrompt)
    ctx.ui.Message(
        "Defragging complete!" + std::string(kBreak) + "Cookbook:  " + FileStem(old.qkf) +
            std::string(kBreak) + "Size before defrag:  " + TwoDecimals(sizes.before) + " MB" +
            std::string(kCr) + "Size after defrag:     " + TwoDecimals(sizes.after) + " MB",
        Icon::kInformation);
  return sizes;
}

}  // namespace mj
