#pragma once
// A temporary folder in which marjolet-cli runs with the write-fault shim
// preloaded, with a program folder and a user folder of its own so that no run
// writes into the build tree or the user's files.
#include <string>
#include <vector>

#include "crash/child_process.h"

namespace mj::crash {

// What the shim is asked to do to one run.
struct Faults {
  long killAt = 0;    // SIGKILL before this changing call
  long enospcAt = 0;  // the disk is full from this growing write on
};

// The calls a run made, as the shim counted them.
struct CallCounts {
  long changing = 0;
  long growing = 0;
  std::vector<std::string> calls;  // "rename /path/c.idx", one per changing call
};

// A fresh folder, removed afterwards. It lies on the memory file system where
// there is one: a killed process loses nothing that a sync would have kept,
// and there syncs cost nothing.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

class Workspace {
 public:
  Workspace();

  // A folder under the workspace, created when missing.
  std::string Folder(const std::string& name) const;
  // Replaces the folder `to` by a copy of the files of `from`.
  void CopyFolder(const std::string& from, const std::string& to) const;

  // The marjolet-cli command line (global options first) with the faults.
  ChildCommand Cli(const std::vector<std::string>& args, const Faults& faults = {},
                   const std::string& outputName = "cli-output.txt") const;
  ChildResult RunCli(const std::vector<std::string>& args, const Faults& faults = {}) const;
  // Runs without faults and gives what the shim counted.
  ChildResult RunCounted(const std::vector<std::string>& args, CallCounts& counts) const;

 private:
  ScratchFolder root_;
};

// Files a change of a cookbook keeps only while it runs: its journal, the
// backups of replaced companions and their new copies.
std::vector<std::string> LeftoverFiles(const std::string& folder);

// What the shim said it did to the run ("killed before call 7, rename ...",
// "disk full from growing write 3, ..."), or "" when it did nothing.
std::string ShimNote(const ChildResult& run);

}  // namespace mj::crash
