#pragma once
// A cookbook read beside the open one: the source of a merge, a transfer or a
// search across cookbooks.
#include <string>

namespace mj {

struct AppState;
class Ui;

// Loads the second cookbook's count, index (RT2) and per-recipe tables. False
// after the message when it cannot be read; a missing tag or image index is
// created (everything untagged, no pictures).
bool LoadSecondCookbook(AppState& state, const std::string& path, Ui& ui);

}  // namespace mj
