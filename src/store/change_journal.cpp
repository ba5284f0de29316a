/*
 * Records what a cookbook change is about to overwrite, resize or replace, and later undoes it.
 * ChangeJournal gathers encoded entries in memory; each Note call only appends, and Sync writes
 * and flushes them, so a caller must Sync before touching the files the entries describe. Remove
 * deletes the journal once the change is whole. After a cut-short change, RollBackJournal decodes
 * the entries and undoes them newest first, syncs every cookbook file, deletes the journal and
 * then clears backups and new copies.
 */
#include "store/change_journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "base/durable_file.h"
#include "base/file_error.h"
#include "base/paths.h"
#include "base/text_file.h"

namespace mj {
namespace {

// Decode returns no entries unless the journal starts with these bytes, so a journal cut off
// before them rolls back nothing.
constexpr std::string_view kMagic = "MJJ1";
enum EntryType : char { kSize = 'S', kBytes = 'B', kReplaced = 'R' };
// An entry: type, file, a 64-bit value (offset, size or "had a file"), the
// length of the bytes that follow, the bytes, and a checksum over all of it.
// An entry cut short by a crash fails its checksum and ends the journal: the
// change had not yet touched what it describes.
constexpr std::size_t kEntryHead = 1 + 1 + 8 + 4;
constexpr std::size_t kChecksumLength = 4;
// 2^40 bytes, the bound Plausible sets on offsets and sizes read back from an entry.
constexpr std::int64_t kLargestOffset = std::int64_t{1} << 40;

// The 32-bit FNV-1a hash: XOR in each byte, then multiply by the FNV prime.
std::uint32_t Checksum(std::string_view bytes) {
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : bytes) hash = (hash ^ c) * 16777619u;
  return hash;
}

// Lowest byte first; for example, 0x0102 at width 4 appends 02 01 00 00.
void AppendLittleEndian(std::string& out, std::uint64_t value, int width) {
  for (int i = 0; i < width; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

// Walks from the highest byte down, so it reverses AppendLittleEndian at the same width.
std::uint64_t ReadLittleEndian(std::string_view bytes, int width) {
  std::uint64_t value = 0;
  for (int i = width - 1; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
  return value;
}

struct Entry {
  char type = 0;
  CookbookFile file = CookbookFile::kQkf;
  std::int64_t value = 0;
  std::string_view bytes;
};

// Layout: type at 0, file at 1, value at 2 to 9, byte length at 10 to 13, bytes from 14, then the
// checksum of everything before it.
std::string Encode(char type, CookbookFile file, std::int64_t value, std::string_view bytes) {
  std::string entry;
  entry.reserve(kEntryHead + bytes.size() + kChecksumLength);
  entry += type;
  entry += static_cast<char>(file);
  AppendLittleEndian(entry, static_cast<std::uint64_t>(value), 8);
  AppendLittleEndian(entry, bytes.size(), 4);
  entry += bytes;
  AppendLittleEndian(entry, Checksum(entry), 4);
  return entry;
}

// Rejects a file beyond kIma and values the type cannot hold: a size may be -1 (no file), a
// replaced flag only 0 or 1.
bool Plausible(const Entry& e) {
  if (static_cast<std::uint8_t>(e.file) > static_cast<std::uint8_t>(CookbookFile::kIma))
    return false;
  switch (e.type) {
    case kSize:
      return e.value >= -1 && e.value < kLargestOffset;
    case kBytes:
      return e.value >= 0 && e.value < kLargestOffset;
    case kReplaced:
      return e.value == 0 || e.value == 1;
    default:
      return false;
  }
}

// The whole entries of a journal, oldest first.
std::vector<Entry> Decode(std::string_view journal) {
  std::vector<Entry> entries;
  if (journal.substr(0, kMagic.size()) != kMagic) return entries;
  std::size_t at = kMagic.size();
  // The loop runs while a bare entry (18 bytes) could still fit; `at` never passes the size, so
  // the subtraction cannot wrap.
  while (journal.size() - at >= kEntryHead + kChecksumLength) {
    const std::string_view rest = journal.substr(at);
    const std::size_t length = ReadLittleEndian(rest.substr(10), 4);
    // Bounds the length before it is used, so a torn or garbled header cannot reach past the end.
    if (length > rest.size() - kEntryHead - kChecksumLength) break;
    const std::size_t body = kEntryHead + length;
    if (ReadLittleEndian(rest.substr(body), 4) != Checksum(rest.substr(0, body))) break;
    Entry e;
    e.type = rest[0];
    e.file = static_cast<CookbookFile>(rest[1]);
    e.value = static_cast<std::int64_t>(ReadLittleEndian(rest.substr(2), 8));
    e.bytes = rest.substr(kEntryHead, length);
    // An entry that passes its checksum but holds impossible values also ends the journal rather
    // than being undone.
    if (!Plausible(e)) break;
    entries.push_back(e);
    at += body + kChecksumLength;
  }
  return entries;
}

void WriteAt(const std::string& path, std::int64_t offset, std::string_view bytes) {
  // A missing file is skipped, since there is nothing to restore its bytes into.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return;
    ThrowLastFileError(path);
  }
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done,
                               static_cast<off_t>(offset) + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    // A zero-byte write counts as a failure; errno is kept across close so the thrown error names
    // the write's cause.
    if (n <= 0) {
      const int err = errno;
      ::close(fd);
      errno = err;
      ThrowLastFileError(path);
    }
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
}

void Undo(const CookbookPaths& paths, const Entry& e) {
  const std::string& path = PathOf(paths, e.file);
  switch (e.type) {
    case kBytes:
      WriteAt(path, e.value, e.bytes);
      break;
    case kSize:
      // A size of -1 means the change created the file, so undoing removes it.
      if (e.value < 0) {
        RemoveFile(path);
      } else if (FileExists(path) && ::truncate(path.c_str(), static_cast<off_t>(e.value)) != 0) {
        ThrowLastFileError(path);
      }
      break;
    case kReplaced:
      // Without an old copy the replacement is removed; otherwise a backup still present is
      // renamed back over it.
      if (e.value == 0) {
        RemoveFile(path);
      } else if (FileExists(BackupPath(path)) &&
                 std::rename(BackupPath(path).c_str(), path.c_str()) != 0) {
        ThrowLastFileError(path);
      }
      break;
  }
}

}  // namespace

// kIma falls out of the switch to the final return.
const std::string& PathOf(const CookbookPaths& paths, CookbookFile file) {
  switch (file) {
    case CookbookFile::kQkf:
      return paths.qkf;
    case CookbookFile::kIdx:
      return paths.idx;
    case CookbookFile::kCdx:
      return paths.cdx;
    case CookbookFile::kCli:
      return paths.cli;
    case CookbookFile::kTag:
      return paths.tag;
    case CookbookFile::kImx:
      return paths.imx;
    case CookbookFile::kIma:
      break;
  }
  return paths.ima;
}

std::string JournalPath(const CookbookPaths& paths) {
  return paths.qkf + "-journal";
}

std::string BackupPath(const std::string& file) {
  return file + "-backup";
}

std::string NewCopyPath(const std::string& file) {
  return file + "-new";
}

ChangeJournal::ChangeJournal(const CookbookPaths& paths)
    : paths_(paths), path_(JournalPath(paths)), pending_(kMagic) {
  // O_TRUNC drops any earlier journal; pending_ already holds the magic, so the first Sync writes
  // it before any entry.
  fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd_ < 0) ThrowLastFileError(path_);
}

ChangeJournal::~ChangeJournal() {
  if (fd_ >= 0) ::close(fd_);
}

void ChangeJournal::NoteSize(CookbookFile file, std::int64_t size) {
  pending_ += Encode(kSize, file, size, {});
}

void ChangeJournal::NoteBytes(CookbookFile file, std::int64_t offset, std::string_view oldBytes) {
  pending_ += Encode(kBytes, file, offset, oldBytes);
}

void ChangeJournal::NoteReplaced(CookbookFile file, bool hadFile) {
  pending_ += Encode(kReplaced, file, hadFile ? 1 : 0, {});
}

void ChangeJournal::Sync() {
  if (pending_.empty()) return;
  std::size_t done = 0;
  while (done < pending_.size()) {
    const ssize_t n = ::write(fd_, pending_.data() + done, pending_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ThrowLastFileError(path_);
    done += static_cast<std::size_t>(n);
  }
  pending_.clear();
  // The folder is synced only once, after the first write, so that the journal's name survives a
  // power cut.
  if (::fdatasync(fd_) != 0) ThrowLastFileError(path_);
  if (!folderSynced_) {
    SyncFolder(DirOnly(path_));
    folderSynced_ = true;
  }
}

void ChangeJournal::Remove() {
  ::close(fd_);
  fd_ = -1;
  // Not synced: a journal that outlives a power cut undoes a change that was
  // whole, which leaves the cookbook as whole as before it.
  if (::unlink(path_.c_str()) != 0) ThrowLastFileError(path_);
}

bool JournalExists(const CookbookPaths& paths) {
  return FileExists(JournalPath(paths));
}

void RollBackJournal(const CookbookPaths& paths) {
  const std::string journalPath = JournalPath(paths);
  const std::string journal = ReadWholeFile(journalPath);
  const std::vector<Entry> entries = Decode(journal);
  // Newest first, so where a file was noted more than once, the oldest state is restored last and
  // wins.
  for (auto e = entries.rbegin(); e != entries.rend(); ++e) Undo(paths, *e);
  // The undone files are made durable before the journal is removed, so a crash in between rolls
  // back again.
  for (CookbookFile file : kCookbookFiles) SyncFile(PathOf(paths, file));
  SyncFolder(DirOnly(journalPath));
  RemoveFile(journalPath);
  // The second folder sync makes the removal itself durable before the leftovers go.
  SyncFolder(DirOnly(journalPath));
  RemoveChangeLeftovers(paths);
}

void RemoveChangeLeftovers(const CookbookPaths& paths) {
  for (CookbookFile file : kCookbookFiles) {
    RemoveFile(BackupPath(PathOf(paths, file)));
    RemoveFile(NewCopyPath(PathOf(paths, file)));
  }
}

}  // namespace mj
