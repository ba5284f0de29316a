#pragma once
// A nutrition link chosen for a line of the recipe editor. The link window
// stays open beside the editor while the user works on, so by the time a
// link is chosen its line may have moved or gone.
#include <cstddef>
#include <string>

namespace mj {

struct EditorSession;
struct ListedIngredient;
class Ui;

// Stores the link with `line`, chosen while it was row `row`: with the line
// still at that row, or else the first line of the same text; the session
// is then changed. False after the message when the recipe holds no such
// line any more.
bool StoreChosenLink(EditorSession& session, const ListedIngredient& line, std::size_t row,
                     const std::string& link, Ui& ui);

}  // namespace mj
