/*
 * Lends out the spell engine and spelling dialog, building the real ones on first request unless
 * use() supplied others; the ones built here are owned here.
 */
#include "ui/speller.h"

#include "platform/hunspell_engine.h"
#include "ui/frm_spell.h"

namespace mj {

Speller::Speller(Ui& ui, QWidget* dialogParent) : ui_(ui), dialogParent_(dialogParent) {}

Speller::~Speller() = default;

void Speller::use(SpellEngine* engine, SpellDialog* dialog) {
  engine_ = engine;
  dialog_ = dialog;
}

SpellEngine* Speller::engine() {
  if (engine_ == nullptr) {
    // A null result leaves engine_ null, so each later call tries to open the dictionary again.
    own_ = OpenSpellEngine(ui_);
    engine_ = own_.get();
  }
  return engine_;
}

SpellDialog& Speller::dialog() {
  if (dialog_ == nullptr) {
    window_ = std::make_unique<frmSpell>(dialogParent_);
    dialog_ = window_.get();
  }
  return *dialog_;
}

}  // namespace mj
