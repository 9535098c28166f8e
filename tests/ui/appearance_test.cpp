// What a user sees first: the texts of small dialogs, the magnifier of the
// character bar, and the standard dialogs' language.
#include "dialogs/import_dialog.h"
#include "textcommands/special_char_grid.h"

#include <QRadioButton>
#include <QTest>

using namespace qm::ui;

class AppearanceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void importDialogOffersItsPlacesWithAccents() {
        TImportFrm dialog;
        QCOMPARE(dialog.places[0]->text(), QStringLiteral("À la position du curseur"));
        QCOMPARE(dialog.places[1]->text(), QStringLiteral("Au début du fichier"));
        QCOMPARE(dialog.places[2]->text(), QStringLiteral("À la fin du fichier"));
    }

    void magnifierStaysWhollyOnTheScreen_data() {
        QTest::addColumn<QRect>("cell");
        QTest::addColumn<QPoint>("expected");
        // A 42x42 magnifier on a 1000x800 screen; cells of 19x19.
        QTest::newRow("room above") << QRect(300, 200, 19, 19) << QPoint(288, 154);
        QTest::newRow("bar at the top: below") << QRect(300, 10, 19, 19) << QPoint(288, 33);
        QTest::newRow("left edge") << QRect(0, 200, 19, 19) << QPoint(0, 154);
        QTest::newRow("right edge") << QRect(990, 200, 19, 19) << QPoint(958, 154);
    }

    void magnifierStaysWhollyOnTheScreen() {
        QFETCH(QRect, cell);
        QFETCH(QPoint, expected);
        const QRect screen(0, 0, 1000, 800);
        const QSize size(42, 42);
        const QPoint place = MagnifierPosition(cell, size, screen);
        QCOMPARE(place, expected);
        QVERIFY(screen.contains(QRect(place, size)));
        QVERIFY(!QRect(place, size).intersects(cell)); // the cell stays visible
    }
};

QTEST_MAIN(AppearanceTest)
#include "appearance_test.moc"
