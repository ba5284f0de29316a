#include "transfer/text_between_recipes.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "base/cp1252.h"
#include "base/text.h"

namespace mj {
namespace {

// Header names, lower-cased, of mail, news and FidoNet echo messages and of
// the archives recipe collections were posted to.
constexpr std::array<std::string_view, 29> kHeaderNames = {
    "from",         "to",
    "cc",           "subject",
    "date",         "newsgroups",
    "message-id",   "path",
    "organization", "lines",
    "references",   "reply-to",
    "sender",       "received",
    "return-path",  "mime-version",
    "content-type", "content-transfer-encoding",
    "xref",         "nntp-posting-host",
    "followup-to",  "distribution",
    "approved",     "expires",
    "archive-name", "posted-by",
    "seen-by",      "area",
    "msgid"};

bool HoldsLetterOrDigit(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// "Name: value" with a known name or any "X-" name; FidoNet kludge lines
// begin with a control character.
bool IsMessageHeader(std::string_view text) {
  if (!text.empty() && static_cast<unsigned char>(text.front()) < ' ') return true;
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  const std::string name = LowerCase(text.substr(0, colon));
  if (name.find(' ') != std::string::npos) return false;
  return StartsWith(name, "x-") ||
         std::find(kHeaderNames.begin(), kHeaderNames.end(), name) != kHeaderNames.end();
}

// "From jane@example.org Sat Jan  3 01:05:34 1998", the line a mailbox
// puts before every message.
bool IsMailboxFromLine(std::string_view text) {
  if (!StartsWith(text, "From ")) return false;
  const std::string_view sender = text.substr(5, text.find(' ', 5) - 5);
  return Contains(sender, "@") || Contains(sender, "!");
}

// The tear line ("--- GoldED 2.50") and origin line of an echo message.
bool IsEchoTrailer(std::string_view text) {
  return text == "---" || StartsWith(text, "--- ") || StartsWith(text, "* Origin:");
}

// An archive's banner between two rules of the same character ("=== end of
// archive ===", "----- Forwarded message -----") and a mail digest's
// trailer ("End of Recipes Digest V3 #41").
bool IsArchiveBanner(std::string_view text) {
  constexpr std::size_t kRule = 3;
  const auto ruled = [&](char c) {
    return std::ispunct(static_cast<unsigned char>(c)) != 0 && text.back() == c &&
           text.find_first_not_of(c) >= kRule &&
           text.size() - 1 - text.find_last_not_of(c) >= kRule;
  };
  return (text.size() > 2 * kRule && ruled(text.front())) ||
         (StartsWith(text, "End of ") && Contains(text, "Digest"));
}

}  // namespace

bool IsBlankOrHeaderLine(std::string_view line) {
  const std::string_view text = TrimView(line);
  return !HoldsLetterOrDigit(text) || IsMessageHeader(text) || IsMailboxFromLine(text) ||
         IsEchoTrailer(text) || IsArchiveBanner(text) || text == "MMMMM";
}

std::optional<std::string_view> FirstTextLine(std::span<const std::string> lines) {
  for (const std::string& line : lines)
    if (!IsBlankOrHeaderLine(line)) return TrimView(line);
  return std::nullopt;
}

}  // namespace mj
