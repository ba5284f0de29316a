#pragma once
// Line-oriented text files: read with CR LF, LF or a lone CR as line end,
// written with CR LF through a temporary file renamed over the target.
#include <string>
#include <string_view>
#include <vector>

namespace mj {

// Throws FileError.
std::string ReadWholeFile(const std::string& path);
std::vector<std::string> ReadTextLines(const std::string& path);
std::vector<std::string> SplitLines(std::string_view content);

// Writes the lines, each ended by CR LF, to a temporary file in the same
// folder and renames it over the target. Throws FileError; the
// target is then unchanged.
// `tempPath` names the temporary file where the program has a name for it.
void WriteTextLinesAtomic(const std::string& path, const std::vector<std::string>& lines,
                          const std::string& tempPath = "");
// The same for raw bytes.
void WriteFileAtomic(const std::string& path, std::string_view bytes,
                     const std::string& tempPath = "");

}  // namespace mj
