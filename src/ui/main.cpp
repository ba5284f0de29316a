// Marjolet, the desktop program.
#include <QApplication>
#include <QCommandLineParser>

#include "app/app_state.h"
#include "app/folders.h"
#include "platform/clock.h"
#include "ui/frm_qkmdi.h"
#include "ui/qt_text.h"
#include "ui/qt_ui.h"
#include "ui/single_instance.h"
#include "ui/splash.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Marjolet"));
  QApplication::setApplicationVersion(mj::FromCore(mj::kVersionText));

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Recipe manager"));
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption userDir(
      QStringLiteral("user-dir"),
      QStringLiteral("Keep settings and lists in DIR (as MARJOLET_USER_DIR does)."),
      QStringLiteral("DIR"));
  parser.addOption(userDir);
  parser.process(app);

  mj::AppState state;
  // The --user-dir value may be empty when the option is not given; ResolveFolders receives it
  // together with the executable's own path.
  state.folders = mj::ResolveFolders(mj::ExecutablePath(), mj::ToPath(parser.value(userDir)));

  SingleInstance instance(mj::FromPath(state.folders.user));
  // When claim() fails, the program ends with status 0 before any window is built.
  if (!instance.claim()) return 0;

  frmSplash splash;
  splash.showCentered();
  splash.setStatus("loading MJT...");

  mj::QtUi ui;
  mj::SystemClock clock;
  frmQKMDI window(state, ui, clock);
  // Each raiseRequested from the instance guard brings the main window to the front.
  QObject::connect(&instance, &SingleInstance::raiseRequested, &window, &frmQKMDI::bringToFront);
  // A failed start-up ends with status 1 and never enters the event loop; start-up receives the
  // splash so it can report progress on it.
  if (!window.startUp(&splash)) return 1;
  return app.exec();
}
