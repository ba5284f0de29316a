/*
 * Makes a uniquely named folder under the system temp directory with mkdtemp and removes it, with
 * its contents, when the object is destroyed; copying is deleted so that only one object removes
 * each folder.
 */
#pragma once
// A fresh folder for one test, removed afterwards.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace mj::test {

class TempDir {
 public:
  TempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "marjolet-test-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ec;
    // Owner permissions are added first so that a folder a test made read-only can still be
    // emptied; errors are ignored.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  static bool Exists(const std::string& path) { return std::filesystem::exists(path); }

 private:
  std::string path_;
};

}  // namespace mj::test
