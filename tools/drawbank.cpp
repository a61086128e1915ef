// Draws the pictures of the question bank (signs, road markings, signals) as PNGs.
// Usage: plvr_drawbank OUTPUT_FOLDER. Run with QT_QPA_PLATFORM=offscreen.
// Colours and shapes follow the UK conventions: red circles forbid, red triangles warn,
// blue circles order, rectangles inform.
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kSize = 240;
const QColor kRed(0xC8, 0x10, 0x2E);
const QColor kBlue(0x00, 0x5E, 0xB8);
const QColor kBlack(0x1A, 0x1A, 0x1A);
const QColor kWhite(Qt::white);
const QColor kRoad(0x5A, 0x5D, 0x60);
const QColor kYellow(0xF2, 0xC2, 0x00);
const QPointF kCentre(120, 120);

QFont boldFont(qreal pixelSize)
{
    QFont f("DejaVu Sans");
    f.setBold(true);
    f.setPixelSize(qRound(pixelSize));
    return f;
}

// Centred text, shrunk until it fits the box.
void fitText(QPainter &p, const QRectF &box, const QString &text, qreal maxPx, const QColor &colour)
{
    qreal px = maxPx;
    QFont f = boldFont(px);
    while (px > 8) {
        f = boldFont(px);
        const QFontMetricsF fm(f);
        if (fm.horizontalAdvance(text) <= box.width() && fm.height() <= box.height() + 4)
            break;
        px -= 1;
    }
    p.setFont(f);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
}

void redRing(QPainter &p, QPointF c = kCentre, qreal r = 110)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawEllipse(c, r, r);
    p.setBrush(kWhite);
    p.drawEllipse(c, r * 0.8, r * 0.8);
}

void blueDisc(QPainter &p)
{
    p.setPen(QPen(kWhite, 4));
    p.setBrush(kBlue);
    p.drawEllipse(kCentre, 110, 110);
}

void warningTriangle(QPainter &p, qreal top = 20, qreal bottom = 212)
{
    const qreal h = bottom - top;
    const qreal half = h / 1.732;
    const QPolygonF outer{QPointF(120, top), QPointF(120 + half, bottom), QPointF(120 - half, bottom)};
    p.setPen(QPen(kRed, 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kRed);
    p.drawPolygon(outer);
    const qreal inset = 24;
    const qreal t2 = top + inset * 2;
    const qreal b2 = bottom - inset;
    const qreal half2 = (b2 - t2) / 1.732;
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawPolygon(QPolygonF{QPointF(120, t2), QPointF(120 + half2, b2), QPointF(120 - half2, b2)});
}

// Small filled arrowhead pointing in direction (dx, dy) with its tip at `tip`.
void arrowHead(QPainter &p, QPointF tip, QPointF dir, qreal len, qreal halfWidth, const QColor &colour)
{
    const QPointF n(-dir.y(), dir.x());
    const QPointF base = tip - dir * len;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF{tip, base + n * halfWidth, base - n * halfWidth});
}

// Side view of a rigid lorry, cab on the left.
void drawLorry(QPainter &p, const QRectF &box, const QColor &colour)
{
    const qreal w = box.width(), h = box.height();
    const qreal x = box.left(), y = box.top();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // body and cab
    p.drawRect(QRectF(x + w * 0.30, y, w * 0.70, h * 0.72));
    QPainterPath cab;
    cab.moveTo(x + w * 0.27, y + h * 0.18);
    cab.lineTo(x + w * 0.08, y + h * 0.18);
    cab.lineTo(x, y + h * 0.45);
    cab.lineTo(x, y + h * 0.72);
    cab.lineTo(x + w * 0.27, y + h * 0.72);
    cab.closeSubpath();
    p.drawPath(cab);
    // window
    p.setBrush(kWhite);
    QPainterPath win;
    win.moveTo(x + w * 0.23, y + h * 0.26);
    win.lineTo(x + w * 0.10, y + h * 0.26);
    win.lineTo(x + w * 0.04, y + h * 0.42);
    win.lineTo(x + w * 0.23, y + h * 0.42);
    win.closeSubpath();
    p.drawPath(win);
    // wheels
    const qreal r = h * 0.15;
    p.setPen(QPen(kWhite, r * 0.35));
    p.setBrush(colour);
    for (qreal cx : {x + w * 0.14, x + w * 0.70, x + w * 0.86})
        p.drawEllipse(QPointF(cx, y + h * 0.80), r, r);
}

void drawBicycle(QPainter &p, QPointF c, qreal s, const QColor &colour)
{
    const qreal r = s * 0.30;
    const QPointF back(c.x() - s * 0.55, c.y() + s * 0.25);
    const QPointF front(c.x() + s * 0.55, c.y() + s * 0.25);
    const QPointF crank(c.x() - s * 0.08, c.y() + s * 0.25);
    const QPointF seat(c.x() - s * 0.22, c.y() - s * 0.22);
    const QPointF head(c.x() + s * 0.40, c.y() - s * 0.22);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, s * 0.09));
    p.drawEllipse(back, r, r);
    p.drawEllipse(front, r, r);
    p.setPen(QPen(colour, s * 0.08, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF{back, crank, seat, back});
    p.drawPolyline(QPolygonF{crank, head, front});
    p.drawLine(seat, head);
    p.drawLine(seat + QPointF(-s * 0.10, -s * 0.06), seat + QPointF(s * 0.10, -s * 0.06));
    p.drawLine(head, head + QPointF(-s * 0.05, -s * 0.14));
    p.drawLine(head + QPointF(-s * 0.05, -s * 0.14), head + QPointF(-s * 0.18, -s * 0.14));
}

// A red-circle limit sign with a figure inside.
void limitSign(QPainter &p, const QString &figure)
{
    redRing(p);
    fitText(p, QRectF(45, 80, 150, 80), figure, 64, kBlack);
}

void plate(QPainter &p, const QRectF &box, const QString &text)
{
    p.setPen(QPen(kBlack, 4));
    p.setBrush(kWhite);
    p.drawRect(box);
    fitText(p, box.adjusted(8, 4, -8, -4), text, 40, kBlack);
}

struct Picture {
    const char *file;
    std::function<void(QPainter &)> draw;
};

std::vector<Picture> pictures()
{
    return {
        {"sign-max-weight-7-5t.png", [](QPainter &p) { limitSign(p, "7.5T"); }},
        {"sign-weak-bridge-18t.png",
         [](QPainter &p) {
             redRing(p, QPointF(120, 92), 84);
             fitText(p, QRectF(68, 60, 104, 64), "18T", 52, kBlack);
             plate(p, QRectF(30, 186, 180, 46), "Weak bridge");
         }},
        {"sign-no-goods-over-7-5t.png",
         [](QPainter &p) {
             redRing(p, QPointF(120, 92), 84);
             drawLorry(p, QRectF(62, 62, 116, 62), kBlack);
             plate(p, QRectF(62, 186, 116, 46), "7.5T");
         }},
        {"sign-max-height-4-4m.png",
         [](QPainter &p) {
             redRing(p);
             fitText(p, QRectF(50, 92, 140, 56), "4.4m", 52, kBlack);
             arrowHead(p, QPointF(120, 88), QPointF(0, 1), 26, 26, kBlack);
             arrowHead(p, QPointF(120, 152), QPointF(0, -1), 26, 26, kBlack);
         }},
        {"sign-max-width-2-0m.png",
         [](QPainter &p) {
             redRing(p);
             fitText(p, QRectF(74, 92, 92, 56), "2.0m", 40, kBlack);
             arrowHead(p, QPointF(70, 120), QPointF(1, 0), 24, 24, kBlack);
             arrowHead(p, QPointF(170, 120), QPointF(-1, 0), 24, 24, kBlack);
         }},
        {"sign-headroom-warning-4-0m.png",
         [](QPainter &p) {
             warningTriangle(p);
             fitText(p, QRectF(76, 128, 88, 40), "4.0m", 34, kBlack);
             arrowHead(p, QPointF(120, 126), QPointF(0, 1), 20, 18, kBlack);
             arrowHead(p, QPointF(120, 170), QPointF(0, -1), 20, 18, kBlack);
         }},
        {"sign-no-entry.png",
         [](QPainter &p) {
             p.setPen(Qt::NoPen);
             p.setBrush(kRed);
             p.drawEllipse(kCentre, 110, 110);
             p.setBrush(kWhite);
             p.drawRect(QRectF(38, 102, 164, 36));
         }},
        {"sign-stop.png",
         [](QPainter &p) {
             QPolygonF oct;
             for (int i = 0; i < 8; ++i) {
                 const qreal a = (22.5 + 45.0 * i) * 3.14159265358979 / 180.0;
                 oct << QPointF(120 + 110 * std::cos(a), 120 + 110 * std::sin(a));
             }
             p.setPen(QPen(kWhite, 6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
             p.setBrush(kRed);
             p.drawPolygon(oct);
             fitText(p, QRectF(40, 90, 160, 60), "STOP", 60, kWhite);
         }},
        {"sign-give-way.png",
         [](QPainter &p) {
             const QPolygonF outer{QPointF(14, 30), QPointF(226, 30), QPointF(120, 214)};
             p.setPen(QPen(kRed, 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
             p.setBrush(kRed);
             p.drawPolygon(outer);
             p.setPen(Qt::NoPen);
             p.setBrush(kWhite);
             p.drawPolygon(QPolygonF{QPointF(56, 54), QPointF(184, 54), QPointF(120, 165)});
             fitText(p, QRectF(74, 64, 92, 56), "GIVE\nWAY", 24, kBlack);
         }},
        {"sign-national-speed-limit.png",
         [](QPainter &p) {
             p.setPen(QPen(kBlack, 3));
             p.setBrush(kWhite);
             p.drawEllipse(kCentre, 108, 108);
             p.save();
             QPainterPath clip;
             clip.addEllipse(kCentre, 106, 106);
             p.setClipPath(clip);
             p.translate(kCentre);
             p.rotate(-45);
             p.setPen(Qt::NoPen);
             p.setBrush(kBlack);
             p.drawRect(QRectF(-130, -20, 260, 40));
             p.restore();
         }},
        {"sign-turn-left.png",
         [](QPainter &p) {
             blueDisc(p);
             p.setPen(QPen(kWhite, 26, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
             p.setBrush(Qt::NoBrush);
             QPainterPath path;
             path.moveTo(150, 190);
             path.lineTo(150, 110);
             path.lineTo(100, 110);
             p.drawPath(path);
             arrowHead(p, QPointF(52, 110), QPointF(-1, 0), 50, 36, kWhite);
         }},
        {"sign-keep-left.png",
         [](QPainter &p) {
             blueDisc(p);
             // a downward arrow turned a quarter of the way round, so shaft and head share one axis
             p.translate(kCentre);
             p.rotate(45);
             p.setPen(Qt::NoPen);
             p.setBrush(kWhite);
             p.drawRect(QRectF(-13, -80, 26, 100));
             arrowHead(p, QPointF(0, 82), QPointF(0, 1), 64, 38, kWhite);
         }},
        {"sign-unsuitable-hgv.png",
         [](QPainter &p) {
             p.setPen(QPen(kBlack, 5));
             p.setBrush(kWhite);
             p.drawRect(QRectF(10, 30, 220, 180));
             drawLorry(p, QRectF(60, 46, 120, 66), kBlack);
             p.setPen(QPen(kRed, 12, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(62, 124), QPointF(178, 42));
             fitText(p, QRectF(18, 128, 204, 34), "Unsuitable for", 28, kBlack);
             fitText(p, QRectF(18, 164, 204, 36), "HGVs", 32, kBlack);
         }},
        {"sign-cyclists-warning.png",
         [](QPainter &p) {
             warningTriangle(p);
             drawBicycle(p, QPointF(120, 150), 64, kBlack);
         }},
        {"signal-red-cross.png",
         [](QPainter &p) {
             p.setPen(Qt::NoPen);
             p.setBrush(kBlack);
             p.drawRoundedRect(QRectF(10, 10, 220, 220), 12, 12);
             p.setPen(QPen(kRed, 22, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(64, 64), QPointF(176, 176));
             p.drawLine(QPointF(176, 64), QPointF(64, 176));
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(0xFF, 0xB0, 0x00));
             for (QPointF c : {QPointF(30, 30), QPointF(210, 30), QPointF(30, 210), QPointF(210, 210)})
                 p.drawEllipse(c, 10, 10);
         }},
        {"lights-red-amber.png",
         [](QPainter &p) {
             p.fillRect(QRectF(0, 0, kSize, kSize), QColor(0xDD, 0xE8, 0xF0));
             p.setPen(Qt::NoPen);
             p.setBrush(kBlack);
             p.drawRoundedRect(QRectF(76, 8, 88, 224), 14, 14);
             const QColor lit[3] = {QColor(0xE8, 0x1E, 0x1E), QColor(0xFF, 0xA5, 0x00), QColor(0x1E, 0x3A, 0x24)};
             for (int i = 0; i < 3; ++i) {
                 p.setBrush(lit[i]);
                 p.drawEllipse(QPointF(120, 46 + 74 * i), 30, 30);
             }
         }},
        {"marking-box-junction.png",
         [](QPainter &p) {
             p.fillRect(QRectF(0, 0, kSize, kSize), kRoad);
             const QRectF box(30, 30, 180, 180);
             p.setPen(QPen(kYellow, 6));
             p.setBrush(Qt::NoBrush);
             p.drawRect(box);
             p.save();
             p.setClipRect(box);
             for (int k = -180; k <= 180; k += 36) {
                 p.drawLine(QPointF(30 + k, 30), QPointF(210 + k, 210));
                 p.drawLine(QPointF(210 - k, 30), QPointF(30 - k, 210));
             }
             p.restore();
         }},
        {"marking-double-white-solid-near.png",
         [](QPainter &p) {
             p.fillRect(QRectF(0, 0, kSize, kSize), kRoad);
             p.setPen(Qt::NoPen);
             p.setBrush(kWhite);
             // we drive on the left: the line nearer our lane (the left one) is solid
             p.drawRect(QRectF(104, 0, 10, kSize));
             for (int y = 0; y < kSize; y += 48)
                 p.drawRect(QRectF(126, y, 10, 28));
             p.drawRect(QRectF(8, 0, 6, kSize));
             p.drawRect(QRectF(226, 0, 6, kSize));
             // our vehicle in the left lane, travelling up the picture
             p.setBrush(QColor(0x2E, 0x7D, 0x32));
             p.drawRoundedRect(QRectF(40, 150, 40, 72), 6, 6);
             arrowHead(p, QPointF(60, 120), QPointF(0, -1), 22, 14, kWhite);
         }},
        {"marking-zigzag-crossing.png",
         [](QPainter &p) {
             p.fillRect(QRectF(0, 0, kSize, kSize), kRoad);
             p.setPen(Qt::NoPen);
             p.setBrush(kWhite);
             // zebra stripes across the road
             for (int x = 12; x < kSize - 12; x += 36)
                 p.drawRect(QRectF(x, 96, 20, 48));
             // zigzag lines along both kerbs, before and after the crossing
             p.setPen(QPen(kWhite, 5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
             p.setBrush(Qt::NoBrush);
             for (qreal x : {16.0, 212.0}) {
                 for (auto span : {std::pair<qreal, qreal>(0, 84), std::pair<qreal, qreal>(156, 240)}) {
                     QPolygonF zig;
                     bool out = false;
                     for (qreal y = span.first; y <= span.second; y += 12) {
                         zig << QPointF(x + (out ? 12 : 0), y);
                         out = !out;
                     }
                     p.drawPolyline(zig);
                 }
             }
         }},
    };
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    for (const Picture &pic : pictures()) {
        QImage img(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        {
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            pic.draw(p);
        }
        const QString path = out.filePath(QString::fromLatin1(pic.file));
        if (!img.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
