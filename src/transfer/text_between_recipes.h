#pragma once
// The lines a reader passes over between one recipe's end line and the next
// recipe: blank lines and what mail, news and archive files put between
// recipes say nothing, but any other text there is the user's and must not
// vanish unseen.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace mj {

// Blank, a rule of dashes or the like, a header line of a mail message, a
// news article, a mailbox or a BBS echo ("Subject: ...", "--- tear line",
// " * Origin: ..."), or an archive's banner or a digest's trailer.
bool IsBlankOrHeaderLine(std::string_view line);

// The first line of `lines` that holds text of its own, trimmed.
std::optional<std::string_view> FirstTextLine(std::span<const std::string> lines);

}  // namespace mj
