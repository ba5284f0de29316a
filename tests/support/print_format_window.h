#pragma once
// Answering the print format window the way a user does: ticking its boxes
// and options on their marks, and printing into a file.
#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QtTest>
#include <string>

#include "support/qt_controls.h"
#include "support/scripted_ui.h"

namespace mj::test {

// A click on the mark of a check box or option, where a user clicks it.
inline void ClickMark(QAbstractButton* button) {
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// Ticks "print to file", presses OK and names `path` in the file dialog.
inline void PrintToFileThrough(QWidget* format, ScriptedUi& ui, const std::string& path) {
  ClickMark(Control<QCheckBox>(format, "chkPrintToFile"));
  ui.ChooseNext(path);
  QTest::mouseClick(Control<QPushButton>(format, "cmdOK"), Qt::LeftButton);
}

}  // namespace mj::test
