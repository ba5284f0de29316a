#include "store/recipe_writer.h"

#include "app/app_state.h"
#include "base/file_error.h"
#include "base/fixed_record_file.h"
#include "base/text.h"
#include "platform/ui.h"
#include "store/cookbook_file.h"
#include "store/image_library.h"
#include "store/limits.h"
#include "store/recipe_delete.h"
#include "store/recipe_index.h"
#include "store/record_layout.h"

namespace mj {
namespace {

// Records handed out by FindLink and their bytes, written in runs of
// consecutive numbers so that a fresh chain costs one write.
class ChainWriter {
 public:
  ChainWriter(CookbookHeader& header, FixedRecordFile& file, Ui& ui)
      : header_(header), file_(file), ui_(ui) {}

  // Allocates the next record; the record's link is the following one's.
  std::optional<RecordLink> Next() { return FindLink(header_, file_, ui_); }
  void Put(std::int32_t record, std::string bytes) {
    records_.emplace_back(record, std::move(bytes));
  }

  void Flush() {
    std::size_t i = 0;
    while (i < records_.size()) {
      std::size_t j = i + 1;
      std::string run = records_[i].second;
      while (j < records_.size() && records_[j].first == records_[j - 1].first + 1)
        run += records_[j++].second;
      file_.Write(records_[i].first, run);
      i = j;
    }
  }

 private:
  CookbookHeader& header_;
  FixedRecordFile& file_;
  Ui& ui_;
  std::vector<std::pair<std::int32_t, std::string>> records_;
};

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
  for (std::size_t at = 0; at < text.size(); at += kDirectionWidth) {
    if (static_cast<int>(lines.size()) == kMaxDirectionLines) {
      ui.Message("Recipe directions exceed MJT limit.");
      return std::nullopt;
    }
    lines.push_back(text.substr(at, kDirectionWidth));
  }
  if (lines.empty()) lines.push_back(" ");
  return lines;
}

std::optional<DirectionLines> SplitDirections(const std::string& text, Ui& ui) {
  if (text.size() > kMaxDirectionChars) {
    ui.Message("Recipe directions exceed MJT limit (15,000 characters), so changes not saved." +
               std::string(kBreak) +
               "#characters in your directions = " + std::to_string(text.size()));
    return std::nullopt;
  }
  return CutDirections(text, ui);
}

RecipeAppender::RecipeAppender(AppState& state, Ui& ui) : state_(state), ui_(ui) {}
RecipeAppender::~RecipeAppender() = default;

void RecipeAppender::OpenFiles() {
  if (qkf_) return;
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
  tag_ = std::make_unique<FixedRecordFile>(paths.tag, 3, FixedRecordFile::Mode::kCreate);
  if (tag_->SizeBytes() != 3 * static_cast<std::int64_t>(count)) {
    std::string tags = state_.cookbook.tables.RTag;
    tags.resize(static_cast<std::size_t>(count), '0');
    tag_.reset();
    WriteTags(paths.tag, tags);
    tag_ = std::make_unique<FixedRecordFile>(paths.tag, 3, FixedRecordFile::Mode::kReadWrite);
  }
}

void RecipeAppender::AppendTables(int n, const RecipeExtras& extras) {
  SetRecipeExtras(state_.cookbook.tables, n, extras);
  cdx_->Write(n, PackCategoryFlags(extras.categoryFlags));
  imx_->Write(n, PackImagePointer(extras.image));
  tag_->Write(n, std::string(1, extras.tag) + "\r\n");
}

bool RecipeAppender::Append(Recipe& recipe, const DirectionLines& lines,
                            const RecipeExtras& extras) {
  CookbookState& book = state_.cookbook;
  if (book.NumRecipe >= kMaxRecipes) {
    ui_.Message(MaxRecipesMessage());
    return false;
  }
  if (static_cast<int>(recipe.ingredients.size()) > kMaxIngredients) {
    ui_.Message("A recipe holds at most " + std::to_string(kMaxIngredients) + " ingredient lines.");
    return false;
  }
  const DirectionLines directions = lines.empty() ? DirectionLines{" "} : lines;
  if (static_cast<int>(directions.size()) > kMaxDirectionLines) {
    ui_.Message("Recipe directions exceed MJT limit.");
    return false;
  }
  TrimAsStored(recipe);
  const std::string& path = book.paths.qkf;
  try {
    OpenFiles();
    const std::string headerBytes = qkf_->Read(1);
    if (headerBytes.size() < kRecordLength || KindOf(headerBytes) != 'B')
      throw FileError(kErrInvalidFileFormat, path);
    CookbookHeader header = UnpackHeader(headerBytes);
    const int number = header.recipeCount + 1;
    header.recipeCount = number;
    recipe.categoryCount = static_cast<std::int16_t>(book.categoryNames.size());

    ChainWriter chain(header, *qkf_, ui_);
    RecipeIndexEntry entry;
    entry.name = recipe.title;
    const auto n = static_cast<std::int16_t>(recipe.ingredients.size());
    const auto rnd = static_cast<std::int16_t>(directions.size());
    auto link = chain.Next();
    if (!link) return false;
    entry.head = link->record;
    chain.Put(link->record,
              Pack(RecipeHeadRecord{'R', recipe.title, recipe.categoryCount, n, rnd, link->next}));
    if (!(link = chain.Next())) return false;
    entry.info = link->record;
    chain.Put(link->record, Pack(RecipeInfoRecord{Trim(recipe.contributor), Trim(recipe.yield),
                                                  Trim(recipe.prepTime), link->next}));
    for (std::size_t i = 0; i < recipe.ingredients.size(); ++i) {
      const IngredientLine& line = recipe.ingredients[i];
      if (!(link = chain.Next())) return false;
      if (i == 0) entry.ingredients = link->record;
      chain.Put(link->record, Pack(IngredientRecord{line.ingredient, line.unit, link->next}));
    }
    for (std::size_t i = 0; i < recipe.ingredients.size(); ++i) {
      const IngredientLine& line = recipe.ingredients[i];
      if (!(link = chain.Next())) return false;
      if (i == 0) entry.quantities = link->record;
      chain.Put(link->record, Pack(QuantityRecord{line.quantity, line.preparation,
                                                  line.link.measure, line.link.database,
                                                  std::to_string(line.link.food), link->next}));
    }
    for (std::size_t i = 0; i < directions.size(); ++i) {
      if (!(link = chain.Next())) return false;
      if (i == 0) entry.directions = link->record;
      const bool last = i + 1 == directions.size();
      if (last) entry.L = link->record;
      chain.Put(link->record, Pack(DirectionRecord{directions[i], last ? 0 : link->next}));
    }
    // Records first, then the index entry, then the header: until the header
    // is written the new records are unreachable and the cookbook unchanged.
    chain.Flush();
    idx_->Write(number, Pack(entry));
    if (number == 1)
      header.firstRecipe = entry.head;
    else if (!book.tables.RT.empty())
      header.firstRecipe = book.tables.RT.front().head;
    qkf_->Write(1, Pack(header));

    book.tables.RT.resize(static_cast<std::size_t>(number - 1));
    book.tables.RT.push_back(entry);
    book.NumRecipe = number;
    AppendTables(number, extras);
  } catch (const FileError& e) {
    std::string text =
        "VB Error " + std::to_string(e.number()) + " in AppendRecipe." + std::string(kBreak) + path;
    if (e.number() == kErrPathFileAccess)
      text += std::string(kBreak) +
              "If you are using a cookbook on the network, make sure you have read AND write "
              "access.";
    ui_.Message(text);
    return false;
  }
  return true;
}

bool AppendRecipe(AppState& state, Recipe& recipe, const DirectionLines& lines, Ui& ui,
                  const RecipeExtras& extras) {
  return RecipeAppender(state, ui).Append(recipe, lines, extras);
}

std::optional<int> StoreEditedRecipe(AppState& state, int J, Recipe& recipe,
                                     const DirectionLines& lines, Ui& ui,
                                     const std::optional<std::string>& newCategoryFlags) {
  RecipeExtras extras;
  if (J > 0) {
    extras = ExtrasOf(state.cookbook.tables, J);
    if (!DeleteRecipes(state, {J}, ui)) return std::nullopt;
  } else if (newCategoryFlags) {
    extras.categoryFlags = *newCategoryFlags;
  }
  if (!AppendRecipe(state, recipe, lines, ui, extras)) return std::nullopt;
  if (J > 0 && extras.image.count > 0) {
    try {
      RenameImageEntry(state.cookbook.paths.ima, extras.image, recipe.title);
    } catch (const FileError& e) {
      ui.Message("SaveRecipe: VB Error " + std::to_string(e.number()) + " at Location 2j");
    }
  }
  return state.cookbook.NumRecipe;
}

}  // namespace mj
