/*
 * Runs one recipe print job. Begin checks the format and, for cards, the printer's orientation and
 * font size; it then saves the settings in kJobSettings, overrides them and checks that the cards
 * fit. PrintBatch starts a page (or writes the title to the print file) and prints the entries
 * either in the standard layout or by writing each recipe's card block to a card file that is then
 * laid out and printed. Finish ends the report, and the destructor writes the saved settings back.
 * The step string follows the work and shows up as "PM=" in the message for a caught PrintError or
 * FileError.
 */
#include "print/recipe_print_job.h"

#include <array>

#include "app/app_state.h"
#include "base/file_error.h"
#include "base/text.h"
#include "platform/ui.h"
#include "print/page_setup.h"
#include "print/print_engine.h"
#include "print/recipe_cards_file.h"
#include "print/recipe_cards_print.h"
#include "print/recipe_print_source.h"
#include "print/recipe_print_standard.h"
#include "shop/cost_report_print.h"
#include "transfer/text_output.h"

namespace mj {
namespace {

// What a card job changes of the page setup, and puts back.
constexpr std::array<std::string_view, 5> kJobSettings = {
    "OmitMJTHeader", "MarginUnit", "LeftMargin", "TopMargin", "BottomMargin"};

// Card printing wants a font of about 10 points.
constexpr double kCardFontAbove = 10.3;
// Sizes from 9.7 to 10.3 count as about 10 points; anything outside that range makes Begin ask.
constexpr double kCardFontBelow = 9.7;

std::string OrientationName(PageOrientation orientation) {
  return orientation == PageOrientation::kLandscape ? "Landscape" : "Portrait";
}

std::string FailureMessage(int number, const std::string& step) {
  std::string advice;
  if (number == kErrOverflow)
    advice = " Printer error.  Try increasing your margin settings.";
  else if (number == kErrPrinter)
    advice =
        " Printer error.  Make sure your printer is operational; then check your default "
        "printer setting.";
  else
    advice = " printing recipes.  Continuing...";
  // For an error number that is neither of the two named ones, step "4" gives "...(PM=4) printing
  // recipes.  Continuing...".
  return "PrintMultiRecipes: VB Error " + std::to_string(number) + "(PM=" + step + ")" + advice;
}

// Reads each entry's recipe in turn and hands it to `use`; a recipe that
// cannot be read is left out (after its message). False when one was.
template <typename Use>
bool EachRecipe(RecipePrintSource& source, const std::vector<RecipePrintEntry>& entries,
                std::string& step, Use use) {
  // Step "7" marks the read and "9" the use, so a throw from either shows which one failed. A
  // failed read skips only that entry.
  bool everyRecipe = true;
  PrintedRecipe printed;
  for (const RecipePrintEntry& entry : entries) {
    step = "7";
    if (!source.Read(entry, printed)) {
      everyRecipe = false;
      continue;
    }
    step = "9";
    use(printed);
  }
  return everyRecipe;
}

}  // namespace

RecipePrintJob::RecipePrintJob(AppState& state, PrintEngine& engine,
                               const RecipePrintOptions& options, Ui& ui, const PrintStatus& status)
    : state_(state), engine_(engine), options_(options), ui_(ui), status_(status) {}

RecipePrintJob::~RecipePrintJob() {
  // savedSettings_ is empty when Begin returned before saving (standard format or a failed check),
  // and then nothing is written back.
  for (const auto& [key, value] : savedSettings_) state_.settings.Set(key, value);
}

void RecipePrintJob::ShowStatus(const std::string& text) const {
  if (status_) status_(text);
}

bool RecipePrintJob::Begin() {
  format_ = FindRecipePrintFormat(options_.format);
  if (format_ == nullptr) {
    ui_.Message("Bad error in PrintMultiRecipes. PMRType invalid. PMRType=" + options_.format);
    return false;
  }
  // The standard layout needs none of the card checks and changes no settings.
  if (format_->cardsPerSheet == 0) return true;
  const bool toFile = engine_.PrintToFile();
  const std::string orientation = OrientationName(format_->orientation);
  // A print file has no printer page, so the orientation and font checks apply only to the
  // printer.
  if (!toFile && engine_.OrientationText() != orientation) {
    ui_.Message("You must use Print Setup... to change your printer orientation to " + orientation +
                " before using this print option.");
    return false;
  }
  const double size = engine_.ChosenFont().size;
  // Any answer other than Yes stops the job.
  if (!toFile && (size > kCardFontAbove || size < kCardFontBelow) &&
      ui_.AskYesNo("Printing index cards with FontSize " +
                   std::string(size > kCardFontAbove ? "> 10" : "< 10") + " is not recommended." +
                   std::string(kBreak) + "Continue anyway?") != Answer::kYes)
    return false;
  Settings& settings = state_.settings;
  // Every key is saved before any is set, so the destructor restores all of them even when the fit
  // check then fails.
  for (const std::string_view key : kJobSettings)
    savedSettings_.emplace_back(std::string(key), settings.Get(key));
  settings.Set("OmitMJTHeader", "yes");
  if (options_.cardMargins) {
    settings.Set("MarginUnit", std::string(format_->unit));
    settings.Set("LeftMargin", PlainNumber(format_->left));
    settings.Set("TopMargin", PlainNumber(format_->top));
    settings.Set("BottomMargin", PlainNumber(format_->bottom));
  }
  try {
    // CardsFitPage reads the margins just set, so with cardMargins the card's own margins are the
    // ones checked.
    return CardsFitPage(engine_, settings, *format_, ui_);
  } catch (const PrintError& e) {
    ui_.Message(FailureMessage(e.number(), "2"));
    return false;
  }
}

bool RecipePrintJob::PrintBatch(const std::string& title,
                                const std::vector<RecipePrintEntry>& entries) {
  // An empty list fails without setting failed_, so later batches may still print.
  if (entries.empty()) {
    ui_.Message("Menu has no recipes. Nothing to print.");
    return false;
  }
  const bool cards = format_->cardsPerSheet > 0;
  // Cards print no title line.
  const std::string pageTitle = cards ? "RECIPES:" : title;
  std::string step = "4";
  try {
    if (engine_.PrintToFile()) {
      engine_.WriteLine(pageTitle);
    } else {
      // A batch after the first goes on with the document on a page of its own.
      if (batches_ > 0) engine_.Printer()->NewPage();
      // A page that cannot be started marks the job failed, so Failed tells the caller to stop
      // sending batches.
      if (!engine_.StartPage(pageTitle)) {
        failed_ = true;
        return false;
      }
    }
    ++batches_;
    // The title line uses one of the page's lines.
    engine_.SetLinesLeft(engine_.LinesLeft() - 1);
    // step is passed by reference so a throw from inside reports the last step reached.
    return cards ? PrintCards(entries, step) : PrintStandard(entries, step);
  } catch (const PrintError& e) {
    ui_.Message(FailureMessage(e.number(), step));
  } catch (const FileError& e) {
    ui_.Message(FailureMessage(e.number(), step));
  }
  failed_ = true;
  return false;
}

bool RecipePrintJob::PrintStandard(const std::vector<RecipePrintEntry>& entries,
                                   std::string& step) {
  ShowStatus("Printing...");
  RecipePrintSource source(state_, ui_);
  StandardRecipeLayout layout(engine_, state_.settings, options_, ui_);
  // The picture is read only when the layout prints pictures, and Picture refers to the recipe
  // read just before.
  return EachRecipe(source, entries, step, [&](const PrintedRecipe& printed) {
    layout.Print(printed, layout.PrintsPictures() ? source.Picture() : "");
  });
}

bool RecipePrintJob::PrintCards(const std::vector<RecipePrintEntry>& entries, std::string& step) {
  ShowStatus("Formatting...");
  const std::string path = CardFilePath(state_.folders);
  // The format's column width, in characters, bounds the card block lines.
  const std::size_t width = static_cast<std::size_t>(format_->columnWidth);
  RecipePrintSource source(state_, ui_);
  step = "6";
  TextOutput file(path, false);
  const bool everyRecipe = EachRecipe(source, entries, step, [&](const PrintedRecipe& printed) {
    for (const std::string& line : CardBlockLines(printed, width))
      file.buffer().append(line).append("\r\n");
    // Flushing after each recipe keeps the buffer from holding the whole list.
    file.Flush();
  });
  step = "10";
  // The file is closed before PrintCardFile reopens the same path for reading, so every line
  // written is on disk.
  file.Close();
  ShowStatus("Printing...");
  step = "11";
  PrintCardFile(engine_, state_.settings, *format_, path);
  // Card printing failures throw instead, so only skipped recipes show up in this result.
  return everyRecipe;
}

bool RecipePrintJob::Finish(bool keepFileOpen) {
  // When printing to a file and more batches follow, EndReport is skipped and true is returned;
  // for the printer the document is always ended.
  return (keepFileOpen && engine_.PrintToFile()) || EndReport(engine_);
}

}  // namespace mj
