/*
 * Builds the "Data Management Tools" window: a tab widget with one tab of cookbook maintenance
 * commands and one of nutrition-link commands. Each tab hands a list of Tool records to AddTools,
 * which turns each record into a button and an explanation label on a grid row of its own and
 * connects the button's click to the record's command. The commands work through the Context given
 * to the constructor, so the window keeps no state of its own besides that reference and its
 * OpenWindowMark. The droplist-link command refuses to run while the ingredient droplist window is
 * open.
 */
#include "ui/frm_data_management.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>

#include "app/app_state.h"
#include "app/context.h"
#include "nutrition/nutrition_db.h"
#include "nutrition/nutrition_links.h"
#include "platform/ui.h"
#include "store/defrag.h"
#include "store/image_library.h"
#include "store/rebuild_index.h"
#include "store/salvage.h"
#include "ui/frm_kill_dupes.h"
#include "ui/frm_kill_dupes_local.h"
#include "ui/sibling_window.h"
#include "ui/wrapping_label.h"

namespace mj {
namespace {

// The name passed with the app state to OpenWindowMark for this window.
constexpr const char* kWindowName = "frmDataManagement";
// The name that state.IsOpen is asked about before the droplist links are renewed.
constexpr const char* kIngredientDroplistWindow = "frmEditIngred";

// One tool: its button, what it does in a cook's words, and the command.
struct Tool {
  const char* role;  // the button is "cmd" + role, its explanation "lbl" + role
  // Button text; an "&" marks the letter of its keyboard shortcut.
  const char* caption;
  const char* explanation;
  // Called on the button's click, with the parent widget as the connection's context, so it stops
  // firing once that widget is destroyed.
  std::function<void()> run;
};

// An explanation reads well at this width or more.
constexpr int kExplanationChars = 40;

// Each tool on a row of its own: the button, and beside it the explanation.
void AddTools(QWidget* parent, QGridLayout* grid, const std::vector<Tool>& tools) {
  for (const Tool& tool : tools) {
    auto* button = new QPushButton(tool.caption, parent);
    button->setObjectName(QStringLiteral("cmd") + tool.role);
    auto* label = new WrappingLabel(tool.explanation, kExplanationChars, parent);
    label->setObjectName(QStringLiteral("lbl") + tool.role);
    // rowCount() is one past the rows already used, so each tool is appended below the ones before
    // it.
    const int row = grid->rowCount();
    // AlignTop keeps the button at the top of its row when the wrapped explanation makes the row
    // taller.
    grid->addWidget(button, row, 0, Qt::AlignTop);
    grid->addWidget(label, row, 1);
    QObject::connect(button, &QPushButton::clicked, parent, tool.run);
  }
  // Column 1 takes all extra width, so explanations widen while buttons keep their own size.
  grid->setColumnStretch(1, 1);
  // An empty stretching row below the last tool pushes the tools to the top instead of spreading
  // them over the height.
  grid->setRowStretch(grid->rowCount(), 1);
}

}  // namespace

// The "&" in each tab caption gives the tab an Alt shortcut; the tabs appear in the order they are
// added.
frmDataManagement::frmDataManagement(Context& ctx, QWidget* parent)
    : QWidget(parent), OpenWindowMark(this, ctx.state, kWindowName), ctx_(ctx) {
  setWindowTitle("Data Management Tools");

  auto* tabs = new QTabWidget(this);
  tabs->setObjectName("tabDataManagement");
  tabs->addTab(CookbooksTab(), "&Cookbooks");
  tabs->addTab(NutritionTab(), "&Nutrition");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs);
}

// The tab is created without a parent; addTab in the constructor reparents it into the tab widget.
QWidget* frmDataManagement::CookbooksTab() {
  auto* tab = new QWidget;
  tab->setObjectName("tabCookbooks");
  auto* frame = new QGroupBox("Cookbook Maintenance Tools", tab);
  frame->setObjectName("fraCookbookMaintenance");
  auto* grid = new QGridLayout(frame);
  // Five commands act directly on the open cookbook or its image library; the other four open a
  // window beside this one, and three of those are one frmKillDupes window in different roles.
  AddTools(
      frame, grid,
      {{"Defrag", "&Defrag...",
        "Makes the open cookbook's file smaller by removing the empty space that deleted "
        "recipes leave behind. Back up your cookbook first.",
        [this] { DefragCookbook(ctx_, false, DefragMode::kPrompt); }},
       {"RebuildIndex", "&Rebuild Index...",
        "Emergency repair for a cookbook whose index file (.idx) is lost or damaged: finds "
        "every recipe again. Recipes lose their categories and tags.",
        [this] { RebuildCookIndex(ctx_, ctx_.state.cookbook.paths.qkf); }},
       {"Salvage", "&Salvage...",
        "Last resort for a damaged cookbook: copies every recipe that still reads whole "
        "into a new cookbook beside it and lists the ones it leaves behind. The damaged "
        "cookbook is not changed.",
        [this] { SalvageCommand(ctx_); }},
       {"DefragImages", "Defrag Image &Archive",
        "Frees the space that replaced or removed recipe pictures still take up.",
        [this] { DefragImageLibrary(ctx_); }},
       {"RebuildImageIndex", "Rebuild Image &Index",
        "Gives each recipe its picture again, by recipe name, when pictures are missing or "
        "show on the wrong recipe.",
        [this] { RebuildImageIndex(ctx_); }},
       {"KillDupesLocal", "Kill Duplicates in Cook&book...",
        "Finds recipes that are in the open cookbook more than once and deletes the extra "
        "copies.",
        [this] { OpenBeside(this, new frmKillDupesLocal(ctx_)); }},
       {"DefragAll", "Defrag &All...", "Defrags every cookbook in a folder, one after another.",
        [this] { OpenBeside(this, new frmKillDupes(ctx_, frmKillDupes::Role::kDefrag)); }},
       {"KillDupes", "&Kill Duplicate Recipes...",
        "Finds recipes that are in several cookbooks of a folder and deletes the extra "
        "copies.",
        [this] { OpenBeside(this, new frmKillDupes(ctx_, frmKillDupes::Role::kDuplicates)); }},
       {"Untag", "&Untag Recipes...",
        "Removes the tags from the recipes of every cookbook in a folder.",
        [this] { OpenBeside(this, new frmKillDupes(ctx_, frmKillDupes::Role::kUntag)); }}});
  auto* layout = new QVBoxLayout(tab);
  layout->addWidget(frame);
  return tab;
}

// Lays the grid straight on the tab, without a frame. Its first command is the same defrag as the
// cookbooks tab's, with the second argument true.
QWidget* frmDataManagement::NutritionTab() {
  auto* tab = new QWidget;
  tab->setObjectName("tabNutrition");
  auto* grid = new QGridLayout(tab);
  AddTools(tab, grid,
           {{"RecipeIngredients", "&Recipe Ingredients...",
             "Brings the nutrition links of the open cookbook's ingredients up to date after "
             "the nutrition database has changed (the cookbook is defragged at the same time).",
             [this] { DefragCookbook(ctx_, true, DefragMode::kPrompt); }},
            {"IngredientDroplist", "&Ingredient Droplist",
             "Update nutrition links in droplist if a new nutrition database is released.",
             [this] { RefindIngredientDroplistLinks(); }}});
  return tab;
}

// The droplist window keeps its own copy of the list, which its save would
// write back over the renewed links.
void frmDataManagement::RefindIngredientDroplistLinks() {
  // The check comes first, so with that window open nothing is changed and only the message is
  // shown.
  if (ctx_.state.IsOpen(kIngredientDroplistWindow)) {
    ctx_.ui.Message(
        "The ingredient droplist window is open. Close it, then update the nutrition links "
        "of the droplist.");
    return;
  }
  // The droplist held in app state is passed in, with nutrition paths derived from the same
  // folders.
  RefindDroplistLinks(ctx_.state.folders, NutritionPathsOf(ctx_.state.folders),
                      ctx_.state.droplists.ingredients, ctx_.ui);
}

}  // namespace mj
