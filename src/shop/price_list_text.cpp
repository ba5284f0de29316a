/*
 * Converts price lists between the binary file and comma-separated text, and drives the dialogs
 * for both directions. PriceListTextLines writes a header line and one line per item.
 * ParsePriceListText pools every line's fields into one sequence and reads them in order through
 * FieldReader, turning bad values and early ends into messages. The export and import functions
 * add the file access. WritePLToText and ReadPLFromText first ask for the text file through
 * ChooseTarget, which confirms before an existing file is replaced.
 */
#include "shop/price_list_text.h"

#include <optional>

#include "app/file_filters.h"
#include "base/cp1252.h"
#include "base/fields.h"
#include "base/file_error.h"
#include "base/numbers.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "platform/ui.h"

namespace mj {
namespace {

const std::string kBadText = "Your text file may not be formatted correctly.";

std::string Completed(const std::string& name) {
  return "File complete!" + std::string(kBreak) +
         "Your new price list is named:" + std::string(kBreak) + name;
}

std::string AlreadyExists(const std::string& what, const std::string& name) {
  return "You are about to create " + what + " named:" + std::string(kBreak) + name +
         std::string(kBreak) + "but a file by this name already exists." + std::string(kBreak) +
         std::string(kCr) + std::string(kBreak) + "Overwrite it?";
}

// The fields of the whole text in order; blank lines hold none.
std::vector<std::string> AllFields(const std::string& content) {
  // Fields are pooled across lines, so an item may span several lines or share one with another
  // item.
  std::vector<std::string> fields;
  for (const std::string& line : SplitLines(content)) {
    if (Trim(line).empty()) continue;
    for (std::string& field : ParseFields(line)) fields.push_back(std::move(field));
  }
  return fields;
}

CountType TypeOfCount(double count) {
  // The import remembers which width each count fits, so the file is written back with those
  // widths. For example, 40000 items give kInt32 and 5 stores give kInt16.
  return count <= 32767 ? CountType::kInt16 : CountType::kInt32;
}

struct WrongKind {};  // a value of the wrong kind at the current item
struct PastEnd {};    // the text ends before the list does

class FieldReader {
 public:
  explicit FieldReader(std::vector<std::string> fields) : fields_(std::move(fields)) {}
  const std::string& Text() {
    if (next_ >= fields_.size()) throw PastEnd{};
    return fields_[next_++];
  }
  double Count(double most) {
    const std::optional<double> n = ReadNumber(Text());
    // A count must be a whole number from 0 to most. The round trip through long long refuses
    // fractions such as 2.5.
    if (!n || *n < 0 || *n > most || *n != static_cast<double>(static_cast<long long>(*n)))
      throw WrongKind{};
    return *n;
  }
  bool AtEnd() const { return next_ >= fields_.size(); }

 private:
  std::vector<std::string> fields_;
  std::size_t next_ = 0;
};

// A chosen file that may be written: an existing one only after "Overwrite
// it?" (No asks for another name). nullopt when the dialog is cancelled.
std::optional<std::string> ChooseTarget(const FileDialogRequest& request, Ui& ui,
                                        const std::string& what,
                                        std::string (*targetOf)(const std::string&)) {
  for (;;) {
    const FileDialogResult chosen = ui.ChooseFile(request);
    // An empty name is handled like a cancel.
    if (chosen.cancelled || chosen.name.empty()) return std::nullopt;
    const std::string target = targetOf(chosen.name);
    // The existence check is on targetOf's file, which for an import is the ".pls" it will create,
    // yet the chosen name is returned. Answering No shows the dialog again.
    if (!FileExists(target) ||
        ui.AskYesNo(AlreadyExists(what, target), Answer::kNo) == Answer::kYes)
      return chosen.name;
  }
}

std::string Itself(const std::string& path) {
  return path;
}

}  // namespace

std::vector<std::string> PriceListTextLines(const PriceList& list) {
  std::string first = std::to_string(list.items.size()) + "," + std::to_string(list.StoreCount());
  for (const std::string& store : list.stores) first += "," + Quoted(store);
  std::vector<std::string> lines{first};
  for (const PriceItem& item : list.items) {
    std::string line = Quoted(item.name) + "," + Quoted(item.unit);
    for (std::size_t k = 0; k < list.stores.size(); ++k)
      line += "," + Quoted(PriceText(k < item.prices.size() ? item.prices[k] : 0));
    for (std::size_t k = 0; k < list.stores.size(); ++k)
      line += "," + Quoted(k < item.aisles.size() ? item.aisles[k] : std::string());
    lines.push_back(std::move(line));
  }
  return lines;
}

std::optional<TextPriceList> ParsePriceListText(const std::string& content, Ui& ui) {
  FieldReader in(AllFields(ExternalToCp1252(content)));
  TextPriceList result;
  PriceList& list = result.list;
  // Declared outside the try so the wrong-kind message can name the last item begun. A failure in
  // the header leaves it empty.
  PriceItem item;
  try {
    const double items = in.Count(2147483647.0);
    // More than kMaxImportStores stores, such as 25, gets its own message. Fewer than 1 is refused
    // as the wrong kind.
    const double stores = in.Count(1e9);
    if (stores > kMaxImportStores) {
      ui.Message("You are trying to import too many stores.  Maximum is 19.");
      return std::nullopt;
    }
    if (stores < 1) throw WrongKind{};
    result.types = {TypeOfCount(items), TypeOfCount(stores)};
    for (int k = 0; k < stores; ++k) list.stores.push_back(in.Text());
    for (double i = 0; i < items; ++i) {
      // NewItem gives one price and one aisle per store, which sizes the loops below.
      item = list.NewItem(in.Text(), "");
      item.unit = in.Text();
      for (auto& price : item.prices) {
        const std::optional<std::int64_t> amount = ParsePrice(in.Text());
        if (!amount) throw WrongKind{};
        price = *amount;
      }
      for (auto& aisle : item.aisles) aisle = in.Text();
      // A copy is pushed, so `item` still holds the last item for the message.
      list.items.push_back(item);
    }
    // Fields left over after the last item mean the text is refused.
    if (!in.AtEnd()) throw WrongKind{};
  } catch (const WrongKind&) {
    ui.Message("Your text file is not formatted correctly.  Possibly at item:" +
               std::string(kBreak) + item.name + std::string(kBreak) + item.unit);
    return std::nullopt;
  } catch (const PastEnd&) {
    ui.Message(std::to_string(kErrInputPastEnd) + " reading price list from text file." +
               std::string(kBreak) + kBadText);
    return std::nullopt;
  }
  // The text may list items in any order, so the result is always sorted.
  SortPriceList(list);
  return result;
}

bool ExportPriceListText(const std::string& priceListPath, const std::string& textPath, Ui& ui) {
  try {
    PriceList list = ReadPriceList(priceListPath);
    // The binary list is read, and sorted when needed, before the text file is written whole. A
    // FileError from either step becomes the message.
    WriteTextLinesAtomic(textPath, PriceListTextLines(list));
    return true;
  } catch (const FileError& e) {
    ui.Message(std::to_string(e.number()) + " writing price list to text file." +
               std::string(kBreak) + kBadText);
    return false;
  }
}

bool ImportPriceListText(const std::string& textPath, const std::string& plsPath, Ui& ui) {
  try {
    const std::optional<TextPriceList> read = ParsePriceListText(ReadWholeFile(textPath), ui);
    if (!read) return false;
    // Written only after the whole text parsed, with the count widths the text's counts fit.
    WritePriceList(plsPath, read->list, read->types);
    return true;
  } catch (const FileError& e) {
    ui.Message(std::to_string(e.number()) + " reading price list from text file." +
               std::string(kBreak) + kBadText);
    return false;
  }
}

std::string ImportTargetFor(const std::string& textPath) {
  std::string name = FileNameOnly(textPath);
  const std::size_t dot = name.rfind('.');
  // Only the last extension is stripped, and a leading dot keeps the name whole. So "dir/shop.txt"
  // gives "dir/shop.pls" and ".prices" gives ".prices.pls".
  if (dot != std::string::npos && dot > 0) name.resize(dot);
  return JoinPath(DirOnly(textPath), name + ".pls");
}

std::string ImportOverwriteQuestion(const std::string& plsPath) {
  return AlreadyExists("a price list", plsPath);
}

bool WritePLToText(const std::string& priceListPath, const std::string& startFolder, Ui& ui) {
  // A blank or missing current price list stops the export before any dialog opens.
  if (Trim(priceListPath).empty() || !FileExists(priceListPath)) {
    ui.Message("You need to establish a current price list." + std::string(kBreak) +
               "Use File... Open Price List... from the Shopping... Prices... window");
    return false;
  }
  FileDialogRequest request{"Enter Text File for Writing Price Info",
                            startFolder,
                            std::string(kPriceTextFilter),
                            "txt",
                            "",
                            true};
  const std::optional<std::string> textPath =
      ChooseTarget(request, ui, "a text-based price list", &Itself);
  if (!textPath || !ExportPriceListText(priceListPath, *textPath, ui)) return false;
  ui.Message(Completed(*textPath), Icon::kInformation);
  return true;
}

bool ReadPLFromText(const std::string& startFolder, Ui& ui) {
  FileDialogRequest request{"Enter Text File to Read for Price Info", startFolder,
                            std::string(kPriceTextFilter), "txt"};
  request.mustExist = true;
  const std::optional<std::string> textPath =
      ChooseTarget(request, ui, "a price list", &ImportTargetFor);
  if (!textPath) return false;
  // Recomputed from the chosen name, this is the same file ChooseTarget confirmed.
  const std::string target = ImportTargetFor(*textPath);
  if (!ImportPriceListText(*textPath, target, ui)) return false;
  ui.Message(Completed(target), Icon::kInformation);
  return true;
}

}  // namespace mj
