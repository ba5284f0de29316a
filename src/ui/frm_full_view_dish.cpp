/*
 * Shows one recipe of a recipe list as read-only, unwrapped text in a font kept in the settings,
 * with the recipe's picture below it when there is one. showList takes a ListPosition and pulls
 * its row back into range. showRecipe then reads the whole recipe, fills the text and calls
 * showPicture, which extracts the image from the cookbook's image file. changeFont asks the
 * replaceable FontChooser for a font, applies it and stores the four FV settings that FullViewFont
 * reads back.
 */
#include "ui/frm_full_view_dish.h"

#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/context.h"
#include "base/text.h"
#include "platform/ui.h"
#include "recipe/recipe_views.h"
#include "store/image_library.h"
#include "ui/child_window.h"
#include "ui/qt_text.h"
#include "ui/recipe_print_flow.h"

namespace mj {
namespace {

constexpr const char* kWindowName = "frmFullViewDish";

// Wide enough for an ingredient line with its preparation, and for a
// screenful of a recipe.
constexpr int kShownColumns = 90;
constexpr int kShownLines = 30;
// Quantity and unit have fixed widths, so any tab stop keeps the ingredient
// column straight in a fixed-pitch font; a short one wastes no room.
constexpr int kTabStopColumns = 2;

// Writes the exact text FullViewFont compares with, so a stored flag reads back the same.
std::string TrueFalse(bool on) {
  return on ? "True" : "False";
}

// The tab stop is measured in the new font's own metrics. For example, a space 7 pixels wide gives
// tabs every 14 pixels.
void ApplyFont(QPlainTextEdit* view, const QFont& font) {
  view->setFont(font);
  view->setTabStopDistance(QFontMetricsF(font).horizontalAdvance(' ') * kTabStopColumns);
}

}  // namespace

QFont FullViewFont(const Settings& settings) {
  QFont font = FixedPitchFont();
  const std::string name = Trim(settings.Get("FVFontName"));
  // A blank or all-space name keeps the system's fixed-pitch family.
  if (!name.empty()) {
    font.setFamily(FromCore(name));
    // A family the system lacks is replaced by a fixed-pitch one.
    font.setStyleHint(QFont::Monospace);
  }
  const double size = FromCore(settings.Get("FVFontSize")).trimmed().toDouble();
  if (size > 0) font.setPointSizeF(size);
  // Only the exact text "True" turns the style on; anything else, an empty value included, turns
  // it off.
  font.setBold(settings.Get("FVFontBold") == "True");
  font.setItalic(settings.Get("FVFontItalic") == "True");
  return font;
}

frmFullViewDish::frmFullViewDish(Context& ctx, QWidget* parent)
    : QWidget(parent), OpenWindowMark(this, ctx.state, kWindowName), ctx_(ctx) {
  chooseFont_ = [this](const QFont& current) -> std::optional<QFont> {
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, current, this);
    // getFont clears `chosen` when the user cancels the dialog.
    if (!chosen) return std::nullopt;
    return font;
  };

  txtView_ = new QPlainTextEdit(this);
  txtView_->setObjectName("txtView");
  txtView_->setReadOnly(true);
  txtView_->setLineWrapMode(QPlainTextEdit::NoWrap);
  ApplyFont(txtView_, FullViewFont(ctx_.state.settings));
  // The minimum size is measured in the font just applied, so a larger saved font opens a larger
  // view: 90 'x' wide and 30 lines tall.
  const QFontMetrics metrics(txtView_->font());
  txtView_->setMinimumSize(metrics.horizontalAdvance(QString(kShownColumns, 'x')),
                           metrics.lineSpacing() * kShownLines);
  imgPicture_ = new QLabel(this);
  imgPicture_->setObjectName("imgPicture");
  imgPicture_->setAlignment(Qt::AlignCenter);
  // Stays hidden until showPicture loads a picture.
  imgPicture_->hide();
  auto* cmdFont = new QPushButton("&Font...", this);
  cmdFont->setObjectName("cmdFont");
  auto* cmdPrint = new QPushButton("&Print...", this);
  cmdPrint->setObjectName("cmdPrint");
  auto* cmdClose = new QPushButton("&Close", this);
  cmdClose->setObjectName("cmdClose");

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdFont);
  buttons->addWidget(cmdPrint);
  buttons->addStretch();
  buttons->addWidget(cmdClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(txtView_, 1);
  layout->addWidget(imgPicture_);
  layout->addLayout(buttons);

  connect(cmdFont, &QPushButton::clicked, this, &frmFullViewDish::changeFont);
  // The recipe on show prints through the format window like any list's.
  connect(cmdPrint, &QPushButton::clicked, this, [this] {
    // recipe_ is above 0 only after showRecipe has run for a position. The line printed is the one
    // at the position's row.
    if (recipe_ > 0)
      PrintRecipeLines(ctx_, {position_.lines[static_cast<std::size_t>(position_.row)]});
  });
  connect(cmdClose, &QPushButton::clicked, this, [this] { CloseChildWindow(this); });
}

void frmFullViewDish::showList(ListPosition position) {
  position_ = std::move(position);
  // With an empty list, the text on show is left as it was.
  if (position_.lines.empty()) {
    ctx_.ui.Message("Cannot refresh. No recipes in list.");
    return;
  }
  // A row out of range falls back to the first one. For example, row 5 of a 3-line list shows row
  // 0.
  if (position_.row < 0 || position_.row >= static_cast<int>(position_.lines.size()))
    position_.row = 0;
  showRecipe();
}

void frmFullViewDish::showRecipe() {
  recipe_ = position_.Recipe();
  const std::optional<RecipeWithDirections> whole = ReadWholeRecipe(ctx_.state, recipe_, ctx_.ui);
  // When the recipe cannot be read, the title, text and picture on show are left unchanged.
  if (!whole) return;
  setWindowTitle(FromCore(Trim(whole->recipe.title)));
  QStringList lines;
  for (const std::string& line :
       FullViewLines(ctx_.state, recipe_, whole->recipe, whole->directions))
    lines << FromCore(line);
  txtView_->setPlainText(lines.join('\n'));
  showPicture();
}

// MT has one entry per recipe, indexed from 0. Recipe 1 uses MT[0], and a count above 0 marks a
// recipe with a picture.
void frmFullViewDish::showPicture() {
  const ImageTable& MT = ctx_.state.cookbook.tables.MT;
  const bool has = recipe_ >= 1 && static_cast<std::size_t>(recipe_) <= MT.size() &&
                   MT[static_cast<std::size_t>(recipe_ - 1)].count > 0;
  const std::string file = has ? ExtractImage(ctx_.state.cookbook.paths.ima,
                                              MT[static_cast<std::size_t>(recipe_ - 1)], ctx_.ui)
                               : std::string();
  // With no picture, the path is empty and the pixmap is null, which hides the label below.
  const QPixmap picture(FromPath(file));
  imgPicture_->setPixmap(picture);
  imgPicture_->setVisible(!picture.isNull());
}

// The chosen font is the view's at once and is kept for the next full view.
void frmFullViewDish::changeFont() {
  // A cancelled chooser changes nothing and stores nothing.
  const std::optional<QFont> font = chooseFont_(txtView_->font());
  if (!font) return;
  ApplyFont(txtView_, *font);
  // The size is stored as decimal text and the flags as "True" or "False", the forms FullViewFont
  // parses.
  const std::pair<const char*, std::string> values[] = {
      {"FVFontName", ToCore(font->family())},
      {"FVFontSize", ToCore(QString::number(font->pointSizeF()))},
      {"FVFontBold", TrueFalse(font->bold())},
      {"FVFontItalic", TrueFalse(font->italic())},
  };
  for (const auto& [key, value] : values) ctx_.state.StoreSetting(key, value, ctx_.ui);
}

}  // namespace mj
