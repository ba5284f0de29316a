// marjolet-cli: batch work on cookbooks from a console.
#include <algorithm>
#include <iostream>
#include <regex>
#include <set>

#include "app/app_state.h"
#include "app/context.h"
#include "app/folders.h"
#include "base/cp1252.h"
#include "base/paths.h"
#include "cli/console_ui.h"
#include "cli/verbs.h"
#include "platform/clock.h"
#include "platform/launcher.h"
#include "platform/shell.h"

namespace mj::cli {

// Built once, on the first call, by concatenating the groups in this fixed order. FindVerb returns
// the first verb with a matching name, so this order decides which verb wins if two share a name.
const std::vector<Verb>& Verbs() {
  static const std::vector<Verb> verbs = [] {
    std::vector<Verb> all;
    for (auto& v : CookbookVerbs()) all.push_back(v);
    for (auto& v : RecipeVerbs()) all.push_back(v);
    for (auto& v : CategoryVerbs()) all.push_back(v);
    for (auto& v : SearchVerbs()) all.push_back(v);
    for (auto& v : TransferVerbs()) all.push_back(v);
    for (auto& v : PrintVerbs()) all.push_back(v);
    for (auto& v : ExportVerbs()) all.push_back(v);
    for (auto& v : ImportVerbs()) all.push_back(v);
    for (auto& v : SalvageVerbs()) all.push_back(v);
    for (auto& v : ShopVerbs()) all.push_back(v);
    for (auto& v : ConversionVerbs()) all.push_back(v);
    for (auto& v : PriceVerbs()) all.push_back(v);
    for (auto& v : CategorizeVerbs()) all.push_back(v);
    for (auto& v : MaintenanceVerbs()) all.push_back(v);
    for (auto& v : CouponVerbs()) all.push_back(v);
    for (auto& v : ScaleVerbs()) all.push_back(v);
    for (auto& v : ReportVerbs()) all.push_back(v);
    for (auto& v : NutritionVerbs()) all.push_back(v);
    return all;
  }();
  return verbs;
}

// Text is held in CP-1252 inside the program and converted to UTF-8 only as it is written to
// stdout.
void PrintLine(const std::string& coreText) {
  std::cout << Cp1252ToUtf8(coreText) << '\n';
}

namespace {

// The parser must know which options take a value, so that "--user-dir DIR" consumes DIR instead
// of treating it as the verb.
const std::vector<std::string> kGlobalOptionsWithValue = {"--user-dir"};
const std::vector<std::string> kGlobalOptions = {"--user-dir", "--yes", "--no", "--help"};

void PrintUsage(std::ostream& out) {
  out << "usage: marjolet-cli [--user-dir DIR] [--yes|--no] VERB ...\n\nverbs:\n";
  for (const auto& v : Verbs()) out << "  " << v.usage << "\n      " << v.summary << '\n';
  out << "\n'marjolet-cli VERB --help' describes one verb.\n";
}

const Verb* FindVerb(const std::string& name) {
  for (const auto& v : Verbs())
    if (v.name == name) return &v;
  return nullptr;
}

// A misspelt option before the verb would otherwise be dropped without a
// word (a "--yse" that leaves every question at its default).
bool OnlyGlobalOptionsBeforeVerb(const Arguments& args) {
  for (const std::string& option : args.optionsBeforeVerb)
    if (std::find(kGlobalOptions.begin(), kGlobalOptions.end(), option) == kGlobalOptions.end()) {
      std::cerr << "marjolet-cli: unknown option '" << option << "'\n";
      PrintUsage(std::cerr);
      return false;
    }
  return true;
}

// An option the verb does not know would otherwise be dropped without a word
// (an "--al" that exports nothing). A verb's options are the ones its usage
// names.
bool OnlyOptionsOfVerb(const Verb& verb, const Arguments& args) {
  // Every "--word" in the verb's usage counts as known. For example, "export PATH --format
  // mm|generic --out FILE" yields --format and --out, and "--all-in" is matched whole because '-'
  // is allowed after the first letter.
  static const std::regex kOption("--[a-z][a-z-]*");
  std::set<std::string> known(kGlobalOptions.begin(), kGlobalOptions.end());
  known.insert(kGlobalOptionsWithValue.begin(), kGlobalOptionsWithValue.end());
  for (auto it = std::sregex_iterator(verb.usage.begin(), verb.usage.end(), kOption);
       it != std::sregex_iterator(); ++it)
    known.insert(it->str());
  for (const auto& [option, value] : args.options)
    if (known.count(option) == 0) {
      std::cerr << "marjolet-cli: " << verb.name << ": unknown option '" << option << "'\n";
      return false;
    }
  return true;
}

// Parses twice. First, with only the global value options, to find the verb. Then again with the
// verb's own value options added, because an option value such as "--out FILE" changes which words
// count as operands.
int Run(int argc, char** argv) {
  // The verb is found first so that its own options are known to the parser.
  std::optional<Arguments> probe = ParseArguments(argc, argv, kGlobalOptionsWithValue);
  if (!probe || !OnlyGlobalOptionsBeforeVerb(*probe)) return kExitUsage;
  if (probe->verb.empty()) {
    // With no verb, --help prints the usage to stdout and exits 0. Anything else prints it to
    // stderr and exits with the usage status.
    PrintUsage(probe->Has("--help") ? std::cout : std::cerr);
    return probe->Has("--help") ? kExitOk : kExitUsage;
  }
  const Verb* verb = FindVerb(probe->verb);
  if (verb == nullptr) {
    std::cerr << "marjolet-cli: unknown verb '" << probe->verb << "'\n";
    PrintUsage(std::cerr);
    return kExitUsage;
  }
  std::vector<std::string> withValue = kGlobalOptionsWithValue;
  withValue.insert(withValue.end(), verb->optionsWithValue.begin(), verb->optionsWithValue.end());
  std::optional<Arguments> args = ParseArguments(argc, argv, withValue);
  // The second parse can still fail, for example when a verb option that takes a value is given
  // none.
  if (!args) return kExitUsage;
  // --help after a verb describes only that verb and runs nothing.
  if (args->Has("--help")) {
    std::cout << "usage: marjolet-cli " << verb->usage << "\n" << verb->summary << '\n';
    return kExitOk;
  }
  if (!OnlyOptionsOfVerb(*verb, *args)) {
    std::cerr << "usage: marjolet-cli " << verb->usage << '\n';
    return kExitUsage;
  }

  std::optional<Answer> forced;
  if (args->Has("--yes")) forced = Answer::kYes;
  // When both --yes and --no are given, --no wins because it is assigned last.
  if (args->Has("--no")) forced = Answer::kNo;
  ConsoleUi ui(forced);
  Shell shell;
  SystemClock clock;
  AppState state;
  // The lock mode must be set from the verb before the verb runs, since Load opens the cookbook
  // under the state's lock mode.
  state.cookbookLockMode = verb->cookbookLock;
  state.folders = ResolveFolders(ExecutablePath(), args->Value("--user-dir"));
  // Settings are read only when the ini file exists; otherwise the defaults in AppState stand.
  if (FileExists(state.folders.Ini())) ReadSettings(state.folders.Ini(), state.settings, ui);
  ProcessLauncher launcher;
  Context ctx{state, ui, shell, clock, launcher};
  const int status = verb->run(ctx, *args);
  // A verb that returns the usage status gets its usage line printed on stderr here, so the verbs
  // themselves print none.
  if (status == kExitUsage) std::cerr << "usage: marjolet-cli " << verb->usage << '\n';
  return status;
}

}  // namespace
}  // namespace mj::cli

// Any std::exception that escapes a verb is printed with the program's prefix and turned into the
// failure status instead of ending the process.
int main(int argc, char** argv) {
  try {
    return mj::cli::Run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "marjolet-cli: " << e.what() << '\n';
    return mj::cli::kExitFailed;
  }
}
