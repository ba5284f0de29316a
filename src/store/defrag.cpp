#include "store/defrag.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/app_state.h"
#include "app/context.h"
#include "base/file_error.h"
#include "base/fixed_record_file.h"
#include "base/mapped_file.h"
#include "base/paths.h"
#include "base/text.h"
#include "nutrition/nutrition_db.h"
#include "nutrition/nutrition_links.h"
#include "platform/shell.h"
#include "platform/ui.h"
#include "store/change_journal.h"
#include "store/cookbook.h"
#include "store/cookbook_change.h"
#include "store/cookbook_check.h"
#include "store/cookbook_copy.h"
#include "store/cookbook_file.h"
#include "store/cookbook_lock.h"
#include "store/recipe_chain.h"
#include "store/recipe_index.h"
#include "store/recipe_reader.h"
#include "store/recipe_tables_io.h"
#include "store/salvage.h"

namespace mj {
namespace {

constexpr double kMegabyte = 1024000.0;
// Recipes named in the message of a refused defrag; the rest are counted.
constexpr std::size_t kListedRecipes = 10;

double FileMegabytes(const std::string& path) {
  return static_cast<double>(FixedRecordFile(path, 1, FixedRecordFile::Mode::kRead).SizeBytes()) /
         kMegabyte;
}

std::string TwoDecimals(double value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", value);
  return buf;
}

std::string Stopped(const std::string& what) {
  return "Defrag stopped, nothing was changed: " + what + std::string(kBreak) +
         DamagedCookbookAdvice();
}

// The copy goes through the index: without all of it the recipes it lacks
// would be left out of the defragged cookbook.
bool CheckIndexFile(const CookbookState& book, Ui& ui) {
  if (book.NumRecipe == 0) return true;
  const std::string br(kBreak);
  const std::string lead = "the cookbook index" + br + book.paths.idx + br;
  if (!FileExists(book.paths.idx)) {
    ui.Message(Stopped(lead + "is missing."));
    return false;
  }
  // What the file holds, or else what could be read of it when it was opened.
  const std::int64_t inFile =
      FixedRecordFile(book.paths.idx, kIndexRecordLength, FixedRecordFile::Mode::kRead)
          .RecordCount();
  const std::int64_t held =
      inFile < book.NumRecipe ? inFile : static_cast<std::int64_t>(book.tables.RT.size());
  if (held < book.NumRecipe) {
    ui.Message(Stopped(lead + "holds only " + std::to_string(held) + " of the " +
                       std::to_string(book.NumRecipe) + " recipes."));
    return false;
  }
  return true;
}

struct Unreadable {
  int number = 0;
  std::string problem;
};

// The recipes of the index that a copy would lose or garble: a chain that
// does not read whole, an index entry that leads elsewhere than the chain,
// or records that two recipes' chains both pass.
std::vector<Unreadable> UnreadableRecipes(const CookbookState& book, const RecordView& file) {
  const auto count = static_cast<std::size_t>(book.NumRecipe);
  std::vector<std::string> problems(count);
  RecordOwners owners(file.count());
  for (std::size_t i = 0; i < count; ++i) {
    const RecipeIndexEntry& entry = book.tables.RT[i];
    const RecipeChain chain = WalkRecipeChain(file, entry.head);
    if (!chain.whole()) {
      problems[i] = chain.problem;
    } else if (!EntryMatchesChain(entry, chain)) {
      problems[i] = "its index entry does not match its records";
    } else if (const int other = owners.Claim(chain, static_cast<int>(i)); other >= 0) {
      problems[i] = "it shares records with recipe " + std::to_string(other + 1);
      auto& theirs = problems[static_cast<std::size_t>(other)];
      if (theirs.empty()) theirs = "it shares records with recipe " + std::to_string(i + 1);
    }
  }
  std::vector<Unreadable> found;
  for (std::size_t i = 0; i < count; ++i)
    if (!problems[i].empty()) found.push_back({static_cast<int>(i + 1), problems[i]});
  return found;
}

std::string UnreadableMessage(const CookbookState& book, const std::vector<Unreadable>& found) {
  std::string text = std::to_string(found.size()) + " of the " + std::to_string(book.NumRecipe) +
                     " recipes of the cookbook" + std::string(kBreak) + book.paths.qkf +
                     std::string(kBreak) + "cannot be read whole, and a defrag would lose them:";
  for (std::size_t i = 0; i < found.size() && i < kListedRecipes; ++i) {
    const Unreadable& u = found[i];
    text += std::string(kCr) + "- recipe " + std::to_string(u.number) + " (" +
            Trim(book.tables.RT[static_cast<std::size_t>(u.number - 1)].name) + "): " + u.problem;
  }
  if (found.size() > kListedRecipes)
    text += std::string(kCr) + "- and " + std::to_string(found.size() - kListedRecipes) + " more";
  return Stopped(text);
}

// Every recipe of the open cookbook must read whole before a single one is
// copied: a defrag replaces the cookbook with the copy.
bool CheckEveryRecipeReads(const CookbookState& book, const CookbookHeader& header, Ui& ui) {
  if (header.recipeCount != book.NumRecipe) {
    ui.Message("Defrag stopped, nothing was changed: the cookbook" + std::string(kBreak) +
               book.paths.qkf + std::string(kBreak) + "now counts " +
               std::to_string(header.recipeCount) + " recipes where " +
               std::to_string(book.NumRecipe) + " were loaded. Open it again, then defrag it.");
    return false;
  }
  try {
    if (!CheckIndexFile(book, ui)) return false;
    const MappedFile mapped(book.paths.qkf);
    const std::vector<Unreadable> found = UnreadableRecipes(book, RecordView(mapped.bytes()));
    if (found.empty()) return true;
    ui.Message(UnreadableMessage(book, found));
  } catch (const FileError& e) {
    ui.Message("VB Error " + std::to_string(e.number()) + " reading cookbook in path " +
               std::string(kBreak) + e.path());
  }
  return false;
}

// Copies every recipe of the open cookbook, in index order, with its
// categories, tag and picture, its nutrition links renewed when `links` is
// given. False after the message.
bool CopyRecipes(AppState& state, CookbookCopy& copy, Progress* progress, LinkRefinder* links,
                 Ui& ui) {
  const auto reader = RecipeReader::Open(state.cookbook.paths.qkf, ui);
  if (!reader) return false;
  const int count = state.cookbook.NumRecipe;
  for (int i = 1; i <= count; ++i) {
    if (progress && i % 10 == 0) {
      progress->SetStatus("Defragging... " + std::to_string(i) + "/" + std::to_string(count));
      progress->SetPercent(100 * i / count);
    }
    Recipe recipe;
    DirectionLines lines;
    if (!reader->ReadaRecipe(state, i, Rtx::kRT, recipe, ui) ||
        !reader->ReadDirections(state, i, Rtx::kRT, lines, ui))
      return false;
    if (links) RefindRecipeLinks(recipe, *links);
    if (!copy.Append(recipe, lines, ExtrasOf(state.cookbook.tables, i))) return false;
  }
  return copy.Finish();
}

// The fresh files take the old names in one change: cut short at any
// point, the cookbook is the old one again when it is next opened. The old
// image library stays: the pointers copied still point into it.
bool PutFreshInPlace(const CookbookPaths& fresh, const CookbookPaths& old, Ui& ui) {
  const std::unique_ptr<CookbookChange> change = CookbookChange::BeginFiles(old, ui);
  if (!change) return false;
  try {
    for (CookbookFile file : kCookbookFiles) {
      if (file == CookbookFile::kIma) continue;
      const std::string& ready = PathOf(fresh, file);
      if (FileExists(ready))
        change->ReplaceWithFile(file, ready);
      else
        change->Remove(file);
    }
    change->Commit();
    return true;
  } catch (const FileError& e) {
    ui.Message(WriteFailureMessage(e, "DefragCookbook"));
    change->RollBack(ui);
    return false;
  }
}

std::string AbandonedMessage(const std::string& qkf) {
  return "Defrag abandoned: the defragged copy could not be written whole. The cookbook" +
         std::string(kBreak) + qkf + std::string(kBreak) + "is unchanged.";
}

}  // namespace

std::string DefragWorkFolder(const std::string& qkfPath) {
  return qkfPath + "-defrag";
}

void RemoveDefragWorkFolder(const std::string& qkfPath) {
  std::error_code ignored;
  std::filesystem::remove_all(DefragWorkFolder(qkfPath), ignored);
}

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
  const CookbookPaths old = state.cookbook.paths;
  if (state.cookbook.readOnly) {
    ctx.ui.Message(ReadOnlyCookbookMessage(old.qkf));
    return std::nullopt;
  }
  // The links are renewed against the main nutrition database: without one
  // there is nothing to ask.
  std::unique_ptr<LinkRefinder> links;
  if (updateLinks) {
    links = OpenLinkRefinder(NutritionPathsOf(state.folders), ctx.ui);
    if (!links) return std::nullopt;
  }
  ctx.shell.CloseCookbookWindows();
  DefragSizes sizes;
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
  // No other program writes the cookbook until the defragged one is open
  // in its place.
  const std::unique_ptr<CookbookLock> oldLock =
      CookbookLock::Acquire(old.qkf, LockMode::kExclusive, ctx.ui);
  if (!oldLock) return std::nullopt;
  const std::optional<CookbookHeader> oldHeader = ReadFullCookHeader(old.qkf, ctx.ui);
  if (!oldHeader || !CheckEveryRecipeReads(state.cookbook, *oldHeader, ctx.ui)) return std::nullopt;

  std::unique_ptr<Progress> progress;
  if (state.cookbook.NumRecipe > 20)
    progress =
        ctx.ui.StartProgress("Defrag Cookbook: " + FileStem(old.qkf), "Saving indexes... ", false);
  // In a work folder beside the cookbook, so that putting the copy in place
  // is a rename, and a copy a kill left behind is found and removed.
  const std::string work = DefragWorkFolder(old.qkf);
  const auto abandon = [&] {
    RemoveDefragWorkFolder(old.qkf);
    ctx.ui.Message(AbandonedMessage(old.qkf));
    return std::nullopt;
  };
  try {
    RemoveDefragWorkFolder(old.qkf);
    MakeFolders(work);
  } catch (const FileError& e) {
    ctx.ui.Message(WriteFailureMessage(e, "DefragCookbook"));
    return abandon();
  }
  const std::unique_ptr<CookbookCopy> copy =
      CookbookCopy::Create(JoinPath(work, FileNameOnly(old.qkf)), oldHeader->note,
                           state.cookbook.categoryNames, "DefragCookbook", ctx.ui);
  if (!copy || !CopyRecipes(state, *copy, progress.get(), links.get(), ctx.ui)) return abandon();
  if (progress) progress->SetStatus("Renaming defragged cookbook...");
  // The fresh record file becomes the cookbook's: it is locked before it
  // takes the name and stays so until it is open.
  const std::unique_ptr<CookbookLock> freshLock =
      CookbookLock::Acquire(copy->paths().qkf, LockMode::kExclusive, ctx.ui);
  if (!freshLock || !PutFreshInPlace(copy->paths(), old, ctx.ui)) return abandon();
  RemoveDefragWorkFolder(old.qkf);
  if (progress) progress->SetStatus("Opening defragged cookbook...");
  if (!LoadCookbook(ctx, ListMode::kNoList, old.qkf, Show::kShow)) return std::nullopt;
  sizes.after = FileMegabytes(old.qkf);
  progress.reset();
  if (links && !links->NotFoundMessage().empty()) ctx.ui.Message(links->NotFoundMessage());
  if (mode == DefragMode::kPrompt)
    ctx.ui.Message(
        "Defragging complete!" + std::string(kBreak) + "Cookbook:  " + FileStem(old.qkf) +
            std::string(kBreak) + "Size before defrag:  " + TwoDecimals(sizes.before) + " MB" +
            std::string(kCr) + "Size after defrag:     " + TwoDecimals(sizes.after) + " MB",
        Icon::kInformation);
  return sizes;
}

}  // namespace mj
