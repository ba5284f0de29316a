#pragma once
// A window marks itself open for as long as it exists: commands ask the
// application state which windows are open, and a window that goes away
// takes its mark with it whatever way it closes.
#include <QWidget>
#include <string>

#include "app/app_state.h"

namespace mj {

class OpenWindowMark {
 public:
  // Names `window` (the name tests and the state know it by) and marks it open.
  OpenWindowMark(QWidget* window, AppState& state, std::string name)
      : state_(state), name_(std::move(name)) {
    window->setObjectName(QString::fromStdString(name_));
    state_.openWindows.insert(name_);
  }
  ~OpenWindowMark() { state_.openWindows.erase(name_); }
  OpenWindowMark(const OpenWindowMark&) = delete;
  OpenWindowMark& operator=(const OpenWindowMark&) = delete;

 private:
  AppState& state_;
  std::string name_;
};

}  // namespace mj
