#pragma once
// Creating, opening and loading cookbooks.
#include <optional>
#include <string>

namespace mj {

struct Context;
struct Folders;

enum class ListMode { kList, kNoList };  // kList may show the recipe list window
enum class Show { kShow, kNoShow };      // kNoShow skips every window update

// Loads the cookbook's tables and makes it the open one. False (after the
// message) when its header cannot be read; the open cookbook then stays.
// The path is a copy: callers may pass the open cookbook's own path.
bool LoadCookbook(Context& ctx, ListMode mode, std::string path, Show show);

// Writes the files of an empty cookbook without opening it: the header, the
// category list from the user's default categories and an empty index.
bool WriteEmptyCookbook(const std::string& path, const std::string& note, const Folders& folders,
                        class Ui& ui);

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
