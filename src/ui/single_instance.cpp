#include "ui/single_instance.h"

#include <unistd.h>

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>

namespace {

constexpr int kWaitMs = 1000;

}  // namespace

SingleInstance::SingleInstance(const QString& userFolder, QObject* parent) : QObject(parent) {
  const QByteArray folderHash =
      QCryptographicHash::hash(userFolder.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
  name_ = QStringLiteral("marjolet-%1-%2").arg(::getuid()).arg(QString::fromLatin1(folderHash));
}

bool SingleInstance::claim() {
  QLocalSocket running;
  running.connectToServer(name_);
  // The connection itself is the request to come forward.
  if (running.waitForConnected(kWaitMs)) {
    running.disconnectFromServer();
    return false;
  }
  // A socket left behind by a program that crashed answers no one.
  QLocalServer::removeServer(name_);
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  connect(server_, &QLocalServer::newConnection, this, &SingleInstance::acceptLaunch);
  // Without the socket the program still runs; only a later launch goes
  // unnoticed.
  server_->listen(name_);
  return true;
}

void SingleInstance::acceptLaunch() {
  while (QLocalSocket* launch = server_->nextPendingConnection()) {
    connect(launch, &QLocalSocket::disconnected, launch, &QObject::deleteLater);
    emit raiseRequested();
  }
}
