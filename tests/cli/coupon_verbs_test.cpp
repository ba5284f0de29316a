/*
 * Drives marjolet-cli's coupons verbs against coupon.lst in the test's user folder. The file is
 * written with the core's own coupon writer and read back with its reader. The tests cover listing
 * in file order and against a shopping list, adding with its checks, deleting expired coupons, and
 * refusing a damaged file while keeping its bytes.
 */
#include <gtest/gtest.h>

#include "base/text_file.h"
#include "cli/cli_fixture.h"
#include "shop/coupons.h"

namespace mj::test {
namespace {

class CouponVerbs : public CliTest {
 protected:
  std::string CouponFile() const { return UserFolder() + "/coupon.lst"; }
  // Replaces the whole coupon file with these coupons, in this order.
  void Coupons(const std::vector<Coupon>& coupons) const { WriteCouponFile(CouponFile(), coupons); }
};

TEST_F(CouponVerbs, ListGivesFileOrderOrTheMatchesOfAShoppingList) {
  EXPECT_EQ(Cli({"coupons", "list"}).out, "");  // a new user has none
  Coupons({{"sugar", "Domino", "*", "0.25", "2999-01-01"},
           {"flour", "Gold", "5 lb", "0.50", "1999-01-01"}});
  const CliResult all = Cli({"coupons", "list"});
  EXPECT_EQ(all.status, 0) << all.err;
  EXPECT_EQ(all.out, "sugar\tDomino\t*\t0.25\t2999-01-01\nflour\tGold\t5 lb\t0.50\t1999-01-01\n");
  const std::string list = dir.File("week.shp");
  // Both shopping-list lines are flour, in different units. The one flour coupon is printed once
  // for each matching line, whatever its unit. A shopping list that does not exist makes the verb
  // exit 1.
  WriteFileAtomic(list, "\"flour\",\"cup\",\"2\"\r\n\"flour\",\"lb\",\"1\"\r\n");
  const CliResult matching = Cli({"coupons", "list", "--matching", list});
  EXPECT_EQ(matching.status, 0) << matching.err;
  EXPECT_EQ(matching.out,
            "flour\tGold\t5 lb\t0.50\t1999-01-01\nflour\tGold\t5 lb\t0.50\t1999-01-01\n");
  EXPECT_EQ(Cli({"coupons", "list", "--matching", dir.File("none.shp")}).status, 1);
}

TEST_F(CouponVerbs, AddSavesOnlyAGoodCoupon) {
  const CliResult added = Cli({"coupons", "add", "flour", "Gold", "*", ".5", "11-Mar-2999"});
  EXPECT_EQ(added.status, 0) << added.err;
  // The amount ".5" is stored as "0.50" and "11-Mar-2999" as "2999-03-11", so add stores a
  // normalised form, not the text it was given.
  EXPECT_EQ(ReadCouponFile(CouponFile()),
            (std::vector<Coupon>{{"flour", "Gold", "*", "0.50", "2999-03-11"}}));
  const struct {
    std::vector<std::string> args;
    const char* message;
  } refusals[] = {
      {{"coupons", "add", "milk", "Acme", "*", "lots", "11-Mar-2999"}, "Amount must be numeric."},
      {{"coupons", "add", "milk", "Acme", "*", "1", "31-Feb-2999"}, "is an illegal date."},
      {{"coupons", "add", "flour", "Gold", "16 oz", "1", "11-Mar-2999", "--no"}, "Add anyway?"},
      {{"coupons", "add", "milk", "", "*", "1", "11-Mar-2999"}, "No brand entered."},
  };
  // In the third refusal a flour coupon from Gold already exists, and the question about adding it
  // anyway is answered --no. Each refusal exits 1, and the file still holds only the first coupon.
  for (const auto& r : refusals) {
    const CliResult refused = Cli(r.args);
    EXPECT_EQ(refused.status, 1) << r.message;
    EXPECT_TRUE(Holds(refused.err, r.message)) << refused.err;
  }
  EXPECT_EQ(ReadCouponFile(CouponFile()).size(), 1u);
  EXPECT_EQ(Cli({"coupons", "add", "flour"}).status, 2);
}

// Runs against the real clock: the 1999 and 2000 dates are past and 2999 is not, so two of the
// three go.
TEST_F(CouponVerbs, DeleteExpiredCountsWhatWent) {
  Coupons({{"a", "x", "*", "1.00", "1999-01-01"},
           {"b", "x", "*", "1.00", "2999-01-01"},
           {"c", "x", "*", "1.00", "2000-01-01"}});
  const CliResult done = Cli({"coupons", "delete-expired"});
  EXPECT_EQ(done.status, 0) << done.err;
  EXPECT_EQ(done.out, "2 expired coupon(s) deleted\n");
  EXPECT_EQ(ReadCouponFile(CouponFile()),
            (std::vector<Coupon>{{"b", "x", "*", "1.00", "2999-01-01"}}));
}

TEST_F(CouponVerbs, ABadCouponFileFailsAndIsKept) {
  const struct {
    const char* bytes;
    const char* message;
  } cases[] = {
      {"\"flour\",\"Gold\",\"*\",\"0.50\",\"2000-03-11\"\r\n", "old coupon.lst format"},
      {"1\r\n\"flour\",\"Gold\",\"*\",\"0.50\",\"someday\"\r\n", "someday is an illegal date."},
  };
  for (const auto& c : cases) {
    WriteFileAtomic(CouponFile(), c.bytes);
    const CliResult failed = Cli({"coupons", "delete-expired"});
    EXPECT_EQ(failed.status, 1);
    EXPECT_TRUE(Holds(failed.err, c.message)) << failed.err;
    EXPECT_EQ(ReadWholeFile(CouponFile()), c.bytes);
  }
}

}  // namespace
}  // namespace mj::test
