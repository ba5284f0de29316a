/*
 * Looks for structure damage in a cookbook before it is written. The header record of the mapped
 * record file must be kind 'B', with counts and ranges that fit the file and the tables loaded in
 * memory. Next, every index link must point inside the file. Last, the free chain is walked for
 * links out of range, loops, and records a recipe uses. Each step returns as soon as it has
 * problems, because later steps index vectors by values the earlier ones check.
 * CheckCookbookForWriting turns the problems into one message and refuses the write.
 */
#include "store/cookbook_check.h"

#include "app/app_state.h"
#include "base/file_error.h"
#include "base/mapped_file.h"
#include "base/text.h"
#include "platform/ui.h"
#include "store/limits.h"
#include "store/record_layout.h"
#include "store/salvage.h"

namespace mj {
namespace {

constexpr std::size_t kShownProblems = 5;

std::string Numbered(const char* what, std::int64_t value) {
  return std::string(what) + " " + std::to_string(value);
}

// The records an index entry points at; a free chain that reaches one of them
// runs into a live recipe (it would hand out that recipe's records).
std::vector<bool> EntryPoints(const RecipeTable& RT, int count, std::int32_t lastRecord,
                              std::vector<std::string>& problems) {
  // Indexed by record number from 0 to lastRecord; record 1 is the header, so any link below 2 is
  // out of range.
  std::vector<bool> live(static_cast<std::size_t>(lastRecord) + 1, false);
  for (int n = 1; n <= count; ++n) {
    const RecipeIndexEntry& e = RT[static_cast<std::size_t>(n - 1)];
    // A recipe without ingredient lines has no first ingredient or quantity.
    const bool noLines = e.ingredients == 0 && e.quantities == 0;
    const std::pair<std::int32_t, bool> links[] = {
        {e.head, false},         {e.info, false},       {e.ingredients, noLines},
        {e.quantities, noLines}, {e.directions, false}, {e.L, false}};
    for (const auto& [link, mayBeNone] : links) {
      if (link == 0 && mayBeNone) continue;
      if (link < 2 || link > lastRecord) {
        problems.push_back("recipe " + std::to_string(n) + " (" + Trim(e.name) +
                           ") has an index link outside the file: " + std::to_string(link));
        // One bad link is enough for a recipe, and the recipes after it are still checked.
        break;
      }
      live[static_cast<std::size_t>(link)] = true;
    }
  }
  return live;
}

void CheckFreeChain(std::string_view file, const CookbookHeader& header,
                    const std::vector<bool>& live, std::vector<std::string>& problems) {
  const auto recordsInFile = static_cast<std::int64_t>(file.size() / kRecordLength);
  std::vector<bool> seen(live.size(), false);
  // A link of 0 ends the chain, and the seen marks make a looping chain stop.
  for (std::int64_t r = header.freeHead; r != 0;) {
    if (r < 2 || r > header.lastRecord) {
      problems.push_back(Numbered("the free chain links to a record outside the file:", r));
      return;
    }
    // lastRecord may be one past the file, so a chain that reaches beyond the file's records stops
    // there without a problem.
    if (r > recordsInFile) return;  // the chain ends past the end of the file
    const auto at = static_cast<std::size_t>(r);
    if (seen[at]) {
      problems.push_back(Numbered("the free chain loops back to record", r));
      return;
    }
    if (live[at]) {
      problems.push_back(Numbered("the free chain runs into a recipe at record", r));
      return;
    }
    seen[at] = true;
    // Record r starts at byte (r - 1) times the record length.
    r = LinkOf(file.substr((at - 1) * kRecordLength, kRecordLength));
  }
}

}  // namespace

std::vector<std::string> FindStructureDamage(const CookbookState& book) {
  std::vector<std::string> problems;
  const MappedFile mapped(book.paths.qkf);
  const std::string_view file = mapped.bytes();
  // Without a readable header, no other check has values to work from.
  if (file.size() < kRecordLength || KindOf(file.substr(0, kRecordLength)) != 'B') {
    problems.push_back("the header record is missing or damaged");
    return problems;
  }
  const CookbookHeader header = UnpackHeader(file.substr(0, kRecordLength));
  // Only whole records are counted; with 10 of them, lastRecord may run from 1 to 11.
  const auto recordsInFile = static_cast<std::int64_t>(file.size() / kRecordLength);
  // The count is checked against kMaxRecipes first, and only a plausible count is compared with
  // the loaded NumRecipe.
  if (header.recipeCount < 0 || header.recipeCount > kMaxRecipes)
    problems.push_back(Numbered("the header's recipe count is impossible:", header.recipeCount));
  else if (header.recipeCount != book.NumRecipe)
    problems.push_back("the header counts " + std::to_string(header.recipeCount) +
                       " recipes where " + std::to_string(book.NumRecipe) +
                       " were loaded (another program changed it?)");
  // The last record handed out may be the first one past the end of the
  // file, never further.
  if (header.lastRecord < 1 || header.lastRecord > recordsInFile + 1)
    problems.push_back("the header's last record " + std::to_string(header.lastRecord) +
                       " does not fit a file of " + std::to_string(recordsInFile) + " records");
  // A freeHead of 0 means an empty chain; 1 is the header, which is never free.
  if (header.freeHead < 0 || header.freeHead == 1 || header.freeHead > header.lastRecord)
    problems.push_back(
        Numbered("the header's free chain starts outside the file:", header.freeHead));
  // EntryPoints reads RT up to NumRecipe, so a shorter index has to stop the check here.
  if (static_cast<int>(book.tables.RT.size()) < book.NumRecipe)
    problems.push_back("the index holds " + std::to_string(book.tables.RT.size()) +
                       " recipes where the cookbook counts " + std::to_string(book.NumRecipe));
  // Returning here keeps EntryPoints and CheckFreeChain within the ranges just checked.
  if (!problems.empty()) return problems;
  const std::vector<bool> live =
      EntryPoints(book.tables.RT, book.NumRecipe, header.lastRecord, problems);
  if (!problems.empty()) return problems;
  CheckFreeChain(file, header, live, problems);
  return problems;
}

bool CheckCookbookForWriting(const CookbookState& book, Ui& ui) {
  std::vector<std::string> problems;
  try {
    // A FileError from mapping the file refuses the write with a message of its own.
    problems = FindStructureDamage(book);
  } catch (const FileError& e) {
    ui.Message("VB Error " + std::to_string(e.number()) + " reading cookbook in path " +
               std::string(kBreak) + book.paths.qkf);
    return false;
  }
  if (problems.empty()) return true;
  std::string text = "The cookbook" + std::string(kBreak) + book.paths.qkf + std::string(kBreak) +
                     "is damaged, so nothing was written to it:";
  // At most kShownProblems problems are listed; the rest are left out of the message.
  for (std::size_t i = 0; i < problems.size() && i < kShownProblems; ++i)
    text += std::string(kCr) + "- " + problems[i];
  text += std::string(kBreak) + DamagedCookbookAdvice();
  ui.Message(text);
  return false;
}

std::string ReadOnlyCookbookMessage(const std::string& qkfPath) {
  return "The cookbook" + std::string(kBreak) + qkfPath + std::string(kBreak) +
         "is open read-only (you may not write its files), so it cannot be changed.";
}

}  // namespace mj
