#pragma once
// The line-by-line reading the line-oriented recipe-text readers are built
// on: a recipe runs from the line after its start line up to the next
// recipe's start line or the end of the file, and a failed recipe is read
// through to there so that its lines all go to the failed-import file.
#include <optional>
#include <string>
#include <string_view>

#include "store/recipe.h"
#include "transfer/import_reader.h"

namespace mj {

class ImportLines;

bool IsBlankLine(std::string_view line);

// The line with its tabs expanded to stops of 8, as an editor shows it:
// the line itself when it holds none, else `expanded`, which is reused.
// Each tab's columns are filled with `fill`.
std::string_view ExpandTabs(std::string_view line, std::string& expanded, char fill = ' ');

// "---- Sauce ----" from the text after a heading's leading dashes: further
// dashes dropped, the rest up to the next "-" in capitals, blanks kept,
// between "----". nullopt when no "-" closes it.
std::optional<std::string> DashedHeading(std::string_view afterDashes);

// Adds a continuation line's text, control characters dropped, to the
// preparation of `last` when it has one, else to its ingredient text, cut
// to the field's width.
void ContinueIngredient(IngredientLine& last, std::string_view more);

// Whether the recipe has room for another ingredient line; sets the line
// count flag ">100  " when not.
bool HasRoomForLine(ReadResult& result);

// Stores the directions text in records; sets the directions flag
// ">200lines" and gives false when it needs more than a recipe holds.
bool StoreImportDirections(std::string_view text, ReadResult& result);

void MarkFailed(ReadResult& result);

// One recipe being read. Every line comes from `lines`, which keeps them
// for the failed-import file.
class RecipeTextReader {
 protected:
  explicit RecipeTextReader(ImportLines& lines) : lines_(lines) {}

  // The next line of the recipe; false at the end of the file or at the
  // next recipe's start line, which is kept for the run.
  bool ReadLine();
  // The next non-blank line of the recipe; false at its end.
  bool ReadNonBlankLine();
  // The title from line_; a bad one fails the recipe with its text in the
  // status line.
  bool ReadTitle();
  // The recipe read whole.
  ReadResult Finish();
  // The failed recipe's text runs up to the next recipe's start line.
  ReadResult Fail();

  Recipe& recipe() { return result_.recipe.recipe; }

  ImportLines& lines_;
  ReadResult result_;
  std::string line_;
  bool ended_ = false;
  // line_ was read ahead and belongs to the next step.
  bool pending_ = false;
};

}  // namespace mj
