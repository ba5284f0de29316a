/*
 * A keyword search builds a SearchRequest from the search text, the mode, the fields, the
 * ingredient count and the scope, then runs RunKeywordSearch. Its result lines go to one frmCBSrch
 * window, whose apply callback is the caller's. The caller passes a SearchCaller: apply, plus
 * optional unsavedAssignments and assignmentsSaved callbacks. showRange sets the range and
 * category searched, and cookbookOpened names the open-cookbook option. The mode options drive the
 * field checkboxes through chooseMode.
 */
#include "ui/frm_keyword_search.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/context.h"
#include "base/paths.h"
#include "find/keyword_search.h"
#include "ui/child_window.h"
#include "ui/named_button.h"
#include "ui/qt_text.h"

namespace mj {
namespace {

constexpr const char* kWindowName = "frmKeyWordSearch";

// The mode options' names, in the order of ModeCaptions().
constexpr const char* kModeNames[] = {"optAny", "optAll", "optNone", "optOnly"};

// Room for a search string of a few words.
constexpr int kSearchColumns = 48;

QCheckBox* AddCheckBox(QWidget* parent, const char* name, const char* caption) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  return box;
}

// Options in one QButtonGroup are exclusive, so at most one mode and one scope are checked.
QRadioButton* AddOption(QWidget* parent, const char* name, const QString& caption,
                        QButtonGroup* group) {
  auto* option = new QRadioButton(caption, parent);
  option->setObjectName(name);
  group->addButton(option);
  return option;
}

}  // namespace

frmKeyWordSearch::frmKeyWordSearch(Context& ctx, SearchCaller caller, QWidget* parent)
    : QWidget(parent),
      OpenWindowMark(this, ctx.state, kWindowName),
      ctx_(ctx),
      caller_(std::move(caller)) {
  setWindowTitle("Search Recipe(s)");

  auto* lblSearch = new QLabel("Search for:", this);
  lblSearch->setObjectName("lblSearch");
  txtSearch_ = new QLineEdit(this);
  txtSearch_->setObjectName("txtSearch");
  // Wide enough for 48 average characters of the search font.
  txtSearch_->setMinimumWidth(txtSearch_->fontMetrics().averageCharWidth() * kSearchColumns);
  lblSearch->setBuddy(txtSearch_);
  auto* cmdBrowse = AddButton(this, "cmdBrowse", "...");
  cmdBrowse->setToolTip("Load the search string from a keyword file");
  cmdBrowse->setAutoDefault(false);
  // The browse button is fixed at six average characters wide.
  cmdBrowse->setFixedWidth(cmdBrowse->fontMetrics().averageCharWidth() * 6);

  auto* fraMode = new QGroupBox("Find recipes with", this);
  fraMode->setObjectName("fraMode");
  auto* modes = new QButtonGroup(this);
  auto* modeLayout = new QHBoxLayout(fraMode);
  const std::vector<std::string>& captions = ModeCaptions();
  // Each option's index is its SearchMode value, which lets mode() cast the index back.
  // ModeCaptions must have at least as many entries as optModes_ has options.
  for (std::size_t i = 0; i < optModes_.size(); ++i) {
    optModes_[i] = AddOption(fraMode, kModeNames[i], FromCore(captions[i]), modes);
    modeLayout->addWidget(optModes_[i]);
    // i is captured by value, so each option reports its own mode.
    connect(optModes_[i], &QRadioButton::clicked, this,
            [this, i] { chooseMode(static_cast<SearchMode>(i)); });
  }
  modeLayout->addStretch();
  chkShowParsing_ = AddCheckBox(fraMode, "chkShowParsing", "show parsing");
  modeLayout->addWidget(chkShowParsing_);

  auto* fraFields = new QGroupBox("Look in", this);
  fraFields->setObjectName("fraFields");
  chkName_ = AddCheckBox(fraFields, "chkName", "name");
  chkIngredients_ = AddCheckBox(fraFields, "chkIngredients", "ingredients");
  chkDirections_ = AddCheckBox(fraFields, "chkDirections", "directions");
  chkContributor_ = AddCheckBox(fraFields, "chkContributor", "contributor");
  auto* lblIngred = new QLabel("#ingred=", fraFields);
  lblIngred->setObjectName("lblIngred");
  cboIngred_ = new QComboBox(fraFields);
  cboIngred_->setObjectName("cboIngred");
  cboIngred_->setEditable(true);
  // A typed count is read as the current text and is never added to the choices.
  cboIngred_->setInsertPolicy(QComboBox::NoInsert);
  for (const std::string& choice : IngredientCountChoices()) cboIngred_->addItem(FromCore(choice));
  lblIngred->setBuddy(cboIngred_);
  auto* fieldLayout = new QHBoxLayout(fraFields);
  for (QCheckBox* field : {chkName_, chkIngredients_, chkDirections_, chkContributor_})
    fieldLayout->addWidget(field);
  fieldLayout->addStretch();
  fieldLayout->addWidget(lblIngred);
  fieldLayout->addWidget(cboIngred_);

  auto* fraCookbooks = new QGroupBox("Cookbooks", this);
  fraCookbooks->setObjectName("fraCookbooks");
  auto* scopes = new QButtonGroup(this);
  // Left without a caption until cookbookOpened gives it the open cookbook's file stem.
  optOpenCookbook_ = AddOption(fraCookbooks, "optOpenCookbook", QString(), scopes);
  optAllCookbooks_ = AddOption(fraCookbooks, "optAllCookbooks", "all cookbooks", scopes);
  auto* scopeLayout = new QHBoxLayout(fraCookbooks);
  scopeLayout->addWidget(optOpenCookbook_);
  scopeLayout->addWidget(optAllCookbooks_);
  scopeLayout->addStretch();

  auto* cmdSearch = AddButton(this, "cmdSearch", "&Search");
  cmdSearch->setDefault(true);
  auto* cmdCancel = AddButton(this, "cmdCancel", "&Cancel");

  auto* searchRow = new QHBoxLayout;
  searchRow->addWidget(lblSearch);
  searchRow->addWidget(txtSearch_, 1);
  searchRow->addWidget(cmdBrowse);
  QHBoxLayout* buttons = RightAlignedRow({cmdSearch, cmdCancel});
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(searchRow);
  layout->addWidget(fraMode);
  layout->addWidget(fraFields);
  layout->addWidget(fraCookbooks);
  layout->addStretch();
  layout->addLayout(buttons);

  connect(cmdBrowse, &QPushButton::clicked, this, &frmKeyWordSearch::browse);
  connect(txtSearch_, &QLineEdit::returnPressed, this, &frmKeyWordSearch::search);
  connect(cmdSearch, &QPushButton::clicked, this, &frmKeyWordSearch::search);
  connect(cmdCancel, &QPushButton::clicked, this, [this] { CloseChildWindow(this); });

  // The window opens in "any" mode, with the fields that mode gives.
  optModes_[static_cast<std::size_t>(SearchMode::kAny)]->setChecked(true);
  chooseMode(SearchMode::kAny);
  optOpenCookbook_->setChecked(true);
  cookbookOpened();
  // A setFocus on this window, such as the file merge's, lands in the search text.
  setFocusProxy(txtSearch_);
}

void frmKeyWordSearch::closeEvent(QCloseEvent* event) {
  // The results belong to this search; their "&Apply" goes to the window
  // that started it.
  if (results_) CloseChildWindow(results_);
  event->accept();
}

// Only the range and category are taken from the list; they go into each request and the window
// caption.
void frmKeyWordSearch::showRange(const RecipeListView& list) {
  range_ = list.Range();
  category_ = list.Category();
  setWindowTitle(FromCore(SearchWindowCaption(range_, category_)));
}

void frmKeyWordSearch::cookbookOpened() {
  optOpenCookbook_->setText(FromPath(FileStem(ctx_.state.cookbook.paths.qkf)));
}

// The new field choices come from the mode and the current ones, so a mode change can keep or
// reset what the user ticked.
void frmKeyWordSearch::chooseMode(SearchMode chosen) {
  const SearchFields shown = FieldsAfterModeChoice(chosen, fields());
  chkName_->setChecked(shown.name);
  chkIngredients_->setChecked(shown.ingredients);
  chkDirections_->setChecked(shown.directions);
  chkContributor_->setChecked(shown.contributor);
  const bool others = OtherFieldsEnabled(chosen);
  // The ingredients box stays enabled in every mode; the other three follow the mode.
  for (QCheckBox* box : {chkName_, chkDirections_, chkContributor_}) box->setEnabled(others);
}

SearchMode frmKeyWordSearch::mode() const {
  for (std::size_t i = 0; i < optModes_.size(); ++i)
    if (optModes_[i]->isChecked()) return static_cast<SearchMode>(i);
  // If no option is checked, the search runs in "any" mode.
  return SearchMode::kAny;
}

SearchFields frmKeyWordSearch::fields() const {
  return {chkName_->isChecked(), chkIngredients_->isChecked(), chkDirections_->isChecked(),
          chkContributor_->isChecked()};
}

// A cancelled or failed browse leaves the search text unchanged.
void frmKeyWordSearch::browse() {
  if (const std::optional<std::string> loaded = BrowseKeywordFile(ctx_.state.folders.user, ctx_.ui))
    txtSearch_->setText(FromCore(*loaded));
}

void frmKeyWordSearch::search() {
  SearchRequest request;
  request.searchString = ToCore(txtSearch_->text());
  request.mode = mode();
  request.fields = fields();
  request.ingredientCount = ToCore(cboIngred_->currentText());
  request.showParsing = chkShowParsing_->isChecked();
  request.scope =
      optAllCookbooks_->isChecked() ? SearchScope::kAllCookbooks : SearchScope::kOpenCookbook;
  request.range = range_;
  request.category = category_;
  // A caller without the callback counts as having no unsaved assignments.
  request.unsavedAssignments = caller_.unsavedAssignments && caller_.unsavedAssignments();

  SearchResults found = RunKeywordSearch(ctx_, request);
  // The caller hears of saved assignments even when the search then does not start.
  if (found.assignmentsSaved && caller_.assignmentsSaved) caller_.assignmentsSaved();
  if (!found.started) return;
  // With nothing found, the text is selected so the next typing replaces it.
  if (found.lines.empty()) {
    txtSearch_->setFocus();
    txtSearch_->selectAll();
    return;
  }
  // A new results window is filled before it is placed, so that it opens
  // at the size of what it shows.
  const bool opening = !results_;
  if (opening) results_ = new frmCBSrch(ctx_, caller_.apply);
  // An open results window has its lines replaced rather than a second window being opened.
  results_->showResults(std::move(found.lines));
  if (opening) emit childWindowRequested(results_);
}

}  // namespace mj
