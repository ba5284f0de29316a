// The droplists: their files, the list editors' add and delete rules,
// type-ahead, the words a recipe save adds and the words gathered from a
// cookbook's recipes.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "base/cp1252.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "recipe/auto_complete.h"
#include "recipe/droplist_editor.h"
#include "recipe/droplist_growth.h"
#include "recipe/droplists.h"
#include "recipe/list_editing.h"
#include "store/cookbook.h"
#include "store/recipe_writer.h"
#include "support/core_session.h"

namespace mj {
namespace {

using Texts = std::vector<std::string>;

// Builds a list from the given entries in order, with links only if asked.
Droplist ListOf(const Texts& entries, bool withLinks = false) {
  Droplist list(withLinks);
  for (const auto& entry : entries) list.Append(entry);
  return list;
}

// The default link "M0^00000" counts as unlinked, per the IsLinked cases below.
IngredientLine Line(const std::string& unit, const std::string& ingredient,
                    const std::string& preparation, const std::string& link = "M0^00000") {
  IngredientLine line;
  line.quantity = "1";
  line.unit = unit;
  line.ingredient = ingredient;
  line.preparation = preparation;
  line.link = NutritionLink::FromText(link);
  return line;
}

class DroplistFilesTest : public testing::Test, protected test::CoreSession {
 protected:
  // Each droplist file lives in the user folder under the name its kind's info gives.
  std::string Path(DroplistKind kind) {
    return state.folders.InUser(std::string(InfoOf(kind).fileName));
  }
};

TEST_F(DroplistFilesTest, WritesQuotedEntriesWithLinksAndReadsThemBack) {
  Droplist ingredients(true);
  ingredients.Append("flour");
  ingredients.Append("salt, kosher", "M123^01001");
  WriteDroplistFile(Path(DroplistKind::kIngredients), ingredients);
  // Each entry is quoted and its link follows after a comma, quoted. An unlinked entry is written
  // as "M0^00000". Lines end in CR LF.
  EXPECT_EQ(ReadWholeFile(Path(DroplistKind::kIngredients)),
            "\"flour\",\"M0^00000\"\r\n\"salt, kosher\",\"M123^01001\"\r\n");
  EXPECT_EQ(ReadDroplistFile(Path(DroplistKind::kIngredients), true), ingredients);

  const Droplist units = ListOf({"cup", "fl oz"});
  WriteDroplistFile(Path(DroplistKind::kUnits), units);
  // A list without links writes the entry alone.
  EXPECT_EQ(ReadWholeFile(Path(DroplistKind::kUnits)), "\"cup\"\r\n\"fl oz\"\r\n");
  EXPECT_EQ(ReadDroplistFile(Path(DroplistKind::kUnits), false), units);
}

TEST_F(DroplistFilesTest, ReadsHandMadeFilesLeniently) {
  // LF line ends, a bare name, a missing link, a blank line.
  WriteFileAtomic(Path(DroplistKind::kIngredients),
                  "\"flour\",\"M5^00100\"\nsugar\n\n\"  \"\n\"rice\"\n");
  // A bare name is still read. A quoted blank entry is dropped along with the empty line.
  const Droplist list = ReadDroplistFile(Path(DroplistKind::kIngredients), true);
  EXPECT_EQ(list.entries(), (Texts{"flour", "sugar", "rice"}));
  EXPECT_EQ(list.LinkAt(0), "M5^00100");
  // A missing link reads back as kUnlinked.
  EXPECT_EQ(list.LinkAt(1), kUnlinked);
  EXPECT_EQ(list.LinkAt(2), kUnlinked);
}

TEST_F(DroplistFilesTest, MissingFileIsReportedAndTheOthersStillLoad) {
  for (const DroplistKind kind : kAllDroplists)
    if (kind != DroplistKind::kPreparations) WriteDroplistFile(Path(kind), ListOf({"x", "y"}));
  state.droplists.preparations.Append("left over");
  LoadDroplists(state.folders, state.droplists, ui);
  EXPECT_EQ(ui.MessageTexts(), Texts{"Error 53 reading or using droplist.\r\rProbable error in " +
                                     Path(DroplistKind::kPreparations) + " or file not found."});
  // The preparations list loses its old entry rather than keeping it. The other lists load in full
  // after the error.
  EXPECT_EQ(state.droplists.preparations.Count(), 0);
  EXPECT_EQ(state.droplists.ingredients.Count(), 2);
  EXPECT_EQ(state.droplists.miscItems.Count(), 2);
}

// The lists a new user starts with: each readable, sorted as the editors
// show them, without duplicates, fitting the recipe fields, unlinked.
TEST(ShippedDroplistsTest, AreSortedUniqueFittingAndUnlinked) {
  // Width is the longest entry each list may hold.
  const struct {
    DroplistKind kind;
    std::size_t width;
  } lists[] = {{DroplistKind::kIngredients, 35},
               {DroplistKind::kUnits, 18},
               {DroplistKind::kPreparations, 25},
               {DroplistKind::kBrands, 35},
               {DroplistKind::kMiscItems, 35}};
  for (const auto& [kind, width] : lists) {
    const std::string path =
        std::string(MARJOLET_DATA_DIR) + "/" + std::string(InfoOf(kind).fileName);
    SCOPED_TRACE(path);
    const std::string bytes = ReadWholeFile(path);
    // Every LF must follow a CR. The i > 0 test keeps bytes[i - 1] inside the string.
    for (std::size_t i = 0; (i = bytes.find('\n', i)) != std::string::npos; ++i)
      ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "a line not ended by CR LF";
    const Droplist list = ReadDroplistFile(path, kind == DroplistKind::kIngredients);
    ASSERT_GT(list.Count(), 0);
    // One entry per line shows that no line was skipped as blank or unreadable.
    EXPECT_EQ(SplitLines(bytes).size(), list.entries().size());
    Droplist sorted = list;
    // A sorted copy in the same order shows that the file is already in display order.
    sorted.SortForDisplay();
    EXPECT_EQ(sorted.entries(), list.entries());
    std::set<std::string> seen;
    for (std::size_t i = 0; i < list.entries().size(); ++i) {
      const std::string& entry = list.entries()[i];
      // Entries are compared lower-cased, so entries that differ only in case count as duplicates.
      EXPECT_TRUE(seen.insert(LowerCase(entry)).second) << entry;
      EXPECT_LE(entry.size(), width) << entry;
      EXPECT_EQ(entry, Trim(entry));
      EXPECT_EQ(list.LinkAt(i), kUnlinked) << entry;
    }
  }
}

TEST(NutritionLinkTextTest, LinkedOnlyWithAFoodNumber) {
  // The number between the first letter and "^" must be present and nonzero; spaces around it are
  // allowed. With no "^" part at all, the link still counts when the number is nonzero.
  const std::pair<const char*, bool> cases[] = {
      {"M123^01001", true}, {"U7^00000", true},   {"M0^00000", false}, {"M^01001", false},
      {"M 0^01001", false}, {"", false},          {"M", false},        {"I00^1", false},
      {"M12", true},        {"M 4 ^02000", true},
  };
  for (const auto& [text, linked] : cases) EXPECT_EQ(IsLinked(text), linked) << text;
}

TEST(DroplistTest, SortsWithoutRegardToCaseKeepingLinksBeside) {
  Droplist list(true);
  list.Append("pepper", "M3^00003");
  list.Append("Basil", "M1^00001");
  list.Append("apple", "M2^00002");
  list.Append("basil", "M4^00004");
  // The sort ignores case and keeps equal-ignoring-case entries in append order: "Basil" before
  // "basil". Each link moves with its entry.
  list.SortForDisplay();
  EXPECT_EQ(list.entries(), (Texts{"apple", "Basil", "basil", "pepper"}));
  EXPECT_EQ(list.LinkAt(0), "M2^00002");
  EXPECT_EQ(list.LinkAt(2), "M4^00004");
  // The place for "BASIL" comes after both basils (3). "zucchini" goes to the end (4).
  EXPECT_EQ(list.SortedPlaceOf("BASIL"), 3u);
  EXPECT_EQ(list.SortedPlaceOf("zucchini"), 4u);
  // FindTrimmed trims the text it is given but matches letter case exactly.
  EXPECT_EQ(list.FindTrimmed("  pepper "), std::optional<std::size_t>(3));
  EXPECT_EQ(list.FindTrimmed("Pepper"), std::nullopt);
}

// One AddListEntry case: the list before, the typed text, the order to insert in, and what the
// list, the result and the messages should be after.
struct AddCase {
  const char* kind;
  Texts before;
  const char* typed;
  ListOrder order;
  Texts after;
  std::optional<std::size_t> at;  // where the entry went; nullopt: refused
  const char* message;            // nullptr: none
};

TEST(AddListEntryTest, FollowsTheKindWordsRules) {
  // The blank message uses the kind lower-cased. Duplicates match after trimming and in exact
  // case, so "Cup" joins "cup". A quote refuses the entry. Sorted insertion ignores case
  // ("Generic" before "local"). As-added order appends. Keyword strings keep their spaces.
  const AddCase cases[] = {
      {"Unit",
       {"cup", "tbsp"},
       "   ",
       ListOrder::kSorted,
       {"cup", "tbsp"},
       {},
       "Can't add a blank unit."},
      {"Misc item", {}, "", ListOrder::kSorted, {}, {}, "Can't add a blank misc item."},
      {"Unit",
       {"cup", "cups"},
       "cups",
       ListOrder::kSorted,
       {"cup", "cups"},
       {},
       "Unit already exists."},
      {"Unit",
       {"cup", "cups"},
       " cups ",
       ListOrder::kSorted,
       {"cup", "cups"},
       {},
       "Unit already exists."},
      {"Unit", {"cup"}, "Cup", ListOrder::kSorted, {"cup", "Cup"}, 1, nullptr},
      {"Unit",
       {"cup"},
       "8\" pan",
       ListOrder::kSorted,
       {"cup"},
       {},
       "Quotes not allowed in droplist entry."},
      {"Preparation",
       {"chopped", "sliced"},
       "  diced  ",
       ListOrder::kSorted,
       {"chopped", "diced", "sliced"},
       1,
       nullptr},
      {"Brand",
       {"local", "store brand"},
       "Generic",
       ListOrder::kSorted,
       {"Generic", "local", "store brand"},
       0,
       nullptr},
      {"Brand",
       {"local", "generic"},
       "bakery",
       ListOrder::kAsAdded,
       {"local", "generic", "bakery"},
       2,
       nullptr},
      {"Keyword string", {"bread"}, " hot ", ListOrder::kAsAdded, {"bread", " hot "}, 1, nullptr},
      {"Keyword string",
       {"bread"},
       "   ",
       ListOrder::kAsAdded,
       {"bread"},
       {},
       "Can't add a blank keyword string."},
      // A category being renamed: its new name is taken, its old one free.
      {"Category",
       {"seafood\t\t\t\tfish"},
       "seafood",
       ListOrder::kAsAdded,
       {"seafood\t\t\t\tfish"},
       {},
       "Category already exists."},
      {"Category",
       {"seafood\t\t\t\tfish"},
       "fish",
       ListOrder::kAsAdded,
       {"seafood\t\t\t\tfish", "fish"},
       1,
       nullptr},
  };
  // A fresh UI and list per case keep messages and entries from spilling between cases.
  for (const AddCase& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + ": [" + c.typed + "]");
    test::ScriptedUi ui;
    Droplist list = ListOf(c.before);
    const auto added = AddListEntry(c.kind, c.typed, list, c.order, ui);
    EXPECT_EQ(list.entries(), c.after);
    EXPECT_EQ(ui.MessageTexts(), c.message ? Texts{c.message} : Texts{});
    EXPECT_EQ(added, c.at);
  }
}

TEST(AddListEntryTest, NewIngredientStartsUnlinked) {
  test::ScriptedUi ui;
  Droplist list(true);
  list.Append("rice", "M9^00009");
  // "barley" sorts to place 0 and starts unlinked, while rice keeps its link at place 1.
  const auto added = AddListEntry("Ingredient", "barley", list, ListOrder::kSorted, ui);
  ASSERT_EQ(added, std::optional<std::size_t>(0));
  EXPECT_EQ(list.LinkAt(0), kUnlinked);
  EXPECT_EQ(list.LinkAt(1), "M9^00009");
}

TEST(RemoveListEntriesTest, DeletesTheSelectedEntriesWithTheirLinks) {
  test::ScriptedUi ui;
  Droplist list(true);
  for (int i = 0; i < 5; ++i)
    list.Append("item " + std::to_string(i), "M" + std::to_string(i + 1) + "^0");
  // Unordered and repeated indexes {3, 0, 3, 1} remove entries 0, 1 and 3 once each, links with
  // them.
  ASSERT_TRUE(RemoveListEntries("ingredient", "item 3", list, {3, 0, 3, 1}, ui));
  EXPECT_EQ(list.entries(), (Texts{"item 2", "item 4"}));
  EXPECT_EQ(list.LinkAt(0), "M3^0");
  EXPECT_EQ(list.LinkAt(1), "M5^0");
  EXPECT_TRUE(ui.messages.empty());
}

TEST(RemoveListEntriesTest, BlankFieldDeletesNothing) {
  const std::pair<const char*, const char*> cases[] = {
      {"unit", "No unit entered or selected."},
      {"Brand name", "No Brand name entered or selected."}};
  for (const auto& [kind, message] : cases) {
    test::ScriptedUi ui;
    Droplist list = ListOf({"a", "b"});
    // A field of spaces counts as blank and refuses the removal, even with rows selected. The
    // message keeps the kind's own capitals.
    EXPECT_FALSE(RemoveListEntries(kind, "  ", list, {0, 1}, ui));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(ui.MessageTexts(), Texts{message});
  }
}

TEST(CountCaptionTest, CountThenItems) {
  // Zero is shown as a count like any other.
  EXPECT_EQ(CountCaption(0), "0 item(s):");
  EXPECT_EQ(CountCaption(361), "361 item(s):");
}

// AutoComplete: one key at a time on a field, as a combo box feeds it.
class AutoCompleteTest : public testing::Test {
 protected:
  // Returns nullopt when the key is left to act normally. Otherwise it returns the completed
  // field.
  std::optional<Completion> Key(const FieldText& field, char key) {
    return AutoComplete(settings, field, key, entries);
  }
  // Types each key on the field as the previous completion left it.
  FieldText Type(const std::string& keys, FieldText field = {}) {
    for (const char key : keys) {
      const auto done = Key(field, key);
      EXPECT_TRUE(done.has_value());
      // When the key acts normally, the field is passed on unchanged to the next key.
      if (done) field = done->field;
    }
    return field;
  }
  // Default settings: QuickFill is unset, which the cases below show counts as on.
  Settings settings;
  Texts entries = {"Flour", "flank steak", "  fennel  ", "Salt"};
};

TEST_F(AutoCompleteTest, CompletesToTheFirstEntryAndBackspaceStepsBack) {
  // FieldText is the text, the selection start and the selection length. "f" completes to the
  // first entry that matches ignoring case, selecting the 4 untyped letters.
  EXPECT_EQ(Type("f"), (FieldText{"Flour", 1, 4}));
  EXPECT_EQ(Type("fl"), (FieldText{"Flour", 2, 3}));
  const FieldText afterBackspace = Type("fl\b");
  EXPECT_EQ(afterBackspace, (FieldText{"Flour", 1, 4}));
  // "fla" no longer fits "Flour", so the next matching entry in list order is taken: 3 typed, 8
  // selected of 11.
  EXPECT_EQ(Type("fla"), (FieldText{"flank steak", 3, 8}));
  // The entry is shown trimmed, in its own letter case.
  EXPECT_EQ(Type("FE"), (FieldText{"fennel", 2, 4}));
}

TEST_F(AutoCompleteTest, NoEntryLeavesTheTypedTextAndSaysSo) {
  // From {"Flour", 2, 3}, "x" replaces the selection. It keeps the entry's "Fl" and leaves the
  // caret at 3 with nothing selected.
  const auto done = Key(Type("fl"), 'x');
  ASSERT_TRUE(done);
  EXPECT_FALSE(done->found);
  EXPECT_EQ(done->field, (FieldText{"Flx", 3, 0}));

  // Backspace on a single typed letter empties the field and reports no entry.
  const auto emptied = Key(Type("s"), kBackspace);
  ASSERT_TRUE(emptied);
  EXPECT_FALSE(emptied->found);
  EXPECT_EQ(emptied->field, (FieldText{"", 0, 0}));
}

TEST_F(AutoCompleteTest, KeyActsNormallyWhenOffOrNotAtTheEnd) {
  const struct {
    const char* quickFill;
    FieldText field;
    bool completes;
  } cases[] = {
      {"no", {"fl", 2, 0}, false},     {"yes", {"fl", 2, 0}, true},     {"", {"fl", 2, 0}, true},
      {"No", {"fl", 2, 0}, true},      {"yes", {"flour", 2, 0}, false},  // caret inside
      {"yes", {"flour", 1, 2}, false},  // a selection ending inside
      {"yes", {"flour", 1, 4}, true},  {"yes", {"flour", 0, 5}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.quickFill) + " " + c.field.text);
    settings.Set("QuickFill", c.quickFill);
    EXPECT_EQ(Key(c.field, 'a').has_value(), c.completes);
  }
}

// The save step: new ingredients, units and preparations of a saved recipe.
class CountingShell : public Shell {
 public:
  // Counts how often the save step asks for the list counts to be shown.
  void ShowDroplistCounts() override { ++counts; }
  int counts = 0;
};

class NewListItemsTest : public testing::Test, protected test::CoreSession {
 protected:
  NewListItemsTest() {
    // Flour is linked; salt, cup and sifted are listed unlinked.
    state.droplists.ingredients.Append("flour", "M20^20081");
    state.droplists.ingredients.Append("salt");
    state.droplists.units.Append("cup");
    state.droplists.preparations.Append("sifted");
    // The files hold a marker each, so a rewrite shows.
    for (const DroplistKind kind : kAllDroplists)
      WriteTextLinesAtomic(File(kind), {"\"unchanged\""});
  }
  std::string File(DroplistKind kind) {
    return state.folders.InUser(std::string(InfoOf(kind).fileName));
  }
  // Each status text the step reports is kept in statuses, in order.
  NewListItems Add(const std::vector<IngredientLine>& lines) {
    return AddNewListItems(lines, state.droplists, state.folders, ui, counting,
                           [this](const std::string& text) { statuses.push_back(text); });
  }
  // True while the file still holds only the marker written in the constructor.
  bool Unchanged(DroplistKind kind) { return ReadTextLines(File(kind)) == Texts{"\"unchanged\""}; }

  CountingShell counting;
  Texts statuses;
};

TEST_F(NewListItemsTest, AddsNewWordsTrimmedAndRewritesTheirFiles) {
  // "tbsp" and "butter" appear twice, once padded: each is added once, trimmed. New words go to
  // the end of the list, not their sorted place. The blank line adds nothing.
  const NewListItems result =
      Add({Line("cup", "flour", "sifted", "M20^20081"), Line(" tbsp ", "  butter ", "melted "),
           Line("tbsp", "butter", ""), Line("", "", "")});
  EXPECT_TRUE(result.written);
  EXPECT_TRUE(result.ingredientsAdded);
  EXPECT_EQ(state.droplists.ingredients.entries(), (Texts{"flour", "salt", "butter"}));
  EXPECT_EQ(state.droplists.ingredients.LinkAt(2), kUnlinked);
  EXPECT_EQ(state.droplists.units.entries(), (Texts{"cup", "tbsp"}));
  EXPECT_EQ(state.droplists.preparations.entries(), (Texts{"sifted", "melted"}));
  EXPECT_EQ(ReadDroplistFile(File(DroplistKind::kIngredients), true), state.droplists.ingredients);
  EXPECT_EQ(ReadDroplistFile(File(DroplistKind::kUnits), false), state.droplists.units);
  EXPECT_EQ(ReadDroplistFile(File(DroplistKind::kPreparations), false),
            state.droplists.preparations);
  // Lists that gained nothing keep their files. The list counts are shown once for the whole save.
  EXPECT_TRUE(Unchanged(DroplistKind::kBrands));
  EXPECT_EQ(statuses,
            (Texts{"Checking for new droplist items...", "Adding new droplist items..."}));
  EXPECT_EQ(counting.counts, 1);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(NewListItemsTest, OnlyChangedListsAreRewritten) {
  // Salt and cup are listed already; only "grated" is new, so only the preparations file is
  // rewritten.
  const NewListItems result = Add({Line("cup", "salt", "grated")});
  EXPECT_FALSE(result.ingredientsAdded);
  EXPECT_TRUE(Unchanged(DroplistKind::kIngredients));
  EXPECT_TRUE(Unchanged(DroplistKind::kUnits));
  EXPECT_FALSE(Unchanged(DroplistKind::kPreparations));
}

TEST_F(NewListItemsTest, QuotesAndSectionHeadingsAddNothing) {
  const NewListItems result =
      Add({Line("pan", "8\" tart shell", "baked"), Line("lb", "plums", "\"ripe\""),
           Line("tin", "---- FILLING ----", "mixed")});
  EXPECT_FALSE(result.ingredientsAdded);
  EXPECT_EQ(state.droplists.ingredients.Count(), 2);
  EXPECT_EQ(state.droplists.units.Count(), 1);
  EXPECT_EQ(state.droplists.preparations.Count(), 1);
  for (const DroplistKind kind : kAllDroplists) EXPECT_TRUE(Unchanged(kind));
  EXPECT_EQ(counting.counts, 0);
}

TEST_F(NewListItemsTest, ListedIngredientTakesALinkedLinesLink) {
  // A listed ingredient is not counted as added, yet it takes the line's link and its file is
  // rewritten to hold it.
  const NewListItems result = Add({Line("", "salt", "", "M2047^02047")});
  EXPECT_FALSE(result.ingredientsAdded);
  EXPECT_EQ(state.droplists.ingredients.LinkAt(1), "M2047^02047");
  EXPECT_EQ(ReadDroplistFile(File(DroplistKind::kIngredients), true).LinkAt(1), "M2047^02047");
}

TEST_F(NewListItemsTest, UnlinkedLineLeavesTheListedLink) {
  // An unlinked line keeps the listed link and leaves the file alone.
  Add({Line("cup", "flour", "sifted", "M0^00000")});
  EXPECT_EQ(state.droplists.ingredients.LinkAt(0), "M20^20081");
  EXPECT_TRUE(Unchanged(DroplistKind::kIngredients));
}

TEST_F(NewListItemsTest, FileThatCannotBeWrittenStopsTheStep) {
  std::filesystem::remove(File(DroplistKind::kUnits));
  // A folder in the file's place makes writing the units file fail.
  std::filesystem::create_directory(File(DroplistKind::kUnits));
  const NewListItems result = Add({Line("tbsp", "butter", "melted")});
  EXPECT_FALSE(result.written);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_TRUE(StartsWith(ui.messages[0].text, "SaveRecipe: VB Error "));
  EXPECT_TRUE(EndsWith(ui.messages[0].text, " at Location 2q"));
  // After the failure neither the preparations nor the ingredients file is rewritten.
  EXPECT_TRUE(Unchanged(DroplistKind::kPreparations));
  EXPECT_TRUE(Unchanged(DroplistKind::kIngredients));
}

// A cookbook of three recipes for "&Update Using Recipes".
class UpdateFromRecipesTest : public testing::Test, protected test::CoreSession {
 protected:
  UpdateFromRecipesTest() {
    // Creating the cookbook opens it, so Store appends to it.
    EXPECT_TRUE(CreateCookbook(ctx, dir.File("book.qkf"), Show::kNoShow, "book"));
    Store({Line("cup", "flour", "sifted", "M20^20081"), Line("cup", "sugar", "")});
    // Recipe 2 holds a heading, a line with no unit, and " sugar" with a leading space.
    Store({Line("tbsp", "---- TOPPING ----", ""), Line("", "butter", "softened"),
           Line("cup", " sugar", "")});
    Store({Line("pinch", "salt", ""), Line("cup", "flour", "")});
    ui.messages.clear();
  }
  void Store(const std::vector<IngredientLine>& lines) {
    Recipe recipe;
    // Titles follow the open cookbook's count: Recipe 1, 2, 3.
    recipe.title = "Recipe " + std::to_string(state.cookbook.NumRecipe + 1);
    recipe.ingredients = lines;
    EXPECT_TRUE(AppendRecipe(state, recipe, {" "}, ui));
  }
  bool Update(DroplistKind kind, Droplist& list) {
    return UpdateDroplistFromRecipes(state, kind, list, ui,
                                     [this](int count) { counts.push_back(count); });
  }
  std::vector<int> counts;
};

TEST_F(UpdateFromRecipesTest, AddsEachWordOnceInRecipeOrder) {
  Droplist units = ListOf({"pinch "});
  // "pinch " is kept as it stands, and recipe 3's "pinch" is not added again. The callback gets
  // the entry count after each recipe: 2, then 3, then 3.
  EXPECT_TRUE(Update(DroplistKind::kUnits, units));
  EXPECT_EQ(units.entries(), (Texts{"pinch ", "cup", "tbsp"}));
  EXPECT_EQ(counts, (std::vector<int>{2, 3, 3}));
  EXPECT_EQ(ui.progressCaptions, Texts{"Updating Droplist"});
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(UpdateFromRecipesTest, IngredientsComeWithLinksAndSkipHeadings) {
  Droplist ingredients(true);
  EXPECT_TRUE(Update(DroplistKind::kIngredients, ingredients));
  // " sugar" matches "sugar" once trimmed, and the heading line is skipped. Flour takes its link
  // from the first recipe's line; salt stays unlinked.
  EXPECT_EQ(ingredients.entries(), (Texts{"flour", "sugar", "butter", "salt"}));
  EXPECT_EQ(ingredients.LinkAt(0), "M20^20081");
  EXPECT_EQ(ingredients.LinkAt(3), kUnlinked);

  Droplist preparations;
  EXPECT_TRUE(Update(DroplistKind::kPreparations, preparations));
  // Blank preparations add nothing.
  EXPECT_EQ(preparations.entries(), (Texts{"sifted", "softened"}));
}

TEST_F(UpdateFromRecipesTest, InterruptKeepsWhatWasGathered) {
  // Only recipe 1's "cup" is gathered before the interrupt. It stays in the list and the update
  // returns false.
  ui.interruptAfter = 1;
  Droplist units;
  EXPECT_FALSE(Update(DroplistKind::kUnits, units));
  EXPECT_EQ(units.entries(), Texts{"cup"});
  EXPECT_EQ(ui.MessageTexts(), Texts{"Updating interrupted!"});
}

TEST_F(UpdateFromRecipesTest, FullListStops) {
  Droplist units;
  // One place is left, so "cup" fills the list to the maximum and the update stops with the limit
  // message.
  for (int i = 0; i < kMaxDroplistEntries - 1; ++i) units.Append("u" + std::to_string(i));
  EXPECT_FALSE(Update(DroplistKind::kUnits, units));
  EXPECT_EQ(units.Count(), kMaxDroplistEntries);
  EXPECT_EQ(units.entries().back(), "cup");
  EXPECT_EQ(ui.MessageTexts(), Texts{"Maximum # items (32000) in Units droplist reached!"});
}

// The editing windows' model: a sorted copy, changed until saved.
class DroplistEditorTest : public testing::Test, protected test::CoreSession {
 protected:
  DroplistEditorTest() {
    // Appended out of sorted order, two of them linked.
    state.droplists.ingredients.Append("salt", "M2047^02047");
    state.droplists.ingredients.Append("Flour");
    state.droplists.ingredients.Append("butter", "M1^01001");
  }
  std::string IngredFile() { return state.folders.InUser("ingred.lst"); }
  Texts ShownEntries(const DroplistEditor& editor) {
    Texts shown;
    for (const std::size_t i : editor.Shown()) shown.push_back(editor.list().entries()[i]);
    return shown;
  }
};

TEST_F(DroplistEditorTest, SavesTheSortedListAndReloadsMemory) {
  DroplistEditor editor(DroplistKind::kIngredients, state.droplists.ingredients);
  // The editor shows its copy sorted ignoring case, and starts unchanged.
  EXPECT_EQ(ShownEntries(editor), (Texts{"butter", "Flour", "salt"}));
  EXPECT_FALSE(editor.changed());
  // "eggs" goes to sorted place 1, between "butter" and "Flour".
  EXPECT_EQ(editor.Add("eggs", ui), std::optional<std::size_t>(1));
  EXPECT_TRUE(editor.changed());
  EXPECT_EQ(state.droplists.ingredients.Count(), 3);  // memory waits for the save

  ASSERT_TRUE(editor.Save(state.folders, state.droplists.ingredients, ui));
  EXPECT_FALSE(editor.changed());
  // The file is written in the editor's sorted order with each link. Memory then holds the
  // editor's list.
  EXPECT_EQ(ReadWholeFile(IngredFile()),
            "\"butter\",\"M1^01001\"\r\n\"eggs\",\"M0^00000\"\r\n\"Flour\",\"M0^00000\"\r\n"
            "\"salt\",\"M2047^02047\"\r\n");
  EXPECT_EQ(state.droplists.ingredients, editor.list());
}

TEST_F(DroplistEditorTest, FilterHidesEntriesButEditsReachTheWholeList) {
  DroplistEditor editor(DroplistKind::kIngredients, state.droplists.ingredients);
  editor.SetFilter(LinkFilter::kLinked);
  // The linked filter shows butter and salt. Shown() maps a shown row to its index in the whole
  // list, which Remove uses.
  EXPECT_EQ(ShownEntries(editor), (Texts{"butter", "salt"}));
  ASSERT_TRUE(editor.Remove("salt", {editor.Shown()[1]}, ui));
  editor.SetFilter(LinkFilter::kUnlinked);
  EXPECT_EQ(ShownEntries(editor), Texts{"Flour"});
  ASSERT_TRUE(editor.Add("rice", ui));
  EXPECT_EQ(ShownEntries(editor), (Texts{"Flour", "rice"}));

  // Saving is refused unless the filter shows all entries. The file is not created and the edits
  // stay pending.
  EXPECT_FALSE(editor.Save(state.folders, state.droplists.ingredients, ui));
  EXPECT_EQ(ui.MessageTexts(),
            Texts{"Radio button 'all' must be selected to Save Changes.  Changes not saved!"});
  EXPECT_FALSE(FileExists(IngredFile()));
  EXPECT_TRUE(editor.changed());

  editor.SetFilter(LinkFilter::kAll);
  // The whole list now holds the removal and the addition made under the filters.
  EXPECT_EQ(ShownEntries(editor), (Texts{"butter", "Flour", "rice"}));
  EXPECT_TRUE(editor.Save(state.folders, state.droplists.ingredients, ui));
}

TEST_F(DroplistEditorTest, OnlyTheIngredientEditorFilters) {
  state.droplists.units.Append("cup");
  DroplistEditor editor(DroplistKind::kUnits, state.droplists.units);
  // Asked for on the units editor, the filter stays kAll and every entry shows.
  editor.SetFilter(LinkFilter::kLinked);
  EXPECT_EQ(editor.filter(), LinkFilter::kAll);
  EXPECT_EQ(ShownEntries(editor), Texts{"cup"});
}

TEST_F(DroplistEditorTest, RefusedEditsLeaveItUnchanged) {
  DroplistEditor editor(DroplistKind::kIngredients, state.droplists.ingredients);
  // A duplicate add and a remove with a blank field both fail, so the editor stays unchanged and
  // each reports its message.
  EXPECT_FALSE(editor.Add("salt", ui));
  EXPECT_FALSE(editor.Remove("", {0}, ui));
  EXPECT_FALSE(editor.changed());
  EXPECT_EQ(ui.MessageTexts(),
            (Texts{"Ingredient already exists.", "No ingredient entered or selected."}));
}

}  // namespace
}  // namespace mj
