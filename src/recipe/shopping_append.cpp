#include "recipe/shopping_append.h"

#include "base/fields.h"
#include "base/file_error.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "platform/ui.h"
#include "recipe/ingredient_list_line.h"

namespace mj {
namespace {

constexpr std::string_view kNoCurrentList =
    "MJT doesn't know which shopping list to add the selected item to.  Open a shopping list "
    "and try it again.";

// The file's bytes; nullopt when there is no current list or it cannot be read.
std::optional<std::string> ReadCurrentList(const std::string& listPath) {
  if (Trim(listPath).empty() || !FileExists(listPath)) return std::nullopt;
  try {
    return ReadWholeFile(listPath);
  } catch (const FileError&) {
    return std::nullopt;
  }
}

}  // namespace

std::string ShoppingLineOf(const std::string& listLine) {
  const IngredientFields f = ReadIngredientListLine(listLine);
  return Quoted(f.ingredient) + "," + Quoted(f.unit) + "," + Quoted(f.quantity);
}

bool AppendRecipeIngredients(const std::string& listPath,
                             const std::vector<std::string>& selectedLines, Ui& ui) {
  const std::string b(kBreak);
  if (ui.AskYesNo("Latest shopping list is:" + b + listPath + b +
                  "Add selected ingredient(s) to shopping list?") != Answer::kYes)
    return false;
  std::optional<std::string> content = ReadCurrentList(listPath);
  if (!content) {
    ui.Message(std::string(kNoCurrentList));
    return false;
  }
  if (selectedLines.empty()) {
    ui.Message("No ingredient(s) selected to add to shopping list.");
    return false;
  }
  if (selectedLines.size() > kMaxShoppingSelection)
    ui.Message("More than 1000 ingredients (max.) selected.  Continuing...");

  // The lines already there stay byte for byte; a last line without its
  // line end gets one so that the first new line starts a line of its own.
  if (!content->empty() && content->back() != '\n' && content->back() != '\r') *content += "\r\n";
  const std::size_t count = std::min(selectedLines.size(), kMaxShoppingSelection);
  for (std::size_t i = 0; i < count; ++i) *content += ShoppingLineOf(selectedLines[i]) + "\r\n";
  try {
    WriteFileAtomic(listPath, *content);
  } catch (const FileError& e) {
    ui.Message("VB Error " + std::to_string(e.number()) + " in AppendRecipeIngredients" + b +
               listPath);
    return false;
  }
  return true;
}

}  // namespace mj
