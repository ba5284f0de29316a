/*
 * Builds a fixed-size, frameless splash window from a column of centered labels: title, subtitle,
 * version and an initially empty status line. The status label is kept so setStatus can rewrite
 * it. Both showCentered and setStatus pump the event loop, so the window paints while start-up
 * keeps running.
 */
#include "ui/splash.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "ui/qt_text.h"

namespace {

// 5100 by 3850 twips at 15 twips per pixel.
constexpr int kWidth = 340;
constexpr int kHeight = 257;

// Adds a centered label to the layout. A pointSize of 0 or less keeps the label's default font
// size; bold is set either way.
QLabel* AddLabel(QVBoxLayout* layout, const QString& name, const QString& text, int pointSize,
                 bool bold) {
  auto* label = new QLabel(text);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignCenter);
  QFont font = label->font();
  if (pointSize > 0) font.setPointSize(pointSize);
  font.setBold(bold);
  label->setFont(font);
  layout->addWidget(label);
  return label;
}

}  // namespace

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmSplash"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFixedSize(kWidth, kHeight);
  setStyleSheet(QStringLiteral(
      "#frmSplash { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fdf6e3, "
      "stop:1 #e9d8b4); border: 1px solid #8a6d3b; }"
      "QLabel { color: #4a3516; }"));
  // The layout belongs to this widget, so each added label becomes its child and is deleted with
  // it.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 24, 16, 16);
  AddLabel(layout, QStringLiteral("lblTitle"), QStringLiteral("Marjolet"), 26, true);
  AddLabel(layout, QStringLiteral("lblSubtitle"), QStringLiteral("Recipes, menus and shopping"), 0,
           false);
  AddLabel(layout, QStringLiteral("lblVersion"),
           QStringLiteral("Version ") + mj::FromCore(mj::kVersionText), 0, false);
  layout->addStretch();
  lblStatus_ = AddLabel(layout, QStringLiteral("lblStatus"), QString(), 0, false);
}

void frmSplash::showCentered() {
  // Centers on the primary screen, then 20 pixels lower. For example, a 1920 by 1080 screen at the
  // origin gives x = (1920 - 340) / 2 = 790 and y = (1080 - 257) / 2 + 20 = 431.
  const QRect screen = QApplication::primaryScreen()->geometry();
  move(screen.left() + (screen.width() - kWidth) / 2,
       screen.top() + (screen.height() - kHeight) / 2 + 20);
  show();
  // Lets the window paint before start-up goes on; unlike setStatus, this call does not hold back
  // user input.
  QCoreApplication::processEvents();
}

void frmSplash::setStatus(const std::string& text) {
  lblStatus_->setText(mj::FromCore(text));
  // Start-up holds the event loop; the new status has to be painted now.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
