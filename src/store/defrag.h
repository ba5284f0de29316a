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

// The folder beside the cookbook where its defragged copy is built. What a
// defrag cut short left there is removed when the cookbook is next opened.
std::string DefragWorkFolder(const std::string& qkfPath);
void RemoveDefragWorkFolder(const std::string& qkfPath);

// The question asked before a defrag.
std::string DefragQuestion(const CookbookState& book, double sizeBefore, bool updateLinks);

// Compacts the open cookbook in place. A cookbook whose index or recipes
// cannot be read whole is refused untouched; the fresh copy is written
// beside it and takes its place in one change, so any failure keeps the
// old cookbook. nullopt when the user declines or it fails (after the
// message).
std::optional<DefragSizes> DefragCookbook(Context& ctx, bool updateLinks, DefragMode mode);

}  // namespace mj
