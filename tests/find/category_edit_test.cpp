// The category editor: its list rules, saving with the assignments carried
// over to new positions and names, the default list, empty categories,
// mapping, and what a refused or failed save leaves behind.
#include "find/category_edit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "find/categories.h"
#include "find/category_edit_map.h"
#include "find/category_edit_save.h"
#include "find_fixtures.h"
#include "store/cookbook_check.h"
#include "support/damaged_files.h"

namespace mj {
namespace {

using Names = std::vector<std::string>;
using Indices = std::vector<std::size_t>;

// Builds the entry a renamed category shows in the editor: the current name, four tabs, then the
// name the file holds. For example, Renamed("stews", "soups") gives "stews\t\t\t\tsoups".
std::string Renamed(const std::string& now, const std::string& before) {
  return now + "\t\t\t\t" + before;
}

// Names "category 1" up to "category count", used to reach and pass the 200-name limit.
Names Numbered(int count) {
  Names names;
  for (int k = 1; k <= count; ++k) names.push_back("category " + std::to_string(k));
  return names;
}

// The editor starts from an in-memory book with no recipes and the given names.
CategoryEditor EditorOf(const Names& names) {
  CookbookState book;
  test::FillBook(book, 0, names);
  return CategoryEditor(book);
}

struct AddCase {
  const char* what;
  Names start;
  std::string typed;
  std::string message;  // "" : added
  Names after;
};

class AddRules : public testing::TestWithParam<AddCase> {};

// Add succeeds exactly when no message is expected, and changed() becomes true only on success.
TEST_P(AddRules, RefusesWithOneMessageAndLeavesTheListAsItWas) {
  const AddCase& c = GetParam();
  test::ScriptedUi ui;
  CategoryEditor editor = EditorOf(c.start);
  const bool added = editor.Add(c.typed, ui).has_value();
  EXPECT_EQ(added, c.message.empty());
  EXPECT_EQ(ui.MessageTexts(), c.message.empty() ? Names{} : Names{c.message});
  EXPECT_EQ(editor.entries(), c.after);
  EXPECT_EQ(editor.changed(), added);
}

Names With(Names names, const std::string& last) {
  names.push_back(last);
  return names;
}

// Duplicates are checked after trimming but with case kept, so "Soups" may sit next to "soups".
// The 200th name is accepted and the 201st refused.
INSTANTIATE_TEST_SUITE_P(
    CategoryEditor, AddRules,
    testing::Values(
        AddCase{"trimmed", {"breads", "soups"}, "  pies ", "", {"breads", "soups", "pies"}},
        AddCase{"case counts", {"soups"}, "Soups", "", {"soups", "Soups"}},
        AddCase{"comma",
                {"soups"},
                "fish, shellfish",
                "Commas not allowed in category name.",
                {"soups"}},
        AddCase{"quote",
                {"soups"},
                "say \"cheese\"",
                "Quotes not allowed in category name.",
                {"soups"}},
        AddCase{"tab", {"soups"}, "hot\tdogs", "Tabs not allowed in category name.", {"soups"}},
        AddCase{"blank", {"soups"}, "   ", "Can't add a blank category.", {"soups"}},
        AddCase{
            "taken", {"soups", "pies"}, " soups", "Category already exists.", {"soups", "pies"}},
        AddCase{"the 200th", Numbered(199), "last", "", With(Numbered(199), "last")},
        AddCase{"the 201st", Numbered(200), "one more",
                "You already have 200 (max) categories. Nothing added.", Numbered(200)}),
    [](const auto& info) {
      // Every character other than a letter or digit becomes '_' so the parameter name is valid.
      std::string name = info.param.what;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

struct ReplaceCase {
  const char* what;
  std::optional<std::size_t> selected;
  std::string typed;
  std::string message;  // "" : accepted
  Names after;
};

// The quote refusal on Replace uses a different wording from Add. Re-entering the selected entry's
// own name, once trimmed, is accepted but leaves the list unchanged. A real rename is stored in
// the Renamed form.
TEST(CategoryEditorReplace, RenamesTheSelectedEntryOrRefusesWithOneMessage) {
  const Names start = {"breads", "soups", "pies"};
  const ReplaceCase cases[] = {
      {"nothing selected", std::nullopt, "stews", "Nothing selected to replace.", start},
      {"blank", 1, "  ", "Can't replace with a blank category.", start},
      {"quote", 1, "\"stews\"", "Quotes not allowed in droplist entry.", start},
      {"comma", 1, "stews, soups", "Commas not allowed in category name.", start},
      {"tab", 1, "st\tews", "Tabs not allowed in category name.", start},
      {"taken", 1, "pies", "Category already exists.", start},
      {"its own name", 1, " soups ", "", start},
      {"renamed", 1, " stews ", "", {"breads", Renamed("stews", "soups"), "pies"}},
  };
  for (const ReplaceCase& c : cases) {
    SCOPED_TRACE(c.what);
    test::ScriptedUi ui;
    CategoryEditor editor = EditorOf(start);
    EXPECT_EQ(editor.Replace(c.selected, c.typed, ui), c.message.empty());
    EXPECT_EQ(ui.MessageTexts(), c.message.empty() ? Names{} : Names{c.message});
    EXPECT_EQ(editor.entries(), c.after);
    // changed() follows whether the entries actually differ from the start, not whether Replace
    // returned true.
    EXPECT_EQ(editor.changed(), c.after != start);
  }
}

// However many times an entry is renamed, its second part stays the name the file holds. Renaming
// back to that name restores a plain entry, and an entry added since has no file name to carry.
TEST(CategoryEditorReplace, ARenameAlwaysCarriesTheNameTheFileHolds) {
  test::ScriptedUi ui;
  CategoryEditor editor = EditorOf({"breads", "soups"});
  ASSERT_TRUE(editor.Replace(1, "stews", ui));
  ASSERT_TRUE(editor.Replace(1, "chowders", ui));
  EXPECT_EQ(editor.entries()[1], Renamed("chowders", "soups"));
  EXPECT_EQ(editor.ShownNames(), (Names{"breads", "chowders"}));
  // The new name is taken; the old one is free again.
  EXPECT_FALSE(editor.Add("chowders", ui));
  EXPECT_EQ(ui.MessageTexts(), Names{"Category already exists."});
  ASSERT_TRUE(editor.Replace(1, "soups", ui));
  EXPECT_EQ(editor.entries()[1], "soups");
  // A category added since has no recipes to carry.
  ASSERT_TRUE(editor.Add("pies", ui));
  ASSERT_TRUE(editor.Replace(2, "tarts", ui));
  EXPECT_EQ(editor.entries()[2], "tarts");
}

// The name field only has to be non-blank. The selected indices {3, 1} are removed in any order,
// so "soups" and "cakes" go while "breads" and "pies" stay.
TEST(CategoryEditorDelete, RemovesTheSelectedEntriesUnlessTheNameFieldIsBlank) {
  test::ScriptedUi ui;
  CategoryEditor editor = EditorOf({"breads", "soups", "pies", "cakes"});
  EXPECT_FALSE(editor.Remove(" ", {1}, ui));
  EXPECT_EQ(ui.MessageTexts(), Names{"No category entered or selected."});
  EXPECT_FALSE(editor.changed());
  EXPECT_TRUE(editor.Remove("soups", {3, 1}, ui));
  EXPECT_EQ(editor.entries(), (Names{"breads", "pies"}));
  EXPECT_TRUE(editor.changed());
}

// Five recipes in "breads", "cookies", "pies" and "soups" (flags of the
// first four categories).
class SavedCategories : public test::DiskBook {
 protected:
  // StartOver also runs before each case, resetting memory and both files to the same four
  // categories.
  SavedCategories() { StartOver(); }
  // The four categories and their recipes, in memory and in the files.
  void StartOver() {
    // Recipe J's first four flags: recipe 2 is in cookies and pies, and recipe 5 is in nothing.
    const char* flags[] = {"1000", "0110", "0011", "0001", "0000"};
    book().categoryNames = {"breads", "cookies", "pies", "soups"};
    for (int J = 1; J <= 5; ++J)
      book().tables.categoryFlags[J - 1] = flags[J - 1] + std::string(196, '0');
    EXPECT_TRUE(Putclist(book(), ui));
    EXPECT_TRUE(Putcdx(book(), ui));
  }
  // Recipe J's first `width` flags as the files hold them.
  std::string StoredFlags(int J, std::size_t width) {
    // Each recipe's record is 200 bytes, so recipe J starts at (J - 1) × 200.
    return Bytes("cdx").substr(static_cast<std::size_t>(J - 1) * 200, width);
  }
  Names StoredNames() { return ReadCategoryList(Companion("cli")).names; }
  // A snapshot of both companion files lets a refused save be shown to have written nothing.
  std::map<std::string, std::string> Files() {
    std::map<std::string, std::string> files;
    for (const char* extension : {"cli", "cdx"}) files[extension] = Bytes(extension);
    return files;
  }
};

struct CarryCase {
  const char* what;
  std::function<void(CategoryEditor&, Ui&)> edit;
  Names names;
  std::vector<std::string> flags;  // recipes 1 to 5
};

// Saving moves each recipe's flags to the position its category ends up at. In "stews added,
// breads deleted", recipe 2's "0110" becomes "1100" and the new stews column is empty. A renamed
// entry keeps its old recipes, while a re-added "soups" starts empty.
TEST_F(SavedCategories, SavingCarriesEveryRecipesAssignmentsToTheNewPositionsAndNames) {
  const CarryCase cases[] = {
      {"pies renamed tarts",
       [](CategoryEditor& e, Ui& ui) { e.Replace(2, "tarts", ui); },
       {"breads", "cookies", "tarts", "soups"},
       {"1000", "0110", "0011", "0001", "0000"}},
      {"cookies deleted",
       [](CategoryEditor& e, Ui& ui) { e.Remove("cookies", {1}, ui); },
       {"breads", "pies", "soups"},
       {"100", "010", "011", "001", "000"}},
      {"stews added, breads deleted",
       [](CategoryEditor& e, Ui& ui) {
         e.Add("stews", ui);
         e.Remove("breads", {0}, ui);
       },
       {"cookies", "pies", "soups", "stews"},
       {"0000", "1100", "0110", "0010", "0000"}},
      {"soups renamed stews, soups added again",
       [](CategoryEditor& e, Ui& ui) {
         e.Replace(3, "stews", ui);
         e.Add("soups", ui);
       },
       {"breads", "cookies", "pies", "stews", "soups"},
       {"10000", "01100", "00110", "00010", "00000"}},
      {"renamed and moved up",
       [](CategoryEditor& e, Ui& ui) {
         e.Replace(3, "broths", ui);
         e.Remove("breads", {0}, ui);
       },
       {"cookies", "pies", "broths"},
       {"000", "110", "011", "001", "000"}},
  };
  for (const CarryCase& c : cases) {
    SCOPED_TRACE(c.what);
    StartOver();
    CategoryEditor editor(book());
    c.edit(editor, ui);
    ASSERT_TRUE(SaveCategories(book(), editor, ui));
    EXPECT_FALSE(editor.changed());
    EXPECT_EQ(editor.entries(), c.names);
    EXPECT_EQ(StoredNames(), c.names);
    Reload();
    EXPECT_EQ(book().categoryNames, c.names);
    for (int J = 1; J <= 5; ++J) {
      EXPECT_EQ(StoredFlags(J, c.names.size()), c.flags[J - 1]) << J;
      // Nothing is left behind past the list.
      EXPECT_EQ(StoredFlags(J, 200).find('1', c.names.size()), std::string::npos) << J;
    }
  }
  EXPECT_EQ(ui.progressCaptions.front(), "Saving Categories and Assignments");
}

// The list is written in the editor's order with quotes. The index still holds five 200-byte
// records, and no file named path + "-journal" remains.
TEST_F(SavedCategories, TheListIsWrittenInQuotesInTheEditorsOrder) {
  CategoryEditor editor(book());
  editor.Replace(0, "bagels", ui);
  editor.Add("stews", ui);
  ASSERT_TRUE(SaveCategories(book(), editor, ui));
  EXPECT_EQ(Bytes("cli"),
            "5\r\n\"bagels\"\r\n\"cookies\"\r\n\"pies\"\r\n\"soups\"\r\n\"stews\"\r\n");
  EXPECT_EQ(Bytes("cdx").size(), 5u * 200);
  EXPECT_FALSE(test::TempDir::Exists(path + "-journal"));
}

// A save is refused for too many entries, a read-only cookbook, or an editor built for another
// cookbook path. Each time one message is shown, files and memory are unchanged, and the editor
// keeps its edits for another try.
TEST_F(SavedCategories, ARefusedSaveLeavesFilesAndMemoryAsTheyWere) {
  const struct {
    const char* what;
    std::function<CategoryEditor(CookbookState&)> editor;
    std::string message;
  } cases[] = {
      {"201 entries",
       [](CookbookState& b) {
         // Only the editor's copy gets 202 names, so after the removal below it holds 201 while
         // the real book keeps its four.
         CookbookState bigger = b;
         bigger.categoryNames = Numbered(202);  // 201 after the edit below
         return CategoryEditor(bigger);
       },
       "Error... # of categories exceeds max (200).  Nothing saved."},
      {"read-only cookbook",
       [](CookbookState& b) {
         b.readOnly = true;
         return CategoryEditor(b);
       },
       ReadOnlyCookbookMessage(path)},
      {"another cookbook",
       [](CookbookState& b) {
         CookbookState other = b;
         other.paths.qkf = "/elsewhere/other.qkf";
         return CategoryEditor(other);
       },
       "The categories were edited for the cookbook\r\r/elsewhere/other.qkf\r\rwhich is no "
       "longer open, so nothing was saved."},
  };
  const auto files = Files();
  const CookbookState before = book();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ui.messages.clear();
    CategoryEditor editor = c.editor(book());
    editor.Remove("breads", {0}, ui);
    EXPECT_FALSE(SaveCategories(book(), editor, ui));
    EXPECT_EQ(ui.MessageTexts(), Names{c.message});
    EXPECT_EQ(Files(), files);
    EXPECT_EQ(book().categoryNames, before.categoryNames);
    EXPECT_EQ(book().tables.categoryFlags, before.tables.categoryFlags);
    EXPECT_TRUE(editor.changed()) << "the edits wait for another try";
    // The read-only case sets the flag on the shared book itself, so it is cleared before the next
    // case.
    book().readOnly = false;
  }
}

TEST_F(SavedCategories, AWriteThatFailsHalfWayLeavesTheOldListAndIndex) {
  // The new list fits under the limit; the new index does not.
  CategoryEditor editor(book());
  editor.Remove("breads", {0}, ui);
  const test::FolderBytes files = test::FolderContents(dir.path());
  // The lambda runs with file size capped at 600 bytes and reports which check failed through
  // codes 1 to 5, with 0 meaning all held. rfind(..., 0) is non-zero when the last message does
  // not start with the expected error.
  const int status = test::RunWithFileSizeLimit(600, [&] {
    const CookbookState before = book();
    if (SaveCategories(book(), editor, ui)) return 1;
    if (ui.messages.empty() || ui.messages.back().text.rfind("VB Error 61 in SaveCategories.", 0))
      return 2;
    if (book().categoryNames != before.categoryNames) return 3;
    if (book().tables.categoryFlags != before.tables.categoryFlags) return 4;
    return editor.changed() ? 0 : 5;
  });
  EXPECT_EQ(status, 0);
  // The folder must match the snapshot byte for byte, so a half-done save leaves neither new file
  // behind.
  EXPECT_EQ(test::FolderContents(dir.path()), files);
  EXPECT_TRUE(SaveCategories(book(), editor, ui)) << "the same save succeeds afterwards";
  EXPECT_EQ(StoredNames(), (Names{"cookies", "pies", "soups"}));
}

// Each companion file is removed in turn. The save writes both from memory, and recipes 3 and 4
// keep soups at position 4 under its new name.
TEST_F(SavedCategories, MissingCompanionFilesAreWrittenFromMemoryWithNothingLost) {
  for (const char* missing : {"cli", "cdx"}) {
    SCOPED_TRACE(missing);
    StartOver();
    CategoryEditor editor(book());
    editor.Replace(3, "stews", ui);
    std::filesystem::remove(Companion(missing));
    ASSERT_TRUE(SaveCategories(book(), editor, ui));
    EXPECT_EQ(StoredNames(), (Names{"breads", "cookies", "pies", "stews"}));
    EXPECT_EQ(StoredFlags(3, 4), "0011");
    EXPECT_EQ(StoredFlags(4, 4), "0001");
  }
}

// Breads loses its only recipe and stews is new, so indices 0 and 3 are empty. Tarts (formerly
// pies) and soups still have recipes.
TEST_F(SavedCategories, EmptyCategoriesAreFoundInTheEditedList) {
  book().tables.categoryFlags[0][0] = '0';  // breads loses its only recipe
  CategoryEditor editor(book());
  editor.Replace(2, "tarts", ui);
  editor.Add("stews", ui);
  editor.Remove("cookies", {1}, ui);
  ASSERT_EQ(editor.ShownNames(), (Names{"breads", "tarts", "soups", "stews"}));
  EXPECT_EQ(EmptyCategories(editor, book()), (Indices{0, 3}));
}

// With "No" nothing is written and the editor keeps its unsaved "extra". With "Yes" the list
// becomes the two defaults, every recipe is unassigned, and the editor shows the saved names and
// is no longer changed.
TEST_F(SavedCategories, DefaultsReplaceTheListAndUnassignEveryRecipeWhenTheUserAgrees) {
  WriteTextLinesAtomic(dir.File("catlist.def"), {"2", "\"salads\"", "\"stews\""});
  const std::string question =
      "You are about to replace your cookbook's categories with the defaults.  You will need to "
      "reassign all recipes in this cookbook to categories after this!  You can reassign recipes "
      "using Recipes... Assign Recipes [Auto-Assign button].\r\rAre you sure you want to do this?";
  for (const Answer answer : {Answer::kNo, Answer::kYes}) {
    const bool yes = answer == Answer::kYes;
    ui.questions.clear();
    ui.answers = {answer};
    CategoryEditor editor(book());
    editor.Add("extra", ui);
    EXPECT_EQ(RestoreDefaultCategories(book(), state.folders, editor, ui), yes);
    EXPECT_EQ(ui.questions, Names{question});
    const Names names =
        yes ? Names{"salads", "stews"} : Names{"breads", "cookies", "pies", "soups"};
    EXPECT_EQ(StoredNames(), names);
    EXPECT_EQ(StoredFlags(3, 4), yes ? "0000" : "0011");
    EXPECT_EQ(editor.changed(), !yes);
    if (yes) {
      EXPECT_EQ(editor.entries(), names);
    }
  }
}

// Mapping changes memory first, and WriteCategoryAssignments recreates the deleted index from
// memory, so recipe 1 becomes "1001".
TEST_F(SavedCategories, MappingWrittenFromMemoryEvenWhenTheIndexWentMissing) {
  ASSERT_TRUE(MapCategory(book(), 1, {4}, ui));
  std::filesystem::remove(Companion("cdx"));
  ASSERT_TRUE(WriteCategoryAssignments(book(), ui));
  EXPECT_EQ(StoredFlags(1, 4), "1001");
  EXPECT_EQ(StoredFlags(2, 4), "0110");
}

// Without catlist.def the editor starts from the built-in list, is of kind kDefaults and counts as
// changed. Renaming entry 0 and removing entry 1 leaves 23 names, with "breads" moved up to second
// place.
TEST(DefaultCategoryList, SavingWritesCatlistDefWithTheNewNames) {
  test::CoreSession session;
  const std::string file = session.dir.File("catlist.def");
  std::filesystem::remove(file);
  const DefaultCategories defaults = LoadDefaultCategories(session.state.folders, session.ui);
  CategoryEditor editor(defaults);
  EXPECT_EQ(editor.kind(), CategoryListKind::kDefaults);
  EXPECT_TRUE(editor.changed()) << "the built-in list is offered for saving";
  editor.Replace(0, "starters", session.ui);
  editor.Remove("beverages", {1}, session.ui);
  ASSERT_TRUE(SaveDefaultCategories(session.state.folders, editor, session.ui));
  EXPECT_FALSE(editor.changed());
  const Names written = ReadCategoryList(file).names;
  ASSERT_EQ(written.size(), 23u);
  EXPECT_EQ(written[0], "starters");
  EXPECT_EQ(written[1], "breads");
  // The first 16 bytes are the count line and the first quoted name, each ending in CRLF.
  EXPECT_EQ(ReadWholeFile(file).substr(0, 16), "23\r\n\"starters\"\r\n");
}

// Six recipes in four categories.
struct MapBook {
  // Only the first four flags of each record are set; the rest keep what FillBook gave them.
  MapBook() {
    test::FillBook(book, 6, {"soups", "stews", "broths", "pies"});
    const char* flags[] = {"1000", "1100", "0010", "1001", "0000", "0100"};
    for (int J = 1; J <= 6; ++J) book.tables.categoryFlags[J - 1].replace(0, 4, flags[J - 1]);
  }
  std::vector<std::string> Flags() const {
    std::vector<std::string> flags;
    for (const std::string& f : book.tables.categoryFlags) flags.push_back(f.substr(0, 4));
    return flags;
  }
  CookbookState book;
  test::ScriptedUi ui;
};

// Each recipe in the source category gains every target and keeps the source. The return value
// counts those recipes: category 1 holds recipes 1, 2 and 4, hence 3. A declined question returns
// nullopt and changes nothing.
TEST(MapCategory, TheSourcesRecipesJoinEveryTargetAndStayInTheSource) {
  const std::vector<std::string> unchanged = MapBook().Flags();
  const struct {
    const char* what;
    int source;
    std::vector<int> targets;
    Answer answer;
    std::optional<int> mapped;
    std::vector<std::string> flags;
  } cases[] = {
      {"onto two", 1, {2, 3}, Answer::kYes, 3, {"1110", "1110", "0010", "1111", "0000", "0100"}},
      {"onto one", 2, {4}, Answer::kYes, 2, {"1000", "1101", "0010", "1001", "0000", "0101"}},
      {"onto itself and another",
       4,
       {4, 3},
       Answer::kYes,
       1,
       {"1000", "1100", "0010", "1011", "0000", "0100"}},
      {"declined", 1, {2, 3}, Answer::kNo, std::nullopt, unchanged},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MapBook map;
    map.ui.answers = {c.answer};
    EXPECT_EQ(MapCategory(map.book, c.source, c.targets, map.ui), c.mapped);
    EXPECT_EQ(map.Flags(), c.flags);
    EXPECT_TRUE(map.ui.messages.empty());
  }
}

// When the only target is the source itself, the map is refused before any question is asked. The
// question names the source category.
TEST(MapCategory, AsksWithTheSourcesNameAndRefusesWithoutATarget) {
  MapBook map;
  EXPECT_EQ(MapCategory(map.book, 2, {2}, map.ui), std::nullopt);
  EXPECT_EQ(map.ui.MessageTexts(), Names{"No category selected to map to."});
  EXPECT_TRUE(map.ui.questions.empty());
  EXPECT_EQ(MapCategory(map.book, 2, {1}, map.ui), 2);
  EXPECT_EQ(map.ui.questions,
            Names{"This will assign all recipes in the category:\r\rstews\r\rto the categories "
                  "you selected in the 'Map To' list.\rRecipe assignments in 'stews' will be "
                  "unaffected.\r\rContinue?"});
  EXPECT_TRUE(map.ui.progressCaptions.empty());
}

// With 201 recipes a progress caption appears, while six recipes showed none. Recipe 201, in
// soups, gains broths and reads "1010".
TEST(MapCategory, ALongMappingShowsItsProgress) {
  MapBook map;
  test::FillBook(map.book, 201, map.book.categoryNames);
  map.book.tables.categoryFlags[200][0] = '1';
  EXPECT_EQ(MapCategory(map.book, 1, {3}, map.ui), 1);
  EXPECT_EQ(map.ui.progressCaptions, Names{"Mapping Categories"});
  EXPECT_EQ(map.book.tables.categoryFlags[200].substr(0, 4), "1010");
}

// With no selection, one message is shown and nullopt returned. An unchanged list turns index 2
// into category 3 without saving. After an unsaved add, the user is asked to save: "No" never
// calls save, a failed save returns nullopt, and a successful one returns the source.
TEST(MapCategory, TheListMustBeSavedAndACategoryChosenFirst) {
  MapBook map;
  CategoryEditor editor(map.book);
  const auto neverSaves = [] { return false; };
  EXPECT_EQ(MapSource(editor, {}, map.ui, neverSaves), std::nullopt);
  EXPECT_EQ(map.ui.MessageTexts(), Names{"You must select at least one category to map."});
  EXPECT_EQ(MapSource(editor, {2}, map.ui, neverSaves), 3);

  editor.Add("chowders", map.ui);
  const std::string question =
      "Category list has changed.  You must save changes before mapping.\r\rSave now?";
  const struct {
    Answer answer;
    bool saves;
    std::optional<int> source;
  } cases[] = {{Answer::kNo, true, std::nullopt},
               {Answer::kYes, false, std::nullopt},
               {Answer::kYes, true, 2}};
  for (const auto& c : cases) {
    map.ui.questions.clear();
    map.ui.answers = {c.answer};
    int saves = 0;
    const auto save = [&] {
      ++saves;
      return c.saves;
    };
    EXPECT_EQ(MapSource(editor, {1}, map.ui, save), c.source);
    EXPECT_EQ(map.ui.questions, Names{question});
    EXPECT_EQ(saves, c.answer == Answer::kYes ? 1 : 0);
  }
}

// The targets offered are every category except the source.
TEST(MapCategory, TheMapWindowOffersEveryOtherCategory) {
  MapBook map;
  EXPECT_EQ(MapTargets(map.book, 2), (std::vector<int>{1, 3, 4}));
}

}  // namespace
}  // namespace mj
