/*
 * Writes recipes into the record file as chains of 80-byte records and keeps the index, category,
 * image and tag files and the in-memory tables in step. CutDirections and SplitDirections turn the
 * directions text into 75-character lines. RecipeAppender opens the files on its first Append,
 * takes each record number from FindLink, collects a recipe's records and side-file bytes in a
 * Pending group, and writes the group through a CookbookChange once it reaches 256 recipes or
 * Finish runs. Any FileError goes to Fail, which drops the group and rolls back a change the
 * appender owns. StoreEditedRecipe deletes the old recipe and appends the new one inside one
 * change.
 */
#include "store/recipe_writer.h"

#include <algorithm>
#include <iterator>

#include "app/app_state.h"
#include "base/file_error.h"
#include "base/fixed_record_file.h"
#include "base/text.h"
#include "platform/ui.h"
#include "store/cookbook_change.h"
#include "store/cookbook_file.h"
#include "store/image_library.h"
#include "store/limits.h"
#include "store/recipe_delete.h"
#include "store/recipe_index.h"
#include "store/record_layout.h"

namespace mj {
namespace {

// The title is trimmed and then cut to kTitleWidth, so the buffer, the index entry's name and the
// head record all carry the same text.
void TrimAsStored(Recipe& recipe) {
  recipe.title = Trim(recipe.title).substr(0, kTitleWidth);
  for (auto& line : recipe.ingredients) {
    line.ingredient = Trim(line.ingredient);
    line.unit = Trim(line.unit);
    line.quantity = Trim(line.quantity);
    line.preparation = Trim(line.preparation);
  }
}

}  // namespace

std::optional<DirectionLines> CutDirections(const std::string& text, Ui& ui) {
  DirectionLines lines;
  // Each step takes up to 75 characters: 160 characters give lines of 75, 75 and 10. The check
  // runs before each push, so text needing more than kMaxDirectionLines lines is refused.
  for (std::size_t at = 0; at < text.size(); at += kDirectionWidth) {
    if (static_cast<int>(lines.size()) == kMaxDirectionLines) {
      ui.Message("Recipe directions exceed MJT limit.");
      return std::nullopt;
    }
    lines.push_back(text.substr(at, kDirectionWidth));
  }
  // Empty text still gives one line, so every stored recipe has at least one direction record.
  if (lines.empty()) lines.push_back(" ");
  return lines;
}

std::optional<DirectionLines> SplitDirections(const std::string& text, Ui& ui) {
  // The character limit is checked first, so over-long text never reaches the line count check.
  if (text.size() > kMaxDirectionChars) {
    ui.Message("Recipe directions exceed MJT limit (15,000 characters), so changes not saved." +
               std::string(kBreak) +
               "#characters in your directions = " + std::to_string(text.size()));
    return std::nullopt;
  }
  return CutDirections(text, ui);
}

// What a group holds until it is written: record bytes by record number,
// and the first recipe number of the group with its index, category, image
// and tag bytes in number order.
struct RecipeAppender::Pending {
  RecordWrites records;
  int firstRecipe = 0;
  std::string idx, cdx, imx, tag;
  // A firstRecipe of 0 marks an empty group, because recipe numbers start at 1.
  bool empty() const { return firstRecipe == 0; }
};

namespace {
// The number of recipes whose bytes are held in memory before they are written.
constexpr int kGroupSize = 256;
}  // namespace

RecipeAppender::RecipeAppender(AppState& state, Ui& ui, CookbookChange* change)
    : state_(state), ui_(ui), change_(change), pending_(std::make_unique<Pending>()) {}

RecipeAppender::~RecipeAppender() {
  Finish();
}

// Runs its body only once per batch, because qkf_ stays set until CloseFiles. Without a caller's
// change it begins its own; if that fails, failed_ makes every later Append and Finish return
// false.
bool RecipeAppender::OpenFiles() {
  if (qkf_) return true;
  if (change_ == nullptr) {
    ownChange_ = CookbookChange::Begin(state_.cookbook, ui_, CookbookChange::Check::kStructures,
                                       CookbookChange::Tables::kAppendsOnly);
    if (!ownChange_) {
      failed_ = true;
      return false;
    }
    change_ = ownChange_.get();
  }
  const CookbookPaths& paths = state_.cookbook.paths;
  qkf_ = std::make_unique<FixedRecordFile>(paths.qkf, kRecordLength,
                                           FixedRecordFile::Mode::kReadWrite);
  idx_ = std::make_unique<FixedRecordFile>(paths.idx, kIndexRecordLength,
                                           FixedRecordFile::Mode::kCreate);
  cdx_ = std::make_unique<FixedRecordFile>(paths.cdx, kCategoryRecordLength,
                                           FixedRecordFile::Mode::kCreate);
  imx_ = std::make_unique<FixedRecordFile>(paths.imx, kImagePointerLength,
                                           FixedRecordFile::Mode::kCreate);
  // The tag file is text, "0" or "1" and CR LF per recipe; one that does not
  // hold exactly one line per recipe is rewritten first, so that line n stays
  // recipe n's.
  const int count = state_.cookbook.NumRecipe;
  // Each tag line is three bytes: "0" or "1", then CR LF.
  tag_ = std::make_unique<FixedRecordFile>(paths.tag, 3, FixedRecordFile::Mode::kCreate);
  // With 10 recipes the file must be 30 bytes long; otherwise it is rebuilt from RTag, padded with
  // '0' to the recipe count.
  if (tag_->SizeBytes() != 3 * static_cast<std::int64_t>(count)) {
    std::string tags = state_.cookbook.tables.RTag;
    tags.resize(static_cast<std::size_t>(count), '0');
    // The file is closed before Replace puts the new bytes in place, and then it is opened again
    // for reading and writing.
    tag_.reset();
    change_->Replace(CookbookFile::kTag, PackTags(tags));
    tag_ = std::make_unique<FixedRecordFile>(paths.tag, 3, FixedRecordFile::Mode::kReadWrite);
  }
  // A header record that is short or not of kind 'B' throws, and Append's catch turns this into
  // Fail.
  const std::string headerBytes = qkf_->Read(1);
  if (headerBytes.size() < kRecordLength || KindOf(headerBytes) != 'B')
    throw FileError(kErrInvalidFileFormat, paths.qkf);
  header_ = UnpackHeader(headerBytes);
  return true;
}

// The record bytes go first. Then the side files are written starting at firstRecipe, because
// their bytes were gathered in number order. The header comes last, with firstRecipe taken from
// the first index entry. RT is never empty here, because a group only exists after Append has
// pushed an entry.
void RecipeAppender::WriteGroup() {
  Pending& p = *pending_;
  if (p.empty()) return;
  change_->Write(*qkf_, std::move(p.records));
  change_->Write(*idx_, p.firstRecipe, p.idx);
  change_->Write(*cdx_, p.firstRecipe, p.cdx);
  change_->Write(*imx_, p.firstRecipe, p.imx);
  change_->Write(*tag_, p.firstRecipe, p.tag);
  header_->firstRecipe = state_.cookbook.tables.RT.front().head;
  change_->Write(*qkf_, 1, Pack(*header_));
  *pending_ = Pending{};
}

void RecipeAppender::CloseFiles() {
  header_.reset();
  qkf_.reset();
  idx_.reset();
  cdx_.reset();
  imx_.reset();
  tag_.reset();
}

// The group is dropped and the files are closed before the rollback. failed_ stays set, so from
// then on Append and Finish return false.
bool RecipeAppender::Fail(const FileError& e) {
  failed_ = true;
  *pending_ = Pending{};
  CloseFiles();
  ui_.Message(WriteFailureMessage(e, "AppendRecipe"));
  // The caller's own change is undone by the caller; this one is ours.
  if (ownChange_) ownChange_->RollBack(ui_);
  return false;
}

// With its own change, the files are closed before Commit, and change_ is cleared so a later
// Append begins a fresh change. With a caller's change, only the group is written. A second call,
// such as the destructor's, finds the group empty and writes nothing.
bool RecipeAppender::Finish() {
  if (failed_) return false;
  try {
    WriteGroup();
    if (ownChange_) {
      CloseFiles();
      ownChange_->Commit();
      ownChange_.reset();
      change_ = nullptr;
    }
    return true;
  } catch (const FileError& e) {
    return Fail(e);
  }
}

bool RecipeAppender::Append(Recipe& recipe, const DirectionLines& lines,
                            const RecipeExtras& extras) {
  CookbookState& book = state_.cookbook;
  if (failed_) return false;
  if (book.NumRecipe >= kMaxRecipes) {
    ui_.Message(MaxRecipesMessage());
    return false;
  }
  if (static_cast<int>(recipe.ingredients.size()) > kMaxIngredients) {
    ui_.Message("A recipe holds at most " + std::to_string(kMaxIngredients) + " ingredient lines.");
    return false;
  }
  // An empty list becomes one single-space line, as CutDirections makes.
  const DirectionLines directions = lines.empty() ? DirectionLines{" "} : lines;
  if (static_cast<int>(directions.size()) > kMaxDirectionLines) {
    ui_.Message("Recipe directions exceed MJT limit.");
    return false;
  }
  TrimAsStored(recipe);
  try {
    if (!OpenFiles()) return false;
    // The recipe works on a copy of the header; header_ takes it only once every record has been
    // allocated, so a nullopt from FindLink leaves header_ and the group untouched.
    CookbookHeader header = *header_;
    const int number = header.recipeCount + 1;
    header.recipeCount = number;
    recipe.categoryCount = static_cast<std::int16_t>(book.categoryNames.size());

    RecordWrites records;
    RecipeIndexEntry entry;
    entry.name = recipe.title;
    // Each record links to the one FindLink hands out next.
    const auto allocate = [&]() -> std::optional<RecordLink> {
      return FindLink(header, *qkf_, ui_);
    };
    const auto n = static_cast<std::int16_t>(recipe.ingredients.size());
    const auto rnd = static_cast<std::int16_t>(directions.size());
    auto link = allocate();
    if (!link) return false;
    entry.head = link->record;
    records.emplace_back(
        link->record,
        Pack(RecipeHeadRecord{'R', recipe.title, recipe.categoryCount, n, rnd, link->next}));
    if (!(link = allocate())) return false;
    entry.info = link->record;
    records.emplace_back(link->record,
                         Pack(RecipeInfoRecord{Trim(recipe.contributor), Trim(recipe.yield),
                                               Trim(recipe.prepTime), link->next}));
    for (std::size_t i = 0; i < recipe.ingredients.size(); ++i) {
      const IngredientLine& line = recipe.ingredients[i];
      if (!(link = allocate())) return false;
      if (i == 0) entry.ingredients = link->record;
      records.emplace_back(link->record,
                           Pack(IngredientRecord{line.ingredient, line.unit, link->next}));
    }
    // The quantities form a second run after all the ingredients, so in the chain, quantity i is
    // ingredientCount records after ingredient i.
    for (std::size_t i = 0; i < recipe.ingredients.size(); ++i) {
      const IngredientLine& line = recipe.ingredients[i];
      if (!(link = allocate())) return false;
      if (i == 0) entry.quantities = link->record;
      records.emplace_back(
          link->record,
          Pack(QuantityRecord{line.quantity, line.preparation, line.link.measure,
                              line.link.database, std::to_string(line.link.food), link->next}));
    }
    for (std::size_t i = 0; i < directions.size(); ++i) {
      if (!(link = allocate())) return false;
      if (i == 0) entry.directions = link->record;
      // The last direction links to 0, which ends the chain; entry.L keeps that record.
      const bool last = i + 1 == directions.size();
      if (last) entry.L = link->record;
      records.emplace_back(link->record,
                           Pack(DirectionRecord{directions[i], last ? 0 : link->next}));
    }

    // The recipe is complete: it joins the group and the tables in memory.
    Pending& p = *pending_;
    // Later recipes' bytes are appended in number order, so each side file gets one contiguous
    // write starting at firstRecipe.
    if (p.empty()) p.firstRecipe = number;
    std::move(records.begin(), records.end(), std::back_inserter(p.records));
    p.idx += Pack(entry);
    p.cdx += PackCategoryFlags(extras.categoryFlags);
    p.imx += PackImagePointer(extras.image);
    p.tag += std::string(1, extras.tag) + "\r\n";
    *header_ = header;
    // RT is cut to number - 1 entries before the push, so the new entry always sits at index
    // number - 1.
    book.tables.RT.resize(static_cast<std::size_t>(number - 1));
    book.tables.RT.push_back(entry);
    book.NumRecipe = number;
    SetRecipeExtras(book.tables, number, extras);
    // With firstRecipe 101, recipe 356 makes 256 pending recipes, and the group is written.
    if (number - p.firstRecipe + 1 >= kGroupSize) WriteGroup();
  } catch (const FileError& e) {
    return Fail(e);
  }
  return true;
}

// The appender has no caller's change, so Finish commits its own. The destructor calls Finish
// again, which finds the group already empty.
bool AppendRecipe(AppState& state, Recipe& recipe, const DirectionLines& lines, Ui& ui,
                  const RecipeExtras& extras) {
  RecipeAppender appender(state, ui);
  return appender.Append(recipe, lines, extras) && appender.Finish();
}

std::optional<int> StoreEditedRecipe(AppState& state, int J, Recipe& recipe,
                                     const DirectionLines& lines, Ui& ui,
                                     const std::optional<std::string>& newCategoryFlags) {
  // The old version's deletion and the new one's append are one change: a
  // failure or a kill between them never loses the recipe.
  const std::unique_ptr<CookbookChange> change = CookbookChange::Begin(state.cookbook, ui);
  if (!change) return std::nullopt;
  RecipeExtras extras;
  if (J > 0) {
    // The extras are read before DeleteRecipes runs, so the re-appended recipe keeps its
    // categories, tag, image and search flag.
    extras = ExtrasOf(state.cookbook.tables, J);
    if (!DeleteRecipes(*change, state, {J}, ui)) return std::nullopt;
  } else if (newCategoryFlags) {
    extras.categoryFlags = *newCategoryFlags;
  }
  {
    // The block closes the appender, and its destructor's Finish, before Commit. Because it was
    // given the change, the appender never commits it.
    RecipeAppender appender(state, ui, change.get());
    if (!appender.Append(recipe, lines, extras) || !appender.Finish()) return std::nullopt;
  }
  try {
    // Only an existing recipe that had an image gets its image entry renamed to the new title.
    if (J > 0 && extras.image.count > 0) RenameImageEntry(*change, extras.image, recipe.title);
    change->Commit();
  } catch (const FileError& e) {
    ui.Message(WriteFailureMessage(e, "SaveRecipe"));
    return std::nullopt;
  }
  // The appended recipe is the last one, so its number is NumRecipe.
  return state.cookbook.NumRecipe;
}

}  // namespace mj
