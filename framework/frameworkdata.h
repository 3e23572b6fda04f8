#pragma once

#include "kalvo.h"
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QMultiHash>
#include <QRectF>
#include <QString>
#include <QStringList>

// Records and enumerations the framework hands to the program: mat and paper
// sizes, mats, papers, pens and foils, fonts. Margin rectangles are holders of
// four margins (x left, y top, width right, height bottom, in cm), never
// geometric rectangles.

// One mat or paper size, in cm. JSON key of name is "tag".
struct ADAPTER_SIZES_DATA
{
    double width = 0.0;
    double height = 0.0;
    QString name;      // also the size class "short" / "long"

    ADAPTER_SIZES_DATA() = default;
    ADAPTER_SIZES_DATA(const ADAPTER_SIZES_DATA&) = default;
    ADAPTER_SIZES_DATA(ADAPTER_SIZES_DATA&&) = default;
    ADAPTER_SIZES_DATA& operator=(const ADAPTER_SIZES_DATA&) = default;
    ADAPTER_SIZES_DATA& operator=(ADAPTER_SIZES_DATA&&) = default;
};

// Card block of a mat (JSON "cardBasePlate"): layout name, then seven sizes
// in cm and two margin holders.
struct PLATE_SIZE_RECORD
{
    QString cardType;  // "Single" or "Four"
    double d1 = 0.0;
    double d2 = 0.0;
    double d3 = 0.0;
    double d4 = 0.0;
    double d5 = 0.0;
    double d6 = 0.0;
    double d7 = 0.0;
    QRectF rect1;
    QRectF rect2;
};

// A cutting mat. The fields the framework alone fills (text1..text4 and the
// card block) are carried unchanged with copies.
struct STRUCT_BASE_PLATE_DATA
{
    QString plateType;                         // "None", "General", "Card", "Multiple"
    QString text1;
    QString text2;
    QString text3;
    QString colour1 = QStringLiteral("#A6A6A6"); // frame colour
    QString colour2 = QStringLiteral("#A6A6A6"); // mat (inner) colour
    float scale = 1.0f;                        // opacity of both colours, 0..1
    QString text4;
    double plateWidth = 0.0;                   // cm
    double plateHeight = 0.0;                  // cm
    QString sizeName;                          // chosen size, "short" / "long"
    QRectF marginRect1;                        // border margins
    QRectF marginRect2;                        // content (work) margins
    PLATE_SIZE_RECORD sizeRecord;
    QList<ADAPTER_SIZES_DATA> sizes;
    bool flag = false;                         // default mat ("isDefualt")
};
typedef STRUCT_BASE_PLATE_DATA BASE_PLATE_DATA;

// A sheet or paper; sizes in cm.
struct STRUCT_PAPER_DATA
{
    QString name;                      // "A4", "Letter", ...
    double width = 0.0;
    double height = 0.0;
    double reserved1 = 0.0;            // framework's ("lineWidth")
    double reserved2 = 0.0;            // framework's ("lineHeight")
    bool isDefault = false;
    QRectF markInsets;                 // registration-mark frame insets
    QRectF workInsets;                 // work area insets inside the mark frame
    QList<ADAPTER_SIZES_DATA> paperSizes;
    QList<ADAPTER_SIZES_DATA> workSizes;
};
typedef STRUCT_PAPER_DATA PAPER_DATA;

// One colour of a pen or foil; member names are the JSON keys.
struct BRUSH_COLOR_DATA
{
    QString color;
    int colorId = 0;                   // written as "pen-color-id"
    QString colorLocalName;
};

// A pen (or, keyed by brushCode "FB"/"FN"/"FM", a foil); member names are the JSON keys.
struct STRUCT_BRUSH_DATA
{
    QString brushCode;
    int brushId = 0;                   // pen-group id, written as "pen-group-id"
    QString brushLocalName;
    QString createTime;
    float thickness = 0.0f;            // mm
    QList<BRUSH_COLOR_DATA> colorList;
};

// A font registered with the font database.
struct FONT_INFO
{
    QStringList families;
    QString fontName;
    int appFontId = -1;
    QString fontId;
};

// SVG (single-line) fonts: font id -> element name ("font-face", "font",
// "glyph", "missing-glyph") -> attributes of each such element. The most
// recently inserted "font-face" (value()) is the last one of the document.
typedef QHash<QString, QMultiHash<QString, QHash<QString, QString>>> SVG_FONT_TABLE;

namespace Kalvo {
// Beginner-guide targets.
enum SkipStep : int {
    SKIP_TUTORIALS_ENTRANCE = 0,
    SKIP_MAKE_BUTTON = 1,
    SKIP_CURRENT_MAT_ITEM = 4,
    SKIP_MAT_CONFIRM = 5,
};

// Registers the records with Qt's meta-type system under the names used in
// queued signals. Safe to call more than once and from any thread.
void registerFrameworkMetaTypes();
}

// Make step reported by the main page; 4 is announced when the whole job is done.
enum T6MakeStepType {
    T6_MAKE_NONE = 0,
    T6_MAKE_CONTINUE = 1,
    T6_MAKE_PAUSE = 2,
    T6_MAKE_START = 3,
    T6_MAKE_ALL_DONE = 4,
};

// Interface languages.
enum Type_Language {
    LANGUAGE_SYSTEM = 0,
    LANGUAGE_EN = 1,
    LANGUAGE_FR = 2,
    LANGUAGE_DE = 3,
    LANGUAGE_ES = 4,
    LANGUAGE_IT = 5,
    LANGUAGE_JA = 6,
    LANGUAGE_ZH = 7,
    LANGUAGE_RU = 8,
    LANGUAGE_TR = 9,
};

// Screen brightness level of a T7 machine as the machine takes and reports
// it (1 darkest .. 5 brightest); the settings list runs brightest first.
enum MachineLcd : int {
    MACHINE_LCD_UNKNOWN = -1,
    MACHINE_LCD_DARKEST = 1,
    MACHINE_LCD_DARK = 2,
    MACHINE_LCD_MODERATE = 3,
    MACHINE_LCD_BRIGHT = 4,
    MACHINE_LCD_BRIGHTEST = 5,
};

// Kind of a connect request.
enum ConnectlType : int {
    CONNECT_NONE = 0,
};

// Mat kinds as numbers; 3 is the card mat.
enum PlateStyle {
    PLATE_STYLE_NONE = 0,
    PLATE_STYLE_GENERAL = 1,
    PLATE_STYLE_MULTIPLE = 2,
    PLATE_STYLE_CARD = 3,
};

Q_DECLARE_METATYPE(ADAPTER_SIZES_DATA)
Q_DECLARE_METATYPE(STRUCT_BASE_PLATE_DATA)
Q_DECLARE_METATYPE(STRUCT_PAPER_DATA)
Q_DECLARE_METATYPE(BRUSH_COLOR_DATA)
Q_DECLARE_METATYPE(STRUCT_BRUSH_DATA)
Q_DECLARE_METATYPE(FONT_INFO)
Q_DECLARE_METATYPE(Kalvo::SkipStep)
Q_DECLARE_METATYPE(T6MakeStepType)
Q_DECLARE_METATYPE(Type_Language)
Q_DECLARE_METATYPE(MachineLcd)
Q_DECLARE_METATYPE(ConnectlType)
