/*
 * Holds the setting keys the program knows, each with its section and default, along with the
 * values in force and the reading and rewriting of mjt.ini. ReadSettings fills values by key name
 * alone and ignores which section a line sits in. SetIniValue rewrites one line through a
 * temporary copy of the file. Readini reads a single value from another installation's file.
 */
#include "app/settings.h"

#include "base/file_error.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "platform/ui.h"

namespace mj {

const std::vector<SettingKey>& SettingKeys() {
  // Keeps the keys of each section together: the default mjt.ini built at start-up writes a
  // section header each time the section changes along this list.
  static const std::vector<SettingKey> keys = {
      {"[Paths]", "StartCookBook", ""},
      {"[Paths]", "DefPriceList", ""},
      {"[Paths]", "LastMenu", ""},
      {"[Paths]", "LongFileEditor", ""},
      {"[Paths]", "WebBrowser", ""},
      {"[Paths]", "ImageEditor", ""},
      {"[Paths]", "WinZipPath", ""},
      {"[Paths]", "PkzipPath", ""},
      {"[Paths]", "PkunzipPath", ""},
      {"[Settings]", "UseLastCookBook", "no"},
      {"[Settings]", "StartWithRecipeList", ""},
      {"[Settings]", "RememberWinPos", "no"},
      {"[Settings]", "CBAnnotation", ""},
      {"[Settings]", "ZipPref", ""},
      {"[Settings]", "EnableCost", ""},
      {"[Settings]", "EnablePriceListMgt", "no"},
      {"[Settings]", "AddItems", ""},
      {"[Settings]", "SaveRescaled", ""},
      {"[Settings]", "FullViewDefault", ""},
      {"[Settings]", "QuickFill", "yes"},
      {"[Settings]", "ImpExpDupeCheck", "yes"},
      {"[Settings]", "TransferNewCat", ""},
      {"[Settings]", "FailIngGTCharLim", ""},
      {"[Settings]", "ExportCat", ""},
      {"[Settings]", "ExportContrib", ""},
      {"[Settings]", "ExportPrep", ""},
      {"[Settings]", "ExportYield", ""},
      {"[Settings]", "ExportNutri", ""},
      {"[Settings]", "DefaultStore", ""},
      {"[Settings]", "FVFontName", ""},
      {"[Settings]", "FVFontSize", ""},
      {"[Settings]", "FVFontBold", ""},
      {"[Settings]", "FVFontItalic", ""},
      {"[Settings]", "FVCat", "yes"},
      {"[Settings]", "FVContrib", "yes"},
      {"[Settings]", "FVYield", "yes"},
      {"[Settings]", "FVPrepTime", "yes"},
      {"[Settings]", "Toolbar", "classic"},
      {"[Settings]", "TBSplash", ""},
      {"[Printing]", "TopMargin", ""},
      {"[Printing]", "LeftMargin", ""},
      {"[Printing]", "BottomMargin", ""},
      {"[Printing]", "MarginUnit", ""},
      {"[Printing]", "FontName", ""},
      {"[Printing]", "FontSize", ""},
      {"[Printing]", "FontBold", ""},
      {"[Printing]", "FontItalic", ""},
      {"[Printing]", "OmitMJTHeader", "no"},
      {"[Printing]", "OmitCBID", "no"},
      {"[Printing]", "OmitPageNo", "no"},
  };
  return keys;
}

const SettingKey* FindSettingKey(std::string_view key) {
  for (const auto& k : SettingKeys())
    if (k.key == key) return &k;
  return nullptr;
}

Settings::Settings() {
  for (const auto& k : SettingKeys())
    values_.emplace(std::string(k.key), std::string(k.defaultValue));
}

const std::string& Settings::Get(std::string_view key) const {
  // An unknown key returns a reference to this shared empty string, and no entry is added.
  static const std::string empty;
  const auto it = values_.find(key);
  return it == values_.end() ? empty : it->second;
}

void Settings::Set(std::string_view key, std::string value) {
  // Keys outside the table are accepted as well.
  values_.insert_or_assign(std::string(key), std::move(value));
}

std::string MissingLineMessage(std::string_view key) {
  // Example: "Toolbar" gives "Toolbar= line not found in mjt.ini".
  return std::string(key) + "= line not found in mjt.ini";
}

void ReadSettings(const std::string& path, Settings& settings, Ui& ui) {
  std::vector<std::string> lines;
  try {
    lines = ReadTextLines(path);
  } catch (const FileError& e) {
    ui.Message("Error " + std::to_string(e.number()) + " reading mjt.ini file.");
    // When the file cannot be read, the table is left as it was.
    return;
  }
  for (const auto& line : lines) {
    // Any line holding "[" is skipped, whether it is a section header or a value that contains
    // "[".
    if (Contains(line, "[")) continue;
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = Trim(line.substr(0, eq));
    if (FindSettingKey(key) == nullptr) {
      ui.Message(std::string("Error reading mjt.ini file... ") + std::string(kBreak) +
                 "Unrecognizable entry:" + std::string(kBreak) + line);
      continue;
    }
    // Later lines win, so a key that appears twice keeps its last value.
    settings.Set(key, Trim(line.substr(eq + 1)));
  }
}

bool SetIniValue(const std::string& iniPath, std::string_view section, std::string_view keyText,
                 std::string_view value, std::string_view missingLineMessage, Ui& ui) {
  const std::string keyLine = std::string(keyText) + std::string(value);
  std::vector<std::string> out;
  try {
    const std::vector<std::string> lines = ReadTextLines(iniPath);
    std::size_t i = 0;
    while (i < lines.size() && !Contains(lines[i], section)) out.push_back(lines[i++]);
    if (i < lines.size()) {
      out.push_back(lines[i++]);
      bool written = false;
      bool watchingSectionEnd = true;
      for (; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // The first "[" line after the header marks the next section, so a key not met yet is
        // inserted just before that line.
        if (watchingSectionEnd && !written && Contains(line, "[")) {
          if (!missingLineMessage.empty()) ui.Message(std::string(missingLineMessage));
          out.push_back(keyLine);
          out.push_back(line);
          written = true;
          watchingSectionEnd = false;
        } else if (Contains(line, keyText)) {
          out.push_back(keyLine);
          written = true;
        } else {
          out.push_back(line);
        }
      }
      // Reached when the section is the last in the file and lacks the key: the line is appended
      // at the end, and the missing-line message is not shown.
      if (!written) out.push_back(keyLine);
    }
    // The copy is complete before it replaces the file.
    WriteTextLinesAtomic(iniPath, out, JoinPath(DirOnly(iniPath), "mjtini.tmp"));
  } catch (const FileError& e) {
    std::string text = "Error " + std::to_string(e.number()) + " rewriting mjt.ini file. ";
    // An access error gets an extra hint about needing read and write rights on a network.
    if (e.number() == kErrPathFileAccess)
      text +=
          " If you are using MJT over a network, you must have read AND write access. See "
          "your system administrator.";
    ui.Message(text);
    return false;
  }
  return true;
}

std::string Readini(const std::string& path, std::string_view keyText, std::string_view message,
                    Ui& ui) {
  std::string value;
  bool found = false;
  try {
    for (const auto& line : ReadTextLines(path)) {
      // The value comes from the first line that is not a section line and contains keyText; a
      // line without "=" gives an empty value.
      if (Contains(line, "[") || !Contains(line, keyText)) continue;
      const std::size_t eq = line.find('=');
      value = eq == std::string::npos ? "" : Trim(line.substr(eq + 1));
      found = true;
      break;
    }
  } catch (const FileError&) {
  }
  // Reports a key that was found with an empty value, or a key not found when a message was given;
  // a file that cannot be read counts as not found.
  if ((found && value.empty()) || (!found && !message.empty()))
    ui.Message("Error in Readini... " + std::string(message));
  return value;
}

}  // namespace mj
