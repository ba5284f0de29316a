/*
 * Tests the Hunspell-backed spell engine. FindDictionary and DictionaryFolders choose where the
 * .aff and .dic files come from. HunspellEngine checks words and gives suggestions in the
 * single-byte core text, while the dictionary itself may use another encoding. OpenSpellEngine
 * reports when no dictionary is found. Small dictionaries are written into temporary folders, so
 * most tests do not depend on what is installed; the one test that uses the installed en_US
 * dictionary skips itself when none is found.
 */
#include "platform/hunspell_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "recipe/spell_check.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

namespace mj {
namespace {

void WriteBytes(const std::string& path, const std::string& bytes) {
  // Creates the parent folders, so paths such as "a/en_US.aff" can be written inside a fresh
  // temporary folder.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  FILE* f = std::fopen(path.c_str(), "wb");
  // ASSERT_NE in a void helper returns from the helper on failure, so nothing is written through a
  // null file.
  ASSERT_NE(f, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

// A dictionary of a few words in the given encoding (the words already in it).
DictionaryFiles SmallDictionary(const test::TempDir& dir, const std::string& encoding,
                                const std::vector<std::string>& words) {
  const DictionaryFiles files{dir.File("xx_XX.aff"), dir.File("xx_XX.dic")};
  // The .aff file names the encoding with SET; the .dic file starts with the word count and then
  // holds one word per line.
  WriteBytes(files.aff, "SET " + encoding + "\nTRY abcdefghijklmnopqrstuvwxyz\n");
  std::string dic = std::to_string(words.size()) + "\n";
  for (const std::string& word : words) dic += word + "\n";
  WriteBytes(files.dic, dic);
  return files;
}

bool Has(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

TEST(FindDictionaryTest, TakesTheFirstFolderHoldingBothFiles) {
  test::TempDir dir;
  // Folder "a" has only the .aff file, so it is passed over; "missing" does not exist at all.
  WriteBytes(dir.File("a/en_US.aff"), "");  // no .dic beside it
  WriteBytes(dir.File("b/en_US.aff"), "");
  WriteBytes(dir.File("b/en_US.dic"), "");
  WriteBytes(dir.File("c/en_US.aff"), "");
  WriteBytes(dir.File("c/en_US.dic"), "");
  const std::vector<std::string> folders = {dir.File("missing"), dir.File("a"), dir.File("b"),
                                            dir.File("c")};
  const std::optional<DictionaryFiles> found = FindDictionary(folders, "en_US");
  ASSERT_TRUE(found);
  // "b" is the first folder holding both files, so "c" is never reached.
  EXPECT_EQ(found->aff, dir.File("b/en_US.aff"));
  EXPECT_EQ(found->dic, dir.File("b/en_US.dic"));
  // No folder holds fr_FR, so the result is empty.
  EXPECT_FALSE(FindDictionary(folders, "fr_FR"));
}

TEST(FindDictionaryTest, DicpathFoldersComeBeforeTheSystemOnes) {
  // DICPATH is saved and put back before the checks, so a failing assertion cannot leave it
  // changed for later tests.
  const char* old = std::getenv("DICPATH");
  const std::string saved = old ? old : "";
  ::setenv("DICPATH", "/one::/two", 1);
  const std::vector<std::string> folders = DictionaryFolders();
  if (old)
    ::setenv("DICPATH", saved.c_str(), 1);
  else
    ::unsetenv("DICPATH");
  ASSERT_GE(folders.size(), 3u);
  EXPECT_EQ(folders[0], "/one");
  EXPECT_EQ(folders[1], "/two");
  // The system folder comes right after the DICPATH folders.
  EXPECT_EQ(folders[2], "/usr/share/hunspell");
}

TEST(HunspellEngineTest, CoreTextIsConvertedToTheDictionarysEncodingAndBack) {
  {
    // UTF-8, holding letters of the 0x80-0x9F block of Windows-1252 too.
    test::TempDir dir;
    HunspellEngine engine(SmallDictionary(dir, "UTF-8", {"café", "œuvre"}));
    // Words are passed as core text, which the engine converts before asking Hunspell, so the
    // byte-escaped spellings must match the UTF-8 words in the dictionary.
    EXPECT_TRUE(engine.IsCorrect("caf\xE9"));
    EXPECT_TRUE(engine.IsCorrect("\x9Cuvre"));
    EXPECT_FALSE(engine.IsCorrect("cafe"));
    EXPECT_TRUE(Has(engine.Suggestions("caf\xE8"), "caf\xE9"));
  }
  {
    test::TempDir dir;
    // The same checks against a dictionary stored in ISO8859-1.
    HunspellEngine engine(SmallDictionary(dir, "ISO8859-1", {"caf\xE9", "na\xEFve"}));
    EXPECT_TRUE(engine.IsCorrect("caf\xE9"));
    EXPECT_TRUE(engine.IsCorrect("na\xEFve"));
    // Latin-1 cannot hold the oe ligature, so the dictionary cannot know it.
    EXPECT_FALSE(engine.IsCorrect("\x9Cuvre"));
    EXPECT_TRUE(Has(engine.Suggestions("caf\xE8"), "caf\xE9"));
  }
}

TEST(HunspellEngineTest, SuggestionsWindows1252CannotHoldAreLeftOut) {
  // Hunspell proposes "cafē" for "cafe"; Windows-1252 has no e macron, and a
  // "caf?" offered as the correction would spoil the text.
  test::TempDir dir;
  HunspellEngine engine(SmallDictionary(dir, "UTF-8", {"cafē"}));
  // The only suggestion cannot be written in the core text, so none is returned.
  EXPECT_EQ(engine.Suggestions("cafe"), std::vector<std::string>{});
  // The letter that cannot be converted does not match as a question mark either.
  EXPECT_FALSE(engine.IsCorrect("caf?"));
}

class RecordingDialog : public SpellDialog {
 public:
  // Records the word and its suggestions, then replaces the word with the first suggestion, or
  // with an empty string when there is none.
  SpellDecision Decide(const SpellQuery& query) override {
    words.emplace_back(query.Word());
    suggestions.push_back(query.suggestions);
    return {SpellAction::kReplace, query.suggestions.empty() ? "" : query.suggestions.front()};
  }
  std::vector<std::string> words;
  std::vector<std::vector<std::string>> suggestions;
};

TEST(HunspellEngineTest, TheInstalledEnglishDictionaryCorrectsARecipe) {
  const std::optional<DictionaryFiles> files = FindDictionary(DictionaryFolders(), "en_US");
  // Depends on an installed en_US dictionary and skips itself without one.
  if (!files) GTEST_SKIP() << "no en_US Hunspell dictionary installed";
  HunspellEngine engine(*files);
  RecordingDialog dialog;
  const std::optional<std::string> corrected =
      SpellCheck(engine, "Preheat the ovn to 350F. Add 1/2 cup of suger, then stir.", dialog);
  // Only the two misspellings are asked about, in text order; "350F" and "1/2" are not.
  EXPECT_EQ(dialog.words, (std::vector<std::string>{"ovn", "suger"}));
  ASSERT_TRUE(Has(dialog.suggestions[1], "sugar"));
  ASSERT_TRUE(corrected);
  // Only the text around the corrections is checked, since the replacement for "ovn" is whatever
  // the dictionary suggests first.
  EXPECT_NE(corrected->find("Preheat the "), std::string::npos);
  EXPECT_NE(corrected->find(" to 350F. Add 1/2 cup of "), std::string::npos);
}

TEST(OpenSpellEngineTest, NamesWhatToInstallWhenNoFolderHasADictionary) {
  test::TempDir dir;
  test::ScriptedUi ui;
  // The only folder is empty, so no engine is opened and one message says what to install.
  EXPECT_EQ(OpenSpellEngine(ui, {dir.path()}), nullptr);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "Spell check is not available: no en_US spelling dictionary was found.\r\r"
            "Install the hunspell-en-us package, or set DICPATH to the folder that holds "
            "en_US.aff and en_US.dic.");

  WriteBytes(dir.File("en_US.aff"), "SET UTF-8\n");
  WriteBytes(dir.File("en_US.dic"), "1\nsalt\n");
  // Once both files are in the folder the engine opens; the message count stays at 1, so success
  // adds no message.
  const std::unique_ptr<SpellEngine> engine = OpenSpellEngine(ui, {dir.path()});
  ASSERT_NE(engine, nullptr);
  EXPECT_TRUE(engine->IsCorrect("salt"));
  EXPECT_EQ(ui.messages.size(), 1u);
}

}  // namespace
}  // namespace mj
