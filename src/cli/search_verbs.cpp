// marjolet-cli keyword search: the search window's choices as options, the
// result lines on stdout.
#include <iostream>

#include "app/app_state.h"
#include "app/context.h"
#include "base/cp1252.h"
#include "base/text.h"
#include "cli/verbs.h"
#include "find/keyword_search.h"
#include "find/recipe_line.h"
#include "platform/ui.h"

namespace mj::cli {
namespace {

std::optional<SearchMode> ModeOption(const Arguments& args) {
  if (!args.Has("--mode")) return SearchMode::kAny;
  // The first word of the mode's caption: "any of" is --mode any.
  const std::string word = args.Value("--mode");
  const std::vector<std::string>& captions = ModeCaptions();
  for (std::size_t i = 0; i < captions.size(); ++i)
    if (word == captions[i].substr(0, captions[i].find(' '))) return static_cast<SearchMode>(i);
  std::cerr << "marjolet-cli: --mode takes any, all, none or only\n";
  return std::nullopt;
}

std::optional<SearchFields> FieldsOption(const Arguments& args) {
  if (!args.Has("--fields")) return SearchFields{};
  SearchFields fields{false, false, false, false};
  for (const std::string& word : Split(args.Value("--fields"), ',')) {
    if (word == "name")
      fields.name = true;
    else if (word == "ingredients")
      fields.ingredients = true;
    else if (word == "directions")
      fields.directions = true;
    else if (word == "contributor")
      fields.contributor = true;
    else {
      std::cerr << "marjolet-cli: unknown field '" << word
                << "' (name, ingredients, directions, contributor)\n";
      return std::nullopt;
    }
  }
  return fields;
}

std::optional<ListRange> RangeOption(const Arguments& args) {
  const int given = args.Has("--category") + args.Has("--unassigned") + args.Has("--tagged");
  if (given > 1) {
    std::cerr << "marjolet-cli: give one of --category, --unassigned and --tagged\n";
    return std::nullopt;
  }
  if (args.Has("--category")) return ListRange::kCategory;
  if (args.Has("--unassigned")) return ListRange::kUnassigned;
  if (args.Has("--tagged")) return ListRange::kTagged;
  return ListRange::kAll;
}

int Search(Context& ctx, const Arguments& args) {
  const bool allIn = args.Has("--all-in");
  if (args.operands.size() != (allIn ? 1u : 2u)) return kExitUsage;
  const std::optional<SearchMode> mode = ModeOption(args);
  const std::optional<SearchFields> fields = FieldsOption(args);
  const std::optional<ListRange> range = RangeOption(args);
  if (!mode || !fields || !range) return kExitUsage;

  SearchRequest request;
  request.searchString = ExternalToCp1252(args.operands.back());
  request.mode = *mode;
  // As the window does: "only" looks in the ingredients alone.
  request.fields = *mode == SearchMode::kOnly ? FieldsAfterModeChoice(*mode, *fields) : *fields;
  if (args.Has("--ingredients")) request.ingredientCount = args.Value("--ingredients");
  request.range = *range;
  request.category = ExternalToCp1252(args.Value("--category"));
  if (allIn) {
    // The folder's first cookbook is the open one the search starts from.
    const std::vector<std::string> cookbooks = CookbooksInFolder(args.Value("--all-in"));
    if (cookbooks.empty()) {
      ctx.ui.Message("No cookbooks in " + args.Value("--all-in") + ".");
      return kExitFailed;
    }
    if (!Load(ctx, cookbooks.front())) return kExitFailed;
    request.scope = SearchScope::kAllCookbooks;
  } else {
    if (!Load(ctx, args.operands[0])) return kExitFailed;
    std::string category;
    if (*range == ListRange::kCategory && !FindCategoryOption(ctx, args, category))
      return kExitFailed;
  }

  const SearchResults results = RunKeywordSearch(ctx, request);
  if (!results.started) return kExitFailed;
  // One result a line, like "list": number and name, after the cookbook's
  // name in brackets when the search went through a folder.
  for (const std::string& line : results.lines) {
    const std::optional<ParsedRecipeLine> parsed = ParseRecipeLine(line);
    if (!parsed) continue;
    const std::string book = parsed->cookbookName.empty() ? "" : "[" + parsed->cookbookName + "]\t";
    PrintLine(book + std::to_string(parsed->number) + "\t" + parsed->name);
  }
  // The lines found are printed all the same, but a cookbook that was not
  // searched may hold what was asked for.
  if (results.skippedCookbooks > 0) {
    ctx.ui.Message(std::to_string(results.skippedCookbooks) + " cookbook(s) not searched.");
    return kExitFailed;
  }
  return kExitOk;
}

}  // namespace

std::vector<Verb> SearchVerbs() {
  return {
      {"search",
       "search PATH|--all-in DIR STRING [--mode any|all|none|only] "
       "[--fields name,ingredients,directions,contributor] [--ingredients N] "
       "[--category NAME|--unassigned|--tagged]",
       "print the recipes whose fields hold the keywords of STRING (a cookbook, or every "
       "cookbook of DIR with \"[NAME] \" before each line)",
       {"--all-in", "--mode", "--fields", "--ingredients", "--category"},
       Search,
       LockMode::kShared},
  };
}

}  // namespace mj::cli
