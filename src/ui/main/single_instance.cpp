#include "main/single_instance.h"

#include "editor/file_types.h"
#include "platform/qt_text.h"

#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>

namespace qm::ui {

QStringList FilesToOpen(const QStringList& arguments) {
    QStringList files;
    for (const QString& argument : arguments)
        if (HasAcceptedExtension(PathFromQ(argument)))
            files << QFileInfo(argument).absoluteFilePath();
    return files;
}

SingleInstance::SingleInstance(QString serverName, QObject* parent)
    : QObject(parent), serverName_(std::move(serverName)) {}

QString SingleInstance::DefaultServerName() {
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty()) user = qEnvironmentVariable("USERNAME");
    return QStringLiteral("quillmark-") + (user.isEmpty() ? QStringLiteral("default") : user);
}

bool SingleInstance::HandOver(const QStringList& files) const {
    QLocalSocket socket;
    socket.connectToServer(serverName_);
    if (!socket.waitForConnected(1000)) return false;
    // One file name per line; an empty message still raises the window.
    QByteArray message;
    for (const QString& file : files) message += file.toUtf8() + '\n';
    message += '\n';
    socket.write(message);
    socket.waitForBytesWritten(2000);
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::Listen() {
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(serverName_)) {
        // A channel left behind by a copy that crashed: nobody answered the
        // hand-over, so it is safe to take it.
        QLocalServer::removeServer(serverName_);
        if (!server_->listen(serverName_)) return false;
    }
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            QPointer<QLocalSocket> guarded(socket);
            auto buffer = std::make_shared<QByteArray>();
            auto deliver = [this, buffer] {
                QStringList files;
                for (const QByteArray& line : buffer->split('\n'))
                    if (!line.isEmpty()) files << QString::fromUtf8(line);
                Q_EMIT HandedOver(files);
            };
            connect(socket, &QLocalSocket::readyRead, this, [socket, buffer] {
                *buffer += socket->readAll();
            });
            connect(socket, &QLocalSocket::disconnected, this, [socket, buffer, deliver] {
                *buffer += socket->readAll();
                deliver();
                socket->deleteLater();
            });
        }
    });
    return true;
}

} // namespace qm::ui
