#include "ActionBar.h"
#include "LayoutMetrics.h"

#include <QLabel>
#include <QtTest>

class TestActionBar : public QObject
{
    Q_OBJECT
private slots:
    void titleFitsBetweenTheSides_data();
    void titleFitsBetweenTheSides();
};

void TestActionBar::titleFitsBetweenTheSides_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("barWidth");
    QTest::addColumn<int>("leftWidth");
    QTest::addColumn<int>("rightWidth");
    // "title size": whole and unshrunk; "whole": all of it at some size; "elided": its start.
    QTest::addColumn<QString>("expected");
    QTest::newRow("short, narrow sides") << "Login" << 320 << 50 << 40 << "title size";
    QTest::newRow("right wider than left") << "Question 1 of 1" << 320 << 58 << 92 << "whole";
    QTest::newRow("mock test beside its time") << "Question 100 of 100" << 320 << 58 << 96 << "whole";
    QTest::newRow("left wider than right") << "Question 12 of 50" << 320 << 110 << 40 << "";
    QTest::newRow("long, wide sides") << "Review Incomplete Questions of the test" << 320 << 60 << 100 << "elided";
    QTest::newRow("small window") << "Quick Test Settings" << 240 << 44 << 44 << "";
    QTest::newRow("no room at all") << "Summary" << 200 << 100 << 100 << "";
}

void TestActionBar::titleFitsBetweenTheSides()
{
    QFETCH(QString, title);
    QFETCH(int, barWidth);
    QFETCH(int, leftWidth);
    QFETCH(int, rightWidth);
    QFETCH(QString, expected);

    ActionBar bar;
    QWidget left, right;
    left.setFixedWidth(leftWidth);
    right.setFixedWidth(rightWidth);
    bar.setTitle(title);
    bar.setLeftContent({&left});
    bar.setRightContent({&right});
    bar.resize(barWidth, bar.sizeHint().height());
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));

    QCOMPARE(bar.title(), title);
    const QLabel *label = bar.titleLabel();
    const QString shown = label->text();
    const QFontMetrics metrics(label->font());
    const int room = label->contentsRect().width();
    // Never a clipped first letter: the whole title, or its start and an ellipsis, in the room it has.
    QVERIFY2(metrics.horizontalAdvance(shown) <= room, qPrintable(shown));
    const QString ellipsis(QChar(0x2026));
    const bool noRoom = metrics.horizontalAdvance(ellipsis) > room;
    QVERIFY2(shown == title || (shown.endsWith(ellipsis) && title.startsWith(shown.chopped(1)))
                 || (noRoom && shown.isEmpty()),
             qPrintable(shown));
    QVERIFY(label->geometry().left() >= left.geometry().right());
    QVERIFY(label->geometry().right() <= right.geometry().left());
    if (expected == "title size")
        QCOMPARE(label->font().pixelSize(), LayoutMetrics::pixels(LayoutMetrics::TEXT_TITLE));
    if (expected == "title size" || expected == "whole")
        QCOMPARE(shown, title);
    if (expected == "elided")
        QVERIFY(shown.endsWith(ellipsis));
}

QTEST_MAIN(TestActionBar)
#include "tst_actionbar.moc"
