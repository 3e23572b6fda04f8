#pragma once

#include "elementdata.h"

#include <QString>
#include <QStringList>

// The cut types of design elements (attribute "ctype") and what each means
// for making: its make group, the name shown when a mat or machine cannot
// make it, whether a mat is needed, and which machine families make it.
// One table serves the makeable check, the make groups, the per-mat rating
// and the adapting of operations a machine lacks.
namespace cuttypes {

// Make groups handed to the make page, by their keys.
enum MakeGroup {
    NoGroup = 0,          // guide lines: never made
    PrintThenCutGroup = 1,
    ToolGroup = 2,
    CutGroup = 3,
};

// Element type codes and merge types the make side looks at.
constexpr qint16 kGroupType = 60;
constexpr qint16 kMergeType = 97;
constexpr qint16 kDistortType = 98;
constexpr int kAttachMerge = 6;
constexpr int kPrintThenCutMerge = 7;

// Canvas units per centimetre.
constexpr double kUnitsPerCm = 28.35;

extern const QString kBasicCut;       // "_ct_jc"
extern const QString kRippleCut;      // "_ct_bw"
extern const QString kPenDrawing;     // "_ct_hb"
extern const QString kPerforation;    // "_ct_ck"
extern const QString kEmbossing;      // "_ct_yw"
extern const QString kRecessed;       // "_ct_ax"
extern const QString kEngraving;      // "_ct_dk"
extern const QString kFoil;           // "_ct_vav"
extern const QString kScoring;        // "_ct_kh"
extern const QString kPrintThenCut;   // "_ct_pc"
extern const QString kGuideLine;      // "_ct_yd"

// The group of a cut type; any value not in the table (or none) is a tool
// operation, a guide line belongs to no group.
MakeGroup groupOf(const QString& ctype);
// Translation key of the operation's name where a reason names it; empty
// for basic cuts, pen drawings, guide lines and unknown values.
QString nameKey(const QString& ctype);
// False for operations that cannot be made without a mat (only basic cuts,
// pen drawings, guide lines and unknown values can).
bool makeableWithoutMat(const QString& ctype);
// False for operations a card mat cannot make (engraving, print then cut).
bool makeableOnCard(const QString& ctype);
// Operations a T8 machine places itself: not measured by the readiness check.
bool unmeasuredOnT8(const QString& ctype);
// Whether the table knows the cut type.
bool isKnown(const QString& ctype);
// Whether the family ("T6", "T7", "T8"; anything else counts as none of
// them) makes the operation; what it lacks is made as a basic cut.
bool familyMakes(const QString& family, const QString& ctype);

// The cut types the blade passes of a family cut, in the order they are cut
// (T6, or T7 and T8): what else the machine makes goes with a pen or foil.
QStringList bladeOrder(bool t6);
// Whether the machine makes a path of that cut type: a pen drawing, a foil
// transfer, or a cut type of the family's blade order. Shapes without a cut
// type are not made.
bool machineMakes(bool t6, const QString& ctype);

// "hidden" and "none" hide an element.
bool isHiddenValue(const QString& visibility);
bool isHidden(const ELEMENT_DATA& element);
// An element is made unless it is hidden or a guide line.
bool isMade(const ELEMENT_DATA& element);
// Groups, distort elements, and attach and print-then-cut merges.
bool isContainer(const ELEMENT_DATA& element);
bool isMergeOf(const ELEMENT_DATA& element, int mergeType);

}
