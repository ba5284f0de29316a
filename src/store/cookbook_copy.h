#pragma once
// A new cookbook written recipe by recipe beside the open one: a defrag's
// fresh copy, a salvage. It has tables of its own, so the program's open
// cookbook stays exactly as it is until the copy is complete.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_state.h"
#include "store/recipe_writer.h"

namespace mj {

class CookbookCopy {
 public:
  // Writes an empty cookbook at `path`: the header with `note`, the category
  // list and an empty category index. Companion files an earlier cookbook of
  // that stem left are removed first. `operation` names the command in a
  // failure message. nullptr after the message.
  static std::unique_ptr<CookbookCopy> Create(const std::string& path, const std::string& note,
                                              const std::vector<std::string>& categoryNames,
                                              std::string_view operation, Ui& ui);
  CookbookCopy(const CookbookCopy&) = delete;
  CookbookCopy& operator=(const CookbookCopy&) = delete;

  // As RecipeAppender: false after the message.
  bool Append(Recipe& recipe, const DirectionLines& lines, const RecipeExtras& extras);
  // Makes every recipe appended part of the copy. False after the message.
  bool Finish();
  // Removes every file of the copy: a copy that could not be completed
  // must not stay behind as a cookbook of its own.
  void Discard();

  const CookbookPaths& paths() const { return state_.cookbook.paths; }
  int count() const { return state_.cookbook.NumRecipe; }

 private:
  CookbookCopy(const std::string& path, const std::vector<std::string>& categoryNames, Ui& ui);

  AppState state_;  // only the cookbook: the copy's own tables
  Ui& ui_;
  std::unique_ptr<RecipeAppender> appender_;
};

// The file name's part before its extension, as written (FileStem gives it
// in capitals).
std::string StemAsWritten(const std::string& path);

// A record file path in `folder` whose whole file set is free (no file of
// the set, no journal): `stem` + ".qkf", else with 2, 3, ... after the stem.
std::string FreeCookbookPath(const std::string& folder, const std::string& stem);

}  // namespace mj
