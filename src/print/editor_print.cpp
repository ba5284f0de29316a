/*
 * Prints what the recipe editor's fields show. PrintEditorRecipe chooses the printer and opens a
 * "RECIPE:" page, or writes that line to a file. EditorPrint then writes the name line,
 * contributor, picture, ingredients, directions, scale factor, yield and preparation time,
 * checking for a page break after each line. A step string is advanced as each section begins, so
 * a PrintError message names the section it hit. EndReport runs on every path after the printing
 * window is shown.
 */
#include "print/editor_print.h"

#include <algorithm>

#include "app/app_state.h"
#include "base/cp1252.h"
#include "base/text.h"
#include "platform/ui.h"
#include "print/print_engine.h"
#include "print/printed_quantity.h"
#include "print/recipe_print_picture.h"
#include "print/recipe_print_standard.h"
#include "recipe/editor_session.h"
#include "recipe/format_dir.h"
#include "recipe/ingredient_list_line.h"
#include "shop/cost_report_print.h"
#include "shop/decimal_text.h"
#include "store/cookbook_paths.h"
#include "store/recipe_reader.h"

namespace mj {
namespace {

// The cookbook's identification stands at this column of the name line.
constexpr int kCookbookColumn = 60;

class EditorPrint {
 public:
  EditorPrint(AppState& state, PrintEngine& engine, const EditorSession& session,
              const std::string& cookbookPath, Ui& ui)
      : state_(state),
        engine_(engine),
        session_(session),
        cookbookPath_(cookbookPath),
        ui_(ui),
        // The stored recipe is read from the cookbook while it is the open one.
        stored_(session.existing && IsCookbookFile(cookbookPath, state.cookbook.paths)) {}

  // `step` belongs to the caller, so after a throw it still holds the last section begun, "3"
  // (name line) to "8" (scale, yield and preparation time).
  void Print(std::string& step) {
    step = "3";
    NameLine();
    step = "4";
    if (ShowsContributor(session_.contributor)) Line(" By: " + Trim(session_.contributor));
    step = "5";
    Picture();
    step = "6";
    Line("");
    for (const ListedIngredient& listed : session_.lines) {
      const IngredientFields fields = ReadIngredientListLine(listed.text);
      Line(IngredientColumns("  " + PrintedQuantity(fields.quantity), fields.unit,
                             fields.ingredient, fields.preparation));
    }
    step = "7";
    Line("");
    for (const std::string& line : FormatDir(DirectionsText(), ui_)) Line(Trim(line));
    step = "8";
    if (session_.scaled && session_.scaleFactor != 1) {
      Line("");
      Line(std::string(kScaleCaption) + DecimalText(session_.scaleFactor));
    }
    for (const std::string& line : YieldAndTimeLines(session_.yield, session_.prepTime)) Line(line);
  }

 private:
  // Every line passes through here, so a page break is checked right after each one.
  void Line(const PrintLine& line) {
    engine_.WriteLine(line);
    engine_.CheckPageBreak();
  }
  void Line(const std::string& text) { Line(PrintLine{{0, text}}); }

  void NameLine() {
    PrintLine line{{0, UpperCase(Trim(session_.name))}};
    // With "OmitCBID" set to yes, the cookbook identification is left out; otherwise it stands on
    // the name's line at column 60.
    if (!state_.settings.IsYes("OmitCBID"))
      line.push_back({kCookbookColumn, "[" + CookbookShortId(cookbookPath_) + "]"});
    Line(line);
  }

  void Picture() {
    // Only a stored recipe of the open cookbook has a picture to read, and a print to a file gets
    // no picture.
    if (!stored_ || engine_.PrintToFile()) return;
    const ImageTable& MT = state_.cookbook.tables.MT;
    // J is 1-based into the image table; a number outside it prints no picture.
    if (session_.J < 1 || session_.J > static_cast<int>(MT.size())) return;
    PrintRecipePicture(engine_, ReadPictureBytes(state_.cookbook.paths.ima,
                                                 MT[static_cast<std::size_t>(session_.J - 1)]));
    // The picture moves the position down by its height, so the page break is checked again here.
    engine_.CheckPageBreak();
  }

  // The directions as the editor has them: the directions window's text
  // while it is newer, else the lines stored in the session, read again from
  // the cookbook when the editor has not changed them.
  std::string DirectionsText() const {
    if (session_.directionsTextChanged) return session_.directionsText;
    if (stored_ && !session_.directionsStored) {
      DirectionLines lines;
      if (ReadDirections(state_, state_.cookbook.paths.qkf, session_.J, Rtx::kRT, lines, ui_))
        return JoinDirections(lines);
    }
    return JoinDirections(session_.directions);
  }

  AppState& state_;
  PrintEngine& engine_;
  const EditorSession& session_;
  const std::string& cookbookPath_;
  Ui& ui_;
  // Set once at construction; it decides whether the picture and the unchanged directions are read
  // from the cookbook files.
  bool stored_;
};

}  // namespace

bool PrintEditorRecipe(AppState& state, PrintEngine& engine, const EditorSession& session,
                       const std::string& cookbookPath, Ui& ui, const PrintStatus& status) {
  // A cancelled printer choice returns before the printing window is shown, so there is no report
  // to end.
  if (!engine.ChoosePrinter()) return false;
  engine.ShowPrintingWindow();
  // The printing window is already shown, so even a nameless recipe goes through EndReport.
  if (Trim(session.name).empty()) {
    ui.Message("No recipe to print.");
    EndReport(engine);
    return false;
  }
  if (status) status("Sending recipe to printer...");
  std::string step = "2";
  bool printed = false;
  try {
    // A file gets the heading as a plain line and always goes on. A false StartPage skips the
    // recipe but still reaches EndReport.
    if (engine.PrintToFile()) {
      engine.WriteLine("RECIPE:");
      printed = true;
    } else {
      printed = engine.StartPage("RECIPE:");
    }
    if (printed) EditorPrint(state, engine, session, cookbookPath, ui).Print(step);
  } catch (const PrintError& e) {
    ui.Message("VB Error " + std::to_string(e.number()) + " (E=" + step + ")" +
               " printing recipe:  " + Trim(session.name) + std::string(kBreak) + "Continuing...");
    printed = false;
  }
  step = "9";
  // EndReport stands first so it runs even when printing already failed.
  printed = EndReport(engine) && printed;
  if (status) status("");
  return printed;
}

}  // namespace mj
