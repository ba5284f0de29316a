/*
 * Keeps the recent-cookbook list that feeds the File menu. Write stores the menu captions, and
 * Read recovers the paths from those same captions, so both depend on one caption form.
 */
#include "app/recent_list.h"

#include <algorithm>

#include "base/fields.h"
#include "base/file_error.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "platform/ui.h"

namespace mj {

void RecentCookbooks::Add(const std::string& path) {
  const auto it = std::find(paths_.begin(), paths_.end(), path);
  if (it != paths_.end()) paths_.erase(it);
  // Example: adding B to [A, B, C, D] gives [B, A, C, D]; adding E gives [E, A, B, C].
  paths_.insert(paths_.begin(), path);
  if (paths_.size() > kMaxEntries) paths_.resize(kMaxEntries);
}

std::vector<std::string> RecentCookbooks::Captions() const {
  std::vector<std::string> captions;
  for (std::size_t i = 0; i < paths_.size(); ++i)
    captions.push_back("&" + std::to_string(i + 1) + "  " + paths_[i]);
  return captions;
}

std::string RecentCookbooks::PathOfCaption(const std::string& caption) {
  // Skips "&n" and its two blanks, which take four characters when n runs from 1 to 4.
  return caption.size() > 4 ? caption.substr(4) : "";
}

void RecentCookbooks::Read(const std::string& path, Ui& ui) {
  paths_.clear();
  if (!FileExists(path)) return;
  try {
    const auto lines = ReadTextLines(path);
    if (lines.empty()) return;
    const std::size_t count = std::stoul(ParseFields(lines[0]).at(0));
    // Stops at the stated count, the end of the file or four paths, whichever comes first; a
    // caption too short to hold a path is dropped.
    for (std::size_t i = 1; i <= count && i < lines.size() && paths_.size() < kMaxEntries; ++i) {
      const std::string p = PathOfCaption(ParseFields(lines[i]).at(0));
      if (!p.empty()) paths_.push_back(p);
    }
  } catch (const FileError& e) {
    ui.Message("Error " + std::to_string(e.number()) +
               " reading or using last-used cookbook list (mrucb.lst).");
  } catch (const std::exception&) {
    ui.Message("Error 13 reading or using last-used cookbook list (mrucb.lst).");
  }
}

void RecentCookbooks::Write(const std::string& path, Ui& ui) const {
  std::vector<std::string> lines = {std::to_string(paths_.size())};
  for (const auto& caption : Captions()) lines.push_back(Quoted(caption));
  try {
    WriteTextLinesAtomic(path, lines);
  } catch (const FileError& e) {
    // After a failed write the file is removed, and a failure to remove it is ignored. The next
    // Read then finds no file and starts with an empty list.
    ui.Message("Error " + std::to_string(e.number()) +
               " opening or reading last-used cookbook list for menu (mrucb.lst).");
    try {
      RemoveFile(path);
    } catch (const FileError&) {
    }
  }
}

}  // namespace mj
