#pragma once
// Keyword search: finds the recipes that contain (or do not contain) some
// words, in the open cookbook or in every cookbook of its folder, within the
// range the calling window shows (all, unassigned, one category, tagged).
//
// This header is what the search window (frmKeyWordSearch) and the results
// window (frmCBSrch) call; it brings in the parsing and result helpers too.
//
// Typical use by the search window's "Search" command:
//   SearchRequest request;
//   request.searchString = Utf8ToCp1252(txtSearch->text());
//   request.mode = ModeOfCaption(cboMode->currentText());
//   request.fields = {chkName, chkIngredients, chkDirections, chkContributor};
//   request.ingredientCount = cboIngred->currentText();      // "any" or a number
//   request.showParsing = chkShowParsing->isChecked();
//   request.scope = optAll->isChecked() ? SearchScope::kAllCookbooks : SearchScope::kOpenCookbook;
//   request.range = RangeOfWord(ctx.state.searchRange);
//   request.category = ctx.state.cookbook.selectedCategory;
//   SearchResults results = RunKeywordSearch(ctx, request);
//   if (!results.started) return;                          // refused, message shown
//   if (results.lines.empty()) { select the search string; return; }  // "No recipes found." shown
//   open frmCBSrch with results.lines and CountLabel(results.lines.size()).
// The results window pages its lines 1000 at a time with a RecipePager
// (find/recipe_list.h: SetAll(lines.size()), First(), Last()).
#include <string>
#include <string_view>
#include <vector>

#include "find/keyword_search_parse.h"
#include "find/keyword_search_results.h"
#include "find/keyword_search_types.h"
#include "find/recipe_list.h"     // ListRange
#include "store/recipe_reader.h"  // Rtx

namespace mj {

struct Context;

// Which cookbooks a search looks in.
enum class SearchScope {
  kOpenCookbook,  // the open cookbook, or the second one (SearchRequest::which)
  kAllCookbooks,  // every cookbook file of the open cookbook's folder
};

// What the search window hands over when "Search" is pressed. Texts are
// core (Windows-1252) text.
struct SearchRequest {
  std::string searchString;  // as typed or loaded; lower-cased and trimmed here
  SearchMode mode = SearchMode::kAny;
  SearchFields fields;                  // name ticked at first
  std::string ingredientCount = "any";  // "#ingred=": "any" or a number
  bool showParsing = false;             // ask before searching (ParseKeywords)
  SearchScope scope = SearchScope::kOpenCookbook;
  Rtx which = Rtx::kRT;  // kRT2: the search was started for the second open cookbook
  ListRange range = ListRange::kAll;
  std::string category;  // the category of ListRange::kCategory, by name
  // Started from the category assignment window while it has unsaved
  // assignments: the user is asked to save them first (Putcdx).
  bool unsavedAssignments = false;
};

struct SearchResults {
  // False when the request was refused (bad "#ingred=", no field ticked, a
  // malformed search string, the parsing or the save question answered
  // No): its message has been shown and nothing was searched.
  bool started = false;
  // Result lines sorted by their text without regard to case: recipe-list
  // lines, with "[cookbook] " before each for a search over all cookbooks.
  std::vector<std::string> lines;
  bool interrupted = false;  // "Search interrupted!" was shown; lines hold what was found
  // Cookbooks that were to be searched but were not: gone, unreadable, in
  // use or damaged (each reported); the lines hold what the others gave.
  int skippedCookbooks = 0;
  bool assignmentsSaved = false;  // the category index was written (the window clears its flag)
};

// The "Search" command: checks the request, parses the keywords, shows a
// progress window ("Searching All Recipes", ...) whose interrupt button
// stops the search within one status update, searches each cookbook within
// the range, and opens again the cookbook that was open before. A missing
// or damaged cookbook is reported and skipped; the others are still
// searched. Shows "No recipes found." when nothing was found.
SearchResults RunKeywordSearch(Context& ctx, const SearchRequest& request);

// The search window's caption: "Search Range:  " + "All Recipes",
// "Unassigned Recipes", "Recipes in Category [name]" or "Tagged Recipes".
std::string SearchWindowCaption(ListRange range, std::string_view category);
// The progress window's caption: "Searching All Recipes", "Searching
// Category Recipes", ...
std::string SearchProgressCaption(ListRange range);

// The cookbook record files a search over all cookbooks looks in: every
// file of the folder with the cookbook extension (in any letter case),
// sorted by name.
std::vector<std::string> CookbooksInFolder(const std::string& folder);

}  // namespace mj
