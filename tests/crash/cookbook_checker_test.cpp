// The checker the crash tests trust: it passes a cookbook that marjolet-cli
// built and reads it as `list` does, and it names each kind of damage that a
// torn or interleaved change leaves.
#include <gtest/gtest.h>

#include <functional>

#include "crash/bytes.h"
#include "crash/cookbook_checker.h"
#include "crash/cookbook_writers.h"

namespace mj::crash {
namespace {

// The checker's 80-byte records, numbered from 1.
std::size_t RecordOffset(std::int32_t record) {
  return static_cast<std::size_t>(record - 1) * 80;
}

// The files of the built cookbook set, open for damage.
struct Damageable {
  // The bytes of four of the set's files, edited in memory and written back by the test.
  std::string qkf, idx, tag, cdx;

  // An int32 at a byte offset of the header record.
  std::int32_t Header(std::size_t offset) const { return Int32At(qkf, offset); }
  // An int32 at an offset within recipe's 84-byte index entry, with recipes counted from 1.
  std::int32_t Entry(int recipe, std::size_t offset) const {
    return Int32At(idx, static_cast<std::size_t>(recipe - 1) * 84 + offset);
  }
  // The link occupies bytes 76 to 79 of the record.
  void SetLink(std::int32_t record, std::int32_t link) {
    PutInt32(qkf, RecordOffset(record) + 76, link);
  }
};

// The free head and recipe count sit at header bytes 1 and 9, and the head and info links at bytes
// 60 and 64 of an index entry.
constexpr std::size_t kFreeHead = 1, kRecipeCount = 9, kHeadLink = 60, kInfoLink = 64;

struct DamageCase {
  const char* name;
  std::function<void(Damageable&)> damage;
  const char* problem;  // a piece of the problem the checker must name
};

const std::vector<DamageCase>& DamageCases() {
  static const std::vector<DamageCase> cases = {
      {"TwoRecipesShareAChain",
       [](Damageable& d) {
         // Recipe 2's entry, which starts at byte 84, gets recipe 1's head and info links, so
         // walking recipe 2 reaches records recipe 1 already owns.
         PutInt32(d.idx, 84 + kHeadLink, d.Entry(1, kHeadLink));
         PutInt32(d.idx, 84 + kInfoLink, d.Entry(1, kInfoLink));
       },
       "already belongs to recipe 1"},
      {"FreeChainLoops", [](Damageable& d) { d.SetLink(d.Header(kFreeHead), d.Header(kFreeHead)); },
       "free chain loops"},
      {"FreeHeadOnALiveRecipe",
       [](Damageable& d) { PutInt32(d.qkf, kFreeHead, d.Entry(2, kHeadLink)); },
       "free chain reaches record"},
      {"CountAboveTheIndex",
       [](Damageable& d) { PutInt32(d.qkf, kRecipeCount, d.Header(kRecipeCount) + 1); },
       "index of 20 entries for 21 recipes"},
      {"ChainLinkPastTheEnd", [](Damageable& d) { d.SetLink(d.Entry(3, kHeadLink), 99999); },
       "outside the record file"},
      {"TornRecordFile", [](Damageable& d) { d.qkf.resize(d.qkf.size() - 40); },
       "not a whole number of records"},
      {"IndexNamesAnotherRecipe", [](Damageable& d) { d.idx.replace(84 * 4, 4, "Zzzz"); },
       "head record is titled"},
      {"TagFileOfTheOldCount", [](Damageable& d) { d.tag += "0\r\n"; }, "tag file of 21 lines"},
      {"CategoryIndexShort", [](Damageable& d) { d.cdx.resize(d.cdx.size() - 200); },
       "category index of 3800 bytes"},
  };
  return cases;
}

class CookbookChecker : public ::testing::TestWithParam<DamageCase> {
 protected:
  // Each test builds a fresh set, so one damage case cannot leak into the next.
  void SetUp() override { BuildCookbookSet(workspace_, folder_); }

  std::string Companion(const std::string& extension) const { return folder_ + "/c." + extension; }

  Workspace workspace_;
  std::string folder_ = workspace_.Folder("set");
};

TEST_F(CookbookChecker, PassesABuiltCookbookAndReadsItsTitlesAsListDoes) {
  const CookbookCheck check = CheckCookbook(TargetCookbook(folder_));
  ASSERT_TRUE(check.Verifies()) << Describe(check);
  const ChildResult list = workspace_.RunCli({"list", TargetCookbook(folder_)});
  ASSERT_TRUE(list.Exited(0)) << list.output;
  std::string listed;
  for (std::size_t i = 0; i < check.contents.titles.size(); ++i)
    listed += std::to_string(i + 1) + "\t" + check.contents.titles[i] + "\n";
  // list prints each recipe as number, tab and title; the checker's titles must appear there as
  // one unbroken run.
  EXPECT_NE(list.output.find(listed), std::string::npos) << list.output;
  EXPECT_EQ(check.contents.titles.size(), 20u);
  // 20 recipes, with recipes 2 and 11 tagged.
  EXPECT_EQ(check.contents.tags, "01000000001000000000");
  EXPECT_TRUE(CheckCookbook(SourceCookbook(folder_)).Verifies());
}

TEST_P(CookbookChecker, NamesTheDamage) {
  Damageable files{*ReadBytes(Companion("qkf")), *ReadBytes(Companion("idx")),
                   *ReadBytes(Companion("tag")), *ReadBytes(Companion("cdx"))};
  // The free-chain cases need at least one released record to damage.
  ASSERT_NE(files.Header(kFreeHead), 0) << "the set has no released records";
  GetParam().damage(files);
  // All four files are written back, changed or not.
  WriteBytes(Companion("qkf"), files.qkf);
  WriteBytes(Companion("idx"), files.idx);
  WriteBytes(Companion("tag"), files.tag);
  WriteBytes(Companion("cdx"), files.cdx);

  const CookbookCheck check = CheckCookbook(TargetCookbook(folder_));
  EXPECT_FALSE(check.Verifies());
  EXPECT_NE(Describe(check).find(GetParam().problem), std::string::npos) << Describe(check);
}

INSTANTIATE_TEST_SUITE_P(Damage, CookbookChecker, ::testing::ValuesIn(DamageCases()),
                         [](const ::testing::TestParamInfo<DamageCase>& info) {
                           // Each instance is named after its case.
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace mj::crash
