#pragma once
// What the small list editors (droplists, categories) share: the list with
// its entry field on the left, the command buttons on the right, a status
// line below; and the entry chosen last standing in the field.
class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QWidget;

namespace mj {

// Lays out `window`: `entries` (the list's column) beside `commands`, then
// `status` across the bottom.
void LayOutListEditor(QWidget* window, QLayout* entries, QLayout* commands, QLabel* status);

// The entry chosen last in `list` stands in `field`, where the commands that
// work on a chosen entry find it.
void ShowChosenEntryIn(QListWidget* list, QLineEdit* field);

}  // namespace mj
