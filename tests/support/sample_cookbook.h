#pragma once
// An open cookbook of whole recipes for the windows that show them: the
// sample recipes 1 to n (contributor, ingredients, directions, yield and
// preparation time) with the list cookbook's categories and tags.
#include <QtGlobal>
#include <string>

#include "store/recipe_writer.h"
#include "support/list_cookbook.h"
#include "support/sample_recipes.h"

namespace mj::test {

class SampleCookbook : public ListCookbook {
 public:
  explicit SampleCookbook(int count, const ListRecipeFn& recipeOf = SixRecipes) : ListCookbook(0) {
    RecipeAppender appender(state, ui);
    for (int n = 1; n <= count; ++n) {
      const ListRecipe wanted = recipeOf(n);
      RecipeExtras extras;
      extras.categoryFlags.replace(0, wanted.categories.size(), wanted.categories);
      extras.tag = wanted.tagged ? '1' : '0';
      Recipe recipe = SampleRecipe(n);
      if (!appender.Append(recipe, SampleDirections(n), extras))
        qFatal("cannot append recipe %d", n);
    }
    if (!appender.Finish()) qFatal("cannot finish the sample cookbook");
    ui.messages.clear();
  }
};

}  // namespace mj::test
