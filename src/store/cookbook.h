#pragma once
// Creating, opening and loading cookbooks.
#include <optional>
#include <string>

namespace mj {

struct Context;

enum class ListMode { kList, kNoList };  // kList may show the recipe list window
enum class Show { kShow, kNoShow };      // kNoShow skips every window update

// Loads the cookbook's tables and makes it the open one. False (after the
// message) when its header cannot be read; the open cookbook then stays.
bool LoadCookbook(Context& ctx, ListMode mode, const std::string& path, Show show);

// Writes the files of an empty cookbook without opening it.
bool WriteEmptyCookbook(const std::string& path, const std::string& note, class Ui& ui);

// Creates an empty cookbook at a path no file has and opens it.
// `fromRecipeList`: the recipe list window asked, so it stays open.
bool CreateCookbook(Context& ctx, const std::string& path, Show show, const std::string& note,
                    bool fromRecipeList = false);

// The New Cookbook command. ask: a dialog for the name (annotation mode: the
// cookbook browser); otherwise a generated name. Gives the path created.
std::optional<std::string> FileNewCook(Context& ctx, Show show, bool ask);

// Makes a chosen cookbook the open one after checking the choice.
bool OpenCookbook(Context& ctx, const std::string& path);

// The Open Cookbook command: a file dialog (annotation mode: the browser).
void OpenCookbookCommand(Context& ctx);

}  // namespace mj
