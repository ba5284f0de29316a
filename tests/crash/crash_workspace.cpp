/*
 * Gives every test its own scratch root, on /dev/shm when that is a writable directory and in the
 * system temp folder otherwise, and removes it when the test ends. Workspace copies the program
 * files into "program" and creates "user", and Cli points the command line and the preload
 * environment at those two folders. RunCli runs a command once; RunCounted also asks the shim for
 * a count file and a call log, and reads both back. LeftoverFiles and ShimNote read what a run
 * left behind.
 */
#include "crash/crash_workspace.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace mj::crash {
namespace {

namespace fs = std::filesystem;

// Copies only the regular files directly inside `from`, skipping subfolders, and overwrites any
// file of the same name already in `to`.
void CopyFiles(const std::string& from, const std::string& to) {
  for (const fs::directory_entry& entry : fs::directory_iterator(from))
    if (entry.is_regular_file())
      fs::copy_file(entry.path(), fs::path(to) / entry.path().filename(),
                    fs::copy_options::overwrite_existing);
}

// Matches the mark anywhere in the name, so "c.qkf-journal" and "c.idx-new.tmp" both count.
bool IsLeftover(const std::string& name) {
  for (const char* mark : {"-journal", "-backup", "-new"})
    if (name.find(mark) != std::string::npos) return true;
  return false;
}

}  // namespace

ScratchFolder::ScratchFolder() {
  std::error_code error;
  const fs::path memory = "/dev/shm";
  // The error_code overload makes a missing /dev/shm test false instead of throwing.
  const fs::path parent = fs::is_directory(memory, error) && ::access(memory.c_str(), W_OK) == 0
                              ? memory
                              : fs::temp_directory_path();
  std::string pattern = (parent / "marjolet-crash-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in the buffer itself, so afterwards `pattern` holds the path of
  // the folder it created.
  if (::mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("cannot make a folder like " + pattern);
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code error;
  // The error_code overload keeps the destructor from throwing, even when removal fails.
  fs::remove_all(path_, error);
}

Workspace::Workspace() {
  CopyFiles(MARJOLET_PROGRAM_FOLDER, Folder("program"));
  Folder("user");
}

// create_directories succeeds when the folder already exists, so calling Folder again returns the
// same path.
std::string Workspace::Folder(const std::string& name) const {
  const std::string path = root_.File(name);
  fs::create_directories(path);
  return path;
}

void Workspace::CopyFolder(const std::string& from, const std::string& to) const {
  // Clearing `to` first keeps files from an earlier run out of the copy.
  fs::remove_all(to);
  fs::create_directories(to);
  CopyFiles(from, to);
}

ChildCommand Workspace::Cli(const std::vector<std::string>& args, const Faults& faults,
                            const std::string& outputName) const {
  ChildCommand command;
  command.argv = {MARJOLET_CLI, "--user-dir", root_.File("user")};
  command.argv.insert(command.argv.end(), args.begin(), args.end());
  // Every run gets all the shim variables; when no faults are given, killAt and enospcAt are
  // passed as "0".
  command.environment = {{"LD_PRELOAD", WRITE_FAULT_SHIM},
                         {"MARJOLET_PROGRAM_DIR", root_.File("program")},
                         {"MJ_KILL_AT", std::to_string(faults.killAt)},
                         {"MJ_ENOSPC_AT", std::to_string(faults.enospcAt)},
                         {"MJ_WRITE_COUNT_FILE", ""},
                         {"MJ_CALL_LOG", ""}};
  // Runs that use the same outputName write to the same file, which is why concurrent runs are
  // given different names.
  command.outputPath = root_.File(outputName);
  return command;
}

ChildResult Workspace::RunCli(const std::vector<std::string>& args, const Faults& faults) const {
  return RunChild(Cli(args, faults));
}

ChildResult Workspace::RunCounted(const std::vector<std::string>& args, CallCounts& counts) const {
  ChildCommand command = Cli(args);
  const std::string countFile = root_.File("call-count.txt");
  const std::string callLog = root_.File("call-log.txt");
  // Removed first, so a run that writes no count fails the read below rather than picking up the
  // count from an earlier run.
  fs::remove(countFile);
  command.environment["MJ_WRITE_COUNT_FILE"] = countFile;
  command.environment["MJ_CALL_LOG"] = callLog;
  ChildResult result = RunChild(command);
  std::ifstream count(countFile);
  // The count file holds two numbers separated by whitespace: changing calls first, then growing
  // writes.
  if (!(count >> counts.changing >> counts.growing))
    throw std::runtime_error("the write-fault shim left no count in " + countFile);
  std::ifstream log(callLog);
  counts.calls.clear();
  for (std::string line; std::getline(log, line);) counts.calls.push_back(line);
  // The log must have one line per changing call, because the kill sweep reads calls[k-1] to
  // describe kill point k.
  if (static_cast<long>(counts.calls.size()) != counts.changing)
    throw std::runtime_error("the write-fault shim logged " + std::to_string(counts.calls.size()) +
                             " of " + std::to_string(counts.changing) + " changing calls");
  return result;
}

std::vector<std::string> LeftoverFiles(const std::string& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    if (IsLeftover(entry.path().filename().string()))
      names.push_back(entry.path().filename().string());
  return names;
}

std::string ShimNote(const ChildResult& run) {
  const std::string mark = "write_fault_shim: ";
  // Only the first shim line in the output is reported.
  const std::size_t start = run.output.find(mark);
  if (start == std::string::npos) return "";
  // When no newline follows the mark, end is npos and substr stops at the end of the output, so
  // the rest of the output is returned.
  const std::size_t end = run.output.find('\n', start);
  return run.output.substr(start + mark.size(), end - start - mark.size());
}

}  // namespace mj::crash
