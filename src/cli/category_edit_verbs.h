#pragma once
// The category editor's commands on the console: "categories add", "rename",
// "delete" and "map", each saved as the editor's "&Save" would.
#include <string>
#include <vector>

namespace mj {
struct Context;
}

namespace mj::cli {

// Whether `word` names one of the editing commands.
bool IsCategoryEdit(const std::string& word);
// Runs the editing command `action` on the cookbook at `path` with the
// names that follow it (UTF-8). Gives the exit status.
int EditCategories(Context& ctx, const std::string& action, const std::string& path,
                   const std::vector<std::string>& names);

}  // namespace mj::cli
