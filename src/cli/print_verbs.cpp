// marjolet-cli print: recipes in the standard layout or on index cards, into
// a PDF or a text file.
#include <memory>
#include <numeric>

#include "app/app_state.h"
#include "app/context.h"
#include "cli/verbs.h"
#include "platform/ui.h"
#include "print/cookbook_print.h"
#include "print/print_engine.h"
#include "print/recipe_print.h"
#include "store/cookbook_paths.h"
#include "ui/offscreen_print.h"

namespace mj::cli {
namespace {

// What the command line asks to print: numbered recipes, all of them, or the
// recipes of one category.
struct PrintRequest {
  RecipePrintOptions options;
  const RecipePrintFormat* format = nullptr;
  bool all = false;
  bool byCategory = false;
  bool pdf = false;
  std::string out;
};

std::optional<PrintRequest> ReadRequest(const Arguments& args, Ui& ui) {
  PrintRequest request;
  request.all = args.Has("--all");
  request.byCategory = args.Has("--category");
  request.pdf = args.Has("--pdf");
  const int ranges = (args.operands.size() > 1) + request.all + request.byCategory;
  if (args.operands.empty() || ranges != 1 || request.pdf == args.Has("--text"))
    return std::nullopt;
  request.out = args.Value(request.pdf ? "--pdf" : "--text");
  request.options.format = args.Has("--format") ? args.Value("--format") : "std";
  request.format = FindRecipePrintFormat(request.options.format);
  if (request.format == nullptr) {
    ui.Message("No print format \"" + request.options.format + "\".");
    return std::nullopt;
  }
  request.options.onePerPage = args.Has("--one-per-page");
  request.options.images = args.Has("--images");
  return request;
}

// The entries of all recipes in name order, or of the numbered ones that can
// be read whole (the reader has reported the others); nullopt when a number
// is out of range.
std::optional<std::vector<RecipePrintEntry>> Entries(Context& ctx, const Arguments& args, bool all,
                                                     bool& leftOut) {
  const CookbookState& book = ctx.state.cookbook;
  std::vector<int> numbers;
  if (all) {
    numbers.resize(static_cast<std::size_t>(book.NumRecipe));
    std::iota(numbers.begin(), numbers.end(), 1);
    return EntriesInNameOrder(book.paths.qkf, book.tables.RT, numbers);
  }
  const auto chosen = RecipeNumbers(ctx, args);
  if (!chosen) return std::nullopt;
  const std::vector<int> readable = ReadableRecipes(ctx, *chosen);
  leftOut = readable.size() != chosen->size();
  std::vector<RecipePrintEntry> entries;
  for (const int J : readable)
    entries.push_back({book.paths.qkf, book.tables.RT[static_cast<std::size_t>(J - 1)].name, J, 1});
  return entries;
}

int Print(Context& ctx, const Arguments& args) {
  const std::optional<PrintRequest> request = ReadRequest(args, ctx.ui);
  if (!request) return kExitUsage;
  if (!Load(ctx, args.operands[0])) return kExitFailed;
  const CookbookState& book = ctx.state.cookbook;
  if (!CheckNotCookbookFile(request->out, book.paths, ctx.ui)) return kExitFailed;
  std::string category;
  std::vector<RecipePrintEntry> entries;
  bool leftOut = false;
  if (request->byCategory) {
    if (!FindCategoryOption(ctx, args, category)) return kExitFailed;
  } else {
    auto chosen = Entries(ctx, args, request->all, leftOut);
    // Nothing to print makes no file.
    if (!chosen || (leftOut && chosen->empty())) return kExitFailed;
    entries = std::move(*chosen);
  }

  // Only a PDF needs the printer, and with it Qt. Cards go on letter sheets
  // turned the way the format wants them.
  std::unique_ptr<OffscreenPdfPrinter> printer;
  if (request->pdf) {
    printer = std::make_unique<OffscreenPdfPrinter>(request->out);
    if (request->format->cardsPerSheet > 0) {
      printer->SetLetterPaper();
      printer->Device().SetOrientation(request->format->orientation);
    }
  }
  PrintEngine engine(ctx.state.settings, ctx.ui, ctx.clock, printer ? &printer->Device() : nullptr);
  if (request->pdf) {
    engine.InitPrinterFont();
    if (!engine.PrinterAvailable()) return kExitFailed;
  } else if (!engine.OpenPrintFileAt(request->out)) {
    return kExitFailed;
  }
  const bool printed =
      request->byCategory
          ? PrintCookbookCategories(ctx.state, engine, request->options,
                                    {{book.paths.qkf, category}}, ctx.ui)
          : PrintMultiRecipes(ctx.state, engine, request->options, "RECIPES:", entries, ctx.ui);
  return printed && !leftOut ? kExitOk : kExitFailed;
}

}  // namespace

std::vector<Verb> PrintVerbs() {
  return {{"print",
           "print PATH (N...|--all|--category NAME) [--format "
           "std|3x5|3x5A5388|4.25x5.5|4x6|5.5x8.5] [--one-per-page] [--images] (--pdf FILE | "
           "--text FILE)",
           "print recipes N..., all recipes by name or a category's by name, in the standard "
           "layout or on index cards, into a PDF file or a text file; a recipe that cannot be "
           "printed is reported and left out (exit 1)",
           {"--pdf", "--text", "--category", "--format"},
           Print,
           LockMode::kShared}};
}

}  // namespace mj::cli
