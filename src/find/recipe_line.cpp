/*
 * Builds and reads back the recipe-list line: a name cut or padded to kRecipeNameWidth, the
 * separator and the recipe number. RecipeNumberOf takes the number after the first separator.
 * ParseRecipeLine adds the trimmed name and splits off a leading bracketed cookbook name.
 * BracketedCookbookPath turns that name into a ".qkf" path in the open cookbook's folder.
 * OpenLineCookbook loads that cookbook, or the list's own, through LoadCookbook only when it
 * differs from the open one.
 */
#include "find/recipe_line.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "app/app_state.h"
#include "app/context.h"
#include "base/cp1252.h"
#include "base/paths.h"
#include "base/text.h"
#include "store/cookbook.h"
#include "store/limits.h"
#include "store/recipe_index.h"

namespace mj {

std::string PaddedRecipeName(std::string_view name) {
  // substr keeps at most the first kRecipeNameWidth characters, and resize pads shorter names with
  // blanks, so the separator always starts at the same column: "Soup" becomes "Soup" followed by
  // 56 blanks.
  std::string padded(name.substr(0, kRecipeNameWidth));
  padded.resize(kRecipeNameWidth, ' ');
  return padded;
}

std::string RecipeLine(std::string_view name, int number) {
  std::string line = PaddedRecipeName(name);
  line += kRecipeNumberSeparator;
  line += std::to_string(number);
  return line;
}

std::string RecipeLine(const RecipeIndexEntry& entry, int number) {
  return RecipeLine(entry.name, number);
}

std::optional<int> RecipeNumberOf(std::string_view line) {
  const std::size_t at = line.find(kRecipeNumberSeparator);
  if (at == std::string_view::npos) return std::nullopt;
  // A name ending in a tab leaves it before the number.
  std::string_view digits = line.substr(at + kRecipeNumberSeparator.size());
  // Skips leading tabs and blanks. The min keeps remove_prefix in range when the rest is all
  // whitespace, because find_first_not_of then gives npos.
  digits.remove_prefix(std::min(digits.find_first_not_of("\t "), digits.size()));
  digits = TrimView(digits);
  int number = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The whole trimmed rest must be digits forming a number of at least 1, so "0", "-3", "12a" and
  // an overflowing value all give nullopt.
  if (ec != std::errc() || end != digits.data() + digits.size() || number < 1) return std::nullopt;
  return number;
}

std::optional<ParsedRecipeLine> ParseRecipeLine(std::string_view line) {
  const std::optional<int> number = RecipeNumberOf(line);
  if (!number) return std::nullopt;
  ParsedRecipeLine parsed;
  parsed.number = *number;
  // The name is everything before the first separator, trimmed, so the padding blanks are dropped.
  parsed.name = Trim(line.substr(0, line.find(kRecipeNumberSeparator)));
  const std::size_t close = parsed.name.find(']');
  // Only a name that starts with '[' and has a ']' is split: "[Desserts] Pie" gives cookbookName
  // "Desserts" and name "Pie".
  if (StartsWith(parsed.name, "[") && close != std::string::npos) {
    parsed.cookbookName = parsed.name.substr(1, close - 1);
    parsed.name = Trim(std::string_view(parsed.name).substr(close + 1));
  }
  return parsed;
}

std::string BracketedCookbookPath(const std::string& currentQkf, const std::string& cookbookName) {
  const std::string folder = DirOnly(currentQkf);
  const std::string exact = JoinPath(folder, cookbookName + ".qkf");
  if (FileExists(exact)) return exact;
  const std::string wanted = LowerCase(cookbookName + ".qkf");
  std::error_code ec;
  // With the error_code overload a folder that cannot be read yields no entries, and the exact
  // path is returned. An empty folder is searched as the current directory.
  for (const auto& entry : std::filesystem::directory_iterator(folder.empty() ? "." : folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (LowerCase(name) == wanted && entry.is_regular_file(ec)) return JoinPath(folder, name);
  }
  // No match in any letter case still returns the exact path, so the caller's load reports the
  // missing file.
  return exact;
}

bool OpenLineCookbook(Context& ctx, const ParsedRecipeLine& line, const std::string& listCookbook) {
  const std::string& current = ctx.state.cookbook.paths.qkf;
  const std::string wanted =
      line.cookbookName.empty() ? listCookbook : BracketedCookbookPath(current, line.cookbookName);
  // No bracket and no list cookbook, or a path equal as text to the open one, needs no load and
  // counts as success.
  if (wanted.empty() || wanted == current) return true;
  return LoadCookbook(ctx, ListMode::kNoList, wanted, Show::kShow);
}

}  // namespace mj
