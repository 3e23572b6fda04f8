// The SVG reader's attribute values: colours, dash settings, transforms,
// data-URI pictures, style declarations and style-sheet rules.
#include "svgfileparser.h"

#include "imgloader.h"
#include "svgfileparser_p.h"
#include <QBuffer>
#include <QImageReader>
#include <QRegularExpression>

namespace {

bool isWord(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_';
}

bool isWordOrDash(QChar c)
{
    return isWord(c) || c == QLatin1Char('-');
}

// The first "name\s*(args)" in the text, found in linear time.
bool findFunction(const QString& text, QLatin1String name, QString* args)
{
    const int n = text.size();
    int from = 0;
    for (;;) {
        const int at = text.indexOf(name, from);
        if (at < 0)
            return false;
        int j = at + name.size();
        while (j < n && SvgText::isSpace(text.at(j)))
            ++j;
        if (j < n && text.at(j) == QLatin1Char('(')) {
            const int close = text.indexOf(QLatin1Char(')'), j + 1);
            if (close < 0)
                return false;
            *args = text.mid(j + 1, close - j - 1);
            return true;
        }
        from = at + 1;
    }
}

// Every "(\w[-\w]*)\s*:\s*([^;]+)" of the text, left to right, as the
// pattern would match them, in linear time: name in lower case, value trimmed.
template<typename Sink>
void forEachDeclaration(const QString& text, Sink sink)
{
    const int n = text.size();
    int from = 0;
    for (;;) {
        const int colon = text.indexOf(QLatin1Char(':'), from);
        if (colon < 0)
            return;
        int end = colon;
        while (end > from && SvgText::isSpace(text.at(end - 1)))
            --end;
        int start = end;
        while (start > from && isWordOrDash(text.at(start - 1)))
            --start;
        while (start < end && !isWord(text.at(start)))
            ++start;
        const int valueStart = colon + 1;
        int valueEnd = text.indexOf(QLatin1Char(';'), valueStart);
        if (valueEnd < 0)
            valueEnd = n;
        if (start == end || valueEnd == valueStart) {
            from = colon + 1;
            continue;
        }
        sink(text.mid(start, end - start).toLower(), text.mid(valueStart, valueEnd - valueStart).trimmed());
        from = valueEnd;
    }
}

}

QColor SvgFileParser::parseColor(const QString& text)
{
    if (text.isEmpty() || text == QLatin1String("none") || text == QLatin1String("transparent"))
        return QColor();
    // isValidColor first: an unknown name given to QColor logs it.
    if (QColor::isValidColor(text))
        return QColor(text);
    static const QRegularExpression rgb(QStringLiteral("rgb\\s*\\(\\s*(\\d+)\\s*,\\s*(\\d+)\\s*,\\s*(\\d+)\\s*\\)"));
    const QRegularExpressionMatch m = rgb.match(text);
    if (!m.hasMatch())
        return QColor();
    int parts[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        parts[i] = m.capturedRef(i + 1).toInt(&ok);
        if (!ok || parts[i] > 255)
            return QColor();
    }
    return QColor(parts[0], parts[1], parts[2]);
}

int SvgFileParser::penStyleFromDashArray(const QString& text)
{
    return text.isEmpty() || text == QLatin1String("none") ? int(Qt::SolidLine) : int(Qt::DashLine);
}

QTransform SvgFileParser::parseTransform(const QString& text)
{
    if (text.isEmpty())
        return QTransform();
    QString args;
    enum { Matrix, Translate, Scale, Rotate, None } kind = None;
    if (findFunction(text, QLatin1String("matrix"), &args))
        kind = Matrix;
    else if (findFunction(text, QLatin1String("translate"), &args))
        kind = Translate;
    else if (findFunction(text, QLatin1String("scale"), &args))
        kind = Scale;
    else if (findFunction(text, QLatin1String("rotate"), &args))
        kind = Rotate;
    if (kind == None)
        return QTransform();
    const QStringList pieces = SvgText::splitList(args);
    auto piece = [&](int i) { return i < pieces.size() ? SvgText::number(pieces.at(i)) : 0.0; };
    switch (kind) {
    case Matrix:
        if (pieces.size() < 6)
            return QTransform();
        return QTransform(piece(0), piece(1), piece(2), piece(3), piece(4), piece(5));
    case Translate:
        return QTransform::fromTranslate(piece(0), piece(1));
    case Scale:
        return QTransform::fromScale(piece(0), pieces.size() > 1 ? piece(1) : piece(0));
    case Rotate: {
        QTransform rotation;
        rotation.rotate(piece(0));
        if (pieces.size() < 3)
            return rotation;
        const double cx = piece(1), cy = piece(2);
        return QTransform::fromTranslate(-cx, -cy) * rotation * QTransform::fromTranslate(cx, cy);
    }
    case None:
        break;
    }
    return QTransform();
}

QImage SvgFileParser::decodeDataUriImage(const QString& href)
{
    static const QLatin1String png("data:image/png;base64,");
    static const QLatin1String jpeg("data:image/jpeg;base64,");
    const char* format = nullptr;
    int prefix = 0;
    if (href.startsWith(png)) {
        format = "png";
        prefix = png.size();
    } else if (href.startsWith(jpeg)) {
        format = "jpeg";
        prefix = jpeg.size();
    } else {
        return QImage();
    }
    // Characters outside the Base64 alphabet (line breaks, spaces) are skipped.
    QByteArray bytes = QByteArray::fromBase64(href.midRef(prefix).toLatin1());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // Only the named format reads the bytes: no guess from their content.
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    auto allowed = [](const QSize& size) {
        return size.width() > 0 && size.height() > 0 && qint64(size.width()) * size.height() <= ImgLoader::maxPixels();
    };
    if (!allowed(reader.size()))
        return QImage();
    const QImage image = reader.read();
    return allowed(image.size()) ? image : QImage();
}

QHash<QString, QString> SvgFileParser::parseStyleDeclarations(const QString& text)
{
    QHash<QString, QString> declarations;
    forEachDeclaration(text, [&](const QString& name, const QString& value) { declarations.insert(name, value); });
    return declarations;
}

QList<SvgFileParser::StyleRule> SvgFileParser::parseCssRules(const QString& css)
{
    // The rules of "(\.|#)?([\w-]+)\s*\{([^}]*)\}", left to right without
    // overlap, found in linear time.
    QList<StyleRule> rules;
    int from = 0;
    for (;;) {
        const int brace = css.indexOf(QLatin1Char('{'), from);
        if (brace < 0)
            break;
        int end = brace;
        while (end > from && SvgText::isSpace(css.at(end - 1)))
            --end;
        int start = end;
        while (start > from && isWordOrDash(css.at(start - 1)))
            --start;
        if (start == end) {
            from = brace + 1;
            continue;
        }
        const int close = css.indexOf(QLatin1Char('}'), brace + 1);
        if (close < 0)
            break;
        StyleRule rule;
        if (start > from && (css.at(start - 1) == QLatin1Char('.') || css.at(start - 1) == QLatin1Char('#')))
            rule.selector = css.at(start - 1);
        rule.selector += css.midRef(start, end - start);
        forEachDeclaration(css.mid(brace + 1, close - brace - 1), [&](const QString& name, const QString& value) {
            if (name == QLatin1String("fill"))
                rule.fillText = value;
            else if (name == QLatin1String("stroke"))
                rule.strokeText = value;
            else if (name == QLatin1String("stroke-width"))
                rule.strokeWidthText = value;
            else if (name == QLatin1String("stroke-dasharray"))
                rule.dashArrayText = value;
        });
        rules << rule;
        from = close + 1;
    }
    return rules;
}
