#pragma once
// A drop-down field over one droplist: its entries to pick from, and
// type-ahead that completes the typed text to the first entry beginning
// with it (AutoComplete), the completed tail selected.
#include <QComboBox>

namespace mj {

class Droplist;
class Settings;

class DroplistCombo : public QComboBox {
  Q_OBJECT

 public:
  DroplistCombo(const Settings& settings, const Droplist& list, const char* name,
                QWidget* parent = nullptr);

  // Takes the droplist's entries again (after it grew).
  void reload();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Completes the field for a typed key; false when the key acts normally.
  bool complete(const QKeyEvent* event);

  const Settings& settings_;
  const Droplist& list_;
};

}  // namespace mj
