#include "find/keyword_search_results.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "base/cp1252.h"
#include "base/paths.h"
#include "base/text.h"
#include "find/keyword_search_text.h"
#include "find/recipe_line.h"

namespace mj {
namespace {

// The bracketed cookbook name of a result line and the rest of the line
// after "] "; nullopt for a line without the prefix. The prefix stands at
// the start, as ParseRecipeLine reads it, so that a recipe name holding a
// "]" is not taken for one.
struct Prefixed {
  std::string cookbookName;
  std::string rest;
};
std::optional<Prefixed> SplitPrefix(const std::string& line) {
  const std::size_t close = line.find(']');
  if (!StartsWith(line, "[") || close == std::string::npos) return std::nullopt;
  std::size_t restAt = close + 1;
  if (restAt < line.size() && line[restAt] == ' ') ++restAt;
  return Prefixed{line.substr(1, close - 1), line.substr(restAt)};
}

}  // namespace

std::string SearchCookbookName(std::string_view qkfPath) {
  std::string name = FileNameOnly(qkfPath);
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos) name.erase(dot);
  return name;
}

void CollectResults(std::string_view cookbookName, const RecipeTable& RT, const std::string& flags,
                    std::vector<std::string>& lines) {
  std::string prefix;
  if (!cookbookName.empty()) prefix.append("[").append(cookbookName).append("] ");
  const std::size_t count = std::min(flags.size(), RT.size());
  for (std::size_t i = 0; i < count; ++i)
    if (flags[i] == '1') lines.push_back(prefix + RecipeLine(RT[i], static_cast<int>(i) + 1));
}

void SortResults(std::vector<std::string>& lines) {
  // A search over several large cookbooks may give hundreds of thousands of
  // lines: each gets a key holding its cookbook's rank and the first bytes
  // of the rest lowered, so that nearly every comparison stays inside the
  // keys instead of visiting two lines scattered over the heap.
  struct Key {
    std::uint32_t cookbook;
    std::array<char, 32> head;
    std::uint32_t line;
  };
  std::vector<std::string_view> prefixes(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::size_t close = lines[i].find("] ");
    if (StartsWith(lines[i], "[") && close != std::string::npos)
      prefixes[i] = std::string_view(lines[i]).substr(0, close + 2);
  }
  const auto less = [](std::string_view a, std::string_view b) { return CompareNoCase(a, b) < 0; };
  const auto same = [](std::string_view a, std::string_view b) { return CompareNoCase(a, b) == 0; };
  // The lines of a cookbook come together, so the distinct prefixes are few.
  std::vector<std::string_view> ranked;
  for (const std::string_view prefix : prefixes)
    if (ranked.empty() || !same(ranked.back(), prefix)) ranked.push_back(prefix);
  std::sort(ranked.begin(), ranked.end(), less);
  ranked.erase(std::unique(ranked.begin(), ranked.end(), same), ranked.end());

  const std::array<char, 256>& lower = LowerTable();
  std::vector<Key> keys(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    Key& key = keys[i];
    key.cookbook = i > 0 && prefixes[i] == prefixes[i - 1]
                       ? keys[i - 1].cookbook
                       : static_cast<std::uint32_t>(
                             std::lower_bound(ranked.begin(), ranked.end(), prefixes[i], less) -
                             ranked.begin());
    const std::string_view rest = std::string_view(lines[i]).substr(prefixes[i].size());
    key.head.fill('\0');
    for (std::size_t j = 0; j < std::min(rest.size(), key.head.size()); ++j)
      key.head[j] = lower[static_cast<unsigned char>(rest[j])];
    key.line = static_cast<std::uint32_t>(i);
  }
  std::sort(keys.begin(), keys.end(), [&](const Key& a, const Key& b) {
    if (a.cookbook != b.cookbook) return a.cookbook < b.cookbook;
    if (const int c = std::memcmp(a.head.data(), b.head.data(), a.head.size()); c != 0)
      return c < 0;
    if (const int c = CompareNoCase(lines[a.line], lines[b.line]); c != 0) return c < 0;
    return lines[a.line] < lines[b.line];
  });
  std::vector<std::string> sorted;
  sorted.reserve(lines.size());
  for (const Key& key : keys) sorted.push_back(std::move(lines[key.line]));
  lines = std::move(sorted);
}

std::vector<std::string> SrchSel2List(const std::vector<std::string>& selectedLines,
                                      const std::string& currentQkf) {
  std::vector<std::string> entries;
  for (const std::string& line : selectedLines) {
    const std::optional<Prefixed> p = SplitPrefix(line);
    entries.push_back(p ? BracketedCookbookPath(currentQkf, p->cookbookName) + "@" + p->rest
                        : line);
  }
  return entries;
}

std::vector<std::string> SrchSel2CatList(const std::vector<std::string>& selectedLines,
                                         const std::string& currentQkf) {
  const std::string current = LowerCase(SearchCookbookName(currentQkf));
  std::vector<std::string> lines;
  for (const std::string& line : selectedLines) {
    const std::optional<Prefixed> p = SplitPrefix(line);
    if (!p)
      lines.push_back(line);
    else if (LowerCase(Trim(p->cookbookName)) == current)
      lines.push_back(p->rest);
  }
  return lines;
}

}  // namespace mj
