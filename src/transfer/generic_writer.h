#pragma once
// The program's own export layout ("@@@@@ Marjolet Export Format") of one
// recipe, which the generic-text import reads back.
#include <string>

#include "transfer/export_settings.h"
#include "transfer/portable_recipe.h"

namespace mj {

class Ui;

// `CvrtQK2Gen`: appends the recipe's lines, each ending in CR LF, to `out`.
// With `noLineBreaks` the directions go out as one item whose single line
// breaks became blanks, so a word processor can rewrap them. A quantity over
// 7 characters stops the recipe after the message, as in the Meal-Master
// layout; the lines already appended stay.
void CvrtQK2Gen(const PortableRecipe& r, const ExportSettings& s, bool noLineBreaks, Ui& ui,
                std::string& out);

}  // namespace mj
