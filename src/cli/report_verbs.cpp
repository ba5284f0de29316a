// marjolet-cli report: the list reports (recipe names, categories, the
// droplists, the shopping list in its forms, stores, prices, aisles,
// coupons, conversions) into a PDF or a text file.
#include <memory>

#include "app/app_state.h"
#include "app/context.h"
#include "app/startup.h"
#include "base/paths.h"
#include "base/text.h"
#include "cli/verbs.h"
#include "platform/ui.h"
#include "print/list_reports.h"
#include "print/print_engine.h"
#include "shop/startup_price_list.h"
#include "store/cookbook_paths.h"
#include "transfer/transfer_queue.h"
#include "ui/offscreen_print.h"

namespace mj::cli {
namespace {

// Joins every report name with '|', for example "names|categories|stores". The same text appears
// in the usage help and in the unknown-kind message.
std::string KindNames() {
  std::string names;
  for (const ListReportMember& member : ListReportMembers())
    names += (names.empty() ? "" : "|") + std::string(member.name);
  return names;
}

// The file the report reads when none is given: the start-up cookbook, or
// the current list the windows would print.
std::optional<std::string> SourceOf(Context& ctx, ListReportKind kind, const Arguments& args) {
  // An explicit SOURCE always wins over the defaults below.
  if (args.operands.size() == 2) return args.operands[1];
  // Reports that do not read a cookbook default to the list file that ListReportSource takes from
  // the current state.
  if (!ReadsCookbook(kind)) return ListReportSource(ctx.state, kind);
  // Reports that read a cookbook fall back to the start-up cookbook, which must exist as a file.
  const std::string path = StartupCookbookPath(ctx.state.settings, ctx.state.folders);
  if (FileExists(path)) return path;
  ctx.ui.Message("report: no cookbook given, and the start-up cookbook" + std::string(kBreak) +
                 path + std::string(kBreak) + "does not exist.");
  return std::nullopt;
}

int Report(Context& ctx, const Arguments& args) {
  const bool pdf = args.Has("--pdf");
  // Exactly one of --pdf and --text is required, --with-names and --without-names exclude each
  // other, and at most one SOURCE may follow KIND.
  if (args.operands.empty() || args.operands.size() > 2 || pdf == args.Has("--text") ||
      (args.Has("--with-names") && args.Has("--without-names")))
    return kExitUsage;
  const ListReportMember* member = FindListReport(args.operands[0]);
  if (member == nullptr) {
    ctx.ui.Message("report: no report named " + args.operands[0] + " (" + KindNames() + ").");
    return kExitUsage;
  }
  // The menu, shopping list and price list path are set before SourceOf, because it reads
  // ctx.state when no SOURCE is given.
  ChooseMenuAndShoppingList(ctx.state);
  ctx.state.priceListPath = StartupPriceListPath(ctx.state);
  const std::optional<std::string> source = SourceOf(ctx, member->kind, args);
  if (!source) return kExitFailed;
  const std::string out = args.Value(pdf ? "--pdf" : "--text");
  // Stops before anything is opened for writing when the output would land on the report's input.
  if (!CheckNotReportInput(ctx.state, member->kind, *source, out, ctx.ui)) return kExitFailed;

  // Only a PDF needs the printer, and with it Qt.
  std::unique_ptr<OffscreenPdfPrinter> printer;
  if (pdf) printer = std::make_unique<OffscreenPdfPrinter>(out);
  // For a text report the engine gets no device and writes to the file opened below.
  PrintEngine engine(ctx.state.settings, ctx.ui, ctx.clock, printer ? &printer->Device() : nullptr);
  if (pdf) {
    engine.InitPrinterFont();
    if (!engine.PrinterAvailable()) return kExitFailed;
  } else if (!engine.OpenPrintFileAt(out)) {
    return kExitFailed;
  }
  ListReportOptions options;
  // Names are listed only with --with-names. --without-names is checked only for the conflict
  // above, since leaving names out is already the default.
  options.recipeNamesInCategories = args.Has("--with-names");
  return PrintListReport(ctx.state, engine, member->kind, ctx.ui, *source, options) ? kExitOk
                                                                                    : kExitFailed;
}

}  // namespace

std::vector<Verb> ReportVerbs() {
  return {{"report",
           "report KIND [SOURCE] (--pdf FILE | --text FILE) [--with-names | --without-names]",
           "print a list report into a PDF or a text file. KIND: " + KindNames() +
               ". SOURCE: a cookbook (names, categories; a category list file for categories), "
               "or the list file the report reads; without it the start-up cookbook or the "
               "current list. --with-names lists each category's recipes (default without). "
               "Exit 1 when the report was not printed whole",
           {"--pdf", "--text"},
           Report,
           LockMode::kShared}};
}

}  // namespace mj::cli
