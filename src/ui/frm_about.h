#pragma once
// The about window: the program, its version and where it keeps its files.
#include <QDialog>

namespace mj {
struct Folders;
}

class frmAbout : public QDialog {
  Q_OBJECT

 public:
  frmAbout(const mj::Folders& folders, QWidget* parent = nullptr);
};
