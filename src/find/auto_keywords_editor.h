#pragma once
// What the keyword window works on: the keyword rows, one category string
// chosen at a time with its keyword strings, changed with the list editors'
// rules and written to "autokeys.lst" only on save (or at once after the
// defaults are restored).
#include <optional>
#include <string>
#include <vector>

#include "find/auto_keywords.h"
#include "recipe/droplists.h"

namespace mj {

struct Folders;
class Ui;

class AutoKeysEditor {
 public:
  explicit AutoKeysEditor(AutoKeys rows);

  // The category strings, in row order.
  std::vector<std::string> CategoryStrings() const;
  std::optional<std::size_t> Selected() const { return selected_; }
  // The keyword strings of the chosen category string, as the list shows
  // them; empty while none is chosen.
  const std::vector<std::string>& Keywords() const { return keywords_.entries(); }
  bool changed() const { return changed_; }

  // Chooses a category string; the keyword list shown so far goes back to
  // its row first.
  void Select(std::optional<std::size_t> row);
  // Every row, the shown keyword list taken in.
  const AutoKeys& Rows();

  // "&Add": a new row for the category string, chosen at once. Gives its
  // index, or nullopt after the message.
  std::optional<std::size_t> AddCategory(const std::string& typed, Ui& ui);
  // "&Replace": renames the chosen category string.
  bool ReplaceCategory(const std::string& typed, Ui& ui);
  // "De&lete": removes the chosen row; the rows after it move up.
  bool DeleteCategory(Ui& ui);

  // "A&dd": a keyword string, taken as typed, at the end of the list.
  std::optional<std::size_t> AddKeyword(const std::string& typed, Ui& ui);
  // "Re&place": the keyword string at `keyword` becomes the typed text.
  bool ReplaceKeyword(std::optional<std::size_t> keyword, const std::string& typed, Ui& ui);
  // Deletes the selected keyword strings (indices into Keywords()); a blank
  // field means none was chosen.
  bool DeleteKeywords(const std::string& typed, const std::vector<std::size_t>& selected, Ui& ui);

  // "&Save": writes "autokeys.lst".
  bool Save(const Folders& folders, Ui& ui);
  // "&Defaults...": the shipped rows replace the user's and are written at
  // once (see AskRestoreDefaults).
  void RestoreDefaults(const Folders& folders, Ui& ui);

 private:
  void TakeInKeywords();
  Droplist keywordsWithout(std::optional<std::size_t> keyword) const;

  AutoKeys rows_;
  std::optional<std::size_t> selected_;
  Droplist keywords_;
  bool changed_ = false;
};

// The question "&Defaults..." asks first; true when the user agreed.
bool AskRestoreDefaults(Ui& ui);

}  // namespace mj
