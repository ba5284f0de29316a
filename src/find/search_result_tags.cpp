#include "find/search_result_tags.h"

#include <map>
#include <memory>

#include "app/app_state.h"
#include "base/text.h"
#include "find/recipe_line.h"
#include "find/tags.h"
#include "platform/ui.h"
#include "store/cookbook_file.h"
#include "store/cookbook_paths.h"
#include "store/recipe_index.h"

namespace mj {
namespace {

// The tags of one cookbook while result lines are tagged: the open
// cookbook's own tables, or another cookbook's index and tags read from
// its files, so that tagging never changes which cookbook is open.
struct TagTarget {
  CookbookPaths paths;
  int count = 0;
  RecipeTable RT;
  std::string tags;
  bool readable = false;
};

bool ReadTagTarget(TagTarget& book, Ui& ui) {
  const std::optional<int> count = ReadRecipeCount(book.paths.qkf, ui);
  if (!count) return false;
  book.count = *count;
  return LoadRecipeIndex(book.paths.idx, book.count, book.RT, ui) &&
         GetTag(Rtx::kRT2, book.tags, book.count, book.paths.tag, ui);
}

// A result line's recipe number may name another recipe by now (recipes
// deleted since the search renumber the rest): only the recipe of the same
// name is tagged.
bool SameRecipe(const RecipeTable& RT, const ParsedRecipeLine& line, Ui& ui) {
  const std::string indexName = line.number >= 1 && line.number <= static_cast<int>(RT.size())
                                    ? Trim(RT[static_cast<std::size_t>(line.number - 1)].name)
                                    : std::string();
  if (indexName == line.name) return true;
  ui.Message("Error in cmdTag_Click... " + std::string(kBreak) + indexName + "\r" +
             "does not match " + "\r" + line.name);
  return false;
}

}  // namespace

bool TagResultLines(AppState& state, const std::vector<std::string>& lines, Ui& ui) {
  CookbookState& open = state.cookbook;
  const std::unique_ptr<Progress> progress =
      ui.StartProgress("Tagging Recipes", "Tagging...", false);
  std::map<std::string, TagTarget> others;
  bool openTagged = false;
  bool tagged = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    progress->SetPercent(static_cast<int>(100 * (i + 1) / lines.size()));
    const std::optional<ParsedRecipeLine> line = ParseRecipeLine(lines[i]);
    if (!line) {
      ui.Message("Error in cmdTag... could not find recipe # " + lines[i]);
      break;
    }
    const std::string path = line->cookbookName.empty()
                                 ? open.paths.qkf
                                 : BracketedCookbookPath(open.paths.qkf, line->cookbookName);
    if (path == open.paths.qkf) {
      if (!SameRecipe(open.tables.RT, *line, ui)) continue;
      open.tables.RTag[static_cast<std::size_t>(line->number - 1)] = '1';
      openTagged = tagged = true;
      continue;
    }
    auto [entry, added] = others.try_emplace(path);
    TagTarget& book = entry->second;
    if (added) {
      book.paths = SetCookbookPaths(path);
      book.readable = ReadTagTarget(book, ui);
    }
    if (!book.readable || !SameRecipe(book.RT, *line, ui)) continue;
    book.tags[static_cast<std::size_t>(line->number - 1)] = '1';
    tagged = true;
  }
  if (openTagged) PutTag(open, ui);
  for (auto& [path, book] : others)
    if (book.readable) PutTag(book.paths, Rtx::kRT2, book.tags, book.count, ui);
  return tagged;
}

}  // namespace mj
