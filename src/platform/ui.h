#pragma once
// What the core asks of a front end: messages, questions, an input box, a
// progress window and the file dialogs. All text is Windows-1252 core text;
// "\r" is a line break and "\r\r" a paragraph break. Paths are file-system
// bytes.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mj {

enum class Icon { kNone, kInformation, kWarning, kQuestion, kCritical };
enum class Answer { kYes, kNo, kCancel };

// A long operation's window. The loop asks InterruptRequested() between items.
class Progress {
 public:
  virtual ~Progress() = default;
  virtual void SetStatus(const std::string& text) = 0;
  virtual void SetPercent(int percent) = 0;
  virtual bool InterruptRequested() = 0;
};

struct FileDialogRequest {
  std::string title;
  std::string folder;            // starting folder
  std::string filter;            // "Description|pattern|Description|pattern"
  std::string defaultExtension;  // without the dot
  std::string presetName;        // file name shown at start ("*.qkf" or a name)
  bool save = false;             // a save dialog (the name may not exist yet)
  bool multiSelect = false;
  bool mustExist = false;
  bool pathMustExist = false;
};

struct FileDialogResult {
  bool cancelled = true;
  // The chosen name: one full path, or for several files the folder and the
  // names separated by NUL characters (see DlgFiles2List).
  std::string name;
};

class Ui {
 public:
  virtual ~Ui() = default;
  virtual void Message(const std::string& text, Icon icon = Icon::kWarning,
                       const std::string& title = "") = 0;
  virtual Answer AskYesNo(const std::string& text, Answer defaultButton = Answer::kYes,
                          Icon icon = Icon::kQuestion, const std::string& title = "") = 0;
  virtual Answer AskYesNoCancel(const std::string& text, Answer defaultButton = Answer::kYes,
                                Icon icon = Icon::kQuestion, const std::string& title = "") = 0;
  // nullopt when cancelled.
  virtual std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                              const std::string& initial = "") = 0;
  virtual std::unique_ptr<Progress> StartProgress(const std::string& caption,
                                                  const std::string& status, bool canInterrupt) = 0;
  virtual FileDialogResult ChooseFile(const FileDialogRequest& request) = 0;
  virtual void SetWaitCursor(bool wait) = 0;
};

// Shows the wait cursor for the lifetime of the object.
class WaitCursor {
 public:
  explicit WaitCursor(Ui& ui) : ui_(ui) { ui_.SetWaitCursor(true); }
  ~WaitCursor() { ui_.SetWaitCursor(false); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  Ui& ui_;
};

}  // namespace mj
