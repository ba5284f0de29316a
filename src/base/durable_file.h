#pragma once
// Writing files so that what was written survives a crash: data is synced
// before anything (a rename, a journal's removal) relies on it.
#include <string>
#include <string_view>

namespace mj {

// Creates or truncates the file, writes the bytes and syncs them. Throws
// FileError; a file cut short by the failure is removed.
void WriteSyncedFile(const std::string& path, std::string_view bytes);
// Creates or truncates the file and writes the bytes, starting their way to
// the disk without waiting; SyncFile waits. Throws FileError; a file cut
// short by the failure is removed.
void WriteFileStartingWriteback(const std::string& path, std::string_view bytes);
// Syncs a file's data; a missing file is no error. Throws FileError.
void SyncFile(const std::string& path);
// Syncs a folder, so that the names created, renamed or removed in it last.
void SyncFolder(const std::string& folder);

}  // namespace mj
