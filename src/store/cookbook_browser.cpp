/*
 * Backs the annotation-mode cookbook browser. ListCookbooks scans a folder for ".qkf" files and
 * reads each header into a listing, which CookbookListLine and CookbookListSummary turn into
 * display text. The OK steps turn a typed name into folder/stem.qkf and hand it to CreateCookbook
 * or OpenCookbook, which report their own failures. Short names are measured and cut in UTF-8
 * characters, so a multi-byte character is never counted twice or split.
 */
#include "store/cookbook_browser.h"

#include <algorithm>
#include <filesystem>

#include "app/app_state.h"
#include "app/context.h"
#include "base/cp1252.h"
#include "base/paths.h"
#include "base/text.h"
#include "platform/ui.h"
#include "store/cookbook.h"
#include "store/cookbook_file.h"
#include "store/cookbook_names.h"

namespace mj {
namespace {

constexpr std::size_t kShortNameLength = 8;

// Under UTF-8, a continuation byte has the form 10xxxxxx; every other byte starts a character.
bool IsUtf8Continuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Counts only the bytes that start a character, so "crème" (six bytes) counts as five.
std::size_t CharacterCount(std::string_view name) {
  return static_cast<std::size_t>(
      std::count_if(name.begin(), name.end(), [](char c) { return !IsUtf8Continuation(c); }));
}

// The first `count` characters of a file name; a character is never split.
std::string FirstCharacters(std::string_view name, std::size_t count) {
  // For "crème" and count 3: c, r and the lead byte of è raise seen to 3, the continuation byte is
  // passed over, and the m stops the loop at end 4, giving "crè". A name with no more than `count`
  // characters comes back whole.
  std::size_t end = 0;
  for (std::size_t seen = 0; end < name.size(); ++end) {
    if (!IsUtf8Continuation(name[end]) && seen++ == count) break;
  }
  return std::string(name.substr(0, end));
}

std::string WithoutCookbookExtension(const std::string& name) {
  return EndsWithNoCase(name, ".qkf") ? name.substr(0, name.size() - 4) : name;
}

}  // namespace

std::vector<CookbookListing> ListCookbooks(const std::string& folder, Ui& ui) {
  std::vector<std::string> paths;
  std::error_code ec;
  // A folder that cannot be read, or an error partway through, ends the scan quietly with the
  // paths found so far.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string path = it->path().string();
    if (EndsWithNoCase(path, ".qkf") && FileExists(path)) paths.push_back(path);
  }
  std::vector<CookbookListing> cookbooks;
  // Headers are read only once the scan is over; a file whose header cannot be read gets no
  // listing.
  for (const auto& path : paths) {
    const auto header = ReadFullCookHeader(path, ui);
    if (!header) continue;
    cookbooks.push_back({path, WithoutCookbookExtension(FileNameOnly(path)), header->recipeCount,
                         Trim(header->note)});
  }
  // Names are compared lowercased, so "apple" sorts before "Bread".
  std::sort(cookbooks.begin(), cookbooks.end(),
            [](const auto& a, const auto& b) { return LowerCase(a.name) < LowerCase(b.name); });
  return cookbooks;
}

std::string CookbookListLine(const CookbookListing& cookbook) {
  // The stem is shown as core text; the file name is file-system bytes.
  return "[" + FileStem(ExternalToCp1252(FileNameOnly(cookbook.path))) + "]\t" +
         std::to_string(cookbook.recipes) + "\t" + cookbook.note;
}

std::string CookbookListSummary(const std::vector<CookbookListing>& cookbooks) {
  int recipes = 0;
  for (const auto& c : cookbooks) recipes += c.recipes;
  // One cookbook holding one recipe gives "1 recipe in 1 cookbook"; an empty list gives "0 recipes
  // in 0 cookbooks".
  return std::to_string(recipes) + (recipes == 1 ? " recipe" : " recipes") + " in " +
         std::to_string(cookbooks.size()) + (cookbooks.size() == 1 ? " cookbook" : " cookbooks");
}

std::string CookbookBrowserFolder(const AppState& state) {
  const std::string folder = DirOnly(state.cookbook.paths.qkf);
  // An empty folder part, or a folder that no longer exists, falls back to the user folder.
  return !folder.empty() && FolderExists(folder) ? folder : state.folders.user;
}

std::optional<std::string> ProposeCookbookName(const std::string& folder, Ui& ui) {
  const auto path = GetUniqueFNam("cook", 8, JoinPath(folder, "cook.qkf"), ".qkf", ui);
  if (!path) return std::nullopt;
  // Only the file name without ".qkf" is proposed, the same form the listings show.
  return WithoutCookbookExtension(FileNameOnly(*path));
}

std::optional<std::string> ShortCookbookName(const std::string& name, Ui& ui) {
  // The typed ".qkf" goes before the check, so that ".qkf" alone counts as blank.
  std::string stem = WithoutCookbookExtension(name);
  if (!CheckCookbookName(NameMode::kShort, stem, ui)) return std::nullopt;
  // Length is in characters, not bytes: "lunchrecipes" (12) is cut to "lunchrec" after the
  // message.
  if (CharacterCount(stem) > kShortNameLength) {
    ui.Message("The filename you entered will be truncated to eight characters." +
               std::string(kBreak) + "If you want to use long file names for cookbooks, you must" +
               std::string(kCr) +
               "uncheck the 'annotation' option in Tools... Options... Cookbooks tab");
    stem = FirstCharacters(stem, kShortNameLength);
  }
  return stem;
}

std::optional<std::string> CreateBrowsedCookbook(Context& ctx, const std::string& folder,
                                                 const std::string& name, const std::string& note) {
  const std::optional<std::string> stem = ShortCookbookName(name, ctx.ui);
  if (!stem) return std::nullopt;
  // CreateCookbook refuses a name already in use with its own message.
  const std::string path = JoinPath(folder, *stem + ".qkf");
  if (!CreateCookbook(ctx, path, Show::kShow, note)) return std::nullopt;
  return path;
}

bool OpenBrowsedCookbook(Context& ctx, const std::string& folder, const std::string& name) {
  // A name of only spaces counts as no choice; any other name is used as given, with ".qkf"
  // appended.
  if (Trim(name).empty()) {
    ctx.ui.Message("No cookbook selected.");
    return false;
  }
  return OpenCookbook(ctx, JoinPath(folder, name + ".qkf"));
}

}  // namespace mj
