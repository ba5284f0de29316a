// Kills each writer before its k-th changing call, opens the cookbook again
// (which rolls back an unfinished change) and checks that it holds exactly
// the old recipes or exactly the new ones.
//
// The default run tries a sample of k: every k of a short run, a stride
// through a long one, and always the first and last few, every rename or link
// and every removal of a journal. MJ_CRASH_SWEEP=every tries every k;
// MJ_CRASH_STRIDE=n sets the stride whatever the sweep says.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "crash/writer_runs.h"
#include "crash/writer_test.h"

namespace mj::crash {
namespace {

constexpr long kEnds = 3;           // kill points always tried at each end
constexpr long kSampledPoints = 8;  // in between, in the default run

long EnvironmentNumber(const char* name) {
  const char* text = std::getenv(name);
  return text != nullptr ? std::strtol(text, nullptr, 10) : 0;
}

long Stride(long count) {
  if (const long stride = EnvironmentNumber("MJ_CRASH_STRIDE"); stride > 0) return stride;
  if (const char* sweep = std::getenv("MJ_CRASH_SWEEP"); sweep && std::string(sweep) == "every")
    return 1;
  return std::max(1L, count / kSampledPoints);
}

// Whether a call is a moment at which a change may become visible: a file
// renamed or linked into place, or a journal removed.
bool IsCommitPoint(const std::string& call) {
  static const std::set<std::string> kPlacing = {"rename", "renameat", "renameat2", "link",
                                                 "linkat"};
  static const std::set<std::string> kRemoving = {"unlink", "unlinkat", "remove"};
  const std::string name = call.substr(0, call.find(' '));
  const std::string journal = "-journal";
  return kPlacing.count(name) > 0 ||
         (kRemoving.count(name) > 0 && call.size() >= journal.size() &&
          call.compare(call.size() - journal.size(), journal.size(), journal) == 0);
}

// The k to try out of the calls: every stride-th, the first and last few and
// every commit point.
std::set<long> KillPoints(const std::vector<std::string>& calls, long stride) {
  const auto count = static_cast<long>(calls.size());
  std::set<long> points;
  for (long k = 1; k <= count; k += stride) points.insert(k);
  for (long k = 1; k <= std::min(kEnds, count); ++k) {
    points.insert(k);
    points.insert(count + 1 - k);
  }
  for (long k = 1; k <= count; ++k)
    if (IsCommitPoint(calls[static_cast<std::size_t>(k - 1)])) points.insert(k);
  return points;
}

class KillSweep : public WriterTest {
 protected:
  // "" when the kill at k leaves the old or the new cookbook.
  std::string KillAt(long k, const Baseline& baseline) const {
    const std::string folder = workspace_.Folder("killed");
    workspace_.CopyFolder(pristine_, folder);
    const ChildResult killed = workspace_.RunCli(GetParam().command(folder), Faults{.killAt = k});
    const std::string where = "k=" + std::to_string(k) + " (" + ShimNote(killed) + "): ";
    if (killed.signal != SIGKILL) return where + "not killed, " + killed.Status();
    const ChildResult reopened = workspace_.RunCli({"list", TargetCookbook(folder)});
    if (!reopened.Exited(0))
      return where + "list after the kill: " + reopened.Status() + ": " + reopened.output;
    const std::string wrong = WhatWentWrong(folder, baseline, Accept::kOldOrNew);
    return wrong.empty() ? "" : where + wrong;
  }
};

TEST_P(KillSweep, LeavesTheOldOrTheNewCookbook) {
  const Baseline baseline = RunBaseline(workspace_, pristine_, GetParam());
  const long count = baseline.counts.changing;
  ASSERT_GT(count, 0) << "the shim saw no changing call";
  const std::set<long> points = KillPoints(baseline.counts.calls, Stride(count));
  std::string failures;
  int failed = 0;
  for (const long k : points) {
    if (const std::string wrong = KillAt(k, baseline); !wrong.empty()) {
      ++failed;
      failures += "  " + wrong + "\n";
    }
  }
  EXPECT_EQ(failed, 0) << GetParam().name << ": " << failed << " of " << points.size()
                       << " kill points tried (of " << count << " changing calls) lose data:\n"
                       << failures;
}

INSTANTIATE_TEST_SUITE_P(Writers, KillSweep, ::testing::ValuesIn(Writers()), WriterName);

}  // namespace
}  // namespace mj::crash
