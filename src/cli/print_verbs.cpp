// marjolet-cli print: recipes as their full view, into a PDF or a text file.
#include <memory>

#include "app/app_state.h"
#include "app/context.h"
#include "cli/verbs.h"
#include "print/print_engine.h"
#include "print/print_recipe_text.h"
#include "store/cookbook_paths.h"
#include "ui/offscreen_print.h"

namespace mj::cli {
namespace {

int Print(Context& ctx, const Arguments& args) {
  const bool pdf = args.Has("--pdf");
  if (args.operands.size() < 2 || pdf == args.Has("--text")) return kExitUsage;
  const std::string out = args.Value(pdf ? "--pdf" : "--text");
  if (!Load(ctx, args.operands[0])) return kExitFailed;
  if (!CheckNotCookbookFile(out, ctx.state.cookbook.paths, ctx.ui)) return kExitFailed;
  const auto numbers = RecipeNumbers(ctx, args);
  if (!numbers) return kExitFailed;
  // The recipes that cannot be read are reported and left out; the file
  // holds the others and the exit status says that it is not all.
  const std::vector<int> readable = ReadableRecipes(ctx, *numbers);
  if (readable.empty()) return kExitFailed;

  // Only a PDF needs the printer, and with it Qt.
  std::unique_ptr<OffscreenPdfPrinter> printer;
  if (pdf) printer = std::make_unique<OffscreenPdfPrinter>(out);
  PrintEngine engine(ctx.state.settings, ctx.ui, ctx.clock, printer ? &printer->Device() : nullptr);
  if (pdf) {
    engine.InitPrinterFont();
    if (!engine.PrinterAvailable()) return kExitFailed;
  } else if (!engine.OpenPrintFileAt(out)) {
    return kExitFailed;
  }
  const bool printed = PrintRecipesAsFullView(ctx.state, engine, readable, ctx.ui);
  return printed && readable.size() == numbers->size() ? kExitOk : kExitFailed;
}

}  // namespace

std::vector<Verb> PrintVerbs() {
  return {{"print",
           "print PATH N... --pdf FILE | --text FILE",
           "print recipes N... as their full view into a PDF file or a text file; one that "
           "cannot be read is reported and left out (exit 1)",
           {"--pdf", "--text"},
           Print,
           LockMode::kShared}};
}

}  // namespace mj::cli
