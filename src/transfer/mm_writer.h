#pragma once
// The Meal-Master text layout of one recipe.
#include <string>

#include "transfer/export_settings.h"
#include "transfer/portable_recipe.h"

namespace mj {

class Ui;

// `CvrtQK2MM`: appends the recipe's lines, each ending in CR LF, to `out`.
// A quantity over 7 characters does not fit the layout: the recipe stops
// there after the message, and the lines already appended stay, as they
// would in a file.
void CvrtQK2MM(const PortableRecipe& r, const ExportSettings& s, Ui& ui, std::string& out);

}  // namespace mj
