// Whether a path would write into a cookbook's file set, whatever way it
// takes there.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/text_file.h"
#include "store/cookbook_paths.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

namespace mj::test {
namespace {

namespace fs = std::filesystem;

// Writes book.qkf and its four sibling files, each holding its own extension as content. It also
// writes sub/book.idx, an index of the same name in another folder that must not count. dir must
// stay declared before paths, because paths' initializer uses dir and members initialize in
// declaration order.
class CookbookFileSet : public ::testing::Test {
 protected:
  CookbookFileSet() {
    for (const char* extension : {"qkf", "idx", "cdx", "cli", "tag"})
      WriteFileAtomic(dir.File(std::string("book.") + extension), extension);
    fs::create_directory(dir.File("sub"));
    WriteFileAtomic(dir.File("sub/book.idx"), "another cookbook's index");
  }
  TempDir dir;
  CookbookPaths paths = SetCookbookPaths(dir.File("book.qkf"));
};

// In the set: names never created (imx, journal), paths through ".." or "." or a directory link,
// relative, absolute and chained symlinks, dangling links, and hard links. Out of the set: other
// extensions, added suffixes, sub's files, the folder itself and the empty path.
TEST_F(CookbookFileSet, FindsEachFileByNameLinkOrTwin) {
  fs::create_symlink("book.idx", dir.File("relative-link"));
  fs::create_symlink(dir.File("sub/../book.cli"), dir.File("absolute-link"));
  fs::create_symlink("relative-link", dir.File("link-to-link"));
  fs::create_symlink(dir.File("book.qkf-journal"), dir.File("journal-link"));
  fs::create_symlink("book.ima", dir.File("image-link"));
  fs::create_directory_symlink(dir.path(), dir.File("same-folder"));
  // A hard link is the same file under another name and folder, so only comparing file identity
  // can catch it.
  fs::create_hard_link(dir.File("book.tag"), dir.File("sub/tag-twin"));
  fs::create_hard_link(dir.File("book.qkf"), dir.File("record-twin"));
  const struct {
    std::string path;
    bool inSet;
  } cases[] = {
      {dir.File("book.qkf"), true},
      {dir.File("book.cdx"), true},
      {dir.File("book.imx"), true},  // not made yet: by its name
      {dir.File("book.qkf-journal"), true},
      {dir.File("sub/../book.idx"), true},
      {dir.File("./book.tag"), true},
      {dir.File("same-folder/book.cli"), true},
      {dir.File("relative-link"), true},
      {dir.File("absolute-link"), true},
      {dir.File("link-to-link"), true},
      {dir.File("journal-link"), true},
      {dir.File("image-link"), true},
      {dir.File("sub/tag-twin"), true},
      {dir.File("record-twin"), true},
      {dir.File("book.txt"), false},
      {dir.File("book.qkf.txt"), false},
      {dir.File("sub/book.idx"), false},
      {dir.File("sub/book.qkf"), false},
      {dir.path(), false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsCookbookFile(c.path, paths), c.inSet) << c.path;
}

TEST_F(CookbookFileSet, ARelativePathIsTakenFromTheWorkingFolder) {
  const fs::path before = fs::current_path();
  fs::current_path(dir.path());
  // Both calls run before the working folder is restored, and the EXPECTs come after, so the
  // folder is back in place before anything is checked.
  const bool idx = IsCookbookFile("book.idx", paths);
  const bool other = IsCookbookFile("sub/book.idx", paths);
  fs::current_path(before);
  EXPECT_TRUE(idx);
  EXPECT_FALSE(other);
}

TEST_F(CookbookFileSet, NoOpenCookbookHasNoFiles) {
  // An empty CookbookPaths means no cookbook is open, so no path belongs to its set.
  EXPECT_FALSE(IsCookbookFile(dir.File("book.qkf"), CookbookPaths{}));
}

TEST_F(CookbookFileSet, TheRefusalNamesTheFileAndTheCookbook) {
  ScriptedUi ui;
  // An unrelated file passes silently. A set file is refused with a single message naming both the
  // file and the cookbook.
  EXPECT_TRUE(CheckNotCookbookFile(dir.File("out.txt"), paths, ui));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_FALSE(CheckNotCookbookFile(dir.File("book.tag"), paths, ui));
  EXPECT_EQ(ui.MessageTexts(),
            std::vector<std::string>{"The file\r\r" + dir.File("book.tag") +
                                     "\r\ris, or leads to, one of the files of the cookbook\r\r" +
                                     paths.qkf +
                                     "\r\rWriting to it would destroy the cookbook.  Choose "
                                     "another file."});
}

}  // namespace
}  // namespace mj::test
