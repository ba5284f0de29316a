// What a reader may pass over between recipes without a word, and what it
// must report.
#include <gtest/gtest.h>

#include "transfer/text_between_recipes.h"

namespace mj {
namespace {

// Each of these lines must be classed as passable between recipes: blank or whitespace-only lines,
// a lone control character, runs of one repeated mark, mail and message headers, signature lines
// and closing banners. The streamed line names any case that fails.
TEST(TextBetweenRecipes, BlankLinesRulesHeadersAndBannersSayNothing) {
  for (const char* line : {
           "",
           "   \t",
           "\x1A",
           "~~~~~~~~~~~~~~~~~~~~~~~~~~",
           "MMMMM",
           "From: Tom Barrow <tbarrow@example.com>",
           "Subject: Re: soups for a cold week",
           "X-Mailer: Eudora 3.0",
           "Message-ID: <1998031322@example.com>",
           "From tbarrow@example.com Fri Mar 13 22:01:10 1998",
           "--- Blue Wave/DOS v2.12",
           "--- Msg #2207 of 2240  From: JANET WILKES   To: ALL   Re: RICE ---",
           " * Origin: The Recipe Box BBS (1:234/56)",
           "SEEN-BY: 234/56 234/57",
           "\x01MSGID: 1:234/56 5f3a2b10",
           "=== end of archive ===",
           "----- Forwarded message -----",
           "End of Recipes Digest V3 #41",
       })
    EXPECT_TRUE(IsBlankOrHeaderLine(line)) << line;
}

// Plain prose, a lone name, and lines that only look like headers ("Note:", "Serves:", a leading
// "==") or like an ingredient must count as text.
TEST(TextBetweenRecipes, AnyOtherLineIsTextOfItsOwn) {
  for (const char* line : {
           "Here is the black bean one I promised.",
           "Tom",
           "Note: serve it cold.",
           "From the kitchen of Mary Ellen Smith",
           "Serves: 4",
           "== a heading",
           "1/2 c  Sugar",
       })
    EXPECT_FALSE(IsBlankOrHeaderLine(line)) << line;

  // FirstTextLine passes over the blank line and the Subject header and returns the third line.
  // Limited by std::span to the first two lines, it finds no text and yields nullopt.
  const std::string lines[] = {"", "Subject: pies", "Bake at 350F.", "Tom"};
  EXPECT_EQ(FirstTextLine(lines), "Bake at 350F.");
  EXPECT_EQ(FirstTextLine(std::span(lines, 2)), std::nullopt);
}

}  // namespace
}  // namespace mj
