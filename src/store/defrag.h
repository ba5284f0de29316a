#pragma once
// Compacting a cookbook: every recipe copied, in index order, into a fresh
// record file without released records, which then takes the old one's place.
#include <optional>
#include <string>

namespace mj {

struct Context;
struct CookbookState;

struct DefragSizes {
  double before = 0;  // megabytes of 1,024,000 bytes
  double after = 0;
};

enum class DefragMode { kPrompt, kQuiet };

// The question asked before a defrag.
std::string DefragQuestion(const CookbookState& book, double sizeBefore, bool updateLinks);

// Compacts the open cookbook in place. nullopt when the user declines or it
// fails (after the message).
std::optional<DefragSizes> DefragCookbook(Context& ctx, bool updateLinks, DefragMode mode);

}  // namespace mj
