#pragma once
// The tagged card file: each recipe of a card print job as a block of lines
// already cut to the card's column width, from which the cards are laid out.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mj {

struct Folders;
struct PrintedRecipe;

inline constexpr std::string_view kCardFileName = "j1z3x7qv.txt";
inline constexpr std::string_view kCardRecipeStart = "=qk==start of recipe==qk=";
inline constexpr std::string_view kCardIngredientsStart = "=qk--start of ingredients--qk=";
inline constexpr std::string_view kCardDirectionsStart = "=qk--start of directions--qk=";
inline constexpr std::string_view kCardRecipeEnd = "=qk==end of recipe==qk=";

// Where the card file is written: the program folder when it is writable,
// else beside the user folder.
std::string CardFilePath(const Folders& folders);

// The directions cut into lines of `width` characters for a card: single
// line breaks and runs of blanks are one blank, and each numbered step
// ("... well. 2. Bake") starts a line of its own.
std::vector<std::string> CardDirectionLines(const std::string& directions, std::size_t width);

// The recipe's block, from its start marker to its end marker.
std::vector<std::string> CardBlockLines(const PrintedRecipe& printed, std::size_t width);

}  // namespace mj
