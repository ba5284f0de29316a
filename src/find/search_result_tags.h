#pragma once
// Tagging the recipes of search result lines, each in its own cookbook.
#include <string>
#include <vector>

namespace mj {

struct AppState;
class Ui;

// Tags the recipes of result lines in their own cookbooks, without changing
// which cookbook is open, and writes each cookbook's tag file once. A line
// whose number names another recipe by now is reported and skipped. True
// when a tag was set.
bool TagResultLines(AppState& state, const std::vector<std::string>& lines, Ui& ui);

}  // namespace mj
