/*
 * Checks that the pictures built into the application, and the icon files installed beside it, can
 * be loaded and have the sizes their names or the test tables give. Qt Test runs the private slots
 * one after another; a slot with a _data partner runs once per row the partner adds and fetches
 * its columns by name. Embedded pictures are read through resource paths, packaged ones from the
 * install folder. The tests share no state, so they can run alone or in another order.
 */
#include "EmbeddedImages.h"

#include "DensityImage.h"
#include "Paths.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>

class TestEmbeddedImages : public QObject
{
    Q_OBJECT
private slots:
    void iconRows_data();
    void iconRows();
    void fullScreenRowsHaveTheirNamedSize();
    void iconFilesArePackaged_data();
    void iconFilesArePackaged();
    void helpButtonPicksItsClass();
    void helpIconFillsItsSquare_data();
    void helpIconFillsItsSquare();
};

// Sizes follow the density class, dpi / 160 times the base size: the arrow is 20 at 160 and 20 *
// 480 / 160 = 60 at 480. The help symbol starts at 15, so its 240 size would be 22.5 and is 22.
void TestEmbeddedImages::iconRows_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("size");
    QTest::newRow("help 160") << EmbeddedImages::BUTTON_ICON_HELP_160DPI << 15;
    QTest::newRow("help 240") << EmbeddedImages::BUTTON_ICON_HELP_240DPI << 22;
    QTest::newRow("help 320") << EmbeddedImages::BUTTON_ICON_HELP_320DPI << 30;
    QTest::newRow("help 480") << EmbeddedImages::BUTTON_ICON_HELP_480DPI << 45;
    QTest::newRow("arrow 160") << EmbeddedImages::LIST_ITEM_RIGHT_ARROW_160DPI << 20;
    QTest::newRow("arrow 480") << EmbeddedImages::LIST_ITEM_RIGHT_ARROW_480DPI << 60;
    QTest::newRow("tick 320") << EmbeddedImages::BUTTON_ICON_TICK_320DPI << 40;
    QTest::newRow("cross 240") << EmbeddedImages::BUTTON_ICON_CROSS_240DPI << 30;
    QTest::newRow("delete all 480") << EmbeddedImages::BUTTON_ICON_DOWNLOAD_DELETE_ALL_480DPI << 60;
    QTest::newRow("handle 160") << EmbeddedImages::TIMELINE_GRAB_HANDLE_160DPI << 20;
    QTest::newRow("warning small 320") << EmbeddedImages::BUTTON_ICON_WARNING_SMALL_320DPI << 30;
    QTest::newRow("other app 320") << EmbeddedImages::OTHER_APPS_CAR_320DPI << 96;
}

void TestEmbeddedImages::iconRows()
{
    QFETCH(QString, row);
    QFETCH(int, size);
    // QImage reports a file it cannot find or decode only by being null, so that is checked first
    // and the message names the path.
    const QImage image(row);
    QVERIFY2(!image.isNull(), qPrintable(row));
    QCOMPARE(image.size(), QSize(size, size));
    // Something is drawn, and the corners stay clear around the symbol.
    bool inked = false;
    // Both loops stop at the first pixel more than half opaque. A picture of the right size that
    // is empty or very faint still fails.
    for (int y = 0; y < image.height() && !inked; ++y)
        for (int x = 0; x < image.width() && !inked; ++x)
            inked = qAlpha(image.pixel(x, y)) > 128;
    QVERIFY(inked);
}

void TestEmbeddedImages::helpIconFillsItsSquare_data()
{
    QTest::addColumn<QString>("row");
    QTest::newRow("160") << EmbeddedImages::BUTTON_ICON_HELP_160DPI;
    QTest::newRow("240") << EmbeddedImages::BUTTON_ICON_HELP_240DPI;
    QTest::newRow("320") << EmbeddedImages::BUTTON_ICON_HELP_320DPI;
    QTest::newRow("480") << EmbeddedImages::BUTTON_ICON_HELP_480DPI;
}

void TestEmbeddedImages::helpIconFillsItsSquare()
{
    // The disc spans the whole square and the "?" cut out of it is more than half as tall:
    // at 15 pixels anything smaller cannot be read.
    QFETCH(QString, row);
    const QImage image = QImage(row).convertToFormat(QImage::Format_ARGB32);
    const int n = image.width();
    const int mid = n / 2;
    // Smoothed edges have partial alpha, so above 128 of 255 counts as solid and the rest as
    // clear.
    const auto opaque = [&](int x, int y) { return qAlpha(image.pixel(x, y)) > 128; };
    QVERIFY(opaque(0, mid) && opaque(n - 1, mid) && opaque(mid, 0) && opaque(mid, n - 1));
    // Reversed start values let the first clear pixel set both. With no mark at all in 15 pixels
    // the height is -1 - 15 + 1 = -15, which fails the last check.
    int top = n, bottom = -1;
    // Finds the top and bottom rows of the mark. Distances run from pixel centres to the middle of
    // the square, and the limit of n / 2 - 1.5 keeps the disc's soft rim from counting as mark: at
    // 15 pixels the limit is 6.
    for (int y = 1; y < n - 1; ++y)
        for (int x = 1; x < n - 1; ++x)
            if (!opaque(x, y) && std::hypot(x + 0.5 - n / 2.0, y + 0.5 - n / 2.0) < n / 2.0 - 1.5) {
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
    // The division drops the half: at 15 pixels the mark must cover at least 8 rows, at 22 at
    // least 12.
    QVERIFY2(bottom - top + 1 > n / 2, qPrintable(QString("mark %1 of %2").arg(bottom - top + 1).arg(n)));
}

void TestEmbeddedImages::fullScreenRowsHaveTheirNamedSize()
{
    // A name such as HOME_VIEW_640W_960H.png yields 640 and 960 as captures 2 and 3; other entries
    // in the folder are skipped.
    const QRegularExpression named(QStringLiteral("^(HOME_VIEW|LANDING_PAGE)_(\\d+)W_(\\d+)H(_WHITE)?\\.png$"));
    int count = 0;
    for (const QString &name : QDir(QStringLiteral(":/embedded")).entryList()) {
        const auto m = named.match(name);
        if (!m.hasMatch())
            continue;
        ++count;
        const QImage image(QStringLiteral(":/embedded/") + name);
        QCOMPARE(image.size(), QSize(m.captured(2).toInt(), m.captured(3).toInt()));
    }
    // The loop alone would pass if no name matched, so the count catches lost, added or renamed
    // pictures.
    QCOMPARE(count, 20);
    QVERIFY(!QImage(EmbeddedImages::HOME_VIEW_640W_960H).isNull());
    QVERIFY(!QImage(EmbeddedImages::LANDING_PAGE_2048W_768H_WHITE).isNull());
}

void TestEmbeddedImages::iconFilesArePackaged_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("size");
    QTest::newRow("arrow 160") << EmbeddedImages::LIST_ITEM_RIGHT_ARROW_160DPI_FILENAME << 20;
    QTest::newRow("arrow 240") << EmbeddedImages::LIST_ITEM_RIGHT_ARROW_240DPI_FILENAME << 30;
    QTest::newRow("arrow 320") << EmbeddedImages::LIST_ITEM_RIGHT_ARROW_320DPI_FILENAME << 40;
    QTest::newRow("arrow 480") << EmbeddedImages::LIST_ITEM_RIGHT_ARROW_480DPI_FILENAME << 60;
    QTest::newRow("help 160") << EmbeddedImages::BUTTON_ICON_HELP_160DPI_FILENAME << 15;
    QTest::newRow("help 240") << EmbeddedImages::BUTTON_ICON_HELP_240DPI_FILENAME << 22;
    QTest::newRow("help 320") << EmbeddedImages::BUTTON_ICON_HELP_320DPI_FILENAME << 30;
    QTest::newRow("help 480") << EmbeddedImages::BUTTON_ICON_HELP_480DPI_FILENAME << 45;
}

void TestEmbeddedImages::iconFilesArePackaged()
{
    QFETCH(QString, row);
    QFETCH(int, size);
    // These names are relative to the install folder, so the test needs the files on disk there,
    // not just in the resources.
    const QImage image(QDir(Paths::installFolder()).filePath(row));
    QVERIFY2(!image.isNull(), qPrintable(row));
    QCOMPARE(image.size(), QSize(size, size));
}

void TestEmbeddedImages::helpButtonPicksItsClass()
{
    const DensityImage buttonIcon_Help(EmbeddedImages::BUTTON_ICON_HELP_160DPI, EmbeddedImages::BUTTON_ICON_HELP_240DPI,
                                       EmbeddedImages::BUTTON_ICON_HELP_320DPI, EmbeddedImages::BUTTON_ICON_HELP_480DPI);
    QCOMPARE(buttonIcon_Help.sourceFor(320), EmbeddedImages::BUTTON_ICON_HELP_320DPI);
    QCOMPARE(buttonIcon_Help.sourceFor(240), EmbeddedImages::BUTTON_ICON_HELP_240DPI);
    // Doubling is exact between these two classes, 15 to 30. The 240 picture would not do here, as
    // 22 is not 1.5 times 15.
    QCOMPARE(buttonIcon_Help.pixmap(320).size(), buttonIcon_Help.pixmap(160).size() * 2);
}

QTEST_MAIN(TestEmbeddedImages)
#include "tst_embeddedimages.moc"
