#pragma once
// What the spell checks of the recipe editor and the directions window work
// with: the dictionary, opened the first time it is wanted, and the
// spelling window.
#include <memory>

class QWidget;

namespace mj {

class SpellDialog;
class SpellEngine;
class Ui;
class frmSpell;

class Speller {
 public:
  Speller(Ui& ui, QWidget* dialogParent);
  ~Speller();
  Speller(const Speller&) = delete;
  Speller& operator=(const Speller&) = delete;

  // Tests put a dictionary and a scripted dialog in place of the real ones.
  void use(SpellEngine* engine, SpellDialog* dialog);

  // nullptr after the message saying what to install when there is no
  // dictionary.
  SpellEngine* engine();
  SpellDialog& dialog();

 private:
  Ui& ui_;
  QWidget* dialogParent_;
  std::unique_ptr<SpellEngine> own_;
  SpellEngine* engine_ = nullptr;
  SpellDialog* dialog_ = nullptr;
  std::unique_ptr<frmSpell> window_;
};

}  // namespace mj
