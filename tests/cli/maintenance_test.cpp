// The console verbs on whole cookbooks: what they change, what they print
// and that they fail whenever they did not do all they were asked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/fixed_record_file.h"
#include "base/paths.h"
#include "cli/cli_fixture.h"
#include "store/record_layout.h"

namespace mj::test {
namespace {

class MaintenanceVerbs : public CliTest {
 protected:
  // The header of the cookbook counts more recipes than its index holds.
  void DamageHeader(const std::string& book) const {
    // Record 1 of the cookbook file is its header; only the header's recipe count is changed, by
    // 4, and written back in place.
    FixedRecordFile file(book, kRecordLength, FixedRecordFile::Mode::kReadWrite);
    CookbookHeader header = UnpackHeader(file.Read(1));
    header.recipeCount += 4;
    file.Write(1, Pack(header));
  }
};

struct UsageCase {
  const char* name;
  std::vector<std::string> arguments;
};

// Parameterised by UsageCase; each case's name becomes its test's name through the lambda given to
// INSTANTIATE_TEST_SUITE_P.
class MaintenanceUsage : public MaintenanceVerbs,
                         public ::testing::WithParamInterface<UsageCase> {};

TEST_P(MaintenanceUsage, IsAUsageError) {
  std::vector<std::string> arguments = GetParam().arguments;
  // "DIR" stands for the fixture's temporary folder, whose path is only known once the test runs.
  for (std::string& a : arguments)
    if (a == "DIR") a = dir.path();
  const CliResult r = Cli(arguments);
  EXPECT_EQ(r.status, 2) << r.err;
  EXPECT_TRUE(Holds(r.err, "usage:")) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MaintenanceUsage,
    ::testing::Values(
        UsageCase{"CopyOneOperand", {"copy", "a.qkf"}},
        UsageCase{"RenameThreeOperands", {"rename", "a.qkf", "b", "c"}},
        UsageCase{"RemoveNothing", {"remove"}},
        UsageCase{"DedupeUnknownSide", {"dedupe", "--all-in", "DIR", "--from", "big"}},
        UsageCase{"DedupeOpenSideWithoutOpen", {"dedupe", "--all-in", "DIR", "--from", "open"}},
        UsageCase{"DedupeFromWithoutFolder", {"dedupe", "a.qkf", "--from", "open"}},
        UsageCase{"UntagFolderWithNumbers", {"untag", "--all-in", "DIR", "3"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Without --yes the question takes its default, No, so remove exits 1 and the cookbook stays. With
// --yes and one missing file, the cookbook that exists is deleted and counted, but the run still
// exits 1. Cookbook b is never named, so it stays.
TEST_F(MaintenanceVerbs, RemoveAsksAndFailsUnlessEveryCookbookWent) {
  const std::string a = Book("a", 1);
  const std::string b = Book("b", 1);
  CliResult r = Cli({"remove", a});
  EXPECT_EQ(r.status, 1) << "the question's default is No";
  EXPECT_TRUE(FileExists(a));
  r = Cli({"--yes", "remove", a, dir.File("missing.qkf")});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "cookbooks deleted: 1\n");
  EXPECT_TRUE(Holds(r.err, "File not found:")) << r.err;
  EXPECT_FALSE(FileExists(a));
  EXPECT_TRUE(FileExists(b));
}

TEST_F(MaintenanceVerbs, CopyRenameAnnotateWorkOnTheWholeSet) {
  const std::string a = Book("a", 2);
  ASSERT_EQ(Cli({"copy", a, dir.File("b.qkf")}).status, 0);
  CliResult r = Cli({"copy", a, dir.File("b.qkf")});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(Holds(r.err, "That filename is already in use.")) << r.err;
  // Rename takes a bare name and prints the new full path with ".qkf" added. The old ".idx" goes
  // too, so the index is renamed with the cookbook.
  r = Cli({"rename", dir.File("b.qkf"), "c"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, dir.File("c.qkf") + "\n");
  EXPECT_FALSE(FileExists(dir.File("b.qkf")));
  EXPECT_FALSE(FileExists(dir.File("b.idx")));
  ASSERT_EQ(Cli({"annotate", dir.File("c.qkf"), "Grandma's"}).status, 0);
  r = Cli({"list", dir.File("c.qkf")});
  EXPECT_TRUE(Holds(r.out, "Recipe 2")) << r.out;
}

// The damaged header makes bad unreadable, so it is listed as skipped and the run exits 1. Big and
// small share the titles Recipe 1 and 2; both are dropped from big, small loses none, and Recipe 3
// stays in big.
TEST_F(MaintenanceVerbs, DedupeAcrossAFolderSkipsAndNamesADamagedCookbook) {
  const std::string big = Book("big", 3);
  const std::string small = Book("small", 2);
  const std::string bad = Book("bad", 2);
  DamageHeader(bad);
  const CliResult r = Cli({"dedupe", "--all-in", dir.path()});
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_TRUE(Holds(r.out, bad + "\tskipped\n")) << r.out;
  EXPECT_TRUE(Holds(r.out, big + "\t2\n")) << r.out;
  EXPECT_TRUE(Holds(r.out, small + "\t0\n")) << r.out;
  EXPECT_TRUE(Holds(r.out, "total\t2\n")) << r.out;
  const CliResult listed = Cli({"list", big});
  EXPECT_TRUE(Holds(listed.out, "Recipe 3")) << listed.out;
  EXPECT_FALSE(Holds(listed.out, "Recipe 1")) << listed.out;
}

TEST_F(MaintenanceVerbs, UntagAndDefragAllInAFolderReportEachCookbook) {
  const std::string a = Book("a", 3);
  const std::string b = Book("b", 2);
  // Tags recipes 1 and 3 of a, so untag then reports 2 for a, 0 for b and a total of 2.
  ASSERT_EQ(Cli({"tag", a, "1", "3"}).status, 0);
  CliResult r = Cli({"untag", "--all-in", dir.path()});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, a + "\t2\n" + b + "\t0\ntotal\t2\n");
  r = Cli({"defrag", "--all-in", dir.path()});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(Holds(r.out, a + "\t")) << r.out;
  EXPECT_TRUE(Holds(r.out, " MB after\n")) << r.out;
}

}  // namespace
}  // namespace mj::test
