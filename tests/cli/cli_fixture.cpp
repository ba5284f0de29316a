/*
 * Implements the CliTest fixture's helpers. The constructor prepares a user folder holding the
 * shipped category list, and Cli runs the command-line program with that folder and the test
 * folder as working folder. Book and DamageDirections build and alter cookbooks through the core
 * library directly, each in its own CoreAt, so they share nothing with the command runs except the
 * files on disk. Files snapshots the test folder so tests can check that a command changed
 * nothing.
 */
#include "cli/cli_fixture.h"

#include <filesystem>

#include "app/app_state.h"
#include "app/context.h"
#include "base/fixed_record_file.h"
#include "base/paths.h"
#include "base/record.h"
#include "base/text_file.h"
#include "store/cookbook.h"
#include "store/recipe_writer.h"
#include "store/record_layout.h"
#include "support/recording_launcher.h"
#include "support/recording_shell.h"
#include "support/sample_recipes.h"
#include "support/scripted_ui.h"

namespace mj::test {
namespace {

// The core with a Ui that keeps its messages to itself.
struct CoreAt {
  explicit CoreAt(const std::string& userFolder) {
    // User and program-output folders both point at the test's user folder, so the core's files
    // land there.
    state.folders.user = userFolder;
    state.folders.programOutput = userFolder;
  }
  ScriptedUi ui;
  RecordingShell shell;
  FixedClock clock;
  RecordingLauncher launcher;
  AppState state;
  // Members are built in declaration order, so ctx comes last and every member it refers to exists
  // first.
  Context ctx{state, ui, shell, clock, launcher};
};

// Offset of the direction-line count in a recipe's head record.
constexpr std::size_t kDirectionCountAt = 74;

}  // namespace

CliTest::CliTest() {
  MakeFolders(UserFolder());
  // Copied at construction so every command finds a category list in its user folder.
  CopyFile(std::string(MARJOLET_DATA_DIR) + "/catlist.def", UserFolder() + "/catlist.def");
}

CliResult CliTest::Cli(const std::vector<std::string>& arguments, ChildSetup setup) const {
  std::vector<std::string> all = {"--user-dir", UserFolder()};
  all.insert(all.end(), arguments.begin(), arguments.end());
  // --user-dir goes ahead of the test's arguments, and the working folder is set to the test
  // folder even when the caller passed a setup.
  setup.workingFolder = dir.path();
  return RunCli(all, setup);
}

std::string CliTest::Book(const std::string& stem, int count) const {
  CoreAt core(UserFolder());
  const std::string path = dir.File(stem + ".qkf");
  // ADD_FAILURE lets the test go on, so the path is returned even after a failed step.
  if (!CreateCookbook(core.ctx, path, Show::kNoShow, "")) ADD_FAILURE() << "cannot create " << path;
  RecipeAppender appender(core.state, core.ui);
  for (int n = 1; n <= count; ++n) {
    Recipe recipe = SampleRecipe(n);
    if (!appender.Append(recipe, SampleDirections(n))) ADD_FAILURE() << "cannot append " << n;
  }
  if (!appender.Finish()) ADD_FAILURE() << "cannot finish " << path;
  return path;
}

void CliTest::DamageDirections(const std::string& book, int J) const {
  CoreAt core(UserFolder());
  ASSERT_TRUE(LoadCookbook(core.ctx, ListMode::kNoList, book, Show::kNoShow));
  // J counts from 1, hence J - 1; at throws if there are fewer entries.
  const std::int32_t head = core.state.cookbook.tables.RT.at(static_cast<std::size_t>(J - 1)).head;
  FixedRecordFile file(book, kRecordLength, FixedRecordFile::Mode::kReadWrite);
  std::string record = file.Read(head);
  RecordReader in(record);
  in.At(kDirectionCountAt);
  const int lines = in.Int16();
  RecordWriter out(2);
  // Adds five to the stored direction-line count, replaces those two bytes in place and writes the
  // record back to the same position.
  out.Int16(static_cast<std::int16_t>(lines + 5));
  record.replace(kDirectionCountAt, 2, out.bytes());
  file.Write(head, record);
}

std::map<std::string, std::string> CliTest::Files() const {
  std::map<std::string, std::string> files;
  // Only regular files directly in the test folder are read, keyed by name; subfolders are
  // skipped.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    if (entry.is_regular_file())
      files[entry.path().filename().string()] = ReadWholeFile(entry.path().string());
  return files;
}

}  // namespace mj::test
