// Draws every picture the program carries: the four board squares, the wood
// square whose width gives the square size, the other square sets of the
// form's picture controls (woods, queens, black and white), the three
// speed-button glyphs and the window icon, each at 1x and 2x (for high-DPI screens). Run it again after
// changing a picture and commit the PNGs it writes:
//     cmake --build build --target draw-pictures
//     QT_QPA_PLATFORM=offscreen build/bin/draw-pictures resources/pictures
#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// Smooth, repeatable noise in [0, 1): the same pictures on every run.
double Hash(int x, int y, int seed)
{
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(seed) * 2147483647u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return double((h ^ (h >> 16)) & 0xffffff) / double(0x1000000);
}

double Noise(double x, double y, int seed)
{
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double top = Hash(x0, y0, seed) * (1 - sx) + Hash(x0 + 1, y0, seed) * sx;
    const double bottom = Hash(x0, y0 + 1, seed) * (1 - sx) + Hash(x0 + 1, y0 + 1, seed) * sx;
    return top * (1 - sy) + bottom * sy;
}

double Turbulence(double x, double y, int seed)
{
    return Noise(x / 8, y / 8, seed) * 0.55 + Noise(x / 4, y / 4, seed + 1) * 0.3 + Noise(x / 2, y / 2, seed + 2) * 0.15;
}

int Clamp(double v) { return std::max(0, std::min(255, int(std::lround(v)))); }

// A picture of `size` logical pixels drawn at `scale` physical pixels each.
QImage Canvas(int width, int height, int scale, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(width * scale, height * scale, format);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    return image;
}

// Fills each physical pixel from a function of its logical position.
void Texture(QImage& image, const std::function<QColor(double, double)>& colourAt)
{
    const double scale = image.devicePixelRatio();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, colourAt((x + 0.5) / scale, (y + 0.5) / scale));
}

void Frame(QImage& image, QColor colour)
{
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const QSizeF size = image.deviceIndependentSize();
    p.drawRect(QRectF(0, 0, size.width(), 1));
    p.drawRect(QRectF(0, size.height() - 1, size.width(), 1));
    p.drawRect(QRectF(0, 0, 1, size.height()));
    p.drawRect(QRectF(size.width() - 1, 0, 1, size.height()));
}

QImage WhiteMarble(int scale)
{
    QImage image = Canvas(40, 40, scale);
    Texture(image, [](double x, double y) {
        const double vein = std::sin((x * 0.7 + y * 0.45 + Turbulence(x, y, 11) * 14) * 0.9);
        const double shade = 238 + 6 * Turbulence(x * 2, y * 2, 5) - 14 * std::pow(std::abs(vein), 12);
        return QColor(Clamp(shade), Clamp(shade), Clamp(shade + 1));
    });
    Frame(image, QColor(66, 66, 66));
    return image;
}

QImage BlueStreaks(int scale)
{
    QImage image = Canvas(40, 40, scale);
    Texture(image, [](double x, double y) {
        const double t = 0.5 + 0.5 * std::sin((x + y) * 0.55 + Turbulence(x, y, 23) * 5);
        const double grain = Turbulence(x * 3, y * 3, 29) - 0.5;
        return QColor(Clamp(122 + 38 * t + 10 * grain), Clamp(183 + 25 * t + 8 * grain), Clamp(246 + 12 * t));
    });
    Frame(image, QColor(44, 58, 73));
    return image;
}

QImage BrownWood(int scale)
{
    QImage image = Canvas(40, 40, scale);
    Texture(image, [](double x, double y) {
        const double ring = 0.5 + 0.5 * std::sin((x * 0.25 + Turbulence(x, y * 0.3, 41) * 6) * 3.0);
        return QColor(Clamp(120 + 40 * ring), Clamp(72 + 26 * ring), Clamp(34 + 12 * ring));
    });
    return image;
}

QImage LightWood(int scale)
{
    QImage image = Canvas(40, 40, scale);
    Texture(image, [](double x, double y) {
        const double ring = 0.5 + 0.5 * std::sin((x * 0.22 + Turbulence(x, y * 0.35, 53) * 6) * 3.2);
        const double grain = Turbulence(x * 4, y * 0.5, 57) - 0.5;
        return QColor(Clamp(222 + 18 * ring + 10 * grain), Clamp(184 + 20 * ring + 8 * grain), Clamp(128 + 18 * ring));
    });
    return image;
}

QImage DarkWalnut(int scale)
{
    QImage image = Canvas(40, 40, scale);
    Texture(image, [](double x, double y) {
        const double ring = 0.5 + 0.5 * std::sin((y * 0.3 + Turbulence(x * 0.3, y, 61) * 7) * 2.6);
        const double grain = Turbulence(x * 0.6, y * 4, 67) - 0.5;
        return QColor(Clamp(86 + 26 * ring + 12 * grain), Clamp(54 + 16 * ring + 8 * grain), Clamp(34 + 8 * ring));
    });
    return image;
}

QImage PlainWhite(int scale)
{
    QImage image = Canvas(40, 40, scale);
    image.fill(Qt::white);
    Frame(image, QColor(128, 128, 128));
    return image;
}

// Black diagonal lines on white, a line every fourth pixel.
QImage Hatched(int scale)
{
    QImage image = Canvas(40, 40, scale);
    Texture(image, [](double x, double y) {
        const double phase = std::fmod(x + y, 4.0);
        return phase < 1.0 ? QColor(0, 0, 0) : QColor(255, 255, 255);
    });
    Frame(image, QColor(0, 0, 0));
    return image;
}

// A crowned queen in a 100 by 100 box: five-pointed crown with balls on its
// points, a waisted body and a broad base; white with black outline and bands.
void DrawQueen(QPainter& p, const QRectF& box, double penWidth)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(box.topLeft());
    p.scale(box.width() / 100.0, box.height() / 100.0);
    const double unit = 100.0 / box.width();
    QPen pen(Qt::black, penWidth * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::white);

    QPainterPath crown;
    crown.moveTo(22, 62);
    crown.lineTo(12, 26);
    crown.lineTo(32, 48);
    crown.lineTo(34, 18);
    crown.lineTo(50, 44);
    crown.lineTo(66, 18);
    crown.lineTo(68, 48);
    crown.lineTo(88, 26);
    crown.lineTo(78, 62);
    crown.closeSubpath();
    p.drawPath(crown);
    for (const QPointF tip : {QPointF(12, 24), QPointF(34, 15), QPointF(50, 12), QPointF(66, 15), QPointF(88, 24)})
        p.drawEllipse(tip, 5, 5);

    QPainterPath body;
    body.moveTo(22, 62);
    body.quadTo(50, 70, 78, 62);
    body.lineTo(82, 80);
    body.quadTo(50, 88, 18, 80);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(Qt::black);
    p.drawRect(QRectF(14, 84, 72, 10));  // the base
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(20, 70), QPointF(80, 70));  // the band under the crown
    p.restore();
}

QImage QueenOn(const QImage& square, int scale, const QRectF& box)
{
    QImage image = square.copy();
    image.setDevicePixelRatio(scale);
    QPainter p(&image);
    DrawQueen(p, box, 1.2);
    return image;
}

// A knight's head facing left in a 100 by 100 box: base, chest, muzzle, ear, mane.
QPainterPath KnightOutline()
{
    QPainterPath path;
    path.moveTo(16, 95);
    path.lineTo(84, 95);
    path.quadTo(86, 88, 79, 84);           // base, right end
    path.cubicTo(84, 66, 84, 44, 74, 30);  // back of the neck
    path.quadTo(68, 21, 61, 18);           // top of the mane
    path.lineTo(60, 5);                    // ear
    path.quadTo(52, 9, 49, 15);
    path.cubicTo(38, 16, 30, 24, 24, 34);  // forehead down to the nose
    path.quadTo(17, 44, 11, 53);
    path.quadTo(8, 60, 13, 64);            // muzzle
    path.quadTo(20, 67, 27, 62);           // mouth
    path.quadTo(34, 66, 44, 58);           // jaw back to the throat
    path.quadTo(46, 70, 34, 78);           // chest
    path.quadTo(26, 82, 24, 84);
    path.quadTo(15, 86, 16, 95);
    path.closeSubpath();
    return path;
}

// Draws the knight into `box` (logical pixels) in cream or white with grey shading.
void DrawKnight(QPainter& p, const QRectF& box, QColor body, QColor shade, QColor outline, double penWidth)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(box.topLeft());
    p.scale(box.width() / 100.0, box.height() / 100.0);
    const QPainterPath knight = KnightOutline();

    QLinearGradient light(30, 0, 84, 0);
    light.setColorAt(0.0, body);
    light.setColorAt(0.55, body);
    light.setColorAt(1.0, shade);
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawPath(knight);

    // Grey shading down the mane and under the jaw.
    p.setClipPath(knight);
    p.setBrush(shade);
    QPainterPath mane;
    mane.moveTo(61, 18);
    mane.cubicTo(76, 28, 82, 50, 79, 84);
    mane.lineTo(86, 84);
    mane.lineTo(86, 10);
    mane.closeSubpath();
    p.drawPath(mane);
    QPainterPath throat;
    throat.moveTo(27, 62);
    throat.quadTo(36, 70, 46, 58);
    throat.quadTo(44, 68, 36, 76);
    throat.closeSubpath();
    p.drawPath(throat);
    p.setClipping(false);

    const double unit = 100.0 / box.width();  // one logical pixel in box units
    QPen pen(outline, penWidth * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(knight);
    // Mane strands, the line of the base, eye and nostril.
    pen.setWidthF(penWidth * unit * 0.7);
    p.setPen(pen);
    p.drawLine(QPointF(20, 86), QPointF(80, 86));
    for (int i = 0; i < 4; ++i) {
        const double y = 30 + i * 12;
        p.drawLine(QPointF(74 + i * 1.2, y), QPointF(69 + i * 1.2, y + 6));
    }
    p.setBrush(outline);
    p.drawEllipse(QPointF(40, 30), 3.6, 3.0);
    p.drawEllipse(QPointF(16, 56), 1.6, 1.6);
    p.restore();
}

QImage KnightOn(const QImage& square, int scale)
{
    QImage image = square.copy();
    image.setDevicePixelRatio(scale);
    QPainter p(&image);
    DrawKnight(p, QRectF(3, 2, 34, 36), QColor(255, 255, 205), QColor(190, 190, 160), QColor(32, 32, 32), 1.2);
    return image;
}

// The white knight with a black outline, for the black and white set.
QImage WhiteKnightOn(const QImage& square, int scale)
{
    QImage image = square.copy();
    image.setDevicePixelRatio(scale);
    QPainter p(&image);
    DrawKnight(p, QRectF(3, 2, 34, 36), Qt::white, Qt::white, Qt::black, 1.6);
    return image;
}

// A speed-button glyph: the normal image and its greyed twin, side by side in
// small bevelled frames, on a transparent ground.
QImage Glyph(int scale, const std::function<void(QPainter&)>& symbol)
{
    QImage image = Canvas(32, 16, scale, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int half = 0; half < 2; ++half) {
        p.save();
        p.translate(half * 16, 0);
        p.setPen(QPen(QColor(255, 255, 255), 1));
        p.drawLine(QPointF(1.5, 1.5), QPointF(14.5, 1.5));
        p.drawLine(QPointF(1.5, 1.5), QPointF(1.5, 14.5));
        p.setPen(QPen(QColor(128, 128, 128), 1));
        p.drawLine(QPointF(14.5, 2.5), QPointF(14.5, 14.5));
        p.drawLine(QPointF(2.5, 14.5), QPointF(14.5, 14.5));
        p.setPen(Qt::NoPen);
        if (half == 0) {
            p.setBrush(Qt::black);
            symbol(p);
        } else {
            // Greyed: a white emboss one pixel down-right under a grey symbol.
            p.save();
            p.translate(1, 1);
            p.setBrush(Qt::white);
            symbol(p);
            p.restore();
            p.setBrush(QColor(128, 128, 128));
            symbol(p);
        }
        p.restore();
    }
    return image;
}

QImage StopGlyph(int scale) { return Glyph(scale, [](QPainter& p) { p.drawRect(QRectF(4, 4, 7, 7)); }); }

QImage PauseGlyph(int scale)
{
    return Glyph(scale, [](QPainter& p) {
        p.drawRect(QRectF(4, 4, 3, 8));
        p.drawRect(QRectF(9, 4, 3, 8));
    });
}

QImage PlayGlyph(int scale)
{
    return Glyph(scale, [](QPainter& p) {
        const QPointF triangle[] = {{5, 3.5}, {12, 8}, {5, 12.5}};
        p.drawPolygon(triangle, 3);
    });
}

QImage Icon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size / 32.0;
    p.setPen(QPen(QColor(96, 96, 96), s));
    p.setBrush(QColor(200, 200, 200));
    p.drawRoundedRect(QRectF(0.5 * s, 0.5 * s, 31 * s, 31 * s), 4 * s, 4 * s);
    DrawKnight(p, QRectF(3 * s, 2 * s, 26 * s, 28 * s), Qt::white, QColor(215, 215, 215), Qt::black, 1.3 * s);
    return image;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw-pictures OUTPUT_DIRECTORY\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "draw-pictures: cannot create %s\n", argv[1]);
        return 1;
    }
    bool ok = true;
    auto save = [&](const QImage& image, const QString& name) {
        QImage plain = image;
        plain.setDevicePixelRatio(1);  // PNGs carry no ratio; the @2x name tells it
        if (!plain.save(out.filePath(name))) {
            std::fprintf(stderr, "draw-pictures: cannot write %s\n", qPrintable(out.filePath(name)));
            ok = false;
        }
    };
    for (int scale : {1, 2}) {
        const QString suffix = scale == 1 ? QStringLiteral(".png") : QStringLiteral("@2x.png");
        const QImage white = WhiteMarble(scale), black = BlueStreaks(scale);
        save(white, "white-square" + suffix);
        save(black, "black-square" + suffix);
        save(KnightOn(white, scale), "knight-on-white" + suffix);
        save(KnightOn(black, scale), "knight-on-black" + suffix);
        const QImage wood = BrownWood(scale), lightWood = LightWood(scale), walnut = DarkWalnut(scale);
        save(wood, "wood-square" + suffix);
        save(lightWood, "light-wood-square" + suffix);
        save(walnut, "walnut-square" + suffix);
        save(QueenOn(lightWood, scale, QRectF(3, 3, 34, 34)), "queen-on-light-wood" + suffix);
        save(QueenOn(wood, scale, QRectF(3, 3, 34, 34)), "queen-on-wood" + suffix);
        save(QueenOn(lightWood, scale, QRectF(10, 10, 20, 20)), "small-queen-on-light-wood" + suffix);
        save(QueenOn(wood, scale, QRectF(10, 10, 20, 20)), "small-queen-on-wood" + suffix);
        const QImage plainWhite = PlainWhite(scale), hatched = Hatched(scale);
        save(plainWhite, "plain-white-square" + suffix);
        save(hatched, "hatched-square" + suffix);
        save(WhiteKnightOn(plainWhite, scale), "white-knight-on-plain" + suffix);
        save(WhiteKnightOn(hatched, scale), "white-knight-on-hatched" + suffix);
        save(KnightOn(lightWood, scale), "knight-on-light-wood" + suffix);
        save(KnightOn(walnut, scale), "knight-on-walnut" + suffix);
        save(StopGlyph(scale), "stop" + suffix);
        save(PauseGlyph(scale), "pause" + suffix);
        save(PlayGlyph(scale), "play" + suffix);
    }
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        save(Icon(size), QStringLiteral("icon-%1.png").arg(size));
    return ok ? 0 : 1;
}
