#include "store/rebuild_index.h"

#include <memory>
#include <optional>

#include "app/app_state.h"
#include "app/context.h"
#include "base/file_error.h"
#include "base/fixed_record_file.h"
#include "base/mapped_file.h"
#include "base/paths.h"
#include "base/text.h"
#include "platform/shell.h"
#include "platform/ui.h"
#include "store/cookbook.h"
#include "store/cookbook_change.h"
#include "store/cookbook_file.h"
#include "store/image_library.h"
#include "store/recipe_chain.h"
#include "store/recipe_reader.h"
#include "store/recipe_tables_io.h"
#include "store/record_layout.h"

namespace mj {
namespace {

// The index entry of the recipe whose head record is `head`; nullopt when
// its chain is broken. A chain whose directions end early keeps the lines
// it has, its last one ending it.
std::optional<RecipeIndexEntry> EntryAt(const RecordView& file, std::int32_t head, Ui& ui) {
  const RecipeChain chain = WalkRecipeChain(file, head);
  switch (chain.fault) {
    case RecipeChain::Fault::kBroken:
      return std::nullopt;
    case RecipeChain::Fault::kEarlyEnd:
      ui.Message(
          EarlyDirectionsEndMessage(chain.entry.name, chain.directionsRead, chain.directionCount));
      break;
    case RecipeChain::Fault::kNone:
    case RecipeChain::Fault::kLateEnd:
      break;
  }
  return chain.entry;
}

std::string AbortMessage(int entryNumber) {
  return "RebuildCookIndex:  Possible bad record number reading ingredients for recipe:" +
         std::string(kBreak) + std::to_string(entryNumber) + std::string(kBreak) +
         "You may want to delete this recipe." + std::string(kBreak) + "Index rebuild aborted.";
}

// Entries of the first `wanted` live head records, in file order; nullopt
// after the message when a recipe's chain is broken.
std::optional<RecipeTable> ScanHeads(const RecordView& file, int wanted, Progress& progress,
                                     Ui& ui) {
  RecipeTable table;
  for (std::int64_t n = 2; n <= file.count() && static_cast<int>(table.size()) < wanted; ++n) {
    if (KindOf(file.Record(n)) != 'R') continue;  // deleted ("X") or part of a chain
    const auto entry = EntryAt(file, static_cast<std::int32_t>(n), ui);
    if (!entry) {
      ui.Message(AbortMessage(static_cast<int>(table.size()) + 1));
      return std::nullopt;
    }
    table.push_back(*entry);
    const int found = static_cast<int>(table.size());
    if (found % 10 == 0) {
      progress.SetStatus(std::to_string(found) + "/" + std::to_string(wanted));
      progress.SetPercent(100 * found / wanted);
    }
  }
  return table;
}

bool AskToReindex(Ui& ui, int recipeCount) {
  if (recipeCount == 0 &&
      ui.AskYesNo("There is no need to reindex a cookbook with 0 recipes.  Try anyway?",
                  Answer::kNo) != Answer::kYes)
    return false;
  const std::string br(kBreak);
  return ui.AskYesNo(
             "Reindexing your current cookbook will recover a corrupt cookbook index." + br +
                 "You should ONLY perform this operation in an emergency where you have deleted "
                 "or damaged a cookbook index (*.idx) for a cookbook (*.qkf) that you wish to "
                 "access.  You should not interrupt this operation once it has started." +
                 br + "NOTE:" + std::string(kCr) +
                 "You will have to reassign recipes to categories after this!" + br +
                 "Are you ready to reindex?",
             Answer::kNo) == Answer::kYes;
}

// The rebuild repairs a damaged cookbook, so its change checks nothing first.
std::unique_ptr<CookbookChange> BeginRebuild(CookbookState& open, const CookbookPaths& paths,
                                             Ui& ui) {
  if (open.paths.qkf == paths.qkf)
    return CookbookChange::Begin(open, ui, CookbookChange::Check::kNone);
  return CookbookChange::BeginFiles(paths, ui);
}

// The header must count exactly the recipes the index holds: recipes whose
// head records were lost cannot be reached any more.
CookbookHeader MatchHeader(const std::string& path, CookbookHeader header, const RecipeTable& table,
                           Ui& ui) {
  const int found = static_cast<int>(table.size());
  if (header.recipeCount != found)
    ui.Message("Only " + std::to_string(found) + " of " + std::to_string(header.recipeCount) +
               " recipes could be found in cookbook:" + std::string(kBreak) + FileStem(path) +
               std::string(kBreak) +
               "The others are damaged and cannot be recovered.  The cookbook now holds " +
               std::to_string(found) + " recipes.");
  header.recipeCount = found;
  header.firstRecipe = table.empty() ? 0 : table.front().head;
  return header;
}

// The rebuilt index and, since every recipe may have a new number, cleared
// categories, tags and picture pointers for each entry; then the header.
// One change: a rebuild cut short leaves the files as they were.
void WriteRebuiltFiles(CookbookChange& change, const RecipeTable& table,
                       const CookbookHeader& header) {
  const CookbookPaths& paths = change.paths();
  change.Replace(CookbookFile::kIdx, PackRecipeIndex(table));
  change.Replace(CookbookFile::kCdx, PackCategoryFlagsFile(std::vector<std::string>(
                                         table.size(), std::string(kCategoryRecordLength, '0'))));
  change.Replace(CookbookFile::kTag, PackTags(std::string(table.size(), '0')));
  change.Replace(CookbookFile::kImx, PackImagePointers(ImageTable(table.size())));
  FixedRecordFile qkf(paths.qkf, kRecordLength, FixedRecordFile::Mode::kReadWrite);
  change.Write(qkf, 1, Pack(header));
}

}  // namespace

bool RebuildCookIndex(Context& ctx, std::string path) {
  const std::optional<CookbookHeader> header = ReadFullCookHeader(path, ctx.ui);
  if (!header || !AskToReindex(ctx.ui, header->recipeCount)) return false;
  const CookbookPaths paths = SetCookbookPaths(path);
  {
    WaitCursor wait(ctx.ui);
    const std::unique_ptr<CookbookChange> change = BeginRebuild(ctx.state.cookbook, paths, ctx.ui);
    if (!change) return false;
    try {
      const std::unique_ptr<Progress> progress =
          ctx.ui.StartProgress("Reindexing " + FileStem(path) + "...",
                               "0/" + std::to_string(header->recipeCount), false);
      std::optional<RecipeTable> table;
      {
        const MappedFile file(path);
        table = ScanHeads(RecordView(file.bytes()), header->recipeCount, *progress, ctx.ui);
      }
      if (!table) return false;
      ctx.shell.CloseCookbookWindows();
      WriteRebuiltFiles(*change, *table, MatchHeader(path, *header, *table, ctx.ui));
      change->Commit();
    } catch (const FileError& e) {
      ctx.ui.Message(WriteFailureMessage(e, "RebuildCookIndex"));
      change->RollBack(ctx.ui);
      return false;
    }
  }
  if (!LoadCookbook(ctx, ListMode::kList, path, Show::kShow)) return false;
  ctx.shell.CookbookOpened();
  ctx.ui.Message("Cookbook index rebuilt!", Icon::kInformation);
  if (FileExists(paths.ima)) RebuildImageIndex(ctx);
  return true;
}

}  // namespace mj
