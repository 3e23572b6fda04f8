#include "svgcommon.h"

#include "nodejson.h"
#include "svgutil.h"
#include <QMutex>
#include <QMutexLocker>
#include <atomic>
#include <memory>
#include <vector>

namespace {

// Room for any comma-form segment text: seven numbers of up to 45 characters.
constexpr int kSegmentBuffer = 512;

// A reader over the rest of a path text that consumes characters the way a
// text stream reads numbers (white space skipped first) and single
// characters (nothing skipped).
class PathTextReader
{
public:
    explicit PathTextReader(const QString& text) : m_text(text) {}

    int position() const { return m_pos; }
    bool atEnd() const { return m_pos >= m_text.size(); }

    // The next character, or a null character at the end.
    QChar takeChar()
    {
        if (atEnd())
            return QChar();
        return m_text.at(m_pos++);
    }

    // Consumes one number; false (nothing consumed) when none follows.
    bool takeNumber()
    {
        int i = m_pos;
        const int n = m_text.size();
        while (i < n && m_text.at(i).isSpace())
            ++i;
        if (i < n && (m_text.at(i) == QLatin1Char('+') || m_text.at(i) == QLatin1Char('-')))
            ++i;
        int digits = 0;
        while (i < n && m_text.at(i).isDigit() && m_text.at(i).unicode() < 128) {
            ++i;
            ++digits;
        }
        if (i < n && m_text.at(i) == QLatin1Char('.')) {
            ++i;
            while (i < n && m_text.at(i).isDigit() && m_text.at(i).unicode() < 128) {
                ++i;
                ++digits;
            }
        }
        if (digits == 0)
            return false;
        if (i < n && (m_text.at(i) == QLatin1Char('e') || m_text.at(i) == QLatin1Char('E'))) {
            int j = i + 1;
            if (j < n && (m_text.at(j) == QLatin1Char('+') || m_text.at(j) == QLatin1Char('-')))
                ++j;
            int expDigits = 0;
            while (j < n && m_text.at(j).isDigit() && m_text.at(j).unicode() < 128) {
                ++j;
                ++expDigits;
            }
            if (expDigits > 0)
                i = j;
        }
        m_pos = i;
        return true;
    }

private:
    const QString& m_text;
    int m_pos = 0;
};

// Rewrites one command's separators in out. False when the text stops
// making sense (the caller then stops).
class CommandRewriter
{
public:
    CommandRewriter(PathTextReader& reader, QString& out) : m_reader(reader), m_out(out) {}

    // A point: x, a separator turned into ",", y.
    bool point()
    {
        return m_reader.takeNumber() && separator(QLatin1Char(',')) && m_reader.takeNumber();
    }
    // One character between points, kept as it is.
    bool gap() { return !m_reader.takeChar().isNull(); }
    // The character after a command becomes ";" unless it is the last one.
    void end()
    {
        if (m_reader.position() < m_out.size() - 1)
            separator(QLatin1Char(';'));
    }

private:
    bool separator(QChar replacement)
    {
        if (m_reader.takeChar().isNull())
            return false;
        m_out[m_reader.position() - 1] = replacement;
        return true;
    }

    PathTextReader& m_reader;
    QString& m_out;
};

} // namespace

SVGCommon::SVGCommon(QObject* parent) : QObject(parent)
{
}

SVGCommon* SVGCommon::instance(QObject* parent)
{
    static std::atomic<SVGCommon*> object{nullptr};
    SVGCommon* current = object.load(std::memory_order_acquire);
    if (current)
        return current;
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    current = object.load(std::memory_order_relaxed);
    if (!current) {
        current = new SVGCommon(parent);
        object.store(current, std::memory_order_release);
    }
    return current;
}

QString SVGCommon::pathToSegments(QPainterPath path) const
{
    std::vector<std::unique_ptr<CSVGPathSeg>> segments;
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element el = path.elementAt(i);
        if (el.isMoveTo()) {
            segments.push_back(g_svgUtil.CreateMoveto(float(el.x), float(el.y)));
        } else if (el.isLineTo()) {
            segments.push_back(g_svgUtil.CreateLineto(float(el.x), float(el.y)));
        } else if (el.isCurveTo() && i + 2 < count) {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element to = path.elementAt(i + 2);
            segments.push_back(g_svgUtil.CreateCurvetoCubic(float(to.x), float(to.y), float(el.x), float(el.y),
                                                            float(c2.x), float(c2.y)));
            i += 2;
        }
    }
    QString out;
    wchar_t buffer[kSegmentBuffer];
    for (size_t i = 0; i < segments.size(); ++i) {
        segments[i]->SetFormatMode(1);
        const int length = segments[i]->Format(buffer, kSegmentBuffer - 1);
        if (i > 0)
            out += QLatin1Char(';');
        if (length > 0)
            out += QString::fromWCharArray(buffer, length);
    }
    return out;
}

QString SVGCommon::formatPathData(QString text) const
{
    const QString in = text;
    QString& out = text;
    PathTextReader reader(in);
    while (!reader.atEnd()) {
        CommandRewriter command(reader, out);
        const int kind = pathCommandNames().value(QString(reader.takeChar()), InvalidPath);
        bool ok = false;
        switch (kind) {
        case PathMoveTo:
        case PathLineTo:
            ok = command.point();
            break;
        case PathQuadTo:
            ok = command.point() && command.gap() && command.point();
            break;
        case PathCubicTo:
            ok = command.point() && command.gap() && command.point() && command.gap() && command.point();
            break;
        default:
            break;
        }
        if (!ok)
            break;
        command.end();
    }
    return out;
}
