/*
 * Reads the recipes of print entries from whichever cookbook each entry names. Select keeps the
 * last cookbook chosen and its reader, so consecutive entries from one cookbook reuse them. The
 * open cookbook is read through the state's own tables (Rtx::kRT); any other is loaded as the
 * second cookbook of a separate AppState held in other_ (Rtx::kRT2). Read selects the cookbook,
 * finds the number with Find, reads the recipe and its directions, scales when asked and records
 * lastRead_, which Picture uses to pick the entry of the image table.
 */
#include "print/recipe_print_source.h"

#include "app/app_state.h"
#include "base/paths.h"
#include "base/text.h"
#include "platform/ui.h"
#include "print/recipe_print_picture.h"
#include "recipe/fraction_toggle.h"
#include "recipe/scale.h"
#include "store/cookbook_paths.h"
#include "store/second_cookbook.h"

namespace mj {
namespace {

// "... is no longer in cookbook:  " names the cookbook by the start of its
// path and its name.
std::string NoLongerInCookbook(const std::string& name, const std::string& cookbookPath) {
  // The message shows the path's first nine characters, "..." and the file stem.
  return Trim(name) + std::string(kBreak) +
         " is no longer in cookbook:  " + cookbookPath.substr(0, 9) + "..." +
         FileStem(cookbookPath);
}

// A menu recipe prints its quantities and yield multiplied by the menu's
// factor; one that cannot be scaled prints as stored (after the message).
void Scale(Recipe& recipe, double factor, Ui& ui) {
  // Non-heading quantities are gathered so SetFracMode picks one fraction mode that every scaled
  // quantity uses.
  std::vector<std::string> quantities;
  for (const IngredientLine& line : recipe.ingredients)
    if (!line.IsSectionHeading()) quantities.push_back(line.quantity);
  const FractionMode mode = SetFracMode(quantities);
  for (IngredientLine& line : recipe.ingredients) {
    if (line.IsSectionHeading()) continue;
    // A quantity that cannot be scaled keeps its stored text.
    if (std::optional<std::string> scaled = ScaleQty(line.quantity, factor, mode, ui))
      line.quantity = std::move(*scaled);
  }
  // An empty yield is left alone and not scaled.
  if (Trim(recipe.yield).empty()) return;
  if (std::optional<std::string> yield = ScaleYield(recipe.yield, factor, ui))
    recipe.yield = std::move(*yield);
}

}  // namespace

RecipePrintSource::RecipePrintSource(AppState& state, Ui& ui) : state_(state), ui_(ui) {}

RecipePrintSource::~RecipePrintSource() = default;

bool RecipePrintSource::Select(const std::string& cookbookPath) {
  // A repeated path returns the earlier outcome without reopening, so an unreadable cookbook fails
  // each of its entries with no further message from here.
  if (selected_ && cookbookPath == *selected_) return reader_ != nullptr;
  selected_ = cookbookPath;
  reader_.reset();
  if (IsCookbookFile(cookbookPath, state_.cookbook.paths)) {
    rtx_ = Rtx::kRT;
    reader_ = RecipeReader::Open(state_.cookbook.paths.qkf, ui_);
    return reader_ != nullptr;
  }
  rtx_ = Rtx::kRT2;
  if (!other_) {
    // other_ is created once and reused for every cookbook other than the open one.
    other_ = std::make_unique<AppState>();
    other_->folders = state_.folders;
    // The open cookbook's paths tell the loader whose journal is this
    // program's own.
    other_->cookbook.paths = state_.cookbook.paths;
  }
  // When loading fails, reader_ stays null and Select returns false.
  if (LoadSecondCookbook(*other_, cookbookPath, ui_))
    reader_ = RecipeReader::Open(other_->second.paths.qkf, ui_);
  return reader_ != nullptr;
}

std::optional<int> RecipePrintSource::Find(const RecipePrintEntry& entry) const {
  // other_ exists whenever rtx_ is kRT2, since Select created it before setting that.
  const RecipeTable& table =
      rtx_ == Rtx::kRT ? state_.cookbook.tables.RT : other_->second.tables.RT;
  const std::string wanted = Trim(entry.name);
  const int J = entry.number;
  // The stored number is tried first: number 5 is kept when table row 4 has the entry's trimmed
  // name. Otherwise the first row with that name wins, so among duplicates the earliest is taken.
  if (J >= 1 && J <= static_cast<int>(table.size()) &&
      Trim(table[static_cast<std::size_t>(J - 1)].name) == wanted)
    return J;
  for (std::size_t i = 0; i < table.size(); ++i)
    if (Trim(table[i].name) == wanted) return static_cast<int>(i + 1);
  ui_.Message(NoLongerInCookbook(entry.name, *selected_));
  return std::nullopt;
}

bool RecipePrintSource::Read(const RecipePrintEntry& entry, PrintedRecipe& printed) {
  // Resetting first means a failed Read leaves Picture returning "".
  lastRead_ = 0;
  // An entry without a cookbook is one of the open cookbook's.
  const std::string& cookbookPath =
      entry.cookbookPath.empty() ? state_.cookbook.paths.qkf : entry.cookbookPath;
  if (!Select(cookbookPath)) return false;
  const std::optional<int> J = Find(entry);
  if (!J) return false;
  // The state passed is the one whose tables match rtx_.
  AppState& from = rtx_ == Rtx::kRT ? state_ : *other_;
  if (!reader_->ReadaRecipe(from, *J, rtx_, printed.recipe, ui_) ||
      !reader_->ReadDirections(from, *J, rtx_, printed.directions, ui_))
    return false;
  printed.cookbookPath = cookbookPath;
  printed.scale = entry.scale;
  if (entry.scale != 1) Scale(printed.recipe, entry.scale, ui_);
  lastRead_ = *J;
  return true;
}

std::string RecipePrintSource::Picture() const {
  if (lastRead_ == 0) return "";
  const bool open = rtx_ == Rtx::kRT;
  const ImageTable& MT = open ? state_.cookbook.tables.MT : other_->second.tables.MT;
  // A recipe numbered beyond the image table has no picture.
  if (lastRead_ > static_cast<int>(MT.size())) return "";
  return ReadPictureBytes(open ? state_.cookbook.paths.ima : other_->second.paths.ima,
                          MT[static_cast<std::size_t>(lastRead_ - 1)]);
}

}  // namespace mj
