#include "main/single_instance.h"

#include <QWidget>

#include "app/instance_channel.h"
#include "editor/file_types.h"
#include "files/new_file.h"
#include "files/private_folder.h"
#include "platform/qt_text.h"

#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <sys/socket.h>
#include <unistd.h>

namespace qm::ui {

// Arguments without an accepted extension, such as options, are dropped. Each kept one is made
// absolute by QFileInfo against the current working directory, so the receiving copy can open it
// whatever its own folder.
QStringList FilesToOpen(const QStringList& arguments) {
    QStringList files;
    for (const QString& argument : arguments)
        if (HasAcceptedExtension(PathFromQ(argument)))
            files << QFileInfo(argument).absoluteFilePath();
    return files;
}

void ComeForward(QWidget& window) {
    // Only the minimised bit is cleared, so a window that was maximised before being minimised
    // comes back maximised.
    if (window.isMinimized())
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    // show() maps a hidden window first, then raise() puts it on top and activateWindow() asks for
    // keyboard focus.
    window.show();
    window.raise();
    window.activateWindow();
}

namespace {

// True when the process at the other end of the connected socket runs as
// the same user as this one.
bool PeerIsCurrentUser(qintptr descriptor) {
    // A negative descriptor means the socket has no handle to ask about, so the peer is refused.
    if (descriptor < 0)
        return false;
#if defined(SO_PEERCRED)
    ucred credentials{};
    socklen_t size = sizeof credentials;
    // SO_PEERCRED gives the credentials of the process at the other end of the Unix socket. Any
    // failure of getsockopt counts as a different user.
    if (getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    // The peer is compared with this process's effective user id.
    return credentials.uid == geteuid();
#else
    uid_t user = 0;
    gid_t group = 0;
    // Where SO_PEERCRED is missing, getpeereid is used instead. Its zeroed ids never decide the
    // result, because a failed call stops the expression before the comparison.
    return getpeereid(int(descriptor), &user, &group) == 0 && user == geteuid();
#endif
}

} // namespace

SingleInstance::SingleInstance(QString serverName, QObject* parent)
    : QObject(parent), serverName_(std::move(serverName)) {}

// Builds a channel from the user id and both display variables, so the same user on two displays
// gets two channels. An empty private folder gives an empty name, which disables both HandOver and
// Listen.
QString SingleInstance::DefaultServerName() {
    const std::filesystem::path folder = PrivateWorkFolder();
    if (folder.empty())
        return {};
    const std::string name =
        InstanceChannelName(CurrentUserId(), qEnvironmentVariable("WAYLAND_DISPLAY").toStdString(),
                            qEnvironmentVariable("DISPLAY").toStdString());
    // The name is a full path inside the private folder, not a bare name, so the socket file lives
    // where only the user can reach it.
    return PathToQ((folder / name).string());
}

bool SingleInstance::HandOver(const QStringList& files) const {
    if (serverName_.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(serverName_);
    // Waits one second for a running copy. If none listens, this returns false and the caller
    // starts as the running copy.
    if (!socket.waitForConnected(1000))
        return false;
    // Whoever listens there as another user gets nothing.
    if (!PeerIsCurrentUser(socket.socketDescriptor())) {
        socket.abort();
        return false;
    }
    // Names travel as UTF-8 through toStdString and come back through fromStdString in Listen.
    std::vector<std::string> names;
    for (const QString& file : files)
        names.push_back(file.toStdString());
    // An empty list still raises the window.
    const std::string message = EncodeHandOver(names);
    socket.write(message.data(), qint64(message.size()));
    // Waits up to two seconds for the bytes to leave. The outcome is not checked, so true is
    // returned whenever a same-user peer answered.
    socket.waitForBytesWritten(2000);
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::Listen() {
    if (serverName_.isEmpty())
        return false;
    server_ = new QLocalServer(this);
    // UserAccessOption restricts the socket file to its owner, on top of the per-connection user
    // check below.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(serverName_)) {
        // A channel left behind by a copy that crashed: nobody answered the
        // hand-over, so it is safe to take it.
        QLocalServer::removeServer(serverName_);
        // If the second listen also fails, another live copy may be holding the name. This copy
        // then has no channel and reports false.
        if (!server_->listen(serverName_))
            return false;
    }
    connect(server_, &QLocalServer::newConnection, this, [this] {
        // One newConnection signal can stand for several queued clients, so all pending ones are
        // drained here.
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            if (!PeerIsCurrentUser(socket->socketDescriptor())) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
            // Each connection gets its own reader. It is shared by the readyRead and disconnected
            // handlers, so bytes from both land in one message.
            auto reader = std::make_shared<HandOverReader>();
            auto read = [this, socket, reader] {
                // Once the message is complete or refused, later reads do nothing. This includes
                // the extra read on disconnect, so HandedOver fires at most once per connection.
                if (reader->Current() != HandOverReader::State::Incomplete)
                    return;
                const QByteArray bytes = socket->readAll();
                // Add takes whatever arrived so far and says whether the message is still partial,
                // finished or rejected.
                switch (reader->Add(std::string_view(bytes.constData(), size_t(bytes.size())))) {
                case HandOverReader::State::Incomplete:
                    return;
                case HandOverReader::State::Refused:
                    socket->abort();
                    return;
                case HandOverReader::State::Complete: {
                    QStringList files;
                    for (const std::string& file : reader->Files())
                        files << QString::fromStdString(file);
                    // The socket is closed before the signal, so the sending copy is released
                    // before the handlers start opening files.
                    socket->disconnectFromServer();
                    Q_EMIT HandedOver(files);
                    return;
                }
                }
            };
            connect(socket, &QLocalSocket::readyRead, this, read);
            // The final read takes bytes that arrived together with the close. deleteLater is used
            // because the socket is the one emitting this signal.
            connect(socket, &QLocalSocket::disconnected, this, [socket, read] {
                read();
                socket->deleteLater();
            });
        }
    });
    return true;
}

} // namespace qm::ui
