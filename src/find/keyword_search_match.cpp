// The keyword tests of each mode, field by field.
#include <algorithm>
#include <cstring>

#include "base/text.h"
#include "find/keyword_search_scan.h"
#include "find/keyword_search_text.h"

namespace mj {
namespace {

// The mark of a section heading among the ingredient lines (no food).
constexpr std::string_view kHeadingMark = "----";

unsigned char FirstByte(const std::string& keyword) {
  return static_cast<unsigned char>(keyword[0]);
}

}  // namespace

KeywordMatcher::KeywordMatcher(SearchQuery query) : query_(std::move(query)) {
  if (query_.keywords.empty()) query_.mode = SearchMode::kAny;
  // Parsing drops blank pieces; an empty keyword would have no first byte
  // to be filed under.
  query_.keywords.erase(std::remove_if(query_.keywords.begin(), query_.keywords.end(),
                                       [](const std::string& k) { return k.empty(); }),
                        query_.keywords.end());
  for (std::size_t k = 0; k < query_.keywords.size(); ++k)
    byFirst_.push_back(static_cast<std::uint16_t>(k));
  std::stable_sort(byFirst_.begin(), byFirst_.end(), [&](std::uint16_t a, std::uint16_t b) {
    return FirstByte(query_.keywords[a]) < FirstByte(query_.keywords[b]);
  });
  for (int c = 0; c <= 256; ++c)
    firstAt_[static_cast<std::size_t>(c)] = static_cast<std::uint16_t>(
        std::count_if(query_.keywords.begin(), query_.keywords.end(),
                      [&](const std::string& k) { return FirstByte(k) < c; }));
}

template <class OnHit>
bool KeywordMatcher::Scan(std::string_view lowered, OnHit onHit) const {
  const std::size_t n = lowered.size();
  for (std::size_t i = 0; i < n; ++i) {
    const auto c = static_cast<unsigned char>(lowered[i]);
    for (std::size_t at = firstAt_[c]; at < firstAt_[c + 1u]; ++at) {
      const std::uint16_t k = byFirst_[at];
      const std::string& keyword = query_.keywords[k];
      // The second byte is tried before the call that compares the rest.
      const std::size_t size = keyword.size();
      const bool match =
          size <= n - i &&
          (size == 1 || (lowered[i + 1] == keyword[1] &&
                         std::memcmp(keyword.data() + 2, lowered.data() + i + 2, size - 2) == 0));
      if (match && onHit(k)) return true;
    }
  }
  return false;
}

bool KeywordMatcher::AnyIn(std::string_view lowered) const {
  return Scan(lowered, [](std::uint16_t) { return true; });
}

bool KeywordMatcher::AddHits(std::string_view lowered, Hits& hits, std::size_t& found) const {
  return Scan(lowered, [&](std::uint16_t k) {
    if (!hits[k]) {
      hits.set(k);
      ++found;
    }
    return found == query_.keywords.size();
  });
}

// The name and the contributor: one text that decides on its own.
KeywordMatcher::Verdict KeywordMatcher::Field(std::string_view field) const {
  FieldBuffer buffer;
  const std::string_view lowered = LowerTrimmed(field, buffer);
  switch (query_.mode) {
    case SearchMode::kAll: {
      Hits hits;
      std::size_t found = 0;
      return AddHits(lowered, hits, found) ? Verdict::kFound : Verdict::kGoOn;
    }
    case SearchMode::kNone:
      return AnyIn(lowered) ? Verdict::kNotFound : Verdict::kGoOn;
    default:  // a name holds any keyword when there are none
      return query_.keywords.empty() || AnyIn(lowered) ? Verdict::kFound : Verdict::kGoOn;
  }
}

// The ingredient texts and the directions lines: each line on its own, so
// that a keyword cut across two lines is not found; in mode ALL the lines
// may differ per keyword.
KeywordMatcher::Verdict KeywordMatcher::Lines(const std::vector<std::string_view>& lines) const {
  FieldBuffer buffer;
  if (query_.mode == SearchMode::kAll) {
    Hits hits;
    std::size_t found = 0;
    for (const std::string_view line : lines)
      if (AddHits(LowerTrimmed(line, buffer), hits, found)) return Verdict::kFound;
    return Verdict::kGoOn;
  }
  const bool anyLine = std::any_of(lines.begin(), lines.end(), [&](std::string_view line) {
    return AnyIn(LowerTrimmed(line, buffer));
  });
  if (!anyLine) return Verdict::kGoOn;
  return query_.mode == SearchMode::kNone ? Verdict::kNotFound : Verdict::kFound;
}

// Every food line holds a keyword. Section headings are no food and are
// passed over; a recipe without a food line is not found.
bool KeywordMatcher::OnlyKeywordsIn(const std::vector<std::string_view>& ingredients) const {
  FieldBuffer buffer;
  bool food = false;
  for (const std::string_view line : ingredients) {
    const std::string_view lowered = LowerTrimmed(line, buffer);
    if (Contains(lowered, kHeadingMark)) continue;
    if (!AnyIn(lowered)) return false;
    food = true;
  }
  return food;
}

bool KeywordMatcher::Found(SearchableRecipe& recipe) const {
  if (query_.ingredientCount) {
    if (recipe.IngredientCount() != *query_.ingredientCount) return false;
    if (query_.blankString) return true;
  }
  if (query_.mode == SearchMode::kOnly)
    return query_.fields.ingredients && OnlyKeywordsIn(recipe.IngredientTexts());
  const bool keywords = !query_.keywords.empty();
  Verdict v = Verdict::kGoOn;
  if (query_.fields.name) v = Field(recipe.Name());
  if (v == Verdict::kGoOn && query_.fields.ingredients && keywords)
    v = Lines(recipe.IngredientTexts());
  if (v == Verdict::kGoOn && query_.fields.directions && keywords)
    v = Lines(recipe.DirectionTexts());
  if (v == Verdict::kGoOn && query_.fields.contributor && keywords) v = Field(recipe.Contributor());
  if (v == Verdict::kGoOn) return query_.mode == SearchMode::kNone;
  return v == Verdict::kFound;
}

}  // namespace mj
