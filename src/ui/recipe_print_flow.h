#pragma once
// Printing recipes from a window: every list that prints recipes (the print
// selection, the recipe list, search results) hands its entries here.
#include <string>
#include <vector>

#include "print/recipe_print.h"

class frmQKMDI;

namespace mj {

struct Context;

// Shows the "Select Recipe Print Format" window for the entries; its choice
// begins the output (the print file or the printer) and prints them. While
// print-to-file is on, the window is skipped: the print file is asked for and
// the entries are printed in the standard layout at once.
void PrintRecipeList(frmQKMDI& main, const std::vector<RecipePrintEntry>& entries,
                     const std::string& title = "RECIPES:");

// A window that holds only the context (the recipe list, the search
// results) prints through the main window the context reports to; a window
// outside the main window (on its own in a test) has no printer.
bool RecipePrinterAvailable(Context& ctx);
// Prints the recipes of recipe-list lines of the open cookbook, or of search
// result lines that name their cookbooks.
void PrintRecipeLines(Context& ctx, const std::vector<std::string>& lines);

// Opens the "Print Cookbook Recipes" window, or brings it to the front.
void OpenPrintCookbook(frmQKMDI& main);

}  // namespace mj
