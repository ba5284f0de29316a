#pragma once
// Deleting list files the user picks (shopping lists, menu plans), never the
// one that is open.
#include <string>

namespace mj {

class Ui;

struct FileDeleteRequest {
  std::string kind;       // "Shopping List" or "Menu"
  std::string extension;  // without the dot: "shp", "mnu"
  std::string openPath;   // the file open now ("" for none)
  std::string folder;     // where the dialog starts: the user folder
};

// `FileDelete`: asks for one or more files, confirms, and deletes each one
// that is not the open file; a wrong extension, a missing file or a failure
// stops the loop. True when every chosen file was deleted; false after the
// messages, or when the user cancelled or said No.
bool FileDelete(const FileDeleteRequest& request, Ui& ui);

}  // namespace mj
