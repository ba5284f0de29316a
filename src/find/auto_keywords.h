#pragma once
// The keyword rows of automatic categorising: each row is a category string
// (a word standing for a category, such as soup) followed by the keyword
// strings that put a recipe into that category. A keyword beginning with "-"
// is an exclusion. Keywords are kept exactly as typed: blanks before or
// after a word are part of it.
//
// The user's rows live in "autokeys.lst" (user folder); the shipped ones in
// "autokeys.def" (program folder); both hold the row count, then for each
// row its entry count and its entries, one value a line, entries quoted.
#include <string>
#include <vector>

namespace mj {

struct Folders;
class Ui;

// Entry 0 is the category string, entries 1.. its keyword strings.
using AutoKeyRow = std::vector<std::string>;
using AutoKeys = std::vector<AutoKeyRow>;

// The most entries a row holds, the category string counted.
inline constexpr int kMaxAutoKeyEntries = 200;

inline constexpr const char* kAutoKeysFile = "autokeys.lst";
inline constexpr const char* kAutoKeysDefaultsFile = "autokeys.def";

// `GetAutoKeys`: fills `rows` from a keyword file. A missing or unreadable file,
// a count that is no number, a row longer than the limit or a file ending
// before its counts is reported; the rows are then those read so far. A row
// longer than the limit is kept whole and reading goes on after it, so that
// nothing in the file is lost. Blank lines are no values; text may be
// Windows-1252 or UTF-8. False after the message.
bool GetAutoKeys(const std::string& path, AutoKeys& rows, Ui& ui);

// `PutAutoKeys`: writes the rows to `path` (in place of the old file). False
// after the message.
bool PutAutoKeys(const std::string& path, const AutoKeys& rows, Ui& ui);

// `LoadBuiltinAutoKeys`: the rows that apply when "autokeys.def" cannot be
// found.
const AutoKeys& LoadBuiltinAutoKeys();

// "&Defaults...": the rows of the program folder's "autokeys.def", or, when
// it is missing, the built-in rows after a warning; they are written to the
// user's "autokeys.lst" at once. False when that write failed (the rows are
// still given).
bool RestoreDefaultAutoKeys(const Folders& folders, AutoKeys& rows, Ui& ui);

}  // namespace mj
