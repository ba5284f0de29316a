#pragma once
// Reads a cookbook's files byte by byte, without the program's own store code,
// and verifies that they hang together: the header, every recipe's record
// chain against its index entry, the free chain, and the per-recipe companion
// files. A crash test trusts this and nothing else to say that a cookbook
// survived.
#include <string>
#include <vector>

namespace mj::crash {

// What a cook would call the content of a cookbook, in recipe-number order.
// Record numbers are left out: a compaction moves records but loses nothing.
struct CookbookContents {
  std::vector<std::string> titles;
  // Each recipe's records in chain order, without their links.
  std::vector<std::string> recipes;
  std::string tags;  // one '0' or '1' per recipe
  std::vector<std::string> categoryFlags;
  std::vector<std::string> imagePointers;  // the 8 bytes of each recipe
  std::vector<std::string> categoryNames;  // the lines of the category list

  bool operator==(const CookbookContents&) const = default;
};

struct CookbookCheck {
  std::vector<std::string> problems;  // empty when the cookbook verifies
  CookbookContents contents;

  bool Verifies() const { return problems.empty(); }
};

// Checks the cookbook whose record file is `qkfPath` (companions share its
// stem).
CookbookCheck CheckCookbook(const std::string& qkfPath);

// The titles and problems in a few lines, for a failure message.
std::string Describe(const CookbookCheck& check);

}  // namespace mj::crash
