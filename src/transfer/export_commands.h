#pragma once
// The export commands: to another cookbook (`ExportMJT`), to a Meal-Master
// or generic text file (`ConvertQK2MMF`), and the import from another
// cookbook. Each asks for and checks its files and gives the transfer job
// that the recipe selection then fills and runs; nullopt when it stopped
// (after its message; a cancelled dialog is silent).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/recipe_reader.h"  // Rtx

#include "transfer/transfer_engine.h"

namespace mj {

struct AppState;
struct Context;
struct CookbookPaths;
class Ui;

// "Export Recipes..." refuses an empty cookbook ("has no recipes to
// export.").
bool HasRecipesToExport(const AppState& state, Ui& ui);

// The source cookbook's index must hold recipes before any selection.
bool CheckSourceIndex(const std::string& idxPath, Ui& ui);

// `ExportMJT`: asks for the target cookbook (offering to create it), checks
// it and the open cookbook. `move`: the recipe list's move, whose own list
// supplies the recipes.
std::optional<TransferJob> ExportMJT(Context& ctx, bool move = false);

// The text file a conversion writes must be none of the open cookbook's
// files (nor lead to one). False after the message. `mm`: Meal-Master.
bool CheckTextTarget(const std::string& target, const CookbookPaths& cookbook, bool mm, Ui& ui);

// `ConvertQK2MMF` with "MM" or "Gen": asks for the text file and whether to
// append to it when it exists.
std::optional<TransferJob> ConvertQK2MMF(Context& ctx, std::string_view toType,
                                         bool noLineBreaks = false);

// The import of recipes from another cookbook into the open one: checks the
// source and loads it as the second cookbook for the recipe selection.
std::optional<TransferJob> ImportFromCookbook(Context& ctx, const std::string& sourcePath);

// Every recipe of a cookbook as queue entries, in recipe-number order (a
// whole cookbook chosen without a selection, as the command line does).
std::vector<std::string> AllRecipesOf(const AppState& state, Rtx which);

}  // namespace mj
