#include "find/tags.h"

#include <algorithm>

#include "app/app_state.h"
#include "base/cp1252.h"
#include "base/file_error.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "find/recipe_line.h"
#include "platform/ui.h"
#include "store/recipe_tables_io.h"

namespace mj {
namespace {

// The subscript error the program reports for a tag table shorter than the
// cookbook.
constexpr int kErrSubscript = 9;

std::string_view TableName(Rtx which) {
  return which == Rtx::kRT ? "RTag()" : "RTag2()";
}

std::string PutTagErrorText(int number) {
  std::string text = "PutTag:  VB Error " + std::to_string(number);
  if (number == kErrPathFileAccess)
    text +=
        ". If you are using MJT over a network, you must have read AND write access. See your "
        "system administrator.";
  return text;
}

struct TagTable {
  std::string& tags;
  int count;
  const std::string& path;
};

TagTable TagsOf(AppState& state, Rtx which) {
  if (which == Rtx::kRT)
    return {state.cookbook.tables.RTag, state.cookbook.NumRecipe, state.cookbook.paths.tag};
  return {state.second.tables.RTag, state.second.count, state.second.paths.tag};
}

}  // namespace

bool GetTag(Rtx which, std::string& tags, int count, const std::string& path, Ui& ui) {
  const auto size = static_cast<std::size_t>(std::max(count, 0));
  tags.assign(size, '0');
  if (!FileExists(path)) return PutTag(which, tags, count, path, ui);
  try {
    const std::vector<std::string> lines = ReadTextLines(path);
    for (std::size_t i = 0; i < size && i < lines.size(); ++i)
      if (Trim(lines[i]) == "1") tags[i] = '1';
    if (lines.size() >= size) return true;
    // The tags that are there stay; the recipes past the end of the file are
    // untagged, and the file is written again so that it has a line for each.
    ui.Message("VB Error " + std::to_string(kErrInputPastEnd) +
               " in GetTag. Input past end of file." + std::string(kBreak) + path);
  } catch (const FileError& e) {
    ui.Message("VB Error " + std::to_string(e.number()) + " in GetTag. " + std::string(kBreak) +
               path);
  }
  return count <= 0 || PutTag(which, tags, count, path, ui);
}

bool PutTag(Rtx which, std::string& tags, int count, const std::string& path, Ui& ui) {
  if (count <= 0) return true;
  if (!FileExists(path)) tags.assign(static_cast<std::size_t>(count), '0');
  if (tags.size() < static_cast<std::size_t>(count)) {
    ui.Message(PutTagErrorText(kErrSubscript) + ". Subscript J out of range in " +
               std::string(TableName(which)) + " array.  J=" + std::to_string(tags.size() + 1));
    return false;
  }
  try {
    WriteTags(path, tags.substr(0, static_cast<std::size_t>(count)));
    return true;
  } catch (const FileError& e) {
    ui.Message(PutTagErrorText(e.number()));
    return false;
  }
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
  table.tags.resize(static_cast<std::size_t>(std::max(table.count, 0)), '0');
  for (const std::string& line : selection.lines) {
    const std::optional<int> J = RecipeNumberOf(line);
    if (!J || *J > table.count) {
      ui.Message("Error in cmdTag... could not find recipe # " + line);
      break;
    }
    table.tags[static_cast<std::size_t>(*J - 1)] = tag ? '1' : '0';
  }
  const bool written = PutTag(which, table.tags, table.count, table.path, ui);
  if (status) status("");
  return written;
}

}  // namespace mj
