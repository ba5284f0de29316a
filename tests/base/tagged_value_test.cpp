/*
 * Tests a tagged value encoding: writers append values to a byte string, and TaggedReader reads
 * them back one at a time, giving each numeric kind as a number with a text form, and giving
 * nothing once the bytes are short or of an unknown kind.
 */
#include "base/tagged_value.h"

#include <gtest/gtest.h>

namespace mj {
namespace {

// Builds a byte string from small integers so tables of bytes read as lists.
std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out.push_back(static_cast<char>(v));
  return out;
}

TEST(TaggedValue, WritesTheLayoutsOfTheListFiles) {
  std::string out;
  PutInt32Tagged(out, 2);
  PutInt16Tagged(out, -1);
  PutTextTagged(out, "Acme");
  PutInt64(out, 4500);
  PutDouble(out, 16.0);
  // The expected string is the five writes joined in call order, with nothing between them.
  EXPECT_EQ(out, Bytes({3,   0,    2,    0, 0, 0, 2, 0, 0xFF, 0xFF, 8, 0, 4, 0, 'A', 'c',  'm',
                        'e', 0x94, 0x11, 0, 0, 0, 0, 0, 0,    0,    0, 0, 0, 0, 0,   0x30, 0x40}));
}

TEST(TaggedValue, ReadsEveryNumericTypeAsANumber) {
  struct Case {
    std::string bytes;
    double number;
    std::string text;
  } cases[] = {
      {Bytes({2, 0, 0xFE, 0xFF}), -2, "-2"},
      {Bytes({3, 0, 0x39, 0x05, 0, 0}), 1337, "1337"},
      {Bytes({4, 0, 0, 0, 0xC0, 0x3F}), 1.5, "1.5"},
      {Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0x30, 0x40}), 16, "16"},
      {Bytes({6, 0, 0x94, 0x11, 0, 0, 0, 0, 0, 0}), 0.45, "0.45"},
  };
  for (const Case& c : cases) {
    TaggedReader reader(c.bytes);
    auto value = reader.Value();
    ASSERT_TRUE(value) << c.text;
    EXPECT_TRUE(value->IsNumber());
    EXPECT_DOUBLE_EQ(value->number, c.number);
    EXPECT_EQ(value->AsText(), c.text);
    // Each case holds one value, so reading it uses up every byte.
    EXPECT_EQ(reader.remaining(), 0u);
  }
}

TEST(TaggedValue, ShortOrUnknownValuesReadAsNothingAndStopTheReader) {
  for (const std::string& bytes :
       {Bytes({3, 0, 1}), Bytes({8, 0, 5, 0, 'a', 'b'}), Bytes({9, 0, 1, 2}), Bytes({8})}) {
    TaggedReader reader(bytes);
    EXPECT_FALSE(reader.Value());
    // A failed read consumes the rest, so the later Int64 read also gives nothing.
    EXPECT_EQ(reader.remaining(), 0u);
    EXPECT_FALSE(reader.Int64());
  }
}

}  // namespace
}  // namespace mj
