// The recipe editor's own print: the fields as they stand, the directions
// from where they are newest, the picture of a stored recipe.
#include <gtest/gtest.h>

#include "base/text_file.h"
#include "print/editor_print.h"
#include "print/recipe_print_fixture.h"
#include "print/recipe_print_standard.h"
#include "recipe/editor_session.h"
#include "store/image_library.h"

namespace mj::test {
namespace {

// Every test here starts with a two-recipe sample cookbook open. The print dialog is answered
// "chosen" once, so a test that prints a second time must answer it again.
class EditorPrintTest : public RecipePrintTest {
 protected:
  // SampleCookbook leaves the new cookbook open. That is why Stored and the printing calls can
  // read its recipes through the session.
  EditorPrintTest() {
    book = SampleCookbook("book", 2);
    printer.dialogAnswers = {DialogOutcome::kChosen};
  }
  // Builds an editor session as if recipe J of the open cookbook had just been opened, from its
  // stored record and stored directions.
  EditorSession Stored(int J) {
    return EditorSession::ForRecipe(J, session.Read(J), session.Directions(J));
  }
  bool PrintEditor(const EditorSession& editor) {
    return PrintEditorRecipe(session.state, engine, editor, book, session.ui);
  }
  // The lines the print file holds.
  std::vector<std::string> PrintedLines(const EditorSession& editor) {
    // The print file is opened before printing so that PrintEditor writes its text there. The
    // EXPECTs let a failed open or print still return whatever the file holds.
    const std::string path = session.dir.File("editor.txt");
    EXPECT_TRUE(engine.OpenPrintFileAt(path));
    EXPECT_TRUE(PrintEditor(editor));
    return SplitLines(ReadWholeFile(path));
  }

  std::string book;
};

TEST_F(EditorPrintTest, NothingWithoutAPrinterOrAName) {
  // With no dialog answer queued, the print is declined silently: false and no message.
  printer.dialogAnswers.clear();
  EXPECT_FALSE(PrintEditor(Stored(1)));
  EXPECT_TRUE(session.ui.messages.empty());

  // A name of spaces alone counts as no recipe. It is refused with a message even though the
  // dialog would be answered, and nothing reaches the printer.
  printer.dialogAnswers = {DialogOutcome::kChosen};
  EditorSession blank = Stored(1);
  blank.name = "  ";
  EXPECT_FALSE(PrintEditor(blank));
  EXPECT_EQ(session.ui.MessageTexts(), std::vector<std::string>{"No recipe to print."});
  EXPECT_TRUE(printer.sent.empty());
}

// Quantity "1.50" prints as "1.5" and the tab-separated fields land in fixed columns. The name is
// upper-cased and followed by 51 spaces and the cookbook id in brackets. Contributor "unknown" and
// prep time "00:00" leave their lines out.
TEST_F(EditorPrintTest, TheFieldsAsTheyStandInTheirColumns) {
  EditorSession editor = Stored(1);
  editor.name = "Pea soup";
  editor.contributor = "unknown";
  editor.prepTime = "00:00";
  editor.lines.front().text = "1.50    \tcups              \tsplit peas";
  const std::string id = "[" + CookbookShortId(book) + "]";
  EXPECT_EQ(PrintedLines(editor),
            (std::vector<std::string>{"RECIPE:", "PEA SOUP" + std::string(51, ' ') + id, "",
                                      "  1.5     cups                split peas",
                                      "  2 1/2   cups                ingredient 2 of 1; chopped",
                                      "  3 1/2   cups                ingredient 3 of 1; chopped",
                                      "", "Step 1 of recipe 1.", "Step 2 of recipe 1.", "",
                                      "Yield:  4 servings"}));
}

TEST_F(EditorPrintTest, AScaledRecipeNamesItsFactorBeforeTheYield) {
  EditorSession editor = Stored(1);
  editor.scaled = true;
  editor.scaleFactor = 2.5;
  const std::vector<std::string> lines = PrintedLines(editor);
  // The check guards the lines.end() - 6 below against a shorter print.
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(std::vector<std::string>(lines.end() - 6, lines.end()),
            (std::vector<std::string>{"", "Scale factor:  2.5", "", "Yield:  4 servings", "",
                                      "Preparation Time (hh:mm):  0:45"}));
}

// Traced: neither flag prints the stored steps. Newer lines alone print the session's lines. Newer
// window text wins even when the lines are newer too.
TEST_F(EditorPrintTest, DirectionsFromWhereTheyAreNewest) {
  const struct {
    const char* name;
    bool textChanged;   // the directions window's text is newer
    bool linesChanged;  // the session's lines are newer than the file
    const char* first;  // the first direction line printed
  } cases[] = {
      {"as stored", false, false, "Step 1 of recipe 1."},
      {"lines of the session", false, true, "Lines of the session."},
      {"text of the directions window", true, true, "Text of the window."},
  };
  for (const auto& c : cases) {
    EditorSession editor = Stored(1);
    // What the editor holds in memory but has not stored.
    editor.directions = {"Lines of the session."};
    editor.directionsStored = c.linesChanged;
    editor.directionsText = "Text of the window.";
    editor.directionsTextChanged = c.textChanged;
    const std::vector<std::string> lines = PrintedLines(editor);
    // After the name, contributor, blank, three ingredients and a blank.
    ASSERT_GE(lines.size(), 9u) << c.name;
    // Counting from 0: "RECIPE:", name, By line, blank, three ingredients, blank, so index 8 is
    // the first direction.
    EXPECT_EQ(lines[8], c.first) << c.name;
  }
}

TEST_F(EditorPrintTest, AStoredRecipePrintsItsPicture) {
  const std::string picture = session.dir.File("photo.png");
  // The content starts with the device's picture mark so the recording device takes it as a
  // picture it can show.
  WriteFileAtomic(picture, std::string(RecordingPrintDevice::kPictureMark) + " of recipe 2");
  ASSERT_TRUE(AddImage(session.ctx, 2, picture));
  // Adding the image may leave messages. Clearing them keeps them out of any later check.
  session.ui.messages.clear();
  ASSERT_TRUE(PrintEditor(Stored(2)));
  ASSERT_EQ(printer.pictures.size(), 1u);
  const PrintedText* by = Find(" By: Cook 2");
  ASSERT_NE(by, nullptr);
  // The picture goes 240 twips below the By line, and the first ingredient line starts no higher
  // than the picture's bottom.
  EXPECT_EQ(printer.pictures.front().y, by->y + 240);
  const PrintedText* quantity = Find("  1 1/2");
  ASSERT_NE(quantity, nullptr);
  EXPECT_GE(quantity->y, printer.pictures.front().y + RecordingPrintDevice::kPictureHeight);
  // A recipe not yet saved has no picture.
  EditorSession fresh = EditorSession::ForNewRecipe(2);
  fresh.name = "New one";
  // The earlier print used up the dialog answer, so one is queued again.
  printer.dialogAnswers = {DialogOutcome::kChosen};
  ASSERT_TRUE(PrintEditor(fresh));
  EXPECT_EQ(printer.pictures.size(), 1u);
}

}  // namespace
}  // namespace mj::test
