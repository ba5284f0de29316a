#pragma once
// The File menu's commands on whole cookbooks: the dialogs that choose the
// cookbook and its new name (in annotation mode the cookbook browser in its
// role), then the operation of store/cookbook_maintenance.h. A cancelled
// dialog ends a command silently.
#include <string>
#include <vector>

namespace mj {

struct Context;

void SaveCookbookAsCommand(Context& ctx);
void RenameCookbookCommand(Context& ctx);
void AnnotateCookbookCommand(Context& ctx);
void DeleteCookbooksCommand(Context& ctx);

// The OK steps of the cookbook browser's roles. Names are file names in
// `folder` without ".qkf"; each gives false after its message (or when the
// user declined).
bool SaveBrowsedCookbookAs(Context& ctx, const std::string& folder, const std::string& name);
bool RenameBrowsedCookbook(Context& ctx, const std::string& folder, const std::string& chosen,
                           const std::string& newName, const std::string& note);
bool AnnotateBrowsedCookbook(Context& ctx, const std::string& folder, const std::string& chosen,
                             const std::string& note);
bool DeleteBrowsedCookbooks(Context& ctx, const std::string& folder,
                            const std::vector<std::string>& chosen);

}  // namespace mj
