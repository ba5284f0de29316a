#pragma once
// Salvaging a damaged cookbook: every recipe whose record chain reads whole
// is copied into a new cookbook beside it, and the ones left behind are
// listed. The damaged cookbook is only read, never written.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mj {

struct Context;
struct Folders;
class Ui;

struct LeftBehind {
  std::int32_t record = 0;  // the recipe's head record
  std::string title;        // as its head record holds it
  std::string reason;
};

struct SalvageResult {
  std::string path;  // the new cookbook
  int salvaged = 0;
  std::vector<LeftBehind> leftBehind;
  // Recipes the header counts beyond the head records found: nothing of
  // them can be found any more.
  int lostHeads = 0;

  bool complete() const { return leftBehind.empty() && lostHeads == 0; }
};

// "<stem>-salvaged.qkf" beside the cookbook, with a number after the stem
// when that is taken.
std::string DefaultSalvagePath(const std::string& damagedPath);

// Salvages the cookbook at `damagedPath` into a new cookbook at `newPath`,
// which must not exist yet. Recipes are copied in index order where the
// index still leads to them (they keep their categories, tag and picture),
// the others after them in the order of the record file. nullopt after the
// message when the new cookbook could not be written whole (it is then
// removed).
std::optional<SalvageResult> SalvageCookbook(const std::string& damagedPath,
                                             const std::string& newPath, const Folders& folders,
                                             Ui& ui);

// What a salvage did: the counts and the recipes left behind, at most
// `listed` of them by name (the rest counted).
std::string SalvageReport(const SalvageResult& result, std::size_t listed);

// The Salvage command: chooses a cookbook, salvages it beside itself,
// reports, and offers to open the salvaged cookbook.
void SalvageCommand(Context& ctx);

// Where a cook whose cookbook is damaged can turn: Rebuild Index, or the
// salvage.
std::string DamagedCookbookAdvice();

}  // namespace mj
