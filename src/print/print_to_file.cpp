// The print engine's outputs to files: the print-to-file text and the PDF
// file the printer may write instead of paper.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "app/file_filters.h"
#include "base/file_error.h"
#include "base/paths.h"
#include "base/text.h"
#include "platform/ui.h"
#include "print/print_engine.h"
#include "store/cookbook_paths.h"

namespace mj {
namespace {

// The folder of the last file when it still exists, else the cookbook's.
std::string StartFolder(const std::string& lastFile, const std::string& cookbookPath) {
  if (!lastFile.empty() && FolderExists(DirOnly(lastFile))) return DirOnly(lastFile);
  return DirOnly(cookbookPath);
}

std::string EstablishError(int number) {
  return "Error " + std::to_string(number) + " trying to establish Print-To file.";
}

// The file a print goes to: a save dialog for a name that may not exist yet,
// asked again while the name is one of the cookbook's own files or one the
// caller refuses.
FileDialogResult ChooseOutputFile(Ui& ui, const std::string& title, const std::string& folder,
                                  const std::string& extension, std::string_view filter,
                                  const std::string& cookbookPath,
                                  const std::function<bool(const std::string&)>& acceptable = {}) {
  FileDialogRequest request;
  request.title = title;
  request.folder = folder;
  request.filter = filter;
  request.defaultExtension = extension;
  request.presetName = "*." + extension;
  request.save = true;
  const CookbookPaths cookbook = SetCookbookPaths(cookbookPath);
  for (;;) {
    const FileDialogResult chosen = ui.ChooseFile(request);
    if (chosen.cancelled) return chosen;
    if (CheckNotCookbookFile(chosen.name, cookbook, ui) && (!acceptable || acceptable(chosen.name)))
      return chosen;
  }
}

// Only a plain file: a device (a printer port, /dev/full) stays.
void RemoveCutShortFile(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) std::remove(path.c_str());
}

}  // namespace

bool PrintEngine::OpenPrintFile(const std::string& cookbookPath,
                                const std::function<bool(const std::string&)>& acceptable) {
  const FileDialogResult chosen =
      ChooseOutputFile(ui_, "Specify File for Print", StartFolder(lastPrintFile_, cookbookPath),
                       "txt", kPrintFileFilter, cookbookPath, acceptable);
  if (chosen.cancelled) return false;
  return OpenPrintFileAt(chosen.name);
}

bool PrintEngine::OpenPrintFileAt(const std::string& path) {
  if (printFile_ != nullptr && path == printFilePath_) {
    ui_.Message(EstablishError(kErrFileAlreadyOpen) + std::string(kBreak) + path +
                std::string(kBreak) + "is already open.");
    return false;
  }
  if (printFile_ != nullptr) std::fclose(printFile_);
  printFile_ = std::fopen(path.c_str(), "wb");
  if (printFile_ == nullptr) {
    ui_.Message(EstablishError(ErrorNumberFromErrno(errno)));
    return false;
  }
  printFilePath_ = path;
  lastPrintFile_ = path;
  printFileError_ = 0;
  printToFile_ = true;
  return true;
}

bool PrintEngine::FinishPrintFile() {
  printToFile_ = false;
  if (printFile_ == nullptr) return false;
  if (std::fclose(printFile_) != 0 && printFileError_ == 0)
    printFileError_ = ErrorNumberFromErrno(errno);
  printFile_ = nullptr;
  // A file the disk could not take whole is no finished print: it goes,
  // so that a cut-short copy is not taken for the print.
  if (printFileError_ != 0) {
    RemoveCutShortFile(printFilePath_);
    ui_.Message("Error " + std::to_string(printFileError_) + " writing Print-To file." +
                std::string(kBreak) + printFilePath_);
    return false;
  }
  ui_.Message("Print-to-file is complete." + std::string(kBreak) +
                  "Output file:" + std::string(kBreak) + printFilePath_,
              Icon::kInformation);
  return true;
}

bool PrintEngine::ChoosePdfFile(const std::string& cookbookPath) {
  if (printer_ == nullptr) return false;
  const FileDialogResult chosen =
      ChooseOutputFile(ui_, "Specify PDF File for Print", StartFolder(lastPdfFile_, cookbookPath),
                       "pdf", kPdfFileFilter, cookbookPath);
  if (chosen.cancelled) return false;
  lastPdfFile_ = chosen.name;
  printer_->SetPdfFile(chosen.name);
  return true;
}

}  // namespace mj
