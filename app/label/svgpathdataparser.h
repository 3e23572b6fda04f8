#pragma once

#include "labellimits.h"
#include <QChar>
#include <QPainterPath>
#include <QPointF>
#include <QString>

// Reads SVG path data (a "d" attribute) into a painter path; never fails.
// More segments than kMaxLabelSvgPathSegments give an empty path.
QPainterPath svgPathDataToPainterPath(const QString& data);

// The reader behind svgPathDataToPainterPath: one short-lived object per
// text. It stops, with an empty path, once the text would draw more than
// its segment budget; segments() tells what it drew.
class SvgPathDataParser
{
public:
    explicit SvgPathDataParser(const QString& text, int segmentBudget = kMaxLabelSvgPathSegments);

    QPainterPath parse();
    int segments() const { return m_segments; }
    bool overBudget() const { return m_overBudget; }

private:
    void runCommand(QChar command);
    // One coordinate group of the command; false when it read no character.
    bool readGroup(QChar lower, bool relative, bool first, QChar before);
    void skipSeparators();
    bool atEnd() const { return m_pos >= m_text.size(); }
    double readNumber();
    QPointF readPoint();
    bool readFlag();
    void arcTo(double rx, double ry, double rotation, bool largeArc, bool sweep, const QPointF& to);
    // Drawing with the segment count; non-finite points are not drawn.
    void moveTo(const QPointF& p);
    void lineTo(const QPointF& p);
    void cubicTo(const QPointF& c1, const QPointF& c2, const QPointF& p);
    void quadTo(const QPointF& c, const QPointF& p);
    bool count();

    const QString m_text;   // shared, so a temporary may be passed
    int m_pos = 0;
    QPainterPath m_path;
    QPointF m_current;
    QPointF m_subpathStart;
    QPointF m_lastControl;
    QChar m_lastCommand;
    bool m_hasCurrent = false;
    int m_segmentBudget;
    int m_segments = 0;
    bool m_overBudget = false;
};
