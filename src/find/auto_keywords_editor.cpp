/*
 * AutoKeysEditor keeps every keyword row, plus a Droplist copy of the chosen row's keyword strings
 * that the keyword edits work on. TakeInKeywords copies that list back into its row before the
 * selection changes, before Rows() hands the rows out and so before Save writes them. Category and
 * keyword text is put through AddListEntry, applied to a copy of the other entries of the same
 * list, so the list editors' rules and duplicate checks decide what is kept. Each successful edit
 * sets changed_, and a successful save clears it.
 */
#include "find/auto_keywords_editor.h"

#include "app/folders.h"
#include "platform/ui.h"
#include "recipe/list_editing.h"

namespace mj {
namespace {

constexpr const char* kCategoryKind = "Category string";
constexpr const char* kKeywordKind = "Keyword string";

// The entries of a list but the one at `skip`: a replacement may keep its
// own text, but not take another entry's.
Droplist ListWithout(const std::vector<std::string>& entries, std::optional<std::size_t> skip) {
  Droplist list;
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (i != skip) list.Append(entries[i]);
  return list;
}

// The text the list editors' rules make of a typed entry, checked against
// the others; nullopt after the message.
std::optional<std::string> CheckedEntry(const char* kind, const std::string& typed, Droplist others,
                                        Ui& ui) {
  // `others` is a copy: AddListEntry adds the typed text to it and the text is read back at the
  // given index. The real list changes only when the caller stores the result.
  const auto at = AddListEntry(kind, typed, others, ListOrder::kAsAdded, ui);
  if (!at) return std::nullopt;
  return others.entries()[*at];
}

}  // namespace

AutoKeysEditor::AutoKeysEditor(AutoKeys rows) : rows_(std::move(rows)) {
  // Dropping empty rows means every row has a category string, which front() and resize(1) below
  // rely on.
  std::erase_if(rows_, [](const AutoKeyRow& row) { return row.empty(); });
}

std::vector<std::string> AutoKeysEditor::CategoryStrings() const {
  std::vector<std::string> strings;
  for (const AutoKeyRow& row : rows_) strings.push_back(row.front());
  return strings;
}

void AutoKeysEditor::Select(std::optional<std::size_t> row) {
  // The shown list goes back to its old row first; otherwise edits made to it would be lost.
  TakeInKeywords();
  // An index past the last row counts as no selection.
  selected_ = row && *row < rows_.size() ? row : std::nullopt;
  keywords_ = Droplist();
  if (!selected_) return;
  const AutoKeyRow& chosen = rows_[*selected_];
  for (std::size_t e = 1; e < chosen.size(); ++e) keywords_.Append(chosen[e]);
}

void AutoKeysEditor::TakeInKeywords() {
  if (!selected_) return;
  AutoKeyRow& row = rows_[*selected_];
  // resize(1) keeps the category string and drops the old keyword strings before the shown list is
  // appended.
  row.resize(1);
  row.insert(row.end(), keywords_.entries().begin(), keywords_.entries().end());
}

const AutoKeys& AutoKeysEditor::Rows() {
  TakeInKeywords();
  return rows_;
}

std::optional<std::size_t> AutoKeysEditor::AddCategory(const std::string& typed, Ui& ui) {
  // `{}` skips nothing: a new category string is checked against all the others.
  const auto text = CheckedEntry(kCategoryKind, typed, ListWithout(CategoryStrings(), {}), ui);
  if (!text) return std::nullopt;
  rows_.push_back({*text});
  changed_ = true;
  // Select takes in the previously chosen row's keywords before showing the new, empty row.
  Select(rows_.size() - 1);
  return selected_;
}

bool AutoKeysEditor::ReplaceCategory(const std::string& typed, Ui& ui) {
  if (!selected_) {
    ui.Message("Nothing selected.");
    return false;
  }
  const auto text =
      CheckedEntry(kCategoryKind, typed, ListWithout(CategoryStrings(), selected_), ui);
  if (!text) return false;
  rows_[*selected_].front() = *text;
  changed_ = true;
  return true;
}

bool AutoKeysEditor::DeleteCategory(Ui& ui) {
  if (!selected_) {
    ui.Message("No category keystring entered or selected.");
    return false;
  }
  // The shown keyword list belongs to the erased row, so it is dropped without being taken in.
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(*selected_));
  selected_.reset();
  keywords_ = Droplist();
  changed_ = true;
  return true;
}

std::optional<std::size_t> AutoKeysEditor::AddKeyword(const std::string& typed, Ui& ui) {
  if (!selected_) {
    ui.Message(
        "You must select a category string before adding keyword strings (keyword strings must "
        "be associated with a category string!)");
    return std::nullopt;
  }
  const int keywords = keywords_.Count();
  if (keywords >= kMaxAutoKeyEntries) {
    ui.Message("Error... # keyword strings for this category string has reached maximum (" +
               std::to_string(kMaxAutoKeyEntries) + ").");
    return std::nullopt;
  }
  // The row holds the category string too.
  if (keywords + 2 > kMaxAutoKeyEntries) {
    ui.Message("Adding another keyword string to " + rows_[*selected_].front() + " would exceed " +
               std::to_string(kMaxAutoKeyEntries) + " (max).");
    return std::nullopt;
  }
  // Unlike the category case, the entry goes straight into the shown list.
  const auto at = AddListEntry(kKeywordKind, typed, keywords_, ListOrder::kAsAdded, ui);
  if (at) changed_ = true;
  return at;
}

bool AutoKeysEditor::ReplaceKeyword(std::optional<std::size_t> keyword, const std::string& typed,
                                    Ui& ui) {
  if (!keyword || *keyword >= keywords_.entries().size()) {
    ui.Message("Nothing selected.");
    return false;
  }
  const auto text = CheckedEntry(kKeywordKind, typed, keywordsWithout(keyword), ui);
  if (!text) return false;
  // Erasing and then inserting at the same index keeps the keyword in its place.
  keywords_.Erase(*keyword);
  keywords_.Insert(*keyword, *text);
  changed_ = true;
  return true;
}

Droplist AutoKeysEditor::keywordsWithout(std::optional<std::size_t> keyword) const {
  return ListWithout(keywords_.entries(), keyword);
}

bool AutoKeysEditor::DeleteKeywords(const std::string& typed,
                                    const std::vector<std::size_t>& selected, Ui& ui) {
  // RemoveListEntries works out what to remove from the typed text and the selected indices.
  if (!RemoveListEntries("keyword string", typed, keywords_, selected, ui)) return false;
  changed_ = true;
  return true;
}

bool AutoKeysEditor::Save(const Folders& folders, Ui& ui) {
  // Rows() takes in the shown keywords before writing. On a failed write changed_ stays as it was.
  if (!PutAutoKeys(folders.InUser(kAutoKeysFile), Rows(), ui)) return false;
  changed_ = false;
  return true;
}

bool AskRestoreDefaults(Ui& ui) {
  return ui.AskYesNo(
             "This will erase your user-defined category and keyword strings and replace them "
             "with MJT defaults.  Are you absolutely sure you want to do this?",
             Answer::kNo) == Answer::kYes;
}

void AutoKeysEditor::RestoreDefaults(const Folders& folders, Ui& ui) {
  // The selection is dropped without being taken in, because the rows are about to be replaced.
  selected_.reset();
  keywords_ = Droplist();
  // changed_ stays true when the user file could not be written, since the rows in memory then
  // differ from it.
  changed_ = !RestoreDefaultAutoKeys(folders, rows_, ui);
}

}  // namespace mj
