#pragma once
// The unsaved-changes rule of the editing windows: while a window holds
// changes, closing it first asks whether to save them.
#include <functional>
#include <string>

namespace mj {

class Ui;

// True when the window may close: nothing is unsaved, or the user said No,
// or said Yes and `save` succeeded. Cancel, or a failed save, keeps it open.
bool MayCloseWithChanges(bool changed, Ui& ui, const std::function<bool()>& save,
                         const std::string& question = "Save changes?");

}  // namespace mj
