/*
 * Reads one recipe at a time from a memory-mapped record file by following the links of an index
 * entry. The recipe number is checked against the count in the file's header record, and the entry
 * comes from the open cookbook's table or the second one's, as Rtx picks. ReadaRecipe fills the
 * title, information and ingredient lines, and ReadDirections the direction lines; both report
 * through the Ui and give false on failure, while a chain whose end does not match only brings a
 * message. The free functions open a fresh reader per call, and LoadRecipe turns a chosen name
 * into a recipe number.
 */
#include "store/recipe_reader.h"

#include "app/app_state.h"
#include "base/file_error.h"
#include "base/mapped_file.h"
#include "base/paths.h"
#include "base/record.h"
#include "base/text.h"
#include "platform/ui.h"
#include "store/recipe_chain.h"
#include "store/record_layout.h"

namespace mj {
namespace {

const char* RtxName(Rtx rtx) {
  return rtx == Rtx::kRT ? "RT" : "RT2";
}

const RecipeTable& TableOf(const AppState& state, Rtx rtx) {
  return rtx == Rtx::kRT ? state.cookbook.tables.RT : state.second.tables.RT;
}

// A reference, so ReadaRecipe can store the header's count in the chosen state.
int& CountOf(AppState& state, Rtx rtx) {
  return rtx == Rtx::kRT ? state.cookbook.NumRecipe : state.second.count;
}

// The entry of recipe J; a table shorter than the header's count (an index
// that could not be read whole) has no entry to follow.
const RecipeIndexEntry& EntryOf(const AppState& state, Rtx rtx, int J, const std::string& path) {
  const RecipeTable& table = TableOf(state, rtx);
  // Only the upper bound is checked; both callers have already rejected J below 1.
  if (J > static_cast<int>(table.size())) throw FileError(kErrBadRecordNumber, path);
  return table[static_cast<std::size_t>(J - 1)];
}

// NRecipe of the header, without unpacking the rest of it.
int RecipeCountOf(std::string_view headerBytes) {
  RecordReader in(headerBytes);
  in.At(9);
  return in.Int32();
}

}  // namespace

RecipeReader::RecipeReader(std::string path, std::unique_ptr<MappedFile> file)
    : path_(std::move(path)), file_(std::move(file)) {}

RecipeReader::~RecipeReader() = default;

// A file that cannot be mapped gives the message and nullptr instead of a throw.
std::unique_ptr<RecipeReader> RecipeReader::Open(const std::string& path, Ui& ui) {
  try {
    return std::unique_ptr<RecipeReader>(
        new RecipeReader(path, std::make_unique<MappedFile>(path)));
  } catch (const FileError& e) {
    ui.Message("VB Error " + std::to_string(e.number()) + " reading cookbook in path " +
               std::string(kBreak) + path);
    return nullptr;
  }
}

std::string_view RecipeReader::Record(std::int64_t n) const {
  // Record 0 or less throws; a record past the end gives an empty view and a last part record
  // comes back short, so a bad link is not stopped here.
  if (n < 1) throw FileError(kErrBadRecordNumber, path_);
  const std::string_view all = file_->bytes();
  const std::size_t offset = static_cast<std::size_t>(n - 1) * kRecordLength;
  if (offset >= all.size()) return {};
  return all.substr(offset, kRecordLength);
}

bool RecipeReader::ReadaRecipe(AppState& state, int J, Rtx rtx, Recipe& recipe, Ui& ui) const {
  // The count is read from the file on each call, not from the state, and then written to the
  // state's count.
  const int recipeCount = RecipeCountOf(Record(1));
  if (J < 1 || J > recipeCount) return false;
  CountOf(state, rtx) = recipeCount;
  std::string entryName;
  int ingredientCount = 0;
  try {
    const RecipeIndexEntry& entry = EntryOf(state, rtx, J, path_);
    entryName = entry.name;
    const std::string_view headBytes = Record(entry.head);
    const RecipeHeadRecord head = UnpackRecipeHead(headBytes);
    // Only the head record's kind is checked; the information, ingredient and quantity records are
    // read where the links say, without a check of kind.
    if (head.kind != 'R') throw FileError(kErrBadRecordNumber, path_);
    ingredientCount = head.ingredientCount;
    if (ingredientCount < 0 || ingredientCount > kMaxIngredients)
      throw FileError(kErrBadRecordNumber, path_);
    // The buffer is filled in place (a scan reuses its strings); what was
    // read before a failure stays in it.
    recipe.title = head.title;
    recipe.categoryCount = head.categoryCount;
    RecipeInfoRecord info = UnpackRecipeInfo(Record(entry.info));
    recipe.contributor = std::move(info.contributor);
    recipe.yield = std::move(info.yield);
    recipe.prepTime = std::move(info.prepTime);
    // resize keeps the strings already there, so a reused buffer keeps its capacity; every field
    // is assigned below.
    recipe.ingredients.resize(static_cast<std::size_t>(ingredientCount));
    std::int32_t link = entry.ingredients;
    for (auto& line : recipe.ingredients) {
      IngredientRecord r = UnpackIngredient(Record(link));
      line.ingredient = std::move(r.ingredient);
      line.unit = std::move(r.unit);
      link = r.link;
    }
    // The quantity pass starts from the entry's own link; the last ingredient record's link is not
    // used.
    link = entry.quantities;
    std::int32_t kept = 0;
    for (auto& line : recipe.ingredients) {
      QuantityRecord r = UnpackQuantity(Record(link));
      line.quantity = std::move(r.quantity);
      line.preparation = std::move(r.preparation);
      line.link = NutritionLinkOf(r);
      // After the loop `kept` is the last quantity record's link, which the check below compares
      // with the entry's first direction link.
      kept = link = r.link;
    }
    // With no ingredient lines `kept` stays 0 and the check is skipped; a mismatch only brings a
    // message, and the recipe still counts as read.
    if (ingredientCount > 0 && kept != entry.directions)
      ui.Message(
          "At end of recipe ingredients, record link does not match pointer table link.  Recipe "
          "probably has no ingredients (or its ingredients are corrupt, or the data link or "
          "pointer table is corrupt)." +
          std::string(kBreak) + "Recipe:  " + entry.name + std::string(kCr) +
          "Record Link:  " + std::to_string(kept) + std::string(kCr) + "Directions Link:  " +
          std::to_string(entry.directions) + std::string(kCr) + "RTX:  " + RtxName(rtx));
    return true;
  } catch (const FileError& e) {
    // Bad record numbers, thrown by the checks above, get their own message, which suggests
    // deleting the recipe.
    if (e.number() == kErrBadRecordNumber)
      ui.Message("ReadaRecipe: VB Err 63  Bad record number in cookbook:" + std::string(kBreak) +
                 FileStem(path_) + std::string(kBreak) + "For recipe:" + std::string(kBreak) +
                 entryName + "  NumIngred=" + std::to_string(ingredientCount) +
                 std::string(kBreak) +
                 "You may want to delete this recipe to avoid cookbook corruption.");
    else
      ui.Message("ReadaRecipe:  VB Error " + std::to_string(e.number()) +
                 " in cookbook:" + std::string(kBreak) + FileStem(path_) + std::string(kBreak) +
                 "For recipe:" + std::string(kBreak) + entryName + std::string(kCr) +
                 "NumIngred=" + std::to_string(ingredientCount) + std::string(kBreak) +
                 "You may want to check this recipe closely for problems.");
  }
  return false;
}

bool RecipeReader::ReadDirections(AppState& state, int J, Rtx rtx, DirectionLines& lines,
                                  Ui& ui) const {
  const int recipeCount = RecipeCountOf(Record(1));
  if (J < 1 || J > recipeCount) {
    ui.Message("Recipe number out of range (J>Nrecipe or J<1) J=" + std::to_string(J) +
               " Nrecipe=" + std::to_string(recipeCount));
    return false;
  }
  std::string entryName;
  std::int64_t reading = 0;
  try {
    const RecipeIndexEntry& entry = EntryOf(state, rtx, J, path_);
    entryName = entry.name;
    reading = entry.head;
    const RecipeHeadRecord head = UnpackRecipeHead(Record(reading));
    // The head's kind and RND are checked before any direction record is read.
    if (head.kind != 'R' || head.directionCount < 0 || head.directionCount > kMaxDirectionLines)
      throw FileError(kErrBadRecordNumber, path_);
    const int rnd = head.directionCount;
    lines.resize(static_cast<std::size_t>(rnd));
    std::int32_t link = entry.directions;
    for (int i = 1; i <= rnd; ++i) {
      reading = link;
      const std::string_view record = Record(link);
      // Characters 1 to kDirectionWidth of the record; min keeps substr's start inside an empty
      // view, which Record gives for a link past the end.
      lines[static_cast<std::size_t>(i - 1)].assign(
          record.substr(std::min<std::size_t>(1, record.size()), kDirectionWidth));
      link = LinkOf(record);
      if (link == 0 && i < rnd) {
        ui.Message(EarlyDirectionsEndMessage(entry.name, i, rnd));
        lines.resize(static_cast<std::size_t>(i));
        return false;
      }
    }
    // A chain that goes on past RND only brings the message; the lines read still count.
    if (link != 0)
      ui.Message("At end of directions for recipe:" + std::string(kBreak) + entry.name +
                 std::string(kBreak) + "link does not equal 0. Recipe may be corrupt.  link=" +
                 std::to_string(link) + std::string(kBreak) + "RecHdr.RND=" + std::to_string(rnd));
    return true;
  } catch (const FileError& e) {
    // `reading` names the record being read when the error came: the head or a direction record.
    ui.Message("ReadDirections:  VB Error " + std::to_string(e.number()) +
               "  NR=" + std::to_string(reading) + std::string(kBreak) +
               "For recipe:" + std::string(kBreak) + entryName + std::string(kBreak) +
               "You may want to check the directions for this recipe, or delete this recipe.");
  }
  return false;
}

std::string EarlyDirectionsEndMessage(const std::string& recipeName, int line, int rnd) {
  return "End of directions link found for recipe:" + std::string(kBreak) + recipeName +
         std::string(kBreak) + "but more directions left." + std::string(kBreak) +
         "Problem occurred on line " + std::to_string(line) + " of " + std::to_string(rnd) +
         " lines in the directions.";
}

bool ReadaRecipe(AppState& state, const std::string& path, int J, Rtx rtx, Recipe& recipe, Ui& ui) {
  // Each call maps the file anew; the reader and its mapping end with the call.
  const auto reader = RecipeReader::Open(path, ui);
  return reader && reader->ReadaRecipe(state, J, rtx, recipe, ui);
}

bool ReadDirections(AppState& state, const std::string& path, int J, Rtx rtx, DirectionLines& lines,
                    Ui& ui) {
  const auto reader = RecipeReader::Open(path, ui);
  return reader && reader->ReadDirections(state, J, rtx, lines, ui);
}

std::optional<int> LoadRecipe(const AppState& state, int J, const std::string& chosenName, Ui& ui) {
  const std::string wanted = Trim(chosenName);
  if (wanted.empty()) {
    ui.Message("Recipe selection is blank.");
    return std::nullopt;
  }
  const RecipeTable& RT = state.cookbook.tables.RT;
  // J is tried first; a name that matches there is taken even if an earlier recipe shares it.
  if (J >= 1 && J <= static_cast<int>(RT.size()) &&
      Trim(RT[static_cast<std::size_t>(J - 1)].name) == wanted)
    return J;
  // Otherwise the first entry whose trimmed name matches wins: for a name held by element 6, the
  // number given is 7.
  for (std::size_t i = 0; i < RT.size(); ++i)
    if (Trim(RT[i].name) == wanted) return static_cast<int>(i + 1);
  const std::string entryName =
      J >= 1 && J <= static_cast<int>(RT.size()) ? RT[static_cast<std::size_t>(J - 1)].name : "";
  ui.Message("Error in LoadRecipe... " + std::string(kBreak) + entryName + std::string(kCr) +
             "does not match " + std::string(kCr) + chosenName + std::string(kBreak) +
             "If you got this message while scrolling recipes in a search list (across cookbooks) "
             "with the right or left arrow buttons, please scroll more slowly to allow MJT to find "
             "the recipe in the proper cookbook.");
  return std::nullopt;
}

}  // namespace mj
