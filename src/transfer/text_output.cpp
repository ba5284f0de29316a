#include "transfer/text_output.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <utility>

#include "base/durable_file.h"
#include "base/file_error.h"
#include "base/paths.h"

namespace mj {
namespace {

// Converted text goes to the file in pieces of about this size.
constexpr std::size_t kFlushSize = 1 << 20;

std::string NewCopyOf(const std::string& path) {
  return JoinPath(DirOnly(path), "." + FileNameOnly(path) + ".tmp" + std::to_string(::getpid()));
}

}  // namespace

TextOutput::TextOutput(const std::string& path, bool append)
    : path_(path), append_(append), written_(append ? path : NewCopyOf(path)) {
  // The new copy would replace a file that may not be written.
  if (!append_ && FileExists(path_) && ::access(path_.c_str(), W_OK) != 0)
    ThrowLastFileError(path_);
  file_ = std::fopen(written_.c_str(), append_ ? "ab" : "wb");
  if (file_ == nullptr) ThrowLastFileError(path_);
  if (append_ && (oldSize_ = std::ftell(file_)) < 0) {
    const int err = errno;
    std::fclose(std::exchange(file_, nullptr));
    errno = err;
    ThrowLastFileError(path_);
  }
}

TextOutput::~TextOutput() {
  if (file_ != nullptr) Abandon();
}

void TextOutput::Flush(bool all) {
  if (buffer_.empty() || (!all && buffer_.size() < kFlushSize)) return;
  if (std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size() ||
      std::fflush(file_) != 0) {
    const int err = errno;
    Abandon();
    errno = err;
    ThrowLastFileError(path_);
  }
  buffer_.clear();
}

void TextOutput::Close() {
  Flush(true);
  try {
    if (std::fclose(std::exchange(file_, nullptr)) != 0) ThrowLastFileError(path_);
    SyncFile(written_);
    if (!append_ && std::rename(written_.c_str(), path_.c_str()) != 0) ThrowLastFileError(path_);
  } catch (const FileError&) {
    TakeBack();
    throw;
  }
}

void TextOutput::Abandon() {
  std::fclose(std::exchange(file_, nullptr));
  TakeBack();
}

void TextOutput::TakeBack() const {
  // When this fails too there is nothing left to try: the error that led
  // here is what gets reported.
  std::error_code ec;
  if (append_)
    std::filesystem::resize_file(path_, static_cast<std::uintmax_t>(oldSize_), ec);
  else
    std::filesystem::remove(written_, ec);
}

}  // namespace mj
