// Draws the app's own pictures: icons from the Font Awesome font (an open font) and the
// full-screen pictures with a simple lorry-on-the-road motif.
//   plvr_drawicons embedded <outdir> <font>   pictures compiled into the app
//   plvr_drawicons files <outdir> <font>      the packaged icon files (button-icons)
//   plvr_drawicons controls <outdir> <font>   the answer indicators, as PNGs the build turns into GIFs
//   plvr_drawicons lessons <outdir> <font> <database>
//                                             the thumbnails of the bank's lesson videos
#include "Paths.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <sqlite3.h>

#include <cmath>
#include <cstdio>

namespace {

// Set once in main from the font file given on the command line, before a draw mode runs.
// glyphImage reads it for each icon, so it must hold a loaded family by then; the text of the
// full-screen pictures and thumbnails does not depend on it.
QString g_iconFamily;

struct Family
{
    // Stem of the output file: BUTTON_ICON_TICK becomes BUTTON_ICON_TICK_240DPI.png.
    const char *name;
    char16_t glyph;
    // Side of the square in pixels at 160 DPI; sizeAt turns it into the side at each other
    // density.
    int size160;
    // Written as plain RRGGBB with a zero top byte. QColor's QRgb constructor ignores that byte
    // and makes the colour opaque, so these values must go through QColor before they are painted
    // with.
    QRgb colour;
};

const QRgb WHITE = 0xFFFFFF;

// The icons compiled in, each drawn at 1, 1.5, 2 and 3 times its 160-DPI size.
const Family kIconFamilies[] = {
    {"BUTTON_ICON_SETTINGS", 0xf013, 20, WHITE},
    {"BUTTON_ICON_SETTINGS_SMALL", 0xf013, 15, WHITE},
    {"BUTTON_ICON_WARNING_SMALL", 0xf071, 15, 0xFFCC00},
    {"BUTTON_ICON_TICK", 0xf00c, 20, WHITE},
    {"BUTTON_ICON_CROSS", 0xf00d, 20, WHITE},
    {"BUTTON_ICON_MINUS", 0xf068, 20, WHITE},
    {"BUTTON_ICON_PLUS", 0xf067, 20, WHITE},
    {"BUTTON_ICON_LEFT_CHEVRON", 0xf053, 20, WHITE},
    {"BUTTON_ICON_RIGHT_CHEVRON", 0xf054, 20, WHITE},
    {"BUTTON_ICON_DOWNLOAD", 0xf019, 20, WHITE},
    {"BUTTON_ICON_DOWNLOAD_ALL", 0xf0ed, 20, WHITE},
    {"BUTTON_ICON_DOWNLOAD_CANCEL", 0xf05e, 20, WHITE},
    {"BUTTON_ICON_DOWNLOAD_CANCEL_ALL", 0xf057, 20, WHITE},
    {"BUTTON_ICON_DOWNLOAD_DELETE", 0xf014, 20, WHITE},
    {"BUTTON_ICON_DOWNLOAD_DELETE_ALL", 0xf1f8, 20, WHITE},
    {"LIST_ITEM_RIGHT_ARROW", 0xf054, 20, 0x848484},
};

// Icons of the Other Apps list: a white symbol on a coloured tile, 160, 240 and 320 DPI.
struct OtherApp
{
    const char *name;
    char16_t glyph;
    QRgb tile;
};
const OtherApp kOtherApps[] = {
    {"OTHER_APPS_HAZARD_PERCEPTION", 0xf06e, 0x7B3FA0},
    {"OTHER_APPS_CAR", 0xf1b9, 0x1E6FB8},
    {"OTHER_APPS_MOTORCYCLE", 0xf21c, 0xD35400},
    {"OTHER_APPS_LORRY", 0xf0d1, 0x2E8B57},
    {"OTHER_APPS_BUS", 0xf207, 0xC0392B},
    {"OTHER_APPS_ADI", 0xf19d, 0x34495E},
};

// Tab icons, a normal and a selected form each.
struct Tab
{
    const char *name;
    char16_t glyph;
};
const Tab kTabs[] = {
    {"TAB_HOME", 0xf015},        {"TAB_LOGIN", 0xf090},        {"TAB_SIGN_UP", 0xf234},
    {"TAB_OTHER_APPS", 0xf00a},  {"TAB_SA_HOME", 0xf080},      {"TAB_SA_LEARN", 0xf144},
    {"TAB_SA_TOPIC_TESTS", 0xf0ca}, {"TAB_SA_MOCK_TESTS", 0xf017},
};
const QRgb TAB_NORMAL = 0x9AA5B1;
const QRgb TAB_SELECTED = 0xF5B700;

// The densities of every icon except the Other Apps tiles, which have their own shorter list in
// drawEmbedded.
const int kDensities[] = {160, 240, 320, 480};

// Pixel size at a density, rounded down. Multiplying before dividing matters: 15 * 240 / 160 is
// 3600 / 160 = 22, while 240 / 160 taken first would be cut to 1 and give 15.
int sizeAt(int size160, int dpi)
{
    return size160 * dpi / 160; // 15 at 240 DPI is 22, as the file names have it
}

// Writes one picture and reports a failure on stderr, returning false so that callers can collect
// the result and carry on. The folder must already exist, as main arranges.
bool save(const QImage &image, const QString &dir, const QString &name)
{
    const QString file = QDir(dir).filePath(name);
    // The format is named outright, so the data is PNG whatever extension the name has; in lessons
    // mode the name comes from the database.
    if (!image.save(file, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    return true;
}

// One glyph centred in a transparent square of `size` pixels.
QImage glyphImage(char16_t glyph, int size, QColor colour, double fill = 0.92)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(g_iconFamily);
    // Starts the glyph near its final size: for a 20 pixel square int(18.4) gives 18. qMax keeps
    // the size valid, since a font's pixel size must be above zero.
    font.setPixelSize(qMax(1, int(size * fill)));
    p.setFont(font);
    p.setPen(colour);
    // Centre the glyph's own ink, not its advance box, so small icons sit straight.
    const QString text = QString(QChar(glyph));
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    // Only ever shrinks, because of the 1.0: a glyph whose ink is wider or taller than the allowed
    // share of the square is brought down to fit, and a smaller one keeps its size. One factor for
    // both directions keeps its proportions.
    const double scale = qMin(1.0, qMin(size * fill / ink.width(), size * fill / ink.height()));
    // QPainter applies the last transform first: the ink centre moves to the origin, is scaled
    // there, then moves to the middle of the square. In another order the scale would also move
    // the glyph off centre.
    p.translate(size / 2.0, size / 2.0);
    p.scale(scale, scale);
    p.translate(-ink.center());
    p.fillPath(path, colour);
    return image;
}

// The help icon: a "?" cut out of a disc that fills the whole square, its mark drawn from a
// bold text face so that it stays readable at the 15 pixels of the 160 DPI design.
QImage helpIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(0, 0, size, size));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // Any large size would do here, as only the outline is used and it is scaled to the icon
    // below.
    font.setPixelSize(100);
    QPainterPath mark;
    mark.addText(0, 0, font, QStringLiteral("?"));
    const QRectF ink = mark.boundingRect();
    // The mark takes 68% of the disc's height, whatever the face's own metrics are: 10.2 pixels in
    // a 15 pixel icon.
    const double scale = size * 0.68 / ink.height();
    p.translate(size / 2.0, size / 2.0);
    p.scale(scale, scale);
    p.translate(-ink.center());
    // Clear erases what the path covers instead of painting over it, so the black passed to
    // fillPath never shows. This needs the image's alpha channel; the background then shows
    // through the mark.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillPath(mark, Qt::black);
    return image;
}

// A white disc with a grey rim, filling the square edge to edge.
QImage grabHandle(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The rim is a tenth of the size but never under one pixel, so it stays visible on a small
    // handle.
    const double ring = qMax(1.0, size / 10.0);
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), ring));
    p.setBrush(Qt::white);
    // A pen is centred on the outline, so the ellipse is inset by half the rim to keep the rim
    // inside the image. At 20 pixels the rim is 2, the ellipse runs from 1 to 19 and the painted
    // edge from 0 to 20.
    p.drawEllipse(QRectF(ring / 2, ring / 2, size - ring, size - ring));
    return image;
}

// A rounded tile with a white glyph from glyphImage centred on it. At 48 pixels the symbol's
// square is int(29.76) = 29, placed 9.5 pixels in from each side; inside it the glyph keeps
// glyphImage's own margin as well.
QImage tileImage(char16_t glyph, int size, QColor tile)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(0, 0, size, size), size * 0.18, size * 0.18);
    const QImage symbol = glyphImage(glyph, int(size * 0.62), Qt::white);
    p.drawImage(QPointF((size - symbol.width()) / 2.0, (size - symbol.height()) / 2.0), symbol);
    return image;
}

// A box lorry facing right, drawn in a `w`-wide box whose wheels stand on `base`: body and cab
// share one chassis, so they read as one vehicle.
void drawLorry(QPainter &p, double x, double base, double w, QColor body, QColor cab)
{
    // Every measure is a share of `w`, so the lorry keeps its shape at any size. With w = 100 the
    // body is 70 by 45, the wheels are 12 across and the cab ends at x + 100. The painter is left
    // with no pen and a dark brush, so a caller must set its own pen before drawing text.
    const double h = w * 0.45;
    const double wheel = w * 0.12;
    const double bodyW = w * 0.7;
    // Half a wheel above `base`, so that the bottom of each wheel touches it.
    const double axle = base - wheel * 0.5;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2A, 0x2A, 0x2A));
    // The chassis is drawn first and reaches slightly above the body's lower edge: with w = 100
    // its top is 4.2 above the axle and the body ends 3.6 above it, which leaves no gap between
    // them.
    p.drawRect(QRectF(x + w * 0.02, axle - wheel * 0.35, w * 0.96, wheel * 0.45));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(x, axle - wheel * 0.3 - h, bodyW, h), w * 0.02, w * 0.02);
    p.setBrush(cab);
    QPainterPath c;
    // A sliver of 0.8% of the width is left between body and cab, so they show as two parts above
    // the chassis.
    const double cx = x + bodyW + w * 0.008;
    const double top = axle - wheel * 0.3 - h * 0.8;
    c.moveTo(cx, axle);
    c.lineTo(cx, top);
    c.lineTo(cx + w * 0.17, top);
    // The windscreen slope: the roof stops short of the front, and the edge drops by 35% of `h` to
    // the full width before going straight down.
    c.lineTo(x + w, top + h * 0.35);
    c.lineTo(x + w, axle);
    c.closeSubpath();
    p.drawPath(c);
    p.setBrush(QColor(0xCF, 0xE8, 0xF7));
    p.drawRect(QRectF(cx + w * 0.04, top + h * 0.1, w * 0.12, h * 0.25));
    // Wheels come last, so they cover the lower edges of body, cab and chassis. Three stand under
    // the body and one under the cab.
    p.setBrush(QColor(0x22, 0x22, 0x22));
    for (double wx : {x + w * 0.1, x + w * 0.25, x + w * 0.55, x + w * 0.86})
        p.drawEllipse(QPointF(wx, axle), wheel / 2, wheel / 2);
}

// The largest pixel size up to `size` at which `text` fits in `width`.
void fitWidth(QFont &font, const QString &text, int size, double width)
{
    // Tries each size downwards, so the first that fits is the largest. The font must already have
    // its family and weight, since both change the measured width; setting bold afterwards could
    // make the text overflow.
    for (; size > 6; --size) {
        font.setPixelSize(size);
        if (QFontMetricsF(font).horizontalAdvance(text) <= width)
            return;
    }
    // Nothing above 6 fitted, so the size is now 6 and the text may still be wider than `width`. A
    // starting size of 6 or less arrives here at once and is used unmeasured.
    font.setPixelSize(size);
}

// The home and landing picture for any shape of screen, on a coloured landscape or on plain white.
// Positions are shares of the width and height, while text sizes follow the shorter side so that
// they suit both orientations.
QImage fullScreen(int w, int h, bool white)
{
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double horizon = h * 0.55;
    // A new QImage holds undefined pixels, so both branches lay down a background before anything
    // else is drawn.
    if (white) {
        image.fill(Qt::white);
    } else {
        QLinearGradient sky(0, 0, 0, horizon);
        sky.setColorAt(0, QColor(0x12, 0x3A, 0x6B));
        sky.setColorAt(1, QColor(0x6F, 0xA8, 0xDC));
        p.fillRect(QRectF(0, 0, w, horizon), sky);
        p.fillRect(QRectF(0, horizon, w, h - horizon), QColor(0x4E, 0x8B, 0x3A));
    }
    // The road runs from the bottom edge to a vanishing point on the horizon.
    const QColor tarmac = white ? QColor(0xD5, 0xD8, 0xDC) : QColor(0x3C, 0x40, 0x44);
    // Half-widths of the road at the horizon and at the bottom edge. The near one is over half the
    // picture, so the tarmac runs off both sides at the bottom and is clipped there.
    const double farHalf = w * 0.02, nearHalf = w * 0.55;
    QPainterPath road;
    road.moveTo(w * 0.5 - farHalf, horizon);
    road.lineTo(w * 0.5 + farHalf, horizon);
    road.lineTo(w * 0.5 + nearHalf, h);
    road.lineTo(w * 0.5 - nearHalf, h);
    road.closeSubpath();
    p.fillPath(road, tarmac);
    const QColor line = white ? QColor(0xF5, 0xB7, 0x00) : QColor(0xF2, 0xF2, 0xF2);
    for (int i = 0; i < 8; ++i) {
        // Perspective for the centre line: each of the 8 steps is half dash and half gap, and the
        // power 1.6 squeezes them together near the horizon. With h = 960 the road is 432 pixels
        // high; the first dash covers t from 0 to 0.012, about 5 pixels, and the last from 0.808
        // to 0.902, about 41.
        const double t0 = std::pow(i / 8.0, 1.6), t1 = std::pow((i + 0.5) / 8.0, 1.6);
        const double y0 = horizon + (h - horizon) * t0, y1 = horizon + (h - horizon) * t1;
        // The dash widens along with its distance down the road, from 0.4% of the width at the
        // horizon towards 2.8% at the bottom.
        const double half0 = w * 0.002 + w * 0.012 * t0, half1 = w * 0.002 + w * 0.012 * t1;
        QPainterPath dash;
        dash.moveTo(w * 0.5 - half0, y0);
        dash.lineTo(w * 0.5 + half0, y0);
        dash.lineTo(w * 0.5 + half1, y1);
        dash.lineTo(w * 0.5 - half1, y1);
        dash.closeSubpath();
        p.fillPath(dash, line);
    }
    const double side = qMin(w, h);
    // Centred on the road and narrower than the tarmac where its wheels stand.
    const double depth = 0.72;
    // The wheels stand 72% of the way down the road, and the road's half-width there is
    // interpolated between its two ends. At 640 by 960 the base is at 839 and the half-width is
    // 257.
    const double base = horizon + (h - horizon) * depth;
    const double roadHalf = farHalf + (nearHalf - farHalf) * depth;
    // The smallest of three limits: 60% of the width, 45% of the height, and 80% of the road's
    // full width at the wheels. At 640 by 960 these are 384, 432 and 411, so 384 is used; at 960
    // by 640 the height limit of 288 decides.
    const double lorryW = qMin(qMin(w * 0.6, h * 0.45), roadHalf * 1.6);
    drawLorry(p, w * 0.5 - lorryW / 2, base, lorryW,
              white ? QColor(0x1E, 0x6F, 0xB8) : QColor(0xF5, 0xB7, 0x00),
              white ? QColor(0x12, 0x3A, 0x6B) : QColor(0xC0, 0x39, 0x2B));

    const QColor ink = white ? QColor(0x12, 0x3A, 0x6B) : QColor(Qt::white);
    QFont title(QStringLiteral("DejaVu Sans"));
    title.setBold(true);
    fitWidth(title, QStringLiteral("LGV Theory Test"), int(side * 0.11), w * 0.88);
    p.setFont(title);
    p.setPen(ink);
    const QRectF titleBox(0, h * 0.08, w, side * 0.16);
    p.drawText(titleBox, Qt::AlignCenter, QStringLiteral("LGV Theory Test"));
    QFont sub(QStringLiteral("DejaVu Sans"));
    // Starts from a smaller size than the title and is narrowed separately, as this longer line
    // reaches the width limit sooner. Its box begins where the title's box ends, so the two cannot
    // share a row.
    fitWidth(sub, QStringLiteral("Multiple choice questions for lorry drivers"), int(side * 0.05), w * 0.9);
    p.setFont(sub);
    p.drawText(QRectF(0, titleBox.bottom(), w, side * 0.08), Qt::AlignCenter,
               QStringLiteral("Multiple choice questions for lorry drivers"));
    return image;
}

// Draws the whole compiled-in set. `ok &=` always evaluates its right side, so one failed file
// does not stop the others, yet the result is false if any failed.
bool drawEmbedded(const QString &dir)
{
    bool ok = true;
    for (const Family &f : kIconFamilies)
        for (int dpi : kDensities)
            ok &= save(glyphImage(f.glyph, sizeAt(f.size160, dpi), QColor(f.colour)), dir,
                       QStringLiteral("%1_%2DPI.png").arg(QLatin1String(f.name)).arg(dpi));
    // The help icon has its own drawing function and so is not in kIconFamilies; it uses the same
    // 15 pixel base as the small icons, giving 15, 22, 30 and 45.
    for (int dpi : kDensities)
        ok &= save(helpIcon(sizeAt(15, dpi)), dir, QStringLiteral("BUTTON_ICON_HELP_%1DPI.png").arg(dpi));
    for (int dpi : kDensities)
        ok &= save(grabHandle(sizeAt(20, dpi)), dir, QStringLiteral("TIMELINE_GRAB_HANDLE_%1DPI.png").arg(dpi));
    for (const OtherApp &a : kOtherApps)
        for (int dpi : {160, 240, 320})
            ok &= save(tileImage(a.glyph, sizeAt(48, dpi), QColor(a.tile)), dir,
                       QStringLiteral("%1_%2DPI.png").arg(QLatin1String(a.name)).arg(dpi));
    for (const Tab &t : kTabs)
        for (int dpi : kDensities) {
            // 26, 39, 52 and 78 pixels. Both forms use the same glyph and size and differ only in
            // colour, so a tab does not shift when it is selected.
            const int size = sizeAt(26, dpi);
            ok &= save(glyphImage(t.glyph, size, QColor(TAB_NORMAL)), dir,
                       QStringLiteral("%1_%2DPI.png").arg(QLatin1String(t.name)).arg(dpi));
            ok &= save(glyphImage(t.glyph, size, QColor(TAB_SELECTED)), dir,
                       QStringLiteral("%1_SELECTED_%2DPI.png").arg(QLatin1String(t.name)).arg(dpi));
        }
    // Three screen shapes, each upright and on its side. The coloured picture is saved under both
    // the home and landing names, the white one under the landing name only.
    const QSize sizes[] = {{640, 960}, {960, 640}, {640, 1136}, {1136, 640}, {768, 1024}, {1024, 768}};
    for (const QSize &s : sizes) {
        const QString suffix = QStringLiteral("%1W_%2H").arg(s.width()).arg(s.height());
        ok &= save(fullScreen(s.width(), s.height(), false), dir, QStringLiteral("HOME_VIEW_") + suffix + QStringLiteral(".png"));
        ok &= save(fullScreen(s.width(), s.height(), false), dir, QStringLiteral("LANDING_PAGE_") + suffix + QStringLiteral(".png"));
        ok &= save(fullScreen(s.width(), s.height(), true), dir, QStringLiteral("LANDING_PAGE_") + suffix + QStringLiteral("_WHITE.png"));
    }
    // The extra-wide size has just two files: a coloured home view and a white landing page.
    ok &= save(fullScreen(2048, 768, false), dir, QStringLiteral("HOME_VIEW_2048W_768H.png"));
    ok &= save(fullScreen(2048, 768, true), dir, QStringLiteral("LANDING_PAGE_2048W_768H_WHITE.png"));
    return ok;
}

// The packaged icon files: stem, pixel size, "0", colour, "none".
bool drawFiles(const QString &dir)
{
    struct FileIcon
    {
        const char *stem;
        char16_t glyph;
        int size160;
        QRgb colour;
    };
    const FileIcon icons[] = {
        {"fa-chevron-right", 0xf054, 20, 0x848484},
        {"fa-question-circle", 0xf059, 15, 0x000000},
    };
    bool ok = true;
    for (const FileIcon &i : icons)
        for (int dpi : kDensities) {
            const int size = sizeAt(i.size160, dpi);
            // The colour is written as six hex digits padded with zeros, so black gives 000000.
            // This relies on the table's zero top byte; an alpha value there would make eight
            // digits. At 240 DPI the second entry becomes fa-question-circle_22_0_000000_none.png.
            const QString name = QStringLiteral("%1_%2_0_%3_none.png")
                                     .arg(QLatin1String(i.stem))
                                     .arg(size)
                                     .arg(i.colour, 6, 16, QLatin1Char('0'));
            ok &= save(glyphImage(i.glyph, size, QColor(i.colour)), dir, name);
        }
    return ok;
}

// The answer indicators: a ring when not chosen, a ring with a dot when chosen, a green disc
// with a tick for the correct answer. Drawn three times the 20-unit size they are shown at, so
// they stay smooth when scaled down; GIF keeps only on/off transparency.
bool drawControls(const QString &dir)
{
    const int size = 60;
    const double ring = 6;
    // Leaves a one pixel margin around the finished ring: the ellipse runs from 4 to 56, and half
    // the 6 pixel pen takes the painted edge to 1 and 59. The green disc below has the same outer
    // edge, so the indicators do not change size when swapped.
    const QRectF circle(ring / 2 + 1, ring / 2 + 1, size - ring - 2, size - ring - 2);
    auto canvas = [size]() {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        return image;
    };

    // Each indicator is painted in its own block, so its painter is destroyed, and painting
    // finished, before the image is saved.
    QImage unselected = canvas();
    {
        QPainter p(&unselected);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0x8A, 0x8A, 0x8A), ring));
        p.setBrush(Qt::white);
        p.drawEllipse(circle);
    }
    QImage selected = canvas();
    {
        QPainter p(&selected);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0x1E, 0x6F, 0xB8), ring));
        p.setBrush(Qt::white);
        p.drawEllipse(circle);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1E, 0x6F, 0xB8));
        // The dot's radius is 13.2 and the inside of the ring's is 23, which leaves a clear white
        // band between them.
        p.drawEllipse(QPointF(size / 2.0, size / 2.0), size * 0.22, size * 0.22);
    }
    QImage correct = canvas();
    {
        QPainter p(&correct);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2E, 0x9E, 0x3E));
        p.drawEllipse(QRectF(1, 1, size - 2, size - 2));
        const QImage tick = glyphImage(0xf00c, int(size * 0.6), Qt::white);
        p.drawImage(QPointF((size - tick.width()) / 2.0, (size - tick.height()) / 2.0), tick);
    }
    // A single & evaluates all three calls, so every file is attempted even after a failure; &&
    // would stop at the first.
    return save(unselected, dir, QStringLiteral("unSelectedSmall.png")) &
           save(selected, dir, QStringLiteral("selectedSmall.png")) &
           save(correct, dir, QStringLiteral("selectedSmallCorrect.png"));
}

// A lesson video's thumbnail: the lorry on its road under the video's title, a play mark in
// the middle, and its number in the topic in a corner.
QImage lessonThumbnail(int w, int h, const QString &title, int sequence)
{
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double horizon = h * 0.5;
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, QColor(0x12, 0x3A, 0x6B));
    sky.setColorAt(1, QColor(0x6F, 0xA8, 0xDC));
    p.fillRect(QRectF(0, 0, w, horizon), sky);
    p.fillRect(QRectF(0, horizon, w, h - horizon), QColor(0x4E, 0x8B, 0x3A));
    QPainterPath road;
    road.moveTo(w * 0.46, horizon);
    road.lineTo(w * 0.54, horizon);
    road.lineTo(w * 0.95, h);
    road.lineTo(w * 0.05, h);
    road.closeSubpath();
    p.fillPath(road, QColor(0x3C, 0x40, 0x44));
    const double lorryW = w * 0.42;
    // The lorry spans 8% to 50% of the width, which leaves the right side of the road for the play
    // mark centred at 72%.
    drawLorry(p, w * 0.08, h * 0.9, lorryW, QColor(0xF5, 0xB7, 0x00), QColor(0xC0, 0x39, 0x2B));

    const double side = qMin(w, h);
    const QImage play = glyphImage(0xf144, int(side * 0.34), QColor(255, 255, 255, 230));
    p.drawImage(QPointF(w * 0.72 - play.width() / 2.0, h * 0.62 - play.height() / 2.0), play);

    // A translucent dark band over the sky, drawn after the scenery and before the text, so the
    // white title stands out from the gradient.
    p.fillRect(QRectF(0, 0, w, h * 0.3), QColor(0, 0, 0, 110));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // A long title shrinks to fit 90% of the width, but not below 6 pixels. At 160 by 90 the
    // search starts at 12, at 640 by 360 at 50.
    fitWidth(font, title, int(h * 0.14), w * 0.9);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, w, h * 0.3), Qt::AlignCenter, title);

    const double badge = side * 0.2;
    // Placed 1.2 badge widths from the right and bottom edges, which leaves a margin of a fifth of
    // the badge. At 160 by 90 the badge is 18 pixels and the margin 3.6.
    const QRectF badgeBox(w - badge * 1.2, h - badge * 1.2, badge, badge);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x12, 0x3A, 0x6B));
    p.drawEllipse(badgeBox);
    QFont number(QStringLiteral("DejaVu Sans"));
    number.setBold(true);
    number.setPixelSize(qMax(6, int(badge * 0.6)));
    p.setFont(number);
    p.setPen(Qt::white);
    p.drawText(badgeBox, Qt::AlignCenter, QString::number(sequence));
    return image;
}

// A file name that stays in its folder.
// Both thumbnails of every lesson video of the shipped bank, under their stored names.
bool drawLessons(const QString &dir, const QString &database)
{
    sqlite3 *db = nullptr;
    // Read-only also means a missing database is an error and not created empty.
    if (sqlite3_open_v2(database.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(database));
        // SQLite usually hands back a handle even when opening fails, and it must still be closed;
        // closing a null one does nothing.
        sqlite3_close(db);
        return false;
    }
    sqlite3_stmt *stmt = nullptr;
    const char *sql = "SELECT title, sequenceNumber, thumbnailSmallUrl, thumbnailLargeUrl FROM lessonVideos ORDER BY id";
    bool ok = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK;
    // Copies the column into a QString, as SQLite's pointer lasts only until the next step. An SQL
    // NULL arrives as a null pointer and becomes an empty string, which the loop below skips as a
    // thumbnail name.
    auto text = [&stmt](int column) {
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, column)));
    };
    // `ok` is part of the condition, so a failure ends the run after the current video: its other
    // thumbnail is still tried, but no further row is read.
    while (ok && sqlite3_step(stmt) == SQLITE_ROW) {
        const QString title = text(0);
        const int sequence = sqlite3_column_int(stmt, 1);
        const struct
        {
            QString name;
            QSize size;
        } thumbnails[] = {{text(2), QSize(160, 90)}, {text(3), QSize(640, 360)}};
        for (const auto &t : thumbnails) {
            if (t.name.isEmpty())
                continue;
            // Must come before save: QDir::filePath returns an absolute name unchanged, so the
            // output folder alone does not decide where a stored name leads.
            if (!Paths::isPlainFileName(t.name)) {
                std::fprintf(stderr, "not a plain file name: %s\n", qPrintable(t.name));
                ok = false;
                continue;
            }
            ok &= save(lessonThumbnail(t.size.width(), t.size.height(), title, sequence), dir, t.name);
        }
    }
    // A null statement means the prepare failed and the loop never ran. The message has to be
    // fetched before the database is closed, as it belongs to the connection.
    if (!stmt)
        std::fprintf(stderr, "cannot read the lesson videos: %s\n", sqlite3_errmsg(db));
    // Finalized before the close, since sqlite3_close refuses a connection with open statements.
    // Finalizing a null statement does nothing.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    // Needed before fonts can be loaded or text drawn. It also takes the options it knows, such as
    // -platform, out of argc and argv, so the arguments are counted after it.
    QGuiApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // The count includes the program's name. With no arguments the mode is empty and 1 differs
    // from 4, so the usage text is shown; past this check argv[3] exists, and argv[4] too in
    // lessons mode.
    if (argc != (mode == QLatin1String("lessons") ? 5 : 4)) {
        std::fprintf(stderr, "usage: %s embedded|files|controls <outdir> <font file>\n"
                             "       %s lessons <outdir> <font file> <database>\n", argv[0], argv[0]);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[2]);
    const int id = QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[3]));
    // Loading gives -1 on failure. The family list is checked as well, because first() on an empty
    // list is not allowed.
    if (id < 0 || QFontDatabase::applicationFontFamilies(id).isEmpty()) {
        std::fprintf(stderr, "cannot load the icon font %s\n", argv[3]);
        return 1;
    }
    g_iconFamily = QFontDatabase::applicationFontFamilies(id).first();
    // Creates missing parent folders too and accepts one that is already there.
    QDir().mkpath(dir);
    bool ok = false;
    if (mode == QLatin1String("embedded"))
        ok = drawEmbedded(dir);
    else if (mode == QLatin1String("files"))
        ok = drawFiles(dir);
    else if (mode == QLatin1String("controls"))
        ok = drawControls(dir);
    else if (mode == QLatin1String("lessons"))
        ok = drawLessons(dir, QString::fromLocal8Bit(argv[4]));
    else
        std::fprintf(stderr, "unknown mode %s\n", argv[1]);
    // 0 when every picture was written, 1 when loading, reading or writing failed or the mode is
    // unknown; wrong argument counts returned 2 above.
    return ok ? 0 : 1;
}
