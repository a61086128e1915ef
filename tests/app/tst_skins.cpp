/*
 * Tests the flat push button skins and the check box skin on real widgets: each test puts a host
 * on a shown page, attaches a skin, then reads back its state, its background rectangles and
 * grabbed pixels. One table describes the button skins, and it supplies both the data rows and the
 * expected values; a row carries only the skin's name, which the test looks up again to get the
 * factory to call. The page is made on first use and dropped before each row, so a test that wants
 * another density sets it before making widgets. The last test also saves pictures of the states
 * to the screenshot folder.
 */
#include "PaintCounter.h"
#include "TestSupport.h"
#include "skins/FlatButtonSkins.h"
#include "skins/FlatCheckBoxSkin.h"

#include "DensityImage.h"
#include "EmbeddedImages.h"
#include "RuntimeDPI.h"

#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

namespace {

using MakeSkin = std::function<FlatButtonSkinBase *(QPushButton *)>;

// What the tests expect of one button skin, kept beside the function that attaches it. A new skin
// needs just one more entry in members() to be run through the state, icon, disabled, idle and
// screenshot tests.
struct Member
{
    const char *name;
    // Returns the base class, so skins of different types fit in one table.
    MakeSkin make;
    // Every host made by button() has an icon, so false means that the skin leaves it out, not
    // that there was none to show.
    bool showsIcon;
    // The skins with one square side need 2: a plain rectangle and a second one, read through the
    // getters ending in Square.
    int rectsPerBackground; // 0 for the link
    // The over state has no expected colour of its own: it is compared with the up fill.
    FlatPalette palette;
};

// Binds the skin type at compile time, so that a test can pick it at run time by name. The lambda
// captures nothing, so each call attaches a new skin to whichever button it is given.
template<class S>
MakeSkin maker()
{
    return [](QPushButton *b) -> FlatButtonSkinBase * { return setSkin<S>(b); };
}

// A static inside the function is built on the first call, after the application exists, and not
// while the program loads. It lives until the end of the run, so references to its entries stay
// valid.
const QList<Member> &members()
{
    static const QList<Member> list = {
        {"FlatButtonSkin", maker<FlatButtonSkin>(), true, 1, FlatPalette::standard()},
        {"FlatButtonWithLeftIconSkin", maker<FlatButtonWithLeftIconSkin>(), true, 1, FlatPalette::standard()},
        {"FlatButtonWithRightIconSkin", maker<FlatButtonWithRightIconSkin>(), true, 1, FlatPalette::standard()},
        {"FlatButtonWithRightIconSkinGreen", maker<FlatButtonWithRightIconSkinGreen>(), true, 1, FlatPalette::green()},
        {"FlatButtonNoIconSkin", maker<FlatButtonNoIconSkin>(), false, 1, FlatPalette::standard()},
        {"FlatButtonSkinGreen", maker<FlatButtonSkinGreen>(), false, 1, FlatPalette::green()},
        {"FlatButtonSkinBlue", maker<FlatButtonSkinBlue>(), false, 1, FlatPalette::blue()},
        {"FlatButtonSkinRed", maker<FlatButtonSkinRed>(), false, 1, FlatPalette::red()},
        {"FlatButtonSquareLeftRoundRightSkin", maker<FlatButtonSquareLeftRoundRightSkin>(), true, 2, FlatPalette::standard()},
        {"FlatButtonRoundLeftSquareRightSkin", maker<FlatButtonRoundLeftSquareRightSkin>(), true, 2, FlatPalette::standard()},
        {"FlatButtonSkinSmallLink", maker<FlatButtonSkinSmallLink>(), false, 0, FlatPalette::standard()},
    };
    return list;
}

// Finds an entry by its exact name. A name that is not in the table ends the whole run through
// qFatal, which is why nothing is returned after the loop. The check box skin is not in the table
// and must not be looked up here.
const Member &member(const QString &name)
{
    for (const Member &m : members()) {
        if (name == QLatin1String(m.name))
            return m;
    }
    qFatal("unknown member");
}

// A chevron in a colour no skin uses, so its pixels can be found in a grab.
const QColor kIconColor(0xFF00FF);

// The coloured square covers pixels 3 to 12 both ways, which leaves a transparent edge of 3 pixels
// on each side of the 16 by 16 picture.
QIcon testIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.fillRect(3, 3, 10, 10, kIconColor);
    return QIcon(pixmap);
}

// One opaque pixel of exactly this colour is enough. Pixels blended with their surroundings, as at
// a smoothed edge, do not count.
bool containsColor(const QImage &image, const QColor &color)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // rgb() leaves the transparency out of the comparison, so the alpha value is checked
            // separately.
            if (image.pixelColor(x, y).rgb() == color.rgb() && image.pixelColor(x, y).alpha() == 255)
                return true;
        }
    }
    return false;
}

// Goes by parentage and not by visibility: a rectangle that is only hidden still counts. To pass
// the tests, a skin must take the old state's rectangle out of its direct children when the state
// changes.
QList<SolidRect *> presentBackgrounds(const QWidget *skin)
{
    return skin->findChildren<SolidRect *>(QString(), Qt::FindDirectChildrenOnly);
}

// Delivers the event straight to the widget, so the handler has run by the time this returns and
// the real mouse pointer plays no part.
void enter(QWidget *widget)
{
    QEnterEvent event(QPointF(5, 5), QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(widget, &event);
}

// The counterpart of enter(). A plain QEvent will do, since a leave event carries no position.
void leave(QWidget *widget)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &event);
}

// The widget as it sits on its page, with a margin of the page around it.
QImage onPage(QWidget *widget)
{
    // geometry() is in the parent's coordinates, which is what the parent's grab() expects. The
    // picture is 16 pixels larger each way: at a device pixel ratio of 1, a 200 by 40 button gives
    // 216 by 56.
    return widget->parentWidget()->grab(widget->geometry().adjusted(-8, -8, 8, 8)).toImage();
}


} // namespace

// QtTest pairs a slot with its data by name: the slot ending in _data fills the rows for the one
// without the ending, so the two must be renamed together.
class TestSkins : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void buttonStatesShowOneBackgroundAtATime_data();
    void buttonStatesShowOneBackgroundAtATime();
    void iconShownOnlyByIconMembers_data();
    void iconShownOnlyByIconMembers();
    void disabledLooksLikeEnabledExceptTheBackground_data();
    void disabledLooksLikeEnabledExceptTheBackground();
    void squareSideHasSquareCorners_data();
    void squareSideHasSquareCorners();
    void consoleSwapsKeepTheButton();
    void labelChangesReachTheSkin();
    void idleHostStopsPainting_data();
    void idleHostStopsPainting();

    void checkBoxStates_data();
    void checkBoxStates();
    void tickingTogglesFillAndIcon();
    void emptyCheckBoxLabelTakesNoRoom();
    void checkBoxIconFollowsDensity();

    void screenshots();

private:
    QWidget *page();
    QPushButton *button(const QString &text = QStringLiteral("Add Flag"));
    // Parent of the hosts the tests make, so resetting it deletes them too. Pointers to a host
    // must not be used after a reset.
    std::unique_ptr<QWidget> m_page;
};

// QtTest calls this before each test function and again before each data row. Setting the density
// here keeps the 240 that some tests choose from leaking into the next one.
void TestSkins::init()
{
    m_page.reset();
    RuntimeDPI::setRuntimeDPI(160);
}

QWidget *TestSkins::page()
{
    if (!m_page) {
        m_page = std::make_unique<QWidget>();
        m_page->setLayout(new QHBoxLayout);
        // Without this the layout would raise the page's minimum size to fit its content, and a
        // long label could push the page beyond 420 by 80.
        m_page->layout()->setSizeConstraint(QLayout::SetNoConstraint);
        QPalette pal = m_page->palette();
        // The sheet in screenshots() is filled with the same grey, so the margin around each host
        // blends into it.
        pal.setColor(QPalette::Window, QColor(0xF2F2F2));
        m_page->setPalette(pal);
        m_page->setAutoFillBackground(true);
        m_page->resize(420, 80);
        m_page->show();
        // A timeout only warns and the test goes on, because grab() renders a widget even when its
        // window is not exposed.
        if (!QTest::qWaitForWindowExposed(m_page.get()))
            qWarning("page not exposed");
    }
    return m_page.get();
}

// Makes the host and puts it in the page's layout, but attaches no skin. Calling it twice in one
// test puts two buttons side by side on the same page.
QPushButton *TestSkins::button(const QString &text)
{
    auto *b = new QPushButton(text, page());
    b->setIcon(testIcon());
    page()->layout()->addWidget(b);
    // The page is already visible by now, and a child added to a visible parent is not shown at
    // once.
    b->show();
    return b;
}

// One row per button skin. Two other tests call this for their own rows, so a change to the column
// here reaches them as well.
void TestSkins::buttonStatesShowOneBackgroundAtATime_data()
{
    QTest::addColumn<QString>("name");
    for (const Member &m : members())
        QTest::newRow(m.name) << QString::fromLatin1(m.name);
}

// Takes one button through up, over, down, over, up, disabled and down again. After the main steps
// it checks which rectangles the skin holds and their fill, and it keeps the first pointers to
// prove that going back to a state does not make a new rectangle.
void TestSkins::buttonStatesShowOneBackgroundAtATime()
{
    QFETCH(QString, name);
    const Member &m = member(name);
    QPushButton *b = button();
    FlatButtonSkinBase *skin = m.make(b);
    // The order counts as well as the names: QStringList compares item by item.
    QCOMPARE(skin->states(), (QStringList{"disabled", "down", "over", "up"}));
    QCOMPARE(skin->currentState(), QStringLiteral("up"));

    // A failed check returns from this lambda only. The row is then marked as failed, but the
    // steps after it still run.
    auto expectBackground = [&](SolidRect *rect, SolidRect *square, const QColor &fill) {
        const QList<SolidRect *> present = presentBackgrounds(skin);
        // The link's rectangles are null, so this has to return before anything reads a fill.
        if (m.rectsPerBackground == 0) {
            QVERIFY(present.isEmpty());
            return;
        }
        QCOMPARE(present.size(), m.rectsPerBackground);
        QVERIFY(present.contains(rect));
        QCOMPARE(rect->fill(), fill);
        if (m.rectsPerBackground == 2) {
            QVERIFY(present.contains(square));
            QCOMPARE(square->fill(), fill);
        }
        // Beneath the label and icon.
        for (QObject *child : skin->children().mid(0, present.size()))
            QVERIFY(present.contains(static_cast<SolidRect *>(child)));
    };

    expectBackground(skin->bgRect(), skin->bgRectSquare(), m.palette.up);
    SolidRect *up = skin->bgRect();
    const QImage upLook = b->grab().toImage();

    enter(b);
    QCOMPARE(skin->currentState(), QStringLiteral("over"));
    expectBackground(up, skin->bgRectSquare(), m.palette.up);
    // Moving the pointer over the button must not change a single pixel.
    QCOMPARE(b->grab().toImage(), upLook);

    QTest::mousePress(b, Qt::LeftButton);
    QCOMPARE(skin->currentState(), QStringLiteral("down"));
    expectBackground(skin->bgRect2(), skin->bgRect2Square(), m.palette.down);
    SolidRect *down = skin->bgRect2();
    QTest::mouseRelease(b, Qt::LeftButton);
    // The release does not end in up, because no leave event has been sent yet and the pointer
    // still counts as over the button.
    QCOMPARE(skin->currentState(), QStringLiteral("over"));
    leave(b);
    QCOMPARE(skin->currentState(), QStringLiteral("up"));
    // Made once, then reused.
    QCOMPARE(skin->bgRect(), up);
    expectBackground(up, skin->bgRectSquare(), m.palette.up);

    b->setEnabled(false);
    QCOMPARE(skin->currentState(), QStringLiteral("disabled"));
    // The three getters follow the states: bgRect for up and over, bgRect2 for down, bgRect3 for
    // disabled.
    expectBackground(skin->bgRect3(), skin->bgRect3Square(), m.palette.disabled);
    b->setEnabled(true);
    QTest::mousePress(b, Qt::LeftButton);
    // The second press must bring back the rectangle from the first. For the link both pointers
    // are null, so the comparison holds there too.
    QCOMPARE(skin->bgRect2(), down);
    QTest::mouseRelease(b, Qt::LeftButton);
    if (m.rectsPerBackground == 0)
        QVERIFY(!skin->bgRect() && !skin->bgRect2() && !skin->bgRect3());
}

void TestSkins::iconShownOnlyByIconMembers_data()
{
    buttonStatesShowOneBackgroundAtATime_data();
}

// Checks the icon in two ways, since either could pass alone: the skin must have an icon part, and
// the icon's colour must reach the pixels of the grabbed button. For a skin without an icon, both
// must be absent.
void TestSkins::iconShownOnlyByIconMembers()
{
    QFETCH(QString, name);
    const Member &m = member(name);
    QPushButton *b = button();
    FlatButtonSkinBase *skin = m.make(b);
    QCOMPARE(skin->iconDisplay() != nullptr, m.showsIcon);
    QCOMPARE(containsColor(b->grab().toImage(), kIconColor), m.showsIcon);
    // The host still has its icon: a swap to an icon member shows it again.
    QVERIFY(!b->icon().isNull());
}

void TestSkins::disabledLooksLikeEnabledExceptTheBackground_data()
{
    buttonStatesShowOneBackgroundAtATime_data();
}

// Takes pictures of the label, the icon and the whole button while enabled, then compares them
// after disabling. Qt's styles normally grey out disabled text and icons, so equal pictures mean
// that the skin keeps them at full strength.
void TestSkins::disabledLooksLikeEnabledExceptTheBackground()
{
    QFETCH(QString, name);
    const Member &m = member(name);
    QPushButton *b = button();
    FlatButtonSkinBase *skin = m.make(b);
    const QImage label = skin->labelDisplay()->grab().toImage();
    // Stays a null image for skins without an icon part, and is then not compared.
    const QImage icon = skin->iconDisplay() ? skin->iconDisplay()->grab().toImage() : QImage();
    const QImage whole = b->grab().toImage();
    b->setEnabled(false);
    QCOMPARE(skin->labelDisplay()->grab().toImage(), label);
    if (skin->iconDisplay())
        QCOMPARE(skin->iconDisplay()->grab().toImage(), icon);
    // The link has no background, so it does not change at all.
    if (m.rectsPerBackground == 0)
        QCOMPARE(b->grab().toImage(), whole);
    else
        QVERIFY(b->grab().toImage() != whole);
}

// The third row is the control: a skin with both ends round must have no filled corner at all.
void TestSkins::squareSideHasSquareCorners_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("leftSquare");
    QTest::newRow("square left") << "FlatButtonSquareLeftRoundRightSkin" << true;
    QTest::newRow("square right") << "FlatButtonRoundLeftSquareRightSkin" << false;
    QTest::newRow("round both") << "FlatButtonSkin" << false;
}

// Reads the four outermost corner pixels. A square corner is filled right up to that pixel, while
// a round one leaves it to whatever lies behind. An image of 200 by 40 is read at x 0 and 199 and
// at y 0 and 39.
void TestSkins::squareSideHasSquareCorners()
{
    QFETCH(QString, name);
    QFETCH(bool, leftSquare);
    QPushButton *b = button();
    member(name).make(b);
    const QImage image = b->grab().toImage();
    const QColor fill = member(name).palette.up;
    // The row gives only the left side, so the right side follows from the name. "square left"
    // expects true and false, "square right" false and true, "round both" false for both.
    const bool rightSquare = name == QLatin1String("FlatButtonRoundLeftSquareRightSkin");
    const int r = image.width() - 1;
    const int bottom = image.height() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(0, bottom)})
        QCOMPARE(image.pixelColor(corner) == fill, leftSquare);
    for (const QPoint corner : {QPoint(r, 0), QPoint(r, bottom)})
        QCOMPARE(image.pixelColor(corner) == fill, rightSquare);
    // The middle is one colour whatever the corners.
    QCOMPARE(image.pixelColor(image.width() / 2, 1), fill);
}

// Changes skins on a live button again and again, as a screen does when it moves between
// questions. The button must keep its click connections, hold one skin at a time and show the text
// and icon that go with the latest skin.
void TestSkins::consoleSwapsKeepTheButton()
{
    QPushButton *btnNext = button(QStringLiteral("Next"));
    // Connected before the first swap, so a click counted after several swaps shows that the
    // connection survived them.
    QSignalSpy clicks(btnNext, &QPushButton::clicked);
    // The skin is swapped before the text is set, so the new skin must also pick up text that
    // changes after it was attached.
    auto showQuestion = [&](bool last) {
        if (last) {
            setSkin<FlatButtonNoIconSkin>(btnNext);
            btnNext->setText(QStringLiteral("View Summary"));
        } else {
            setSkin<FlatButtonWithRightIconSkin>(btnNext);
            btnNext->setText(QStringLiteral("Next"));
        }
    };
    showQuestion(false);
    QVERIFY(containsColor(btnNext->grab().toImage(), kIconColor));
    const int heightWithIcon = Skin::skinOf(btnNext)->sizeHint().height();
    showQuestion(true);
    btnNext->grab();
    // The button does not jump in height on the last question.
    QCOMPARE(Skin::skinOf(btnNext)->sizeHint().height(), heightWithIcon);
    QVERIFY(qobject_cast<FlatButtonNoIconSkin *>(Skin::skinOf(btnNext)));
    // The old skin must have left the button's children by now, or two skins would share one host.
    QCOMPARE(btnNext->findChildren<Skin *>().size(), 1);
    QVERIFY(!containsColor(btnNext->grab().toImage(), kIconColor));
    QCOMPARE(static_cast<FlatButtonSkinBase *>(Skin::skinOf(btnNext))->labelDisplay()->text(),
             QStringLiteral("View Summary"));
    QTest::mouseClick(btnNext, Qt::LeftButton);
    QCOMPARE(clicks.size(), 1);
    showQuestion(false);
    QVERIFY(containsColor(btnNext->grab().toImage(), kIconColor));

    // The My Questions toggle: red while in the list, green otherwise.
    QPushButton *toggle = button(QStringLiteral("Add to My Questions"));
    // Disabled before the swap, so the new skin has to take its first state from the host and
    // cannot simply start in up.
    toggle->setEnabled(false);
    setSkin<FlatButtonSkinRed>(toggle);
    toggle->setText(QStringLiteral("Remove from My Questions"));
    auto *red = static_cast<FlatButtonSkinBase *>(Skin::skinOf(toggle));
    QCOMPARE(red->currentState(), QStringLiteral("disabled"));
    toggle->setEnabled(true);
    setSkin<FlatButtonSkinGreen>(toggle);
    toggle->setText(QStringLiteral("Add to My Questions"));
    auto *green = static_cast<FlatButtonSkinBase *>(Skin::skinOf(toggle));
    toggle->grab();
    QCOMPARE(green->currentState(), QStringLiteral("up"));
    QCOMPARE(green->bgRect()->fill(), FlatPalette::green().up);
    QCOMPARE(green->labelDisplay()->text(), QStringLiteral("Add to My Questions"));
    // The host is kept large enough for the new label.
    QVERIFY(toggle->minimumWidth() >= green->labelDisplay()->sizeHint().width());
}

// Changes the host after the skin is attached. The first checks poll with the QTRY macros, since
// the change may reach the skin only on a later turn of the event loop.
void TestSkins::labelChangesReachTheSkin()
{
    QPushButton *b = button(QStringLiteral("Add Flag"));
    auto *skin = setSkin<FlatButtonWithLeftIconSkin>(b);
    b->setText(QStringLiteral("Remove Flag"));
    QTRY_COMPARE(skin->labelDisplay()->text(), QStringLiteral("Remove Flag"));
    b->setIcon(QIcon());
    QTRY_VERIFY(!containsColor(b->grab().toImage(), kIconColor));
    // A swap keeps the minimum the screen gave the host and widens it only for the content.
    b->setText(QString());
    // From here on 300 is the width the screen asked for. The red skin with no text fits inside
    // it, so the minimum must stay at 300.
    b->setMinimumSize(300, 10);
    setSkin<FlatButtonSkinRed>(b)->grab();
    QCOMPARE(b->minimumWidth(), 300);
    auto *link = setSkin<FlatButtonSkinSmallLink>(b);
    b->setText(QStringLiteral("Click here to learn about the LGV theory test and how it is scored"));
    b->grab();
    // The long text needs more than 300, so the minimum becomes exactly what the content asks for.
    QCOMPARE(b->minimumWidth(), link->sizeHint().width());
    QVERIFY(b->minimumWidth() > 300);
    // In whole pixels this means at most the hint's height: with a hint of 24, a minimum of 24
    // passes and 25 fails.
    QVERIFY(b->minimumHeight() < link->sizeHint().height() + 1);
    setSkin<FlatButtonNoIconSkin>(b);
    b->setText(QString());
    b->grab();
    // Back to 300 once the text is gone: the skins must remember the screen's own minimum through
    // the swaps, and not take the widened one for it.
    QCOMPARE(b->minimumWidth(), 300);
}

// Takes in the check box as well, once plain and once ticked. The checked column is read only for
// those two rows.
void TestSkins::idleHostStopsPainting_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("checked");
    for (const Member &m : members())
        QTest::newRow(m.name) << QString::fromLatin1(m.name) << false;
    QTest::newRow("FlatCheckBoxSkin") << QStringLiteral("FlatCheckBoxSkin") << false;
    QTest::newRow("FlatCheckBoxSkin ticked") << QStringLiteral("FlatCheckBoxSkin") << true;
}

// Guards against a loop in which painting the host updates a part and that update asks for the
// next paint.
void TestSkins::idleHostStopsPainting()
{
    QFETCH(QString, name);
    QFETCH(bool, checked);
    QWidget *host = nullptr;
    // Handled before the table is searched, because member() would end the run on this name.
    if (name == QLatin1String("FlatCheckBoxSkin")) {
        auto *box = new QCheckBox(QStringLiteral("Remember me"), page());
        box->setChecked(checked);
        page()->layout()->addWidget(box);
        setSkin<FlatCheckBoxSkin>(box);
        box->show();
        host = box;
    } else {
        QPushButton *b = button(QStringLiteral("Next"));
        member(name).make(b);
        host = b;
    }
    QVERIFY(QTest::qWaitForWindowExposed(page()));
    // Lets the first layout and paints finish, so that they are not counted.
    QTest::qWait(50);
    PaintCounter paints(host);
    // A repaint copies the host into the parts; unchanged parts must not ask for another.
    QTest::qWait(300);
    // Up to 3 leaves room for a stray repaint. A host that asked for a new paint after each one
    // would go far past that in 300 ms: at 60 frames a second, about 18.
    QVERIFY2(paints.count <= 3, qPrintable(QString::number(paints.count)));
}

// Each of the four basic states comes twice, unticked and ticked. No row combines over, down and
// disabled with each other.
void TestSkins::checkBoxStates_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("over");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("state");
    QTest::newRow("up") << true << false << false << false << "up";
    QTest::newRow("over") << true << false << true << false << "over";
    QTest::newRow("down") << true << true << false << false << "down";
    QTest::newRow("disabled") << false << false << false << false << "disabled";
    QTest::newRow("upAndSelected") << true << false << false << true << "upAndSelected";
    QTest::newRow("overAndSelected") << true << false << true << true << "overAndSelected";
    QTest::newRow("downAndSelected") << true << true << false << true << "downAndSelected";
    QTest::newRow("disabledAndSelected") << false << false << false << true << "disabledAndSelected";
}

// Brings a box into one state and checks the name, fill and icon together. Fill and icon depend on
// the tick alone, so "down" expects the same pair as "up", and "downAndSelected" the same pair as
// "upAndSelected".
void TestSkins::checkBoxStates()
{
    QFETCH(bool, enabled);
    QFETCH(bool, down);
    QFETCH(bool, over);
    QFETCH(bool, checked);
    QFETCH(QString, state);
    auto *box = new QCheckBox(QStringLiteral("Include My Questions"), page());
    page()->layout()->addWidget(box);
    box->show();
    auto *skin = setSkin<FlatCheckBoxSkin>(box);
    QCOMPARE(skin->states(), (QStringList{"up", "over", "down", "disabled", "upAndSelected", "overAndSelected",
                                          "downAndSelected", "disabledAndSelected"}));
    QCOMPARE(skin->currentState(), QStringLiteral("up"));
    // Taken in the plain up state, as the picture that the label must match in every row.
    const QImage upLabel = skin->labelDisplay()->grab().toImage();

    box->setChecked(checked);
    if (over)
        enter(box);
    if (down)
        QTest::mousePress(box, Qt::LeftButton);
    box->setEnabled(enabled);
    box->grab();
    QCOMPARE(skin->currentState(), state);

    const QColor fill(checked ? FlatCheckBoxSkin::SELECTED_FILL : FlatCheckBoxSkin::UNSELECTED_FILL);
    QCOMPARE(skin->bgFill(), fill);
    // Compares addresses, so the source must be the skin's own member and not an equal copy.
    QCOMPARE(skin->iconSource(), checked ? &skin->buttonIcon_Tick : &skin->buttonIcon_Cross);
    // Full strength in every state: the fill reaches the screen as it is, the label unchanged.
    const QImage image = box->grab().toImage();
    // Three pixels in from the right edge at half height, where plain background is expected:
    // (197, 20) in an image of 200 by 40.
    QCOMPARE(image.pixelColor(image.width() - 3, image.height() / 2), fill);
    QCOMPARE(skin->labelDisplay()->grab().toImage(), upLabel);
    // An opacity effect on either widget would be another way to dim a state, so neither may have
    // one.
    QVERIFY(!skin->graphicsEffect() && !box->graphicsEffect());
    // Ends the press, so that no mouse button is still held when the next row starts.
    if (down)
        QTest::mouseRelease(box, Qt::LeftButton);
}

// Uses real clicks, so the whole path from the mouse to the picture is covered. The second click
// must bring back exactly the first fill and icon.
void TestSkins::tickingTogglesFillAndIcon()
{
    auto *box = new QCheckBox(QStringLiteral("Remember my username"), page());
    page()->layout()->addWidget(box);
    box->show();
    auto *skin = setSkin<FlatCheckBoxSkin>(box);
    const QImage cross = skin->iconDisplay()->pixmap().toImage();
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(box->isChecked());
    QCOMPARE(skin->bgFill(), QColor(FlatCheckBoxSkin::SELECTED_FILL));
    // init() set density 160, so the picture made for 160 is the one expected.
    QCOMPARE(skin->iconDisplay()->pixmap().toImage(), QPixmap(EmbeddedImages::BUTTON_ICON_TICK_160DPI).toImage());
    QVERIFY(skin->iconDisplay()->pixmap().toImage() != cross);
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(!box->isChecked());
    QCOMPARE(skin->bgFill(), QColor(FlatCheckBoxSkin::UNSELECTED_FILL));
    QCOMPARE(skin->iconDisplay()->pixmap().toImage(), cross);
}

// Empties the label and fills it again. The empty label must be hidden and give up its spacing
// too, and the width must come back exactly when the text does.
void TestSkins::emptyCheckBoxLabelTakesNoRoom()
{
    auto *box = new QCheckBox(QStringLiteral("Only show downloaded videos"), page());
    page()->layout()->addWidget(box);
    box->show();
    auto *skin = setSkin<FlatCheckBoxSkin>(box);
    box->grab();
    const int withLabel = skin->sizeHint().width();
    box->setText(QString());
    box->grab();
    QVERIFY(skin->labelDisplay()->isHidden());
    const QSize icon = skin->iconDisplay()->sizeHint();
    // Background and icon alone: the padding either side of the icon and nothing more.
    QCOMPARE(skin->sizeHint().width() - icon.width(), skin->sizeHint().height() - icon.height());
    QCOMPARE(box->minimumSize(), skin->sizeHint());
    box->setText(QStringLiteral("Only show downloaded videos"));
    box->grab();
    QVERIFY(!skin->labelDisplay()->isHidden());
    QCOMPARE(skin->sizeHint().width(), withLabel);
}

// The box is never shown or grabbed, so the icon must follow both the density and setChecked()
// without waiting for a paint.
void TestSkins::checkBoxIconFollowsDensity()
{
    RuntimeDPI::setRuntimeDPI(240);
    auto *box = new QCheckBox(page());
    auto *skin = setSkin<FlatCheckBoxSkin>(box);
    QCOMPARE(skin->iconDisplay()->pixmap().toImage(), QPixmap(EmbeddedImages::BUTTON_ICON_CROSS_240DPI).toImage());
    box->setChecked(true);
    QCOMPARE(skin->iconDisplay()->pixmap().toImage(), QPixmap(EmbeddedImages::BUTTON_ICON_TICK_240DPI).toImage());
}

// Makes a new page for each picture, brings the host into its state, saves the picture and copies
// it to the sheet. Only the button states are checked on the way; the rest is for looking at.
void TestSkins::screenshots()
{
    // One sheet: a row per member, a column per state.
    const QStringList states = {"up", "over", "down", "disabled"};
    const QIcon chevron(DensityImage(EmbeddedImages::BUTTON_ICON_RIGHT_CHEVRON_160DPI,
                                     EmbeddedImages::BUTTON_ICON_RIGHT_CHEVRON_240DPI,
                                     EmbeddedImages::BUTTON_ICON_RIGHT_CHEVRON_320DPI,
                                     EmbeddedImages::BUTTON_ICON_RIGHT_CHEVRON_480DPI)
                            .pixmap());
    QVERIFY(!chevron.isNull());
    const int cellW = 280, cellH = 56;
    // With 4 states, 11 button skins and 2 rows for the check box, the sheet is 1120 by 728
    // pixels.
    QImage sheet(cellW * states.size(), cellH * (members().size() + 2), QImage::Format_ARGB32);
    sheet.fill(QColor(0xF2F2F2));
    QPainter painter(&sheet);
    int row = 0;
    for (const Member &m : members()) {
        for (int col = 0; col < states.size(); ++col) {
            m_page.reset();
            QPushButton *b = button(m.rectsPerBackground == 2 ? QStringLiteral("Previous")
                                                              : QStringLiteral("Remove from My Questions"));
            // The stretch takes up the spare width, so the button keeps its preferred size and
            // does not fill the page.
            static_cast<QHBoxLayout *>(page()->layout())->addStretch();
            b->setIcon(chevron);
            b->setIconSize(QSize(20, 20));
            m.make(b);
            const QString &state = states[col];
            if (state == QLatin1String("over"))
                enter(b);
            else if (state == QLatin1String("down"))
                b->setDown(true);
            else if (state == QLatin1String("disabled"))
                b->setEnabled(false);
            b->grab();
            QCOMPARE(Skin::skinOf(b)->currentState(), state);
            // The grab lets the skin settle the host's size; pending layout requests then have to
            // run before the host is pictured in its place.
            QCoreApplication::processEvents();
            const QImage image = onPage(b);
            image.save(QStringLiteral("%1/%2_%3.png").arg(TestSupport::screenshotFolder(), QLatin1String(m.name), state));
            // Drawn unscaled from the cell's top left corner: column 2 of row 1 starts at (560,
            // 56).
            painter.drawImage(col * cellW, row * cellH, image);
        }
        ++row;
    }
    // The check box: its eight states, then without a label.
    const QStringList boxStates = {"up", "over", "down", "disabled"};
    // The first pass draws the unticked row, the second the ticked one.
    for (int selected = 0; selected < 2; ++selected) {
        for (int col = 0; col < boxStates.size(); ++col) {
            m_page.reset();
            // Column 0 is the up state, so that is where the box without a label appears in both
            // rows.
            auto *box = new QCheckBox(col == 0 ? QString() : QStringLiteral("Include My Questions"), page());
            page()->layout()->addWidget(box);
            static_cast<QHBoxLayout *>(page()->layout())->addStretch();
            box->show();
            auto *skin = setSkin<FlatCheckBoxSkin>(box);
            box->setChecked(selected);
            const QString &state = boxStates[col];
            if (state == QLatin1String("over"))
                enter(box);
            else if (state == QLatin1String("down"))
                box->setDown(true);
            else if (state == QLatin1String("disabled"))
                box->setEnabled(false);
            box->grab();
            QCoreApplication::processEvents();
            const QImage image = onPage(box);
            // Named after the state the skin reports, so ticked and unticked boxes do not
            // overwrite each other's pictures.
            image.save(QStringLiteral("%1/FlatCheckBoxSkin_%2.png").arg(TestSupport::screenshotFolder(), skin->currentState()));
            painter.drawImage(col * cellW, row * cellH, image);
        }
        ++row;
    }
    // Painting has to be finished before the image is saved.
    painter.end();
    QVERIFY(sheet.save(TestSupport::screenshotFolder() + QStringLiteral("/skins_sheet.png")));

    // The same look at density class 240: paddings and icons one and a half times as large.
    RuntimeDPI::setRuntimeDPI(240);
    m_page.reset();
    QPushButton *b = button(QStringLiteral("Next"));
    b->setIcon(QIcon(DensityImage(EmbeddedImages::BUTTON_ICON_RIGHT_CHEVRON_160DPI,
                                  EmbeddedImages::BUTTON_ICON_RIGHT_CHEVRON_240DPI,
                                  EmbeddedImages::BUTTON_ICON_RIGHT_CHEVRON_320DPI,
                                  EmbeddedImages::BUTTON_ICON_RIGHT_CHEVRON_480DPI)
                         .pixmap()));
    // The 20 pixels used at density 160 become 20 * 240 / 160 = 30.
    b->setIconSize(QSize(30, 30));
    setSkin<FlatButtonWithRightIconSkin>(b);
    auto *box = new QCheckBox(QStringLiteral("Include My Questions"), page());
    page()->layout()->addWidget(box);
    static_cast<QHBoxLayout *>(page()->layout())->addStretch();
    box->show();
    setSkin<FlatCheckBoxSkin>(box);
    box->setChecked(true);
    // This first grab and the events after it settle sizes and layout; the second grab is the one
    // that is saved.
    page()->grab();
    QCoreApplication::processEvents();
    QVERIFY(page()->grab().save(TestSupport::screenshotFolder() + QStringLiteral("/skins_240dpi.png")));
}

// The class with Q_OBJECT is declared in a source file and not in a header, so its moc output has
// to be included below.
QTEST_MAIN(TestSkins)
#include "tst_skins.moc"
