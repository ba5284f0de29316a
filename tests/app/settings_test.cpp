/*
 * Checks the settings file code: SetIniValue rewriting one key line inside a named section,
 * ReadSettings parsing key=value lines, the yes/no flag tests of Settings, and Readini pulling one
 * key from an older file. Each test works in a fresh temporary folder and reads the shown messages
 * back from a scripted UI.
 */
#include <gtest/gtest.h>

#include "app/settings.h"
#include "base/text_file.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

namespace mj {
namespace {

using Lines = std::vector<std::string>;

// One SetIniValue case: the file before, the section and key to set, the lines expected after, and
// the messages expected.
struct SetIniCase {
  const char* name;
  Lines before;
  const char* section;
  const char* key;
  Lines after;
  std::vector<std::string> messages;
};

// Lets gtest print a failing case by its name.
void PrintTo(const SetIniCase& c, std::ostream* os) {
  *os << c.name;
}

class SetIniValueTest : public testing::TestWithParam<SetIniCase> {};

TEST_P(SetIniValueTest, RewritesTheKeyLine) {
  const SetIniCase& c = GetParam();
  test::TempDir dir;
  test::ScriptedUi ui;
  const std::string ini = dir.File("mjt.ini");
  WriteTextLinesAtomic(ini, c.before);
  // The key is passed with its '=', and the message for a missing line is built from the bare key.
  EXPECT_TRUE(
      SetIniValue(ini, c.section, std::string(c.key) + "=", "v", MissingLineMessage(c.key), ui));
  EXPECT_EQ(ReadTextLines(ini), c.after);
  EXPECT_EQ(ui.MessageTexts(), c.messages);
  // The rewrite leaves no temporary file beside the ini file.
  EXPECT_FALSE(test::TempDir::Exists(dir.File("mjtini.tmp")));
}

// A key missing from its section is inserted at the section's end with a message, but appended
// silently when the section is the last one. A missing section changes nothing, and the same key
// in a later section is rewritten too.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetIniValueTest,
    testing::Values(SetIniCase{"present",
                               {"[Paths]", "StartCookBook=old", "[Settings]", "Toolbar=none"},
                               "[Paths]",
                               "StartCookBook",
                               {"[Paths]", "StartCookBook=v", "[Settings]", "Toolbar=none"},
                               {}},
                    SetIniCase{
                        "missing from its section",
                        {"[Paths]", "LastMenu=", "[Settings]", "Toolbar=none"},
                        "[Paths]",
                        "StartCookBook",
                        {"[Paths]", "LastMenu=", "StartCookBook=v", "[Settings]", "Toolbar=none"},
                        {"StartCookBook= line not found in mjt.ini"}},
                    SetIniCase{"missing from the last section",
                               {"[Paths]", "[Printing]", "FontName=x"},
                               "[Printing]",
                               "OmitCBID",
                               {"[Paths]", "[Printing]", "FontName=x", "OmitCBID=v"},
                               {}},
                    SetIniCase{"section missing",
                               {"[Paths]", "StartCookBook=a"},
                               "[Printing]",
                               "OmitCBID",
                               {"[Paths]", "StartCookBook=a"},
                               {}},
                    SetIniCase{"later duplicate lines",
                               {"[Settings]", "Toolbar=a", "[Printing]", "Toolbar=b"},
                               "[Settings]",
                               "Toolbar",
                               {"[Settings]", "Toolbar=v", "[Printing]", "Toolbar=v"},
                               {}}),
    [](const auto& info) {
      // Turns each case name into a legal gtest name: "missing from its section" becomes
      // "missing_from_its_section".
      std::string n = info.param.name;
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(SetIniValue, AFailedRewriteLeavesTheFileAsItWas) {
  test::TempDir dir;
  test::ScriptedUi ui;
  const std::string ini = dir.File("mjt.ini");
  // The file was never written, so the rewrite fails with error 53 and nothing is created.
  EXPECT_FALSE(SetIniValue(ini, "[Paths]", "StartCookBook=", "v", "", ui));
  EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{"Error 53 rewriting mjt.ini file. "});
}

TEST(ReadSettings, ReadsKeyLinesAndReportsUnknownOnes) {
  test::TempDir dir;
  test::ScriptedUi ui;
  const std::string ini = dir.File("mjt.ini");
  // Spaces around keys and values are trimmed. Blank lines and lines without '=' pass silently;
  // only the unknown key Colour is reported.
  WriteTextLinesAtomic(ini, {"", "Toolbar = none", "QuickFill=no", "StartCookBook=/a[1]/b.qkf",
                             "no equals sign", "Colour=red", "  UseLastCookBook  =  yes  "});
  Settings settings;
  ReadSettings(ini, settings, ui);
  EXPECT_EQ(settings.Get("Toolbar"), "none");
  EXPECT_EQ(settings.Get("QuickFill"), "no");
  EXPECT_EQ(settings.Get("StartCookBook"), "");  // a line holding "[" is never a key line
  EXPECT_TRUE(settings.IsYes("UseLastCookBook"));
  EXPECT_EQ(settings.Get("ImpExpDupeCheck"), "yes");  // default kept
  EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{"Error reading mjt.ini file... \r\r"
                                                        "Unrecognizable entry:\r\rColour=red"});
}

TEST(Settings, FlagsAskYesOrNotNo) {
  Settings s;
  EXPECT_FALSE(s.IsYes("TransferNewCat"));
  EXPECT_TRUE(s.IsNotNo("TransferNewCat"));  // empty counts as "not no"
  s.Set("TransferNewCat", "no");
  EXPECT_FALSE(s.IsNotNo("TransferNewCat"));
}

TEST(Readini, ReadsOneKeyOfAnOlderFile) {
  test::TempDir dir;
  test::ScriptedUi ui;
  const std::string ini = dir.File("old.ini");
  // The value comes back without its surrounding spaces. A line with an empty value or no line at
  // all gives an empty result and a message ending in the third argument.
  WriteTextLinesAtomic(ini, {"[Paths]", "StartCookBook= c:\\mjt\\cook.qkf ", "LastMenu="});
  EXPECT_EQ(Readini(ini, "StartCookBook=", "StartCookBook", ui), "c:\\mjt\\cook.qkf");
  // A found value raises no message.
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(Readini(ini, "LastMenu=", "", ui), "");
  EXPECT_EQ(Readini(ini, "Toolbar=", "Toolbar", ui), "");
  EXPECT_EQ(ui.MessageTexts(),
            (std::vector<std::string>{"Error in Readini... ", "Error in Readini... Toolbar"}));
}

}  // namespace
}  // namespace mj
