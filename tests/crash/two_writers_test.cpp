// Two imports into one cookbook, started at the same moment: each either
// stores all its recipes or exits 1 saying that the cookbook is in use, and
// the cookbook keeps its old recipes plus exactly those of the imports that
// succeeded, one import after the other.
#include <gtest/gtest.h>

#include <algorithm>

#include "crash/bytes.h"
#include "crash/cookbook_checker.h"
#include "crash/cookbook_writers.h"
#include "crash/meal_master_file.h"

namespace mj::crash {
namespace {

constexpr int kRecipesPerImport = 150;
constexpr int kRounds = 4;

std::vector<std::string> Concatenated(std::vector<std::string> a,
                                      const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class TwoWriters : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildCookbookSet(workspace_, pristine_);
    WriteBytes(alpha_, MealMasterRecipes("Alpha", kRecipesPerImport));
    WriteBytes(beta_, MealMasterRecipes("Beta", kRecipesPerImport));
    old_ = CheckCookbook(TargetCookbook(pristine_)).contents.titles;
  }

  // The titles an import adds when it runs alone.
  std::vector<std::string> TitlesAddedBy(const std::string& file) const {
    const std::string folder = workspace_.Folder("alone");
    workspace_.CopyFolder(pristine_, folder);
    const ChildResult run = workspace_.RunCli({"import", TargetCookbook(folder), file});
    EXPECT_TRUE(run.Exited(0)) << run.Status() << "\n" << run.output;
    const std::vector<std::string> titles = CheckCookbook(TargetCookbook(folder)).contents.titles;
    return std::vector<std::string>(titles.begin() + static_cast<long>(old_.size()), titles.end());
  }

  Workspace workspace_;
  std::string pristine_ = workspace_.Folder("pristine");
  std::string alpha_ = workspace_.Folder("imports") + "/alpha.mmf";
  std::string beta_ = workspace_.Folder("imports") + "/beta.mmf";
  std::vector<std::string> old_;
};

// Whether an import run stored its recipes; fails the test when it neither
// succeeded nor said that the cookbook was in use.
bool Stored(const ChildResult& run, const std::string& name) {
  if (run.Exited(0)) return true;
  EXPECT_TRUE(run.Exited(1) && run.output.find("in use") != std::string::npos)
      << name << ": " << run.Status() << "\n"
      << run.output;
  return false;
}

TEST_F(TwoWriters, ImportsAtOnceStoreOneAfterTheOtherOrSayTheCookbookIsInUse) {
  const std::vector<std::string> alpha = TitlesAddedBy(alpha_);
  const std::vector<std::string> beta = TitlesAddedBy(beta_);
  ASSERT_EQ(alpha.size(), static_cast<std::size_t>(kRecipesPerImport));
  ASSERT_EQ(beta.size(), static_cast<std::size_t>(kRecipesPerImport));

  for (int round = 1; round <= kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::string folder = workspace_.Folder("together");
    workspace_.CopyFolder(pristine_, folder);
    const std::string target = TargetCookbook(folder);
    const std::vector<ChildResult> runs =
        RunTogether({workspace_.Cli({"import", target, alpha_}, {}, "alpha-output.txt"),
                     workspace_.Cli({"import", target, beta_}, {}, "beta-output.txt")});
    const bool alphaStored = Stored(runs[0], "alpha");
    const bool betaStored = Stored(runs[1], "beta");
    EXPECT_TRUE(alphaStored || betaStored) << "neither import stored its recipes";

    const CookbookCheck check = CheckCookbook(target);
    EXPECT_TRUE(check.Verifies()) << Describe(check);
    std::vector<std::vector<std::string>> expected;
    if (alphaStored && betaStored) {
      expected = {Concatenated(Concatenated(old_, alpha), beta),
                  Concatenated(Concatenated(old_, beta), alpha)};
    } else {
      expected = {Concatenated(old_, alphaStored  ? alpha
                                     : betaStored ? beta
                                                  : std::vector<std::string>{})};
    }
    const bool asExpected =
        std::find(expected.begin(), expected.end(), check.contents.titles) != expected.end();
    EXPECT_TRUE(asExpected) << "stored: alpha " << alphaStored << ", beta " << betaStored << "\n"
                            << Describe(check);
    EXPECT_TRUE(LeftoverFiles(folder).empty());
  }
}

}  // namespace
}  // namespace mj::crash
