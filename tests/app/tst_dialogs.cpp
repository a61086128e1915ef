#include "popups/Dialogs.h"
#include "TestSupport.h"
#include "popups/PopupSkin.h"
#include "popups/PopupStyle.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

// A window with an action bar over one screen, standing in for the application.
class FakeHost : public PopupHost
{
public:
    FakeHost()
    {
        window.resize(320, 568);
        auto *column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        bar = new QLabel("Action bar");
        bar->setFixedHeight(50);
        bar->setStyleSheet("background: #2b5797; color: white;");
        view = new QLabel("A screen");
        view->setStyleSheet("background: #f4c542;");
        column->addWidget(bar);
        column->addWidget(view);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("the test window was not exposed");
    }
    QWidget *popupWindow() const override { return const_cast<QWidget *>(&window); }
    QWidget *activeView() const override { return view; }
    int actionBarHeightFor(QWidget *, bool onlyWhenVisible) const override
    {
        return onlyWhenVisible && !bar->isVisible() ? 0 : bar->height();
    }
    void setApplicationFilters(const QList<ColorMatrix> &list) override { filters = list; }
    qreal layoutScale() const override { return scale; }

    QWidget window;
    QLabel *bar;
    QLabel *view;
    QList<ColorMatrix> filters;
    qreal scale = 1.0;
};

class TestDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { ModalPopup::setFadeDuration(0); }
    void alertDefaults();
    void dismissedByANewDialog_data();
    void dismissedByANewDialog();
    void ownButtonRunsItsCallbackOnce();
    void busyIndicatorHidesAndDoesNotDim();
    void dimmingMatrices();
    void placement();
    void skinBackgroundFollowsItsStyle();
    void keyboard_data();
    void keyboard();
    void screenshot();
};

void TestDialogs::alertDefaults()
{
    FakeHost host;
    Dialogs dialogs(host);
    dialogs.alert("Line one\n\nLine two");
    AlertPopup *alert = dialogs.alertPopup();
    QVERIFY(alert && alert->isOpen());
    QCOMPARE(alert->btnOk->text(), QString("OK"));
    QCOMPARE(alert->lblMessage->text(), QString("Line one\n\nLine two"));
    QCOMPARE(alert->lblMessage->textFormat(), Qt::PlainText);
    QCOMPARE(host.filters, PopupBase::DIM_FILTERS);
    QTest::mouseClick(alert->btnOk, Qt::LeftButton);
    QVERIFY(host.filters.isEmpty());
    QTRY_COMPARE(alert->state(), ModalPopup::State::Closed);
}

void TestDialogs::dismissedByANewDialog_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expected");
    QTest::newRow("alert") << "alert" << "ok";
    QTest::newRow("confirm") << "confirm" << "no";
    QTest::newRow("query") << "query" << "option2";
    QTest::newRow("busy") << "busy" << "ok";
}

void TestDialogs::dismissedByANewDialog()
{
    QFETCH(QString, kind);
    QFETCH(QString, expected);
    FakeHost host;
    Dialogs dialogs(host);
    QStringList calls;
    bool newWasOpen = false;
    auto note = [&](const QString &what) {
        return [&, what] {
            calls << what;
            newWasOpen = dialogs.alertPopup() && dialogs.alertPopup()->isOpen();
        };
    };
    if (kind == "alert")
        dialogs.alert("first", "OK", note("ok"));
    else if (kind == "confirm")
        dialogs.confirm("first", note("yes"), note("no"));
    else if (kind == "query")
        dialogs.query("first", "A", "B", note("option1"), note("option2"));
    else
        dialogs.showBusyIndicator("Working...", QString(), note("ok"));

    dialogs.alert("second");
    QVERIFY2(calls.isEmpty(), "the dismissal must not run inside the call that opened the new dialog");
    QTRY_COMPARE(calls, QStringList{expected});
    QVERIFY(newWasOpen);
    QCOMPARE(host.filters, PopupBase::DIM_FILTERS);
    QTest::qWait(20);
    QCOMPARE(calls.size(), 1);
}

void TestDialogs::ownButtonRunsItsCallbackOnce()
{
    FakeHost host;
    Dialogs dialogs(host);
    int yes = 0, no = 0;
    dialogs.confirm("Quit the test?", [&] { ++yes; }, [&] { ++no; });
    QTest::mouseClick(dialogs.confirmPopup()->btnYes, Qt::LeftButton);
    QCOMPARE(yes, 0); // a step of its own
    QTRY_COMPARE(yes, 1);
    dialogs.closeAllPopups();
    dialogs.alert("next");
    QTest::qWait(20);
    QCOMPARE(yes, 1);
    QCOMPARE(no, 0);
}

void TestDialogs::busyIndicatorHidesAndDoesNotDim()
{
    FakeHost host;
    Dialogs dialogs(host);
    dialogs.hideBusyIndicator();
    dialogs.hideBusyIndicator();
    QVERIFY(!dialogs.busyIndicatorPopup());

    int alertClosed = 0, busyClosed = 0;
    dialogs.alert("message", "OK", [&] { ++alertClosed; });
    dialogs.showBusyIndicator("Logging in...", QString(), [&] { ++busyClosed; });
    QVERIFY(host.filters.isEmpty());
    QVERIFY(!dialogs.busyIndicatorPopup()->btnOk->isVisible());
    QTRY_COMPARE(alertClosed, 1);
    dialogs.hideBusyIndicator();
    QVERIFY(!dialogs.busyIndicatorPopup());
    QTRY_COMPARE(busyClosed, 1);
    dialogs.hideBusyIndicator();
    QTest::qWait(20);
    QCOMPARE(busyClosed, 1);
}

void TestDialogs::dimmingMatrices()
{
    const auto &f = PopupBase::DIM_FILTERS;
    // Each channel becomes 0.3086 R + 0.6094 G + 0.082 B - 150, held within 0..255; alpha stays.
    QCOMPARE(ColorMatrixEffect::apply(f, qRgba(255, 255, 255, 200)), qRgba(105, 105, 105, 200));
    QCOMPARE(ColorMatrixEffect::apply(f, qRgb(255, 0, 0)), qRgb(0, 0, 0));
    QCOMPARE(ColorMatrixEffect::apply(f, qRgb(0, 255, 0)), qRgb(5, 5, 5));
    QCOMPARE(ColorMatrixEffect::apply({}, qRgb(1, 2, 3)), qRgb(1, 2, 3));
}

void TestDialogs::placement()
{
    FakeHost host;
    Dialogs dialogs(host);
    const int W = host.view->width();
    const int H = host.view->height();
    const int B = host.bar->height();

    dialogs.alert("Short message");
    const QRect alert = dialogs.alertPopup()->skin()->geometry();
    QCOMPARE(alert.width(), int(0.8 * W));
    QCOMPARE(alert.x(), (W - alert.width()) / 2);
    QCOMPARE(alert.y(), (H - alert.height()) / 2 + B / 2);

    // The alert alone counts a hidden action bar as 0.
    host.bar->hide();
    QTest::qWait(10);
    dialogs.alert("Short message");
    const QRect hidden = dialogs.alertPopup()->skin()->geometry();
    QCOMPARE(hidden.y(), (host.view->height() - hidden.height()) / 2);

    host.scale = 2.0;
    dialogs.showBusyIndicator("Synchronising...");
    const QRect busy = dialogs.busyIndicatorPopup()->skin()->geometry();
    QCOMPARE(busy.size(), QSize(500, 280));
    QCOMPARE(busy.y(), (host.view->height() - 280) / 2 + B / 2);
}

void TestDialogs::skinBackgroundFollowsItsStyle()
{
    FakeHost host;
    PopupStyle::set("plainForTest", PopupStyle{});
    auto *skin = new AlertPopupSkin(nullptr);
    skin->setStyleName("plainForTest");
    skin->setParent(&host.window);
    skin->setSkinState("normal");
    skin->resize(200, 100);
    skin->show();
    skin->grab();
    QVERIFY(!skin->background()->isVisible());
    QVERIFY(skin->chrome()->isVisible());
    skin->setStyleName("popupBackground");
    skin->grab();
    QVERIFY(skin->background()->isVisible());
    QCOMPARE(skin->bgFill(), QColor(0xFFFFFF));
    skin->setSkinState("closed");
    QVERIFY(!skin->chrome()->isVisible());
    delete skin;
}

void TestDialogs::keyboard_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focus"); // a button given focus first, or none
    QTest::addColumn<QString>("expected"); // the callback that runs, or none
    QTest::newRow("alert, Return") << "alert" << int(Qt::Key_Return) << "" << "ok";
    QTest::newRow("alert, Enter") << "alert" << int(Qt::Key_Enter) << "" << "ok";
    QTest::newRow("alert, Escape") << "alert" << int(Qt::Key_Escape) << "" << "ok";
    QTest::newRow("confirm, Return: no default") << "confirm" << int(Qt::Key_Return) << "" << "";
    QTest::newRow("confirm, Escape") << "confirm" << int(Qt::Key_Escape) << "" << "no";
    QTest::newRow("confirm, Return on yes") << "confirm" << int(Qt::Key_Return) << "btnYes" << "yes";
    QTest::newRow("confirm, Escape on yes") << "confirm" << int(Qt::Key_Escape) << "btnYes" << "no";
    QTest::newRow("query, Return: no default") << "query" << int(Qt::Key_Return) << "" << "";
    QTest::newRow("query, Escape") << "query" << int(Qt::Key_Escape) << "" << "option2";
    QTest::newRow("query, Return on option 1") << "query" << int(Qt::Key_Return) << "btnOption1" << "option1";
    QTest::newRow("query, Return on option 2") << "query" << int(Qt::Key_Return) << "btnOption2" << "option2";
    QTest::newRow("busy without button, Escape") << "busy" << int(Qt::Key_Escape) << "" << "";
    QTest::newRow("busy without button, Return") << "busy" << int(Qt::Key_Return) << "" << "";
    QTest::newRow("busy with button, Escape") << "busy with button" << int(Qt::Key_Escape) << "" << "ok";
}

void TestDialogs::keyboard()
{
    QFETCH(QString, dialog);
    QFETCH(int, key);
    QFETCH(QString, focus);
    QFETCH(QString, expected);
    FakeHost host;
    host.window.activateWindow();
    Dialogs dialogs(host);
    QStringList calls;
    const auto record = [&calls](const char *name) { return [&calls, name] { calls << name; }; };
    ModalPopup *popup = nullptr;
    if (dialog == "alert") {
        dialogs.alert("Saved.", "OK", record("ok"));
        popup = dialogs.alertPopup();
    } else if (dialog == "confirm") {
        dialogs.confirm("End the test?", record("yes"), record("no"));
        popup = dialogs.confirmPopup();
    } else if (dialog == "query") {
        dialogs.query("Paused.", "Resume", "End", record("option1"), record("option2"));
        popup = dialogs.queryPopup();
    } else {
        dialogs.showBusyIndicator("Working...", dialog.endsWith("button") ? "Cancel" : "", record("ok"));
        popup = dialogs.busyIndicatorPopup();
    }
    QVERIFY(popup);
    if (!focus.isEmpty())
        popup->findChild<QPushButton *>(focus)->setFocus();
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : popup;
    QTest::keyClick(target, Qt::Key(key));
    QTest::qWait(30);
    QCOMPARE(calls, expected.isEmpty() ? QStringList() : QStringList{expected});
    QCOMPARE(popup->isOpen(), expected.isEmpty());
}

void TestDialogs::screenshot()
{
    FakeHost host;
    Dialogs dialogs(host);
    dialogs.confirm("Are you sure you want to end this test?\n\nYour answers so far will be kept.");
    const QString alertPng = TestSupport::screenshotPath("dialog-confirm.png");
    QVERIFY(host.window.grab().save(alertPng));
    dialogs.showBusyIndicator("Logging in...");
    QVERIFY(host.window.grab().save(TestSupport::screenshotPath("dialog-busy.png")));
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
