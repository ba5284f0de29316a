/*
 * Verifies a cookbook from its raw bytes: a record file of 80-byte records, each ending in a
 * 4-byte link, plus idx, cdx, tag, imx and cli companions sharing its stem. Checker::Run reads the
 * header from record 1, walks each index entry's chain while marking every visited record in
 * owner_ with its recipe number, then follows the free chain, which relies on those marks, and
 * last checks the companions' sizes against the header's recipe count. Problems are collected as
 * text rather than stopping the run, and the contents are gathered so that two cookbooks can be
 * compared.
 */
#include "crash/cookbook_checker.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string_view>

#include "crash/bytes.h"

namespace mj::crash {
namespace {

// The link occupies the last 4 bytes of a record. An index entry is a 60-byte name followed by six
// 4-byte links (60 + 24 = 84). Each recipe has 200 flag bytes in cdx and 8 bytes in imx.
constexpr std::size_t kRecordLength = 80;
constexpr std::size_t kLinkOffset = 76;
constexpr std::size_t kEntryLength = 84;
constexpr std::size_t kNameLength = 60;
constexpr std::size_t kFlagsLength = 200;
constexpr std::size_t kPointerLength = 8;
constexpr int kMaxIngredients = 100;

// Drops trailing spaces only; an all-space name gives an empty string.
std::string RightTrimmed(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return std::string(text.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

// The companion of the record file with the given extension ("idx").
std::string Companion(const std::string& qkfPath, const std::string& extension) {
  // The extension is swapped only when the last dot comes after the last slash: "/d/c.qkf" gives
  // "/d/c.idx" and "/a.b/c" gives "/a.b/c.idx".
  const std::size_t slash = qkfPath.rfind('/');
  const std::size_t dot = qkfPath.rfind('.');
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasExtension ? qkfPath.substr(0, dot) : qkfPath) + "." + extension;
}

// Splits only on CRLF; a final CRLF adds no empty line, a last line without one is kept, and empty
// text gives no lines.
std::vector<std::string> CrLfLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

struct IndexEntry {
  std::string name;
  std::int32_t head, info, ingredient, quantity, directions, last;
};

// The links follow the name: head at 60, then info, ingredient, quantity, directions and last at
// 64 to 80. The caller ensures that idx holds entry i.
IndexEntry EntryAt(std::string_view idx, std::size_t i) {
  const std::string_view e = idx.substr(i * kEntryLength, kEntryLength);
  const auto link = [&](std::size_t k) { return Int32At(e, kNameLength + 4 * k); };
  return {
      RightTrimmed(e.substr(0, kNameLength)), link(0), link(1), link(2), link(3), link(4), link(5)};
}

class Checker {
 public:
  explicit Checker(const std::string& qkfPath) : qkfPath_(qkfPath) {}

  // Nothing is checked past an unreadable header, and result_ is moved out, so each Checker runs
  // once.
  CookbookCheck Run() {
    if (ReadRecordFile()) {
      CheckIndex();
      CheckFreeChain();
      CheckCompanions();
    }
    return std::move(result_);
  }

 private:
  // Marks record 1 in owner_ so that a free chain reaching the header is reported.
  static constexpr int kHeaderOwner = -1;

  void Problem(const std::string& text) { result_.problems.push_back(text); }

  std::int32_t RecordCount() const {
    return static_cast<std::int32_t>(qkf_.size() / kRecordLength);
  }
  // Records are numbered from 1, so record 1 is bytes 0 to 79; n must pass InFile.
  std::string_view Record(std::int32_t n) const {
    return std::string_view(qkf_).substr(static_cast<std::size_t>(n - 1) * kRecordLength,
                                         kRecordLength);
  }
  std::int32_t LinkOf(std::int32_t n) const { return Int32At(Record(n), kLinkOffset); }

  bool ReadRecordFile() {
    const std::optional<std::string> bytes = ReadBytes(qkfPath_);
    if (!bytes) {
      Problem("no record file " + qkfPath_);
      return false;
    }
    qkf_ = *bytes;
    // A torn file holding at least one whole record is reported and still checked; RecordCount
    // rounds down, so 1560 bytes give 19 records and the partial 40 are ignored.
    if (qkf_.size() < kRecordLength || qkf_.size() % kRecordLength != 0) {
      Problem("record file of " + std::to_string(qkf_.size()) +
              " bytes, not a whole number of records");
      if (qkf_.size() < kRecordLength) return false;
    }
    const std::string_view header = Record(1);
    if (header[0] != 'B') {
      Problem("header kind '" + std::string(1, header[0]) + "', not 'B'");
      return false;
    }
    // Header fields are int32 values at bytes 1, 5, 9 and 76: the free chain head, the last record
    // handed out, the recipe count and the first recipe's head.
    freeHead_ = Int32At(header, 1);
    lastRecord_ = Int32At(header, 5);
    count_ = Int32At(header, 9);
    firstRecipe_ = Int32At(header, 76);
    if (count_ < 0) {
      Problem("recipe count " + std::to_string(count_));
      return false;
    }
    // Indexed by record number, so slot 0 is unused and the vector holds one slot more than the
    // record count.
    owner_.assign(static_cast<std::size_t>(RecordCount()) + 1, 0);
    owner_[1] = kHeaderOwner;
    return true;
  }

  void CheckIndex() {
    const std::optional<std::string> idx = ReadBytes(Companion(qkfPath_, "idx"));
    // With no recipes the index is not needed; only the first-recipe link must be 0.
    if (count_ == 0) {
      if (firstRecipe_ != 0)
        Problem("no recipes, but first recipe " + std::to_string(firstRecipe_));
      return;
    }
    // An idx of 1680 bytes with a count of 21 reports "index of 20 entries for 21 recipes".
    if (!idx || idx->size() < static_cast<std::size_t>(count_) * kEntryLength) {
      Problem("index of " + std::to_string(idx ? idx->size() / kEntryLength : 0) + " entries for " +
              std::to_string(count_) + " recipes");
      return;
    }
    for (int i = 0; i < count_; ++i) {
      const IndexEntry entry = EntryAt(*idx, static_cast<std::size_t>(i));
      // Only the first entry's head is compared with the header's first-recipe field.
      if (i == 0 && firstRecipe_ != entry.head)
        Problem("first recipe " + std::to_string(firstRecipe_) + ", index starts at " +
                std::to_string(entry.head));
      result_.contents.titles.push_back(entry.name);
      result_.contents.recipes.push_back(WalkRecipe(i + 1, entry));
    }
    // No recipe may own a record above the last one handed out; the scan skips the header by
    // starting at 2 at least, and it reports only the first such record.
    for (std::int32_t n = std::max(lastRecord_ + 1, 2); n <= RecordCount(); ++n)
      if (owner_[static_cast<std::size_t>(n)] > 0) {
        Problem("record " + std::to_string(n) + " of recipe " +
                std::to_string(owner_[static_cast<std::size_t>(n)]) +
                " lies past the last record handed out (" + std::to_string(lastRecord_) + ")");
        break;
      }
  }

  // Walks R -> N -> I*n -> Q*n -> D*m and gives the records' bytes without
  // their links; problems are reported against the recipe number.
  std::string WalkRecipe(int number, const IndexEntry& entry) {
    const std::string who = "recipe " + std::to_string(number) + " \"" + entry.name + "\": ";
    if (!InFile(entry.head) || Record(entry.head)[0] != 'R') {
      Problem(who + "head link " + std::to_string(entry.head) + " is no recipe head");
      return {};
    }
    const std::string_view head = Record(entry.head);
    if (RightTrimmed(head.substr(1, kNameLength)) != entry.name)
      Problem(who + "head record is titled \"" + RightTrimmed(head.substr(1, kNameLength)) + "\"");
    // Ingredient and direction counts are int16 values at bytes 72 and 74 of the head record.
    const int ingredients = Int16At(head, 72);
    const int directions = Int16At(head, 74);
    // Up to 100 ingredients are accepted, and at least one direction is required.
    if (ingredients < 0 || ingredients > kMaxIngredients || directions < 1) {
      Problem(who + std::to_string(ingredients) + " ingredients, " + std::to_string(directions) +
              " directions");
      return {};
    }
    std::string kinds = "RN" + std::string(static_cast<std::size_t>(ingredients), 'I') +
                        std::string(static_cast<std::size_t>(ingredients), 'Q') +
                        std::string(static_cast<std::size_t>(directions), 'D');
    std::string content;
    std::int32_t record = entry.head;
    std::int32_t lastDirection = 0;
    for (std::size_t step = 0; step < kinds.size(); ++step) {
      const std::string at = who + "record " + std::to_string(record) + " (step " +
                             std::to_string(step + 1) + " of " + std::to_string(kinds.size()) +
                             "): ";
      if (!InFile(record)) {
        Problem(at + "outside the record file of " + std::to_string(RecordCount()) + " records");
        return content;
      }
      const std::string_view bytes = Record(record);
      if (bytes[0] != kinds[step]) {
        Problem(at + "kind '" + std::string(1, bytes[0]) + "', expected '" +
                std::string(1, kinds[step]) + "'");
        return content;
      }
      // Claiming each record catches two recipes sharing a record, and it also ends a chain that
      // loops back into itself, since the revisited record already belongs to this recipe.
      int& owner = owner_[static_cast<std::size_t>(record)];
      if (owner != 0) {
        Problem(at + "already belongs to recipe " + std::to_string(owner));
        return content;
      }
      owner = number;
      if (const std::string entryPoint = EntryPointMismatch(entry, step, ingredients, record);
          !entryPoint.empty())
        Problem(at + entryPoint);
      // Only the 76 bytes before the link are kept, so the content does not change when records
      // move.
      content.append(bytes.substr(0, kLinkOffset));
      lastDirection = record;
      record = LinkOf(record);
    }
    if (lastDirection != entry.last)
      Problem(who + "index last-direction link is " + std::to_string(entry.last) +
              ", the chain ends at " + std::to_string(lastDirection));
    // The last direction's link must be 0, ending the chain.
    if (record != 0) Problem(who + "last direction links on to " + std::to_string(record));
    return content;
  }

  // Which index link disagrees with the chain at this step, if any.
  static std::string EntryPointMismatch(const IndexEntry& entry, std::size_t step, int ingredients,
                                        std::int32_t record) {
    const auto n = static_cast<std::size_t>(ingredients);
    const auto expect = [&](const char* what, std::int32_t link) {
      return link == record ? std::string()
                            : std::string("index ") + what + " link is " + std::to_string(link);
    };
    if (step == 1) return expect("info", entry.info);
    if (n > 0 && step == 2) return expect("ingredient", entry.ingredient);
    if (n > 0 && step == 2 + n) return expect("quantity", entry.quantity);
    if (step == 2 + 2 * n) return expect("directions", entry.directions);
    return {};
  }

  bool InFile(std::int32_t record) const { return record >= 1 && record <= RecordCount(); }

  // Must run after CheckIndex, because it reads owner_ to spot free records that a recipe or the
  // header claims. Free records are not marked, so the `seen` set catches loops.
  void CheckFreeChain() {
    std::set<std::int32_t> seen;
    for (std::int32_t record = freeHead_; record != 0 && record <= RecordCount();
         record = LinkOf(record)) {
      if (record < 0) {
        Problem("free chain links to record " + std::to_string(record));
        return;
      }
      const int owner = owner_[static_cast<std::size_t>(record)];
      if (owner != 0) {
        Problem("free chain reaches record " + std::to_string(record) + " of " +
                (owner == kHeaderOwner ? std::string("the header")
                                       : "recipe " + std::to_string(owner)));
        return;
      }
      if (!seen.insert(record).second) {
        Problem("free chain loops at record " + std::to_string(record));
        return;
      }
    }
  }

  // The companions are checked against the header's count rather than the index, so a count that
  // disagrees shows up here too.
  void CheckCompanions() {
    CookbookContents& contents = result_.contents;
    const auto count = static_cast<std::size_t>(count_);
    if (const std::optional<std::string> cdx = ReadBytes(Companion(qkfPath_, "cdx")); !cdx) {
      if (count > 0) Problem("no category index");
    } else if (cdx->size() != count * kFlagsLength ||
               cdx->find_first_not_of("01") != std::string::npos) {
      Problem("category index of " + std::to_string(cdx->size()) + " bytes for " +
              std::to_string(count) + " recipes");
    } else {
      for (std::size_t i = 0; i < count; ++i)
        contents.categoryFlags.push_back(cdx->substr(i * kFlagsLength, kFlagsLength));
    }

    if (const std::optional<std::string> tag = ReadBytes(Companion(qkfPath_, "tag")); !tag) {
      if (count > 0) Problem("no tag file");
    } else {
      const std::vector<std::string> lines = CrLfLines(*tag);
      // Each tag line is "0" or "1" plus CRLF, 3 bytes per recipe, so 20 recipes need 60 bytes and
      // 20 lines.
      bool wellFormed = tag->size() == 3 * count && lines.size() == count;
      for (const std::string& line : lines) {
        wellFormed = wellFormed && (line == "0" || line == "1");
        // Tags are gathered even when the file is malformed, so that Describe still shows them.
        contents.tags += line;
      }
      if (!wellFormed)
        Problem("tag file of " + std::to_string(lines.size()) + " lines (" +
                std::to_string(tag->size()) + " bytes) for " + std::to_string(count) + " recipes");
    }

    // A missing imx is not a problem; when it is present, its size must be count × 8, and whole
    // 8-byte pieces are kept even when it is not.
    if (const std::optional<std::string> imx = ReadBytes(Companion(qkfPath_, "imx")); imx) {
      if (imx->size() != count * kPointerLength)
        Problem("image index of " + std::to_string(imx->size()) + " bytes for " +
                std::to_string(count) + " recipes");
      for (std::size_t i = 0; (i + 1) * kPointerLength <= imx->size(); ++i)
        contents.imagePointers.push_back(imx->substr(i * kPointerLength, kPointerLength));
    }

    const std::optional<std::string> cli = ReadBytes(Companion(qkfPath_, "cli"));
    if (!cli) {
      Problem("no category list");
      return;
    }
    contents.categoryNames = CrLfLines(*cli);
    const std::vector<std::string>& names = contents.categoryNames;
    // The first line must give the number of lines after it, so "3" must be followed by three
    // names; an empty file is reported.
    if (names.empty() || names.front() != std::to_string(names.size() - 1))
      Problem("category list of " + std::to_string(names.size()) + " lines starts with \"" +
              (names.empty() ? std::string() : names.front()) + "\"");
  }

  std::string qkfPath_;
  std::string qkf_;
  std::int32_t freeHead_ = 0, lastRecord_ = 0, count_ = 0, firstRecipe_ = 0;
  std::vector<int> owner_;  // per record number: a recipe number, the header, or 0
  CookbookCheck result_;
};

}  // namespace

CookbookCheck CheckCookbook(const std::string& qkfPath) {
  // A fresh Checker per call, since Run moves its result out.
  return Checker(qkfPath).Run();
}

std::string Describe(const CookbookCheck& check) {
  std::string text;
  constexpr std::size_t kShown = 12;
  // Shows at most 12 problems and then the number left over.
  for (std::size_t i = 0; i < check.problems.size() && i < kShown; ++i)
    text += "  problem: " + check.problems[i] + "\n";
  if (check.problems.size() > kShown)
    text += "  ... " + std::to_string(check.problems.size() - kShown) + " more problems\n";
  const CookbookContents& c = check.contents;
  constexpr std::size_t kTitlesShown = 40;
  text += "  " + std::to_string(c.titles.size()) + " recipes (* tagged):";
  for (std::size_t i = 0; i < c.titles.size() && i < kTitlesShown; ++i)
    text +=
        (i == 0 ? " " : ", ") + c.titles[i] + (i < c.tags.size() && c.tags[i] == '1' ? "*" : "");
  if (c.titles.size() > kTitlesShown) text += ", ...";
  return text + "\n";
}

}  // namespace mj::crash
