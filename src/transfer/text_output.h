#pragma once
// The text file an export writes, in pieces: a file it replaces is written
// beside the old one and takes its place only when whole; a file it appends
// to is cut back to its old length when a write fails. Either way a failed
// export (a full disk) leaves the file as it was.
#include <cstdint>
#include <cstdio>
#include <string>

namespace mj {

class TextOutput {
 public:
  // Throws FileError when the file cannot be opened (or made).
  TextOutput(const std::string& path, bool append);
  // Without Close, what was written is taken back.
  ~TextOutput();
  TextOutput(const TextOutput&) = delete;
  TextOutput& operator=(const TextOutput&) = delete;

  // What is still to be written.
  std::string& buffer() { return buffer_; }
  // Writes the buffer once it has grown (or always, with `all`). Throws
  // FileError.
  void Flush(bool all = false);
  // Writes the rest and makes the file whole. Throws FileError; the file is
  // then as it was.
  void Close();

 private:
  // Closes the file and takes back what was written.
  void Abandon();
  void TakeBack() const;
  std::string path_;
  bool append_;
  std::string written_;  // the file the pieces go to: the path, or a new copy
  std::int64_t oldSize_ = 0;
  std::FILE* file_ = nullptr;
  std::string buffer_;
};

}  // namespace mj
