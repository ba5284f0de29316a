/*
 * A Ui for tests that shows nothing: every message, question, prompt, progress caption and file
 * dialog request is appended to a public vector, and every answer is taken from the front of a
 * public deque that the test fills beforehand. When a queue runs dry the call falls back: yes/no
 * questions return their default button, input boxes return their initial text and file dialogs
 * return an empty result. StartProgress builds a new ScriptedProgress from interruptAfter at the
 * moment it is called, so a test must set that field before the code under test starts its
 * progress.
 */
#pragma once
// A Ui for tests: records every message and question and answers from queues.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui.h"

namespace mj::test {

// With interruptAfter_ at 2, the first two InterruptRequested calls return false and the third and
// every later one return true, since checks keeps rising. A negative value never interrupts, and
// the short-circuit leaves checks at zero.
class ScriptedProgress : public Progress {
 public:
  explicit ScriptedProgress(int interruptAfter) : interruptAfter_(interruptAfter) {}
  void SetStatus(const std::string& text) override { statuses.push_back(text); }
  void SetPercent(int percent) override { lastPercent = percent; }
  bool InterruptRequested() override { return interruptAfter_ >= 0 && ++checks > interruptAfter_; }
  std::vector<std::string> statuses;
  int lastPercent = 0;
  int checks = 0;

 private:
  int interruptAfter_;
};

class ScriptedUi : public Ui {
 public:
  struct Shown {
    std::string text;
    Icon icon;
  };

  // Only the text and icon are kept, in call order; the third argument is dropped.
  void Message(const std::string& text, Icon icon, const std::string&) override {
    messages.push_back({text, icon});
  }
  // Both question kinds share Next and so share one answers queue; Cancel comes back only if the
  // test queued it.
  Answer AskYesNo(const std::string& text, Answer defaultButton, Icon,
                  const std::string&) override {
    return Next(text, defaultButton);
  }
  Answer AskYesNoCancel(const std::string& text, Answer defaultButton, Icon,
                        const std::string&) override {
    return Next(text, defaultButton);
  }
  // A queued nullopt is returned as nullopt; with nothing queued the initial text comes back
  // unchanged.
  std::optional<std::string> InputBox(const std::string& prompt, const std::string&,
                                      const std::string& initial) override {
    questions.push_back(prompt);
    if (inputs.empty()) return initial;
    auto value = inputs.front();
    inputs.pop_front();
    return value;
  }
  std::unique_ptr<Progress> StartProgress(const std::string& caption, const std::string&,
                                          bool) override {
    progressCaptions.push_back(caption);
    return std::make_unique<ScriptedProgress>(interruptAfter);
  }
  FileDialogResult ChooseFile(const FileDialogRequest& request) override {
    dialogs.push_back(request);
    if (files.empty()) return {};
    auto result = files.front();
    files.pop_front();
    return result;
  }
  // Counts nesting: each true adds one and each false takes one away, so balanced calls end at
  // zero.
  void SetWaitCursor(bool wait) override { waitDepth += wait ? 1 : -1; }

  // Queues a chosen file; an empty name means the dialog is cancelled.
  void ChooseNext(const std::string& path) {
    files.push_back(path.empty() ? FileDialogResult{} : FileDialogResult{false, path});
  }
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const auto& m : messages) texts.push_back(m.text);
    return texts;
  }

  std::vector<Shown> messages;
  std::vector<std::string> questions;
  std::deque<Answer> answers;  // empty: the default button
  std::deque<std::optional<std::string>> inputs;
  std::deque<FileDialogResult> files;  // empty: cancelled
  std::vector<FileDialogRequest> dialogs;
  std::vector<std::string> progressCaptions;
  int interruptAfter = -1;  // checks before the interrupt is requested; -1 never
  int waitDepth = 0;

 private:
  // The question is recorded before the queue is checked, so questions also counts those answered
  // with the default button.
  Answer Next(const std::string& text, Answer defaultButton) {
    questions.push_back(text);
    if (answers.empty()) return defaultButton;
    const Answer a = answers.front();
    answers.pop_front();
    return a;
  }
};

}  // namespace mj::test
