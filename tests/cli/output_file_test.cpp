// Files that print and export write must not be the cookbook's own: not one
// of its files, nor a link to one, nor its journal.
#include <unistd.h>

#include <filesystem>

#include "base/text_file.h"
#include "cli/cli_fixture.h"

namespace mj::test {
namespace {

class OutputFileTest : public CliTest {
 protected:
  OutputFileTest() {
    namespace fs = std::filesystem;
    fs::create_directory(dir.File("sub"));
    fs::create_symlink("book.idx", dir.File("index-link.txt"));
    fs::create_hard_link(book, dir.File("records-twin.txt"));
    fs::create_hard_link(dir.File("book.cdx"), dir.File("categories-twin.txt"));
    // Leads to a file that does not exist yet: writing through the link
    // would make one.
    fs::create_symlink(book + "-journal", dir.File("journal-link.txt"));
  }

  const std::string book = Book("book", 2);
};

TEST_F(OutputFileTest, PrintAndExportRefuseEveryFileOfTheCookbook) {
  const char* const kRefused = "is, or leads to, one of the files of the cookbook";
  const struct {
    std::string name;
    std::string exportMessage;  // export's own message for the record file
  } targets[] = {
      {"book.qkf", "MJT and MM file paths must be different!"},
      {"records-twin.txt", "MJT and MM file paths must be different!"},
      {"book.idx", kRefused},
      {"book.cdx", kRefused},
      {"book.cli", kRefused},
      {"book.tag", kRefused},
      {"book.imx", kRefused},
      {"book.ima", kRefused},
      {"book.qkf-journal", kRefused},
      {"index-link.txt", kRefused},
      {"categories-twin.txt", kRefused},
      {"journal-link.txt", kRefused},
      {"sub/../book.tag", kRefused},
  };
  const auto before = Files();
  for (const auto& target : targets) {
    const std::string path = dir.File(target.name);
    const struct {
      std::vector<std::string> arguments;
      std::string message;
    } runs[] = {
        {{"print", book, "1", "--text", path}, kRefused},
        {{"print", book, "1", "--pdf", path}, kRefused},
        // Relative to the folder the program runs in.
        {{"print", book, "2", "--text", target.name}, kRefused},
        {{"export", book, "--format", "mm", "--out", path, "--all"}, target.exportMessage},
        {{"export", book, "--format", "mm", "--out", path, "--all", "--append"},
         target.exportMessage},
    };
    for (const auto& run : runs) {
      SCOPED_TRACE(run.arguments[0] + " " + run.arguments[3] + " " + run.arguments[4]);
      const CliResult result = Cli(run.arguments);
      EXPECT_EQ(result.status, 1);
      EXPECT_TRUE(Holds(result.err, run.message)) << result.err;
      EXPECT_EQ(Files(), before);
      EXPECT_FALSE(TempDir::Exists(book + "-journal"));
    }
  }
}

TEST_F(OutputFileTest, AnyOtherFileIsWritten) {
  const CliResult print = Cli({"print", book, "2", "--text", "sub/recipe.txt"});
  EXPECT_EQ(print.status, 0) << print.err;
  EXPECT_TRUE(Holds(ReadWholeFile(dir.File("sub/recipe.txt")), "RECIPE 2"));
  // The cookbook's name with another extension is no file of it.
  const CliResult exported =
      Cli({"export", book, "--format", "generic", "--out", dir.File("book.txt"), "1"});
  EXPECT_EQ(exported.status, 0) << exported.err;
  EXPECT_EQ(exported.out, "exported 1 of 1 recipe(s) to " + dir.File("book.txt") + "\n");
  EXPECT_TRUE(Holds(ReadWholeFile(dir.File("book.txt")), "Recipe 1"));
}

}  // namespace
}  // namespace mj::test
