#pragma once
// Index cards laid out from the lines of the tagged card file: each card has
// two text columns, a sheet holds several cards, and a recipe runs from the
// left column of a fresh card into its right column, then onto the next card
// under its title again.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "print/print_engine.h"
#include "print/recipe_print.h"

namespace mj {

// A column of a card: the title it starts with ("" in a right column) and
// its lines.
struct CardSlot {
  std::string title;
  std::vector<std::string> lines;
  bool operator==(const CardSlot&) const = default;
};

// A sheet's column slots, two per card: slots 1 and 2 (elements 0 and 1) are
// the columns of the first card, 3 and 4 of the second, and so on.
struct CardSheet {
  std::vector<CardSlot> slots;
  bool Empty() const;
};

// Takes the card file's lines one at a time and hands on each sheet as it is
// complete: when its last slot is full, when a recipe ends in one of its last
// two slots, and at the end.
class CardSheetBuilder {
 public:
  using SheetReady = std::function<void(const CardSheet&)>;
  CardSheetBuilder(const RecipePrintFormat& format, SheetReady ready);

  // One line of the file; blank lines are ignored, others trimmed.
  void Add(std::string_view line);
  // The end of the file: the last sheet goes out.
  void Finish();

 private:
  void StartRecipe();
  void EndRecipe();
  void AddLine(std::string line);
  // The slot after a full one: the right column of the same card, or the
  // left column of the next card (the next sheet's first) under the title.
  void ContinueRecipe();
  void SendSheet();
  CardSlot& Slot() { return sheet_.slots[static_cast<std::size_t>(slot_ - 1)]; }

  int slots_;
  std::size_t linesPerColumn_;
  SheetReady ready_;
  CardSheet sheet_;
  int slot_ = 0;  // 1-based; 0 before the sheet's first
  std::string title_;
  bool titleNext_ = false;
};

// Where a card stands on the sheet: the character columns of its two text
// columns and its top, in twips below the top margin.
struct CardPlace {
  int leftTab = 0;
  int rightTab = 0;
  int top = 0;
  bool operator==(const CardPlace&) const = default;
};
// The places of the format's cards, card n holding slots 2n - 1 and 2n.
std::vector<CardPlace> CardPlaces(const RecipePrintFormat& format);

// A text of a sheet: at the column `tab` of line `line` (from 0) of the card
// whose top is `top`.
struct CardText {
  int tab = 0;
  int top = 0;
  int line = 0;
  std::string text;
  bool italic = false;  // the card's title
  bool operator==(const CardText&) const = default;
};
// Every card of the sheet: its title in italics, a line holding one blank,
// then its two columns side by side.
std::vector<CardText> SheetTexts(const RecipePrintFormat& format, const CardSheet& sheet);

// How a format's cards are spread over the page: the width of a character
// column in twips, and the share of the chosen font size the cards' text is
// printed in. The cards keep within their own width (and the page's), and
// the two columns of a card stand at least a character apart even when
// they are full: a font too wide for that is made smaller.
struct CardSpread {
  double columnTwips = 0;
  double fontScale = 1;
};
// `printableWidth`: the page right of the left margin; `charTwips`: an
// average character of card text in the chosen font.
CardSpread CardSpreadFor(const RecipePrintFormat& format, int printableWidth, double charTwips);

// The height the format's cards take on the page, from the top margin, with
// lines of `lineHeight` twips.
int CardSheetHeight(const RecipePrintFormat& format, int lineHeight);

// The sheet's texts as the lines of a print file: each card row's lines,
// with a blank line after each row.
std::vector<PrintLine> SheetFileLines(const std::vector<CardText>& texts);

}  // namespace mj
