/*
 * A recipe editor that works on one EditorSession, with fields for name, contributor, yield and
 * prep time, an ingredient list with an entry row, and a column of commands. Most commands follow
 * one pattern: takeFields copies the widgets into session_, a session method or helper does the
 * work, and showSession, showList or showEntry copy the session back to the widgets. Save, leave,
 * new and view go through saving, which detects a finished save by session_.saved and then updates
 * list_, the droplists, the recipe count, and emits recipeSaved. cookbook_ holds the cookbook path
 * at open, so a recipe is never saved into another cookbook. Child windows are requested through
 * childWindowRequested and closed before a recipe is left.
 */
#include "ui/frm_edit_dish.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/context.h"
#include "base/text.h"
#include "platform/shell.h"
#include "platform/ui.h"
#include "print/editor_print.h"
#include "recipe/editor_extras.h"
#include "recipe/editor_link.h"
#include "recipe/editor_navigation.h"
#include "recipe/editor_save.h"
#include "recipe/ingredient_list_line.h"
#include "recipe/spell_check.h"
#include "recipe/unit_system_editor.h"
#include "shop/shopping_append.h"
#include "shop/unit_conversions.h"
#include "store/record_layout.h"
#include "ui/child_window.h"
#include "ui/droplist_combo.h"
#include "ui/frm_browse_gif.h"
#include "ui/frm_directions.h"
#include "ui/frm_full_view_dish.h"
#include "ui/frm_nutrition.h"
#include "ui/frm_nutrition_analysis.h"
#include "ui/frm_qkmdi.h"
#include "ui/frm_scale_recipe.h"
#include "ui/frm_show_cats.h"
#include "ui/named_button.h"
#include "ui/qt_text.h"
#include "ui/recipe_viewing.h"
#include "ui/whole_text_on_focus.h"

namespace mj {
namespace {

// The name this window is registered under through OpenWindowMark.
constexpr const char* kWindowName = "frmEditDish";
// The smallest visible list height, counted in lines of the fixed-pitch font.
constexpr int kShownListLines = 12;

// The list line as shown: each tab becomes one blank, so that in a
// fixed-pitch font the padded fields stand in their columns (1, 10, 29, 65).
QString ShownLine(const std::string& line) {
  QString shown = FromCore(line);
  shown.replace(QLatin1Char('\t'), QLatin1Char(' '));
  return shown;
}

// The column headings over the list, in the list's own columns.
QString ColumnHeadings() {
  // The headings are formed by the same function as the list lines, so each one starts in the
  // column of its field.
  return ShownLine(FormIngredientListLine({"Qty:", "Unit:", "Ingredient:", "Preparation:"}));
}

QLineEdit* AddField(QWidget* parent, const char* name, std::size_t chars) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  // Room for chars characters plus two more, measured in average character widths. Example: 10
  // characters at 7 px give 84 px.
  field->setMinimumWidth(field->fontMetrics().averageCharWidth() * static_cast<int>(chars + 2));
  return field;
}

QLabel* BuddyLabel(QWidget* parent, const char* name, const char* caption, QWidget* buddy) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setBuddy(buddy);
  return label;
}

int CharsWide(const QFont& font, std::size_t chars) {
  // Measured with the letter x. In a fixed-pitch font that is the exact width of any line of that
  // length.
  return QFontMetrics(font).horizontalAdvance(QString(static_cast<int>(chars), QLatin1Char('x')));
}

// The width of a whole list line, preparation included.
std::size_t ListLineWidth() {
  return FormIngredientListLine({}).size();
}

}  // namespace

// session_ starts as a new recipe numbered after the open cookbook's NumRecipe. cookbook_
// remembers which cookbook was open, for sameCookbook.
frmEditDish::frmEditDish(Context& ctx, QWidget* parent)
    : QWidget(parent),
      OpenWindowMark(this, ctx.state, kWindowName),
      ctx_(ctx),
      session_(EditorSession::ForNewRecipe(ctx.state.cookbook.NumRecipe)),
      cookbook_(ctx.state.cookbook.paths.qkf),
      speller_(ctx.ui, this) {
  setWindowTitle("Edit Recipe (Dish)");

  auto* menus = new QMenuBar(this);
  QAction* mnuPrint = menus->addAction("&Print");
  mnuPrint->setObjectName("mnuPrint");
  QMenu* nutrition = menus->addMenu("&Nutrition");
  nutrition->setObjectName("mnuNutrition");
  QAction* mnuNutritionLink = nutrition->addAction("&Link Ingredient...");
  mnuNutritionLink->setObjectName("mnuNutritionLink");
  connect(mnuNutritionLink, &QAction::triggered, this, &frmEditDish::linkSelectedIngredient);
  // Link is enabled only while a list line is selected. This is checked each time the menu opens.
  connect(nutrition, &QMenu::aboutToShow, this, [this, mnuNutritionLink] {
    mnuNutritionLink->setEnabled(session_.selected.has_value());
  });
  auto* mnuNutritionAnalysis = new QAction("&Analysis...", nutrition);
  mnuNutritionAnalysis->setObjectName("mnuNutritionAnalysis");
  // insertAction puts Analysis above Link in the menu.
  nutrition->insertAction(mnuNutritionLink, mnuNutritionAnalysis);
  connect(mnuNutritionAnalysis, &QAction::triggered, this, &frmEditDish::analyseNutrition);
  // The recipe as the fields show it, on the main window's printer.
  connect(mnuPrint, &QAction::triggered, this, [this] {
    // Printing uses the main window's print engine, and does nothing when the top window is not a
    // frmQKMDI. takeFields first, so unsaved edits are printed too.
    auto* main = qobject_cast<frmQKMDI*>(window());
    if (main == nullptr) return;
    takeFields();
    PrintEditorRecipe(ctx_.state, main->printEngine(), session_, cookbook_, ctx_.ui,
                      [this](const std::string& text) { setStatus(text); });
  });

  auto* status = new QStatusBar(this);
  status->setObjectName("sbrStatus");
  status->setSizeGripEnabled(false);
  lblRecipeStatus_ = new QLabel(status);
  lblRecipeStatus_->setObjectName("lblRecipeStatus");
  lblProgress_ = new QLabel(status);
  lblProgress_->setObjectName("lblProgress");
  status->addWidget(lblRecipeStatus_);
  status->addWidget(lblProgress_, 1);

  auto* body = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(buildFields());
  left->addWidget(buildIngredients(), 1);
  body->addLayout(left, 1);
  body->addWidget(buildCommands());
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(menus);
  layout->addLayout(body, 1);
  layout->addWidget(status);

  connectCommands();
  auto* wholeText = new WholeTextOnFocus(this);
  // These boxes are watched by WholeTextOnFocus. focusWholeText covers the case where a box
  // already has the focus.
  for (QWidget* box : std::initializer_list<QWidget*>{
           txtName_, txtContrib_, txtYield_, txtPrepTime_, txtQty_, cboUnit_, cboIngred_, cboPrep_})
    wholeText->watch(box);
  // Fills the widgets from the empty new-recipe session.
  showSession();
}

frmEditDish::~frmEditDish() {
  // The directions window works on this window's recipe.
  if (directions_) {
    // forgetSession runs before the close, because the directions window works on session_, which
    // is destroyed with this window.
    directions_->forgetSession();
    CloseChildWindow(directions_);
  }
  // The scale window was also given session_, so it is closed here too.
  if (scale_) CloseChildWindow(scale_);
}

QWidget* frmEditDish::buildFields() {
  auto* box = new QWidget(this);
  // Each field is at least as wide as its record width from the record layout.
  txtName_ = AddField(box, "txtName", kTitleWidth);
  txtContrib_ = AddField(box, "txtContrib", kContributorWidth);
  txtYield_ = AddField(box, "txtYield", kYieldWidth);
  txtPrepTime_ = AddField(box, "txtPrepTime", kPrepTimeWidth);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(BuddyLabel(box, "lblName", "Recipe &name:", txtName_), 0, 0);
  grid->addWidget(txtName_, 0, 1, 1, 3);
  grid->addWidget(BuddyLabel(box, "lblContrib", "Contri&butor:", txtContrib_), 1, 0);
  grid->addWidget(txtContrib_, 1, 1, 1, 3);
  grid->addWidget(BuddyLabel(box, "lblYield", "&Yield:", txtYield_), 2, 0);
  grid->addWidget(txtYield_, 2, 1);
  grid->addWidget(BuddyLabel(box, "lblPrepTime", "Prep ti&me (hh:mm):", txtPrepTime_), 2, 2,
                  Qt::AlignRight);
  grid->addWidget(txtPrepTime_, 2, 3);
  grid->setColumnStretch(1, 1);
  return box;
}

QGroupBox* frmEditDish::buildIngredients() {
  fraIngred_ = new QGroupBox(this);
  fraIngred_->setObjectName("fraIngred");
  const QFont fixed = FixedPitchFont();

  lstIngred_ = new QListWidget(fraIngred_);
  lstIngred_->setObjectName("lstIngred");
  lstIngred_->setFont(fixed);
  lstIngred_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lstIngred_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  lstIngred_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Wide enough for a whole line plus two characters, the scroll bar, which is always shown, and
  // the frame on both sides, so no line needs horizontal scrolling at minimum size.
  lstIngred_->setMinimumWidth(CharsWide(fixed, ListLineWidth() + 2) +
                              lstIngred_->verticalScrollBar()->sizeHint().width() +
                              2 * lstIngred_->frameWidth());
  lstIngred_->setMinimumHeight(QFontMetrics(fixed).lineSpacing() * kShownListLines);
  // The headings stand where the list's text starts: past its frame and the
  // item's own margin.
  auto* lblColumns = new QLabel(ColumnHeadings(), fraIngred_);
  lblColumns->setObjectName("lblColumns");
  lblColumns->setFont(fixed);
  // The indent is the list's frame, plus the focus-frame margin, plus one pixel.
  lblColumns->setIndent(lstIngred_->frameWidth() +
                        lstIngred_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);

  lblPrompt_ = new QLabel(fraIngred_);
  lblPrompt_->setObjectName("lblPrompt");
  txtQty_ = AddField(fraIngred_, "txtQty", kQuantityWidth);
  const AppState& state = ctx_.state;
  cboUnit_ = new DroplistCombo(state.settings, state.droplists.units, "cboUnit", fraIngred_);
  cboIngred_ =
      new DroplistCombo(state.settings, state.droplists.ingredients, "cboIngred", fraIngred_);
  cboPrep_ = new DroplistCombo(state.settings, state.droplists.preparations, "cboPrep", fraIngred_);
  const int charWidth = fontMetrics().averageCharWidth();
  cboUnit_->setMinimumWidth(charWidth * static_cast<int>(kUnitWidth + 4));
  cboIngred_->setMinimumWidth(charWidth * static_cast<int>(kIngredientWidth + 4));
  cboPrep_->setMinimumWidth(charWidth * static_cast<int>(kPreparationWidth + 4));

  auto* entry = new QGridLayout;
  entry->addWidget(BuddyLabel(fraIngred_, "lblQty", "&Qty:", txtQty_), 0, 0);
  entry->addWidget(BuddyLabel(fraIngred_, "lblUnit", "&Unit:", cboUnit_), 0, 1);
  entry->addWidget(BuddyLabel(fraIngred_, "lblIngredient", "&Ingredient:", cboIngred_), 0, 2);
  entry->addWidget(BuddyLabel(fraIngred_, "lblPreparation", "Prep&aration:", cboPrep_), 0, 3);
  entry->addWidget(txtQty_, 1, 0);
  entry->addWidget(cboUnit_, 1, 1);
  entry->addWidget(cboIngred_, 1, 2);
  entry->addWidget(cboPrep_, 1, 3);
  // Extra width is shared among the unit, ingredient and preparation boxes in proportion to their
  // record widths.
  entry->setColumnStretch(1, static_cast<int>(kUnitWidth));
  entry->setColumnStretch(2, static_cast<int>(kIngredientWidth));
  entry->setColumnStretch(3, static_cast<int>(kPreparationWidth));

  cmdAdd_ = AddButton(fraIngred_, "cmdAdd", "&Add");
  cmdReplace_ = AddButton(fraIngred_, "cmdReplace", "&Replace");
  auto* lines = new QHBoxLayout;
  lines->addWidget(cmdAdd_);
  lines->addWidget(cmdReplace_);
  // These four buttons are not kept in members. connectCommands finds them by object name, so the
  // names here must match the names there.
  for (const auto& [name, caption] : {std::pair{"cmdDelete", "De&lete"}, std::pair{"cmdUp", "U&p"},
                                      std::pair{"cmdDn", "D&n"}, std::pair{"cmdClear", "&Clear"}})
    lines->addWidget(AddButton(fraIngred_, name, caption));
  lines->addStretch();

  auto* layout = new QVBoxLayout(fraIngred_);
  layout->addWidget(lblColumns);
  layout->addWidget(lstIngred_, 1);
  layout->addWidget(lblPrompt_);
  layout->addLayout(entry);
  layout->addLayout(lines);
  return fraIngred_;
}

QWidget* frmEditDish::buildCommands() {
  auto* box = new QWidget(this);
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  const auto add = [&](const char* name, const char* caption) {
    QPushButton* button = AddButton(box, name, caption);
    column->addWidget(button);
    return button;
  };
  // Save and New are also found only by name in connectCommands.
  add("cmdSave", "Sa&ve");
  add("cmdNew", "Ne&w");
  auto* moves = new QHBoxLayout;
  cmdPrevious_ = AddButton(box, "cmdPrevious", "<<");
  cmdPrevious_->setToolTip("Previous recipe");
  cmdNext_ = AddButton(box, "cmdNext", ">>");
  cmdNext_->setToolTip("Next recipe");
  moves->addWidget(cmdPrevious_);
  moves->addWidget(cmdNext_);
  column->addLayout(moves);
  cmdTag_ = add("cmdTag", "&Tag");
  cmdFraction_ = add("cmdFraction", "&Fractions");
  cmdSI_ = add("cmdSI", "S&I");
  add("cmdScale", "&Scale...");
  add("cmdDirections", "&Directions...");
  add("cmdCategories", "Cate&gories...");
  add("cmdView", "&View");
  cmdImage_ = add("cmdImage", "Image...");
  add("cmdShopping", "Add to Shopping List...");
  add("cmdSpell", "Spell Chec&k");
  column->addStretch(1);
  cmdCancel_ = add("cmdCancel", "&Cancel");
  return box;
}

void frmEditDish::connectCommands() {
  const auto button = [this](const char* name) {
    // Finds a button by object name. It returns null when no child has that name.
    return findChild<QPushButton*>(QLatin1String(name));
  };
  const std::pair<const char*, void (frmEditDish::*)()> commands[] = {
      {"cmdAdd", &frmEditDish::add},
      {"cmdReplace", &frmEditDish::replace},
      {"cmdDelete", &frmEditDish::remove},
      {"cmdClear", &frmEditDish::clearEntry},
      {"cmdSave", &frmEditDish::save},
      {"cmdNew", &frmEditDish::startNew},
      {"cmdTag", &frmEditDish::toggleTag},
      {"cmdFraction", &frmEditDish::toggleFractions},
      {"cmdSI", &frmEditDish::toggleUnitSystem},
      {"cmdScale", &frmEditDish::openScale},
      {"cmdDirections", &frmEditDish::openDirections},
      {"cmdCategories", &frmEditDish::openCategories},
      {"cmdView", &frmEditDish::view},
      {"cmdImage", &frmEditDish::openImage},
      {"cmdShopping", &frmEditDish::addToShoppingList},
      {"cmdSpell", &frmEditDish::spell},
  };
  // Each button in the table runs the member function paired with its name.
  for (const auto& [name, command] : commands)
    connect(button(name), &QPushButton::clicked, this, command);
  connect(button("cmdUp"), &QPushButton::clicked, this, [this] { moveLine(true); });
  connect(button("cmdDn"), &QPushButton::clicked, this, [this] { moveLine(false); });
  connect(cmdPrevious_, &QPushButton::clicked, this, [this] { step(false); });
  connect(cmdNext_, &QPushButton::clicked, this, [this] { step(true); });
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { CloseChildWindow(this); });

  // textEdited fires only on user typing, not on the setText calls in showSession, so filling the
  // fields never marks the recipe changed.
  for (QLineEdit* field : {txtName_, txtContrib_, txtYield_, txtPrepTime_})
    connect(field, &QLineEdit::textEdited, this, [this] { session_.changed = true; });
  // showList blocks the list's signals, so redrawing the list never calls lineClicked.
  connect(lstIngred_, &QListWidget::currentRowChanged, this, &frmEditDish::lineClicked);
  // itemClicked also covers clicking the line that is already current, when currentRowChanged does
  // not fire, so that line is still loaded into the entry boxes.
  connect(lstIngred_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { lineClicked(lstIngred_->row(item)); });
  // Enter in an entry field runs the default command: "&Add", or
  // "&Replace" once a line was clicked.
  connect(txtQty_, &QLineEdit::returnPressed, this, &frmEditDish::runDefault);
  // Enter in the unit, ingredient or preparation box also runs the default command.
  for (DroplistCombo* combo : {cboUnit_, cboIngred_, cboPrep_})
    connect(combo->lineEdit(), &QLineEdit::returnPressed, this, &frmEditDish::runDefault);
}

// Returns false, changing nothing, when the current recipe cannot be left. row -1 means the new
// recipe is not in the list. cookbook_ is taken again from the cookbook open now.
bool frmEditDish::newRecipe(std::vector<std::string> listLines) {
  if (!leaveRecipe()) return false;
  list_ = {std::move(listLines), -1};
  cookbook_ = ctx_.state.cookbook.paths.qkf;
  session_ = EditorSession::ForNewRecipe(ctx_.state.cookbook.NumRecipe);
  // The unit system is worked out from the session's ingredient lines.
  unitSystem_ = SetUnitSystem(session_.ListTexts());
  showSession();
  focusWholeText(txtName_);
  return true;
}

// row is the place in listLines whose recipe is loaded. A read failure in loadRecipe still returns
// true.
bool frmEditDish::openRecipe(std::vector<std::string> listLines, int row) {
  if (!leaveRecipe()) return false;
  list_ = {std::move(listLines), row};
  cookbook_ = ctx_.state.cookbook.paths.qkf;
  loadRecipe(list_.Recipe());
  return true;
}

void frmEditDish::closeEvent(QCloseEvent* event) {
  if (!leaveRecipe()) {
    event->ignore();
    return;
  }
  event->accept();
}

// Must run before any session operation that reads the fields. The entry row is copied as well as
// the four recipe fields.
void frmEditDish::takeFields() {
  session_.name = ToCore(txtName_->text());
  session_.contributor = ToCore(txtContrib_->text());
  session_.yield = ToCore(txtYield_->text());
  session_.prepTime = ToCore(txtPrepTime_->text());
  session_.entry = {ToCore(txtQty_->text()), ToCore(cboUnit_->currentText()),
                    ToCore(cboIngred_->currentText()), ToCore(cboPrep_->currentText())};
}

void frmEditDish::showSession() {
  txtName_->setText(FromCore(session_.name));
  txtContrib_->setText(FromCore(session_.contributor));
  txtYield_->setText(FromCore(session_.yield));
  txtPrepTime_->setText(FromCore(session_.prepTime));
  setWindowTitle(FromCore(session_.WindowCaption()));
  lblRecipeStatus_->setText(FromCore(session_.StatusText()));
  cmdFraction_->setText(FromCore(session_.fractionMode.Caption()));
  cmdSI_->setText(FromCore(unitSystem_.Caption()));
  const RecipeTables& tables = ctx_.state.cookbook.tables;
  // RTag holds one character per recipe, indexed from recipe 1. A recipe counts as tagged only
  // when J is in range and its character is '1'. Example: J = 3 reads RTag[2].
  const bool tagged = session_.existing && session_.J >= 1 &&
                      static_cast<std::size_t>(session_.J) <= tables.RTag.size() &&
                      tables.RTag[static_cast<std::size_t>(session_.J - 1)] == '1';
  cmdTag_->setText(FromCore(EditorTagCaption(tagged)));
  // A picture and a tag belong to a recipe the cookbook holds.
  cmdTag_->setEnabled(session_.existing);
  cmdImage_->setEnabled(session_.existing);
  // Previous and Next need a recipe list to step through.
  cmdPrevious_->setEnabled(!list_.lines.empty());
  cmdNext_->setEnabled(!list_.lines.empty());
  // Once any recipe has been saved in this window, Cancel keeps the closed caption.
  cmdCancel_->setText(savedOnce_ ? FromCore(kClosedCancelCaption) : QString("&Cancel"));
  showList();
  showEntry();
}

// Keeps the user's scroll position. When topRow is given, that row is put at the top instead.
// Nothing is selected when the session's selection is out of range.
void frmEditDish::showList(std::optional<int> topRow) {
  const int scrolled = lstIngred_->verticalScrollBar()->value();
  const QSignalBlocker quiet(lstIngred_);
  lstIngred_->clear();
  for (const ListedIngredient& line : session_.lines) lstIngred_->addItem(ShownLine(line.text));
  fraIngred_->setTitle(FromCore(session_.FrameCaption()));
  if (session_.selected && *session_.selected < session_.lines.size()) {
    const int row = static_cast<int>(*session_.selected);
    lstIngred_->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    if (topRow) {
      lstIngred_->scrollToItem(lstIngred_->item(*topRow), QAbstractItemView::PositionAtTop);
    } else {
      lstIngred_->verticalScrollBar()->setValue(scrolled);
      lstIngred_->scrollToItem(lstIngred_->item(row));
    }
  } else {
    lstIngred_->verticalScrollBar()->setValue(scrolled);
  }
}

void frmEditDish::showEntry() {
  txtQty_->setText(FromCore(session_.entry.quantity));
  cboUnit_->setEditText(FromCore(session_.entry.unit));
  cboIngred_->setEditText(FromCore(session_.entry.ingredient));
  cboPrep_->setEditText(FromCore(session_.entry.preparation));
  lblPrompt_->setText(FromCore(session_.prompt));
  // Exactly one of the two buttons is the default, and runDefault follows the same flag.
  cmdReplace_->setDefault(session_.replaceIsDefault);
  cmdAdd_->setDefault(!session_.replaceIsDefault);
}

void frmEditDish::focusEntry(EntryFocus focus) {
  // Focus goes to the ingredient box only for kIngredient. Any other value, kNone included,
  // focuses the quantity box.
  focusWholeText(focus == EntryFocus::kIngredient ? static_cast<QWidget*>(cboIngred_) : txtQty_);
}

// The box may have the focus already (Enter was pressed in it), and then no
// focus event selects its text.
void frmEditDish::focusWholeText(QWidget* box) {
  box->setFocus(Qt::OtherFocusReason);
  EditOf(box)->selectAll();
}

void frmEditDish::setStatus(const std::string& text) {
  lblProgress_->setText(FromCore(text));
  lblProgress_->repaint();
}

template <typename Step>
auto frmEditDish::saving(Step step) {
  // A new recipe counts as number 0. That is what tells recipeSaved whether the save created the
  // recipe.
  const int oldJ = session_.existing ? session_.J : 0;
  // Cleared first, so that only a save made inside step can set it.
  session_.saved = false;
  const auto result = step([this](const std::string& text) { setStatus(text); });
  if (session_.saved) {
    session_.saved = false;
    savedOnce_ = true;
    // list_ gets the old and new numbers and the trimmed name, so that it follows the saved
    // recipe.
    list_.FollowSave(oldJ, session_.J, Trim(session_.name));
    // The save may have added the recipe's new words to the droplists.
    for (DroplistCombo* combo : {cboUnit_, cboIngred_, cboPrep_}) combo->reload();
    ctx_.shell.ShowRecipeCount(ctx_.state.cookbook.NumRecipe);
    emit recipeSaved(oldJ == 0);
  }
  // The step's own result is passed through unchanged.
  return result;
}

// Another cookbook may have been opened while the editor stayed open; the
// recipe's number means nothing there, so nothing is saved into it.
bool frmEditDish::sameCookbook() {
  if (ctx_.state.cookbook.paths.qkf == cookbook_) return true;
  // The message names the cookbook that the recipe came from.
  ctx_.ui.Message("The cookbook of this recipe is no longer open:" + std::string(kBreak) +
                  cookbook_ + std::string(kBreak) + "Recipe not saved.");
  return false;
}

bool frmEditDish::leaveRecipe() {
  takeFields();
  // Each child window gets a close request. A window that is still visible afterwards stayed open,
  // and the recipe is not left.
  for (QWidget* window : {static_cast<QWidget*>(directions_), static_cast<QWidget*>(categories_),
                          static_cast<QWidget*>(scale_)}) {
    if (window == nullptr) continue;
    CloseChildWindow(window);
    if (window->isVisible()) return false;
  }
  // The image window is closed without checking whether it stayed open.
  if (image_) CloseChildWindow(image_);
  if (session_.changed && !sameCookbook()) {
    // Its changes cannot go anywhere; the editor lets the recipe go.
    session_.changed = false;
    return true;
  }
  // Whether the recipe may be left, after any save, is decided by LeaveRecipe.
  return saving([this](const SaveStatus& status) { return LeaveRecipe(ctx_, session_, status); });
}

void frmEditDish::loadRecipe(int J) {
  const std::optional<RecipeWithDirections> whole = ReadWholeRecipe(ctx_.state, J, ctx_.ui);
  // When the recipe cannot be read, the current session and the widgets stay as they were.
  if (!whole) return;
  session_ = EditorSession::ForRecipe(J, whole->recipe, whole->directions);
  unitSystem_ = SetUnitSystem(session_.ListTexts());
  ctx_.state.currentRecipe = J;
  showSession();
}

void frmEditDish::step(bool forward) {
  // The list moves only after the current recipe has been left.
  if (list_.lines.empty() || !leaveRecipe()) return;
  if (forward)
    list_.Next();
  else
    list_.Previous();
  loadRecipe(list_.Recipe());
}

void frmEditDish::add() {
  takeFields();
  EntryFocus focus = EntryFocus::kNone;
  // On success, the list scrolls so that TopRowFor's row is at the top, and focus returns to the
  // quantity box for the next line. On failure, the focus goes where Add asked.
  if (session_.Add(ctx_.state.droplists, ctx_.ui, &focus)) {
    showList(EditorSession::TopRowFor(*session_.selected));
    showEntry();
    focus = EntryFocus::kQuantity;
  }
  focusEntry(focus);
}

void frmEditDish::replace() {
  takeFields();
  EntryFocus focus = EntryFocus::kNone;
  // Unlike add, this keeps the user's scroll position.
  if (session_.Replace(ctx_.ui, &focus)) {
    showList();
    showEntry();
  }
  focusEntry(focus);
}

void frmEditDish::remove() {
  takeFields();
  // Nothing is redrawn when the session refuses the delete.
  if (!session_.Delete(ctx_.ui)) return;
  showList();
  showEntry();
}

void frmEditDish::moveLine(bool up) {
  takeFields();
  if (up ? session_.Up(ctx_.ui) : session_.Down(ctx_.ui)) showList();
}

void frmEditDish::clearEntry() {
  session_.Clear();
  showEntry();
  focusWholeText(txtQty_);
}

void frmEditDish::lineClicked(int row) {
  // -1 comes when the list empties or loses its current row.
  if (row < 0) return;
  takeFields();
  session_.Click(static_cast<std::size_t>(row));
  showEntry();
}

void frmEditDish::runDefault() {
  if (session_.replaceIsDefault)
    replace();
  else
    add();
}

void frmEditDish::save() {
  takeFields();
  // A recipe from a cookbook that is no longer open is not saved, and the widgets are left as they
  // are.
  if (!sameCookbook()) return;
  const SaveResult result =
      saving([this](const SaveStatus& status) { return SaveFromEditor(ctx_, session_, status); });
  if (result == SaveResult::kStopped) {
    // A stopped save puts the focus back on the name when the name is empty or the recipe is new.
    if (Trim(session_.name).empty() || !session_.existing) focusWholeText(txtName_);
    return;
  }
  showSession();
}

void frmEditDish::startNew() {
  takeFields();
  // Only a changed recipe needs its cookbook. An unchanged one can be dropped without saving.
  if (session_.changed && !sameCookbook()) return;
  const bool started =
      saving([this](const SaveStatus& status) { return NewRecipe(ctx_, session_, status); });
  if (!started) return;
  // The new recipe's number follows the cookbook on show.
  list_.row = -1;
  unitSystem_ = SetUnitSystem(session_.ListTexts());
  showSession();
  focusWholeText(txtName_);
}

void frmEditDish::toggleTag() {
  // Returns the new caption, or nullopt when the tag was not changed.
  const std::optional<std::string> caption = ToggleEditorTag(ctx_.state, session_.J, ctx_.ui);
  if (!caption) return;
  cmdTag_->setText(FromCore(*caption));
  emit tagChanged();
}

void frmEditDish::toggleFractions() {
  std::vector<std::string> texts = session_.ListTexts();
  // The conversion works on copies of the line texts, which are written back only when it
  // succeeds. Each copy keeps its line's index.
  if (TogglFracDec(texts, session_.fractionMode, ctx_.ui)) {
    for (std::size_t i = 0; i < texts.size(); ++i) session_.lines[i].text = texts[i];
    session_.changed = true;
    showList();
    cmdFraction_->setText(FromCore(session_.fractionMode.Caption()));
  }
  focusWholeText(txtQty_);
}

void frmEditDish::toggleUnitSystem() {
  takeFields();
  const std::string table = ctx_.state.folders.InUser(std::string(kConversionsFileName));
  // Uses the conversions table in the user folder. On success the fraction mode may have changed
  // too, so both captions are refreshed.
  if (ConvertRecipeUnits(session_, unitSystem_, table, ctx_.ui)) {
    showList();
    cmdSI_->setText(FromCore(unitSystem_.Caption()));
    cmdFraction_->setText(FromCore(session_.fractionMode.Caption()));
  }
  focusWholeText(txtQty_);
}

void frmEditDish::openScale() {
  takeFields();
  // Only one scale window is kept. A second request activates it instead.
  if (!scale_) {
    scale_ = new frmScaleRecipe(ctx_, session_);
    // The scale window works on session_, so showScaled only has to redraw from it.
    connect(scale_, &frmScaleRecipe::recipeScaled, this, &frmEditDish::showScaled);
    emit childWindowRequested(scale_);
    return;
  }
  scale_->activateWindow();
}

void frmEditDish::showScaled() {
  // takeFields is not called here, so the yield field is overwritten with the scaled value.
  txtYield_->setText(FromCore(session_.yield));
  cmdFraction_->setText(FromCore(session_.fractionMode.Caption()));
  showList();
}

void frmEditDish::openDirections() {
  if (!directions_) {
    directions_ = new frmDirections(ctx_, session_);
    // The title uses the trimmed recipe name, or the window caption when the name is empty.
    directions_->setWindowTitle("Directions:  " + FromCore(Trim(session_.name).empty()
                                                               ? session_.WindowCaption()
                                                               : Trim(session_.name)));
    emit childWindowRequested(directions_);
  }
  directions_->setFocus();
}

void frmEditDish::openCategories() {
  takeFields();
  if (!categories_) {
    categories_ = new frmShowCats(ctx_, frmShowCats::Save::kInMemory);
    // The flags reach the category index with the recipe's save.
    connect(categories_, &frmShowCats::categoriesSaved, this, [this] { session_.changed = true; });
    connect(categories_, &frmShowCats::newRecipeCategoriesSaved, this,
            [this](const std::string& flags) {
              // A new recipe has no number yet, so its flags wait in the session until the recipe
              // is saved.
              session_.newCategoryFlags = flags;
              session_.changed = true;
            });
    emit childWindowRequested(categories_);
  }
  // An existing recipe is shown by number. A new one is shown by name and its pending flags, or an
  // empty string when there are none.
  if (session_.existing)
    categories_->showRecipe(session_.J);
  else
    categories_->showNewRecipe(session_.name, session_.newCategoryFlags.value_or(""));
  categories_->setFocus();
}

void frmEditDish::view() {
  takeFields();
  if (session_.changed && !sameCookbook()) return;
  // The recipe is saved before it is viewed. The widgets are redrawn even when the save fails, and
  // the view opens only after a successful save.
  const bool saved =
      saving([this](const SaveStatus& status) { return SaveBeforeView(ctx_, session_, status); });
  showSession();
  if (!saved) return;
  if (!fullView_) {
    fullView_ = new frmFullViewDish(ctx_);
    emit childWindowRequested(fullView_);
  }
  // The full view gets the recipe list and the current place in it.
  fullView_->showList({list_.lines, list_.row});
  fullView_->setFocus();
}

void frmEditDish::openImage() {
  if (!session_.existing) return;
  // Any open image window is closed, and a new one opens for the current recipe.
  if (image_) CloseChildWindow(image_);
  image_ = new frmBrowseGIF(ctx_, session_.J);
  emit childWindowRequested(image_);
}

void frmEditDish::addToShoppingList() {
  std::vector<std::string> selected;
  // List rows match session_.lines one to one, since showList adds one item per line. Only the
  // selected rows are sent.
  for (int row = 0; row < lstIngred_->count(); ++row)
    if (lstIngred_->item(row)->isSelected())
      selected.push_back(session_.lines[static_cast<std::size_t>(row)].text);
  AppendRecipeIngredients(ctx_.state.shoppingListPath, selected, ctx_.ui);
}

void frmEditDish::linkSelectedIngredient() {
  if (!session_.selected || *session_.selected >= session_.lines.size()) return;
  const std::size_t row = *session_.selected;
  // The line is copied, and the callback keeps its own copy and row, whatever happens to the list
  // before a link is chosen.
  const ListedIngredient line = session_.lines[row];
  const IngredientFields fields = ReadIngredientListLine(line.text);
  OpenNutritionLink(ctx_, this,
                    {fields.ingredient, fields.preparation, line.link,
                     [this, line, row](const std::string& link) {
                       StoreChosenLink(session_, line, row, link, ctx_.ui);
                     }});
}

// The recipe as it stands in the fields, saved or not.
void frmEditDish::analyseNutrition() {
  takeFields();
  // The analysis works on a copy, so nothing that RecipeFromEditor does reaches session_.
  EditorSession shown = session_;
  OpenRecipeNutritionAnalysis(ctx_, this, RecipeFromEditor(shown, 0, ctx_.ui));
}

void frmEditDish::spell() {
  SpellEngine* engine = speller_.engine();
  // Without a spell engine, the command does nothing.
  if (engine == nullptr) return;
  takeFields();
  RecipeSpellFields fields{session_.name, session_.contributor, session_.ListTexts(),
                           session_.directionsText};
  const SpellOutcome outcome = SpellCheckRecipe(*engine, speller_.dialog(), fields, ctx_.ui);
  // When the check changed nothing, the session stays unchanged.
  if (!outcome.changed) return;
  session_.name = fields.name;
  session_.contributor = fields.contributor;
  // Copies back only as many lines as both lists have.
  for (std::size_t i = 0; i < fields.ingredientLines.size() && i < session_.lines.size(); ++i)
    session_.lines[i].text = fields.ingredientLines[i];
  // Directions are stored only when they changed, and an open directions window is refreshed to
  // show them.
  if (fields.directions != session_.directionsText) {
    session_.StoreDirections(fields.directions, ctx_.ui);
    if (directions_) directions_->showSessionText();
  }
  session_.changed = true;
  showSession();
}

}  // namespace mj
