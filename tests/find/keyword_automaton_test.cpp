// The one-pass keyword finder against the plain search it replaces.
#include "find/keyword_automaton.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "base/cp1252.h"

namespace mj {
namespace {

std::multiset<int> FoundByAutomaton(const std::vector<std::string>& keywords,
                                    const std::string& text, std::size_t width) {
  std::multiset<int> found;
  KeywordAutomaton(keywords).Scan(text, width, [&](int k) { found.insert(k); });
  return found;
}

// Every place each keyword occurs in the lower-cased, padded text.
std::multiset<int> FoundByHand(const std::vector<std::string>& keywords, std::string text,
                               std::size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  text = LowerCase(text);
  std::multiset<int> found;
  for (std::size_t k = 0; k < keywords.size(); ++k) {
    const std::string keyword = LowerCase(keywords[k]);
    if (keyword.empty()) continue;
    for (std::size_t at = text.find(keyword); at != std::string::npos;
         at = text.find(keyword, at + 1))
      found.insert(static_cast<int>(k));
  }
  return found;
}

TEST(KeywordAutomaton, FindsOverlappingAndNestedKeywords) {
  const std::vector<std::string> keywords = {"he", "she", "his", "hers", "", "e "};
  EXPECT_EQ(FoundByAutomaton(keywords, "USHERS", 0), (std::multiset<int>{0, 1, 3}));
  EXPECT_EQ(FoundByAutomaton(keywords, "she", 5), (std::multiset<int>{0, 1, 5}));
  EXPECT_EQ(FoundByAutomaton({"cr\xe8me"}, "CR\xc8ME", 0), (std::multiset<int>{0}));
  EXPECT_EQ(FoundByAutomaton({}, "anything", 10), std::multiset<int>{});
}

// Random keywords and texts over a few letters, so that keywords overlap,
// nest and share prefixes and suffixes as often as possible.
TEST(KeywordAutomaton, AgreesWithThePlainSearch) {
  std::mt19937 random(1234);
  const std::string letters = "abAB \xe9\xc9";
  const auto word = [&](std::size_t longest) {
    std::string w(random() % longest + 1, ' ');
    for (char& c : w) c = letters[random() % letters.size()];
    return w;
  };
  for (int round = 0; round < 300; ++round) {
    std::vector<std::string> keywords;
    for (int k = 0; k < 12; ++k) keywords.push_back(word(5));
    const std::string text = word(30);
    const std::size_t width = random() % 40;
    ASSERT_EQ(FoundByAutomaton(keywords, text, width), FoundByHand(keywords, text, width))
        << "text [" << text << "] width " << width;
  }
}

}  // namespace
}  // namespace mj
