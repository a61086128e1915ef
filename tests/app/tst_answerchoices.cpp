#include "components/ImageCheckBox.h"
#include "components/ImageRadioButton.h"
#include "skins/AnswerIndicatorSkins.h"
#include "skins/SkinParts.h"

#include "PLVRMultipleChoiceQuestions.h"
#include "Paths.h"
#include "RuntimeDPI.h"
#include "Screenshot.h"
#include "TestSupport.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

const QColor kNotChosen(0xFFFFCF);
const QColor kChosen(0xCADFF4);

// A picture the build draws into the shipped images folder, as a screen would name it.
QString bankPictureSource()
{
    const QDir images(QDir(Paths::installFolder()).filePath(QStringLiteral("assets/data/images")));
    const QStringList pictures = images.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    return pictures.isEmpty() ? QString()
                              : PLVRMultipleChoiceQuestions::FOLDER_ASSETS + QStringLiteral("/images/") + pictures.first();
}

std::unique_ptr<AnswerChoiceRow> makeRow(const QString &kind)
{
    if (kind == QLatin1String("radio"))
        return std::make_unique<ImageRadioButton>();
    return std::make_unique<ImageCheckBox>();
}

AnswerIndicatorSkin *skinOf(const AnswerChoiceRow &row)
{
    return qobject_cast<AnswerIndicatorSkin *>(Skin::skinOf(row.indicator()));
}

int selectedChanges(const QSignalSpy &spy)
{
    int count = 0;
    for (const QList<QVariant> &call : spy)
        count += call.at(0).toString() == QLatin1String("selected");
    return count;
}

// Six radio rows in one exclusive group, recoloured together as a question screen does.
struct RadioScreen
{
    QWidget page;
    QButtonGroup group;
    QList<ImageRadioButton *> rows;

    RadioScreen()
    {
        auto *layout = new QVBoxLayout(&page);
        for (int i = 0; i < 6; ++i) {
            auto *row = new ImageRadioButton(&page);
            row->setLabel(QStringLiteral("Answer %1").arg(i + 1));
            row->setGroup(&group);
            layout->addWidget(row);
            rows << row;
        }
        QObject::connect(&group, &QButtonGroup::buttonToggled, &page, [this] {
            for (ImageRadioButton *row : rows)
                row->refreshUI();
        });
        page.resize(RuntimeDPI::toPixels(320), page.sizeHint().height());
        page.show();
    }
    int chosen() const
    {
        for (int i = 0; i < rows.size(); ++i)
            if (rows[i]->selected())
                return i;
        return -1;
    }
};

} // namespace

class TestAnswerChoices : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void backgroundColours_data();
    void backgroundColours();
    void pictureOnlyFromTheImagesFolder_data();
    void pictureOnlyFromTheImagesFolder();
    void radioGroupChoosesOneAndCanShowNone();
    void checkBoxTapsToggleOnce();
    void writesAnnounceOnlyRealChanges_data();
    void writesAnnounceOnlyRealChanges();
    void emptyLabelTakesNoRoom();
    void indicatorPictures_data();
    void indicatorPictures();
    void showTickSwapsTheSkin();
    void disabledOrTapLessRowsIgnoreTaps_data();
    void disabledOrTapLessRowsIgnoreTaps();
    void disabledRowIsGreyed_data();
    void disabledRowIsGreyed();
    void screenshots_data();
    void screenshots();
};

void TestAnswerChoices::init()
{
    RuntimeDPI::setRuntimeDPI(160);
    QVERIFY2(!bankPictureSource().isEmpty(), "the build draws the bank's pictures");
}

void TestAnswerChoices::backgroundColours_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<bool>("clearPicture");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("radio text, not chosen") << "radio" << false << false << false << kNotChosen;
    QTest::newRow("radio text, chosen") << "radio" << false << false << true << kChosen;
    QTest::newRow("radio picture, not chosen") << "radio" << true << false << false << kNotChosen;
    QTest::newRow("radio picture, chosen keeps yellow") << "radio" << true << false << true << kNotChosen;
    QTest::newRow("radio picture cleared, chosen") << "radio" << true << true << true << kChosen;
    QTest::newRow("check text, not chosen") << "check" << false << false << false << kNotChosen;
    QTest::newRow("check text, chosen") << "check" << false << false << true << kChosen;
    QTest::newRow("check picture, not chosen") << "check" << true << false << false << kNotChosen;
    QTest::newRow("check picture, chosen") << "check" << true << false << true << kChosen;
}

void TestAnswerChoices::backgroundColours()
{
    QFETCH(QString, kind);
    QFETCH(bool, picture);
    QFETCH(bool, clearPicture);
    QFETCH(bool, selected);
    QFETCH(QColor, colour);
    auto row = makeRow(kind);
    row->setLabel(QStringLiteral("Answer"));
    if (picture)
        row->setImageSource(bankPictureSource());
    QCOMPARE(row->img()->isHidden(), !picture);
    if (clearPicture)
        row->setImageSource(QString());
    row->setSelected(selected);
    if (kind == QLatin1String("radio")) {
        // A radio row leaves its colour to the screen's refresh.
        QCOMPARE(row->bgColor(), kNotChosen);
        row->refreshUI();
    }
    QCOMPARE(row->bgColor(), colour);
    QCOMPARE(row->bgRect()->fill(), colour);
}

void TestAnswerChoices::pictureOnlyFromTheImagesFolder_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("shown");
    const QString images = PLVRMultipleChoiceQuestions::FOLDER_ASSETS + QStringLiteral("/images/");
    // Each escape names a picture that exists and loads, so only the path rule can refuse it.
    QTest::newRow("a shipped picture") << bankPictureSource() << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("missing file") << images + QStringLiteral("no-such-picture.png") << false;
    QTest::newRow("dot-dot") << images + QStringLiteral("../../images/controls/selectedSmall.gif") << false;
    QTest::newRow("backslashes") << images + QStringLiteral("..\\..\\images\\controls\\selectedSmall.gif") << false;
    QTest::newRow("another assets folder") << QStringLiteral("assets/images/controls/selectedSmall.gif") << false;
    QTest::newRow("absolute path")
        << QDir(Paths::installFolder()).filePath(QStringLiteral("assets/images/controls/selectedSmall.gif")) << false;
}

void TestAnswerChoices::pictureOnlyFromTheImagesFolder()
{
    QFETCH(QString, source);
    QFETCH(bool, shown);
    for (const QString &kind : {QStringLiteral("radio"), QStringLiteral("check")}) {
        auto row = makeRow(kind);
        row->setImageSource(source);
        QCOMPARE(row->imageSource(), source);
        QCOMPARE(!row->img()->isHidden(), shown);
        QCOMPARE(row->img()->pixmap().isNull(), !shown);
    }
}

void TestAnswerChoices::radioGroupChoosesOneAndCanShowNone()
{
    RadioScreen screen;
    QSignalSpy first(screen.rows[0], &AnswerChoiceRow::propertyChange);

    QTest::mouseClick(screen.rows[0]->lbl(), Qt::LeftButton);
    QCOMPARE(screen.chosen(), 0);
    QCOMPARE(selectedChanges(first), 1);
    QCOMPARE(first.last().at(1), QVariant(false));
    QCOMPARE(first.last().at(2), QVariant(true));
    QCOMPARE(screen.rows[0]->bgColor(), kChosen);

    // A tap on the text of the chosen row leaves it chosen.
    QTest::mouseClick(screen.rows[0]->lbl(), Qt::LeftButton);
    QCOMPARE(screen.chosen(), 0);

    // Choosing another clears the first, whose background follows through the refresh.
    QTest::mouseClick(screen.rows[1]->lbl(), Qt::LeftButton);
    QCOMPARE(screen.chosen(), 1);
    QCOMPARE(screen.rows[0]->bgColor(), kNotChosen);
    QCOMPARE(screen.rows[1]->bgColor(), kChosen);

    QTest::mouseClick(screen.rows[2]->indicator(), Qt::LeftButton);
    QCOMPARE(screen.chosen(), 2);
    QCOMPARE(screen.rows[1]->bgColor(), kNotChosen);

    // A tap on the indicator of the chosen row, or beside the text in the answer area, changes nothing.
    QTest::mouseClick(screen.rows[2]->indicator(), Qt::LeftButton);
    QTest::mouseClick(screen.rows[3]->bgRect(), Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(screen.chosen(), 2);

    // A question with no answer chosen: every row written false, although the group is exclusive.
    for (ImageRadioButton *row : screen.rows)
        row->setSelected(false);
    QCOMPARE(screen.chosen(), -1);
    QCOMPARE(screen.group.checkedButton(), nullptr);
    QVERIFY(screen.group.exclusive());
    for (ImageRadioButton *row : screen.rows)
        QCOMPARE(row->bgColor(), kNotChosen);

    // The group stays exclusive afterwards, for writes as for taps.
    screen.rows[4]->setSelected(true);
    screen.rows[5]->setSelected(true);
    QCOMPARE(screen.chosen(), 5);
    QVERIFY(!screen.rows[4]->selected());

    // A row outside any group (auto-exclusive by Qt's default) clears as well.
    ImageRadioButton alone;
    alone.setSelected(true);
    alone.setSelected(false);
    QVERIFY(!alone.selected());
}

void TestAnswerChoices::checkBoxTapsToggleOnce()
{
    QWidget page;
    auto *layout = new QVBoxLayout(&page);
    auto *row = new ImageCheckBox(&page);
    row->setLabel(QStringLiteral("Answer"));
    row->setImageSource(bankPictureSource());
    layout->addWidget(row);
    page.show();
    QSignalSpy spy(row, &AnswerChoiceRow::propertyChange);

    struct Tap
    {
        QWidget *target;
        QPoint at;
    };
    const QList<Tap> taps = {
        {row->lbl(), {}},
        {row->img(), {}},
        {row->indicator(), {}},
        {row->bgRect(), QPoint(2, 2)}, // the answer area beside the text
        {row, QPoint(row->indicator()->geometry().right() + 2, row->height() / 2)}, // between indicator and area
    };
    bool expected = false;
    for (const Tap &tap : taps) {
        const int before = selectedChanges(spy);
        QTest::mouseClick(tap.target, Qt::LeftButton, {}, tap.at);
        expected = !expected;
        QCOMPARE(row->selected(), expected);
        QCOMPARE(selectedChanges(spy), before + 1);
        QCOMPARE(row->bgColor(), expected ? kChosen : kNotChosen);
    }
}

void TestAnswerChoices::writesAnnounceOnlyRealChanges_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("radio") << "radio";
    QTest::newRow("check") << "check";
}

void TestAnswerChoices::writesAnnounceOnlyRealChanges()
{
    QFETCH(QString, kind);
    auto row = makeRow(kind);
    QSignalSpy spy(row.get(), &AnswerChoiceRow::propertyChange);

    row->setSelected(false);
    row->setLabel(QString());
    row->setFontWeight(QStringLiteral("normal"));
    row->setImageSource(bankPictureSource()); // never announced
    QCOMPARE(spy.count(), 0);
    QCOMPARE(row->bgColor(), kNotChosen);

    row->setLabel(QStringLiteral("Mirrors"));
    row->setLabel(QStringLiteral("Mirrors"));
    row->setFontWeight(QStringLiteral("bold"));
    row->setFontWeight(QStringLiteral("bold"));
    row->setSelected(true);
    row->setSelected(true);
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(0), (QList<QVariant>{QStringLiteral("label"), QString(), QStringLiteral("Mirrors")}));
    QCOMPARE(spy.at(1), (QList<QVariant>{QStringLiteral("fontWeight"), QStringLiteral("normal"), QStringLiteral("bold")}));
    QCOMPARE(spy.at(2), (QList<QVariant>{QStringLiteral("selected"), false, true}));
    QCOMPARE(row->fontWeight(), QStringLiteral("bold"));
    QVERIFY(row->lbl()->font().bold());

    if (auto *radio = dynamic_cast<ImageRadioButton *>(row.get())) {
        spy.clear();
        radio->setValue(QStringLiteral("2"));
        radio->setValue(QStringLiteral("2"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0), (QList<QVariant>{QStringLiteral("value"), QString(), QStringLiteral("2")}));
        QCOMPARE(radio->value(), QStringLiteral("2"));
    }
}

void TestAnswerChoices::emptyLabelTakesNoRoom()
{
    for (const QString &kind : {QStringLiteral("radio"), QStringLiteral("check")}) {
        auto row = makeRow(kind);
        row->setImageSource(bankPictureSource());
        row->show();
        const int pictureOnly = row->sizeHint().width();
        row->setLabel(QStringLiteral("A long answer that needs room"));
        QCoreApplication::processEvents(); // layouts catch up on their posted request
        QVERIFY(!row->lbl()->isHidden());
        QVERIFY(row->sizeHint().width() > pictureOnly);
        row->setLabel(QString());
        QCoreApplication::processEvents();
        QVERIFY(row->lbl()->isHidden());
        QCOMPARE(row->sizeHint().width(), pictureOnly);
    }
}

void TestAnswerChoices::indicatorPictures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<qreal>("alpha");
    for (const char *kind : {"radio", "check"}) {
        auto row = [kind](const char *name) -> QTestData & {
            return QTest::addRow("%s %s", kind, name) << QString::fromLatin1(kind);
        };
        row("at rest") << false << true << false << false << "unSelectedSmall.gif" << 1.0;
        row("chosen") << false << true << true << false << "selectedSmall.gif" << 1.0;
        row("pressed") << false << true << false << true << "selectedSmall.gif" << 1.0;
        row("disabled") << false << false << false << false << "unSelectedSmall.gif" << 0.5;
        row("disabled and chosen") << false << false << true << false << "selectedSmallCorrect.gif" << 0.5;
        row("ticked") << true << true << true << false << "selectedSmallCorrect.gif" << 1.0;
        row("ticked, not chosen, pressed") << true << true << false << true << "selectedSmallCorrect.gif" << 1.0;
        row("ticked and disabled") << true << false << false << false << "selectedSmallCorrect.gif" << 0.5;
    }
}

void TestAnswerChoices::indicatorPictures()
{
    QFETCH(QString, kind);
    QFETCH(bool, ticked);
    QFETCH(bool, enabled);
    QFETCH(bool, selected);
    QFETCH(bool, pressed);
    QFETCH(QString, picture);
    QFETCH(qreal, alpha);
    auto row = makeRow(kind);
    row->show();
    row->setShowTick(ticked);
    row->setSelected(selected);
    row->setEnabled(enabled);
    if (pressed)
        QTest::mousePress(row->indicator(), Qt::LeftButton);
    const AnswerIndicatorSkin *skin = skinOf(*row);
    QVERIFY(skin);
    QCOMPARE(QFileInfo(skin->pictureSource()).fileName(), picture);
    QCOMPARE(skin->alpha(), alpha);
    QVERIFY2(!skin->img()->pixmap().isNull(), qPrintable(skin->pictureSource()));
    QCOMPARE(skin->img()->pixmap().size(), QSize(20, 20));
    // The radio skins carry their pictures compiled in; the check-box skins read the install folder.
    const QString expectedSource = kind == QLatin1String("radio")
        ? QStringLiteral(":/controls/") + picture
        : QDir(Paths::installFolder()).filePath(QStringLiteral("assets/images/controls/") + picture);
    QCOMPARE(skin->pictureSource(), expectedSource);
    if (pressed)
        QTest::mouseRelease(row->indicator(), Qt::LeftButton);
}

void TestAnswerChoices::showTickSwapsTheSkin()
{
    ImageRadioButton radio;
    ImageCheckBox check;
    QVERIFY(qobject_cast<ImageRadioButtonSkin *>(skinOf(radio)));
    QVERIFY(qobject_cast<ImageCheckBoxSkin *>(skinOf(check)));
    radio.setShowTick(true);
    check.setShowTick(true);
    QVERIFY(qobject_cast<ImageRadioButtonSkinTicked *>(skinOf(radio)));
    QVERIFY(qobject_cast<ImageCheckBoxSkinTicked *>(skinOf(check)));
    // One skin at a time, and the indicator keeps its selection across the swap.
    check.setSelected(true);
    check.setShowTick(false);
    QVERIFY(qobject_cast<ImageCheckBoxSkin *>(skinOf(check)));
    QCOMPARE(check.indicator()->findChildren<Skin *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    QVERIFY(check.selected());
    QCOMPARE(QFileInfo(skinOf(check)->pictureSource()).fileName(), QStringLiteral("selectedSmall.gif"));
}

void TestAnswerChoices::disabledOrTapLessRowsIgnoreTaps_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("disabled");
    QTest::newRow("radio disabled") << "radio" << true;
    QTest::newRow("radio taps off") << "radio" << false;
    QTest::newRow("check disabled") << "check" << true;
    QTest::newRow("check taps off") << "check" << false;
}

void TestAnswerChoices::disabledOrTapLessRowsIgnoreTaps()
{
    QFETCH(QString, kind);
    QFETCH(bool, disabled);
    QWidget page;
    auto *layout = new QVBoxLayout(&page);
    auto owned = makeRow(kind);
    AnswerChoiceRow *row = owned.release();
    layout->addWidget(row);
    row->setLabel(QStringLiteral("Answer"));
    row->setImageSource(bankPictureSource());
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // As after a reveal: drawn enabled or not, but deaf to the pointer.
    if (disabled)
        row->setEnabled(false);
    else
        row->setAttribute(Qt::WA_TransparentForMouseEvents);
    QVERIFY(row->indicator()->isEnabled() == !disabled);

    for (QWidget *part : {static_cast<QWidget *>(row->lbl()), static_cast<QWidget *>(row->img()), static_cast<QWidget *>(row->indicator())}) {
        const QPoint centre = part->mapTo(&page, part->rect().center());
        QTest::mouseClick(page.windowHandle(), Qt::LeftButton, {}, centre);
        if (disabled)
            QTest::mouseClick(part, Qt::LeftButton);
        QVERIFY2(!row->selected(), part->metaObject()->className());
    }
    if (disabled) {
        // The screen still writes the kept answer.
        row->setSelected(true);
        QVERIFY(row->selected());
    }
}

void TestAnswerChoices::disabledRowIsGreyed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("radio") << QStringLiteral("radio");
    QTest::newRow("check") << QStringLiteral("check");
}

// A disabled row greys its text and its picture, not only its indicator.
void TestAnswerChoices::disabledRowIsGreyed()
{
    QFETCH(QString, kind);
    auto row = makeRow(kind);
    row->setLabel(QStringLiteral("Give way to traffic on the major road"));
    row->setImageSource(bankPictureSource());
    QVERIFY(!row->img()->isHidden());
    row->resize(300, 120);
    row->show();
    QVERIFY(QTest::qWaitForWindowExposed(row.get()));
    // The darkest grey of the text, and the mean grey of the picture, as the row draws them.
    const auto looks = [&row] {
        const QImage shot = row->grab().toImage();
        const auto area = [&](QWidget *part) { return QRect(part->mapTo(row.get(), QPoint()), part->size()); };
        const int darkest = TestSupport::darkestGrey(shot, area(row->lbl()));
        qint64 sum = 0;
        const QRect picture = area(row->img());
        for (int y = picture.top(); y <= picture.bottom(); ++y)
            for (int x = picture.left(); x <= picture.right(); ++x)
                sum += qGray(shot.pixel(x, y));
        return std::pair<int, double>(darkest, double(sum) / qMax(1, picture.width() * picture.height()));
    };
    const auto [enabledInk, enabledPicture] = looks();
    row->setEnabled(false);
    const auto [disabledInk, disabledPicture] = looks();
    QVERIFY2(enabledInk < 0x40 && disabledInk > 0x80, qPrintable(QString("%1, %2").arg(enabledInk).arg(disabledInk)));
    QVERIFY2(disabledPicture > enabledPicture + 10,
             qPrintable(QString("%1, %2").arg(enabledPicture).arg(disabledPicture)));
    row->setEnabled(true);
    QCOMPARE(looks().first, enabledInk);
}

void TestAnswerChoices::screenshots_data()
{
    QTest::addColumn<int>("dpi");
    QTest::newRow("160") << 160;
    QTest::newRow("320") << 320;
}

void TestAnswerChoices::screenshots()
{
    QFETCH(int, dpi);
    RuntimeDPI::setRuntimeDPI(dpi);
    QWidget page;
    page.setAutoFillBackground(true);
    QPalette palette = page.palette();
    palette.setColor(QPalette::Window, Qt::white);
    page.setPalette(palette);
    auto *layout = new QVBoxLayout(&page);
    layout->setContentsMargins(RuntimeDPI::toPixels(10), RuntimeDPI::toPixels(10), RuntimeDPI::toPixels(10),
                               RuntimeDPI::toPixels(10));
    layout->setSpacing(RuntimeDPI::toPixels(8));

    QButtonGroup group;
    QList<ImageRadioButton *> radios;
    connect(&group, &QButtonGroup::buttonToggled, &page, [&radios] {
        for (ImageRadioButton *radio : radios)
            radio->refreshUI();
    });
    auto add = [&](AnswerChoiceRow *row, const QString &text, bool picture, bool selected, bool ticked, bool enabled) {
        layout->addWidget(row);
        row->setLabel(text);
        row->setImageSource(picture ? bankPictureSource() : QString());
        if (auto *radio = qobject_cast<ImageRadioButton *>(row)) {
            // The two text rows share a group, whose changes refresh them; the others stand alone.
            radio->setGroup(picture || ticked || !enabled ? nullptr : &group);
            radios << radio;
        }
        row->setSelected(selected);
        row->setShowTick(ticked);
        row->setEnabled(enabled);
        row->refreshUI();
    };
    const QString text = QStringLiteral("Check the mirrors before moving off from the kerb");
    add(new ImageRadioButton, text, false, false, false, true);
    add(new ImageRadioButton, text, false, true, false, true);
    add(new ImageRadioButton, QString(), true, true, false, true);
    add(new ImageRadioButton, QStringLiteral("Ticked after a reveal"), false, true, true, true);
    add(new ImageRadioButton, QStringLiteral("Disabled"), false, false, false, false);
    add(new ImageRadioButton, QStringLiteral("Disabled and chosen"), false, true, false, false);
    add(new ImageCheckBox, text, false, false, false, true);
    add(new ImageCheckBox, text, false, true, false, true);
    add(new ImageCheckBox, QStringLiteral("Picture answer"), true, true, false, true);
    add(new ImageCheckBox, QStringLiteral("Ticked after a reveal"), false, true, true, true);
    add(new ImageCheckBox, QStringLiteral("Disabled"), false, false, false, false);
    add(new ImageCheckBox, QStringLiteral("Disabled and chosen"), false, true, false, false);
    layout->addStretch();
    const int width = RuntimeDPI::toPixels(320);
    page.resize(width, page.heightForWidth(width) > 0 ? page.heightForWidth(width) : page.sizeHint().height());
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    const QString file = TestSupport::screenshotPath(QStringLiteral("answerchoices_%1dpi.png").arg(dpi));
    const QImage image = page.grab().toImage();
    QVERIFY(image.save(file));
    // The chosen text rows show their blue, the picture radio row keeps yellow.
    QCOMPARE(radios[1]->bgColor(), kChosen);
    QCOMPARE(radios[2]->bgColor(), kNotChosen);
    const QPoint probe = radios[1]->bgRect()->mapTo(&page, QPoint(RuntimeDPI::toPixels(4), RuntimeDPI::toPixels(4)));
    QCOMPARE(QColor(image.pixel(probe)), kChosen);
}

QTEST_MAIN(TestAnswerChoices)
#include "tst_answerchoices.moc"
