#pragma once
// The per-recipe files beside the record file: category flags (".cdx", one
// 200-character record per recipe), tags (".tag", one "0"/"1" line per
// recipe) and image pointers (".imx"). Every function throws FileError.
// The rules for reading categories and tags (conversions, damaged files)
// are find/categories.h and find/tags.h.
#include <string>
#include <vector>

#include "store/image_index.h"

namespace mj {

struct RecipeTables;

inline constexpr std::size_t kCategoryRecordLength = 200;

// The whole files' bytes, for a change to put in place, and their writers.
std::string PackCategoryFlagsFile(const std::vector<std::string>& flags);
std::string PackTags(const std::string& tags);
void WriteCategoryFlags(const std::string& cdxPath, const std::vector<std::string>& flags);
void WriteTags(const std::string& tagPath, const std::string& tags);

// The image pointers, 8 bytes each from the start of the file.
inline constexpr std::size_t kImagePointerLength = 8;
std::string PackImagePointer(const ImagePointer& p);
std::string PackCategoryFlags(const std::string& flags);
ImageTable ReadImagePointers(const std::string& imxPath, int count);
std::string PackImagePointers(const ImageTable& MT);
void WriteImagePointers(const std::string& imxPath, const ImageTable& MT);

// The category list (".cli"): a count line, then the names, in quotes
// except when a rebuild writes them.
enum class NameQuoting { kQuoted, kBare };
std::string PackCategoryNames(const std::vector<std::string>& names,
                              NameQuoting quoting = NameQuoting::kQuoted);
void WriteCategoryNames(const std::string& cliPath, const std::vector<std::string>& names,
                        NameQuoting quoting = NameQuoting::kQuoted);

// What a recipe carries beside its records.
struct RecipeExtras {
  std::string categoryFlags = std::string(kCategoryRecordLength, '0');
  char tag = '0';
  ImagePointer image;
  char searchFlag = '0';
};
// Gives recipe n its entries in every table (growing them to n).
void SetRecipeExtras(RecipeTables& tables, int n, const RecipeExtras& extras);
RecipeExtras ExtrasOf(const RecipeTables& tables, int n);

}  // namespace mj
