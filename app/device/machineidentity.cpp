#include "machineidentity.h"

#include <QRegularExpression>
#include <algorithm>

namespace Kalvo::MachineIdentity {

namespace {

constexpr int kMaxModelCode = 16;

// The series part (fields 1-8) of `model` over the link part of `link`.
KL_DEVICE_DATA withSeriesOf(const KL_DEVICE_DATA& model, const KL_DEVICE_DATA& link)
{
    KL_DEVICE_DATA record = link;
    record.id = model.id;
    record.snPrefix = model.snPrefix;
    record.typeName = model.typeName;
    record.auxValue = model.auxValue;
    record.series = model.series;
    record.maker = model.maker;
    record.imageUrl = model.imageUrl;
    record.imagePath = model.imagePath;
    return record;
}

// Wired links are named by model code and link kind; a Bluetooth name is the machine's own.
QString linkName(const KL_DEVICE_DATA& record)
{
    if (record.isUSB)
        return record.typeName + QStringLiteral("-USB");
    if (record.isHID)
        return record.typeName + QStringLiteral("-HID");
    return record.name;
}

}

QString modelCodeOf(const QString& firmwareText)
{
    const int marker = firmwareText.lastIndexOf(QLatin1String("_V"));
    if (marker <= 0)
        return QString();
    const QString code = firmwareText.left(marker).trimmed();
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9-]+$"));
    if (code.size() > kMaxModelCode || !allowed.match(code).hasMatch())
        return QString();
    return code;
}

QString familyNamedBy(const QString& text)
{
    static const QRegularExpression family(QStringLiteral("T([678])"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = family.match(text);
    return match.hasMatch() ? QStringLiteral("T") + match.captured(1) : QString();
}

QString seriesOfFamily(const QString& family)
{
    if (family == QLatin1String("T6"))
        return QStringLiteral("Crafter Notch Plus");
    if (family == QLatin1String("T7"))
        return QStringLiteral("Nova Notch Max");
    if (family == QLatin1String("T8"))
        return QStringLiteral("Flint Notch Mini");
    return QString();
}

KL_DEVICE_DATA identify(const KL_DEVICE_DATA& connected, const QList<KL_DEVICE_DATA>& known, const QString& serial,
                        const QString& modelCode, const QString& familyOfModel, const FamilyOf& familyOf)
{
    for (const KL_DEVICE_DATA& model : known) {
        if (!model.snPrefix.isEmpty() && serial.startsWith(model.snPrefix)) {
            KL_DEVICE_DATA record = withSeriesOf(model, connected);
            record.name = linkName(record);
            return record;
        }
    }
    for (const KL_DEVICE_DATA& model : known) {
        if (!modelCode.isEmpty() && model.typeName == modelCode) {
            KL_DEVICE_DATA record = withSeriesOf(model, connected);
            record.name = linkName(record);
            return record;
        }
    }
    if (!known.isEmpty()) {
        if (!familyOf)
            return connected;
        QString family = familyOfModel;
        if (family.isEmpty())
            family = familyNamedBy(modelCode);
        if (family.isEmpty())
            family = familyNamedBy(serial);
        const QString own = familyOf(connected);
        if (family.isEmpty())
            family = own;
        const bool listed = std::any_of(known.cbegin(), known.cend(), [&connected](const KL_DEVICE_DATA& d) {
            return d.typeName == connected.typeName;
        });
        if (family.isEmpty() || (family == own && listed))
            return connected;
        for (const KL_DEVICE_DATA& model : known) {
            if (familyOf(model) == family) {
                KL_DEVICE_DATA record = withSeriesOf(model, connected);
                record.name = linkName(record);
                return record;
            }
        }
        return connected;
    }
    KL_DEVICE_DATA record = connected;
    QString family = familyOfModel;
    if (family.isEmpty())
        family = familyNamedBy(modelCode);
    if (family.isEmpty())
        family = familyNamedBy(serial);
    const QString series = seriesOfFamily(family);
    if (!series.isEmpty())
        record.series = series;
    if (!modelCode.isEmpty()) {
        record.typeName = modelCode;
        record.name = linkName(record);
    }
    return record;
}

}

namespace Kalvo::MachineIdentity {

QString asciiFamily(const QList<KL_DEVICE_DATA>& known, const QString& serial, const QStringList& guesses,
                    const FamilyOf& familyOf)
{
    const auto isAscii = [](const QString& family) {
        return family == QLatin1String("T7") || family == QLatin1String("T8");
    };
    for (const KL_DEVICE_DATA& model : known) {
        if (!model.snPrefix.isEmpty() && serial.startsWith(model.snPrefix) && familyOf && isAscii(familyOf(model)))
            return familyOf(model);
    }
    const QString named = familyNamedBy(serial);
    if (isAscii(named))
        return named;
    for (const QString& guess : guesses) {
        if (isAscii(guess))
            return guess;
    }
    return QStringLiteral("T8");
}

KL_DEVICE_DATA recordOfFamily(const KL_DEVICE_DATA& link, const QList<KL_DEVICE_DATA>& known, const QString& family,
                              const QString& serial, const FamilyOf& familyOf)
{
    const auto ofFamily = [&](const KL_DEVICE_DATA& d) { return familyOf && familyOf(d) == family; };
    KL_DEVICE_DATA record = link;
    bool found = false;
    for (const KL_DEVICE_DATA& model : known) {
        if (!model.snPrefix.isEmpty() && serial.startsWith(model.snPrefix) && ofFamily(model)) {
            record = withSeriesOf(model, link);
            found = true;
            break;
        }
    }
    if (!found && !ofFamily(link)) {
        for (const KL_DEVICE_DATA& model : known) {
            if (ofFamily(model)) {
                record = withSeriesOf(model, link);
                found = true;
                break;
            }
        }
        if (!found) {
            record = withSeriesOf(KL_DEVICE_DATA(), link);
            record.typeName = family;
            record.series = seriesOfFamily(family);
        }
    }
    record.name = linkName(record);
    return record;
}

}
