// Printing cookbooks by category: each listed category's recipes in name
// order under its title, from the open cookbook or another one.
#include <gtest/gtest.h>

#include "base/text_file.h"
#include "print/recipe_print_fixture.h"

namespace mj::test {
namespace {

// Fixture writing a category list before each test (a count line, then the quoted names soups,
// breads, cakes), with helpers to make categorised cookbooks and to print into a file.
class PrintCookbookTest : public RecipePrintTest {
 protected:
  PrintCookbookTest() {
    WriteTextLinesAtomic(session.dir.File("catlist.def"),
                         {"3", "\"soups\"", "\"breads\"", "\"cakes\""});
  }

  // A cookbook of recipes named and put in categories ("100": soups).
  std::string Categorised(const std::string& stem,
                          const std::vector<std::pair<std::string, std::string>>& recipes) {
    const std::string path = session.dir.File(stem + ".qkf");
    if (!CreateCookbook(session.ctx, path, Show::kNoShow, "")) ADD_FAILURE() << "no cookbook";
    RecipeAppender appender(session.state, session.ui);
    for (const auto& [name, categories] : recipes) {
      Recipe recipe = SampleRecipe(1, 1);
      recipe.title = name;
      RecipeExtras extras;
      // Each character of the flags stands for one category in list order ("100" soups only, "010"
      // breads, "001" cakes); replace writes them over the start of the default flags.
      extras.categoryFlags.replace(0, categories.size(), categories);
      appender.Append(recipe, SampleDirections(1), extras);
    }
    EXPECT_TRUE(appender.Finish());
    // Messages from building are dropped, so tests see only what printing reports.
    session.ui.messages.clear();
    return path;
  }

  // Prints the entries into printed.txt and reads the file back; returns false at once if the file
  // cannot be opened.
  bool PrintCategories(const std::vector<CookbookCategory>& entries, std::string& text) {
    const std::string path = session.dir.File("printed.txt");
    if (!engine.OpenPrintFileAt(path)) return false;
    const bool printed = PrintCookbookCategories(session.state, engine, {}, entries, session.ui);
    text = ReadWholeFile(path);
    return printed;
  }
};

TEST_F(PrintCookbookTest, CategoriesOfTwoCookbooksEachInNameOrder) {
  const std::string other =
      Categorised("other", {{"Zucchini soup", "100"}, {"apple soup", "110"}, {"Rye bread", "010"}});
  const std::string book = Categorised("book", {{"Bean soup", "100"}, {"Cake", "001"}});
  std::string text;
  EXPECT_FALSE(PrintCategories(
      {{book, "soups"}, {other, "soups"}, {other, "so\tups"}, {other, "breads"}}, text));
  EXPECT_EQ(session.ui.MessageTexts(),
            (std::vector<std::string>{other + "\r\rCookbook will be skipped.",
                                      "Print-to-file is complete.\r\rOutput file:\r\r" +
                                          session.dir.File("printed.txt")}));
  // A leading CR-LF lets the file's first line be found by the same "\r\n" + line search.
  const std::string lines = "\r\n" + text;
  std::vector<std::size_t> at;
  for (const char* line : {"SOUPS:", "BEAN SOUP", "SOUPS:", "APPLE SOUP", "ZUCCHINI SOUP",
                           "BREADS:", "APPLE SOUP", "RYE BREAD"}) {
    // Each search starts past the last match, so these lines must appear in this order; APPLE SOUP
    // appears twice because its flags "110" put it in both soups and breads.
    const std::size_t from = at.empty() ? 0 : at.back() + 1;
    at.push_back(lines.find(std::string("\r\n") + line, from));
    ASSERT_NE(at.back(), std::string::npos) << line;
  }
  // Cake is only in cakes, which no entry asks for.
  EXPECT_EQ(text.find("CAKE"), std::string::npos);
  EXPECT_EQ(session.state.cookbook.paths.qkf, book);
  // Afterwards the open cookbook is book again, with its two recipes.
  EXPECT_EQ(session.state.cookbook.NumRecipe, 2);
}

TEST_F(PrintCookbookTest, ALargeCategoryPrintsInBatchesOfAThousand) {
  std::vector<std::pair<std::string, std::string>> recipes;
  // Names Soup 10001 to Soup 11001 sort the same as text and as numbers, so the first thousand end
  // at SOUP 11000.
  for (int n = 1; n <= 1001; ++n) recipes.emplace_back("Soup " + std::to_string(10000 + n), "100");
  const std::string book = Categorised("book", recipes);
  std::string text;
  ASSERT_TRUE(PrintCategories({{book, "soups"}}, text));
  const std::size_t second = text.find("\r\nSOUPS:\r\n");
  ASSERT_NE(second, std::string::npos);
  // find and rfind agree, so exactly one heading follows a line break: SOUP 11000 comes before it
  // and SOUP 11001 after, splitting 1001 recipes into 1000 and 1.
  EXPECT_EQ(text.rfind("\r\nSOUPS:\r\n"), second);
  EXPECT_NE(text.find("SOUP 11000", 0), std::string::npos);
  EXPECT_LT(text.find("SOUP 11000"), second);
  EXPECT_GT(text.find("SOUP 11001"), second);
}

// On the printer both categories go out in one document, but BREADS starts page 2 at the same
// height as SOUPS on page 1.
TEST_F(PrintCookbookTest, EachBatchStartsAPageOfItsOwnOnThePrinter) {
  const std::string book = Categorised("book", {{"Bean soup", "110"}, {"Rye bread", "010"}});
  ASSERT_TRUE(PrintCookbookCategories(session.state, engine, {},
                                      {{book, "soups"}, {book, "breads"}}, session.ui));
  ASSERT_EQ(printer.sent.size(), 1u);
  int page = 0;
  ASSERT_NE(Find("BREADS:", &page), nullptr);
  EXPECT_EQ(page, 2);
  EXPECT_EQ(Find("BREADS:")->y, Find("SOUPS:")->y);
}

// An entry's text is the cookbook's upper-cased file stem in brackets, the category, then a tab,
// "@" and the full path; parsing gives the entry back, and texts without the bracketed name,
// without the tab and path, or without the space after the bracket parse to nothing.
TEST(CookbookCategoryTextTest, EntriesReadBackAsWritten) {
  const CookbookCategory entry{"/home/ann/family book.qkf", "Soups & stews"};
  EXPECT_EQ(CookbookCategoryText(entry), "[FAMILY BOOK] Soups & stews\t@/home/ann/family book.qkf");
  EXPECT_EQ(ParseCookbookCategory(CookbookCategoryText(entry)), entry);
  for (const char* text : {"Soups\t@/a.qkf", "[A] Soups", "[A]Soups\t@/a.qkf"})
    EXPECT_EQ(ParseCookbookCategory(text), std::nullopt) << text;
}

}  // namespace
}  // namespace mj::test
