/*
 * Builds ELEMENT_DATA trees in memory and puts the shared Common singleton into a chosen machine
 * state. Leaves come from shape(), parents from container() or group(), which derive their path
 * and box from children that are already built, so a tree is made from the inside out.
 * useFamily(), useMats() and usePaper() write to Common::Instance(), whose state outlasts the
 * calling test; a test that depends on it has to set it again.
 */
#pragma once

// Element records and machine set-ups for the layer panel's tests.

#include "common.h"
#include "elementdata.h"
#include "frameworkdata.h"

#include <QByteArray>
#include <QEvent>
#include <QObject>
#include <QPainterPath>
#include <QString>

namespace LayerTest {

// Counts the events of one type that the widget it filters gets; of
// dynamic property changes, those of the named property only.
struct EventCounter : QObject
{
    // Counting starts once the caller installs this object with installEventFilter() on the widget
    // to watch; the constructor attaches it to nothing.
    explicit EventCounter(QEvent::Type counted, const char* propertyName = nullptr)
        : type(counted)
        , property(propertyName)
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // An empty property ends the test before the cast. The cast holds for dynamic property
        // change events alone, so give a property name only together with
        // QEvent::DynamicPropertyChange.
        if (event->type() == type
            && (property.isEmpty()
                || static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == property))
            ++count;
        // The base class returns false, so a counted event still reaches the widget.
        return QObject::eventFilter(watched, event);
    }
    const QEvent::Type type;
    const QByteArray property;
    int count = 0;
};

// A path record of the given box (document units).
inline ELEMENT_DATA shape(const QString& id, const QRectF& box = QRectF(0, 0, 28.35, 28.35),
                          const QString& ctype = QStringLiteral("_ct_jc"), qint16 type = 72)
{
    ELEMENT_DATA record;
    record.type = type;
    record.mergeType = -1;
    QPainterPath path;
    path.addRect(box);
    record.path = path;
    record.outlinePath = path;
    record.boundRect = box;
    record.pen = QPen(Qt::red, 1);
    record.brush = QBrush(Qt::blue);
    record.attributes.insert(QStringLiteral("id"), id);
    record.attributes.insert(QStringLiteral("name"), QStringLiteral("name ") + id);
    record.attributes.insert(QStringLiteral("ctype"), ctype);
    // Repeats the brush's blue as text. The colour test overwrites this attribute and leaves the
    // brush as it is.
    record.attributes.insert(QStringLiteral("fill"), QStringLiteral("#0000ff"));
    return record;
}

// Unlike shape(), this sets no outline path, pen, brush, ctype or fill; the parent has what its
// children give it, plus id and name.
inline ELEMENT_DATA container(const QString& id, qint16 type, int mergeType, const QList<ELEMENT_DATA>& children)
{
    ELEMENT_DATA record;
    record.type = type;
    record.mergeType = mergeType;
    record.children = children;
    // Starts as a null rectangle, which united() ignores, so the first child sets the box. Without
    // children it stays null.
    QRectF box;
    for (const ELEMENT_DATA& child : children) {
        record.path.addPath(child.path);
        box = box.united(child.boundRect);
    }
    record.boundRect = box;
    record.attributes.insert(QStringLiteral("id"), id);
    record.attributes.insert(QStringLiteral("name"), QStringLiteral("name ") + id);
    return record;
}

inline ELEMENT_DATA group(const QString& id, const QList<ELEMENT_DATA>& children)
{
    return container(id, 60, -1, children);
}

// Takes the record by value, so the caller's own copy stays visible.
inline ELEMENT_DATA hidden(ELEMENT_DATA record)
{
    record.attributes.insert(QStringLiteral("visibility"), QStringLiteral("hidden"));
    return record;
}

// The current machine becomes one of the family ("T6", "T7", "T8" or ""
// for none).
inline void useFamily(const QString& family)
{
    const QString series = QStringLiteral("Layer series ") + (family.isEmpty() ? QStringLiteral("none") : family);
    // The series is tied to its family before a device of that series becomes current. With an
    // empty family no such tie is made for "Layer series none".
    if (!family.isEmpty())
        Common::Instance()->setMachineFamily(series, family);
    // Changes a copy of the current device, so fields other than series and type name keep their
    // values.
    Kalvo::KL_DEVICE_DATA device = Common::Instance()->getCurrentDevice();
    device.series = series;
    device.typeName = QStringLiteral("LAYER") + (family.isEmpty() ? QStringLiteral("X") : family);
    Common::Instance()->setCurrentDeviceData(device);
}

inline STRUCT_BASE_PLATE_DATA mat(const QString& kind, double width, double height,
                                  const QRectF& margins1 = QRectF(), const QRectF& margins2 = QRectF())
{
    STRUCT_BASE_PLATE_DATA plate;
    plate.plateType = kind;
    plate.plateWidth = width;
    plate.plateHeight = height;
    plate.marginRect1 = margins1;
    plate.marginRect2 = margins2;
    return plate;
}

inline ADAPTER_SIZES_DATA size(double width, double height, const QString& name = QString())
{
    ADAPTER_SIZES_DATA out;
    out.width = width;
    out.height = height;
    out.name = name;
    return out;
}

// Mats of the machine with the default at index (-1 none).
inline void useMats(const QList<STRUCT_BASE_PLATE_DATA>& mats, int defaultIndex)
{
    // The index counts into the list set here, so the list goes first.
    Common::Instance()->setBasePlateData(mats);
    Common::Instance()->setDefaultPlateData(defaultIndex);
}

inline void usePaper(double width, double height, const QRectF& margins1, const QRectF& margins2,
                     const QList<ADAPTER_SIZES_DATA>& sizes = {})
{
    STRUCT_PAPER_DATA paper;
    paper.name = QStringLiteral("Test paper");
    paper.width = width;
    paper.height = height;
    paper.markInsets = margins1;
    paper.workInsets = margins2;
    // One list serves as both work sizes and paper sizes; a test that must tell them apart cannot
    // use this helper.
    paper.workSizes = sizes;
    paper.paperSizes = sizes;
    Common::Instance()->setLocalPaperData({paper});
    Common::Instance()->setCurPaperData(paper);
}

}
