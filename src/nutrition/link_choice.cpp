/*
 * Supports choosing the nutrition item for an ingredient link. LinkedRecord checks an existing
 * link and resolves it to a database record, PositionOf finds that record among the listed
 * entries, GuessLinkPosition falls back to a word search over the entries' descriptions,
 * LinkPageStart places the page around the chosen position, and LinkOfEntry turns the chosen entry
 * into link text. The guess relies on the lower-cased first two words of the ingredient and plain
 * substring and prefix tests on each trimmed description.
 */
#include "nutrition/link_choice.h"

#include "base/cp1252.h"
#include "base/file_error.h"
#include "base/numbers.h"
#include "base/text.h"
#include "nutrition/nutrition_db.h"
#include "platform/ui.h"
#include "store/recipe.h"

namespace mj {
namespace {

// The longest key a link holds: a letter and a record number of six digits.
constexpr std::size_t kMaxLinkKeyLength = 7;

// The first two words of the ingredient, each without a trailing ",";
// words that come out empty are left out.
std::vector<std::string> GuessWords(std::string_view ingredient) {
  std::vector<std::string> words;
  for (std::string word : Split(LowerCase(TrimView(ingredient)), ' ')) {
    if (word.empty()) continue;
    // Only one trailing comma is removed; a word that was only "," drops out.
    if (word.back() == ',') word.pop_back();
    if (!word.empty()) words.push_back(word);
    // Only the first two non-empty words are used.
    if (words.size() == 2) break;
  }
  return words;
}

bool HoldsAll(std::string_view description, const std::vector<std::string>& words) {
  for (const std::string& word : words)
    if (!Contains(description, word)) return false;
  return true;
}

bool HoldsAny(std::string_view description, const std::vector<std::string>& words) {
  for (const std::string& word : words)
    if (Contains(description, word)) return true;
  return false;
}

bool BeginsWithAny(std::string_view description, const std::vector<std::string>& words) {
  for (const std::string& word : words)
    if (StartsWith(description, word)) return true;
  return false;
}

// Past every word in the alphabet: its first character comes after theirs.
bool PastWords(std::string_view description, const std::vector<std::string>& words) {
  if (description.empty()) return false;
  // Compared as unsigned bytes, so characters above 127 sort after ASCII; word.front() is safe
  // because GuessWords yields no empty words.
  const auto first = static_cast<unsigned char>(description.front());
  for (const std::string& word : words)
    if (first <= static_cast<unsigned char>(word.front())) return false;
  return true;
}

bool MeasureCodeIsZero(const std::string& code) {
  // A code that reads as no number counts as 0.
  return ReadNumber(code).value_or(0) == 0;
}

}  // namespace

std::string LinkIngredientText(std::string_view ingredient, std::string_view preparation) {
  std::string text = Trim(ingredient);
  if (!TrimView(preparation).empty()) text += "; " + Trim(preparation);
  return LowerCase(text);
}

std::optional<NutritionIndexEntry> LinkedRecord(NutritionDatabases& open, const NutritionLink& link,
                                                Ui& ui) {
  // A malformed link counts as no link rather than as an error.
  if (link.database.size() != 1 || !IsNutritionLetter(link.database[0]) || link.food <= 0)
    return std::nullopt;
  const char letter = link.database[0];
  // Only a "U" link may go without a measure code.
  if (letter != 'U' && MeasureCodeIsZero(link.measure)) return std::nullopt;
  try {
    const NutritionDatabase* database = open.Of(letter);
    if (database == nullptr || !database->header().HoldsRecord(link.food)) return std::nullopt;
    // The stored record number is tried first; when the item there carries another code, FindCode
    // is asked for the link's code once.
    std::int64_t record = link.food;
    const NutritionItem item = database->Read(record);
    if (item.code != link.measure) record = database->FindCode(link.measure);
    // A record of 0 from the code search means the code was not found.
    if (record == 0) return std::nullopt;
    return NutritionIndexEntry::Of(database->Read(record), letter, record);
  } catch (const FileError& e) {
    ui.Message(NutritionFileMessage(e, "LinkIngredient"));
    return std::nullopt;
  }
}

std::optional<std::size_t> PositionOf(const std::vector<NutritionIndexEntry>& entries, char letter,
                                      std::int64_t record) {
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i].letter == letter && entries[i].record == record) return i;
  return std::nullopt;
}

std::optional<std::size_t> GuessLinkPosition(const std::vector<NutritionIndexEntry>& entries,
                                             std::string_view ingredient) {
  const std::vector<std::string> words = GuessWords(ingredient);
  if (words.empty()) return std::nullopt;
  // An entry holding both words wins outright, the first such one.
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (HoldsAll(TrimView(entries[i].description), words)) return i;
  std::optional<std::size_t> guess;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string_view description = TrimView(entries[i].description);
    if (!HoldsAny(description, words)) continue;
    guess = i;
    // Otherwise the latest entry holding a word is kept, and the walk ends at one that begins with
    // a word or sorts past them: for "brown sugar", an entry starting "sugar" ends it.
    if (BeginsWithAny(description, words) || PastWords(description, words)) break;
  }
  return guess;
}

std::size_t LinkPageStart(std::size_t position) {
  // With five entries before the position: position 3 gives 0, position 12 gives 7.
  return position > kEntriesBeforeLinkPosition ? position - kEntriesBeforeLinkPosition : 0;
}

std::optional<std::string> LinkOfEntry(const NutritionIndexEntry* selected, Ui& ui) {
  if (selected == nullptr) {
    ui.Message("No nutrition item selected for the link.");
    return std::nullopt;
  }
  // Built before the length check because the error message shows it too.
  const std::string link = selected->Key() + "^" + selected->code;
  if (selected->Key().size() > kMaxLinkKeyLength) {
    ui.Message("Error... Link4Ingred > 7 chars. Nutrition link not created. Link4Ingred=" +
               std::string(kBreak) + "/" + link + "/");
    return std::nullopt;
  }
  return link;
}

}  // namespace mj
