#pragma once

#include "svgcodes.h"
#include "svgnametable.h"
#include "svgpathdata.h"
#include "svgpoint.h"
#include "svgmatrix.h"
#include "cncpath.h"
#include <QColor>
#include <QMap>
#include <QPainterPath>
#include <QString>
#include <QTransform>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <shared_mutex>
#include <string>
#include <vector>

// The vocabulary of the SVG code: element and attribute name tables, colour
// keywords, number and text helpers, geometry helpers and the path
// conversions. One object, g_svgUtil, serves the whole process.
//
// Everything is read-only after construction except the run-time part of the
// attribute table (guarded by a lock, so the GUI thread and the parse worker
// may both register names) and the time-id counter (atomic).
class CSVGUtil
{
public:
    CSVGUtil();
    ~CSVGUtil();
    CSVGUtil(const CSVGUtil&) = delete;
    CSVGUtil& operator=(const CSVGUtil&) = delete;

    // --- name tables ---------------------------------------------------
    // 0..98, or -1 for a tag outside the table (exact, case-sensitive).
    CSVGElementType GetElementType(const std::wstring& tag) const;
    // The id of the name; a name not yet known is registered first.
    int GetAttributeId(const std::wstring& name);
    // Whether GetAttributeId(name) would answer without growing the run-time
    // table past limit names (known names always can).
    bool CanRegisterAttribute(const std::wstring& name, size_t limit) const;
    // Both in one lookup: GetAttributeId(name) when CanRegisterAttribute(name,
    // limit), else -1 with nothing registered.
    int GetAttributeIdWithin(const std::wstring& name, size_t limit);
    // The name of the id, or empty text for an id not registered.
    std::wstring GetAttributeName(int id) const;
    bool IsStyleAttribute(int id) const { return id >= 0 && id <= 254 && m_styleFlags[id] == 1; }
    // Registers the name when it is new (it is then never a text property).
    bool IsTextAttribute(const std::wstring& name);
    // 1 for TAB, LF, CR and SPACE, 0 for everything else.
    unsigned short CharClass(wchar_t ch) const { return ch >= 0 && ch < 256 ? m_charClass[ch] : 0; }
    float PointSizeFactor() const { return m_pointSizeFactor; }

    // --- colours (packed: red bits 0-7, green 8-15, blue 16-23, alpha 24-31)
    std::wstring LookupColorKeyword(const std::wstring& keyword) const;
    // An opaque colour, or 0 for "none" and for a broken rgb() form.
    uint32_t ParseColor(const std::wstring& text) const;
    QColor ParseQColor(const std::wstring& text) const;
    std::wstring ColorToText(const QColor& color) const;
    QColor PackedToQColor(uint32_t packed) const;
    std::wstring FormatHexColor(uint32_t packed) const;

    // --- numbers and text ------------------------------------------------
    // Tolerant reader: sign, digits, up to three decimals, then a unit
    // ("em", "in", "pt", "%", "cm") or an exponent; the rest is ignored.
    float StrToNumber(const std::wstring& text) const;
    float StrToNumber(const wchar_t* begin, const wchar_t* end) const;
    int StrToInt(const std::wstring& text) const;
    // Whole numbers without decimals, others with two.
    std::wstring FormatNumber(float x) const;
    // The same text written into out, whose storage is reused.
    void FormatNumber(float x, std::wstring& out) const;
    // As FormatNumber with four decimals (matrix values).
    std::wstring FormatMatrixNumber(float x) const;
    // FormatMatrixNumber's text added at the end of out.
    void AppendMatrixNumber(float x, std::wstring& out) const;
    // "matrix(a,b,c,d,e,f)" with each number as FormatMatrixNumber writes it.
    std::wstring FormatMatrixText(const float (&numbers)[6]) const;
    std::wstring IntToStr(int value) const;
    // QString::fromStdWString's text, copied unit for unit when every
    // character is one UTF-16 unit (none beyond the basic plane, no leading
    // byte order mark).
    QString ToQString(const std::wstring& text) const;
    bool IsSpace(wchar_t ch) const;
    bool IsDigit(wchar_t ch) const;
    std::wstring ReplaceAll(std::wstring text, const std::wstring& search,
                            const std::wstring& replacement) const;
    // Tokens between runs of the separator characters; no empty tokens.
    std::vector<std::wstring> Split(const std::wstring& text, const std::wstring& separators) const;
    // The id inside "url(#id)" or "#id".
    std::wstring GetUrlRefId(const std::wstring& reference) const;
    // "MMddhhmmss" of the local time followed by a process-wide counter.
    std::wstring MakeTimeId();

    // --- segment factories (the caller owns the segment) ---------------
    std::unique_ptr<CSVGPathSegMoveto> CreateMoveto(float x, float y) const;
    std::unique_ptr<CSVGPathSegLineto> CreateLineto(float x, float y) const;
    std::unique_ptr<CSVGPathSegCurvetoCubic> CreateCurvetoCubic(float x1, float y1, float x2, float y2,
                                                                float x, float y) const;

    // --- geometry ----------------------------------------------------------
    bool PointInPolygon(const std::vector<CSVGPoint>& points, const CSVGPoint& point) const;
    bool PointInPolygonImpl(const CSVGPoint* points, int count, const CSVGPoint& point) const;
    // The points at distance d beside a and beside b (positive d: left of
    // the direction of travel on a y-down screen).
    void SegmentSidePoints(const CSVGPoint& a, const CSVGPoint& b, CSVGPoint& outStart,
                           CSVGPoint& outEnd, double d) const;
    CSVGPoint OffsetPoint(const CSVGPoint& a, const CSVGPoint& b, double d, bool atStart) const;
    // 1..4 by the direction of b - a, 0 when they coincide.
    int SegmentDirection(const CSVGPoint& a, const CSVGPoint& b) const;

    // --- matrix conversions --------------------------------------------
    CSVGMatrix QTransformToMatrix(QTransform transform) const;
    QTransform MatrixToQTransform(CSVGMatrix matrix) const;

    // --- path data -----------------------------------------------------
    QPainterPath PathDataToPainterPath(const std::wstring& text,
                                       CubicPointOrder order = CubicPointOrder::ControlPointsFirst) const;
    std::vector<CubicBezierPoints> ArcToCubics(float x0, float y0, float r1, float r2, float angle,
                                               bool largeArc, bool sweep, float x, float y) const;
    // Angle from u to v in [0, 2π).
    double AngleBetween(double ux, double uy, double vx, double vy) const;
    // SVG path data ("M0.00 0.00;L10.00 0.00"), closing lines written as lines.
    std::wstring PainterPathToPathData(QPainterPath path) const;
    // In one walk over path: PainterPathToPathData's text, the segments
    // ParsePathData reads of it (those already in segments are reused where
    // their kind matches) and, when outline is given, the outline a path
    // element builds of those segments (path itself, its box kept, when that
    // outline has path's elements). False, the receivers left in no
    // defined state, when a coordinate is not finite or too large for the
    // two-decimal text.
    bool PainterPathToRoundedPathData(const QPainterPath& path, std::wstring& text, PathSegList& segments,
                                      QPainterPath* outline) const;
    // The same text in bytes.
    bool PainterPathToRoundedPathData(const QPainterPath& path, std::string& text, PathSegList& segments,
                                      QPainterPath* outline) const;
    std::wstring SegmentsToPathData(const PathSegList& segments) const;
    // Room for count elements in path, as QPainterPath::reserve makes it,
    // except that a path with no elements yet gets room for just count
    // (reserve alone starts every path with room for 16).
    void ReservePathElements(QPainterPath& path, int count) const;
    // SVG path data as PainterPathToPathData writes it -> project path data.
    std::wstring PathDataToPainterPathData(std::wstring text) const;
    QPainterPath PolygonsToPainterPath(const std::vector<CNCPath>& paths) const;
    QMap<int, QString> AttributeMapToQMap(CSVGAttributeMap map) const;

private:
    void BuildColorTable();
    void BuildElementNameTable();
    void BuildAttributeNameTable();
    void BuildStyleFlags();
    void BuildTextFlags();

    std::map<std::wstring, std::wstring> m_colorKeywords;
    unsigned short m_charClass[256];
    unsigned short m_styleFlags[256];
    unsigned short m_textFlags[256];
    SvgNameTable m_elementNames{SvgNameTable::Hashing::Sampled};
    // The fixed attribute names (ids 0..110) never change after construction
    // and are read without a lock; names met at run time live in a second
    // table that continues the numbering, behind m_attributeLock.
    SvgNameTable m_attributeNames{SvgNameTable::Hashing::Sampled};
    SvgNameTable m_runtimeAttributeNames;
    std::vector<std::wstring> m_runtimeAttributeById;   // entry i has id 111 + i
    mutable std::shared_mutex m_attributeLock;
    std::atomic<int> m_timeIdCounter{0};
    float m_pointSizeFactor = 1.0f;
};

// Built during static initialisation; do not use it from other static
// initialisers.
extern CSVGUtil g_svgUtil;
