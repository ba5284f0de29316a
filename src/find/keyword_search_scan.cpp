// The scan of one cookbook: every recipe of the range read from the record
// file's blocks, only as far as the tests need its fields.
#include "find/keyword_search_scan.h"

#include <memory>

#include "base/file_error.h"
#include "base/record.h"
#include "base/text.h"
#include "find/keyword_search_records.h"
#include "platform/ui.h"
#include "store/limits.h"
#include "store/recipe.h"
#include "store/record_layout.h"

namespace mj {
namespace {

// Offsets of the fields a search reads (see store/record_layout.cpp).
constexpr std::size_t kTextOffset = 1;
// The ingredient and direction line counts of the head record, read as 16-bit integers and checked
// against the store limits in CountAt.
constexpr std::size_t kIngredientCountOffset = 72;
constexpr std::size_t kDirectionCountOffset = 74;

// A recipe whose record chain leads outside the file or to a record of
// another kind.
struct DamagedRecipe {
  // The number of the record found bad, or 0 when the recipe number itself lies outside the index.
  // It appears in the message SearchCookbook shows.
  std::int64_t record;
};

// The recipe being tested, read record by record. Texts are copied out of
// the blocks, which a later read may replace.
class FileRecipe final : public SearchableRecipe {
 public:
  explicit FileRecipe(RecordBlocks& records) : records_(records) {}

  // Only the head record ('R') is read here: the name and both counts. The line chains wait until
  // a test asks for them, and the flags are reset so that the previous recipe's lines are not
  // served again.
  void Select(const RecipeIndexEntry& entry) {
    entry_ = &entry;
    const std::string_view head = Record(entry.head, 'R');
    name_.assign(head.substr(kTextOffset, kTitleWidth));
    ingredientCount_ = CountAt(head, kIngredientCountOffset, kMaxIngredients);
    directionCount_ = CountAt(head, kDirectionCountOffset, kMaxDirectionLines);
    ingredientsRead_ = directionsRead_ = false;
  }

  std::string_view Name() override { return name_; }
  int IngredientCount() override { return ingredientCount_; }
  // Read anew from the info record ('N') on every call; it is not cached per recipe.
  std::string_view Contributor() override {
    contributor_.assign(Record(entry_->info, 'N').substr(kTextOffset, kContributorWidth));
    return contributor_;
  }
  // The chain is followed at most once per Select; later calls return the same views.
  const std::vector<std::string_view>& IngredientTexts() override {
    if (!ingredientsRead_)
      Chain(entry_->ingredients, ingredientCount_, 'I', kIngredientWidth, ingredients_);
    ingredientsRead_ = true;
    return ingredients_.views;
  }
  const std::vector<std::string_view>& DirectionTexts() override {
    if (!directionsRead_)
      Chain(entry_->directions, directionCount_, 'D', kDirectionWidth, directions_);
    directionsRead_ = true;
    return directions_.views;
  }

 private:
  struct Texts {
    std::string bytes;  // the texts one after another
    std::vector<std::string_view> views;
  };

  // A missing record (empty view) or one whose first byte is not the expected kind throws
  // DamagedRecipe, which SearchCookbook catches and reports.
  std::string_view Record(std::int64_t n, char kind) {
    const std::string_view record = records_.Record(n);
    if (record.empty() || record[0] != kind) throw DamagedRecipe{n};
    return record;
  }
  int CountAt(std::string_view head, std::size_t offset, int limit) const {
    RecordReader in(head);
    const int count = in.At(offset).Int16();
    // A count outside 0..limit is blamed on the head record of the recipe.
    if (count < 0 || count > limit) throw DamagedRecipe{entry_->head};
    return count;
  }
  // Follows `count` records of a chain from `link`, keeping each one's text.
  void Chain(std::int32_t link, int count, char kind, std::size_t width, Texts& texts) {
    // All texts of a chain share one buffer sized before the loop, so the views made into it stay
    // valid while further texts are added.
    texts.bytes.resize(static_cast<std::size_t>(count) * width);
    texts.views.clear();
    for (int i = 0; i < count; ++i) {
      const std::string_view record = Record(link, kind);
      char* text = texts.bytes.data() + static_cast<std::size_t>(i) * width;
      // The text is copied out because the record view may be overwritten by the next record read.
      record.copy(text, width, kTextOffset);
      texts.views.emplace_back(text, width);
      // Each record names the next one of its chain. The link after the last record is taken but
      // never followed.
      link = LinkOf(record);
    }
  }

  RecordBlocks& records_;
  const RecipeIndexEntry* entry_ = nullptr;
  std::string name_, contributor_;
  int ingredientCount_ = 0;
  int directionCount_ = 0;
  Texts ingredients_, directions_;
  bool ingredientsRead_ = false;
  bool directionsRead_ = false;
};

// The file error's number goes into the "VB Error" text, followed by the cookbook path and the
// not-searched notice.
std::string ReadErrorMessage(const FileError& e, const std::string& path) {
  return NotSearchedMessage("VB Error " + std::to_string(e.number()) + " reading cookbook:", path);
}

}  // namespace

// Example: 750 recipes give 50, so the status shows after 50, 100, ... 750 recipes.
int SearchStatusInterval(int count) {
  if (count > 10000) return 1000;
  if (count > 1000) return 100;
  if (count > 500) return 50;
  if (count > 200) return 20;
  if (count > 100) return 10;
  if (count > 50) return 5;
  return 2;
}

std::string NotSearchedMessage(std::string_view detail, const std::string& path) {
  return "Error in Keyword Search... " + std::string(detail) + std::string(kBreak) + path +
         std::string(kBreak) + "This cookbook was not searched.";
}

ScanEnd SearchCookbook(const CookbookToSearch& book, const KeywordMatcher& matcher,
                       Progress& progress, std::string& flags, Ui& ui) {
  // Flags are sized to the whole index and all set to '0' before anything can fail, so every
  // return leaves a complete string.
  flags.assign(book.RT.size(), '0');
  std::unique_ptr<RecordBlocks> records;
  try {
    records = std::make_unique<RecordBlocks>(book.qkfPath);
  } catch (const FileError& e) {
    ui.Message(ReadErrorMessage(e, book.qkfPath));
    // A record file that cannot be opened is reported and gives kDamaged with no recipe found.
    return ScanEnd::kDamaged;
  }
  FileRecipe recipe(*records);
  const int count = static_cast<int>(book.recipes.size());
  const int every = SearchStatusInterval(count);
  int looked = 0;
  int number = 0;
  try {
    for (const int n : book.recipes) {
      number = n;
      // A range number outside the index throws DamagedRecipe with record 0.
      if (n < 1 || n > static_cast<int>(book.RT.size())) throw DamagedRecipe{0};
      recipe.Select(book.RT[static_cast<std::size_t>(n - 1)]);
      if (matcher.Found(recipe)) flags[static_cast<std::size_t>(n - 1)] = '1';
      // Status is shown only on multiples of `every`. With 7 recipes and an interval of 2 it shows
      // at 2, 4 and 6, but not after the last recipe.
      if (++looked % every != 0) continue;
      progress.SetStatus("In " + book.name + ", #searched=" + std::to_string(looked) + "/" +
                         std::to_string(count));
      // An interrupt returns at once, keeping the flags of the recipes tested so far.
      if (progress.InterruptRequested()) return ScanEnd::kInterrupted;
    }
  } catch (const FileError& e) {
    ui.Message(ReadErrorMessage(e, book.qkfPath));
    // After a read error all flags are cleared, so a partly scanned cookbook contributes no
    // results.
    flags.assign(book.RT.size(), '0');
    return ScanEnd::kDamaged;
  } catch (const DamagedRecipe& d) {
    // The recipe is named by its trimmed index name when its number is in the index, otherwise by
    // the number itself.
    const std::string name = number >= 1 && number <= static_cast<int>(book.RT.size())
                                 ? Trim(book.RT[static_cast<std::size_t>(number - 1)].name)
                                 : std::to_string(number);
    ui.Message(NotSearchedMessage("VB Error " + std::to_string(kErrBadRecordNumber) +
                                      "  Bad record number " + std::to_string(d.record) +
                                      " for recipe " + name + " in cookbook:",
                                  book.qkfPath));
    // As with read errors, a damaged recipe discards every flag of this cookbook.
    flags.assign(book.RT.size(), '0');
    return ScanEnd::kDamaged;
  }
  return ScanEnd::kDone;
}

}  // namespace mj
