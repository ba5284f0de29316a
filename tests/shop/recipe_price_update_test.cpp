/*
 * Checks how ingredients from saved recipes reach the price list, both through the price editor's
 * update pass and through saving a recipe from the editor. The fixture builds a two-recipe
 * cookbook and a one-item price list. Each test then drives either PriceEditor::UpdateFromRecipes,
 * which must follow a successful Load, or SaveFromEditor, which reads the "AddItems" setting. The
 * scripted ui supplies answers and interruptions and records messages and progress captions.
 */
#include <gtest/gtest.h>

#include "recipe/editor_save.h"
#include "recipe/editor_session.h"
#include "shop/price_editor.h"
#include "shop/price_list.h"
#include "shop/price_recipe_update.h"
#include "store/cookbook.h"
#include "store/recipe_writer.h"
#include "support/core_session.h"

namespace mj {
namespace {

// Every line has quantity "1", so only unit and ingredient name vary between the fixture's lines.
IngredientLine Line(const std::string& unit, const std::string& ingredient) {
  return {"1", unit, ingredient, "", NutritionLink{}};
}

// A cookbook whose recipes use flour by the pound and other staples, and a
// price list that knows flour by the cup.
class PricesFromRecipes : public testing::Test, protected test::CoreSession {
 protected:
  // Recipe 1 holds a separator line with no unit and a salt name padded with spaces. Recipe 2
  // holds a name containing '#' and milk twice. Flour is priced only by the cup (4500, aisle "3"),
  // so the pound line tests matching by name alone.
  PricesFromRecipes() {
    EXPECT_TRUE(CreateCookbook(ctx, dir.File("book.qkf"), Show::kNoShow, "book"));
    const std::vector<std::vector<IngredientLine>> recipes = {
        {Line("lb", "flour"), Line("", "---- SAUCE ----"), Line("tsp", " salt ")},
        {Line("ea", "ham #2"), Line("cup", "milk"), Line("cup", "milk"), Line("tsp", "salt")}};
    for (std::size_t n = 0; n < recipes.size(); ++n) {
      Recipe r;
      r.title = "Recipe " + std::to_string(n + 1);
      r.ingredients = recipes[n];
      EXPECT_TRUE(AppendRecipe(state, r, {std::string(75, ' ')}, ui));
    }
    state.priceListPath = dir.File("price.lst");
    WritePriceList(state.priceListPath, {{"Acme"}, {{"flour", "cup", {4500}, {"3"}}}});
    // Messages raised while building the fixture are dropped, so each test sees only its own.
    ui.messages.clear();
  }
  // Joins item and unit per row, such as "milk/cup", so a test can compare the grid's rows in
  // order.
  std::vector<std::string> Names(const PriceGrid& grid) {
    std::vector<std::string> names;
    for (const PriceGridRow& row : grid.rows) names.push_back(row.item + "/" + row.unit);
    return names;
  }
};

TEST_F(PricesFromRecipes, UpdateAddsOnlyIngredientsWhoseNameIsNew) {
  PriceEditor editor(state, PriceMode::kPrices);
  ASSERT_TRUE(editor.Load(ui));
  std::vector<std::size_t> counts;
  const auto update = editor.UpdateFromRecipes(ui, [&](std::size_t n) { counts.push_back(n); });
  ASSERT_TRUE(update);
  // Three rows are added: salt from recipe 1 (padding gone) and milk twice from recipe 2. Flour is
  // skipped because its name is already present, the separator is skipped, and salt in recipe 2 is
  // skipped because recipe 1 added it.
  EXPECT_EQ(update->added, 3);
  EXPECT_TRUE(update->complete);
  // Milk stands twice in one recipe: rows present before a recipe are compared.
  EXPECT_EQ(Names(editor.grid()),
            (std::vector<std::string>{"flour/cup", "milk/cup", "milk/cup", "salt/tsp"}));
  // The callback receives the grid's row count after each recipe: 1 existing plus 1 added gives 2,
  // then 2 more gives 4.
  EXPECT_EQ(counts, (std::vector<std::size_t>{2, 4}));
  EXPECT_EQ(ui.MessageTexts(),
            std::vector<std::string>{"# is an illegal character in:  \r\rham #2"});
  // A new row gets one zero price cell, one per store in the list.
  EXPECT_EQ(editor.grid().rows[1].cells, std::vector<std::string>{"0.00"});
  EXPECT_TRUE(editor.changed());
  EXPECT_EQ(ui.progressCaptions, std::vector<std::string>{"Updating Price/Aisle List"});
}

TEST_F(PricesFromRecipes, UpdateStopsWhenInterruptedOrRefused) {
  PriceEditor editor(state, PriceMode::kPrices);
  ASSERT_TRUE(editor.Load(ui));
  // Refusing the question returns no result and leaves the grid unchanged.
  ui.answers = {Answer::kNo};
  EXPECT_FALSE(editor.UpdateFromRecipes(ui, [](std::size_t) {}));
  EXPECT_FALSE(editor.changed());
  // After the scripted interruption only recipe 1's salt has been added, and the result is marked
  // incomplete.
  ui.interruptAfter = 1;
  const auto update = editor.UpdateFromRecipes(ui, [](std::size_t) {});
  ASSERT_TRUE(update);
  EXPECT_EQ(update->added, 1);
  EXPECT_FALSE(update->complete);
  EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{"Updating interrupted!"});
}

TEST_F(PricesFromRecipes, SavingARecipeWithNewIngredientsAddsThemToThePriceList) {
  state.settings.Set("AddItems", "yes");
  EditorSession s = EditorSession::ForNewRecipe(state.cookbook.NumRecipe);
  s.name = "Quoted";
  for (const IngredientFields& f :
       {IngredientFields{"2", "lb", "butter", ""}, IngredientFields{"1", "cup", "flour", ""},
        IngredientFields{"", "", "---- PAN ----", ""}}) {
    s.entry = f;
    ASSERT_TRUE(s.Add(state.droplists, ui));
  }
  std::vector<std::string> statuses;
  ASSERT_EQ(SaveFromEditor(ctx, s, [&](const std::string& t) { statuses.push_back(t); }),
            SaveResult::kSaved);
  const PriceList list = ReadPriceList(state.priceListPath);
  ASSERT_EQ(list.items.size(), 2u);
  // Butter has a new name, so it is added with a zero price and an empty aisle. Flour keeps its
  // existing line.
  EXPECT_EQ(list.items[0], (PriceItem{"butter", "lb", {0}, {""}}));
  EXPECT_EQ(list.items[1].name, "flour");
  // Writing the price list leaves the previous file as price.old.
  EXPECT_TRUE(test::TempDir::Exists(dir.File("price.old")));
  EXPECT_NE(std::find(statuses.begin(), statuses.end(), "Adding new items to aisle list..."),
            statuses.end());
}

TEST_F(PricesFromRecipes, SavingWithoutAddItemsLeavesThePriceListAlone) {
  state.settings.Set("AddItems", "no");
  EditorSession s = EditorSession::ForNewRecipe(state.cookbook.NumRecipe);
  s.name = "Plain";
  s.entry = IngredientFields{"2", "lb", "butter", ""};
  ASSERT_TRUE(s.Add(state.droplists, ui));
  ASSERT_EQ(SaveFromEditor(ctx, s), SaveResult::kSaved);
  EXPECT_EQ(ReadPriceList(state.priceListPath).items.size(), 1u);
  // No backup appears, because the price list was never rewritten.
  EXPECT_FALSE(test::TempDir::Exists(dir.File("price.old")));
}

}  // namespace
}  // namespace mj
