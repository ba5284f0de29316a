// The spelling window driven through its named controls while it waits for
// the user, alone and inside a whole-recipe check.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <deque>
#include <functional>

#include "recipe/ingredient_list_line.h"
#include "recipe/spell_check.h"
#include "support/fake_spell_engine.h"
#include "support/qt_controls.h"
#include "support/scripted_ui.h"
#include "ui/frm_spell.h"

using namespace mj;
using test::Control;

namespace {

// What the user does while the window waits.
using Act = std::function<void(frmSpell&)>;

void Click(frmSpell& window, const char* name) {
  Control<QPushButton>(&window, name)->click();
}

}  // namespace

class TestFrmSpell : public QObject {
  Q_OBJECT

 private slots:
  void showsTheWordInItsTextWithTheSuggestions();
  void eachCommandGivesItsDecision_data();
  void eachCommandGivesItsDecision();
  void aChosenOrTypedReplacementIsTaken();
  void withoutSuggestionsTheWordItselfIsOffered();
  void accentedTextCrossesBothWays();
  void checksAWholeRecipe();

 private:
  // Acts on the window with each of `acts` in turn as it comes up and waits
  // for the user (several for a check that asks more than once).
  void Drive(std::deque<Act> acts);

  frmSpell window_;
};

void TestFrmSpell::Drive(std::deque<Act> acts) {
  // Decide blocks in the window's own modal loop, so the acts can only run from a timer firing
  // inside that loop. The timer is parented to the test object.
  auto* timer = new QTimer(this);
  timer->setInterval(0);
  // The queue is captured by value and the lambda is mutable, so the timer owns the remaining
  // acts. Ticks before the window shows do nothing, each visible tick takes one act, and the timer
  // is deleted once the last act is taken.
  connect(timer, &QTimer::timeout, this, [this, timer, acts]() mutable {
    if (!window_.isVisible() || acts.empty()) return;
    Act act = std::move(acts.front());
    acts.pop_front();
    if (acts.empty()) timer->deleteLater();
    act(window_);
    // A failed check leaves the window waiting; close it so the test ends.
    if (window_.isVisible() && QTest::currentTestFailed()) window_.reject();
  });
  timer->start();
}

void TestFrmSpell::showsTheWordInItsTextWithTheSuggestions() {
  // The word starts at byte 19 of the raw text: "Stir well." is 10, the two CR LF pairs are 4 more
  // and "Bake " is 5. The shown text drops each \r, yet the selection must still land on "teh".
  const std::string text = "Stir well.\r\n\r\nBake teh pie.";
  bool seen = false;
  Drive({[&](frmSpell& w) {
    seen = true;
    QVERIFY(w.isModal());
    auto* context = Control<QTextEdit>(&w, "txtContext");
    QVERIFY(context->isReadOnly());
    QCOMPARE(context->toPlainText(), QString("Stir well.\n\nBake teh pie."));
    QCOMPARE(context->textCursor().selectedText(), QString("teh"));
    auto* suggestions = Control<QListWidget>(&w, "lstSuggestions");
    QCOMPARE(suggestions->count(), 2);
    QCOMPARE(suggestions->item(0)->text(), QString("the"));
    QCOMPARE(suggestions->item(1)->text(), QString("ten"));
    // The replacement field starts with the first suggestion.
    QCOMPARE(Control<QLineEdit>(&w, "txtReplacement")->text(), QString("the"));
    QCOMPARE(Control<QPushButton>(&w, "cmdReplace")->text(), QString("&Replace"));
    QCOMPARE(Control<QPushButton>(&w, "cmdIgnore")->text(), QString("&Ignore"));
    QCOMPARE(Control<QPushButton>(&w, "cmdIgnoreAll")->text(), QString("Ignore &All"));
    QCOMPARE(Control<QPushButton>(&w, "cmdCancel")->text(), QString("&Cancel"));
    // Replace is the default button, so Return in the replacement field replaces (used below).
    QVERIFY(Control<QPushButton>(&w, "cmdReplace")->isDefault());
    Click(w, "cmdIgnore");
  }});
  window_.Decide({text, 19, 3, {"the", "ten"}});
  // The flag proves the act really ran before Decide returned.
  QVERIFY(seen);
  QVERIFY(!window_.isVisible());
}

void TestFrmSpell::eachCommandGivesItsDecision_data() {
  QTest::addColumn<QString>("command");
  QTest::addColumn<int>("action");
  QTest::addColumn<QString>("replacement");
  // Only Replace carries a replacement, the preset first suggestion. The action is stored as int
  // so the enum needs no metatype registration.
  QTest::newRow("replace") << "cmdReplace" << int(SpellAction::kReplace) << "the";
  QTest::newRow("ignore") << "cmdIgnore" << int(SpellAction::kIgnore) << "";
  QTest::newRow("ignore all") << "cmdIgnoreAll" << int(SpellAction::kIgnoreAll) << "";
  QTest::newRow("cancel") << "cmdCancel" << int(SpellAction::kCancel) << "";
  // Escape closes the window: the check is cancelled.
  QTest::newRow("escape") << "" << int(SpellAction::kCancel) << "";
}

void TestFrmSpell::eachCommandGivesItsDecision() {
  QFETCH(QString, command);
  QFETCH(int, action);
  QFETCH(QString, replacement);
  Drive({[command](frmSpell& w) {
    if (command.isEmpty())
      QTest::keyClick(&w, Qt::Key_Escape);
    else
      Click(w, command.toLatin1().constData());
  }});
  const SpellDecision decision = window_.Decide({"Add teh salt", 4, 3, {"the"}});
  QCOMPARE(int(decision.action), action);
  QCOMPARE(QString::fromStdString(decision.replacement), replacement);
}

void TestFrmSpell::aChosenOrTypedReplacementIsTaken() {
  Drive({[](frmSpell& w) {
    // Choosing row 1 copies that suggestion into the replacement field.
    Control<QListWidget>(&w, "lstSuggestions")->setCurrentRow(1);
    QCOMPARE(Control<QLineEdit>(&w, "txtReplacement")->text(), QString("ten"));
    Click(w, "cmdReplace");
  }});
  QCOMPARE(window_.Decide({"Add teh salt", 4, 3, {"the", "ten"}}).replacement, std::string("ten"));

  Drive({[](frmSpell& w) {
    auto* replacement = Control<QLineEdit>(&w, "txtReplacement");
    replacement->clear();
    // Typed text replaces the suggestion, and Return fires the default Replace.
    QTest::keyClicks(replacement, "a lot");
    QTest::keyClick(replacement, Qt::Key_Return);  // the default command
  }});
  const SpellDecision typed = window_.Decide({"alot of salt", 0, 4, {"allot"}});
  QCOMPARE(int(typed.action), int(SpellAction::kReplace));
  QCOMPARE(typed.replacement, std::string("a lot"));
}

void TestFrmSpell::withoutSuggestionsTheWordItselfIsOffered() {
  // A question after one with suggestions starts afresh.
  Drive({[](frmSpell& w) { Click(w, "cmdIgnore"); },
         [](frmSpell& w) {
           QCOMPARE(Control<QListWidget>(&w, "lstSuggestions")->count(), 0);
           QCOMPARE(Control<QLineEdit>(&w, "txtReplacement")->text(), QString("Smiht"));
           Click(w, "cmdIgnore");
         }});
  window_.Decide({"Add teh salt", 4, 3, {"the", "ten"}});
  window_.Decide({"Grandma Smiht", 8, 5, {}});
}

void TestFrmSpell::accentedTextCrossesBothWays() {
  Drive({[](frmSpell& w) {
    QCOMPARE(Control<QTextEdit>(&w, "txtContext")->textCursor().selectedText(),
             QString::fromUtf8("brulée"));
    auto* replacement = Control<QLineEdit>(&w, "txtReplacement");
    QCOMPARE(replacement->text(), QString::fromUtf8("brûlée"));
    Click(w, "cmdReplace");
  }});
  // The text is given as single-byte escapes and counted in bytes: "cr?me " and "brul?e" are 6
  // each, one byte per accented letter. The window must show them as proper accented characters
  // and return the chosen word in the same single-byte form. The literal is split after \xE9
  // because a following "e" would otherwise be read as part of the hex escape.
  const SpellDecision decision =
      window_.Decide({"cr\xE8me brul\xE9"
                      "e",
                      6,
                      6,
                      {"br\xFBl\xE9"
                       "e"}});
  QCOMPARE(decision.replacement, std::string("br\xFBl\xE9"
                                             "e"));
}

void TestFrmSpell::checksAWholeRecipe() {
  // The engine knows only the listed words and offers suggestions for the two spellings of
  // "Chiken".
  test::FakeSpellEngine engine({"Soup", "cup", "broth", "Simmer", "the"},
                               {{"Chiken", {"Chicken", "Chicane"}}, {"chiken", {"chicken"}}});
  test::ScriptedUi ui;
  RecipeSpellFields fields{"Chiken Soup",
                           "",
                           {FormIngredientListLine({"1", "cup", "chiken broth", ""})},
                           "Simmer the chiken."};
  // The check must ask exactly twice, since a third question would get no act and wait. Replace
  // takes "Chicken" for the name, and Ignore All on the lowercase "chiken" also covers its second
  // use in the directions.
  Drive(
      {[](frmSpell& w) { Click(w, "cmdReplace"); }, [](frmSpell& w) { Click(w, "cmdIgnoreAll"); }});
  const SpellOutcome outcome = SpellCheckRecipe(engine, window_, fields, ui);
  QVERIFY(!outcome.cancelled);
  QCOMPARE(fields.name, std::string("Chicken Soup"));
  // The ignored word leaves the ingredient line and the directions unchanged.
  QCOMPARE(fields.ingredientLines.front(),
           FormIngredientListLine({"1", "cup", "chiken broth", ""}));
  QCOMPARE(fields.directions, std::string("Simmer the chiken."));
  QCOMPARE(ui.MessageTexts(), std::vector<std::string>{"Spell check complete!"});
}

QTEST_MAIN(TestFrmSpell)
#include "test_frm_spell.moc"
