#pragma once
// The main window's two toolbars: "activity" (large, captioned buttons in
// groups) and "classic" (thin). Both carry every tool; each button's action
// is named after its tool identifier and holds it as data.
#include <QString>

class QToolBar;
class QWidget;

namespace mj {

enum class ToolbarKind { kActivity, kClassic };

QToolBar* BuildToolbar(ToolbarKind kind, QWidget* parent);

// The coloured background of the toolbars ("Color Splash"): the picture when
// it exists, else a gradient of the same spirit.
void SetToolbarSplash(QToolBar* bar, bool on, const QString& picturePath);

}  // namespace mj
