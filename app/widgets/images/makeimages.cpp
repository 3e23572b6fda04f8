// Draws the neutral placeholder pictures of the common widgets (PNG and one
// animated GIF). Not part of the build:
//   g++ -fPIC makeimages.cpp $(pkg-config --cflags --libs Qt5Gui) -o makeimages && QT_QPA_PLATFORM=offscreen ./makeimages
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <vector>

namespace {

// Starts a fully transparent picture. QImage's constructor leaves its pixels uninitialised, so
// without the fill the undrawn areas would hold garbage.
QImage canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Round caps and joins let the thin strokes end softly and turn without sharp corners. The width
// is in pixels and may be fractional, as callers draw with antialiasing.
QPen line(const QColor& colour, qreal width)
{
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void save(const QImage& image, const QString& path)
{
    // section(…, 0, -2) drops the last path component, so "ToolBar_icon/up.png" creates
    // "ToolBar_icon". Paths are relative, so the pictures land below the working directory.
    QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
    image.save(path);
}

QImage chevron(int size, bool up, const QColor& colour)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The stroke scales with the picture: size 8 gives a pen about 1.33 pixels wide.
    p.setPen(line(colour, size / 6.0));
    const qreal s = size;
    // y grows downwards, so the tip at 0.3 of the height points up. For size 8 the upward points
    // are (1.2, 5.6), (4, 2.4) and (6.8, 5.6).
    if (up)
        p.drawPolyline(QPolygonF({QPointF(s * 0.15, s * 0.7), QPointF(s * 0.5, s * 0.3), QPointF(s * 0.85, s * 0.7)}));
    else
        p.drawPolyline(QPolygonF({QPointF(s * 0.15, s * 0.3), QPointF(s * 0.5, s * 0.7), QPointF(s * 0.85, s * 0.3)}));
    return image;
}

// Unlike the chevron, the stroke width is absolute: the 20 and 28 pixel marks both get 2.5 pixels
// while their points scale.
QImage checkMark(int size, const QColor& colour, qreal width)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(line(colour, width));
    const qreal s = size;
    p.drawPolyline(QPolygonF({QPointF(s * 0.2, s * 0.52), QPointF(s * 0.42, s * 0.74), QPointF(s * 0.8, s * 0.3)}));
    return image;
}

QImage cross(int size, const QColor& colour, const QColor& disc)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A disc colour with alpha 0, such as Qt::transparent, means a bare cross. Otherwise the disc
    // goes first so that the cross lies on top.
    if (disc.alpha()) {
        p.setPen(Qt::NoPen);
        p.setBrush(disc);
        // The inset of one pixel keeps the antialiased rim inside the picture.
        p.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    }
    // The pen is set after the disc because the disc is drawn with NoPen. Size 20 gives a stroke
    // of about 2.17 pixels and arms from 6.4 to 13.6.
    p.setPen(line(colour, size / 12.0 + 0.5));
    const qreal a = size * 0.32, b = size * 0.68;
    p.drawLine(QPointF(a, a), QPointF(b, b));
    p.drawLine(QPointF(a, b), QPointF(b, a));
    return image;
}

// GIF writer for 8-bit palette frames. The LZW stream sends every pixel as
// a literal and a clear code every 250 codes, so the code width stays 9 bits.
class GifWriter
{
public:
    GifWriter(int width, int height, const std::vector<QRgb>& palette)
        : m_width(width)
        , m_height(height)
    {
        m_out.append("GIF89a", 6);
        word(width);
        word(height);
        m_out.append(char(0xF7)); // global table of 256 colours
        m_out.append(char(0));
        m_out.append(char(0));
        for (int i = 0; i < 256; ++i) {
            // The header promises 256 entries, so a shorter palette is padded with black; a
            // missing entry would shift all the data after it. Entries past 256 are ignored.
            const QRgb c = i < int(palette.size()) ? palette[i] : 0;
            m_out.append(char(qRed(c)));
            m_out.append(char(qGreen(c)));
            m_out.append(char(qBlue(c)));
        }
        // Loop forever.
        m_out.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    }

    // Appends one full-size picture. The caller must pass width times height indices in row order,
    // as the count is not checked; delayCs is in hundredths of a second and transparent is a
    // palette index.
    void frame(const std::vector<uchar>& indices, int delayCs, int transparent)
    {
        m_out.append("\x21\xF9\x04", 3);
        m_out.append(char(0x09)); // restore to background, transparency on
        word(delayCs);
        m_out.append(char(transparent));
        m_out.append(char(0));
        m_out.append(char(0x2C));
        word(0);
        word(0);
        word(m_width);
        word(m_height);
        m_out.append(char(0));
        m_out.append(char(8)); // minimum code size
        // Each frame is an LZW stream of its own, so no bits or bytes may carry over from the
        // previous one.
        m_bits = 0;
        m_bitCount = 0;
        m_data.clear();
        code(256);
        int sinceClear = 0;
        for (uchar index : indices) {
            // After a clear, a decoder adds a table entry for each code but the first, starting at
            // 258. 250 literals reach entry 506, below 512, where it would start reading 10-bit
            // codes.
            if (sinceClear == 250) {
                code(256);
                sinceClear = 0;
            }
            code(index);
            ++sinceClear;
        }
        code(257);
        // Leftover bits go out in a last byte whose unused high bits are zero.
        if (m_bitCount > 0)
            m_data.append(char(m_bits & 0xFF));
        // A block's length is one byte, hence at most 255 bytes each, and a zero length ends the
        // data. A 60 x 60 frame has 3600 pixels, 15 clears and one end code: 3616 codes of 9 bits,
        // or 4068 bytes, sent as 15 full blocks and one of 243.
        for (int at = 0; at < m_data.size(); at += 255) {
            const QByteArray block = m_data.mid(at, 255);
            m_out.append(char(block.size()));
            m_out.append(block);
        }
        m_out.append(char(0));
    }

    // Call once, after the last frame: it appends the trailer byte to the stored data, so a second
    // call would add another.
    QByteArray finish()
    {
        m_out.append(char(0x3B));
        return m_out;
    }

private:
    // GIF stores 16-bit numbers low byte first: 60 becomes 3C 00. Higher bits are dropped.
    void word(int value)
    {
        m_out.append(char(value & 0xFF));
        m_out.append(char((value >> 8) & 0xFF));
    }
    // Packs codes from the low bit up. At most 7 bits wait between calls, so 16 are in use at the
    // peak. Code 256 emits 00 and leaves one set bit; code 1 after it emits 03 and leaves two zero
    // bits.
    void code(int value)
    {
        m_bits |= uint(value) << m_bitCount;
        m_bitCount += 9;
        while (m_bitCount >= 8) {
            m_data.append(char(m_bits & 0xFF));
            m_bits >>= 8;
            m_bitCount -= 8;
        }
    }

    int m_width;
    int m_height;
    QByteArray m_out;
    QByteArray m_data;
    uint m_bits = 0;
    int m_bitCount = 0;
};

// Eight frames of a ring of dots with one bright dot going round.
void busyAnimation(const QString& path)
{
    const int size = 60;
    std::vector<QRgb> palette = {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(150, 150, 150)};
    GifWriter gif(size, size, palette);
    for (int step = 0; step < 8; ++step) {
        QImage image(size, size, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter p(&image);
        p.setPen(Qt::NoPen);
        for (int dot = 0; dot < 8; ++dot) {
            // Dots sit 45 degrees apart. With y growing downwards, step 0 lights (50, 30) and step
            // 2 lights (30, 50), so the bright dot runs clockwise.
            const double angle = dot * M_PI / 4;
            p.setBrush(dot == step ? QColor(255, 255, 255) : QColor(150, 150, 150));
            p.drawEllipse(QPointF(30 + 20 * std::cos(angle), 30 + 20 * std::sin(angle)), 4, 4);
        }
        p.end();
        std::vector<uchar> indices;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb c = image.pixel(x, y);
                // Antialiasing stays off, so the pixels hold three colours: white becomes index 1,
                // grey 2 and black 0, matching the palette order.
                indices.push_back(qRed(c) == 255 ? 1 : qRed(c) > 0 ? 2 : 0);
            }
        }
        // Index 0 is passed as transparent, so the black ground disappears. Eight frames of 10
        // hundredths make one turn in 0.8 seconds.
        gif.frame(indices, 10, 0);
    }
    QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(gif.finish());
}

}

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QColor grey(0x70, 0x70, 0x70);
    save(chevron(8, true, grey), QStringLiteral("ToolBar_icon/up.png"));
    save(chevron(8, false, grey), QStringLiteral("ToolBar_icon/down.png"));
    save(checkMark(20, Qt::white, 2.5), QStringLiteral("ToolBar_icon/checked.png"));
    save(checkMark(28, Qt::white, 2.5), QStringLiteral("ToolBar_icon/select1.png"));
    {
        QImage image = canvas(14, 20);
        QPainter p(&image);
        // An 8 pixel chevron in a width of 14 leaves 3 on both sides. The pair fills rows 1 to 8
        // and 11 to 18 of 20.
        p.drawImage(3, 1, chevron(8, true, grey));
        p.drawImage(3, 11, chevron(8, false, grey));
        p.end();
        save(image, QStringLiteral("ToolBar_icon/top_bottom_check.png"));
    }
    {
        QImage image = canvas(18, 18);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(line(grey, 1.6));
        p.drawLine(QPointF(4, 14), QPointF(11, 7));
        p.setBrush(grey);
        p.drawEllipse(QPointF(12.5, 5.5), 2.5, 2.5);
        p.end();
        save(image, QStringLiteral("ToolBar_icon/colorExtractor.png"));
    }
    save(cross(20, QColor(0x17, 0x17, 0x17), Qt::transparent), QStringLiteral("upload_page/close.png"));
    save(cross(28, Qt::white, Qt::transparent), QStringLiteral("upload_page/close28x28.png"));
    // The three Toast pictures share one cross and differ just in the disc's alpha: 0, 30 and 60.
    save(cross(32, grey, Qt::transparent), QStringLiteral("Toast/close.png"));
    save(cross(32, grey, QColor(0, 0, 0, 30)), QStringLiteral("Toast/close-hover.png"));
    save(cross(32, grey, QColor(0, 0, 0, 60)), QStringLiteral("Toast/close-click.png"));
    {
        QImage image = canvas(44, 44);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(line(QColor(0x17, 0x17, 0x17), 2.5));
        p.drawPolyline(QPolygonF({QPointF(25, 14), QPointF(17, 22), QPointF(25, 30)}));
        p.end();
        save(image, QStringLiteral("Make_icon/return.png"));
    }
    busyAnimation(QStringLiteral("machineCalibration/calibraing.gif"));
    return 0;
}
