#pragma once
// Directions as paragraphs that another program (a word processor) or a
// narrow column (an index card) wraps again.
#include <string>

namespace mj {

// Single line breaks become blanks and runs of blanks one blank; a break of
// two or more carriage returns stays as it is, with its line feeds.
std::string UnbrokenDirections(const std::string& text);

}  // namespace mj
