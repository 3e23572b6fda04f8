#pragma once

// The records a cut-data job works on, and the helpers the cut-data files
// share; not part of the page's interface.

#include "makepagewindow.h"

#include "cnctool.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <QVector>
#include <string>

// What a job needs of the page, copied on the GUI thread before it starts.
struct MakePageWindow::CutDataInput
{
    QString family;                          // "T6", "T7", "T8"; empty for any other machine
    bool guide = false;                      // a beginner guide runs
    bool hid = false;                        // the machine link is USB-HID
    QStringList cutTypeList;
    QMap<QString, QString> cutPathDataMap;
    QList<KNIFE_INFO> knives;                // the run's own tool queue
    MATER_INFO mater;
    QMap<QString, QStringList> penPaths;
    QMap<QString, QStringList> foilMidPaths;
    QMap<QString, QStringList> foilBigPaths;
    QMap<QString, QStringList> foilMinPaths;
    QString curKnifeCode;                    // kept when no tool is taken
    bool hasCard = false;                    // the current mat card exists
    STRUCT_BASE_PLATE_DATA plate;
    STRUCT_PAPER_DATA paper;

    // The scanned job: the mat's paths by tool, the marks, the outline margin.
    QMap<int, QList<PATH_INFO> > toolPaths;
    std::vector<CNCPoint> sourcePoints;
    std::vector<CNCPoint> destPoints;
    double outlineMarginCm = 0.0;
    bool innerOutlineCut = true;
};

// What a job produced; applied to the page on the GUI thread.
struct MakePageWindow::CutDataResult
{
    bool valid = false;                      // T6, T7 or T8: the outputs are replaced
    bool t6 = false;
    bool failed = false;                     // a conversion was refused: no data at all
    QMap<QString, QList<QByteArray> > penFrames;
    QMap<QString, QList<QByteArray> > foilBigFrames;
    QMap<QString, QList<QByteArray> > foilMidFrames;
    QMap<QString, QList<QByteArray> > foilMinFrames;
    QMap<QString, QList<QByteArray> > cutFrames;
    QMap<QString, int> cmdCount;
    QMap<QString, int> foilBigCount;
    QMap<QString, int> foilMidCount;
    QMap<QString, int> foilMinCount;
    int totalCmdCount = 0;
    int totalRate = 0;
    QString curKnifeCode;
    bool outlineMerged = false;              // "_ct_pc" went into "_ct_jc" (or its own pass)

    // The scanned job also rebuilds the path texts of the mat.
    bool scanned = false;
    QMap<QString, QStringList> penPaths;
    QMap<QString, QStringList> foilMidPaths;
    QMap<QString, QStringList> foilBigPaths;
    QMap<QString, QStringList> foilMinPaths;
    QHash<QString, QString> foilColorNames;
    QMap<QString, QString> cutPathDataMap;
    QStringList cutTypeList;
};

namespace cutdata {

extern const QString kPenCode;       // "_ct_hb"
extern const QString kFoilCode;      // "_ct_vav"
extern const QString kBaseCut;       // "_ct_jc"
extern const QString kOutline;       // "_ct_pc"
extern const QString kEmboss;        // "_ct_yw"
extern const QString kFoilMid;       // "FoilTransferMid"
extern const QString kFoilBig;       // "FoilTransferBig"
extern const QString kFoilMin;       // "FoilTransferMin"
extern const QString kFineBlade;     // "cut_fine_blade"
extern const QString kFileName;      // "Ferrow_CUT_FILE_"
extern const QString kPacketTag;     // "KALV"

// Plotter units per mat unit (400 per cm over 28.35 per cm).
constexpr double kPlotterScale = 400.0 / 28.35;

// Blade cut types in cutting order.
QStringList t6CutOrder();
QStringList t7CutOrder();

// The foil tool of a foil style: "FM" fine, "FN" middle, anything else thick.
QString foilToolOf(const QString& style);

// A tool taken for one pass: knife code (matched against knifeName) and tool code.
struct PassTool
{
    QString knife;
    QString tool;
};
// Takes the front entry of the queue; none left gives empty codes and keeps
// curKnifeCode.
PassTool takeTool(QList<KNIFE_INFO>& queue, QString& curKnifeCode);

// The first blade setting whose knifeName is the knife code; null when none
// or when the knife code is empty.
const MATER_KNIFECONFIG_INFO* bladeSetting(const MATER_INFO& mater, const QString& knife);

// The tool radius of a setting, truncated; 0 for none or a broken value.
int settingRadius(const MATER_KNIFECONFIG_INFO& setting);

// One conversion of path text to plotter text; false (with a warning) when
// the library refuses the text or the marks.
struct Conversion
{
    int device = 0;
    int tool = 0;
    int radius = 0;
    int passes = 1;
    bool printCut = false;
    float sharpAngle = 0.0f;
    float closure = 0.0f;
};
bool convert(const QString& text, const Conversion& conversion, const std::vector<CNCPoint>& source,
             const std::vector<CNCPoint>& destination, QString& out);

// The pen conversion: the last pen setting's passes (1 without settings).
Conversion penConversion(const MATER_INFO& mater, int device);

// A tool path in machine units as segment text: widened first by
// `widening` mat units when it is not 0, then mapped through `shift` and
// `toMachine`. `refused` (and no text) for coordinates that are not finite
// or that the library refuses to widen.
struct MachinePath
{
    QString text;
    bool refused = false;
};
MachinePath machinePath(const QPainterPath& path, float widening, const QTransform& shift,
                        const QTransform& toMachine);

// The frames of one T6 file of the text: the header, then the data in
// chunks of 200 bytes (41 over USB-HID) numbered 2..255 and again from 2,
// the last one 0.
QList<QByteArray> t6Frames(const QString& text, bool hid);

// A finished pass text waiting for the job's start and end marks.
struct PassText
{
    QMap<QString, QList<QByteArray> >* packets;
    QMap<QString, int>* counts;
    QString key;
    QString text;
    int count;
    bool append;   // added to what the key already holds, else in its place
};
// Marks the first text of the job with "IN;" and the last with "!PG;", cuts
// every text into packets and stores packets and counts (taken before the
// marks) under their keys; the result's total counts what is stored.
void packTexts(MakePageWindow::CutDataResult& result, QList<PassText>& texts);

// The plotter commands of a text: its parts between ";", empty ones dropped.
int commandCount(const QString& text);
// A last command that puts the tool down is repeated with the tool up.
void appendClosingPenUp(QString& text);

}
