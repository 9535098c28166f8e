#pragma once

#include <QObject>
#include <QStringList>

class QLocalServer;
class QWidget;

namespace qm::ui {

// The command-line arguments a copy opens (or hands over): those with an
// accepted document extension, made absolute against the current folder.
QStringList FilesToOpen(const QStringList& arguments);

// The running copy's window when another copy handed files over: brought to
// the front, a minimised one restored to its former state and a maximised
// one kept maximised (showNormal would shrink it to its last normal size).
void ComeForward(QWidget& window);

// One running copy per user and display: a second copy hands its file
// names to the first over a local socket and exits without a window. The
// socket lives in the user's private folder, and each side checks that the
// other end runs as the same user before trusting it, so that no other user
// can catch the names of the files opened or push files to open.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // `serverName` is the socket's full path; empty means no channel (the
    // copy always starts on its own).
    explicit SingleInstance(QString serverName, QObject* parent = nullptr);

    // The channel of this user on this display, in the user's private
    // folder; empty when no private folder can be had.
    static QString DefaultServerName();

    // Sends the files (already absolute) to a running copy of the same user;
    // false when none answers (this copy then starts normally).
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
