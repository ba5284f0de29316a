#pragma once
// Merging price lists into a new one.
#include <optional>
#include <string>
#include <vector>

#include "shop/price_list.h"

namespace mj {

class Ui;

// Reads the files in order into a new list: stores united by exact name
// (new ones appended in order of appearance), items matched by exact name
// and unit (a later file's prices and aisles win for its stores; a new item
// takes its file's values and empty ones elsewhere). Stops with the message
// when the stores would exceed 20 or a file cannot be read (nullopt).
std::optional<PriceList> MergePriceLists(const std::vector<std::string>& paths, Ui& ui);

// The text shown before merging: "merging these together into a new
// file... ", a blank line and the files one per line.
std::string MergeAnnouncement(const std::vector<std::string>& paths);

}  // namespace mj
