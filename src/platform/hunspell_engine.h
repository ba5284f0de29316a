#pragma once
// The spell check's dictionary on this platform: Hunspell with an installed
// dictionary (the hunspell-en-us package, or one found through DICPATH).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/spell_engine.h"

class Hunspell;

namespace mj {

class Ui;

inline constexpr std::string_view kSpellLanguage = "en_US";

struct DictionaryFiles {
  std::string aff;
  std::string dic;
};

// Where dictionaries are looked for: the folders of DICPATH (separated by
// ":") first, then the system's hunspell and myspell folders.
std::vector<std::string> DictionaryFolders();

// The first folder holding both LANGUAGE.aff and LANGUAGE.dic.
std::optional<DictionaryFiles> FindDictionary(const std::vector<std::string>& folders,
                                              std::string_view language);

class HunspellEngine : public SpellEngine {
 public:
  explicit HunspellEngine(const DictionaryFiles& files);
  ~HunspellEngine() override;
  HunspellEngine(const HunspellEngine&) = delete;
  HunspellEngine& operator=(const HunspellEngine&) = delete;

  bool IsCorrect(const std::string& word) override;
  // Proposals that Windows-1252 cannot hold are left out.
  std::vector<std::string> Suggestions(const std::string& word) override;

 private:
  std::optional<std::string> ToDictionary(const std::string& word) const;
  std::optional<std::string> FromDictionary(const std::string& word) const;

  std::unique_ptr<Hunspell> hunspell_;
  std::string encoding_;
};

// The engine over the en_US dictionary of the first folder that has one;
// nullptr after a message saying what to install when none has.
std::unique_ptr<SpellEngine> OpenSpellEngine(
    Ui& ui, const std::vector<std::string>& folders = DictionaryFolders());

}  // namespace mj
