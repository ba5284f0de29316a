/*
 * Reads, writes and allocates records of a cookbook's fixed-length record file, whose record 1 is
 * the header. Every header reader goes through ReadHeaderRecord, which rejects a short record, a
 * kind letter other than 'B' and a recipe count outside 0..kMaxRecipes. The public functions turn
 * each FileError into a message and a false or nullopt. FindLink takes records from the free chain
 * before it grows the file, changing only the caller's in-memory header, which WriteCookHeader
 * then stores.
 */
#include "store/cookbook_file.h"

#include "base/date_format.h"
#include "base/file_error.h"
#include "base/fixed_record_file.h"
#include "base/text.h"
#include "platform/ui.h"
#include "store/limits.h"

namespace mj {
namespace {

// The text is the error number, `what`, a break and the path; an access failure also gets the
// network advice.
std::string HeaderWriteMessage(const FileError& e, std::string_view what, const std::string& path) {
  std::string text =
      "VB Error " + std::to_string(e.number()) + std::string(what) + std::string(kBreak) + path;
  if (e.number() == kErrPathFileAccess)
    text += std::string(kBreak) + std::string(kNetworkAccessAdvice);
  return text;
}

// Record 1 of a cookbook: a whole record whose kind letter is "B".
CookbookHeader ReadHeaderRecord(const std::string& path) {
  const FixedRecordFile file(path, kRecordLength, FixedRecordFile::Mode::kRead);
  const std::string bytes = file.Read(1);
  // A read shorter than one record means the file ends inside the header.
  if (bytes.size() < kRecordLength) throw FileError(kErrInputPastEnd, path);
  const CookbookHeader header = UnpackHeader(bytes);
  if (KindOf(bytes) != 'B' || header.recipeCount < 0 || header.recipeCount > kMaxRecipes)
    throw FileError(kErrInvalidFileFormat, path);
  return header;
}

}  // namespace

bool WriteNewCookHeader(const std::string& path, const std::string& note, Ui& ui) {
  try {
    // kCreate makes the file; the header keeps its defaults except for the note.
    FixedRecordFile file(path, kRecordLength, FixedRecordFile::Mode::kCreate);
    CookbookHeader header;
    header.note = note;
    file.Write(1, Pack(header));
    return true;
  } catch (const FileError& e) {
    ui.Message(HeaderWriteMessage(e, " writing header on new cookbook in path ", path));
    return false;
  }
}

std::optional<CookbookHeader> ReadFullCookHeader(const std::string& path, Ui& ui) {
  try {
    return ReadHeaderRecord(path);
  } catch (const FileError& e) {
    // An access failure asks for read and write access. Any other error, including a bad kind
    // letter or recipe count, is reported by its number.
    if (e.number() == kErrPathFileAccess)
      ui.Message(
          "ReadFullCookHeader:  You must have read AND write access over your network to "
          "access cookbook in path" +
          std::string(kBreak) + path);
    else
      ui.Message("ReadFullCookHeader:  VB Error " + std::to_string(e.number()) +
                 " reading cookbook in path " + std::string(kBreak) + path);
    return std::nullopt;
  }
}

bool WriteCookHeader(const std::string& path, const CookbookHeader& header, Ui& ui) {
  try {
    FixedRecordFile file(path, kRecordLength, FixedRecordFile::Mode::kReadWrite);
    file.Write(1, Pack(header));
    return true;
  } catch (const FileError& e) {
    ui.Message(HeaderWriteMessage(e, " writing header on cookbook in path ", path));
    return false;
  }
}

std::optional<int> ReadRecipeCount(const std::string& path, Ui& ui) {
  try {
    // Every error here is reported the same way, with no access advice.
    return ReadHeaderRecord(path).recipeCount;
  } catch (const FileError& e) {
    ui.Message("VB Error " + std::to_string(e.number()) + " reading cookbook in path " +
               std::string(kBreak) + path);
    return std::nullopt;
  }
}

std::optional<RecordLink> FindLink(CookbookHeader& header, const FixedRecordFile& file, Ui& ui) {
  RecordLink link;
  try {
    // Trace: freeHead 7, and record 7 links to 0, gives record 7. The chain is then empty, so
    // lastRecord grows, say from 20 to 21, and 21 becomes both freeHead and `next`.
    if (header.freeHead != 0) {
      link.record = header.freeHead;
      header.freeHead = LinkOf(file.Read(header.freeHead));
      if (header.freeHead == 0) {
        header.lastRecord += 1;
        header.freeHead = header.lastRecord;
      }
      link.next = header.freeHead;
    } else {
      // With no free chain the record is new at the end of the file and `next` is the one after
      // it; freeHead stays 0.
      header.lastRecord += 1;
      link.record = header.lastRecord;
      link.next = header.lastRecord + 1;
    }
  } catch (const FileError& e) {
    std::string text = "VB Error " + std::to_string(e.number()) + " in FindLink. ";
    if (e.number() == kErrBadRecordNumber)
      text += "... bad record number.  You may want to delete this recipe.";
    ui.Message(text);
    return std::nullopt;
  }
  // Record numbers start at 1, so a zero is refused with its own message instead of being handed
  // out.
  if (link.record == 0) {
    ui.Message("NR=0 in FindLink routine");
    return std::nullopt;
  }
  return link;
}

std::string NewCookbookNote(const DateTime& now, bool oneSpace) {
  // `oneSpace` chooses one space or two between the date and the time.
  return "New cookbook created " +
         FormatDate(now, oneSpace ? "dd-mmm-yyyy hh:mm" : "dd-mmm-yyyy  hh:mm");
}

}  // namespace mj
