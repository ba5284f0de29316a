#include "ui/frm_about.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "ui/qt_text.h"

namespace {

QLabel* AddLabel(QVBoxLayout* layout, const QString& name, const QString& text) {
  auto* label = new QLabel(text);
  label->setObjectName(name);
  label->setWordWrap(true);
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
  font.setPointSize(font.pointSize() * 2);
  font.setBold(true);
  title->setFont(font);
  AddLabel(layout, QStringLiteral("lblVersion"),
           QStringLiteral("Version ") + mj::FromCore(mj::kVersionText));
  AddLabel(layout, QStringLiteral("lblDescription"),
           QStringLiteral("A recipe manager for the home cook: cookbooks of recipes to edit, "
                          "search, sort into categories, import and export."));
  AddLabel(layout, QStringLiteral("lblFolders"),
           QStringLiteral("Program folder: %1\nUser folder: %2")
               .arg(mj::FromPath(folders.program), mj::FromPath(folders.user)))
      ->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
  setMinimumWidth(420);
}
