#pragma once
// Recipe printing over a recording printer: a cookbook of the test's own
// recipes in a fresh folder, and the page setup in memory (1 inch margins,
// Courier New 10 points, so column n starts (n - 1) * 120 twips right of the
// margin).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text_file.h"
#include "print/print_engine.h"
#include "print/recipe_print.h"
#include "store/cookbook.h"
#include "store/recipe_writer.h"
#include "support/core_session.h"
#include "support/recording_print_device.h"
#include "support/sample_recipes.h"

namespace mj::test {

class RecipePrintTest : public ::testing::Test {
 protected:
  static constexpr int kMargin = 1440;
  static constexpr int kColumn = 120;

  RecipePrintTest() {
    Settings& settings = session.state.settings;
    settings.Set("MarginUnit", "in");
    for (const char* key : {"LeftMargin", "TopMargin", "BottomMargin"}) settings.Set(key, "1");
    settings.Set("FontName", "Courier New");
    settings.Set("FontSize", "10");
    settings.Set("FontBold", "False");
    settings.Set("FontItalic", "False");
    engine.InitPrinterFont();
  }

  // Makes a cookbook of the recipes the open one.
  std::string Cookbook(const std::string& stem, std::vector<Recipe> recipes,
                       const std::vector<DirectionLines>& directions = {}) {
    const std::string path = session.dir.File(stem + ".qkf");
    if (!CreateCookbook(session.ctx, path, Show::kNoShow, "")) ADD_FAILURE() << "no cookbook";
    RecipeAppender appender(session.state, session.ui);
    for (std::size_t i = 0; i < recipes.size(); ++i)
      appender.Append(recipes[i], i < directions.size()
                                      ? directions[i]
                                      : SampleDirections(static_cast<int>(i + 1)));
    EXPECT_TRUE(appender.Finish());
    session.ui.messages.clear();
    return path;
  }
  std::string SampleCookbook(const std::string& stem, int count) {
    std::vector<Recipe> recipes;
    for (int n = 1; n <= count; ++n) recipes.push_back(SampleRecipe(n));
    return Cookbook(stem, recipes);
  }

  // The entry of recipe J of the open cookbook.
  RecipePrintEntry Entry(int J, double scale = 1) const {
    const CookbookState& book = session.state.cookbook;
    return {book.paths.qkf, book.tables.RT.at(static_cast<std::size_t>(J - 1)).name, J, scale};
  }

  bool Print(const RecipePrintOptions& options, const std::vector<RecipePrintEntry>& entries,
             const std::string& title = "RECIPES:") {
    return PrintMultiRecipes(session.state, engine, options, title, entries, session.ui);
  }
  bool PrintToFile(const RecipePrintOptions& options, const std::vector<RecipePrintEntry>& entries,
                   std::string& text) {
    const std::string path = session.dir.File("printed.txt");
    if (!engine.OpenPrintFileAt(path)) return false;
    const bool printed = Print(options, entries);
    text = ReadWholeFile(path);
    return printed;
  }

  // The texts of page `page` (from 1) of the document sent last.
  std::vector<std::string> SentTexts(int page = 1) const {
    std::vector<std::string> texts;
    if (printer.sent.empty()) return texts;
    for (const PrintedText& item : printer.sent.back().at(static_cast<std::size_t>(page - 1)))
      texts.push_back(item.text);
    return texts;
  }
  const PrintedText* Find(const std::string& text, int* page = nullptr) const {
    if (printer.sent.empty()) return nullptr;
    const auto& pages = printer.sent.back();
    for (std::size_t p = 0; p < pages.size(); ++p)
      for (const PrintedText& item : pages[p])
        if (item.text == text) {
          if (page != nullptr) *page = static_cast<int>(p + 1);
          return &item;
        }
    return nullptr;
  }

  CoreSession session;
  RecordingPrintDevice printer;
  PrintEngine engine{session.state.settings, session.ui, session.clock, &printer};
};

}  // namespace mj::test
