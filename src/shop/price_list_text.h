#pragma once
// The price list as comma-separated text: a first line with N, S and the
// store names, then per item its name, unit, S prices ("0.00") and S aisles.
// Text is in double quotes, numbers bare; a reader takes the fields in order
// regardless of line breaks.
#include <string>
#include <vector>

#include "shop/price_list.h"

namespace mj {

class Ui;

inline constexpr int kMaxImportStores = 19;

std::vector<std::string> PriceListTextLines(const PriceList& list);

// The list a text holds (Windows-1252 or UTF-8), with the count types it
// was read in. Shows the import message and gives nullopt for a text that
// is not a price list: too many stores, a value of the wrong kind, fields
// missing or left over.
struct TextPriceList {
  PriceList list;
  CountTypes types;
};
std::optional<TextPriceList> ParsePriceListText(const std::string& content, Ui& ui);

// Writes the list at `priceListPath` as text to `textPath`. False after the
// message.
bool ExportPriceListText(const std::string& priceListPath, const std::string& textPath, Ui& ui);
// Reads the text file and writes the price list at `plsPath` whole (nothing
// is written when the text is refused). False after the message.
bool ImportPriceListText(const std::string& textPath, const std::string& plsPath, Ui& ui);
// The price list an import of the text file makes: its folder and base
// name with ".pls".
std::string ImportTargetFor(const std::string& textPath);

// The question before an import replaces an existing price list.
std::string ImportOverwriteQuestion(const std::string& plsPath);

// `WritePLToText`: asks for the text file (starting in `startFolder`) and
// exports the current price list to it.
bool WritePLToText(const std::string& priceListPath, const std::string& startFolder, Ui& ui);
// `ReadPLFromText`: asks for the text file and imports it into a ".pls"
// beside it; the new list is not made current.
bool ReadPLFromText(const std::string& startFolder, Ui& ui);

}  // namespace mj
