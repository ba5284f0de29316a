#pragma once
// The header of a cookbook record file and the allocation of its records.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "store/record_layout.h"

namespace mj {

class FixedRecordFile;

// What a failure to write a cookbook for want of access advises.
inline constexpr std::string_view kNetworkAccessAdvice =
    "If you are using a cookbook on the network, make sure you have read AND write access.";
class Ui;

// Each returns false (or nullopt) after showing its message.
bool WriteNewCookHeader(const std::string& path, const std::string& note, Ui& ui);
std::optional<CookbookHeader> ReadFullCookHeader(const std::string& path, Ui& ui);
bool WriteCookHeader(const std::string& path, const CookbookHeader& header, Ui& ui);
// The header's recipe count; nullopt when it cannot be read.
std::optional<int> ReadRecipeCount(const std::string& path, Ui& ui);

struct RecordLink {
  std::int32_t record = 0;  // the record to write now
  std::int32_t next = 0;    // the record the following call will give
};

// Hands out the next record: the front of the free chain first, then new
// records at the end of the file. Changes the in-memory header, which the
// caller writes back when it has finished.
std::optional<RecordLink> FindLink(CookbookHeader& header, const FixedRecordFile& file, Ui& ui);

// The note a new cookbook gets, "New cookbook created " + date and time.
std::string NewCookbookNote(const struct DateTime& now, bool oneSpace = false);

}  // namespace mj
