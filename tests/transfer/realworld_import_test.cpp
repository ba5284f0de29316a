// Imports the collection of archive-shaped recipe files in
// fixtures/import/realworld, each into a fresh cookbook, and compares what was
// stored with the files themselves. The files are split into recipes by a
// small parser of this test's own, so that a fault of the readers cannot hide
// behind the same fault in the check. A table of what each file gave is
// printed for the import notes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/text_file.h"
#include "store/cookbook.h"
#include "store/recipe.h"
#include "support/core_session.h"
#include "transfer/import_run.h"

namespace mj {
namespace {

using Lines = std::vector<std::string>;
using Words = std::vector<std::string>;

const std::string kCollection = std::string(MARJOLET_FIXTURES) + "/import/realworld";

// ------------------------------------------------------------------ text

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return lower;
}

std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

bool IsBlank(std::string_view text) {
  return Trimmed(text).empty();
}

bool IsControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte < 0x20 && c != '\t') || byte == 0x7F;
}

bool HasControl(std::string_view text) {
  return std::any_of(text.begin(), text.end(), IsControl);
}

std::string WithoutControls(std::string text) {
  std::erase_if(text, IsControl);
  return text;
}

std::string WithoutLineEnds(std::string text) {
  std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
  return text;
}

// Tabs to blanks at stops of 8, as the files were laid out.
std::string Expanded(std::string_view line) {
  std::string out;
  for (char c : line) {
    if (c != '\t') {
      out += c;
      continue;
    }
    do out += ' ';
    while (out.size() % 8 != 0);
  }
  return out;
}

char At(std::string_view line, std::size_t column) {
  return column <= line.size() ? line[column - 1] : ' ';
}

std::string_view ColumnsOf(std::string_view line, std::size_t first, std::size_t last) {
  if (first > line.size()) return {};
  return line.substr(first - 1, last - first + 1);
}

bool OnlyOf(std::string_view text, std::string_view allowed) {
  return text.find_first_not_of(allowed) == std::string_view::npos;
}

// Lines of the file with CR LF or LF ends.
Lines FileLines(const std::string& path) {
  Lines lines;
  std::istringstream in(ReadWholeFile(path));
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  return lines;
}

// A section marker ("MMMMM-----SAUCE-----", "-----SAUCE-----", "----SAUCE----")
// counts by its text alone, whichever way a reader keeps it.
std::optional<std::string> SectionMarkerText(std::string_view line) {
  std::string text = Trimmed(line);
  if (text.starts_with("MMMMM")) text.erase(0, 5);
  if (!text.starts_with("----") || !text.ends_with("----")) return std::nullopt;
  const std::size_t first = text.find_first_not_of('-');
  if (first == std::string::npos) return std::nullopt;
  return Trimmed(text.substr(first, text.find_last_not_of('-') - first + 1));
}

void AddWords(Words& words, const std::string& line) {
  std::string text = WithoutControls(line);
  if (const std::optional<std::string> marker = SectionMarkerText(text)) text = *marker;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(std::move(word));
}

// ------------------------------------------------------------------ the files' recipes

enum class Kind { kMealMaster, kMasterCook };

std::optional<Kind> StartKind(std::string_view line) {
  const std::string lower = Lower(line);
  const std::string trimmed = Trimmed(line);
  if (lower.find("meal-master") != std::string::npos &&
      (trimmed.starts_with("MMMMM-----") || trimmed.starts_with("----------")))
    return Kind::kMealMaster;
  if (lower.find("exported from") != std::string::npos &&
      lower.find("mastercook") != std::string::npos)
    return Kind::kMasterCook;
  return std::nullopt;
}

struct SourceRecipe {
  std::string title;
  int ingredientLines = 0;  // headings included
  Words directions;
};

// ---- Meal-Master: quantity in columns 1-7, unit 9-10, text from 12; a
// second column from 42.

bool IsMealMasterHalf(std::string_view half) {
  return OnlyOf(ColumnsOf(half, 1, 7), " 0123456789/.") && At(half, 8) == ' ' &&
         At(half, 11) == ' ' && At(half, 12) != ' ';
}

// The halves of an ingredient line, or none when it is no ingredient line.
std::optional<Lines> MealMasterHalves(std::string_view raw) {
  const std::string line = Expanded(raw);
  const std::string right = line.size() > 41 ? line.substr(41) : std::string();
  const bool rightIsHalf = IsBlank(ColumnsOf(line, 40, 41)) && IsMealMasterHalf(right);
  if (IsBlank(ColumnsOf(line, 1, 41))) {
    if (rightIsHalf) return Lines{right};
    return std::nullopt;
  }
  if (!IsMealMasterHalf(line)) return std::nullopt;
  if (rightIsHalf) return Lines{line.substr(0, 39), right};
  return Lines{line};
}

bool IsMealMasterEnd(std::string_view line) {
  const std::string text = Trimmed(line);
  return text == "MMMMM" || text == "-----";
}

SourceRecipe MealMasterSource(const Lines& lines) {
  SourceRecipe source;
  std::size_t at = 1;
  while (at < lines.size() && Trimmed(lines[at]).rfind("Title:", 0) != 0) ++at;
  if (at == lines.size()) return source;
  source.title = Trimmed(Trimmed(lines[at]).substr(6));
  ++at;
  while (at < lines.size() && (lines[at].find("Categories:") != std::string::npos ||
                               lines[at].find("Yield:") != std::string::npos ||
                               lines[at].find("Servings:") != std::string::npos))
    ++at;
  // The ingredient block: ingredient lines, blanks, and section markers that
  // head more ingredient lines.
  for (; at < lines.size(); ++at) {
    const std::string& line = lines[at];
    if (IsBlank(line)) continue;
    if (IsMealMasterEnd(line)) return source;
    if (SectionMarkerText(line)) {
      std::size_t next = at + 1;
      while (next < lines.size() && IsBlank(lines[next])) ++next;
      if (next == lines.size() || !MealMasterHalves(lines[next])) break;
      ++source.ingredientLines;
      continue;
    }
    const std::optional<Lines> halves = MealMasterHalves(line);
    if (!halves) break;
    for (const std::string& half : *halves)
      if (At(half, 12) != '-') ++source.ingredientLines;
  }
  for (; at < lines.size() && !IsMealMasterEnd(lines[at]); ++at)
    AddWords(source.directions, lines[at]);
  return source;
}

// ---- MasterCook: amount in columns 1-8, measure 11-22, text from 25; the
// directions run to the "- - - -" line.

bool IsMasterCookIngredient(std::string_view raw) {
  const std::string line = Expanded(raw);
  return !IsBlank(line) && OnlyOf(ColumnsOf(line, 1, 8), " 0123456789/.-");
}

SourceRecipe MasterCookSource(const Lines& lines) {
  SourceRecipe source;
  std::size_t at = 1;
  while (at < lines.size() && IsBlank(lines[at])) ++at;
  if (at == lines.size()) return source;
  source.title = Trimmed(lines[at]);
  while (at < lines.size() &&
         lines[at].find("Ingredient -- Preparation Method") == std::string::npos)
    ++at;
  at += 2;  // the heading and the dashes under it
  for (; at < lines.size(); ++at) {
    if (IsBlank(lines[at])) continue;
    if (!IsMasterCookIngredient(lines[at])) break;
    const std::string text = Trimmed(ColumnsOf(Expanded(lines[at]), 25, std::string::npos));
    const bool continuation = text.starts_with("-") && !text.starts_with("--");
    if (!continuation) ++source.ingredientLines;
  }
  for (; at < lines.size() && !Trimmed(lines[at]).starts_with("- - - -"); ++at)
    AddWords(source.directions, lines[at]);
  return source;
}

std::vector<SourceRecipe> SourceRecipes(const Lines& lines) {
  std::vector<SourceRecipe> recipes;
  std::optional<Kind> kind;
  Lines recipe;
  const auto finish = [&] {
    if (kind)
      recipes.push_back(*kind == Kind::kMealMaster ? MealMasterSource(recipe)
                                                   : MasterCookSource(recipe));
    recipe.clear();
  };
  for (const std::string& line : lines) {
    if (const std::optional<Kind> start = StartKind(line)) {
      finish();
      kind = start;
    }
    recipe.push_back(line);
  }
  finish();
  return recipes;
}

// ------------------------------------------------------------------ the check

// The first source word that the stored words do not hold in order, with
// its place; nullopt when every word is there.
std::optional<std::string> FirstLostWord(const Words& source, const Words& stored) {
  auto from = stored.begin();
  for (std::size_t n = 0; n < source.size(); ++n) {
    from = std::find(from, stored.end(), source[n]);
    if (from == stored.end())
      return "\"" + source[n] + "\" (word " + std::to_string(n + 1) + " of " +
             std::to_string(source.size()) + ")";
    ++from;
  }
  return std::nullopt;
}

std::string TitleKey(std::string_view title) {
  std::string key = Lower(Trimmed(WithoutControls(std::string(title))));
  if (key.size() > 60) key.resize(60);
  return Trimmed(key);
}

struct FileReport {
  std::string file;
  int recipes = 0;
  ImportCounters counters;
  Lines failed;           // the failed list's lines
  Lines notStored;        // titles of the file that reached no recipe
  Lines lostText;         // title: first word missing from the directions
  Lines ingredientCount;  // title: stored lines against the file's
  Lines controls;         // titles of stored recipes that kept a control character
};

std::string Collapsed(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::string out;
  for (std::string word; in >> word;) out += (out.empty() ? "" : " ") + word;
  return out;
}

FileReport ImportAndCompare(const std::string& path) {
  FileReport report;
  report.file = std::filesystem::path(path).filename().string();
  const std::vector<SourceRecipe> sources = SourceRecipes(FileLines(path));
  report.recipes = static_cast<int>(sources.size());

  test::CoreSession session;
  if (!CreateCookbook(session.ctx, session.dir.File("book.qkf"), Show::kNoShow, "book")) {
    report.failed.push_back("the cookbook could not be created");
    return report;
  }
  test::ScriptedProgress progress(-1);
  const ImportRun run = ImportTextFile(session.ctx, path, progress);
  report.counters = run.counters;
  for (const std::string& line : ReadTextLines(run.files.failed))
    report.failed.push_back(Collapsed(line));

  const int storedCount = session.state.cookbook.NumRecipe;
  int next = 1;
  for (const SourceRecipe& source : sources) {
    int J = next;
    while (J <= storedCount &&
           TitleKey(session.state.cookbook.tables.RT[J - 1].name) != TitleKey(source.title))
      ++J;
    if (J > storedCount) {
      report.notStored.push_back(source.title);
      continue;
    }
    next = J + 1;
    const Recipe recipe = session.Read(J);
    const std::string directions = JoinDirections(session.Directions(J));
    Words stored;
    std::istringstream in(directions);
    for (std::string line; std::getline(in, line);) AddWords(stored, line);
    if (const std::optional<std::string> lost = FirstLostWord(source.directions, stored))
      report.lostText.push_back(source.title + ": lost " + *lost);
    const int lines = static_cast<int>(recipe.ingredients.size());
    if (lines != source.ingredientLines)
      report.ingredientCount.push_back(source.title + ": " + std::to_string(lines) +
                                       " ingredient lines stored, the file has " +
                                       std::to_string(source.ingredientLines));
    // The directions keep their lines apart with CR LF, which is no fault.
    bool control = HasControl(recipe.title) || HasControl(WithoutLineEnds(directions));
    for (const IngredientLine& line : recipe.ingredients)
      control = control || HasControl(line.ingredient) || HasControl(line.preparation);
    if (control) report.controls.push_back(source.title);
  }
  return report;
}

void PrintTable(const std::vector<FileReport>& reports) {
  std::printf("\n%-24s %7s %6s %6s %9s %9s %8s\n", "file", "recipes", "stored", "failed",
              "lost text", "ingr. cnt", "ctl chr");
  int recipes = 0, stored = 0, failed = 0, lost = 0, counts = 0, controls = 0;
  for (const FileReport& r : reports) {
    std::printf("%-24s %7d %6d %6d %9zu %9zu %8zu\n", r.file.c_str(), r.recipes, r.counters.stored,
                r.counters.failed, r.lostText.size(), r.ingredientCount.size(), r.controls.size());
    recipes += r.recipes;
    stored += r.counters.stored;
    failed += r.counters.failed;
    lost += static_cast<int>(r.lostText.size());
    counts += static_cast<int>(r.ingredientCount.size());
    controls += static_cast<int>(r.controls.size());
  }
  std::printf("%-24s %7d %6d %6d %9d %9d %8d\n\n", "all", recipes, stored, failed, lost, counts,
              controls);
  for (const FileReport& r : reports) {
    for (const std::string& line : r.failed)
      std::printf("%s  failed: %s\n", r.file.c_str(), line.c_str());
    for (const std::string& t : r.notStored)
      std::printf("%s  not stored: %s\n", r.file.c_str(), t.c_str());
    for (const std::string& t : r.lostText)
      std::printf("%s  lost text: %s\n", r.file.c_str(), t.c_str());
    for (const std::string& t : r.ingredientCount)
      std::printf("%s  ingredients: %s\n", r.file.c_str(), t.c_str());
    for (const std::string& t : r.controls)
      std::printf("%s  control characters kept: %s\n", r.file.c_str(), t.c_str());
  }
  std::fflush(stdout);
}

std::vector<std::string> CollectionFiles() {
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::directory_iterator(kCollection))
    if (entry.path().extension() != ".md") paths.push_back(entry.path().string());
  std::sort(paths.begin(), paths.end());
  return paths;
}

TEST(RealWorldImport, EveryRecipeOfTheCollectionArrivesWithAllItsText) {
  std::vector<FileReport> reports;
  for (const std::string& path : CollectionFiles()) reports.push_back(ImportAndCompare(path));
  PrintTable(reports);
  ASSERT_FALSE(reports.empty());
  // A recipe whose ingredient runs past the ingredient and preparation
  // fields together (60 characters) fails under the ">35 " rule, as any too
  // long text does; the digest's greeting and signature are reported as text
  // between recipes.
  const std::set<std::string> tooLongIngredient = {"Lemon Barley Water", "Cranberry Orange Bread"};
  const std::map<std::string, int> textBetweenRecipes = {{"mail_digest.txt", 2}};
  for (const FileReport& r : reports) {
    SCOPED_TRACE(r.file);
    EXPECT_GT(r.recipes, 0);
    const auto between = textBetweenRecipes.find(r.file);
    EXPECT_EQ(r.counters.textOutside, between == textBetweenRecipes.end() ? 0 : between->second);
    const int failedRecipes = r.counters.failed - r.counters.textOutside;
    EXPECT_EQ(r.counters.stored + failedRecipes, r.recipes);
    EXPECT_EQ(failedRecipes, static_cast<int>(r.notStored.size()));
    for (const std::string& title : r.notStored)
      EXPECT_EQ(tooLongIngredient.count(title), 1u) << title;
    EXPECT_TRUE(r.lostText.empty());
    EXPECT_TRUE(r.ingredientCount.empty());
    EXPECT_TRUE(r.controls.empty());
  }
}

}  // namespace
}  // namespace mj
