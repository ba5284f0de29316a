#pragma once
// The cookbook browser of annotation mode: the cookbooks of one folder with
// their recipe counts and notes, and the OK steps of its "newCB" and "openCB"
// roles. Cookbook names here are file names (file-system bytes, no ".qkf").
#include <optional>
#include <string>
#include <vector>

namespace mj {

struct AppState;
struct Context;
class Ui;

struct CookbookListing {
  std::string path;
  std::string name;  // the file name without ".qkf", as on disk
  int recipes = 0;
  std::string note;  // trimmed
};

// The cookbooks of a folder, sorted by name without regard to case. A record
// file whose header cannot be read is reported and left out.
std::vector<CookbookListing> ListCookbooks(const std::string& folder, Ui& ui);

// "[" + FileStem + "]", a tab, the recipe count, a tab, the note.
std::string CookbookListLine(const CookbookListing& cookbook);

// "N recipes in M cookbooks", with " recipe" and " cookbook" for one.
std::string CookbookListSummary(const std::vector<CookbookListing>& cookbooks);

// The folder the browser shows: the open cookbook's, or the user folder when
// that folder is gone.
std::string CookbookBrowserFolder(const AppState& state);

// The name the browser proposes for a new cookbook (cook0001, cook0002...);
// nullopt after the message when every name is taken.
std::optional<std::string> ProposeCookbookName(const std::string& folder, Ui& ui);

// A short (annotation-mode) cookbook name as typed: checked, a typed ".qkf"
// dropped and a longer name cut to eight characters after saying so.
// nullopt after the message.
std::optional<std::string> ShortCookbookName(const std::string& name, Ui& ui);

// The "newCB" OK: checks the short name, drops a typed ".qkf", cuts a longer
// name to eight characters after saying so, and creates and opens the
// cookbook with the note. Gives its path; nullopt after the message.
std::optional<std::string> CreateBrowsedCookbook(Context& ctx, const std::string& folder,
                                                 const std::string& name, const std::string& note);

// The "openCB" OK: opens folder/name.qkf. False after the message.
bool OpenBrowsedCookbook(Context& ctx, const std::string& folder, const std::string& name);

}  // namespace mj
