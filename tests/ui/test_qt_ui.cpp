// The Qt Ui: its message boxes and progress window as the user meets them,
// and the file dialog's edges (the filter it hands Qt, the multiple choice it
// hands back).
#include <QAbstractButton>
#include <QFileDialog>
#include <QHash>
#include <QListView>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "app/dialogs.h"
#include "app/file_filters.h"
#include "ui/qt_ui.h"

namespace {

// What a message box showed, read while it is open.
struct ShownBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Runs `act` on the modal window once it is open (the caller then blocks in it).
void WhenModalOpens(std::function<void(QWidget*)> act) {
  auto* poll = new QTimer;
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, [poll, act] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      poll->stop();
      poll->deleteLater();
      act(modal);
    }
  });
  poll->start();
}

// Reads the next message box and presses Enter on it (its default button).
void ReadBoxAndPressEnter(ShownBox& shown) {
  WhenModalOpens([&shown](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    QVERIFY(box != nullptr);
    shown = {box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
             box->standardButton(box->defaultButton())};
    QTest::keyClick(box, Qt::Key_Return);
  });
}

// One file of each kind the program's filters name, sorted; "readme" has no
// extension and "other.lst" is a list that is no price list.
constexpr char kEveryKind[] =
    "a.bmp a.emf a.gif a.ico a.jpg a.mnu a.pdf a.pls a.png a.rle a.shp a.wmf bad.egn bad.emc "
    "bad.emm bad.emx book.qkf export.mxp notes.txt other.lst price.lst readme sample.mmf";

// Per filter of the program, what each of its entries lists of kEveryKind.
QHash<QByteArray, QStringList> ExpectedListings() {
  const QString all = QString::fromLatin1(kEveryKind);
  const QString priceLists = QStringLiteral("a.pls price.lst");
  const auto key = [](std::string_view filter) {
    return QByteArray(filter.data(), static_cast<qsizetype>(filter.size()));
  };
  return {
      {key(mj::kCookbookFilter), {"book.qkf"}},
      // A Meal-Master file without extension ("*.") is not listed: Qt's
      // patterns cannot name a file without a dot.
      {key(mj::kImportFilter),
       {"book.qkf export.mxp notes.txt sample.mmf", "book.qkf", "notes.txt sample.mmf",
        "export.mxp", "notes.txt", "a.emf bad.egn bad.emc bad.emm bad.emx", "bad.emx", "bad.emm",
        "bad.emc", "bad.egn", all}},
      {key(mj::kPictureFilter), {"a.bmp a.emf a.gif a.ico a.jpg a.png a.rle a.wmf"}},
      {key(mj::kKeywordFileFilter), {"notes.txt", all}},
      {key(mj::kMealMasterExportFilter), {"sample.mmf"}},
      {key(mj::kGenericExportFilter), {"notes.txt"}},
      {key(mj::kPrintFileFilter), {"notes.txt"}},
      {key(mj::kPdfFileFilter), {"a.pdf"}},
      {key(mj::kProgramFilter), {all}},
      {key(mj::kStartupPriceListFilter), {priceLists}},
      {key(mj::kShoppingListFilter), {"a.shp"}},
      {key(mj::kShoppingListDeleteFilter), {"a.shp"}},
      {key(mj::kMenuFilter), {"a.mnu"}},
      {key(mj::kPriceListSaveFilter), {priceLists}},
      {key(mj::kPriceListOpenFilter), {priceLists}},
      {key(mj::kPriceListDeleteFilter), {"a.pls"}},
      {key(mj::kPriceTextFilter), {"notes.txt", all}},
  };
}

}  // namespace

class TestQtUi : public QObject {
  Q_OBJECT

 private slots:
  void messageShowsLineBreaksAndTheProgramTitle() {
    mj::QtUi ui;
    ShownBox shown;
    ReadBoxAndPressEnter(shown);
    ui.Message("Source cookbook:\r\r/home/cook/a.qkf\r\rhas no recipes to export.",
               mj::Icon::kInformation, "");
    QCOMPARE(shown.title, QStringLiteral("Marjolet"));
    QCOMPARE(shown.text,
             QStringLiteral("Source cookbook:\n\n/home/cook/a.qkf\n\nhas no recipes to export."));
    QCOMPARE(shown.icon, QMessageBox::Information);
    QCOMPARE(shown.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  }

  void questionsOfferTheirButtonsAndAnswerWithTheDefault_data() {
    QTest::addColumn<bool>("withCancel");
    QTest::addColumn<int>("defaultAnswer");
    QTest::addColumn<int>("defaultButton");
    QTest::newRow("yes/no, yes") << false << int(mj::Answer::kYes) << int(QMessageBox::Yes);
    QTest::newRow("yes/no, no") << false << int(mj::Answer::kNo) << int(QMessageBox::No);
    QTest::newRow("yes/no/cancel, no") << true << int(mj::Answer::kNo) << int(QMessageBox::No);
    QTest::newRow("yes/no/cancel, cancel")
        << true << int(mj::Answer::kCancel) << int(QMessageBox::Cancel);
  }
  void questionsOfferTheirButtonsAndAnswerWithTheDefault() {
    QFETCH(bool, withCancel);
    QFETCH(int, defaultAnswer);
    QFETCH(int, defaultButton);
    mj::QtUi ui;
    ShownBox shown;
    ReadBoxAndPressEnter(shown);
    const auto wanted = static_cast<mj::Answer>(defaultAnswer);
    const mj::Answer answer =
        withCancel ? ui.AskYesNoCancel("Save changes?", wanted, mj::Icon::kQuestion, "Recipe")
                   : ui.AskYesNo("Save changes?", wanted, mj::Icon::kQuestion, "Recipe");
    QCOMPARE(int(answer), defaultAnswer);
    QCOMPARE(int(shown.defaultButton), defaultButton);
    QCOMPARE(shown.title, QStringLiteral("Recipe"));
    QCOMPARE(shown.icon, QMessageBox::Question);
    QMessageBox::StandardButtons expected = QMessageBox::Yes | QMessageBox::No;
    if (withCancel) expected |= QMessageBox::Cancel;
    QCOMPARE(shown.buttons, expected);
  }

  void progressInterruptIsAskedForByItsButtonOnly() {
    mj::QtUi ui;
    const auto stoppable = ui.StartProgress("Deleting", "One moment please...", true);
    auto* interrupt = QApplication::activeModalWidget()->findChild<QPushButton*>();
    QVERIFY(interrupt != nullptr);
    QCOMPARE(interrupt->text(), QStringLiteral("&Interrupt"));
    QVERIFY(!stoppable->InterruptRequested());
    interrupt->click();
    QVERIFY(stoppable->InterruptRequested());
  }

  void progressWithoutInterruptCannotBeStopped() {
    mj::QtUi ui;
    const auto steady = ui.StartProgress("Loading", "One moment please...", false);
    auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog != nullptr);
    QVERIFY(dialog->findChild<QPushButton*>() == nullptr);
    dialog->close();
    QVERIFY(!steady->InterruptRequested());
  }

  void nameFilters_data() {
    QTest::addColumn<QByteArray>("filter");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("pattern in the description")
        << QByteArray("MJT cookbooks (*.qkf)|*.qkf") << QStringList{"MJT cookbooks (*.qkf)"};
    // "*.*" is every file, also one without a dot.
    QTest::newRow("bare description") << QByteArray("Text files|*.txt|All files|*.*")
                                      << QStringList{"Text files (*.txt)", "All files (*)"};
    QTest::newRow("blanks beside the semicolons")
        << QByteArray("Price lists (price.lst; *.pls; )|price.lst; *.pls")
        << QStringList{"Price lists (price.lst *.pls)"};
    QTest::newRow("several patterns")
        << QByteArray("Recipe files|*.mmf;*.txt") << QStringList{"Recipe files (*.mmf *.txt)"};
    // Qt splits patterns at blanks: a ";" in the parentheses would hide every
    // file.
    QTest::newRow("several patterns named in the description")
        << QByteArray("Recipes (*.qkf;*.mmf;*.txt;*.mxp)|*.qkf;*.mmf;*.txt;*.mxp")
        << QStringList{"Recipes (*.qkf *.mmf *.txt *.mxp)"};
    // Core text is Windows-1252.
    QTest::newRow("accented description") << QByteArray(
                                                 "Entr\xE9"
                                                 "es|*.ent")
                                          << QStringList{QStringLiteral("Entr\u00E9es (*.ent)")};
    QTest::newRow("no filter") << QByteArray() << QStringList{};
  }
  void nameFilters() {
    QFETCH(QByteArray, filter);
    QFETCH(QStringList, expected);
    QCOMPARE(mj::QtNameFilters(filter.toStdString()), expected);
  }

  // What a user sees: every filter of the program, in a dialog on a folder
  // holding a file of each kind any filter names, lists under each of its
  // entries exactly the files that entry names.
  void eachFilterListsItsFiles_data() {
    QTest::addColumn<QByteArray>("filter");
    QTest::addColumn<QStringList>("listed");  // per entry, the files it shows
    const QHash<QByteArray, QStringList> expected = ExpectedListings();
    for (const std::string_view filter : mj::kFileFilters) {
      const QByteArray text(filter.data(), static_cast<qsizetype>(filter.size()));
      QVERIFY2(expected.contains(text), text.constData());
      QTest::newRow(text.constData()) << text << expected.value(text);
    }
  }
  void eachFilterListsItsFiles() {
    QFETCH(QByteArray, filter);
    QFETCH(QStringList, listed);
    QTemporaryDir folder;
    for (const QString& name : QString::fromLatin1(kEveryKind).split(QLatin1Char(' '))) {
      QFile file(folder.filePath(name));
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QStringList filters = mj::QtNameFilters(filter.toStdString());
    QCOMPARE(filters.size(), listed.size());
    for (int i = 0; i < filters.size(); ++i) {
      QFileDialog dialog(nullptr, QString(), folder.path());
      dialog.setOption(QFileDialog::DontUseNativeDialog);
      dialog.setNameFilters(filters);
      dialog.selectNameFilter(filters[i]);
      auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
      QVERIFY(view != nullptr);
      const auto shown = [&] {
        QStringList names;
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < view->model()->rowCount(root); ++row)
          names << view->model()->index(row, 0, root).data().toString();
        names.sort();
        return names.join(QLatin1Char(' '));
      };
      QTRY_COMPARE(shown(), listed[i]);
    }
  }

  void oneChosenFileIsItsPath() {
    QCOMPARE(mj::FileChoiceName({QStringLiteral("/home/cook/b\u00FCcher/a.qkf")}),
             std::string("/home/cook/b\xC3\xBC"
                         "cher/a.qkf"));
  }

  // Several files come back as the folder and the names, which the callers'
  // DlgFiles2List turns into the full paths again.
  void severalChosenFilesComeBackAsFolderAndNames() {
    const QStringList chosen = {QStringLiteral("/data/mm/one.mmf"),
                                QStringLiteral("/data/mm/two.mmf")};
    const std::string name = mj::FileChoiceName(chosen);
    QCOMPARE(name, std::string("/data/mm\0one.mmf\0two.mmf", 24));
    std::vector<std::string> paths;
    mj::DlgFiles2List(mj::ListFill::kClear, name, paths);
    QCOMPARE(paths, (std::vector<std::string>{"/data/mm/one.mmf", "/data/mm/two.mmf"}));
  }
};

QTEST_MAIN(TestQtUi)
#include "test_qt_ui.moc"
