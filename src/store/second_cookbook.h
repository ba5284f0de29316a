#pragma once
// A cookbook read beside the open one: the source of a merge, a transfer or a
// search across cookbooks.
#include <string>

namespace mj {

struct AppState;
class Ui;

// Loads the second cookbook's count, index (RT2) and per-recipe tables. It
// is held with a shared lock while it is read, and a change of it that was
// cut short is undone first; nothing else of it is ever written: a missing
// tag or image index reads as everything untagged, no pictures. False after
// the message when it cannot be read.
bool LoadSecondCookbook(AppState& state, const std::string& path, Ui& ui);

}  // namespace mj
