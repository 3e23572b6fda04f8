#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <QVector>

// Reads SVG files and SVG text into a flat list of drawable elements (an
// outline with its paint, or a placed picture) with the document's view box.
// Element geometry stays in the SVG's user units. Static only; any thread.
// The attribute-value operations are public so that they can be tried on
// their own; nothing else of the program calls them.
class SvgFileParser
{
public:
    struct ParsedElement
    {
        QPainterPath path;         // user units, through the enclosing groups' transforms
        QColor fillColor;          // invalid: no fill
        QColor strokeColor;        // invalid: no stroke
        double strokeWidth = 1.0;
        int penStyle = 1;          // Qt::SolidLine or Qt::DashLine
        QString fillRule;          // "fill-rule" as written; paths only
        QImage patternImage;
        QRectF patternRect;        // the pattern's x, y, width, height as written
        bool hasPatternFill = false;
        QImage image;
        QRectF imageRect;          // the placed picture's bounds after the group transforms
        bool isImage = false;
    };

    struct ParseResult
    {
        QList<ParsedElement> elements;
        QRectF viewBox;
        bool success = false;      // exactly when elements is not empty
        QString errorMessage;
    };

    struct StyleRule
    {
        QString selector;          // ".name", "#name" or "name"
        QString fillText;
        QString strokeText;
        QString strokeWidthText;
        QString dashArrayText;
    };

    static ParseResult parseFile(const QString& path);
    static ParseResult parseData(const QString& data);

    // Attribute values: unreadable text gives a neutral value.
    static QColor parseColor(const QString& text);
    static int penStyleFromDashArray(const QString& text);
    static QTransform parseTransform(const QString& text);
    static QImage decodeDataUriImage(const QString& href);
    static QList<StyleRule> parseCssRules(const QString& css);
    // The declarations of a "style" attribute: lower-case name to value,
    // a later declaration replacing an earlier one.
    static QHash<QString, QString> parseStyleDeclarations(const QString& text);
};

// Every element's path added in list order (subpaths appended, not united).
QPainterPath uniteParsedPaths(const QList<SvgFileParser::ParsedElement>& elements);
