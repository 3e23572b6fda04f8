#include "svgpathdataparser.h"

#include "labellog.h"
#include <QStringRef>
#include <cmath>

namespace {

bool isSeparator(QChar c)
{
    return c.isSpace() || c == QLatin1Char(',');
}

bool finite(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// Plain decimals of at most 15 digits and a small exponent, read the way
// a correctly rounded conversion reads them (one exact multiplication or
// division by a power of ten); false sends the text to the full conversion.
bool exactDecimal(const QChar* text, int length, double* value)
{
    static const double powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11,
                                    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    auto isDigit = [&](int i) { return i < length && text[i].unicode() >= '0' && text[i].unicode() <= '9'; };
    int i = 0;
    const bool negative = length > 0 && text[0] == QLatin1Char('-');
    if (length > 0 && (text[0] == QLatin1Char('-') || text[0] == QLatin1Char('+')))
        ++i;
    const int intStart = i;
    while (isDigit(i))
        ++i;
    const int intEnd = i;
    if (intEnd - intStart > 1 && text[intStart] == QLatin1Char('0'))
        return false;   // leading zeros
    int fracStart = i, fracEnd = i;
    if (i < length && text[i] == QLatin1Char('.')) {
        fracStart = ++i;
        while (isDigit(i))
            ++i;
        fracEnd = i;
        if (fracEnd == fracStart)
            return false;   // a trailing point
    }
    if (i != length || (intEnd == intStart && fracEnd == fracStart))
        return false;       // an exponent, or no digit at all
    if (fracEnd - fracStart > 22)
        return false;
    qint64 mantissa = 0;
    int digits = 0;
    for (int k = intStart; k < fracEnd; ++k) {
        if (k == intEnd)
            continue;       // the point
        const int d = text[k].unicode() - '0';
        if (digits > 0 || d != 0)
            ++digits;
        if (digits > 15)
            return false;
        mantissa = mantissa * 10 + d;
    }
    double v = double(mantissa);
    if (fracEnd > fracStart)
        v /= powers[fracEnd - fracStart];
    *value = negative ? -v : v;
    return true;
}

bool isCommandLetter(QChar lower)
{
    switch (lower.unicode()) {
    case 'a': case 'c': case 'h': case 'l': case 'm':
    case 'q': case 's': case 't': case 'v': case 'z':
        return true;
    default:
        return false;
    }
}

// The signed angle from a to b; 0 when either has no length.
double angleBetween(double ax, double ay, double bx, double by)
{
    const double la = std::hypot(ax, ay);
    const double lb = std::hypot(bx, by);
    if (la == 0 || lb == 0)
        return 0;
    double c = (ax * bx + ay * by) / (la * lb);
    c = std::max(-1.0, std::min(1.0, c));
    const double angle = std::acos(c);
    return ax * by - ay * bx < 0 ? -angle : angle;
}

}

QPainterPath svgPathDataToPainterPath(const QString& data)
{
    SvgPathDataParser parser(data);
    QPainterPath path = parser.parse();
    if (parser.overBudget())
        qCWarning(lcLabel) << "[SVG-Parser] path data refused: more than" << kMaxLabelSvgPathSegments << "segments";
    return path;
}

SvgPathDataParser::SvgPathDataParser(const QString& text, int segmentBudget)
    : m_text(text), m_segmentBudget(segmentBudget)
{
}

QPainterPath SvgPathDataParser::parse()
{
    while (!m_overBudget) {
        skipSeparators();
        if (atEnd())
            break;
        const QChar c = m_text.at(m_pos++);
        if (isCommandLetter(c.toLower()))
            runCommand(c);
        m_lastCommand = c;
    }
    if (m_overBudget)
        return QPainterPath();
    return m_path;
}

void SvgPathDataParser::runCommand(QChar command)
{
    const QChar lower = command.toLower();
    const bool relative = command.isLower();
    if (lower == QLatin1Char('z')) {
        m_path.closeSubpath();
        m_current = m_subpathStart;
        return;
    }
    QChar before = m_lastCommand;
    bool first = true;
    for (;;) {
        const int start = m_pos;
        const bool drew = readGroup(lower, relative, first, before);
        if (m_overBudget || !drew || m_pos == start)
            return;
        before = command;
        first = false;
        skipSeparators();
        if (atEnd() || m_text.at(m_pos).isLetter())
            return;
    }
}

bool SvgPathDataParser::readGroup(QChar lower, bool relative, bool first, QChar before)
{
    const int start = m_pos;
    const QPointF origin = m_current;
    const QPointF offset = relative ? origin : QPointF();
    // A later group that reads nothing (a stray character) draws nothing:
    // the first group of a command always draws, with missing numbers 0.
    auto consumed = [&] { return first || m_pos != start; };
    switch (lower.unicode()) {
    case 'm': {
        QPointF p = readPoint();
        if (!consumed())
            return false;
        if (first) {
            if (relative && m_hasCurrent)
                p += origin;
            moveTo(p);
            m_subpathStart = p;
            m_hasCurrent = true;
        } else {
            p += offset;
            lineTo(p);
        }
        m_current = p;
        break;
    }
    case 'l': {
        const QPointF p = readPoint() + offset;
        if (!consumed())
            return false;
        lineTo(p);
        m_current = p;
        break;
    }
    case 'h': {
        const double x = readNumber() + offset.x();
        if (!consumed())
            return false;
        lineTo(QPointF(x, m_current.y()));
        m_current.setX(x);
        break;
    }
    case 'v': {
        const double y = readNumber() + offset.y();
        if (!consumed())
            return false;
        lineTo(QPointF(m_current.x(), y));
        m_current.setY(y);
        break;
    }
    case 'c': {
        const QPointF c1 = readPoint() + offset;
        const QPointF c2 = readPoint() + offset;
        const QPointF p = readPoint() + offset;
        if (!consumed())
            return false;
        cubicTo(c1, c2, p);
        m_lastControl = c2;
        m_current = p;
        break;
    }
    case 's': {
        const QPointF c2 = readPoint() + offset;
        const QPointF p = readPoint() + offset;
        if (!consumed())
            return false;
        const QChar b = before.toLower();
        const QPointF c1 = (b == QLatin1Char('c') || b == QLatin1Char('s')) ? 2 * m_current - m_lastControl : m_current;
        cubicTo(c1, c2, p);
        m_lastControl = c2;
        m_current = p;
        break;
    }
    case 'q': {
        const QPointF c = readPoint() + offset;
        const QPointF p = readPoint() + offset;
        if (!consumed())
            return false;
        quadTo(c, p);
        m_lastControl = c;
        m_current = p;
        break;
    }
    case 't': {
        const QPointF p = readPoint() + offset;
        if (!consumed())
            return false;
        const QChar b = before.toLower();
        const QPointF c = (b == QLatin1Char('q') || b == QLatin1Char('t')) ? 2 * m_current - m_lastControl : m_current;
        quadTo(c, p);
        m_lastControl = c;
        m_current = p;
        break;
    }
    case 'a': {
        const double rx = readNumber();
        const double ry = readNumber();
        const double rotation = readNumber();
        const bool largeArc = readFlag();
        const bool sweep = readFlag();
        const QPointF p = readPoint() + offset;
        if (!consumed())
            return false;
        arcTo(rx, ry, rotation, largeArc, sweep, p);
        m_current = p;
        break;
    }
    default:
        return false;
    }
    return true;
}

void SvgPathDataParser::skipSeparators()
{
    while (!atEnd() && isSeparator(m_text.at(m_pos)))
        ++m_pos;
}

double SvgPathDataParser::readNumber()
{
    skipSeparators();
    const int start = m_pos;
    const int n = m_text.size();
    auto at = [&](int i) { return i < n ? m_text.at(i) : QChar(); };
    auto isDigit = [&](int i) { return i < n && m_text.at(i).isDigit(); };
    if (at(m_pos) == QLatin1Char('+') || at(m_pos) == QLatin1Char('-'))
        ++m_pos;
    while (isDigit(m_pos))
        ++m_pos;
    if (at(m_pos) == QLatin1Char('.')) {
        ++m_pos;
        while (isDigit(m_pos))
            ++m_pos;
    }
    if (at(m_pos) == QLatin1Char('e') || at(m_pos) == QLatin1Char('E')) {
        ++m_pos;
        if (at(m_pos) == QLatin1Char('+') || at(m_pos) == QLatin1Char('-'))
            ++m_pos;
        while (isDigit(m_pos))
            ++m_pos;
    }
    if (m_pos == start)
        return 0;
    double fast = 0;
    if (exactDecimal(m_text.constData() + start, m_pos - start, &fast))
        return fast;
    bool ok = false;
    const double value = m_text.midRef(start, m_pos - start).toDouble(&ok);
    // Overflow reads as infinity with ok false: both give 0.
    return ok && std::isfinite(value) ? value : 0;
}

QPointF SvgPathDataParser::readPoint()
{
    const double x = readNumber();
    const double y = readNumber();
    return QPointF(x, y);
}

bool SvgPathDataParser::readFlag()
{
    skipSeparators();
    if (atEnd())
        return false;
    return m_text.at(m_pos++) == QLatin1Char('1');
}

void SvgPathDataParser::arcTo(double rx, double ry, double rotation, bool largeArc, bool sweep, const QPointF& to)
{
    if (!(rx > 0) || !(ry > 0)) {
        lineTo(to);
        return;
    }
    const QPointF from = m_current;
    if (from == to)
        return;
    const double phi = rotation * M_PI / 180.0;
    const double cosPhi = std::cos(phi);
    const double sinPhi = std::sin(phi);
    const double x1 = from.x(), y1 = from.y(), x2 = to.x(), y2 = to.y();
    const double x1p = cosPhi * (x1 - x2) / 2 + sinPhi * (y1 - y2) / 2;
    const double y1p = -sinPhi * (x1 - x2) / 2 + cosPhi * (y1 - y2) / 2;
    const double lambda = x1p * x1p / (rx * rx) + y1p * y1p / (ry * ry);
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    const double rx2 = rx * rx, ry2 = ry * ry;
    const double denominator = rx2 * y1p * y1p + ry2 * x1p * x1p;
    double s = denominator > 0 ? std::sqrt(std::max(0.0, rx2 * ry2 - rx2 * y1p * y1p - ry2 * x1p * x1p) / denominator) : 0;
    if (largeArc == sweep)
        s = -s;
    const double cxp = s * rx * y1p / ry;
    const double cyp = -s * ry * x1p / rx;
    const double cx = cosPhi * cxp - sinPhi * cyp + (x1 + x2) / 2;
    const double cy = sinPhi * cxp + cosPhi * cyp + (y1 + y2) / 2;
    const double ux = (x1p - cxp) / rx, uy = (y1p - cyp) / ry;
    const double vx = (-x1p - cxp) / rx, vy = (-y1p - cyp) / ry;
    const double theta1 = angleBetween(1, 0, ux, uy);
    double delta = angleBetween(ux, uy, vx, vy);
    if (!sweep && delta > 0)
        delta -= 2 * M_PI;
    else if (sweep && delta < 0)
        delta += 2 * M_PI;
    // Radii or points beyond double range leave nothing to draw.
    if (!std::isfinite(delta) || !std::isfinite(theta1) || !std::isfinite(cx) || !std::isfinite(cy))
        return;
    const int n = std::max(1, int(std::ceil(std::abs(delta) / (M_PI / 2))));
    const double d = delta / n;
    const double alpha = std::sin(d) * (std::sqrt(4 + 3 * std::pow(std::tan(d / 2), 2)) - 1) / 3;
    auto ellipse = [&](double p, double q) {
        return QPointF(cosPhi * rx * p - sinPhi * ry * q + cx, sinPhi * rx * p + cosPhi * ry * q + cy);
    };
    for (int i = 0; i < n && !m_overBudget; ++i) {
        const double a = theta1 + i * d;
        const double b = a + d;
        cubicTo(ellipse(std::cos(a) - alpha * std::sin(a), std::sin(a) + alpha * std::cos(a)),
                ellipse(std::cos(b) + alpha * std::sin(b), std::sin(b) - alpha * std::cos(b)),
                ellipse(std::cos(b), std::sin(b)));
    }
}

bool SvgPathDataParser::count()
{
    if (++m_segments > m_segmentBudget)
        m_overBudget = true;
    return !m_overBudget;
}

void SvgPathDataParser::moveTo(const QPointF& p)
{
    if (count() && finite(p))
        m_path.moveTo(p);
}

void SvgPathDataParser::lineTo(const QPointF& p)
{
    if (count() && finite(p))
        m_path.lineTo(p);
}

void SvgPathDataParser::cubicTo(const QPointF& c1, const QPointF& c2, const QPointF& p)
{
    if (count() && finite(c1) && finite(c2) && finite(p))
        m_path.cubicTo(c1, c2, p);
}

void SvgPathDataParser::quadTo(const QPointF& c, const QPointF& p)
{
    if (count() && finite(c) && finite(p))
        m_path.quadTo(c, p);
}
