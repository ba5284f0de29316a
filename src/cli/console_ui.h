#pragma once
// The console side of Ui: messages on stderr, questions answered by their
// default button (or --yes / --no), no dialogs, progress only on a terminal.
#include <optional>

#include "platform/ui.h"

namespace mj::cli {

class ConsoleUi : public Ui {
 public:
  // nullopt: every question takes its default button.
  explicit ConsoleUi(std::optional<Answer> forcedAnswer = std::nullopt)
      : forcedAnswer_(forcedAnswer) {}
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
  void SetWaitCursor(bool) override {}

  // Core text as console text: UTF-8, each CR a line break.
  static std::string ForConsole(const std::string& text);

 private:
  Answer Ask(const std::string& text, Answer defaultButton);
  std::optional<Answer> forcedAnswer_;
};

}  // namespace mj::cli
