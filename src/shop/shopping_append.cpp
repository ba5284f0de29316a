/*
 * Appends lines to the current shopping-list file by reading its bytes, adding CRLF-terminated
 * lines and rewriting the whole file with WriteFileAtomic. AppendRecipeIngredients asks first,
 * then converts selected ingredient-list lines through ShoppingLineOf. AppendPricedItem adds one
 * item with quantity "1" for the price or coupon editor. Both share ReadCurrentList and
 * AppendLines, and their failures show a message before returning false.
 */
#include "shop/shopping_append.h"

#include <optional>

#include "base/file_error.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "platform/ui.h"
#include "recipe/ingredient_list_line.h"
#include "shop/shopping_list_file.h"

namespace mj {
namespace {

constexpr std::string_view kNoCurrentList =
    "MJT doesn't know which shopping list to add the selected item to.  Open a shopping list "
    "and try it again.";

// The file's bytes; nullopt when there is no current list or it cannot be read.
std::optional<std::string> ReadCurrentList(const std::string& listPath) {
  // A blank path, a missing file and a read error all count as no current list.
  if (Trim(listPath).empty() || !FileExists(listPath)) return std::nullopt;
  try {
    return ReadWholeFile(listPath);
  } catch (const FileError&) {
    return std::nullopt;
  }
}

// Appends the lines after the current list's own, which keep their bytes; a
// last line without its line end gets one so that the first new line starts
// a line of its own. `operation` names the step in a failure message.
bool AppendLines(std::string content, const std::string& listPath,
                 const std::vector<std::string>& lines, const std::string& operation, Ui& ui) {
  // Example: "a\r\nb" gains "\r\n" before the new lines. Empty content gains nothing, so the file
  // does not start with a blank line.
  if (!content.empty() && content.back() != '\n' && content.back() != '\r') content += "\r\n";
  for (const std::string& line : lines) content += line + "\r\n";
  try {
    // The whole file is rewritten, including its existing lines.
    WriteFileAtomic(listPath, content);
  } catch (const FileError& e) {
    ui.Message("VB Error " + std::to_string(e.number()) + " in " + operation + std::string(kBreak) +
               listPath);
    return false;
  }
  return true;
}

}  // namespace

std::string ShoppingLineOf(const std::string& listLine) {
  const IngredientFields f = ReadIngredientListLine(listLine);
  return ShoppingLine({f.ingredient, f.unit, f.quantity});
}

bool AppendRecipeIngredients(const std::string& listPath,
                             const std::vector<std::string>& selectedLines, Ui& ui) {
  const std::string b(kBreak);
  // The question comes before any check, so the user answers before learning that no list is open
  // or nothing is selected.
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
  // Exceeding the limit only warns; the lines beyond it are dropped below.
  if (selectedLines.size() > kMaxShoppingSelection)
    ui.Message("More than 1000 ingredients (max.) selected.  Continuing...");

  // The first `count` selected lines are taken, in their order.
  const std::size_t count = std::min(selectedLines.size(), kMaxShoppingSelection);
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < count; ++i) lines.push_back(ShoppingLineOf(selectedLines[i]));
  return AppendLines(std::move(*content), listPath, lines, "AppendRecipeIngredients", ui);
}

bool AppendPricedItem(const std::string& callerKind, const std::string& currentListPath,
                      const std::string& item, const std::string& unit, Ui& ui) {
  const auto progress =
      ui.StartProgress("Add to Shopping List", "Adding item to latest shopping list...", false);
  // The caller kind must equal one of the two editor kinds exactly; the progress window is already
  // open at this point.
  if (callerKind != kPriceEditorKind && callerKind != kCouponEditorKind) {
    ui.Message("Warning... Selection illegal - nothing added to shopping list.");
    return false;
  }
  std::optional<std::string> content = ReadCurrentList(currentListPath);
  if (!content) {
    ui.Message(std::string(kNoCurrentList));
    return false;
  }
  // The item and unit are trimmed; the quantity is the text "1".
  const ShoppingItem entry{Trim(item), Trim(unit), "1", true};
  return AppendLines(std::move(*content), currentListPath, {ShoppingLine(entry)},
                     "AppendPricedItem", ui);
}

}  // namespace mj
