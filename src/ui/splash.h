#pragma once
// The splash window shown while the program starts, with its status line.
#include <QWidget>
#include <string>

class QLabel;

class frmSplash : public QWidget {
  Q_OBJECT

 public:
  explicit frmSplash(QWidget* parent = nullptr);
  // Shows the window in the middle of the screen without taking the focus.
  void showCentered();
  void setStatus(const std::string& text);

 private:
  QLabel* lblStatus_;
};
