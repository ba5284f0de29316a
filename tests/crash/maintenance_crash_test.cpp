// Kills marjolet-cli before each file-changing call of a copy, a rename and
// a removal of a whole cookbook, and checks that no cookbook is left
// half-copied or half-moved: every record file present verifies and holds
// exactly the recipes of the original, the original is only ever gone when
// the command was to move or remove it, and running the command again
// finishes it without leftovers.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "crash/cookbook_checker.h"
#include "crash/cookbook_writers.h"
#include "crash/crash_workspace.h"

namespace mj::crash {
namespace {

struct WholeSetCommand {
  std::string name;
  std::vector<std::string> (*command)(const std::string& folder);
  // Where the cookbook ends up ("" when it goes); the original is kept too
  // for a copy.
  std::string (*destination)(const std::string& folder);
  bool keepsOriginal;
};

std::string Copied(const std::string& folder) {
  return folder + "/copied.qkf";
}
std::string Renamed(const std::string& folder) {
  return folder + "/renamed.qkf";
}
std::string Nowhere(const std::string&) {
  return "";
}

const std::vector<WholeSetCommand>& Commands() {
  static const std::vector<WholeSetCommand> commands = {
      {"copy",
       [](const std::string& f) -> std::vector<std::string> {
         return {"copy", TargetCookbook(f), Copied(f)};
       },
       Copied, true},
      {"rename",
       [](const std::string& f) -> std::vector<std::string> {
         return {"rename", TargetCookbook(f), "renamed"};
       },
       Renamed, false},
      {"remove",
       [](const std::string& f) -> std::vector<std::string> {
         return {"--yes", "remove", TargetCookbook(f)};
       },
       Nowhere, false},
  };
  return commands;
}

bool Exists(const std::string& path) {
  return !path.empty() && std::filesystem::exists(path);
}

// Files of the folder whose name starts with the stem of `qkf`.
std::vector<std::string> FilesOfStem(const std::string& folder, const std::string& qkf) {
  const std::string stem = std::filesystem::path(qkf).stem().string() + ".";
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(stem, 0) == 0) names.push_back(name);
  }
  return names;
}

class WholeSetKill : public ::testing::TestWithParam<WholeSetCommand> {
 protected:
  void SetUp() override {
    BuildCookbookSet(workspace_, pristine_);
    const CookbookCheck check = CheckCookbook(TargetCookbook(pristine_));
    ASSERT_TRUE(check.Verifies()) << Describe(check);
    original_ = check.contents;
  }

  // "" when the record file is missing or holds the original recipes.
  std::string WholeOrAbsent(const std::string& qkf) const {
    if (!Exists(qkf)) return "";
    const CookbookCheck check = CheckCookbook(qkf);
    if (!check.Verifies()) return qkf + " does not verify: " + Describe(check);
    if (!(check.contents == original_)) return qkf + " holds other recipes: " + Describe(check);
    return "";
  }

  // "" when the kill at k left each cookbook whole or absent, as the command
  // allows, and running it again finishes it cleanly.
  std::string KillAt(long k) const {
    const WholeSetCommand& c = GetParam();
    const std::string folder = workspace_.Folder("killed");
    workspace_.CopyFolder(pristine_, folder);
    const ChildResult killed = workspace_.RunCli(c.command(folder), Faults{.killAt = k});
    const std::string where = "k=" + std::to_string(k) + " (" + ShimNote(killed) + "): ";
    if (killed.signal != SIGKILL) return where + "not killed, " + killed.Status();
    const std::string original = TargetCookbook(folder);
    const std::string destination = c.destination(folder);
    for (const std::string& qkf : {original, destination})
      if (const std::string wrong = WholeOrAbsent(qkf); !wrong.empty()) return where + wrong;
    if (!c.keepsOriginal && !destination.empty() && Exists(original) == Exists(destination))
      return where + "the cookbook is in both places or in neither";
    if (c.keepsOriginal && !Exists(original)) return where + "the original is gone";

    const bool finished = destination.empty() ? !Exists(original) : Exists(destination);
    if (!finished) {
      const ChildResult again = workspace_.RunCli(c.command(folder));
      if (!again.Exited(0)) return where + "run again: " + again.Status() + ": " + again.output;
    }
    if (const std::string wrong = WholeOrAbsent(destination); !wrong.empty()) return where + wrong;
    if (!LeftoverFiles(folder).empty()) return where + "leftovers: " + LeftoverFiles(folder)[0];
    if (!c.keepsOriginal) return LeftBehindIsNoCookbook(folder, original, where);
    return "";
  }

  // Companions a cut left beside a cookbook that moved or went are no
  // cookbook, and a new cookbook of that name does not take them over.
  std::string LeftBehindIsNoCookbook(const std::string& folder, const std::string& qkf,
                                     const std::string& where) const {
    if (FilesOfStem(folder, qkf).empty()) return "";
    if (Exists(qkf)) return where + "the record file is still there";
    const ChildResult created = workspace_.RunCli({"new", qkf});
    if (!created.Exited(0)) return where + "new at the old name: " + created.output;
    const CookbookCheck check = CheckCookbook(qkf);
    if (!check.Verifies() || !check.contents.titles.empty() || !check.contents.tags.empty())
      return where + "a new cookbook at the old name took over what was left: " + Describe(check);
    return "";
  }

  Workspace workspace_;
  std::string pristine_ = workspace_.Folder("pristine");
  CookbookContents original_;
};

TEST_P(WholeSetKill, LeavesEachCookbookWholeOrAbsent) {
  CallCounts counts;
  const std::string folder = workspace_.Folder("baseline");
  workspace_.CopyFolder(pristine_, folder);
  const ChildResult run = workspace_.RunCounted(GetParam().command(folder), counts);
  ASSERT_TRUE(run.Exited(0)) << run.Status() << run.output;
  ASSERT_GT(counts.changing, 0);
  std::string failures;
  for (long k = 1; k <= counts.changing; ++k)
    if (const std::string wrong = KillAt(k); !wrong.empty()) failures += "  " + wrong + "\n";
  EXPECT_TRUE(failures.empty()) << GetParam().name << " (" << counts.changing
                                << " changing calls):\n"
                                << failures;
}

INSTANTIATE_TEST_SUITE_P(Commands, WholeSetKill, ::testing::ValuesIn(Commands()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace mj::crash
