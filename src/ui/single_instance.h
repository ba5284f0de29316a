#pragma once
// One running program per user and user folder: a second launch asks the
// first one to come to the front and then ends.
#include <QObject>
#include <QString>

class QLocalServer;

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  // The key names the user and the user folder: two programs sharing one
  // user folder would overwrite each other's settings and lists.
  explicit SingleInstance(const QString& userFolder, QObject* parent = nullptr);
  // True when this is the only instance (it then listens for later ones);
  // false after telling the running one to come forward.
  bool claim();

 signals:
  void raiseRequested();

 private:
  void acceptLaunch();

  QString name_;
  QLocalServer* server_ = nullptr;
};
