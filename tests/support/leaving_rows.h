#pragma once
// The rows of a window test for leaving an editor with unsaved changes: the
// answer to "Save changes?", whether the window closes, whether it saved.
#include <QtTest>

#include "platform/ui.h"

namespace mj::test {

inline void AddLeavingRows() {
  QTest::addColumn<Answer>("answer");
  QTest::addColumn<bool>("closes");
  QTest::addColumn<bool>("saved");
  QTest::newRow("yes") << Answer::kYes << true << true;
  QTest::newRow("no") << Answer::kNo << true << false;
  QTest::newRow("cancel") << Answer::kCancel << false << false;
}

}  // namespace mj::test
