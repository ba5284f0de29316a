/*
 * Edits the background colour of each window group in a list of swatches, working on colors_, a
 * copy of ctx.state.colors. Change asks chooseColor_ for a colour and writes the result back into
 * the copy as a decimal red + 256·green + 65536·blue string; Defaults resets the whole copy. Save
 * writes the copy to "colors.lst" in the user folder, and only then replaces the state's table and
 * emits colorsSaved. changed_ tracks unsaved edits, so that closing the window can offer to save
 * first.
 */
#include "ui/frm_colors.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/context.h"
#include "app/unsaved_changes.h"
#include "platform/ui.h"
#include "ui/child_window.h"
#include "ui/qt_text.h"

namespace mj {
namespace {

constexpr const char* kWindowName = "frmColors";

// The 32×16 size matches the icon size set on the list; an invalid colour, such as one from a
// blank value, shows as transparent.
QIcon Swatch(const QColor& color) {
  QPixmap pixmap(32, 16);
  pixmap.fill(color.isValid() ? color : QColor(Qt::transparent));
  return QIcon(pixmap);
}

}  // namespace

// The stored number splits into bytes: "255" gives red 255, green 0, blue 0, and "65536" gives
// blue 1. Text that is not a number, and values below 0 or above 16777215, give a default, invalid
// QColor.
QColor ColorFromRgbValue(const std::string& value) {
  bool ok = false;
  const long rgb = QString::fromStdString(value).trimmed().toLong(&ok);
  if (!ok || rgb < 0 || rgb > 0xFFFFFF) return {};
  return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                static_cast<int>((rgb >> 16) & 0xFF));
}

std::string RgbValueFromColor(const QColor& color) {
  // The inverse of ColorFromRgbValue: QColor(0, 0, 255) gives "16711680" and QColor(255, 0, 0)
  // gives "255".
  return std::to_string(color.red() + 256L * color.green() + 65536L * color.blue());
}

frmColors::frmColors(Context& ctx, QWidget* parent)
    : QWidget(parent),
      OpenWindowMark(this, ctx.state, kWindowName),
      ctx_(ctx),
      colors_(ctx.state.colors) {
  setWindowTitle("Window Background Colors");
  // The default chooser opens the Qt colour dialog, which returns an invalid colour on cancel;
  // that is turned into nullopt. setColorChooser can replace it.
  chooseColor_ = [this](const QColor& current) -> std::optional<QColor> {
    const QColor chosen = QColorDialog::getColor(current, this, "Background Color");
    if (!chosen.isValid()) return std::nullopt;
    return chosen;
  };

  lstColors_ = new QListWidget(this);
  lstColors_->setObjectName("lstColors");
  lstColors_->setIconSize(QSize(32, 16));
  lstColors_->setMinimumSize(320, 360);
  auto* cmdChange = new QPushButton("&Change...", this);
  cmdChange->setObjectName("cmdChange");
  auto* cmdDefaults = new QPushButton("&Defaults...", this);
  cmdDefaults->setObjectName("cmdDefaults");
  auto* cmdSave = new QPushButton("&Save", this);
  cmdSave->setObjectName("cmdSave");
  cmdCancel_ = new QPushButton("&Cancel", this);
  cmdCancel_->setObjectName("cmdCancel");

  auto* buttons = new QVBoxLayout;
  buttons->addWidget(cmdChange);
  buttons->addWidget(cmdDefaults);
  buttons->addStretch();
  buttons->addWidget(cmdSave);
  buttons->addWidget(cmdCancel_);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(lstColors_, 1);
  layout->addLayout(buttons);

  connect(cmdChange, &QPushButton::clicked, this, &frmColors::Change);
  connect(lstColors_, &QListWidget::itemDoubleClicked, this, &frmColors::Change);
  connect(cmdDefaults, &QPushButton::clicked, this, &frmColors::Defaults);
  connect(cmdSave, &QPushButton::clicked, this, &frmColors::Save);
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { CloseChildWindow(this); });
  connect(lstColors_, &QListWidget::currentRowChanged, cmdChange,
          [cmdChange](int row) { cmdChange->setEnabled(row >= 0); });

  FillList();
  lstColors_->setCurrentRow(0);
}

void frmColors::FillList() {
  // clear() drops the current row, so the row is saved first and restored after the refill,
  // letting Defaults keep the user's place.
  const int row = lstColors_->currentRow();
  lstColors_->clear();
  for (const auto& entry : colors_.entries())
    lstColors_->addItem(
        new QListWidgetItem(Swatch(ColorFromRgbValue(entry.color)), FromCore(entry.label)));
  lstColors_->setCurrentRow(row);
}

void frmColors::Change() {
  const int row = lstColors_->currentRow();
  if (row < 0) return;
  // The row indexes entries() directly, because FillList adds exactly one item per entry, in
  // order.
  WindowColor& entry = colors_.entries()[static_cast<std::size_t>(row)];
  const auto chosen = chooseColor_(ColorFromRgbValue(entry.color));
  if (!chosen) return;
  // Only the copy and its icon change here; ctx.state sees the colour only after Save.
  entry.color = RgbValueFromColor(*chosen);
  lstColors_->item(row)->setIcon(Swatch(*chosen));
  changed_ = true;
}

void frmColors::Defaults() {
  // When ResetColorsToDefaults returns false, the list and changed_ are left as they were.
  if (!ResetColorsToDefaults(colors_, ctx_.ui)) return;
  FillList();
  changed_ = true;
}

bool frmColors::Save() {
  // A failed write leaves ctx.state untouched and changed_ still true, so closing will ask again.
  if (!colors_.Write(ctx_.state.folders.InUser("colors.lst"), ctx_.ui)) return false;
  ctx_.state.colors = colors_;
  changed_ = false;
  // Once saved there is nothing left to discard, so Cancel becomes Close.
  cmdCancel_->setText("&Close");
  emit colorsSaved();
  // The result tells the save callback in closeEvent whether closing may go ahead.
  return true;
}

void frmColors::closeEvent(QCloseEvent* event) {
  // MayCloseWithChanges decides from changed_; it is handed Save so that it can save before the
  // window closes.
  if (MayCloseWithChanges(changed_, ctx_.ui, [this] { return Save(); }))
    event->accept();
  else
    event->ignore();
}

}  // namespace mj
