#pragma once
// The recipe-list line: wherever a list shows recipes, each line is the
// recipe's 60-character index name, the recipe-number separator (four tabs)
// and the recipe number, so that the number can be found again behind the
// name. Lines of a search over several cookbooks begin with the cookbook's
// name in square brackets and a blank.
#include <optional>
#include <string>
#include <string_view>

namespace mj {

struct Context;
struct RecipeIndexEntry;

inline constexpr std::size_t kRecipeNameWidth = 60;

// The name padded (or cut) to 60 characters, the separator and the number.
std::string RecipeLine(std::string_view name, int number);
std::string RecipeLine(const RecipeIndexEntry& entry, int number);
// The 60-character name alone (lists that need no numbers).
std::string PaddedRecipeName(std::string_view name);

// The number after the first separator; nullopt when the line has no
// separator or no number after it.
std::optional<int> RecipeNumberOf(std::string_view line);

struct ParsedRecipeLine {
  int number = 0;
  std::string name;          // trimmed, without the cookbook in brackets
  std::string cookbookName;  // the bracketed cookbook name; empty for the open cookbook
};

// Splits a line into number, name and bracketed cookbook name. nullopt for a
// line without the separator (or without a number after it).
std::optional<ParsedRecipeLine> ParseRecipeLine(std::string_view line);

// The record-file path of a bracketed cookbook name: the open cookbook's
// folder, the name and ".qkf". The name is looked up as written first; a
// file of that name in another letter case (captions show stems in upper
// case) is taken when the exact one does not exist.
std::string BracketedCookbookPath(const std::string& currentQkf, const std::string& cookbookName);

// Makes the cookbook a parsed line stands for the open one, opening it
// quietly (no recipe list) when it is not: the bracketed cookbook, or else
// `listCookbook`, the cookbook the list was filled from. False after the
// message when it cannot be opened.
bool OpenLineCookbook(Context& ctx, const ParsedRecipeLine& line, const std::string& listCookbook);

}  // namespace mj
