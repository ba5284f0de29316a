#pragma once
// The search string: parsing it into keywords (phrases in double quotation
// marks, commas or blanks between words), the parsing preview the user may
// confirm, and loading it from a keyword file.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mj {

class Ui;

inline constexpr std::size_t kMaxKeywords = 100;

// The search string as it is used: lower-cased and trimmed.
std::string NormalizeSearchString(std::string_view searchString);

// What a search string gives.
struct ParsedKeywords {
  // False when the search must not go on: a malformed string or more than
  // 100 keywords (the message has been shown), or the preview answered No.
  bool go = false;
  std::vector<std::string> keywords;  // lower case; pieces kept as typed, blanks included
};

// `ParseKeywords`: the normalized string split into keywords. Quotation
// marks must pair up, with something between them and not one pair right
// after another; with quotes, blanks outside phrases and the quotes
// themselves separate keywords, otherwise commas do when there are any and
// blanks when not. Pieces that are blank are dropped, the others kept
// untrimmed (" sugar" matches only where a blank precedes "sugar"). With
// `showParsing` the user is asked to confirm the keywords (Yes/No).
ParsedKeywords ParseKeywords(bool showParsing, std::string_view searchString, Ui& ui);

// The question of the parsing preview: "MJT will search for N string(s):",
// the keywords each after a "/" with a closing "/" (a line break before
// every tenth), and "Continue?".
std::string KeywordParsingText(const std::vector<std::string>& keywords);

// A keyword file's lines trimmed and joined with single blanks, checked by
// parsing (without the preview). nullopt after the message when the file
// cannot be read, holds more than 100 lines, is not text, or gives a
// malformed search string. UTF-8 content is converted to core text.
std::optional<std::string> ReadKeywordFile(const std::string& path, Ui& ui);

// The "..." command: asks for a keyword file ("Provide Filename for Search
// Keywords", default extension "txt", starting in `folder`) and reads it.
// nullopt when cancelled (silently) or refused (after the message).
std::optional<std::string> BrowseKeywordFile(const std::string& folder, Ui& ui);

}  // namespace mj
