/*
 * Builds the shared frame of the small list editors and keeps their entry field following the
 * list's choice.
 */
#include "ui/list_editor_layout.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace mj {

void LayOutListEditor(QWidget* window, QLayout* entries, QLayout* commands, QLabel* status) {
  auto* columns = new QHBoxLayout;
  columns->addLayout(entries, 1);
  columns->addLayout(commands);
  auto* layout = new QVBoxLayout(window);
  layout->addLayout(columns, 1);
  layout->addWidget(status);
}

void ShowChosenEntryIn(QListWidget* list, QLineEdit* field) {
  // Text is copied only when the current item is also selected, so clearing the selection leaves
  // the field's last text in place.
  QObject::connect(list, &QListWidget::itemSelectionChanged, field, [list, field] {
    const QListWidgetItem* item = list->currentItem();
    if (item != nullptr && item->isSelected()) field->setText(item->text());
  });
}

}  // namespace mj
