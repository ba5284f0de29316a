// marjolet-cli print: recipes as their full view, into a PDF or a text file.
#include <memory>

#include "app/app_state.h"
#include "app/context.h"
#include "cli/verbs.h"
#include "print/print_engine.h"
#include "print/print_recipe_text.h"
#include "ui/offscreen_print.h"

namespace mj::cli {
namespace {

int Print(Context& ctx, const Arguments& args) {
  const bool pdf = args.Has("--pdf");
  if (args.operands.size() < 2 || pdf == args.Has("--text")) return kExitUsage;
  if (!Load(ctx, args.operands[0])) return kExitFailed;
  const auto numbers = RecipeNumbers(ctx, args);
  if (!numbers) return kExitFailed;

  // Only a PDF needs the printer, and with it Qt.
  std::unique_ptr<OffscreenPdfPrinter> printer;
  if (pdf) printer = std::make_unique<OffscreenPdfPrinter>(args.Value("--pdf"));
  PrintEngine engine(ctx.state.settings, ctx.ui, ctx.clock, printer ? &printer->Device() : nullptr);
  if (pdf) {
    engine.InitPrinterFont();
    if (!engine.PrinterAvailable()) return kExitFailed;
  } else if (!engine.OpenPrintFileAt(args.Value("--text"))) {
    return kExitFailed;
  }
  return PrintRecipesAsFullView(ctx.state, engine, *numbers, ctx.ui) ? kExitOk : kExitFailed;
}

}  // namespace

std::vector<Verb> PrintVerbs() {
  return {{"print",
           "print PATH N... --pdf FILE | --text FILE",
           "print recipes N... as their full view into a PDF file or a text file",
           {"--pdf", "--text"},
           Print}};
}

}  // namespace mj::cli
