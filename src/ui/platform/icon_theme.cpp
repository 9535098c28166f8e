#include "platform/icon_theme.h"

#include <QFileInfo>
#include <QIconEngine>
#include <QPainter>
#include <QResource>

#include <array>

namespace qm::ui {

namespace {

constexpr const char* kBreezeResource = "/usr/share/icons/breeze/breeze-icons.rcc";
// Where the set's index.theme and folders appear among the resources.
constexpr const char* kThemeRoot = "/icons/breeze";

bool installed = false;

// A command's picture from the Breeze set, found when it is first drawn or
// asked about. Qt's theme loader checks a name in each of the set's some
// hundred folders, about half a millisecond a name, which the start of the
// program paid for every tool button and menu item; the commands' pictures
// sit in a few folders, checked here in the order the set uses. A name not
// there comes from the theme loader as before. The icon keeps its theme
// name.
class CommandIconEngine : public QIconEngine {
  public:
    explicit CommandIconEngine(QString name) : name_(std::move(name)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Resolved().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Resolved().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return Resolved().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Resolved().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Resolved().availableSizes(mode, state);
    }
    QString iconName() override { return name_; }
    bool isNull() override { return Resolved().isNull(); }
    QString key() const override { return QStringLiteral("QuillmarkCommandIcon"); }
    QIconEngine* clone() const override { return new CommandIconEngine(*this); }

  private:
    const QIcon& Resolved() {
        if (!resolved_) {
            resolved_ = true;
            icon_ = FindInSet();
            if (icon_.isNull())
                icon_ = QIcon::fromTheme(name_);
        }
        return icon_;
    }

    QIcon FindInSet() const {
        static constexpr std::array kContexts{"actions", "apps", "places", "status", "mimetypes",
                                              "devices"};
        static constexpr std::array kSizes{16, 22, 24, 32, 48, 64};
        QIcon found;
        for (const char* context : kContexts) {
            for (const int size : kSizes) {
                const QString file = QStringLiteral(":%1/%2/%3/%4.svg")
                                         .arg(QLatin1String(kThemeRoot), QLatin1String(context))
                                         .arg(size)
                                         .arg(name_);
                if (QFileInfo::exists(file))
                    found.addFile(file, QSize(size, size));
            }
            if (!found.isNull())
                return found;
        }
        return found;
    }

    QString name_;
    QIcon icon_;
    bool resolved_ = false;
};

} // namespace

bool InstallIconTheme() {
    if (installed)
        return true;
    const QString file = QString::fromLatin1(kBreezeResource);
    if (!QFileInfo::exists(file) ||
        !QResource::registerResource(file, QString::fromLatin1(kThemeRoot)))
        return false;
    QStringList paths = QIcon::themeSearchPaths();
    paths.prepend(QStringLiteral(":/icons"));
    QIcon::setThemeSearchPaths(paths);
    QIcon::setThemeName(QStringLiteral("breeze"));
    installed = true;
    return true;
}

QIcon CommandIcon(const char* freedesktopName) {
    const QString name = QString::fromLatin1(freedesktopName);
    if (!installed)
        return QIcon::fromTheme(name);
    return QIcon(new CommandIconEngine(name));
}

} // namespace qm::ui
