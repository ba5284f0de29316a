/*
 * Re-points nutrition links into the main database by their food code. A LinkRefinder reads the
 * main database once and keeps the code of each record and the first kept record of each code. It
 * can then check and move any number of links without reopening the file. OpenLinkRefinder wraps
 * its construction with the user messages. The recipe and droplist functions pass each link
 * through Refind and count or save the ones that moved.
 */
#include "nutrition/nutrition_links.h"

#include <algorithm>

#include "base/file_error.h"
#include "base/numbers.h"
#include "base/paths.h"
#include "base/text.h"
#include "nutrition/nutrition_db.h"
#include "platform/ui.h"
#include "recipe/droplists.h"
#include "store/recipe.h"

namespace mj {
namespace {

// A code such as "00000", or one that is no number at all, names no food.
bool ReadsAsZero(const std::string& text) {
  const std::optional<double> value = ReadNumber(text);
  return !value || *value == 0;
}

}  // namespace

LinkRefinder::LinkRefinder(const NutritionDatabase& main) {
  const std::vector<NutritionItem> items = main.ReadAll();
  codeOfRecord_.reserve(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    // A record that is not kept stores an empty code, so no link can match it in place.
    const bool kept = items[i].Kept();
    codeOfRecord_.push_back(kept ? items[i].code : "");
    // try_emplace keeps the earliest record of a duplicated code: a code at records 5 and 9 maps
    // to 5.
    if (kept) firstRecordOfCode_.try_emplace(items[i].code, static_cast<std::int64_t>(i) + 2);
  }
}

LinkRefinder::Outcome LinkRefinder::Refind(NutritionLink& link) {
  if (link.database != "M" || ReadsAsZero(link.measure)) return Outcome::kLeftAlone;
  const std::string code = Trim(link.measure);
  // The vector starts at record 2, so food 7 is checked at element 5.
  const std::int64_t at = static_cast<std::int64_t>(link.food) - 2;
  if (at >= 0 && at < static_cast<std::int64_t>(codeOfRecord_.size()) &&
      codeOfRecord_[static_cast<std::size_t>(at)] == code)
    return Outcome::kInPlace;
  const auto found = firstRecordOfCode_.find(code);
  if (found == firstRecordOfCode_.end()) {
    // Each missing code is listed once, however many links name it.
    if (std::find(notFound_.begin(), notFound_.end(), code) == notFound_.end())
      notFound_.push_back(code);
    return Outcome::kNotFound;
  }
  // The number is narrowed back to the link's 32-bit field.
  link.food = static_cast<std::int32_t>(found->second);
  return Outcome::kRefound;
}

std::string LinkRefinder::NotFoundMessage() const {
  std::string text;
  for (const std::string& code : notFound_) {
    // The codes are joined with kCr and no trailing separator.
    if (!text.empty()) text += kCr;
    text += "No record found in NDB with NDBNo=" + code;
  }
  return text;
}

std::unique_ptr<LinkRefinder> OpenLinkRefinder(const NutritionPaths& paths, Ui& ui) {
  if (!FileExists(paths.mainData)) {
    ui.Message("MJT main nutrition database does not exist.");
    return nullptr;
  }
  try {
    // The LinkRefinder copies the codes it needs, so the database can close when this block ends.
    // Errors thrown by its constructor are caught below as well.
    const NutritionDatabase main(paths.mainData);
    if (main.Empty()) {
      ui.Message("MJT main nutrition database is empty.");
      return nullptr;
    }
    return std::make_unique<LinkRefinder>(main);
  } catch (const FileError& e) {
    ui.Message(NutritionFileMessage(e, "LinkRefinder"));
    return nullptr;
  }
}

int RefindRecipeLinks(Recipe& recipe, LinkRefinder& refinder) {
  int changed = 0;
  for (IngredientLine& line : recipe.ingredients)
    if (refinder.Refind(line.link) == LinkRefinder::Outcome::kRefound) ++changed;
  return changed;
}

bool RefindDroplistLinks(const Folders& folders, const NutritionPaths& paths, Droplist& ingredients,
                         Ui& ui) {
  const std::unique_ptr<LinkRefinder> refinder = OpenLinkRefinder(paths, ui);
  if (!refinder) return false;
  {
    // The inner block destroys the progress object before the not-found message and the save.
    const std::unique_ptr<Progress> progress =
        ui.StartProgress("Update Ingredient Devudirezs", "updating...", false);
    const std::size_t count = ingredients.entries().size();
    for (std::size_t i = 0; i < count; ++i) {
      NutritionLink link = NutritionLink::FromText(std::string(ingredients.LinkAt(i)));
      // An entry that names no food is skipped and does not advance the bar.
      if (link.food == 0) continue;
      if (refinder->Refind(link) == LinkRefinder::Outcome::kRefound)
        ingredients.SetLink(i, link.Text());
      // For example, with 3 entries the second one sets 66 percent. An empty droplist never
      // reaches this division.
      progress->SetPercent(static_cast<int>((i + 1) * 100 / count));
    }
  }
  if (const std::string notFound = refinder->NotFoundMessage(); !notFound.empty())
    ui.Message(notFound);
  // The file is saved even when no link changed.
  return SaveDroplist(folders, DroplistKind::kIngredients, ingredients, ui);
}

}  // namespace mj
