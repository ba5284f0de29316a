#pragma once
// Results of the file dialogs.
#include <string>
#include <vector>

namespace mj {

enum class ListFill { kClear, kNoClear };

// Turns a file dialog's chosen name into full paths: a name without NUL is one
// path; otherwise the folder comes first and each following piece is a name
// in it.
void DlgFiles2List(ListFill mode, const std::string& name, std::vector<std::string>& list);

}  // namespace mj
