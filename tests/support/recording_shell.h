/*
 * RecordingShell keeps the last cookbook name and recipe count it was given, counts list showings,
 * closings and openings, and appends status texts and browser roles in call order. FixedClock
 * always gives the same moment, so any dates the code under test writes come out the same on every
 * run.
 */
#pragma once
// A Shell for tests that remembers what the core told the main window, and a
// fixed clock.
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/shell.h"

namespace mj::test {

class RecordingShell : public Shell {
 public:
  void SplashStatus(const std::string& text) override { statuses.push_back(text); }
  void ShowCookbookName(const std::string& text) override { cookbookName = text; }
  void ShowRecipeCount(int count) override { recipeCount = count; }
  void ShowRecipeList() override { ++recipeListShown; }
  void CloseRecipeList() override { ++recipeListClosed; }
  void CookbookOpened() override { ++cookbooksOpened; }
  void ShowCookbookBrowser(const std::string& role) override { browserRoles.push_back(role); }

  std::vector<std::string> statuses;
  // "(unset)" and -1 tell a test that the shell was never told a name or count.
  std::string cookbookName = "(unset)";
  int recipeCount = -1;
  int recipeListShown = 0;
  int recipeListClosed = 0;
  int cookbooksOpened = 0;
  std::vector<std::string> browserRoles;
};

class FixedClock : public Clock {
 public:
  DateTime Now() const override { return {2026, 12, 13, 10, 30, 0, 0}; }
};

}  // namespace mj::test
