/*
 * Implements Ui for the console. Messages and questions go to stderr after ForConsole converts
 * them to UTF-8 with CRs as line breaks. Each question is answered at once by the forced answer or
 * its default button, and the chosen answer is echoed. Input boxes return their initial text, and
 * file dialogs return an empty result. Progress is a single stderr line rewritten in place when
 * stderr is a terminal; otherwise it is discarded.
 */
#include "cli/console_ui.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "base/cp1252.h"

namespace mj::cli {
namespace {

class TerminalProgress : public Progress {
 public:
  explicit TerminalProgress(std::string caption) : caption_(std::move(caption)) {}
  ~TerminalProgress() override {
    // The progress line is ended with a newline only if something was drawn, so later output
    // starts on a fresh line.
    if (shown_) std::cerr << '\n';
  }
  void SetStatus(const std::string& text) override { status_ = ConsoleUi::ForConsole(text); }
  void SetPercent(int percent) override {
    // Redraws only on a change. percent_ starts at -1 so a first report of 0 is still drawn.
    if (percent == percent_) return;
    percent_ = percent;
    shown_ = true;
    // '\r' returns to the line start, and the trailing spaces cover leftovers from a longer
    // previous line.
    std::cerr << '\r' << caption_ << ' ' << status_ << ' ' << percent << "%   " << std::flush;
  }
  // Console progress cannot be interrupted.
  bool InterruptRequested() override { return false; }

 private:
  std::string caption_;
  std::string status_;
  int percent_ = -1;
  bool shown_ = false;
};

class SilentProgress : public Progress {
 public:
  void SetStatus(const std::string&) override {}
  void SetPercent(int) override {}
  bool InterruptRequested() override { return false; }
};

}  // namespace

std::string ConsoleUi::ForConsole(const std::string& text) {
  std::string out = Cp1252ToUtf8(text);
  for (char& c : out)
    if (c == '\r') c = '\n';
  return out;
}

void ConsoleUi::Message(const std::string& text, Icon, const std::string&) {
  std::cerr << ForConsole(text) << '\n';
}

Answer ConsoleUi::Ask(const std::string& text, Answer defaultButton) {
  // A forced answer from --yes or --no overrides each question's default button.
  const Answer answer = forcedAnswer_.value_or(defaultButton);
  std::cerr << ForConsole(text) << ' '
            << (answer == Answer::kYes  ? "[yes]"
                : answer == Answer::kNo ? "[no]"
                                        : "[cancel]")
            << '\n';
  return answer;
}

Answer ConsoleUi::AskYesNo(const std::string& text, Answer defaultButton, Icon,
                           const std::string&) {
  return Ask(text, defaultButton);
}

Answer ConsoleUi::AskYesNoCancel(const std::string& text, Answer defaultButton, Icon,
                                 const std::string&) {
  return Ask(text, defaultButton);
}

std::optional<std::string> ConsoleUi::InputBox(const std::string&, const std::string&,
                                               const std::string& initial) {
  // There is no prompt; the initial text is returned as if it had been confirmed.
  return initial;
}

std::unique_ptr<Progress> ConsoleUi::StartProgress(const std::string& caption, const std::string&,
                                                   bool) {
  if (::isatty(STDERR_FILENO)) return std::make_unique<TerminalProgress>(ForConsole(caption));
  return std::make_unique<SilentProgress>();
}

FileDialogResult ConsoleUi::ChooseFile(const FileDialogRequest&) {
  // An empty, default-constructed result.
  return {};
}

}  // namespace mj::cli
