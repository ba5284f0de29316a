/*
 * Grows the droplists from recipe ingredient lines. UpdateDroplistFromRecipes reads each recipe of
 * the open cookbook through one reader. It appends to an editor's list each trimmed word the list
 * lacks, checking words against a hash set seeded from the list. AddNewListItems adds a saved
 * recipe's new words to the lists in memory and gives links to ingredients already listed. It then
 * rewrites only the changed lists' files, in the order units, preparations, ingredients.
 */
#include "recipe/droplist_growth.h"

#include <unordered_set>

#include "app/app_state.h"
#include "base/file_error.h"
#include "base/text.h"
#include "platform/shell.h"
#include "platform/ui.h"
#include "store/recipe_reader.h"

namespace mj {
namespace {

// Lines whose texts hold a double quote would break the quoted list files.
bool HoldsQuote(const IngredientLine& line) {
  return Contains(line.ingredient, "\"") || Contains(line.unit, "\"") ||
         Contains(line.preparation, "\"");
}

// Appends the trimmed word unless it is blank or listed; true when added.
bool AddIfNew(Droplist& list, const std::string& word, const NutritionLink& link) {
  std::string trimmed = Trim(word);
  // Matching ignores surrounding blanks, so " flour" and "flour" are one entry; case still counts.
  if (trimmed.empty() || list.FindTrimmed(trimmed)) return false;
  list.Append(std::move(trimmed), link.Text());
  return true;
}

// The listed ingredient takes a linked line's link: a line not (yet) linked
// must not undo a link the user made in the droplist.
bool TakeLink(Droplist& ingredients, std::size_t i, const NutritionLink& link) {
  const std::string text = link.Text();
  // A linked line whose text already equals the entry's link returns false, so no rewrite is
  // caused by it.
  if (!IsLinked(text) || ingredients.LinkAt(i) == text) return false;
  ingredients.SetLink(i, text);
  return true;
}

// The ingredient line's text that the kind's droplist holds; a section
// heading has none for the ingredient list.
std::string WordOf(const IngredientLine& line, DroplistKind kind) {
  switch (kind) {
    case DroplistKind::kIngredients:
      return line.IsSectionHeading() ? std::string() : line.ingredient;
    case DroplistKind::kUnits:
      return line.unit;
    case DroplistKind::kPreparations:
      return line.preparation;
    case DroplistKind::kBrands:
    // Brands and misc items never come from recipe lines: they give an empty word and gather
    // nothing.
    case DroplistKind::kMiscItems:
      break;
  }
  return {};
}

}  // namespace

bool UpdateDroplistFromRecipes(AppState& state, DroplistKind kind, Droplist& list, Ui& ui,
                               const std::function<void(int count)>& countChanged) {
  const std::string kindWord(InfoOf(kind).recipeWord);
  std::unique_ptr<Progress> progress =
      ui.StartProgress("Updating Droplist", "One moment, please...", true);
  const int count = state.cookbook.NumRecipe;
  // An empty cookbook succeeds at once, without opening the cookbook file.
  if (count == 0) return true;
  const auto reader = RecipeReader::Open(state.cookbook.paths.qkf, ui);
  if (reader == nullptr) return false;
  // A cookbook holds far more words than the list: look them up by hash.
  std::unordered_set<std::string> listed;
  for (const std::string& entry : list.entries()) listed.insert(Trim(entry));
  const auto stop = [&](const std::string& message) {
    progress.reset();
    ui.Message(message);
    return false;
  };
  for (int n = 1; n <= count; ++n) {
    if (progress->InterruptRequested()) return stop("Updating interrupted!");
    progress->SetStatus("Updating " + kindWord + " list...   " + std::to_string(n) + "/" +
                        std::to_string(count) + " recipes");
    // Example: recipe 3 of 8 shows 37 percent, because integer division drops the fraction; the
    // last recipe shows 100.
    progress->SetPercent(100 * n / count);
    Recipe recipe;
    reader->ReadaRecipe(state, n, Rtx::kRT, recipe, ui);
    for (const IngredientLine& line : recipe.ingredients) {
      std::string word = Trim(WordOf(line, kind));
      if (word.empty() || listed.count(word) > 0) continue;
      // The limit is checked only when a new word is about to be added, so a full list still
      // completes when no recipe brings a new word.
      if (list.Count() >= kMaxDroplistEntries)
        return stop("Maximum # items (" + std::to_string(kMaxDroplistEntries) + ") in " + kindWord +
                    " droplist reached!");
      listed.insert(word);
      list.Append(std::move(word), line.link.Text());
    }
    countChanged(list.Count());
  }
  return true;
}

NewListItems AddNewListItems(const std::vector<IngredientLine>& lines, Droplists& lists,
                             const Folders& folders, Ui& ui, Shell& shell,
                             const std::function<void(const std::string&)>& status) {
  status("Checking for new droplist items...");
  NewListItems result;
  bool ingredientsChanged = false, unitsChanged = false, preparationsChanged = false;
  for (const IngredientLine& line : lines) {
    if (line.IsSectionHeading() || HoldsQuote(line)) continue;
    // A listed ingredient can only take a link; an unlisted one goes to AddIfNew, which skips it
    // when blank.
    if (const auto listed = lists.ingredients.FindTrimmed(line.ingredient)) {
      ingredientsChanged |= TakeLink(lists.ingredients, *listed, line.link);
    } else if (AddIfNew(lists.ingredients, line.ingredient, line.link)) {
      // ingredientsAdded is set only for an appended entry, not for a link taken, though both
      // cause the file to be rewritten.
      ingredientsChanged = result.ingredientsAdded = true;
    }
    unitsChanged |= AddIfNew(lists.units, line.unit, {});
    preparationsChanged |= AddIfNew(lists.preparations, line.preparation, {});
  }

  status("Adding new droplist items...");
  const struct {
    bool changed;
    DroplistKind kind;
    const char* location;
  } rewrites[] = {{unitsChanged, DroplistKind::kUnits, "2q"},
                  {preparationsChanged, DroplistKind::kPreparations, "2r"},
                  {ingredientsChanged, DroplistKind::kIngredients, "2s"}};
  // The first file that fails to write stops the rewrites, so any later changed lists stay
  // unwritten while changed in memory.
  for (const auto& rewrite : rewrites) {
    if (!rewrite.changed) continue;
    try {
      WriteDroplistFile(folders.InUser(std::string(InfoOf(rewrite.kind).fileName)),
                        lists.Of(rewrite.kind));
    } catch (const FileError& e) {
      ui.Message("SaveRecipe: VB Error " + std::to_string(e.number()) + " at Location " +
                 rewrite.location);
      result.written = false;
      break;
    }
  }
  // The counts are shown again whenever a list changed in memory, even after a failed write.
  if (ingredientsChanged || unitsChanged || preparationsChanged) shell.ShowDroplistCounts();
  return result;
}

}  // namespace mj
