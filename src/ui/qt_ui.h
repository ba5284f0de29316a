#pragma once
// The Qt side of the core's Ui: message boxes, the input box, the progress
// window, the file dialog and the wait cursor.
#include <QStringList>
#include <string>

#include "platform/ui.h"

namespace mj {

// "Description|pattern|Description|pattern" as Qt name filters
// ("Description (pattern)"); ";" between patterns becomes a blank.
QStringList QtNameFilters(const std::string& filter);

// The chosen files as the core expects them back: one full path, or the
// folder followed by each name, NUL-separated.
std::string FileChoiceName(const QStringList& files);

class QtUi : public Ui {
 public:
  void Message(const std::string& text, Icon icon, const std::string& title) override;
  Answer AskYesNo(const std::string& text, Answer defaultButton, Icon icon,
                  const std::string& title) override;
  Answer AskYesNoCancel(const std::string& text, Answer defaultButton, Icon icon,
                        const std::string& title) override;
  std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                      const std::string& initial) override;
  std::unique_ptr<Progress> StartProgress(const std::string& caption, const std::string& status,
                                          bool canInterrupt) override;
  FileDialogResult ChooseFile(const FileDialogRequest& request) override;
  void SetWaitCursor(bool wait) override;
};

}  // namespace mj
