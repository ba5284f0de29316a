#include "store/rebuild_index.h"

#include <memory>
#include <optional>

#include "app/app_state.h"
#include "app/context.h"
#include "base/file_error.h"
#include "base/mapped_file.h"
#include "base/paths.h"
#include "base/text.h"
#include "platform/shell.h"
#include "platform/ui.h"
#include "store/cookbook.h"
#include "store/cookbook_file.h"
#include "store/image_library.h"
#include "store/limits.h"
#include "store/recipe.h"
#include "store/recipe_reader.h"
#include "store/recipe_tables_io.h"
#include "store/record_layout.h"

namespace mj {
namespace {

// The record file as whole records; a partial record at the end is none.
class RecordView {
 public:
  explicit RecordView(std::string_view bytes)
      : bytes_(bytes), count_(static_cast<std::int64_t>(bytes.size() / kRecordLength)) {}
  std::int64_t count() const { return count_; }
  std::string_view Record(std::int64_t n) const {
    return bytes_.substr(static_cast<std::size_t>(n - 1) * kRecordLength, kRecordLength);
  }
  // The record a chain link reaches. A link to the header, past the end or to
  // a record of another kind is a bad record number: following it would
  // write an index that points into another recipe or into nothing.
  std::optional<std::string_view> Follow(std::int32_t link, char kind) const {
    if (link < 2 || link > count_) return std::nullopt;
    const std::string_view record = Record(link);
    if (KindOf(record) != kind) return std::nullopt;
    return record;
  }
  // Passes `count` records of one kind from `link`; gives the link the last
  // one holds. The count bounds the walk, so a looping chain still ends.
  std::optional<std::int32_t> Pass(std::int32_t link, int count, char kind) const {
    for (int i = 0; i < count; ++i) {
      const auto record = Follow(link, kind);
      if (!record) return std::nullopt;
      link = LinkOf(*record);
    }
    return link;
  }

 private:
  std::string_view bytes_;
  std::int64_t count_;
};

// The index entry of the recipe whose head record is `head`; nullopt when
// its chain has a bad link or its counts are more than a recipe can hold.
std::optional<RecipeIndexEntry> EntryAt(const RecordView& file, std::int32_t head, Ui& ui) {
  const RecipeHeadRecord rec = UnpackRecipeHead(file.Record(head));
  const int n = rec.ingredientCount;
  const int rnd = rec.directionCount;
  if (n < 0 || n > kMaxIngredients || rnd < 1 || rnd > kMaxDirectionLines) return std::nullopt;
  RecipeIndexEntry entry;
  entry.name = rec.title;
  entry.head = head;
  entry.info = rec.link;
  const auto info = file.Follow(entry.info, 'N');
  if (!info) return std::nullopt;
  std::int32_t link = LinkOf(*info);
  if (n > 0) {
    entry.ingredients = link;
    const auto quantities = file.Pass(entry.ingredients, n, 'I');
    if (!quantities) return std::nullopt;
    entry.quantities = *quantities;
    const auto directions = file.Pass(entry.quantities, n, 'Q');
    if (!directions) return std::nullopt;
    link = *directions;
  }
  entry.directions = link;
  for (int i = 1; i <= rnd; ++i) {
    const auto record = file.Follow(link, 'D');
    if (!record) return std::nullopt;
    entry.L = link;
    link = LinkOf(*record);
    if (link == 0 && i < rnd) {
      // The recipe keeps the lines it has; its last one ends the chain.
      ui.Message(EarlyDirectionsEndMessage(entry.name, i, rnd));
      break;
    }
  }
  return entry;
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

// The rebuilt index and, since every recipe may have a new number, cleared
// categories, tags and picture pointers for each entry.
void WriteRebuiltFiles(const CookbookPaths& paths, const RecipeTable& table) {
  RewriteRecipeIndex(paths.idx, table);
  WriteCategoryFlags(
      paths.cdx, std::vector<std::string>(table.size(), std::string(kCategoryRecordLength, '0')));
  WriteTags(paths.tag, std::string(table.size(), '0'));
  WriteImagePointers(paths.imx, ImageTable(table.size()));
}

// The header must count exactly the recipes the index holds: recipes whose
// head records were lost cannot be reached any more.
bool MatchHeader(const std::string& path, CookbookHeader header, const RecipeTable& table, Ui& ui) {
  const int found = static_cast<int>(table.size());
  const std::int32_t first = table.empty() ? 0 : table.front().head;
  if (header.recipeCount == found && header.firstRecipe == first) return true;
  if (header.recipeCount != found)
    ui.Message("Only " + std::to_string(found) + " of " + std::to_string(header.recipeCount) +
               " recipes could be found in cookbook:" + std::string(kBreak) + FileStem(path) +
               std::string(kBreak) +
               "The others are damaged and cannot be recovered.  The cookbook now holds " +
               std::to_string(found) + " recipes.");
  header.recipeCount = found;
  header.firstRecipe = first;
  return WriteCookHeader(path, header, ui);
}

}  // namespace

bool RebuildCookIndex(Context& ctx, std::string path) {
  const std::optional<CookbookHeader> header = ReadFullCookHeader(path, ctx.ui);
  if (!header || !AskToReindex(ctx.ui, header->recipeCount)) return false;
  const CookbookPaths paths = SetCookbookPaths(path);
  std::optional<RecipeTable> table;
  try {
    WaitCursor wait(ctx.ui);
    const std::unique_ptr<Progress> progress = ctx.ui.StartProgress(
        "Reindexing " + FileStem(path) + "...", "0/" + std::to_string(header->recipeCount), false);
    const MappedFile file(path);
    table = ScanHeads(RecordView(file.bytes()), header->recipeCount, *progress, ctx.ui);
    if (!table) return false;
    ctx.shell.CloseCookbookWindows();
    WriteRebuiltFiles(paths, *table);
  } catch (const FileError& e) {
    ctx.ui.Message("VB Error " + std::to_string(e.number()) + " in RebuildCookIndex." +
                   std::string(kBreak) + e.path());
    return false;
  }
  if (!MatchHeader(path, *header, *table, ctx.ui)) return false;
  if (!LoadCookbook(ctx, ListMode::kList, path, Show::kShow)) return false;
  ctx.shell.CookbookOpened();
  ctx.ui.Message("Cookbook index rebuilt!", Icon::kInformation);
  if (FileExists(paths.ima)) RebuildImageIndex(ctx);
  return true;
}

}  // namespace mj
