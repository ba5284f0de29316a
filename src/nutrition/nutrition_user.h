#pragma once
// The user's own nutrition items ("user.ndb" and "user.nix" in the user
// folder): adding one typed per serving, and deleting one.
#include <array>
#include <optional>
#include <string>

#include "nutrition/nutrition_item.h"
#include "nutrition/nutrition_list.h"

namespace mj {

struct NutritionPaths;
class Ui;

// What the user typed for a new item; the nutrient values are per serving.
struct UserItemInput {
  std::string name;
  std::string servingGrams;  // the first measure's weight
  std::string measure1Quantity;
  std::string measure1Unit;
  std::string measure2Grams;
  std::string measure2Quantity;
  std::string measure2Unit;
  std::array<std::string, kNutrientCount> values;  // per serving; blank counts as 0
  std::string refusePercent;
};

// The item as stored (values per 100 g, letter 'U', code "00000"), after the
// checks of "&Add" in their order; nullopt after the first one's message.
std::optional<NutritionItem> UserItemFromInput(const UserItemInput& input, Ui& ui);

// "&Add": checks the input, refuses a description the user's items already
// hold ("Entry already exists!", nothing written), appends the item to
// "user.ndb" (created when missing), rewrites "user.nix", and gives the
// reloaded item list with the new item located, after "Entry added to
// user-defined nutrition data.". nullopt when nothing was added (after the
// message).
std::optional<NutritionItemList> AddUserItem(const NutritionPaths& paths,
                                             const UserItemInput& input, Ui& ui);

// "&Delete" of the item a list entry names: only user items, after asking.
// The record is marked deleted; when no kept item is left both user files
// are removed, otherwise the index is rebuilt. Gives the reloaded item
// list; nullopt when nothing was deleted (refused, declined, or failed
// after the message).
std::optional<NutritionItemList> DeleteUserItem(const NutritionPaths& paths,
                                                const NutritionIndexEntry& entry, Ui& ui);

}  // namespace mj
