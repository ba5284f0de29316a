/*
 * Finds a Hunspell dictionary in a list of folders and wraps it as the SpellEngine, converting
 * words between the program's Windows-1252 text and the dictionary's own encoding. Words go to the
 * dictionary as UTF-8, recoded with iconv when the dictionary reports another encoding.
 * Suggestions come back the reverse way and are dropped unless they survive the trip back to
 * Windows-1252 unchanged. OpenSpellEngine ties the folder search to the engine and shows a warning
 * when no folder holds the en_US files.
 */
#include "platform/hunspell_engine.h"

#include <iconv.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <hunspell.hxx>

#include "base/cp1252.h"
#include "base/text.h"
#include "platform/ui.h"

namespace mj {
namespace {

bool IsUtf8(std::string_view encoding) {
  // The name is compared in lower case, so "UTF-8", "utf-8" and "UTF8" all count as UTF-8.
  const std::string name = LowerCase(encoding);
  return name == "utf-8" || name == "utf8";
}

// The text in another encoding; nullopt when it has a character the target
// cannot hold. Only dictionaries that are not UTF-8 need this.
std::optional<std::string> Recode(std::string_view text, const std::string& from,
                                  const std::string& to) {
  iconv_t cd = ::iconv_open(to.c_str(), from.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string in(text);
  // The output buffer holds four bytes per input byte plus four, and the text goes through a
  // single iconv call.
  std::string out(in.size() * 4 + 4, '\0');
  char* inPtr = in.data();
  std::size_t inLeft = in.size();
  char* outPtr = out.data();
  std::size_t outLeft = out.size();
  const std::size_t done = ::iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  ::iconv_close(cd);
  // Any conversion failure reported by iconv, including a character the target cannot hold, gives
  // nullopt.
  if (done == static_cast<std::size_t>(-1)) return std::nullopt;
  // Only the bytes iconv actually wrote are kept.
  out.resize(out.size() - outLeft);
  return out;
}

bool HasDictionary(const std::filesystem::path& folder, std::string_view language,
                   DictionaryFiles& files) {
  const std::string stem(language);
  const std::filesystem::path aff = folder / (stem + ".aff");
  const std::filesystem::path dic = folder / (stem + ".dic");
  std::error_code ec;
  // Both files must be regular files; a filesystem error counts as the file not being there.
  if (!std::filesystem::is_regular_file(aff, ec) || !std::filesystem::is_regular_file(dic, ec))
    return false;
  // The files are set only on success, so a failed folder leaves them as they were.
  files = {aff.string(), dic.string()};
  return true;
}

}  // namespace

std::vector<std::string> DictionaryFolders() {
  std::vector<std::string> folders;
  // DICPATH folders come first in their order; empty segments are skipped, so "a::b" gives a and
  // b.
  if (const char* dicpath = std::getenv("DICPATH"))
    for (const std::string& folder : Split(dicpath, ':'))
      if (!folder.empty()) folders.push_back(folder);
  // The system folders are always appended, even when DICPATH already lists them.
  for (const char* folder :
       {"/usr/share/hunspell", "/usr/share/myspell", "/usr/share/myspell/dicts"})
    folders.emplace_back(folder);
  return folders;
}

std::optional<DictionaryFiles> FindDictionary(const std::vector<std::string>& folders,
                                              std::string_view language) {
  DictionaryFiles files;
  // The first folder holding both files wins; the later folders are not checked.
  for (const std::string& folder : folders)
    if (HasDictionary(folder, language, files)) return files;
  return std::nullopt;
}

HunspellEngine::HunspellEngine(const DictionaryFiles& files)
    : hunspell_(std::make_unique<Hunspell>(files.aff.c_str(), files.dic.c_str())),
      encoding_(hunspell_->get_dict_encoding()) {}

HunspellEngine::~HunspellEngine() = default;

bool HunspellEngine::IsCorrect(const std::string& word) {
  // A word the dictionary's encoding cannot hold is not in the dictionary.
  const std::optional<std::string> inDictionary = ToDictionary(word);
  return inDictionary && hunspell_->spell(*inDictionary);
}

std::vector<std::string> HunspellEngine::Suggestions(const std::string& word) {
  std::vector<std::string> suggestions;
  const std::optional<std::string> inDictionary = ToDictionary(word);
  if (!inDictionary) return suggestions;
  for (const std::string& suggestion : hunspell_->suggest(*inDictionary))
    if (std::optional<std::string> text = FromDictionary(suggestion))
      suggestions.push_back(std::move(*text));
  return suggestions;
}

std::optional<std::string> HunspellEngine::ToDictionary(const std::string& word) const {
  // Program text is Windows-1252, so it becomes UTF-8 first and is recoded only for a dictionary
  // that is not UTF-8.
  const std::string utf8 = Cp1252ToUtf8(word);
  if (IsUtf8(encoding_)) return utf8;
  return Recode(utf8, "UTF-8", encoding_);
}

std::optional<std::string> HunspellEngine::FromDictionary(const std::string& word) const {
  std::optional<std::string> utf8 = IsUtf8(encoding_) ? word : Recode(word, encoding_, "UTF-8");
  if (!utf8 || !IsValidUtf8(*utf8)) return std::nullopt;
  // Utf8ToCp1252 marks what it cannot hold with "?"; such a word is no use.
  std::string text = Utf8ToCp1252(*utf8);
  // A word that does not give back the same UTF-8 after conversion lost characters to "?", so it
  // is dropped.
  if (Cp1252ToUtf8(text) != *utf8) return std::nullopt;
  return text;
}

std::unique_ptr<SpellEngine> OpenSpellEngine(Ui& ui, const std::vector<std::string>& folders) {
  const std::optional<DictionaryFiles> files = FindDictionary(folders, kSpellLanguage);
  if (!files) {
    const std::string language(kSpellLanguage);
    ui.Message("Spell check is not available: no " + language + " spelling dictionary was found." +
                   std::string(kBreak) +
                   "Install the hunspell-en-us package, or set DICPATH to the folder that holds " +
                   language + ".aff and " + language + ".dic.",
               Icon::kWarning);
    return nullptr;
  }
  return std::make_unique<HunspellEngine>(*files);
}

}  // namespace mj
