#pragma once
// The checks a cookbook passes before anything is written to it: a write
// that trusted a damaged header, free chain or index would overwrite
// recipes or write far past the end of the file.
#include <string>
#include <vector>

namespace mj {

struct CookbookState;
class Ui;

// What is wrong with the open cookbook's header, free chain and index, one
// line each; empty when it may be written. Throws FileError when the record
// file cannot be read.
std::vector<std::string> FindStructureDamage(const CookbookState& book);

// False after the message that names the damage and the way out (Rebuild
// Index, or salvaging the recipes that read whole).
bool CheckCookbookForWriting(const CookbookState& book, Ui& ui);

std::string ReadOnlyCookbookMessage(const std::string& qkfPath);

}  // namespace mj
