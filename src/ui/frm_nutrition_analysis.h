#pragma once
// "Nutritional Analysis": the nutrient totals of the analysed recipes, for
// the whole recipes or per yield unit, each value with its share of the
// mass and of the calories where it has one, and the refuse percentage.
// "&Omissions..." lists the ingredient lines the totals leave out.
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "nutrition/nutrition_analysis_run.h"
#include "nutrition/nutrition_print_captions.h"
#include "store/recipe.h"
#include "ui/open_window_mark.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace mj {

struct Context;
class PrintEngine;
class frmNutritionOmissions;

// Analyses the recipes a window stands for in a mode; nullopt after the
// message.
using NutritionAnalyser = std::function<std::optional<NutritionAnalysisResult>(AnalysisMode)>;

class frmNutritionAnalysis : public QWidget, private OpenWindowMark {
  Q_OBJECT

 public:
  // Reads the nutrient captions and analyses the whole recipes; when either
  // fails the message has been shown and loaded() is false. `printEngine`
  // may be null: "&Print" is then disabled.
  frmNutritionAnalysis(Context& ctx, PrintEngine* printEngine, NutritionAnalyser analyse,
                       QWidget* parent = nullptr);
  bool loaded() const { return loaded_; }

  // Shows the whole of other recipes; false after the message, the
  // analysis on show staying as it was.
  bool analyse(NutritionAnalyser analyse);

 private:
  // The labels of one value's row.
  struct ValueRow {
    QLabel* name = nullptr;
    QLabel* value = nullptr;
    QLabel* massShare = nullptr;
    QLabel* calorieShare = nullptr;
  };

  QWidget* buildHeading();
  QWidget* buildValues();
  QWidget* buildCommands();
  bool run(AnalysisMode mode);
  void showTotals();
  void showYieldOf(int row);
  void modeChosen(AnalysisMode mode);
  void openOmissions();
  void print();

  Context& ctx_;
  PrintEngine* printEngine_;
  NutritionAnalyser analyse_;
  NutrientCaptions captions_;
  AnalysisMode mode_ = AnalysisMode::kTotal;
  NutritionTotals totals_;
  bool loaded_ = false;

  QListWidget* lstRecipes_;
  QLineEdit* txtYield_;
  QLineEdit* txtYieldUnit_;
  QRadioButton* optTotal_;
  QRadioButton* optPerYieldUnit_;
  std::array<ValueRow, kNutrientCount> rows_{};  // by value position - 1
  QLabel* lblRefuseCaption_;
  QLabel* lblRefuse_;
  QPointer<frmNutritionOmissions> omissions_;
};

// Opens the analysis of recipes: a window already open shows them in place
// of what it showed, else a new one opens beside `from` (in the main window
// when `from` is null).
void OpenNutritionAnalysis(Context& ctx, QWidget* from, NutritionAnalyser analyse);
// The analysis of one recipe as it stands in the recipe editor.
void OpenRecipeNutritionAnalysis(Context& ctx, QWidget* from, Recipe recipe);

}  // namespace mj
