// marjolet-cli verbs over scaling a recipe and switching its unit system.
#include <algorithm>

#include "app/app_state.h"
#include "app/context.h"
#include "base/cp1252.h"
#include "base/text.h"
#include "cli/verbs.h"
#include "platform/ui.h"
#include "recipe/editor_save.h"
#include "recipe/editor_session.h"
#include "recipe/ingredient_list_line.h"
#include "recipe/scale.h"
#include "recipe/unit_system_editor.h"
#include "store/recipe_reader.h"

namespace mj::cli {
namespace {

// The scale request of --factor or --yield; nullopt after the message when
// the wanted yield does not match the recipe's.
std::optional<ScaleRequest> RequestOf(const Arguments& args, const std::string& yield, Ui& ui) {
  // --factor passes its text to ScaleRecipe unparsed, converted from UTF-8 to CP1252, with no
  // yield to match.
  if (args.Has("--factor"))
    return ScaleRequest{false, "", "", Utf8ToCp1252(args.Value("--factor"))};
  const ScaleStart start = ScaleStartFor(yield);
  // A wanted yield of "8 servings" splits at the first blank into the number "8" and the unit
  // "servings". Without a blank, the unit is empty and substr(0, npos) keeps the whole text as the
  // number.
  const std::string wanted = Trim(Utf8ToCp1252(args.Value("--yield")));
  const std::size_t blank = wanted.find(' ');
  const std::string unit = blank == std::string::npos ? "" : Trim(wanted.substr(blank + 1));
  // Scaling to a yield needs a number in the recipe's own yield to scale from.
  if (!start.byYield || start.from.empty()) {
    ui.Message("The recipe's yield \"" + Trim(yield) +
               "\" gives no number to scale from; scale it with --factor.");
    return std::nullopt;
  }
  // A unit given with the wanted yield must match the recipe's yield unit exactly. With no unit
  // given, no check is made.
  if (!unit.empty() && unit != start.unit) {
    ui.Message("The recipe's yield is in \"" + start.unit + "\", not \"" + unit + "\".");
    return std::nullopt;
  }
  return ScaleRequest{true, start.from, wanted.substr(0, blank), ""};
}

// The lines whose unit still belongs to the system they were to leave.
int Unconverted(const EditorSession& session, UnitDirection direction) {
  // A line still counts as unconverted if it has a quantity and its unit has a counterpart in
  // `direction`, that is, the unit still belongs to the system being left.
  const auto left = [direction](const ListedIngredient& line) {
    const IngredientFields fields = ReadIngredientListLine(line.text);
    return !fields.quantity.empty() && CounterpartUnit(direction, fields.unit).has_value();
  };
  return static_cast<int>(std::count_if(session.lines.begin(), session.lines.end(), left));
}

// Converts to the system --metric or --us names, unless the recipe is in it
// already. False after the message when some line could not be converted.
bool ConvertUnits(Context& ctx, const Arguments& args, EditorSession& session) {
  if (!args.Has("--metric") && !args.Has("--us")) return true;
  // The current system is worked out from the ingredient list texts, not from any stored setting.
  UnitSystem system = SetUnitSystem(session.ListTexts());
  const bool toMetric = args.Has("--metric");
  // A recipe already in the wanted system is left as it is, and this is not an error.
  if (system.metric == toMetric) return true;
  // The direction is taken before conversion, so afterwards it still names the system the lines
  // were meant to leave.
  const UnitDirection direction = system.Direction();
  const std::string table = ctx.state.folders.InUser(std::string(kConversionsFileName));
  if (!ConvertRecipeUnits(session, system, table, ctx.ui)) return false;
  const int left = Unconverted(session, direction);
  if (left == 0) return true;
  ctx.ui.Message(std::to_string(left) + " ingredient line(s) not converted.");
  return false;
}

void PrintSession(const EditorSession& session) {
  PrintLine(Trim(session.name));
  if (!Trim(session.yield).empty()) PrintLine("Yield: " + Trim(session.yield));
  PrintLine("");
  // Tabs become blanks and trailing blanks are trimmed, so a whitespace-only line prints as an
  // empty line.
  for (std::string line : session.ListTexts()) {
    std::replace(line.begin(), line.end(), '\t', ' ');
    PrintLine(TrimView(line).empty() ? ""
                                     : std::string(line.substr(0, line.find_last_not_of(' ') + 1)));
  }
}

int Scale(Context& ctx, const Arguments& args) {
  // Exactly one of --factor and --yield is required, and --metric and --us exclude each other.
  if (args.operands.size() != 2 || args.Has("--factor") == args.Has("--yield") ||
      (args.Has("--metric") && args.Has("--us")))
    return kExitUsage;
  const std::optional<WholeRecipe> read = LoadRecipeOperand(ctx, args);
  if (!read) return kExitFailed;
  EditorSession session = EditorSession::ForRecipe(read->J, read->recipe, read->directions);
  const std::optional<ScaleRequest> request = RequestOf(args, session.yield, ctx.ui);
  // Only a refused scale fails. Every other ScaleOutcome goes on to the unit conversion.
  if (!request || ScaleRecipe(session, *request, ctx.ui) == ScaleOutcome::kRefused)
    return kExitFailed;
  if (!ConvertUnits(ctx, args, session)) return kExitFailed;
  PrintSession(session);
  // Without --save, the scaled recipe is only printed.
  if (!args.Has("--save")) return kExitOk;
  if (!LoadRecipeDroplists(ctx)) return kExitFailed;
  switch (SaveFromEditor(ctx, session)) {
    case SaveResult::kSaved:
      // session.J is printed after the save, so it names the recipe number the save used.
      PrintLine("saved as recipe " + std::to_string(session.J));
      return kExitOk;
    case SaveResult::kUnchanged:
      PrintLine("unchanged, not saved");
      return kExitOk;
    case SaveResult::kStopped:
      break;
  }
  return kExitFailed;
}

}  // namespace

std::vector<Verb> ScaleVerbs() {
  return {
      {"scale",
       "scale PATH N (--factor F | --yield \"8 servings\") [--metric | --us] [--save]",
       "print recipe N scaled by a factor or to a yield, its units switched to metric or US "
       "ones if asked; --save stores it as the recipe's new version (the last recipe), which a "
       "rescaled recipe may only be when the setting SaveRescaled is \"yes\" (--no declines "
       "the question it then asks)",
       {"--factor", "--yield"},
       Scale},
  };
}

}  // namespace mj::cli
