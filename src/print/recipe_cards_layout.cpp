#include "print/recipe_cards_layout.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "base/text.h"
#include "print/recipe_cards_file.h"

namespace mj {
namespace {

// The title and the line holding one blank stand above a card's columns.
constexpr int kTitleLines = 2;

// The cards' own width: index cards cut from the sheet, or the labels of a
// sheet of cards.
double CardWidthTwips(const RecipePrintFormat& format) {
  if (format.code == "4.25x5.5") return 5.5 * 1440;
  if (format.code == "4x6") return 6 * 1440;
  if (format.code == "5.5x8.5") return 8.5 * 1440;
  return 5 * 1440;
}

}  // namespace

bool CardSheet::Empty() const {
  return std::all_of(slots.begin(), slots.end(),
                     [](const CardSlot& slot) { return slot.title.empty() && slot.lines.empty(); });
}

CardSheetBuilder::CardSheetBuilder(const RecipePrintFormat& format, SheetReady ready)
    : slots_(2 * format.cardsPerSheet),
      linesPerColumn_(static_cast<std::size_t>(std::max(1, format.linesPerColumn))),
      ready_(std::move(ready)) {
  sheet_.slots.resize(static_cast<std::size_t>(slots_));
}

void CardSheetBuilder::Add(std::string_view line) {
  std::string text = Trim(line);
  if (text.empty()) return;
  if (text == kCardRecipeStart) {
    StartRecipe();
  } else if (titleNext_) {
    titleNext_ = false;
    title_ = text;
    Slot().title = std::move(text);
  } else if (text == kCardIngredientsStart) {
    // The ingredients start the slot's lines, below its title.
  } else if (text == kCardDirectionsStart) {
    AddLine("");
  } else if (text == kCardRecipeEnd) {
    EndRecipe();
  } else {
    AddLine(std::move(text));
  }
}

void CardSheetBuilder::Finish() {
  SendSheet();
}

void CardSheetBuilder::StartRecipe() {
  // A recipe starts in the left column of a fresh card.
  int next = slot_ + 1;
  if (next % 2 == 0) ++next;
  if (next > slots_) {
    SendSheet();
    next = 1;
  }
  slot_ = next;
  title_.clear();
  titleNext_ = true;
}

void CardSheetBuilder::EndRecipe() {
  if (slot_ >= slots_ - 1) SendSheet();
}

void CardSheetBuilder::AddLine(std::string line) {
  // A line outside any recipe starts a card of its own.
  if (slot_ == 0) slot_ = 1;
  if (Slot().lines.size() >= linesPerColumn_) ContinueRecipe();
  Slot().lines.push_back(std::move(line));
}

void CardSheetBuilder::ContinueRecipe() {
  if (slot_ >= slots_) {
    SendSheet();
    slot_ = 1;
  } else {
    ++slot_;
  }
  if (slot_ % 2 == 1) Slot().title = title_;
}

void CardSheetBuilder::SendSheet() {
  if (!sheet_.Empty()) ready_(sheet_);
  for (CardSlot& slot : sheet_.slots) slot = CardSlot{};
  slot_ = 0;
}

std::vector<CardPlace> CardPlaces(const RecipePrintFormat& format) {
  const int C = format.columnWidth;
  // Two cards across: slots 1 to 4 down the left, 5 to 8 down the right.
  if (format.code == "3x5" || format.code == "4.25x5.5") {
    const int pitch = C + 8;
    const int gap = format.code == "3x5" ? 2 : 4;
    const int row = format.code == "3x5" ? 4320 : 5760;
    return {{1, pitch, 0},
            {1, pitch, row},
            {gap + 2 * pitch, 3 * pitch + gap, 0},
            {gap + 2 * pitch, 3 * pitch + gap, row}};
  }
  // One card across, the cards one below the other.
  const int row = format.code == "3x5A5388" ? 4320 : format.code == "4x6" ? 5760 : 7920;
  std::vector<CardPlace> places;
  for (int card = 0; card < format.cardsPerSheet; ++card) places.push_back({1, C + 9, card * row});
  return places;
}

std::vector<CardText> SheetTexts(const RecipePrintFormat& format, const CardSheet& sheet) {
  std::vector<CardText> texts;
  const std::vector<CardPlace> places = CardPlaces(format);
  for (std::size_t card = 0; card < places.size() && 2 * card + 1 < sheet.slots.size(); ++card) {
    const CardSlot& left = sheet.slots[2 * card];
    const CardSlot& right = sheet.slots[2 * card + 1];
    if (left.title.empty() && left.lines.empty() && right.lines.empty()) continue;
    const CardPlace& place = places[card];
    texts.push_back({place.leftTab, place.top, 0, left.title, true});
    texts.push_back({place.leftTab, place.top, 1, " ", false});
    for (const auto& [slot, tab] : {std::pair{&left, place.leftTab}, {&right, place.rightTab}})
      for (std::size_t i = 0; i < slot->lines.size(); ++i)
        texts.push_back({tab, place.top, kTitleLines + static_cast<int>(i), slot->lines[i], false});
  }
  return texts;
}

CardSpread CardSpreadFor(const RecipePrintFormat& format, int printableWidth, double charTwips) {
  const std::vector<CardPlace> places = CardPlaces(format);
  const double P = printableWidth;
  const double C = format.columnWidth;
  const double right = places.front().rightTab - 1;  // the right column's offset
  double last = 0;                                   // the last column's offset
  std::set<int> across;
  for (const CardPlace& place : places) {
    last = std::max(last, static_cast<double>(place.rightTab - 1));
    across.insert(place.leftTab);
  }
  const double width = std::min(CardWidthTwips(format), P / static_cast<double>(across.size()));
  if (charTwips <= 0) return {P / (last + C), 1};
  // A card holds both columns and the character between them; the last
  // card's right column, as far right of the left column as on the first
  // card, ends on the page.
  const double scale = std::min({1.0, width / ((2 * C + 1) * charTwips),
                                 right * P / (charTwips * ((C + 1) * last + right * C))});
  const double text = C * charTwips * scale;
  return {std::min((width - text) / right, (P - text) / last), scale};
}

int CardSheetHeight(const RecipePrintFormat& format, int lineHeight) {
  int lastTop = 0;
  for (const CardPlace& place : CardPlaces(format)) lastTop = std::max(lastTop, place.top);
  return lastTop + (kTitleLines + format.linesPerColumn) * lineHeight;
}

std::vector<PrintLine> SheetFileLines(const std::vector<CardText>& texts) {
  // Line by line of each row of cards, the pieces from left to right.
  std::map<std::pair<int, int>, std::vector<LinePiece>> rows;
  for (const CardText& text : texts) rows[{text.top, text.line}].push_back({text.tab, text.text});
  std::vector<PrintLine> lines;
  int top = rows.empty() ? 0 : rows.begin()->first.first;
  for (auto& [at, pieces] : rows) {
    if (at.first != top) {
      lines.emplace_back();
      top = at.first;
    }
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const LinePiece& a, const LinePiece& b) { return a.column < b.column; });
    lines.push_back(std::move(pieces));
  }
  if (!rows.empty()) lines.emplace_back();
  return lines;
}

}  // namespace mj
