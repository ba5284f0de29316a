/*
 * Tests the cookbook name helpers: generated numbered names, numbering of a taken stem, checks of
 * a typed name, and checks of a chosen file. Names are taken by creating empty files in a
 * temporary folder. Each check case uses its own ui, so its messages are compared alone. A refusal
 * must produce exactly one message.
 */
#include <gtest/gtest.h>

#include "base/text_file.h"
#include "store/cookbook_names.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

namespace mj {
namespace {

// Only the file's existence matters to these helpers, so it stays empty.
void Touch(const std::string& path) {
  WriteFileAtomic(path, "");
}

TEST(GetUniqueFNam, ProposesTheFirstFreeNumber) {
  test::TempDir dir;
  test::ScriptedUi ui;
  // The first free number is 0001. Once cook0001.qkf exists, the next call skips to 0002.
  EXPECT_EQ(GetUniqueFNam("cook", 8, dir.File("x.qkf"), ".qkf", ui), dir.File("cook0001.qkf"));
  Touch(dir.File("cook0001.qkf"));
  EXPECT_EQ(GetUniqueFNam("cook", 8, dir.File("x.qkf"), ".qkf", ui), dir.File("cook0002.qkf"));
}

TEST(GetUniqueFNam, ShortensTheBaseWordOnceNinetyNineAreTaken) {
  test::TempDir dir;
  test::ScriptedUi ui;
  for (int k = 1; k <= 99; ++k) {
    char name[32];
    std::snprintf(name, sizeof name, "cook%04d.qkf", k);
    Touch(dir.File(name));
  }
  // With cook0001 to cook0099 all taken, the base is cut to "coo" and the number gets five digits:
  // coo00001. No message is given.
  EXPECT_EQ(GetUniqueFNam("cook", 8, dir.File("x.qkf"), ".qkf", ui), dir.File("coo00001.qkf"));
  EXPECT_TRUE(ui.messages.empty());
}

TEST(NextUniqueName, NumbersTheStemWhenTheNameIsTaken) {
  test::TempDir dir;
  test::ScriptedUi ui;
  // A free name comes back as it was.
  EXPECT_EQ(NextUniqueName(dir.File("family.qkf"), ui).path, dir.File("family.qkf"));
  Touch(dir.File("holidays.qkf"));
  Touch(dir.File("holiday1.qkf"));
  // holidays.qkf and holiday1.qkf are taken, so the stem loses its last character and takes the
  // next number: holiday2.
  const UniqueName next = NextUniqueName(dir.File("holidays.qkf"), ui);
  EXPECT_EQ(next.path, dir.File("holiday2.qkf"));
  EXPECT_EQ(next.stem, "holiday2");
}

struct NameCase {
  NameMode mode;
  std::string name;
  std::string message;  // empty: accepted
};

TEST(CheckCookbookName, RefusesWithTheFirstRuleThatApplies) {
  const std::string uncheck =
      "If you want to use long file names for cookbooks, you must\runcheck the 'annotation' "
      "option in Tools... Options... Cookbooks tab";
  // "a@b?" holds two refused characters but gets a single message, about '@'. A drive-like "c:"
  // and a backslash both count as a path. A name with a space passes in long mode but not in short
  // mode.
  const NameCase cases[] = {
      {NameMode::kShort, "my book",
       "Spaces ' ' are not allowed in cookbook filename in annotation mode.\r\r" + uncheck},
      {NameMode::kLong, "my book", ""},
      {NameMode::kLong, "c:book", "Enter only a filename prefix, not a path."},
      {NameMode::kLong, "a\\b", "Enter only a filename prefix, not a path."},
      {NameMode::kLong, "a@b?", "The character '@' is not allowed in cookbook filename."},
      {NameMode::kLong, "a?b", "The character '?' is not allowed in cookbook filename."},
      {NameMode::kLong, "a^b", "The character '^' is not allowed in cookbook filename."},
      {NameMode::kLong, "a\t\t\t\tb", "Tabs are not allowed in cookbook filename."},
      {NameMode::kLong, "   ", "Blank filename is not allowed."},
      {NameMode::kLong, "a/b", "Slashes '/' are not allowed in cookbook filename."},
      {NameMode::kLong, "a\"b", "Quotes '\"' are not allowed in cookbook filename."},
      {NameMode::kShort, "cookbook", ""},
  };
  for (const auto& c : cases) {
    test::ScriptedUi ui;
    // The check returns true exactly when no message is expected.
    EXPECT_EQ(CheckCookbookName(c.mode, c.name, ui), c.message.empty()) << c.name;
    EXPECT_EQ(ui.MessageTexts(),
              c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message})
        << c.name;
  }
}

TEST(CheckFileChoice, RefusesWithTheFirstRuleThatApplies) {
  test::TempDir dir;
  const std::string open = dir.File("open.qkf");
  const std::string other = dir.File("other.QKF");
  Touch(open);
  Touch(other);
  // Surrounding spaces are trimmed before the "already open" comparison. An empty choice fails on
  // the extension rule. An upper-case .QKF is accepted.
  struct Case {
    std::string chosen, message;
  } cases[] = {
      {open, "That cookbook is already open."},
      {" " + open + " ", "That cookbook is already open."},
      {dir.File("notes.txt"), "File must have .qkf extension."},
      {"", "File must have .qkf extension."},
      {dir.File("gone.qkf"), "File:\r\r" + dir.File("gone.qkf") + "\r\rdoes not exist."},
      {other, ""},
  };
  for (const auto& c : cases) {
    test::ScriptedUi ui;
    EXPECT_EQ(CheckFileChoice("cookbook", c.chosen, open, "qkf", ui), c.message.empty())
        << c.chosen;
    EXPECT_EQ(ui.MessageTexts(),
              c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message})
        << c.chosen;
  }
}

}  // namespace
}  // namespace mj
