/*
 * Edits the settings from mjt.ini across eight tabs without writing anything until Save. Each
 * check box, radio button or path field copies its key's current value into values_ when it is
 * built. User edits go through SetValue, which updates values_, refreshes any path field and sets
 * changed_ once loading_ is false. ApplyDependencies enables or disables controls that depend on
 * others: price list management needs cost features, and the zip programs button needs a zip
 * preference. Save writes every shown key that SettingKeys lists, and closeEvent offers to save
 * any unsaved changes; the Nutrition commands run at once and do not go through Save.
 */
#include "ui/frm_options.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/context.h"
#include "app/file_filters.h"
#include "app/startup.h"
#include "app/unsaved_changes.h"
#include "base/cp1252.h"
#include "base/file_error.h"
#include "base/paths.h"
#include "base/text.h"
#include "nutrition/nutrition_build.h"
#include "nutrition/nutrition_db.h"
#include "nutrition/nutrition_index.h"
#include "platform/ui.h"
#include "ui/child_window.h"
#include "ui/named_button.h"
#include "ui/qt_text.h"
#include "ui/wrapping_label.h"

namespace mj {

// How a check box reads its flag: most flags are on only when "yes"; a few
// are on unless "no" (an empty value included).
enum class FlagSense { kYes, kNotNo };

// One check box: the settings key it stores, its caption, and how the stored text maps to checked.
struct FlagOption {
  const char* key;
  const char* caption;
  FlagSense sense = FlagSense::kYes;
};

// A path setting chosen through a file dialog: the button's object name and caption, the settings
// key, the dialog's title, default extension and filter, and the text of the "not found" message.
struct PathOption {
  const char* name;
  const char* caption;
  const char* key;
  const char* title;
  const char* extension;
  std::string_view filter;
  // Where the "was not found" message places the button, and whether it
  // quotes the error number.
  const char* where;
  bool numbered;
};

namespace {

// Also the name under which OpenWindowMark records this window as open.
constexpr const char* kWindowName = "frmOptions";
// Pixel width for path buttons, so that the path fields beside them line up.
constexpr int kPathButtonWidth = 170;
// A command's explanation reads well at this width or more.
constexpr int kExplanationChars = 40;

// Each "where" text ends in spaces so that the path follows it directly in MissingPresetMessage.
const PathOption kStartupCookbook = {"cmdStartupCookbook",
                                     "Startup Coo&kbook...",
                                     "StartCookBook",
                                     "Specify Startup Cookbook",
                                     "qkf",
                                     kCookbookFilter,
                                     "Cookbooks tab... Startup Cookbook..  ",
                                     false};
const PathOption kStartupPriceList = {"cmdStartupPriceList",
                                      "Startup Price List...",
                                      "DefPriceList",
                                      "Specify Startup Price List",
                                      "pls",
                                      kStartupPriceListFilter,
                                      "Shopping tab... Startup Price List...  ",
                                      true};
const PathOption kWebBrowser = {"cmdWebBrowser",
                                "&Web Browser...",
                                "WebBrowser",
                                "Select a Web Browser",
                                "",
                                kProgramFilter,
                                "External Apps tab... WebBrowser...  ",
                                true};
const PathOption kTextEditor = {"cmdTextEditor",
                                "Te&xt Editor...",
                                "LongFileEditor",
                                "Select a Text Editor to Open Long Files",
                                "",
                                kProgramFilter,
                                "External Apps tab... TextEditor...  ",
                                true};
const PathOption kImageEditor = {"cmdImageEditor",
                                 "&Image Editor...",
                                 "ImageEditor",
                                 "Select an Image Editor",
                                 "",
                                 kProgramFilter,
                                 "External Apps tab... ImageEditor...  ",
                                 true};

// A numbered option gives "Error <kErrFileNotFound> in Tools... Options... Shopping tab... Startup
// Price List...  <path> (file specified in mjt.ini) was not found."; the startup cookbook's
// message starts "Error in " instead.
std::string MissingPresetMessage(const PathOption& option, const std::string& path) {
  const std::string error =
      option.numbered ? "Error " + std::to_string(kErrFileNotFound) + " in " : "Error in ";
  return error + "Tools... Options... " + option.where + path +
         " (file specified in mjt.ini) was not found.";
}

std::string ProgramName(const std::string& path) {
  // Lower-casing the bare file name lets a path ending in "PKZIP.EXE" match "pkzip.exe".
  return LowerCase(FileNameOnly(path));
}

// Info-ZIP's zip and unzip stand in for PKZIP and PKUNZIP here; PKZIP25 and
// WinZip do both.
bool IsZipOnlyProgram(const std::string& path) {
  return ProgramName(path) == "pkzip.exe" || ProgramName(path) == "zip";
}
bool IsUnzipOnlyProgram(const std::string& path) {
  return ProgramName(path) == "pkunzip.exe" || ProgramName(path) == "unzip";
}

// Creates an empty page and returns its vertical layout through the reference, so each tab builder
// starts with a null pointer and gets it filled in.
QWidget* Page(const char* name, QVBoxLayout*& layout) {
  auto* page = new QWidget;
  page->setObjectName(name);
  layout = new QVBoxLayout(page);
  return page;
}

}  // namespace

frmOptions::frmOptions(Context& ctx, QWidget* parent)
    : QWidget(parent), OpenWindowMark(this, ctx.state, kWindowName), ctx_(ctx) {
  setWindowTitle("Options");

  auto* tabs = new QTabWidget(this);
  tabs->setObjectName("tabOptions");
  tabs->addTab(CookbooksTab(), "Cookbooks");
  tabs->addTab(RecipesTab(), "Recipes");
  tabs->addTab(ImportExportTab(), "Import/Export");
  tabs->addTab(ShoppingTab(), "Shopping");
  tabs->addTab(ExternalAppsTab(), "External Apps");
  tabs->addTab(PrintingTab(), "Printing");
  tabs->addTab(DisplayTab(), "Display");
  // The tab builders run in this order, and every control sets its values_ entry from the settings
  // as it is created.
  tabs->addTab(NutritionTab(), "Nutrition");

  auto* cmdSave = new QPushButton("&Save", this);
  cmdSave->setObjectName("cmdSave");
  cmdCancel_ = new QPushButton("&Cancel", this);
  cmdCancel_->setObjectName("cmdCancel");
  connect(cmdSave, &QPushButton::clicked, this, &frmOptions::Save);
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { CloseChildWindow(this); });

  QHBoxLayout* buttons = RightAlignedRow({cmdSave, cmdCancel_});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs);
  layout->addLayout(buttons);

  // Has to run after every tab exists, because it looks up the EnableCost and EnablePriceListMgt
  // boxes and uses both buttons stored by the Shopping and External Apps tabs. Any check box it
  // changes here leads to a SetValue while loading_ is still true, so opening the window never
  // counts as a change.
  ApplyDependencies();
  loading_ = false;
}

QWidget* frmOptions::CookbooksTab() {
  QVBoxLayout* layout = nullptr;
  QWidget* page = Page("tabCookbooks", layout);
  // Its button is not kept, because no dependency enables or disables it.
  AddPath(layout, kStartupCookbook);
  AddFlag(layout, {"UseLastCookBook", "&Use the cookbook open at exit as the startup cookbook"});
  AddFlag(layout, {"StartWithRecipeList", "Show the recipe &list when a cookbook is opened"});
  AddFlag(layout,
          {"CBAnnotation", "&Annotation mode (cookbook names of 8 characters, with notes)"});
  layout->addStretch();
  return page;
}

QWidget* frmOptions::RecipesTab() {
  QVBoxLayout* layout = nullptr;
  QWidget* page = Page("tabRecipes", layout);
  AddFlag(layout, {"AddItems",
                   "&Add items: new ingredients, units and preparations of a saved "
                   "recipe go to the droplists and the price list"});
  AddFlag(layout, {"FullViewDefault", "Open recipes in &full view"});
  AddFlag(layout,
          {"QuickFill", "&Quick fill entries from the droplists while typing", FlagSense::kNotNo});
  AddFlagFrame(layout, "Full view shows",
               {{"FVCat", "&categories"},
                {"FVContrib", "c&ontributor"},
                {"FVYield", "&yield"},
                {"FVPrepTime", "&preparation time"}});
  layout->addStretch();
  return page;
}

QWidget* frmOptions::ImportExportTab() {
  QVBoxLayout* layout = nullptr;
  QWidget* page = Page("tabImportExport", layout);
  AddFlag(layout, {"SaveRescaled", "allow scaled recipe to be saved"});
  AddFlag(layout, {"ImpExpDupeCheck", "Check for &duplicate recipe names on import and export",
                   FlagSense::kNotNo});
  AddFlag(layout,
          {"TransferNewCat", "&Create the categories a target cookbook lacks", FlagSense::kNotNo});
  AddFlag(layout, {"FailIngGTCharLim", "&Fail an imported recipe whose ingredient is too long"});
  AddFlagFrame(layout, "Exported recipes include",
               {{"ExportCat", "categories"},
                {"ExportContrib", "contributor"},
                {"ExportPrep", "preparation time"},
                {"ExportYield", "yield"},
                {"ExportNutri", "nutrition links"}});
  layout->addStretch();
  return page;
}

QWidget* frmOptions::ShoppingTab() {
  QVBoxLayout* layout = nullptr;
  QWidget* page = Page("tabShopping", layout);
  AddFlag(layout, {"EnableCost", "&Enable cost features"});
  AddFlag(layout, {"EnablePriceListMgt", "&Multiple price list mgt"});
  // Kept so that ApplyDependencies can enable it only while price list management is checked.
  cmdStartupPriceList_ = AddPath(layout, kStartupPriceList);
  layout->addStretch();
  return page;
}

QWidget* frmOptions::ExternalAppsTab() {
  QVBoxLayout* layout = nullptr;
  QWidget* page = Page("tabExternalApps", layout);
  AddPath(layout, kWebBrowser);
  AddPath(layout, kTextEditor);
  AddPath(layout, kImageEditor);

  auto* fraZipPref = new QGroupBox("Zip/Unzip preference");
  fraZipPref->setObjectName("fraZipPref");
  auto* zipLayout = new QVBoxLayout(fraZipPref);
  // Both radio buttons share the ZipPref key; the first AddChoice reads it from the settings and
  // the second reuses that entry.
  AddChoice(zipLayout, "optWinZip", "Win&Zip", "ZipPref", "winzip");
  AddChoice(zipLayout, "optPKZip", "P&KZip/UnZip", "ZipPref", "pkzip");
  cmdZipUnzipPrograms_ = new QPushButton("&Zip/Unzip Programs...");
  cmdZipUnzipPrograms_->setObjectName("cmdZipUnzipPrograms");
  connect(cmdZipUnzipPrograms_, &QPushButton::clicked, this, &frmOptions::ChooseZipPrograms);
  zipLayout->addWidget(cmdZipUnzipPrograms_);
  auto* programs = new QFormLayout;
  for (const auto& [key, caption] :
       {std::pair{"WinZipPath", "WinZip:"}, std::pair{"PkzipPath", "PKZIP:"},
        std::pair{"PkunzipPath", "PKUNZIP:"}})
    programs->addRow(caption, AddPathField(key));
  zipLayout->addLayout(programs);
  layout->addWidget(fraZipPref);
  layout->addStretch();
  return page;
}

QWidget* frmOptions::PrintingTab() {
  QVBoxLayout* layout = nullptr;
  QWidget* page = Page("tabPrinting", layout);
  AddFlag(layout, {"OmitMJTHeader", "Omit the program &header from printed pages"});
  AddFlag(layout, {"OmitCBID", "Omit the source &cookbook from printed recipes"});
  AddFlag(layout, {"OmitPageNo", "Omit page &numbers from printed reports"});
  layout->addStretch();
  return page;
}

QWidget* frmOptions::DisplayTab() {
  QVBoxLayout* layout = nullptr;
  QWidget* page = Page("tabDisplay", layout);
  auto* fraToolbar = new QGroupBox("Toolbar");
  fraToolbar->setObjectName("fraToolbar");
  auto* toolbarLayout = new QVBoxLayout(fraToolbar);
  // Stored before the radio buttons are built, so AddChoice finds the key already present and
  // compares each value with the normalized style rather than the raw setting. Save then writes
  // the normalized value.
  values_["Toolbar"] = NormalizeToolbarStyle(ctx_.state.settings.Get("Toolbar"));
  AddChoice(toolbarLayout, "optActivity", "&Activity toolbar", "Toolbar", "activity");
  AddChoice(toolbarLayout, "optClassic", "&Classic toolbar", "Toolbar", "classic");
  AddChoice(toolbarLayout, "optNone", "&No toolbar", "Toolbar", "none");
  layout->addWidget(fraToolbar);
  AddFlag(layout, {"TBSplash", "Toolbar &background picture"});
  AddFlag(layout, {"RememberWinPos", "&Remember window positions"});
  auto* cmdColors = new QPushButton("Window &Colors...");
  cmdColors->setObjectName("cmdColors");
  // The colours are handled outside this window, so the signal is passed on unchanged.
  connect(cmdColors, &QPushButton::clicked, this, &frmOptions::colorsRequested);
  layout->addWidget(cmdColors, 0, Qt::AlignLeft);
  layout->addStretch();
  return page;
}

// The nutrition databases are built and indexed at once, apart from Save.
QWidget* frmOptions::NutritionTab() {
  QVBoxLayout* layout = nullptr;
  QWidget* page = Page("tabNutrition", layout);
  // Captured by value into both commands, so they use the folders as they were when the window was
  // built.
  const NutritionPaths paths = NutritionPathsOf(ctx_.state.folders);
  AddCommand(layout, "cmdBuildMainDatabase", "&Build Main Database...",
             "Creates the main nutrition database again from the nutrient table that comes "
             "with the program.",
             [this, paths] {
               // Runs as soon as the button is clicked and is unaffected by Cancel, because
               // nothing is written to values_ or changed_.
               ReadNutri(paths, ctx_.state.folders.InProgram(kNutrientTableName),
                         BuildQuestion::kAsk, ctx_.ui);
             });
  AddCommand(layout, "cmdRebuildIndexes", "&Rebuild Indexes",
             "Rebuilds the indexes of the main, your own and the imported nutrition databases "
             "when their item lists are incomplete or wrong.",
             [this, paths] { RebuildNutritionIndexes(paths, ctx_.ui); });
  layout->addStretch();
  return page;
}

void frmOptions::AddCommand(QVBoxLayout* layout, const char* name, const char* caption,
                            const char* explanation, const std::function<void()>& run) {
  auto* button = new QPushButton(caption);
  button->setObjectName(name);
  // The std::function is copied into the connection, so a temporary lambda passed as the argument
  // stays valid.
  connect(button, &QPushButton::clicked, this, run);
  auto* row = new QHBoxLayout;
  row->addWidget(button, 0, Qt::AlignTop);
  row->addWidget(new WrappingLabel(explanation, kExplanationChars), 1);
  layout->addLayout(row);
}

void frmOptions::AddFlag(QVBoxLayout* layout, const FlagOption& flag) {
  // Copied into a std::string because the FlagOption is often a temporary braced list, while the
  // lambda below outlives it.
  const std::string key = flag.key;
  values_[key] = ctx_.state.settings.Get(key);
  auto* box = new QCheckBox(flag.caption);
  box->setObjectName(QString("chk") + flag.key);
  // With an empty setting, a kYes flag starts unchecked and a kNotNo flag such as QuickFill starts
  // checked. The stored text is left as read until the box is toggled, so Save writes an untouched
  // empty value back as empty.
  box->setChecked(flag.sense == FlagSense::kYes ? values_[key] == "yes" : values_[key] != "no");
  // Connected after setChecked, so setting the initial state calls neither SetValue nor
  // ApplyDependencies; ApplyDependencies could not find the Shopping boxes yet anyway. A toggle
  // always stores "yes" or "no", whatever the sense.
  connect(box, &QCheckBox::toggled, this, [this, key](bool on) {
    SetValue(key, on ? "yes" : "no");
    ApplyDependencies();
  });
  flags_[key] = box;
  layout->addWidget(box);
}

void frmOptions::AddFlagFrame(QVBoxLayout* layout, const char* title,
                              std::initializer_list<FlagOption> flags) {
  auto* frame = new QGroupBox(title);
  auto* inner = new QVBoxLayout(frame);
  for (const auto& flag : flags) AddFlag(inner, flag);
  layout->addWidget(frame);
}

QPushButton* frmOptions::AddPath(QVBoxLayout* layout, const PathOption& option) {
  auto* button = new QPushButton(option.caption);
  button->setObjectName(option.name);
  button->setMinimumWidth(kPathButtonWidth);
  // Captures option by reference, so option must outlive the button; every caller passes one of
  // the namespace-scope PathOption constants.
  connect(button, &QPushButton::clicked, this, [this, &option] { ChoosePath(option); });
  auto* row = new QHBoxLayout;
  row->addWidget(button);
  row->addWidget(AddPathField(option.key), 1);
  layout->addLayout(row);
  return button;
}

QLineEdit* frmOptions::AddPathField(const char* key) {
  values_[key] = ctx_.state.settings.Get(key);
  auto* shown = new QLineEdit(FromPath(values_[key]));
  shown->setObjectName(QString("txt") + key);
  // Read-only, so a path can change only through a chooser that calls SetValue.
  shown->setReadOnly(true);
  // Registered here so that SetValue can show a newly chosen path in this field.
  paths_[key] = shown;
  return shown;
}

void frmOptions::AddChoice(QVBoxLayout* layout, const char* name, const char* caption,
                           const char* key, const char* value) {
  // Reads the setting only for the first choice of a key, so a value set earlier (the normalized
  // Toolbar) is kept.
  if (!values_.count(key)) values_[key] = ctx_.state.settings.Get(key);
  auto* option = new QRadioButton(caption);
  option->setObjectName(name);
  option->setChecked(values_[key] == value);
  // value points to a string literal, which stays valid for the lambda's lifetime. Switching
  // choices toggles the old button off and the new one on; only the "on" call stores anything.
  connect(option, &QRadioButton::toggled, this, [this, key = std::string(key), value](bool on) {
    if (!on) return;
    SetValue(key, value);
    ApplyDependencies();
  });
  layout->addWidget(option);
}

void frmOptions::SetValue(const std::string& key, const std::string& value) {
  values_[key] = value;
  if (const auto shown = paths_.find(key); shown != paths_.end())
    shown->second->setText(FromPath(value));
  // During construction loading_ is true, so values written while building or in the first
  // ApplyDependencies do not count as changes.
  if (!loading_) changed_ = true;
}

void frmOptions::ApplyDependencies() {
  QCheckBox* cost = flags_.at("EnableCost");
  QCheckBox* priceListMgt = flags_.at("EnablePriceListMgt");
  // Unchecking the box emits toggled, whose handler stores "no" and calls this method again. That
  // inner call finds the box already unchecked, so it ends without another signal.
  if (!cost->isChecked()) priceListMgt->setChecked(false);
  priceListMgt->setEnabled(cost->isChecked());
  cmdStartupPriceList_->setEnabled(priceListMgt->isChecked());

  // Present after the External Apps tab has been built. "winzip" gives "&WinZip Program..." and
  // "pkzip" gives the two-program caption; an empty or unknown value gives the generic caption
  // with the button disabled.
  const std::string& zip = values_["ZipPref"];
  cmdZipUnzipPrograms_->setText(zip == "winzip"  ? "&WinZip Program..."
                                : zip == "pkzip" ? "&PKZip/UnZip Programs..."
                                                 : "&Zip/Unzip Programs...");
  cmdZipUnzipPrograms_->setEnabled(zip == "winzip" || zip == "pkzip");
}

std::optional<std::string> frmOptions::AskPath(const std::string& preset,
                                               const PathOption& option) {
  FileDialogRequest request;
  request.title = option.title;
  // The preset is split so the dialog opens in the preset's folder with its file name already
  // filled in.
  request.folder = DirOnly(preset);
  request.presetName = FileNameOnly(preset);
  request.defaultExtension = option.extension;
  request.filter = option.filter;
  request.mustExist = true;
  const FileDialogResult answer = ctx_.ui.ChooseFile(request);
  // A cancelled dialog returns nullopt, and callers then leave the setting unchanged.
  if (answer.cancelled) return std::nullopt;
  return answer.name;
}

void frmOptions::ChoosePath(const PathOption& option) {
  std::string preset = values_[option.key];
  // Only the startup price list gets this fallback; the other paths use their stored value as it
  // is.
  if (std::string_view(option.key) == kStartupPriceList.key) {
    // A bare name is a list of the user folder; none, or a missing one, means
    // the user folder's "price.lst".
    if (!preset.empty() && preset.find('/') == std::string::npos)
      preset = ctx_.state.folders.InUser(preset);
    if (preset.empty() || !FileExists(preset)) preset = ctx_.state.folders.InUser("price.lst");
  }
  // Reported before the dialog opens. For the price list, this happens only when the user folder's
  // "price.lst" is missing too, since the fallback above replaces any other missing preset.
  if (!preset.empty() && !FileExists(preset)) ctx_.ui.Message(MissingPresetMessage(option, preset));
  if (const auto chosen = AskPath(preset, option)) SetValue(option.key, *chosen);
}

void frmOptions::ChooseZipPrograms() {
  const auto ask = [this](const char* key, const char* title) {
    // A throwaway option that supplies only the key, title and filter; its name, caption and
    // message text are never used here.
    const PathOption program = {"", "", key, title, "", kProgramFilter, "", false};
    return AskPath(values_[key], program);
  };
  // WinZip does both jobs, so a single path is asked for. Any other preference goes through the
  // two-step zip-then-unzip questions, but the button is enabled only for "winzip" or "pkzip".
  if (values_["ZipPref"] == "winzip") {
    if (const auto winzip = ask("WinZipPath", "Provide Path to Your WinZip program"))
      SetValue("WinZipPath", *winzip);
    return;
  }
  const auto zip = ask("PkzipPath", "Provide Path to Your PKZIP25 program");
  if (!zip) return;
  if (IsUnzipOnlyProgram(*zip)) {
    ctx_.ui.Message("Specify the ZIP program, not the UNZIP program!");
    return;
  }
  // Only a warning: pkzip.exe is still accepted as the zip program.
  if (ProgramName(*zip) == "pkzip.exe")
    ctx_.ui.Message("With PKZIP.EXE only files with short (DOS 8.3) names can be zipped." +
                        std::string(kBreak) +
                        "To zip cookbooks with long file names, use PKZIP25.EXE as both your Zip "
                        "and your Unzip program.",
                    Icon::kInformation);
  // Stored before the unzip question, so cancelling or rejecting the second answer keeps the zip
  // path already chosen.
  SetValue("PkzipPath", *zip);
  const auto unzip = ask("PkunzipPath", "Provide Path to Your PKUNZIP program");
  if (!unzip) return;
  if (IsZipOnlyProgram(*unzip)) {
    ctx_.ui.Message("Specify the UNZIP program, not the ZIP program!");
    return;
  }
  SetValue("PkunzipPath", *unzip);
}

bool frmOptions::Save() {
  // Only keys this window showed are written, in SettingKeys order. If one StoreSetting fails,
  // Save stops and returns false with changed_ still set, and any keys before it have already been
  // stored.
  for (const auto& setting : SettingKeys()) {
    const auto value = values_.find(std::string(setting.key));
    if (value == values_.end()) continue;
    if (!ctx_.state.StoreSetting(value->first, value->second, ctx_.ui)) return false;
  }
  if (values_["RememberWinPos"] != "yes") {
    // Positions remembered earlier would come back when the option is turned on again.
    ctx_.state.windows.Clear();
    // A failure to delete is reported but does not undo the save or make it fail.
    try {
      RemoveFile(ctx_.state.folders.InUser("windim.lst"));
    } catch (const FileError& e) {
      ctx_.ui.Message("Error " + std::to_string(e.number()) + " deleting windim.lst.");
    }
  }
  changed_ = false;
  // Once the settings are saved, nothing remains to cancel.
  cmdCancel_->setText("&Close");
  emit settingsSaved();
  return true;
}

void frmOptions::closeEvent(QCloseEvent* event) {
  // Save is passed in so that the unsaved-changes prompt can save; the window stays open whenever
  // MayCloseWithChanges returns false.
  if (MayCloseWithChanges(changed_, ctx_.ui, [this] { return Save(); }))
    event->accept();
  else
    event->ignore();
}

}  // namespace mj
