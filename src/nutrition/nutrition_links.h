#pragma once
// Re-finding nutrition links by their code. A link into the main database
// names a record number; once a new main database is built from a newer
// table the numbers shift, but the codes stay. A link whose record no longer
// holds its code is pointed at the kept record that does.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace mj {

struct Folders;
struct NutritionLink;
struct NutritionPaths;
struct Recipe;
class Droplist;
class NutritionDatabase;
class Ui;

class LinkRefinder {
 public:
  enum class Outcome { kLeftAlone, kInPlace, kRefound, kNotFound };

  // Reads the main database's codes once. Throws FileError.
  explicit LinkRefinder(const NutritionDatabase& main);

  // Links not into "M" and links whose measure code reads as 0 are left
  // alone. A link whose code no longer has a kept record keeps its number
  // and its code is remembered for NotFoundMessage.
  Outcome Refind(NutritionLink& link);
  // The codes not found, one line each: "No record found in NDB with
  // NDBNo=" and the code; empty when every link was found.
  std::string NotFoundMessage() const;

 private:
  std::vector<std::string> codeOfRecord_;  // element i: record i + 2; empty when not kept
  std::unordered_map<std::string, std::int64_t> firstRecordOfCode_;
  std::vector<std::string> notFound_;
};

// Opens the main database for re-finding; nullptr after the message when it
// is missing ("MJT main nutrition database does not exist."), empty or
// cannot be read.
std::unique_ptr<LinkRefinder> OpenLinkRefinder(const NutritionPaths& paths, Ui& ui);

// Renews the links of every ingredient line; gives how many changed.
int RefindRecipeLinks(Recipe& recipe, LinkRefinder& refinder);

// "&Ingredient Droplist": renews the links stored with the ingredient
// droplist (those whose food number is 0 as well are left alone) and saves
// its file, with the progress window "Update Ingredient Devudirezs". The
// codes not found are named in one message. False after the message when
// the main database cannot be read or the file cannot be saved.
bool RefindDroplistLinks(const Folders& folders, const NutritionPaths& paths, Droplist& ingredients,
                         Ui& ui);

}  // namespace mj
