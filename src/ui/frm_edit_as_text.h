#pragma once
// The choice the text editor command offers for selected recipes: open them
// in a text layout (Meal-Master or generic), open a blank editor, or
// nothing.
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "transfer/transfer_engine.h"
#include "ui/open_window_mark.h"

namespace mj {

struct Context;

class frmEditAsText : public QWidget, private OpenWindowMark {
  Q_OBJECT

 public:
  // `lines`: the recipe-list lines selected in the window the command came
  // from (the open cookbook's recipes, or search results).
  frmEditAsText(Context& ctx, const std::vector<std::string>& lines, QWidget* parent = nullptr);

 private:
  void convert(TextFormat format);
  void openBlank();

  Context& ctx_;
  std::vector<std::string> entries_;
};

// The selected lines of a recipe list window (the recipe list, the
// assignment window, search results); empty for any other window. Of a
// window with two lists, the one last worked in speaks first.
std::vector<std::string> SelectedRecipeLines(const QWidget* window);

// "&Run Text Editor": recipes selected in the active window go to the
// choice window, which `openChild` places; otherwise the text editor starts
// alone.
void RunTextEditorCommand(Context& ctx, const QWidget* activeWindow,
                          const std::function<void(QWidget*)>& openChild);

}  // namespace mj
