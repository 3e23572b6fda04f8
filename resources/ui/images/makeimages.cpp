// Draws the title-bar icons and the start-up logo (PNG, transparent). Not
// part of the build:
//   g++ -fPIC makeimages.cpp $(pkg-config --cflags --libs Qt5Gui) -o makeimages && QT_QPA_PLATFORM=offscreen ./makeimages
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

QImage canvas(int width, int height)
{
    // A new QImage holds uninitialised pixels, so the transparent fill must come before any
    // drawing.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QPen line(const QColor& colour, qreal width)
{
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void save(const QImage& image, const char* path)
{
    // The path is relative to the working directory and QImage::save creates no folders, so
    // main_title and mainpage must exist where the program runs. The suffix selects PNG.
    image.save(QString::fromLatin1(path));
}

// 32 x 32 tab icons, white strokes.
void tabIcons()
{
    const QColor white(255, 255, 255);
    {
        QImage image = canvas(32, 32);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(line(white, 2.5));
        QPainterPath house;
        house.moveTo(5, 15);
        house.lineTo(16, 5);
        house.lineTo(27, 15);
        p.drawPath(house);
        p.drawRect(QRectF(9, 14, 14, 13));
        p.drawLine(QPointF(16, 27), QPointF(16, 20));
        save(image, "main_title/homepage.png");
    }
    {
        QImage image = canvas(32, 32);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(line(white, 2.5));
        p.drawRoundedRect(QRectF(4, 10, 24, 12), 3, 3);
        p.drawLine(QPointF(9, 22), QPointF(9, 27));
        p.drawLine(QPointF(23, 22), QPointF(23, 27));
        p.drawLine(QPointF(8, 16), QPointF(20, 16));
        // The brush is set after the outlines are drawn, so the rounded box stays hollow and the
        // small dot is filled.
        p.setBrush(white);
        p.drawEllipse(QPointF(24, 16), 1.5, 1.5);
        save(image, "main_title/connected.png");
    }
    {
        QImage image = canvas(32, 32);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x4D, 0x4D, 0x4D));
        p.drawEllipse(QRectF(0, 0, 32, 32));
        p.setBrush(white);
        p.drawEllipse(QPointF(16, 12), 6, 6);
        QPainterPath body;
        body.moveTo(5, 29);
        // Both control points lie at y 19, so the curve peaks halfway at 0.25 * 29 + 0.75 * 19 =
        // 21.5, below the head, which ends at 12 + 6 = 18.
        body.cubicTo(7, 19, 25, 19, 27, 29);
        body.closeSubpath();
        p.drawPath(body);
        save(image, "main_title/head.png");
    }
}

// 46 x 40 caption buttons with a 10-pixel glyph in the middle.
void captionIcons()
{
    const QColor white(255, 255, 255);
    const QPointF c(23, 20);
    // Holds what the four caption glyphs share: canvas, pen and saving. The callback draws
    // relative to c, the centre of the 46 x 40 image, and the painter is ended before the image is
    // saved.
    auto glyph = [&](const char* path, auto draw) {
        QImage image = canvas(46, 40);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(line(white, 1.2));
        draw(p);
        p.end();
        save(image, path);
    };
    glyph("main_title/minimize.png", [&](QPainter& p) { p.drawLine(c + QPointF(-5, 0), c + QPointF(5, 0)); });
    glyph("main_title/maximize.png", [&](QPainter& p) { p.drawRect(QRectF(c.x() - 5, c.y() - 5, 10, 10)); });
    glyph("main_title/restore_down.png", [&](QPainter& p) {
        // The front square spans (18, 17) to (26, 25). The path then traces just the visible edges
        // of a second square shifted by 2 right and 2 up, from (20, 17) round to (26, 23), so no
        // line crosses the front one.
        p.drawRect(QRectF(c.x() - 5, c.y() - 3, 8, 8));
        QPainterPath back;
        back.moveTo(c.x() - 3, c.y() - 3);
        back.lineTo(c.x() - 3, c.y() - 5);
        back.lineTo(c.x() + 5, c.y() - 5);
        back.lineTo(c.x() + 5, c.y() + 3);
        back.lineTo(c.x() + 3, c.y() + 3);
        p.drawPath(back);
    });
    glyph("main_title/close_normal.png", [&](QPainter& p) {
        p.drawLine(c + QPointF(-5, -5), c + QPointF(5, 5));
        p.drawLine(c + QPointF(-5, 5), c + QPointF(5, -5));
    });
    // This cross has its own smaller canvas, so it does not go through glyph: the strokes run from
    // 5 to 13, centred on 9 in 18 pixels.
    QImage image = canvas(18, 18);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(line(white, 1.5));
    p.drawLine(QPointF(5, 5), QPointF(13, 13));
    p.drawLine(QPointF(5, 13), QPointF(13, 5));
    p.end();
    save(image, "main_title/close_18.png");
}

// 176 x 48 product logo: a blade mark and the name.
void logo()
{
    QImage image = canvas(352, 96);    // drawn at twice the size, scaled down
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x17, 0x17, 0x17));
    p.drawRoundedRect(QRectF(4, 8, 80, 80), 18, 18);
    p.setBrush(QColor(0x2C, 0xD2, 0xDB));
    QPainterPath blade;
    blade.moveTo(24, 70);
    blade.lineTo(64, 24);
    blade.lineTo(68, 28);
    blade.lineTo(34, 74);
    blade.closeSubpath();
    p.drawPath(blade);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(56);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0x17, 0x17, 0x17));
    // The text box starts at 100, to the right of the badge that ends at 4 + 80 = 84, and runs to
    // the edge at 352. Without DejaVu Sans, Qt substitutes another font and the name looks
    // different.
    p.drawText(QRectF(100, 0, 252, 96), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Ferrow"));
    p.end();
    // 352 x 96 and 176 x 48 have the same ratio, so KeepAspectRatio gives exactly the size asked
    // for.
    save(image.scaled(176, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation), "mainpage/Ferrow_logo.png");
}

}

int main(int argc, char** argv)
{
    // Qt needs the application object before fonts can be used, and logo draws text.
    QGuiApplication app(argc, argv);
    tabIcons();
    captionIcons();
    logo();
    return 0;
}
