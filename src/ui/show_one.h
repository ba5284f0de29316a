#pragma once
// One window of a kind in the main window: an open one comes to the front.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <functional>

#include "ui/frm_qkmdi.h"

namespace mj {

// The open window of the kind (that `wanted` accepts) brought to the front;
// false when none is open.
template <typename Window>
bool RaiseOpen(
    frmQKMDI& main,
    const std::function<bool(const Window&)>& wanted = [](const Window&) { return true; }) {
  for (Window* open : main.findChildren<Window*>()) {
    auto* frame = qobject_cast<QMdiSubWindow*>(open->parentWidget());
    if (frame == nullptr || !wanted(*open)) continue;
    frame->mdiArea()->setActiveSubWindow(frame);
    return true;
  }
  return false;
}

}  // namespace mj
