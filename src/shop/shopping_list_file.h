#pragma once
// The shopping list file (".shp"): one line per entry, item, unit and
// quantity as comma-separated fields, texts in double quotes and a numeric
// quantity written bare; lines end in CR LF. No header, no count.
#include <string>
#include <string_view>
#include <vector>

#include "shop/shopping_item.h"

namespace mj {

// One line of the file: each field trimmed; a missing field reads as empty.
ShoppingItem ParseShoppingLine(std::string_view line);
// The file line of one entry (without its line end).
std::string ShoppingLine(const ShoppingItem& entry);

// The entries in file order; blank lines are skipped. Throws FileError.
std::vector<ShoppingItem> ReadShoppingListFile(const std::string& path);
// Replaces the file whole with one line per entry, in the given order.
// Throws FileError; the old file is then unchanged.
void WriteShoppingListFile(const std::string& path, const std::vector<ShoppingItem>& entries);

}  // namespace mj
