// marjolet-cli verbs on whole cookbooks: new, info.
#include <iostream>

#include "app/app_state.h"
#include "app/context.h"
#include "base/paths.h"
#include "base/text.h"
#include "cli/verbs.h"
#include "platform/clock.h"
#include "platform/ui.h"
#include "store/cookbook.h"
#include "store/cookbook_file.h"
#include "store/cookbook_names.h"

namespace mj::cli {
namespace {

// Takes exactly one operand, the new cookbook's path. The name is checked before the path gets its
// extension, and the printed path is the one actually created, with ".qkf" added when it was
// missing.
int NewCookbook(Context& ctx, const Arguments& args) {
  if (args.operands.size() != 1) return kExitUsage;
  std::string path = args.operands[0];
  const bool hasExtension = EndsWithNoCase(path, ".qkf");
  // The name is checked without the extension: "" would otherwise pass as
  // ".qkf", a cookbook without a name.
  std::string name = FileNameOnly(path);
  // ".qkf" is four characters long, and the test ignores case. For example, "Soups.QKF" gives the
  // name "Soups", while the path keeps the extension as typed.
  if (hasExtension) name.resize(name.size() - 4);
  if (!CheckCookbookName(NameMode::kLong, name, ctx.ui)) return kExitFailed;
  // "soups" becomes "soups.qkf". A path that already ends in any case of the extension is left
  // untouched.
  if (!hasExtension) path += ".qkf";
  // Without --note the note is derived from the clock's current time. An empty --note value is
  // used as given.
  const std::string note =
      args.Has("--note") ? args.Value("--note") : NewCookbookNote(ctx.clock.Now());
  if (!CreateCookbook(ctx, path, Show::kNoShow, note)) return kExitFailed;
  PrintLine(path);
  return kExitOk;
}

// Reads only the header of the single cookbook operand and prints its five fields in a fixed
// order. A header that cannot be read ends the verb with the failure status.
int Info(Context& ctx, const Arguments& args) {
  if (args.operands.size() != 1) return kExitUsage;
  const std::optional<CookbookHeader> header = ReadFullCookHeader(args.operands[0], ctx.ui);
  if (!header) return kExitFailed;
  PrintLine("free head: " + std::to_string(header->freeHead));
  PrintLine("last record: " + std::to_string(header->lastRecord));
  PrintLine("recipe count: " + std::to_string(header->recipeCount));
  // The note is trimmed; the numeric fields are printed in decimal as stored.
  PrintLine("note: " + Trim(header->note));
  PrintLine("first recipe: " + std::to_string(header->firstRecipe));
  return kExitOk;
}

}  // namespace

std::vector<Verb> CookbookVerbs() {
  return {
      {"new",
       "new PATH [--note TEXT]",
       "create an empty cookbook (\".qkf\" is added when missing)",
       {"--note"},
       NewCookbook},
      {"info", "info PATH", "print a cookbook's header, one \"name: value\" line each", {}, Info},
  };
}

}  // namespace mj::cli
