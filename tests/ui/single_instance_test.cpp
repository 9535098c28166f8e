// The single-instance channel: private to the user and the display, handed
// over only to a listener of the same user, and bounded in what it takes.

#include "app/instance_channel.h"
#include "files/new_file.h"
#include "main/single_instance.h"

#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace qm;
using namespace qm::ui;

namespace fs = std::filesystem;

namespace {

// Sets an environment variable for the length of a test.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnv() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

  private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void channelIsInThePrivateFolderAndPerDisplay() {
        QTemporaryDir runtime;
        QVERIFY(QFile::setPermissions(runtime.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const ScopedEnv xdg("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        const ScopedEnv noWayland("WAYLAND_DISPLAY", QByteArray());
        const ScopedEnv first("DISPLAY", ":5");
        const QString name = SingleInstance::DefaultServerName();
        QCOMPARE(name,
                 runtime.filePath(QStringLiteral("quillmark/instance-%1-_5").arg(CurrentUserId())));
        QCOMPARE(QFileInfo(runtime.filePath(QStringLiteral("quillmark"))).permissions() & 0x0077,
                 QFile::Permissions());
        {
            const ScopedEnv second("DISPLAY", ":6");
            QVERIFY(SingleInstance::DefaultServerName() != name);
        }
        SingleInstance running(name);
        QVERIFY(running.Listen());
        QSignalSpy handed(&running, &SingleInstance::HandedOver);
        QVERIFY(SingleInstance(name).HandOver({QStringLiteral("/site/a.html")}));
        QVERIFY(handed.wait(2000));
        QCOMPARE(handed.first().first().toStringList(),
                 QStringList{QStringLiteral("/site/a.html")});
        // A copy on another display finds nobody and starts on its own.
        const ScopedEnv other("DISPLAY", ":6");
        QVERIFY(!SingleInstance(SingleInstance::DefaultServerName()).HandOver({}));
        QVERIFY(!SingleInstance(QString()).HandOver({}));
    }

    // Another user listening first under the channel's name gets nothing:
    // the hand-over checks who listens and this copy starts on its own.
    void listenerOfAnotherUserGetsNoNames() {
        if (geteuid() != 0)
            QSKIP("becoming another user needs the administrator");
        QTemporaryDir shared;
        QVERIFY(QFile::setPermissions(shared.path(), QFileDevice::Permissions(0x7777)));
        const QByteArray path = shared.filePath(QStringLiteral("channel")).toUtf8();
        int ready[2];
        int report[2];
        QVERIFY(pipe(ready) == 0 && pipe(report) == 0);
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) { // the other user's listener
            if (setgid(65534) != 0 || setuid(65534) != 0)
                _exit(2);
            const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.constData());
            if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
                listen(listener, 1) != 0)
                _exit(3);
            (void)!write(ready[1], "r", 1);
            alarm(10);
            const int connection = accept(listener, nullptr, nullptr);
            char buffer[4096];
            long total = 0;
            for (ssize_t got; (got = read(connection, buffer, sizeof buffer)) > 0;)
                total += got;
            (void)!write(report[1], &total, sizeof total);
            _exit(0);
        }
        char signal = 0;
        QCOMPARE(read(ready[0], &signal, 1), ssize_t(1));
        QVERIFY(
            !SingleInstance(QString::fromUtf8(path)).HandOver({QStringLiteral("/secret.html")}));
        long received = -1;
        QCOMPARE(read(report[0], &received, sizeof received), ssize_t(sizeof received));
        QCOMPARE(received, 0L);
        int status = 0;
        waitpid(child, &status, 0);
        QCOMPARE(WEXITSTATUS(status), 0);
    }

    // A line break in a name or a 100 MB name never reaches the window.
    void runningCopyRefusesWhatItShouldNotTake() {
        QTemporaryDir folder;
        const QString name = folder.filePath(QStringLiteral("channel"));
        SingleInstance running(name);
        QVERIFY(running.Listen());
        QSignalSpy handed(&running, &SingleInstance::HandedOver);

        const std::string mixed = EncodeHandOver({"/a\nb.html", "/kept.html"});
        QByteArray huge(100 << 20, 'x');
        const QByteArray messages[] = {QByteArray(mixed.data(), qsizetype(mixed.size())), huge};
        for (const QByteArray& message : messages) {
            // Both ends run in this thread: the event loop must turn while
            // the bytes go over.
            QLocalSocket sender;
            sender.connectToServer(name);
            QVERIFY(sender.waitForConnected(1000));
            sender.write(message);
            QTRY_COMPARE_WITH_TIMEOUT(sender.state(), QLocalSocket::UnconnectedState, 10000);
        }
        QCOMPARE(handed.count(), 1); // the huge one was cut off, unread
        QCOMPARE(handed.first().first().toStringList(), QStringList{QStringLiteral("/kept.html")});
    }
};

QTEST_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
