/*
 * Keeps the window's page over the nutrition item list and the "&Find..." search through it.
 * NutritionListPage keeps only the count and the first entry and derives End and the label from
 * them. NutritionFinder remembers its last text and last hit between calls, so each call continues
 * after the previous hit.
 */
#include "nutrition/nutrition_browse.h"

#include <algorithm>

#include "base/text.h"
#include "nutrition/nutrition_list.h"
#include "platform/ui.h"
#include "store/limits.h"

namespace mj {
namespace {

constexpr auto kPageSize = static_cast<std::size_t>(kListWindowSize);

std::optional<std::size_t> FindFrom(const NutritionItemList& list, const std::string& text,
                                    std::size_t from) {
  // The search runs from `from` to the end. A `from` at or past Count finds nothing.
  for (std::size_t i = from; i < list.Count(); ++i)
    if (Contains(list.TextAt(i), text)) return i;
  return std::nullopt;
}

}  // namespace

void NutritionListPage::SetCount(std::size_t count) {
  count_ = count;
  // When the list shrinks below the page start, the page returns to the top; otherwise it stays.
  if (first_ >= count_) first_ = 0;
}

void NutritionListPage::StartAt(std::size_t position) {
  first_ = position < count_ ? position : 0;
}

bool NutritionListPage::PageBack() {
  // The page moves back 1000 entries, but never below 0: for example, 1500 goes to 500 and 700
  // goes to 0. It reports false only when it was already at 0.
  const std::size_t first = first_ > kPageSize ? first_ - kPageSize : 0;
  const bool moved = first != first_;
  first_ = first;
  return moved;
}

bool NutritionListPage::PageForward() {
  // The page moves forward only if entries exist past this page: with 2000 entries, a page at 1000
  // stays, because 1000 + 1000 >= 2000.
  if (first_ + kPageSize >= count_) return false;
  first_ += kPageSize;
  return true;
}

std::size_t NutritionListPage::End() const {
  // The last page ends at the count: with 2345 entries, the page at 2000 ends at 2345.
  return std::min(first_ + kPageSize, count_);
}

std::string NutritionListPage::Label() const {
  return "(" + std::to_string(first_ + 1) + "-" + std::to_string(End()) + ") ";
}

bool NutritionListPage::PagingVisible() const {
  return count_ > kPageSize;
}

std::optional<std::size_t> NutritionFinder::FindNext(const NutritionItemList& list, Ui& ui) {
  const std::optional<std::string> text = ui.InputBox("Find what:", "Find", lastText_);
  if (!text) return std::nullopt;
  if (text->empty()) {
    ui.Message("No search string entered.");
    return std::nullopt;
  }
  lastText_ = *text;
  // The search continues after the last hit even when the text has changed. It starts at 0 only
  // before any hit, or after a search that found nothing.
  lastHit_ = FindFrom(list, *text, lastHit_ ? *lastHit_ + 1 : 0);
  // One more pass from the top at most, so a text the list lacks ends the
  // search instead of asking again and again.
  if (!lastHit_ && ui.AskYesNo("At bottom of list. Start again at top?") == Answer::kYes)
    lastHit_ = FindFrom(list, *text, 0);
  return lastHit_;
}

}  // namespace mj
