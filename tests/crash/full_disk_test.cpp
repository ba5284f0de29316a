// Fills the disk under each writer: from its first, a middle or its last
// growing write on, every write that would grow a file fails with ENOSPC.
// The writer must say so with error 61, exit non-zero and leave the old
// cookbook as it was.
#include <gtest/gtest.h>

#include <set>

#include "crash/writer_runs.h"
#include "crash/writer_test.h"

namespace mj::crash {
namespace {

using FullDisk = WriterTest;

TEST_P(FullDisk, FailsWithErrorSixtyOneAndKeepsTheOldCookbook) {
  const Baseline baseline = RunBaseline(workspace_, pristine_, GetParam());
  const long growing = baseline.counts.growing;
  ASSERT_GT(growing, 0) << "the shim saw no write that grows a file";
  const std::set<long> points = {1, (growing + 1) / 2, growing};
  std::string failures;
  for (const long k : points) {
    const std::string folder = workspace_.Folder("full");
    workspace_.CopyFolder(pristine_, folder);
    const ChildResult run = workspace_.RunCli(GetParam().command(folder), Faults{.enospcAt = k});
    std::string wrong;
    if (run.Exited(0) || run.signal != 0) wrong += run.Status() + "; ";
    if (run.output.find("VB Error 61") == std::string::npos) wrong += "no \"VB Error 61\"; ";
    wrong += WhatWentWrong(folder, baseline, Accept::kOldOnly);
    if (!wrong.empty()) failures += "  " + ShimNote(run) + ": " + wrong + "\n";
  }
  EXPECT_TRUE(failures.empty()) << GetParam().name << " on a full disk (" << growing
                                << " growing writes):\n"
                                << failures;
}

INSTANTIATE_TEST_SUITE_P(Writers, FullDisk, ::testing::ValuesIn(Writers()), WriterName);

}  // namespace
}  // namespace mj::crash
