/*
 * Turns a typed or loaded search string into keywords. The string is lower-cased and trimmed, its
 * quotation marks are checked, and it is cut into pieces: quoted phrases when it has quotes,
 * otherwise at commas or at blanks. ParseKeywords sets `go` only after every check passes and, if
 * asked, after the user confirms the parsing shown by KeywordParsingText. ReadKeywordFile and
 * BrowseKeywordFile load a keyword file and run it through the same checks.
 */
#include "find/keyword_search_parse.h"

#include <algorithm>

#include "app/file_filters.h"
#include "base/cp1252.h"
#include "base/file_error.h"
#include "base/text.h"
#include "base/text_file.h"
#include "platform/ui.h"

namespace mj {
namespace {

constexpr std::size_t kMaxKeywordFileLines = 100;

// The first fault of the quotation marks, read from left to right: after an
// opening mark the next mark closes the phrase. Empty when they pair up.
std::string QuoteFault(std::string_view text) {
  // The search for the next opening mark starts just after the last closing one. For `"ab""cd"`
  // the first phrase closes at 3, the next mark is at 4, and the adjacent-quotes fault is
  // returned.
  std::size_t previousClose = std::string_view::npos;
  for (std::size_t open = text.find('"'); open != std::string_view::npos;
       open = text.find('"', previousClose + 1)) {
    if (previousClose != std::string_view::npos && open == previousClose + 1)
      return "Search string cannot have two adjacent quotes!";
    const std::size_t close = text.find('"', open + 1);
    if (close == std::string_view::npos)
      return "Leading or trailing quote missing in your search string!";
    if (close == open + 1) return "Search string cannot contain an empty string between quotes!";
    previousClose = close;
  }
  return {};
}

// The string with every separator made a comma: quotes and the blanks
// outside phrases.
std::string QuotedPiecesWithCommas(std::string_view text) {
  // Each quote and each blank outside a phrase becomes a comma, so `red "green pepper" salt`
  // becomes `red,,green pepper,,salt`. The empty pieces between doubled commas are dropped by
  // SplitKeywords.
  std::string out(text);
  bool inPhrase = false;
  for (char& c : out) {
    if (c == '"') {
      inPhrase = !inPhrase;
      c = ',';
    } else if (c == ' ' && !inPhrase) {
      c = ',';
    }
  }
  return out;
}

std::vector<std::string> SplitKeywords(const std::string& text) {
  std::string separated = text;
  // Quotes take precedence over commas, and commas over blanks. Without quotes, a comma anywhere
  // means that blanks stay inside the pieces.
  char separator = ' ';
  if (text.find('"') != std::string::npos) {
    separated = QuotedPiecesWithCommas(text);
    separator = ',';
  } else if (text.find(',') != std::string::npos) {
    separator = ',';
  }
  std::vector<std::string> keywords;
  for (std::string& piece : Split(separated, separator))
    if (!TrimView(piece).empty()) keywords.push_back(std::move(piece));
  return keywords;
}

}  // namespace

std::string NormalizeSearchString(std::string_view searchString) {
  return Trim(LowerCase(searchString));
}

ParsedKeywords ParseKeywords(bool showParsing, std::string_view searchString, Ui& ui) {
  const std::string text = NormalizeSearchString(searchString);
  // `go` stays false on every early return, so the caller searches only when all checks passed.
  ParsedKeywords parsed;
  if (const std::string fault = QuoteFault(text); !fault.empty()) {
    ui.Message(fault);
    return parsed;
  }
  parsed.keywords = SplitKeywords(text);
  // The keyword count is checked after splitting, so blank pieces do not count toward the limit.
  if (parsed.keywords.size() > kMaxKeywords) {
    ui.Message("Max number keywords (100) exceeded!", Icon::kWarning);
    return parsed;
  }
  if (showParsing && ui.AskYesNo(KeywordParsingText(parsed.keywords), Answer::kYes, Icon::kQuestion,
                                 "Keyword Parsing for Search") != Answer::kYes)
    return parsed;
  parsed.go = true;
  return parsed;
}

std::string KeywordParsingText(const std::vector<std::string>& keywords) {
  std::string text = "MJT will search for " + std::to_string(keywords.size()) +
                     " string(s):" + std::string(kBreak);
  for (std::size_t i = 0; i < keywords.size(); ++i) {
    // A kCr is put before the 10th, 20th, ... keyword so that a long list wraps in the question
    // box.
    if ((i + 1) % 10 == 0) text += kCr;
    text += "/" + keywords[i];
  }
  return text + "/" + std::string(kBreak) + "Continue?";
}

std::optional<std::string> ReadKeywordFile(const std::string& path, Ui& ui) {
  std::string content;
  try {
    content = ReadWholeFile(path);
  } catch (const FileError& e) {
    // The message gives the error number, with a note added only for an invalid file name.
    ui.Message(std::to_string(e.number()) + " in cmdBrowse_Click..." +
               (e.number() == kErrBadFileName ? "   Filename is invalid." : ""));
    return std::nullopt;
  }
  // Control characters other than line ends and tabs mean the user picked
  // some other kind of file; its bytes would only make nonsense keywords.
  const bool binary = std::any_of(content.begin(), content.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 && c != '\r' && c != '\n' && c != '\t';
  });
  if (binary) {
    ui.Message("File is not a text file. It is not a valid keyword file.");
    return std::nullopt;
  }
  // The text is converted before it is split, so the 100-line limit counts lines of the converted
  // text.
  const std::vector<std::string> lines = SplitLines(ExternalToCp1252(content));
  if (lines.size() > kMaxKeywordFileLines) {
    ui.Message("File contains over 100 lines. It is not a valid keyword file.");
    return std::nullopt;
  }
  // Trimmed lines are joined with single blanks, so each line acts as blank-separated keywords
  // unless the file uses quotes or commas.
  std::string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) joined += ' ';
    joined += Trim(lines[i]);
  }
  // The joined text goes through the same quote and count checks, and their message is shown,
  // without asking the user to confirm. The caller receives the text, not the keywords.
  if (!ParseKeywords(false, joined, ui).go) return std::nullopt;
  return joined;
}

std::optional<std::string> BrowseKeywordFile(const std::string& folder, Ui& ui) {
  FileDialogRequest request;
  request.title = "Provide Filename for Search Keywords";
  request.folder = folder;
  request.filter = kKeywordFileFilter;
  request.defaultExtension = "txt";
  request.mustExist = true;
  const FileDialogResult chosen = ui.ChooseFile(request);
  if (chosen.cancelled) return std::nullopt;
  return ReadKeywordFile(chosen.name, ui);
}

}  // namespace mj
