/*
 * Holds the droplists in memory and moves them between memory and their files. A Droplist keeps
 * its entries and, when it has links, a parallel vector of link texts. Insert, Erase and SetLink
 * change that vector together with the entries, index for index. A list without links ignores link
 * arguments and reports the unlinked text. LoadDroplist and SaveDroplist wrap the file reader and
 * writer, turning a FileError into a message and a false result.
 */
#include "recipe/droplists.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <utility>

#include "app/folders.h"
#include "base/cp1252.h"
#include "base/fields.h"
#include "base/file_error.h"
#include "base/text.h"
#include "base/text_file.h"
#include "platform/ui.h"

namespace mj {
namespace {

// Rows follow the DroplistKind order, because InfoOf indexes this table by the enum's value.
const DroplistInfo kInfo[] = {
    {"ingred.lst", "Ingredient", "ingredient", "Ingredients"},
    {"units.lst", "Unit", "unit", "Units"},
    {"prep.lst", "Preparation", "preparation", "Preparations"},
    {"brand.lst", "Brand", "Brand name", ""},
    {"miscitem.lst", "Misc item", "misc item", ""},
};

bool SortsBefore(std::string_view a, std::string_view b) {
  // Lower-cased copies are compared, so "apple" and "Apple" sort equal and the stable sort keeps
  // their order.
  return LowerCase(a) < LowerCase(b);
}

}  // namespace

const DroplistInfo& InfoOf(DroplistKind kind) {
  return kInfo[static_cast<int>(kind)];
}

bool IsLinked(std::string_view linkText) {
  if (linkText.empty()) return false;
  // The food text runs from the second character to the first "^" after it, or to the end when
  // there is none. Example: "M0^00000" gives "0", not linked. Text that does not parse as a number
  // also gives 0.
  const std::string food = Trim(linkText.substr(1, linkText.find('^', 1) - 1));
  return !food.empty() && std::strtod(food.c_str(), nullptr) != 0;
}

std::string_view Droplist::LinkAt(std::size_t i) const {
  // In a list with links, i must be a valid index; without links every index gives kUnlinked.
  return withLinks_ ? std::string_view(links_[i]) : kUnlinked;
}

void Droplist::Insert(std::size_t at, std::string text, std::string link) {
  entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at), std::move(text));
  if (withLinks_) links_.insert(links_.begin() + static_cast<std::ptrdiff_t>(at), std::move(link));
}

void Droplist::Erase(std::size_t i) {
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
  if (withLinks_) links_.erase(links_.begin() + static_cast<std::ptrdiff_t>(i));
}

void Droplist::SetLink(std::size_t i, std::string link) {
  if (withLinks_) links_[i] = std::move(link);
}

std::optional<std::size_t> Droplist::FindTrimmed(std::string_view text) const {
  const std::string_view wanted = TrimView(text);
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (TrimView(entries_[i]) == wanted) return i;
  return std::nullopt;
}

std::size_t Droplist::SortedPlaceOf(std::string_view text) const {
  const std::string key = LowerCase(text);
  const auto place =
      std::upper_bound(entries_.begin(), entries_.end(), key,
                       [](const std::string& k, const std::string& e) { return k < LowerCase(e); });
  return static_cast<std::size_t>(place - entries_.begin());
}

void Droplist::SortForDisplay() {
  std::vector<std::size_t> order(entries_.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
    return SortsBefore(entries_[a], entries_[b]);
  });
  Droplist sorted(withLinks_);
  // Rebuilding through Append keeps each link beside its entry while the order changes.
  for (const std::size_t i : order) sorted.Append(entries_[i], std::string(LinkAt(i)));
  *this = std::move(sorted);
}

Droplist& Droplists::Of(DroplistKind kind) {
  // The const overload's switch is reused; removing const is valid because *this is not const
  // here.
  return const_cast<Droplist&>(std::as_const(*this).Of(kind));
}

const Droplist& Droplists::Of(DroplistKind kind) const {
  switch (kind) {
    case DroplistKind::kIngredients:
      return ingredients;
    case DroplistKind::kUnits:
      return units;
    case DroplistKind::kPreparations:
      return preparations;
    case DroplistKind::kBrands:
      return brands;
    case DroplistKind::kMiscItems:
      break;
  }
  return miscItems;
}

Droplist ReadDroplistFile(const std::string& path, bool withLinks) {
  Droplist list(withLinks);
  for (const std::string& line : ReadTextLines(path)) {
    std::vector<std::string> fields = ParseFields(line);
    // An entry that is blank once trimmed is skipped; a kept entry is stored untrimmed.
    if (TrimView(fields[0]).empty()) continue;
    const bool hasLink = fields.size() > 1 && !TrimView(fields[1]).empty();
    // A missing or blank link field stores kUnlinked; a list without links drops the link in
    // Insert anyway.
    list.Append(std::move(fields[0]), hasLink ? std::move(fields[1]) : std::string(kUnlinked));
  }
  return list;
}

void WriteDroplistFile(const std::string& path, const Droplist& list) {
  std::vector<std::string> lines;
  lines.reserve(list.entries().size());
  for (std::size_t i = 0; i < list.entries().size(); ++i) {
    std::string line = Quoted(list.entries()[i]);
    if (list.withLinks()) line += "," + Quoted(list.LinkAt(i));
    lines.push_back(std::move(line));
  }
  WriteTextLinesAtomic(path, lines);
}

bool LoadDroplist(const Folders& folders, DroplistKind kind, Droplist& list, Ui& ui) {
  const std::string path = folders.InUser(std::string(InfoOf(kind).fileName));
  try {
    list = ReadDroplistFile(path, list.withLinks());
    return true;
  } catch (const FileError& e) {
    // After a failed read the list is left empty, with the same link kind, rather than partly
    // filled.
    list = Droplist(list.withLinks());
    ui.Message("Error " + std::to_string(e.number()) + " reading or using droplist." +
               std::string(kBreak) + "Probable error in " + path + " or file not found.");
    return false;
  }
}

void LoadDroplists(const Folders& folders, Droplists& lists, Ui& ui) {
  for (const DroplistKind kind : kAllDroplists) LoadDroplist(folders, kind, lists.Of(kind), ui);
}

bool SaveDroplist(const Folders& folders, DroplistKind kind, const Droplist& list, Ui& ui) {
  const std::string path = folders.InUser(std::string(InfoOf(kind).fileName));
  try {
    WriteDroplistFile(path, list);
    return true;
  } catch (const FileError& e) {
    ui.Message("VB Error " + std::to_string(e.number()) + " in SaveDroplist" + std::string(kBreak) +
               path);
    return false;
  }
}

}  // namespace mj
