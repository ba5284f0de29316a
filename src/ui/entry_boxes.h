#pragma once
// The add-entry frames of the list editors (shopping list, coupons): the
// boxes side by side under their captions, each offering its text to be
// typed over when it takes the focus, and Enter in any of them adding the
// entry, as in the recipe editor.
#include <functional>
#include <initializer_list>
#include <utility>

class QGridLayout;
class QWidget;

namespace mj {

// Lays out `boxes` in row 1 of `grid` under their captions in row 0 (each
// caption the buddy of its box, so that its shortcut reaches the box); Enter
// in a box runs `add`. Gives the first free column of row 1, for the frame's
// buttons.
int LayOutEntryBoxes(QGridLayout* grid,
                     std::initializer_list<std::pair<const char*, QWidget*>> boxes,
                     const std::function<void()>& add);

}  // namespace mj
