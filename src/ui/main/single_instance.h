#pragma once

#include <QObject>
#include <QStringList>

class QLocalServer;

namespace qm::ui {

// The command-line arguments a copy opens (or hands over): those with an
// accepted document extension, made absolute against the current folder.
QStringList FilesToOpen(const QStringList& arguments);

// One running copy per user: a second copy hands its file names to the
// first over a local socket and exits without a window.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QString serverName, QObject* parent = nullptr);

    // The per-user channel name.
    static QString DefaultServerName();

    // Sends the files (already absolute) to a running copy; false when no
    // copy answers.
    bool HandOver(const QStringList& files) const;

    // Becomes the running copy; false when the channel cannot be opened.
    bool Listen();

Q_SIGNALS:
    // A second copy started: bring the window up, then open these files.
    void HandedOver(const QStringList& files);

private:
    QString serverName_;
    QLocalServer* server_ = nullptr;
};

} // namespace qm::ui
