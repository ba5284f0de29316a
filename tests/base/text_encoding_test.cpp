/*
 * Tests conversion between UTF-8 and Windows-1252, case mapping of Windows-1252 letters, splitting
 * text into lines, and splitting a line into quoted and bare comma-separated fields.
 */
#include <gtest/gtest.h>

#include "base/cp1252.h"
#include "base/fields.h"
#include "base/text_file.h"

namespace mj {
namespace {

TEST(Cp1252, RoundTripsEveryAssignedByte) {
  std::string all;
  // The loop covers bytes 1 to 255, so a zero byte is not part of the round trip.
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, ConvertsTheCharactersCooksType) {
  struct Case {
    std::string utf8, cp1252;
  } cases[] = {
      {"\xC2\xB0"
       "F",
       "\xB0"
       "F"},  // degree sign
      {"cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
       "e",
       "cr\xE8me br\xFBl\xE9"
       "e"},
      {"\xE2\x82\xAC"
       "5",
       "\x80"
       "5"},  // euro sign lives in 0x80..0x9F
      {"\xE2\x80\x9Cquoted\xE2\x80\x9D", "\x93quoted\x94"},
      {"\xE4\xB8\xAD", "?"},  // not in Windows-1252
      {"\xC3", "?"},          // cut sequence
  };
  // Characters without a Windows-1252 byte and cut UTF-8 sequences both become a question mark.
  for (const auto& c : cases) EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
}

TEST(Cp1252, ExternalTextIsConvertedOnlyWhenItIsUtf8) {
  EXPECT_EQ(ExternalToCp1252("caf\xC3\xA9"), "caf\xE9");
  // Text that is not valid UTF-8 is kept as it is.
  EXPECT_EQ(ExternalToCp1252("caf\xE9"), "caf\xE9");  // already Windows-1252
  EXPECT_EQ(ExternalToCp1252("plain"), "plain");
}

TEST(Cp1252, CaseMappingCoversAccentedLetters) {
  EXPECT_EQ(LowerCase("CR\xC8ME \x8A"), "cr\xE8me \x9A");
  EXPECT_EQ(UpperCase("cr\xE8me \xFF"), "CR\xC8ME \x9F");
  EXPECT_EQ(LowerCase("\xD7"), "\xD7");  // the multiplication sign has no case
}

TEST(TextLines, AcceptEveryLineEnd) {
  // CR LF counts as one line end, a final line end adds no empty line, and an empty line between
  // two ends is kept.
  EXPECT_EQ(SplitLines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(SplitLines("a\r\n\r\nb\r\n"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_TRUE(SplitLines("").empty());
}

TEST(Fields, ReadQuotedAndBareFieldsInOrder) {
  struct Case {
    std::string line;
    std::vector<std::string> fields;
  } cases[] = {
      {R"("frmQKMDI",0.1,0.25,0,0)", {"frmQKMDI", "0.1", "0.25", "0", "0"}},
      {R"("view prices, aisles","12632256")", {"view prices, aisles", "12632256"}},
      {R"(  "a" , 5 ,"")", {"a", "5", ""}},
      {"4", {"4"}},
  };
  // Blanks around fields are dropped, quotes are removed, and a comma inside quotes stays in the
  // field.
  for (const auto& c : cases) EXPECT_EQ(ParseFields(c.line), c.fields) << c.line;
}

}  // namespace
}  // namespace mj
