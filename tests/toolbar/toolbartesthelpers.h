#pragma once

// Shared helpers of the property toolbar tests: machine families, menu rows,
// typed values, the pen and foil list server and the popups' QML items.

#include "common.h"
#include "httptestserver.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "klpushbutton.h"
#include "kltoolmenu.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLayout>
#include <QQuickItem>
#include <QStringList>
#include <QVariantHash>
#include <QtTest>

#include <string>
#include <vector>

// The attribute batches of the toolbar, as signal arguments the spies keep.
Q_DECLARE_METATYPE(std::vector<std::wstring>)

namespace ToolBarTest {

// The item of the visual tree below parent with the object name (delegates of
// a Repeater are not QObject children of the page).
inline QQuickItem* findItem(QQuickItem* parent, const QString& name)
{
    for (QQuickItem* child : parent->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// Shows a top-level widget at the position (or with the geometry); true
// once its window is exposed.
inline bool showAt(QWidget* widget, const QPoint& position)
{
    widget->move(position);
    widget->show();
    return QTest::qWaitForWindowExposed(widget);
}

inline bool showAt(QWidget* widget, const QRect& geometry)
{
    widget->setGeometry(geometry);
    widget->show();
    return QTest::qWaitForWindowExposed(widget);
}

// The item's centre in its window.
inline QPoint centreOf(QQuickItem* item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// Makes the current machine one of the family ("T6", "T7", "T8", or "" for
// a machine of no family).
inline void useMachineFamily(const QString& family)
{
    const QString series = QStringLiteral("Test series ") + (family.isEmpty() ? QStringLiteral("none") : family);
    if (!family.isEmpty())
        Common::Instance()->setMachineFamily(series, family);
    Kalvo::KL_DEVICE_DATA device = Common::Instance()->getCurrentDevice();
    device.series = series;
    device.typeName = QStringLiteral("TEST") + (family.isEmpty() ? QStringLiteral("X") : family);
    Common::Instance()->setCurrentDeviceData(device);
}

// The menu's rows top to bottom: a header's text, an entry's "key", "|" for
// a separator.
inline QStringList menuRows(Kalvo::KLToolMenu* menu)
{
    QStringList rows;
    auto* card = menu ? menu->findChild<QWidget*>(QStringLiteral("TOOL_MENU")) : nullptr;
    if (!card || !card->layout())
        return rows;
    QLayout* layout = card->layout();
    for (int i = 0; i < layout->count(); ++i) {
        QWidget* widget = layout->itemAt(i)->widget();
        if (!widget)
            continue;
        if (widget->property("type").toString() == QLatin1String("separator"))
            rows << QStringLiteral("|");
        else if (auto* label = qobject_cast<QLabel*>(widget))
            rows << label->text();
        else
            rows << widget->property("key").toString();
    }
    return rows;
}

inline KLPushButton* entryByKey(Kalvo::KLToolMenu* menu, const QString& key)
{
    if (!menu)
        return nullptr;
    for (QWidget* widget : menu->actions()) {
        auto* button = qobject_cast<KLPushButton*>(widget);
        if (button && button->property("key").toString() == key)
            return button;
    }
    return nullptr;
}

inline QStringList checkedKeys(Kalvo::KLToolMenu* menu)
{
    QStringList keys;
    for (QWidget* widget : menu->actions()) {
        auto* button = qobject_cast<KLPushButton*>(widget);
        if (button && button->isChecked())
            keys << button->property("key").toString();
    }
    return keys;
}

// Types text into a value field and finishes the edit, as Return does.
inline void typeValue(KLPushButton* field, const QString& text)
{
    field->valueEdit()->setText(text);
    field->slot_spinboxEditingFinished();
}

inline QVariantHash state(std::initializer_list<std::pair<const char*, QVariant>> entries)
{
    QVariantHash hash;
    for (const auto& entry : entries)
        hash.insert(QLatin1String(entry.first), entry.second);
    return hash;
}

inline QJsonObject brush(const QString& code, int id, double thickness, const QJsonArray& colours)
{
    return QJsonObject{{QStringLiteral("brushCode"), code},
                       {QStringLiteral("brushId"), id},
                       {QStringLiteral("brushLocalName"), code + QStringLiteral(" pen")},
                       {QStringLiteral("createTime"), QStringLiteral("2026-01-01")},
                       {QStringLiteral("thickness"), thickness},
                       {QStringLiteral("colorList"), colours}};
}

inline QJsonObject colour(const QString& value, int id, const QString& name)
{
    return QJsonObject{{QStringLiteral("color"), value},
                       {QStringLiteral("colorId"), id},
                       {QStringLiteral("colorLocalName"), name}};
}

// Points the API host at the server and signs a test account in.
inline void useServer(HttpTestServer& server)
{
    QVERIFY(server.listen());
    Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("api"), server.baseUrl());
    Kalvo::KLAccountManager::Instance()->setAccountToken(QStringLiteral("token-abc"));
}

}
