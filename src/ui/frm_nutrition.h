#pragma once
// "Edit Nutrition Database": the merged item list of the main and user
// nutrition databases in pages of 1000, the chosen item's values per
// serving with its measures, the user's own items added and deleted, find
// and print. Opened for an ingredient ("Link Ingredient") it starts at the
// ingredient's linked or likely item and "&Link" or "&Unlink" hands the
// link to whoever asked.
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "nutrition/nutrition_browse.h"
#include "nutrition/nutrition_db.h"
#include "nutrition/nutrition_item_view.h"
#include "nutrition/nutrition_list.h"
#include "nutrition/nutrition_print_captions.h"
#include "ui/open_window_mark.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace mj {

struct Context;
struct UserItemInput;
class PrintEngine;

// The ingredient link mode works for, and where the chosen link goes.
struct NutritionLinkRequest {
  std::string ingredient;
  std::string preparation;  // blank for a droplist ingredient
  std::string link;         // its link now ("M0^00000" when unlinked)
  // Takes the chosen link ("M123^01001", or "M0^00000" for "&Unlink").
  std::function<void(const std::string& link)> store;
};

class frmNutrition : public QWidget, private OpenWindowMark {
  Q_OBJECT

 public:
  // Loads the item list and the nutrient captions; when either cannot be
  // read the message has been shown and loaded() is false. `printEngine`
  // may be null: "&Print" is then disabled. With `link` the window is in
  // link mode.
  frmNutrition(Context& ctx, PrintEngine* printEngine,
               std::optional<NutritionLinkRequest> link = std::nullopt, QWidget* parent = nullptr);
  bool loaded() const { return loaded_; }

 private:
  QWidget* buildLinkHeading();
  QWidget* buildList();
  QWidget* buildItem();
  QWidget* buildValues();
  QWidget* buildMeasures();
  QWidget* buildCommands();
  void buildMenus();

  void showPage();
  void showAt(std::size_t position);
  void selectRow(std::size_t position);
  void startInLinkMode();
  void entryChosen();
  // Reads the item an entry names and shows it; false, with the fields
  // emptied, when it cannot be read or was deleted.
  bool showEntry(const NutritionIndexEntry& entry, NutritionDatabases& open);
  void showItem(const NutritionItem& item);
  void clearFields();
  void fieldEdited();
  void showCalories();
  void setShown(std::optional<NutritionIndexEntry> entry, std::optional<NutritionItem> item);
  UserItemInput typedItem() const;
  void setList(NutritionItemList list);
  void fitListWidth();
  const NutritionIndexEntry* selectedEntry() const;

  void clear();
  void add();
  void remove();
  void find();
  void print();
  void link();
  void unlink();
  void storeLink(const std::string& link);

  Context& ctx_;
  PrintEngine* printEngine_;
  std::optional<NutritionLinkRequest> link_;
  NutritionPaths paths_;
  NutrientCaptions captions_;
  NutritionItemList list_;
  NutritionListPage page_;
  NutritionFinder finder_;
  bool loaded_ = false;
  // The item on show, read through its list entry.
  std::optional<NutritionIndexEntry> shownEntry_;
  std::optional<NutritionItem> shownItem_;
  ItemServing shownServing_;
  // After "Clea&r" the fields take a new user item; once typed into, they
  // are not thrown away without asking.
  bool newItem_ = false;
  bool newItemTyped_ = false;

  QLabel* lblCount_;
  QLabel* lblPage_;
  QPushButton* cmdPageBack_;
  QPushButton* cmdPageForward_;
  QListWidget* lstItems_;
  QLineEdit* txtName_;
  std::array<QLabel*, kNutrientCount> lblValues_{};
  std::array<QLineEdit*, kNutrientCount> txtValues_{};
  QLineEdit* txtServingGrams_;
  QLineEdit* txtQty1_;
  QLineEdit* txtUnit1_;
  QLineEdit* txtGrams2_;
  QLineEdit* txtQty2_;
  QLineEdit* txtUnit2_;
  QLineEdit* txtRefuse_;
  QLabel* lblCalories_;
  QPushButton* cmdAdd_;
  QPushButton* cmdDelete_;
};

// Opens the window in link mode beside `from` (the recipe editor or the
// ingredient droplist window), printing through the main window's printer;
// it closes when `from` goes.
void OpenNutritionLink(Context& ctx, QWidget* from, NutritionLinkRequest request);

}  // namespace mj
