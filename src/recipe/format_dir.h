#pragma once
// Directions wrapped for reading: the views, the exports and the printed
// recipe all show the joined directions text as lines of at most 75
// characters, cut between words.
#include <string>
#include <string_view>
#include <vector>

namespace mj {

class Ui;

// `FormatDir`: every line break starts a new line; a longer line is cut at the
// last blank within 75 characters (hard at 75 when it has none); empty lines
// stay; each line is trimmed and trailing blank lines are dropped. Past 200
// lines the rest is dropped after "In FormatDir, #lines exceeds limit (200
// max.). Truncating...".
std::vector<std::string> FormatDir(std::string_view text, Ui& ui);
// The same lines without the limit, for views that show every line.
std::vector<std::string> WrapDirections(std::string_view text);

// Where a line longer than `width` is cut: moved left until one side of the
// cut is a blank, as long as the first piece still holds a blank; hard at
// `width` when it holds none. The export writers wrap ingredient texts the
// same way.
std::size_t WrapCut(std::string_view line, std::size_t width);

}  // namespace mj
