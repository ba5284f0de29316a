#pragma once
// One print job of recipes: its checks and the page setup it changes for its
// length, its batches of entries, each started on a page of its own, and its
// end.
#include <string>
#include <vector>

#include "print/recipe_print.h"

namespace mj {

struct AppState;
class PrintEngine;
class Ui;

class RecipePrintJob {
 public:
  RecipePrintJob(AppState& state, PrintEngine& engine, const RecipePrintOptions& options, Ui& ui,
                 const PrintStatus& status);
  // Puts back the page setup the job changed.
  ~RecipePrintJob();
  RecipePrintJob(const RecipePrintJob&) = delete;
  RecipePrintJob& operator=(const RecipePrintJob&) = delete;

  // The format's checks; for cards the printer's orientation and font size,
  // then the page setup of the job (no heading, the cards' own margins when
  // asked for) and whether the cards fit the page. False after the message
  // or when the user stops.
  bool Begin();
  // Prints the entries under the title, the batches after the first on a
  // new page. False when a recipe was left out or the printing failed
  // (after the message).
  bool PrintBatch(const std::string& title, const std::vector<RecipePrintEntry>& entries);
  // The printing itself failed (not just a recipe): further batches would too.
  bool Failed() const { return failed_; }
  // Ends the document on the printer; finishes the print file unless
  // `keepFileOpen`. False when that failed (after the message).
  bool Finish(bool keepFileOpen = false);

 private:
  bool PrintStandard(const std::vector<RecipePrintEntry>& entries, std::string& step);
  bool PrintCards(const std::vector<RecipePrintEntry>& entries, std::string& step);
  void ShowStatus(const std::string& text) const;

  AppState& state_;
  PrintEngine& engine_;
  RecipePrintOptions options_;
  Ui& ui_;
  PrintStatus status_;
  const RecipePrintFormat* format_ = nullptr;
  // The page setup as it was before the job.
  std::vector<std::pair<std::string, std::string>> savedSettings_;
  int batches_ = 0;
  bool failed_ = false;
};

}  // namespace mj
