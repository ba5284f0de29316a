#pragma once
// Writing a cookbook's companion files (categories, tags, picture index and
// library): always inside a change, so that a failure or a kill leaves the
// files, and the open cookbook's tables, as they were.
#include <functional>
#include <memory>
#include <string>

namespace mj {

class CookbookChange;
class FileError;
class Ui;
struct CookbookPaths;
struct CookbookState;

// Whether the user may write the cookbook: a change needs the record file
// and, for its journal, the folder.
bool MayWriteCookbook(const std::string& qkfPath);

// Whether reading the open cookbook may write back a companion file it found
// missing or damaged: only while this program may change the cookbook. One
// opened read-only, or held only for reading (a shared lock), keeps its files
// exactly as they are; its tables hold what could be read.
bool MayRepairCompanions(const CookbookState& book);

// A change of the open cookbook's companion files, for a command that reads
// before it writes (a defrag of the pictures), refused as WriteCompanions
// refuses; nullptr after the message.
std::unique_ptr<CookbookChange> BeginCompanionChange(CookbookState& book, Ui& ui);

using CompanionWrite = std::function<void(CookbookChange&)>;
using FailureText = std::function<std::string(const FileError&)>;

// Runs `write` (which may change the tables and throws FileError) in
// `change`, or without one in a change of its own that is committed at once.
// False after the message: a change of its own has then been undone, files
// and tables; the caller's change must not be committed. A read-only
// cookbook, or one this program holds only for reading, is refused before
// anything is touched.
bool WriteCompanions(CookbookState& book, Ui& ui, CookbookChange* change,
                     const CompanionWrite& write, const FailureText& failure);

// The same for a cookbook that is not the open one (another cookbook's
// tags), always in a change of its own.
bool WriteCompanions(const CookbookPaths& paths, Ui& ui, const CompanionWrite& write,
                     const FailureText& failure);

}  // namespace mj
