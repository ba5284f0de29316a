// The shim that the crash tests rest on: it counts exactly the calls that
// change files, kills before the chosen one and fills the disk from the
// chosen growing write on.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "crash/child_process.h"
#include "support/temp_dir.h"

namespace mj::crash {
namespace {

class WriteFaultShim : public ::testing::Test {
 protected:
  ChildResult RunProbe(const std::map<std::string, std::string>& faults) const {
    ChildCommand command;
    command.argv = {WRITE_FAULT_PROBE, folder_.path()};
    command.environment = faults;
    command.environment["LD_PRELOAD"] = WRITE_FAULT_SHIM;
    command.outputPath = output_.File("probe-output.txt");
    return RunChild(command);
  }

  mj::test::TempDir folder_;
  mj::test::TempDir output_;
};

// Nine changing calls are expected: five file-descriptor calls on a, then rename, link, unlink and
// remove. Only three of the four writes on a grow it. The log names rename and link by their
// destination, so b and then c appear there. Since c is gone afterwards, the logged remove still
// reached the real call.
TEST_F(WriteFaultShim, CountsTheCallsThatChangeFilesAndTheWritesThatGrowThem) {
  const std::string countFile = output_.File("count.txt");
  const std::string callLog = output_.File("calls.txt");
  const ChildResult run = RunProbe({{"MJ_WRITE_COUNT_FILE", countFile}, {"MJ_CALL_LOG", callLog}});
  ASSERT_TRUE(run.Exited(0)) << run.Status() << run.output;
  std::ifstream count(countFile);
  long changing = 0, growing = 0;
  count >> changing >> growing;
  EXPECT_EQ(changing, 9);
  EXPECT_EQ(growing, 3);
  std::ifstream log(callLog);
  std::string logged((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  const std::string a = folder_.File("a"), b = folder_.File("b"), c = folder_.File("c");
  EXPECT_EQ(logged, "write " + a + "\npwrite " + a + "\nwritev " + a + "\nftruncate " + a +
                        "\nfsync " + a + "\nrename " + b + "\nlink " + c + "\nunlink " + b +
                        "\nremove " + c + "\n");
  EXPECT_FALSE(std::filesystem::exists(c));
}

// The first five changing calls are the writes, truncation and sync of a, so the probe still
// reports "fsync 0". The sixth call, the rename to b, is cut short. a therefore keeps its 100
// bytes and b never appears.
TEST_F(WriteFaultShim, KillsBeforeTheChosenCall) {
  const ChildResult run = RunProbe({{"MJ_KILL_AT", "6"}});
  EXPECT_EQ(run.signal, SIGKILL) << run.Status();
  EXPECT_NE(run.output.find("fsync 0\n"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("rename 0"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("killed before call 6, rename " + folder_.File("b")), std::string::npos)
      << run.output;
  EXPECT_EQ(std::filesystem::file_size(folder_.File("a")), 100u);
  EXPECT_FALSE(std::filesystem::exists(folder_.File("b")));
}

// With MJ_ENOSPC_AT=2, write and pwrite succeed, and only one of them grows a. The pipe write is
// not counted at all. writev is growing write 2, so the one disk-full notice names a there.
// ftruncate grows a as well and is refused too. The calls that do not grow the file all succeed.
TEST_F(WriteFaultShim, FullDiskRefusesGrowingWritesFromTheChosenOneOn) {
  const ChildResult run = RunProbe({{"MJ_ENOSPC_AT", "2"}});
  ASSERT_TRUE(run.Exited(0)) << run.Status() << run.output;
  EXPECT_EQ(run.output,
            "write 3\n"
            "pwrite 1\n"
            "pipe 1\n"
            "write_fault_shim: disk full from growing write 2, " +
                folder_.File("a") +
                "\n"
                "writev -1 ENOSPC\n"
                "ftruncate -1 ENOSPC\n"
                "fsync 0\n"
                "rename 0\n"
                "link 0\n"
                "unlink 0\n"
                "remove 0\n");
}

}  // namespace
}  // namespace mj::crash
