#pragma once
// Copying, moving and removing a cookbook's whole file set. The record file
// is what makes a set a cookbook: it is put in place last when a set is
// made and taken away first when a set goes, so a failure or a kill at any
// moment leaves each cookbook whole or not there at all. What such a cut
// leaves beside it are companion files without a record file, which open as
// nothing and are cleared before the next set of that name is made.
#include <string>

#include "store/cookbook_paths.h"

namespace mj {

class Ui;

// Whether any file of the set, or the journal of a change of it, exists.
bool AnyCookbookFile(const CookbookPaths& paths);

// Makes the place of a new set free of what an earlier cut left there: an
// unfinished change is undone first (it may bring back a record file), then
// companions without a record file and copies in the making are removed.
// False after the message when a record file is there, or when the leftovers
// cannot be removed.
bool ClearPlaceForCookbook(const CookbookPaths& target, const std::string& operation, Ui& ui);

// Copies every file of the set `from` that exists to `to`, which must be
// free: each is written under its new-copy name and synced, then put in
// place, the record file last. On failure what was made is removed and
// FileError is thrown.
void CopyCookbookFiles(const CookbookPaths& from, const CookbookPaths& to);

// Gives the set `from` the names of `to`, which must be free. The companions
// are linked to their new names first, the record file then renamed in one
// step (the moment the cookbook moves) and the old companion names removed.
// A failure before that step removes the new names and throws FileError; a
// failure after it leaves the moved cookbook whole.
void MoveCookbookFiles(const CookbookPaths& from, const CookbookPaths& to);

// Removes the set: the record file first (the moment the cookbook is gone),
// then the companions and what a change left beside them. FileError when
// the record file cannot be removed; companions that cannot be removed then
// are left as files without a record file.
void RemoveCookbookFiles(const CookbookPaths& paths);

}  // namespace mj
