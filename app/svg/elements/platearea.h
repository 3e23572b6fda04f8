#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class Common;
class CSVGElement;

// Mat and paper areas in centimetres shared by the make checks.
namespace platearea {

// 28.35 canvas units make one centimetre.
constexpr double kUnitsPerCm = 28.35;

// Rounded to two decimals through the two-decimal text form.
double round2(double value);
// Width and height of a mat or paper after both margin holders.
QSizeF workArea(double width, double height, const QRectF& margins1, const QRectF& margins2);
// The area a print-then-cut leaf may use: on T8 a paper size, elsewhere the
// paper's work area.
QSizeF printArea(Common* common);
// The outline of a leaf as made, turned back by its rotation, in canvas
// units; none for a leaf that is not measured (hidden, a guide text, no shape).
std::optional<QPainterPath> leafMakeOutline(CSVGElement* leaf);
// True when leafMakeOutline gives the leaf an outline, without making it.
bool leafHasMakeOutline(CSVGElement* leaf);
// The process a leaf is measured by: its cut type, or for an attach merge
// "_ct_pc", "_ct_dk" or "_ct_jc" from the cut types of its leaves.
QString leafProcess(CSVGElement* leaf);

// The cut type ("ctype") of an element as GetAttribute answers it, without
// the name lookup and the copy.
const std::wstring& cutTypeOf(const CSVGElement* element);

// Common::Instance, from the pass open on this thread when there is one:
// the instance is asked for under a lock that every thread shares.
Common* commonInstance();

// The answers of Common that the checks of many leaves share: the machine
// family, the mat area of each cut type and the print area, read once while
// a pass is open on the thread instead of once a leaf. A pass opened while
// another is open leaves the outer one in charge.
class LeafPass
{
public:
    LeafPass();
    // Opens on this thread, for its lifetime, a pass that answers for outer
    // (open on another thread, which waits while this one is open): each
    // answer is taken from outer once, under outer's lock, then kept here.
    explicit LeafPass(LeafPass& outer);
    ~LeafPass();
    LeafPass(const LeafPass&) = delete;
    LeafPass& operator=(const LeafPass&) = delete;

    // The pass open on this thread, or null.
    static LeafPass* current();
    // Common::Instance, asked once a pass.
    Common* instance();
    enum class Family { Other, T6, T7, T8 };
    // The family of Common::currentMachineType, read now.
    static Family FamilyOf(Common* common);
    // FamilyOf, read once a pass.
    Family machineFamily(Common* common);
    // The work area of the mat that the cut type needs.
    QSizeF matArea(Common* common, const QString& cutType);
    // platearea::printArea.
    QSizeF printArea(Common* common);

private:
    bool m_open = false;   // this object is the thread's pass
    LeafPass* m_outer = nullptr;     // the pass this one answers for
    LeafPass* m_previous = nullptr;  // the thread's pass before this one
    std::mutex m_lock;               // taken by the passes that answer for this one
    Common* m_instance = nullptr;
    Common* m_common = nullptr;   // the answers below are this one's (the outer's)
    std::optional<Family> m_family;
    std::optional<QSizeF> m_printArea;
    std::vector<std::pair<QString, QSizeF>> m_matAreas;
    bool Serves(Common* common);
};

} // namespace platearea
