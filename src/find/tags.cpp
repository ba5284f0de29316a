/*
 * Reads and writes the per-recipe tag table, a string with one '0' or '1' per recipe, kept in a
 * tag file of one line per recipe. ReadTags rebuilds the string from the file's lines. GetTag for
 * the open cookbook rewrites a short or missing file when MayRepairCompanions allows it. Both
 * PutTag variants go through PutTagWith, which checks the length and hands the first count tags to
 * WriteCompanions through ReplacingTags. TagSelected edits a copy of the table from the selected
 * lines, installs it, writes it and puts the old table back when the write fails.
 */
#include "find/tags.h"

#include <algorithm>
#include <utility>

#include "app/app_state.h"
#include "base/cp1252.h"
#include "base/file_error.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "find/recipe_line.h"
#include "platform/ui.h"
#include "store/change_journal.h"
#include "store/companion_write.h"
#include "store/cookbook_change.h"
#include "store/recipe_tables_io.h"

namespace mj {
namespace {

// The subscript error the program reports for a tag table shorter than the
// cookbook.
constexpr int kErrSubscript = 9;

std::string_view TableName(Rtx which) {
  // The name appears in the out-of-range message of PutTagWith.
  return which == Rtx::kRT ? "RTag()" : "RTag2()";
}

std::string PutTagErrorText(int number) {
  std::string text = "PutTag:  VB Error " + std::to_string(number);
  // The access hint is added only for kErrPathFileAccess. Other errors get just the number.
  if (number == kErrPathFileAccess)
    text +=
        ". If you are using MJT over a network, you must have read AND write access. See your "
        "system administrator.";
  return text;
}

// tags refers to the string inside AppState, so assigning through it changes the cookbook's table.
struct TagTable {
  std::string& tags;
  int count;
};

TagTable TagsOf(AppState& state, Rtx which) {
  if (which == Rtx::kRT) return {state.cookbook.tables.RTag, state.cookbook.NumRecipe};
  return {state.second.tables.RTag, state.second.count};
}

// What reading a tag file found.
struct TagRead {
  bool readable = true;
  // The file has a line for each recipe; otherwise it wants writing again.
  bool complete = true;
};

TagRead ReadTags(std::string& tags, int count, const std::string& path, Ui& ui) {
  const auto size = static_cast<std::size_t>(std::max(count, 0));
  // Starts all '0', so recipes without a line in the file are untagged.
  tags.assign(size, '0');
  // A missing file is readable but incomplete, which lets GetTag for the open cookbook write it
  // fresh.
  if (!FileExists(path)) return {true, false};
  try {
    const std::vector<std::string> lines = ReadTextLines(path);
    for (std::size_t i = 0; i < size && i < lines.size(); ++i)
      if (Trim(lines[i]) == "1") tags[i] = '1';
    // Lines beyond the count are ignored. The file is complete once it has at least one line per
    // recipe.
    if (lines.size() >= size) return {true, true};
    // The tags that are there stay; the recipes past the end of the file are
    // untagged.
    ui.Message("VB Error " + std::to_string(kErrInputPastEnd) +
               " in GetTag. Input past end of file." + std::string(kBreak) + path);
    return {true, false};
  } catch (const FileError& e) {
    ui.Message("VB Error " + std::to_string(e.number()) + " in GetTag. " + std::string(kBreak) +
               path);
    // An unreadable file leaves every recipe untagged and reports failure.
    return {false, false};
  }
}

std::string PutTagFailureText(const FileError& e) {
  return PutTagErrorText(e.number());
}

// Writes the first `count` tags to a tag file through `write` (given the
// lines' values, true when written). A missing file is written with every
// recipe untagged, and `tags` then matches it.
template <typename Write>
bool PutTagWith(Rtx which, std::string& tags, int count, const std::string& path, Ui& ui,
                Write write) {
  // An empty cookbook writes nothing and succeeds.
  if (count <= 0) return true;
  const bool fresh = !FileExists(path);
  // An existing file is never overwritten from a short table. J is the first missing position: a
  // 5-character table gives J=6.
  if (!fresh && tags.size() < static_cast<std::size_t>(count)) {
    ui.Message(PutTagErrorText(kErrSubscript) + ". Subscript J out of range in " +
               std::string(TableName(which)) + " array.  J=" + std::to_string(tags.size() + 1));
    return false;
  }
  // A missing file is written with every recipe untagged, whatever the table held.
  const std::string written = fresh ? std::string(static_cast<std::size_t>(count), '0')
                                    : tags.substr(0, static_cast<std::size_t>(count));
  if (!write(written)) return false;
  // The table is replaced only after the write succeeded.
  if (fresh) tags = written;
  return true;
}

CompanionWrite ReplacingTags(const std::string& tags) {
  // Captures tags by reference, so the callable must run while that string lives. Both PutTag
  // variants pass PutTagWith's local `written`.
  return [&tags](CookbookChange& change) { change.Replace(CookbookFile::kTag, PackTags(tags)); };
}

}  // namespace

// The table choice is ignored, and an incomplete file is neither reported nor repaired here.
bool GetTag(Rtx /*which*/, std::string& tags, int count, const std::string& path, Ui& ui) {
  return ReadTags(tags, count, path, ui).readable;
}

bool GetTag(CookbookState& book, Ui& ui) {
  const TagRead read = ReadTags(book.tables.RTag, book.NumRecipe, book.paths.tag, ui);
  // Repair is tried only for a short or missing file, a non-empty cookbook and when
  // MayRepairCompanions agrees. The result is then that of PutTag.
  if (read.complete || book.NumRecipe <= 0 || !MayRepairCompanions(book)) return read.readable;
  return PutTag(book, ui);
}

bool PutTag(CookbookState& book, Ui& ui, CookbookChange* change) {
  return PutTagWith(Rtx::kRT, book.tables.RTag, book.NumRecipe, book.paths.tag, ui,
                    [&](const std::string& written) {
                      // change is passed through, so the tag write can join a larger cookbook
                      // change.
                      return WriteCompanions(book, ui, change, ReplacingTags(written),
                                             PutTagFailureText);
                    });
}

bool PutTag(const CookbookPaths& paths, Rtx which, std::string& tags, int count, Ui& ui) {
  return PutTagWith(which, tags, count, paths.tag, ui, [&](const std::string& written) {
    return WriteCompanions(paths, ui, ReplacingTags(written), PutTagFailureText);
  });
}

std::vector<int> TaggedRecipes(const std::string& tags) {
  std::vector<int> numbers;
  for (std::size_t i = 0; i < tags.size(); ++i)
    if (tags[i] == '1') numbers.push_back(static_cast<int>(i) + 1);
  return numbers;
}

std::string TagCaption(bool taggedRangeShown) {
  return taggedRangeShown ? "&Untag" : "&Tag";
}

TagAction TagActionOf(std::string_view caption) {
  std::string word(caption);
  // Drops every '&', trims and lowercases, so "&Untag" untags. Any other caption tags.
  word.erase(std::remove(word.begin(), word.end(), '&'), word.end());
  return LowerCase(Trim(word)) == "untag" ? TagAction::kUntag : TagAction::kTag;
}

bool TagSelected(AppState& state, Rtx which, TagAction action,
                 const std::vector<std::string>& selectedLines, Ui& ui, const StatusFn& status) {
  const bool tag = action == TagAction::kTag;
  const Selection selection = SelectedToTemp(tag ? "tag" : "untag", selectedLines, ui);
  if (!selection.Go()) return false;
  if (status) status(tag ? "Tagging..." : "Untagging...");
  const TagTable table = TagsOf(state, which);
  std::string tags = table.tags;
  // The copy is padded with '0' or cut to the cookbook's count, so positions 1..count can always
  // be set.
  tags.resize(static_cast<std::size_t>(std::max(table.count, 0)), '0');
  for (const std::string& line : selection.lines) {
    const std::optional<int> J = RecipeNumberOf(line);
    // A line without a number, or one past the count, stops the loop. Lines already handled keep
    // their change.
    if (!J || *J > table.count) {
      ui.Message("Error in cmdTag... could not find recipe # " + line);
      break;
    }
    tags[static_cast<std::size_t>(*J - 1)] = tag ? '1' : '0';
  }
  // A tagging that is refused or not written leaves the table as it was.
  const std::string before = std::exchange(table.tags, tags);
  const bool written = which == Rtx::kRT
                           ? PutTag(state.cookbook, ui)
                           : PutTag(state.second.paths, which, table.tags, table.count, ui);
  // On a failed write the state's table is restored, so it still matches the file.
  if (!written) table.tags = before;
  if (status) status("");
  return written;
}

}  // namespace mj
