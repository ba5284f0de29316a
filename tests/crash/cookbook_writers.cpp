/*
 * Builds the cookbook set that the crash tests change, by running marjolet-cli itself on generated
 * Meal-Master files, and lists each changing command as a writer: a name plus a function that
 * turns a folder into the CLI arguments. Each writer names files through TargetCookbook,
 * SourceCookbook and ImportFile, so it only makes sense in a folder that BuildCookbookSet has
 * filled, or in a copy of one. Writers() hands out one table for the whole run, and PrintTo lets
 * test names show each entry by its name.
 */
#include "crash/cookbook_writers.h"

#include <stdexcept>

#include "crash/bytes.h"
#include "crash/meal_master_file.h"

namespace mj::crash {
namespace {

// Runs with no faults. Any result other than a clean exit 0 throws, carrying the command line, the
// status and the captured output, so a failed setup step stops the fixture instead of leaving a
// half-built set.
void RunOrThrow(const Workspace& workspace, const std::vector<std::string>& args) {
  const ChildResult run = workspace.RunCli(args);
  if (!run.Exited(0)) {
    std::string line;
    // Each argument gets a leading space, so {"new", "x"} becomes " new x" after the program name.
    for (const std::string& arg : args) line += " " + arg;
    throw std::runtime_error("marjolet-cli" + line + ": " + run.Status() + "\n" + run.output);
  }
}

}  // namespace

std::string TargetCookbook(const std::string& folder) {
  return folder + "/c.qkf";
}

std::string SourceCookbook(const std::string& folder) {
  return folder + "/s.qkf";
}

std::string ImportFile(const std::string& folder) {
  return folder + "/more.mmf";
}

// The steps run in this order because each one changes the cookbook that the previous step left. A
// failure anywhere throws before the later files exist.
void BuildCookbookSet(const Workspace& workspace, const std::string& folder) {
  const std::string target = TargetCookbook(folder);
  const std::string base = folder + "/base.mmf";
  WriteBytes(base, MealMasterRecipes("Base", 24));
  RunOrThrow(workspace, {"new", target, "--note", "crash test"});
  RunOrThrow(workspace, {"import", target, base});
  RunOrThrow(workspace, {"delete", target, "3", "8", "9", "20"});
  RunOrThrow(workspace, {"tag", target, "2", "11"});

  const std::string source = SourceCookbook(folder);
  const std::string sourceRecipes = folder + "/source.mmf";
  WriteBytes(sourceRecipes, MealMasterRecipes("Source", 8));
  RunOrThrow(workspace, {"new", source, "--note", "transfer source"});
  RunOrThrow(workspace, {"import", source, sourceRecipes});

  // Only written here, never imported; the "import" writer is the one that brings these 30 recipes
  // into the target.
  WriteBytes(ImportFile(folder), MealMasterRecipes("Import", 30));
}

// A function-local static is built once, on the first call, so the returned reference stays valid
// for the rest of the run. The lambdas capture nothing, which lets them convert to the plain
// function pointer in Writer::command.
const std::vector<Writer>& Writers() {
  static const std::vector<Writer> writers = {
      {"import",
       [](const std::string& folder) -> std::vector<std::string> {
         return {"import", TargetCookbook(folder), ImportFile(folder)};
       }},
      {"delete",
       [](const std::string& folder) -> std::vector<std::string> {
         return {"delete", TargetCookbook(folder), "1", "5", "6", "12", "19"};
       }},
      {"defrag",
       [](const std::string& folder) -> std::vector<std::string> {
         return {"defrag", TargetCookbook(folder)};
       }},
      {"transfer",
       [](const std::string& folder) -> std::vector<std::string> {
         return {"transfer", SourceCookbook(folder), TargetCookbook(folder), "--all"};
       }},
      {"tag",
       [](const std::string& folder) -> std::vector<std::string> {
         return {"tag", TargetCookbook(folder), "1", "4", "9", "16"};
       }},
      {"category_rename",
       [](const std::string& folder) -> std::vector<std::string> {
         return {"categories", "rename", TargetCookbook(folder), "soups", "chowders"};
       }},
      {"category_delete",
       [](const std::string& folder) -> std::vector<std::string> {
         return {"categories", "delete", TargetCookbook(folder), "appetizers", "breads"};
       }},
      {"category_map",
       [](const std::string& folder) -> std::vector<std::string> {
         // "--yes" comes before the verb because global options go first on the command line.
         return {"--yes", "categories", "map",     TargetCookbook(folder),
                 "soups", "salads",     "desserts"};
       }},
      {"assign",
       [](const std::string& folder) -> std::vector<std::string> {
         return {"assign", TargetCookbook(folder), "2", "3", "8", "13", "--category", "pies"};
       }},
  };
  return writers;
}

// Prints only the name, so parameterised test output shows "defrag" rather than the bytes of the
// struct.
void PrintTo(const Writer& writer, std::ostream* out) {
  *out << writer.name;
}

}  // namespace mj::crash
