#pragma once
// The import command (`ImportClick2`): choosing the files, recognising each
// file's kind and importing them one after another into the open cookbook.
#include <functional>
#include <string>

#include "transfer/import_run.h"

namespace mj {

struct Context;
struct TransferJob;

enum class ImportFileKind { kCookbook, kText, kXml, kUnknown };

// "MJT cookbook" for a name ending in ".qkf"; an XML file (MasterCook's
// ".mx2") when its text, after a UTF-8 byte-order mark and blanks, starts
// with "<?xml" or "<mx2"; "Text format" for a file holding a recipe start
// line in its first 4 MB; "[unknown]" otherwise. Throws FileError.
ImportFileKind RecogniseImportFile(const std::string& path);

// What the front end does for the command: run one text file with its
// status window, and let the user pick the recipes of a source cookbook
// (loaded as the second cookbook) for the transfer job.
struct ImportFrontEnd {
  std::function<ImportRun(const std::string& path)> importText;
  std::function<void(const TransferJob& job)> selectRecipes;
};

// `ImprtGo2`: imports one file of a recognised kind. Gives the text run
// (nullopt for a cookbook). An XML file is refused with a message: its
// embedded text blocks look like MasterCook text, and read as such they
// would store its markup.
std::optional<ImportRun> ImprtGo2(Context& ctx, const ImportFrontEnd& frontEnd,
                                  const std::string& path, ImportFileKind kind);

// `ImportClick2`. `lastFolder` is the folder of the last imported file,
// where the next file dialog starts.
void ImportClick2(Context& ctx, const ImportFrontEnd& frontEnd, std::string& lastFolder);

}  // namespace mj
