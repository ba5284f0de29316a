/*
 * Builds the about dialog from wrapping labels stacked in one column: title, version, description
 * and the program's folders. A single OK button closes it.
 */
#include "ui/frm_about.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "ui/qt_text.h"
#include "ui/wrapping_label.h"

namespace {

// A description line reads well at this width or more.
constexpr int kNarrowestChars = 50;

// Each label is given kNarrowestChars as its narrowest width in characters, and adding it to the
// layout makes the dialog its parent.
QLabel* AddLabel(QVBoxLayout* layout, const QString& name, const QString& text) {
  auto* label = new mj::WrappingLabel(text, kNarrowestChars);
  label->setObjectName(name);
  layout->addWidget(label);
  return label;
}

}  // namespace

frmAbout::frmAbout(const mj::Folders& folders, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(QStringLiteral("About Marjolet"));
  auto* layout = new QVBoxLayout(this);
  QLabel* title = AddLabel(layout, QStringLiteral("lblTitle"), QStringLiteral("Marjolet"));
  QFont font = title->font();
  // The title is drawn bold, at twice the inherited point size.
  font.setPointSize(font.pointSize() * 2);
  font.setBold(true);
  title->setFont(font);
  AddLabel(layout, QStringLiteral("lblVersion"),
           QStringLiteral("Version ") + mj::FromCore(mj::kVersionText));
  AddLabel(layout, QStringLiteral("lblDescription"),
           QStringLiteral("A recipe manager for the home cook: cookbooks of recipes to edit, "
                          "search, sort into categories, import and export."));
  // The folder paths can be selected with the mouse so that they can be copied.
  AddLabel(layout, QStringLiteral("lblFolders"),
           QStringLiteral("Program folder: %1\nUser folder: %2")
               .arg(mj::FromPath(folders.program), mj::FromPath(folders.user)))
      ->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
}
