#pragma once
// The full view: a recipe of a recipe list as read-only text, in the font the
// user chose for it, with the recipe's picture below.
#include <QFont>
#include <QWidget>
#include <functional>
#include <optional>

#include "ui/open_window_mark.h"
#include "ui/recipe_viewing.h"

class QLabel;
class QPlainTextEdit;

namespace mj {

struct Context;
class Settings;

// The full view's font from the settings; with no font name set, the
// system's fixed-pitch font, so that quantities and units stand in columns.
QFont FullViewFont(const Settings& settings);

class frmFullViewDish : public QWidget, private OpenWindowMark {
  Q_OBJECT

 public:
  // Asks for a font starting from the current one; nullopt when cancelled.
  using FontChooser = std::function<std::optional<QFont>(const QFont& current)>;

  explicit frmFullViewDish(Context& ctx, QWidget* parent = nullptr);

  // `RefreshFullView`: shows the recipe at the position of the list (the
  // first one when the position is past its end).
  void showList(ListPosition position);
  // The recipe number shown; 0 for none.
  int recipe() const { return recipe_; }
  // The font dialog; tests put a scripted one in its place.
  void setFontChooser(FontChooser chooser) { chooseFont_ = std::move(chooser); }

 private:
  void showRecipe();
  void showPicture();
  void changeFont();

  Context& ctx_;
  ListPosition position_;
  int recipe_ = 0;
  FontChooser chooseFont_;
  QPlainTextEdit* txtView_;
  QLabel* imgPicture_;
};

}  // namespace mj
