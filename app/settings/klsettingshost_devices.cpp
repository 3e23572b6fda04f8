// The settings host's machine, mat-size, paper and unit choices and the
// small files that remember them.
#include "klsettingshost.h"

#include "common.h"
#include "devicemanager.h"
#include "fileutil.h"
#include "klcanvasmgr.h"
#include "kllanguagemanager.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "klsetting.h"
#include "settingslog.h"
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QLocale>

namespace {

// Lengths are kept in centimetres and multiplied by this only when written out as inches, so 30 cm
// gives 11.8125 before formatting.
constexpr double kInchPerCm = 0.39375;
// The remembered-choice files hold a few bytes; the pad map one entry per series.
constexpr qint64 kMaxChoiceFileBytes = 64 * 1024;
// Upper bound for the count that readPadMap accepts, checked before the map itself is read.
constexpr int kMaxPadEntries = 256;

// Only builds the path. The save methods create the folder with mkpath before they write, and the
// read methods treat a missing one as no choice.
QString recentFolder(const QString& sub)
{
    return FileUtil::getAppdataDir() + QDir::separator() + QStringLiteral("recently used") + QDir::separator() + sub;
}

// The input is in centimetres whatever the unit; inch only decides whether it is converted on the
// way to text.
QString number(double cm, bool inch)
{
    return Common::Instance()->formatDouble(inch ? cm * kInchPerCm : cm, 2);
}

// Takes the x offset and the width of marginRect1 off the plate width: a width of 33 with x 1 and
// margin width 2 leaves 30.
double usableWidth(const STRUCT_BASE_PLATE_DATA& plate)
{
    return plate.plateWidth - (plate.marginRect1.x() + plate.marginRect1.width());
}

double usableHeight(const STRUCT_BASE_PLATE_DATA& plate)
{
    return plate.plateHeight - (plate.marginRect1.y() + plate.marginRect1.height());
}

// The untranslated name, which rebuildDeviceLists also uses to tell entries apart. Two General
// mats with the same size name and the same written dimensions therefore count as one entry. A
// "long" mat in centimetres reads like "long 30x60 cm".
QString generalName(const STRUCT_BASE_PLATE_DATA& plate, bool inch)
{
    const QString variant = plate.sizeName.isEmpty() ? QStringLiteral("onMat") : plate.sizeName;
    return variant
           + QStringLiteral(" %1x%2 %3")
                 .arg(number(usableWidth(plate), inch), number(usableHeight(plate), inch),
                      inch ? QStringLiteral("Inch") : QStringLiteral("cm"));
}

// The keys below are marked for lupdate where they are written.
QString translated(const char* key)
{
    return QCoreApplication::translate("KLSettingsHost", key);
}

// Display counterpart of generalName. The text is translated and the unit fixed at the moment of
// the call, while the other mat types carry a bare key such as cut_OnCardMat in the label list.
QString generalLabel(const STRUCT_BASE_PLATE_DATA& plate, bool inch)
{
    QString variant;
    if (plate.sizeName.isEmpty())
        variant = translated(QT_TRANSLATE_NOOP("KLSettingsHost", "cut_onMatGeneral"));
    else if (plate.sizeName == QLatin1String("long"))
        variant = translated(QT_TRANSLATE_NOOP("KLSettingsHost", "cut_long"));
    else if (plate.sizeName == QLatin1String("short"))
        variant = translated(QT_TRANSLATE_NOOP("KLSettingsHost", "cut_short"));
    return variant
           + QStringLiteral(" %1x%2").arg(number(usableWidth(plate), inch), number(usableHeight(plate), inch))
           + (inch ? translated(QT_TRANSLATE_NOOP("KLSettingsHost", "cut_Inch"))
                   : translated(QT_TRANSLATE_NOOP("KLSettingsHost", "cut_cm")));
}

// Gives false, with bytes untouched, for a file that is missing, over the size limit or cannot be
// opened. An empty file still gives true with no bytes, so callers must check their stream's
// status after reading.
bool readWhole(const QString& path, QByteArray& bytes)
{
    QFile file(path);
    if (!file.exists() || file.size() > kMaxChoiceFileBytes || !file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return true;
}

// Any failure gives an empty map, which callers treat as no stored choices.
QMap<QString, int> readPadMap(const QString& path)
{
    QByteArray bytes;
    QMap<QString, int> map;
    if (!readWhole(path, bytes))
        return map;
    QDataStream in(bytes);
    // the map's count comes first: refuse a count the file cannot hold
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || count > quint32(kMaxPadEntries))
        return map;
    // The first stream has already consumed the count, so the whole map is read from the start
    // through a second one.
    QDataStream again(bytes);
    again >> map;
    // A file that ends early must not yield half a map, since saveLastPad writes back whatever it
    // gets here.
    if (again.status() != QDataStream::Ok)
        map.clear();
    return map;
}

} // namespace

// Shared by saveLastPad and readLastPad. The spelling is part of the name on disk: changing it
// would leave the choices already stored unread.
QString KLSettingsHost::padFilePath()
{
    return recentFolder(QStringLiteral("pad")) + QDir::separator() + QStringLiteral("last_pad_seralize.dat");
}

// ---- Lists ------------------------------------------------------------------------------------

void KLSettingsHost::offerMachineInUse()
{
    // A machine in use that names itself by a model the list lacks (one
    // connected without a series list) is offered after the listed ones.
    const Kalvo::KL_DEVICE_DATA current = Common::Instance()->getCurrentDevice();
    if (!current.typeName.isEmpty() && !m_machineModels.contains(current.typeName)) {
        // The list size is taken before the append, so the map key equals the position the model
        // is about to get. Swapping these two lines would shift the key by one.
        m_deviceByIndex.insert(m_machineModels.size(), current);
        m_machineModels.append(current.typeName);
    }
}

// Refills the machine and mat lists together. Positions are the link between them: m_machineModels
// matches the keys of m_deviceByIndex, while m_sizeNames, m_sizeLabels and the keys of
// m_plateByIndex run in step. An entry added to one must be added to its partners too.
void KLSettingsHost::rebuildDeviceLists()
{
    m_deviceByIndex.clear();
    m_machineModels.clear();
    m_plateByIndex.clear();
    m_sizeNames.clear();
    m_sizeLabels.clear();

    Common* common = Common::Instance();
    for (const Kalvo::KL_DEVICE_DATA& device : common->getDevicesData()) {
        // One entry per model name; the first device with that name supplies the record.
        if (m_machineModels.contains(device.typeName))
            continue;
        m_deviceByIndex.insert(m_machineModels.size(), device);
        m_machineModels.append(device.typeName);
    }
    offerMachineInUse();

    // No mat list from a server: the built-in mats of the machine's family.
    const QString family = common->currentMachineType();
    // Has to come before getBasePlateData, so that the list read next can include the built-in
    // mats.
    if (!family.isEmpty())
        common->useBuiltInBasePlates(family);
    const QList<STRUCT_BASE_PLATE_DATA> plates = common->getBasePlateData();
    STRUCT_BASE_PLATE_DATA notSet;
    // The "Noset" entry borrows the data of the first "None" plate, if there is one, and keeps a
    // default-constructed record otherwise.
    for (const STRUCT_BASE_PLATE_DATA& plate : plates) {
        if (plate.plateType == QLatin1String("None")) {
            notSet = plate;
            break;
        }
    }
    notSet.plateType = QStringLiteral("Noset");
    // Position 0 is reserved for "Noset", so real mats start at 1. This is why other methods pass
    // position - 1 to setDefaultPlateData.
    m_plateByIndex.insert(0, notSet);
    m_sizeNames.append({QStringLiteral("Noset"), QStringLiteral("None")});
    m_sizeLabels.append({QStringLiteral("Noset"), QStringLiteral("cut_None")});
    const bool inch = common->getMetric();

    for (const STRUCT_BASE_PLATE_DATA& plate : plates) {
        QString key;
        QString name;
        QString label;
        if (plate.plateType == QLatin1String("None")) {
            key = QStringLiteral("None");
            name = QStringLiteral("Without Mat");
            label = QStringLiteral("cut_WithoutMat");
        } else if (plate.plateType == QLatin1String("General")) {
            // Size name and type form the key, for example "longGeneral", or plain "General"
            // without a size name. updateDeviceSettings builds the same string to find the entry
            // again.
            key = plate.sizeName + QStringLiteral("General");
            name = generalName(plate, inch);
            label = generalLabel(plate, inch);
        } else if (plate.plateType == QLatin1String("Card")) {
            key = QStringLiteral("Card");
            name = QStringLiteral("On Card Mat");
            label = QStringLiteral("cut_OnCardMat");
        } else if (plate.plateType == QLatin1String("Multiple")) {
            continue;
        }
        int existing = -1;
        for (int i = 0; i < m_sizeNames.size(); ++i) {
            // Duplicates are found by the written name, not by the key, so two "long" mats with
            // different usable sizes stay separate entries.
            if (m_sizeNames.at(i).second == name) {
                existing = i;
                break;
            }
        }
        if (existing < 0) {
            m_plateByIndex.insert(m_sizeNames.size(), plate);
            m_sizeNames.append({key, name});
            m_sizeLabels.append({key, label});
        } else {
            const STRUCT_BASE_PLATE_DATA stored = m_plateByIndex.value(existing);
            // A same-named plate replaces the stored one only if it is at least as large both
            // ways: over a stored 30x30, a 33x33 plate takes the place and a 33x28 one does not.
            // On equal sizes the later plate wins. The entry keeps its position and texts.
            if (plate.plateWidth >= stored.plateWidth && plate.plateHeight >= stored.plateHeight)
                m_plateByIndex.insert(existing, plate);
        }
    }
}

// Refreshes the machines alone and leaves the mat lists and m_sizeIndex as they are. The signal
// goes out before the model receives the same list.
void KLSettingsHost::slot_updateDeviceList()
{
    m_deviceByIndex.clear();
    m_machineModels.clear();
    for (const Kalvo::KL_DEVICE_DATA& device : Common::Instance()->getDevicesData()) {
        if (m_machineModels.contains(device.typeName))
            continue;
        m_deviceByIndex.insert(m_machineModels.size(), device);
        m_machineModels.append(device.typeName);
    }
    offerMachineInUse();
    qCDebug(lcSettings) << "machine models:" << m_machineModels;
    emit sig_updateDeviceListFinished(m_machineModels);
    m_settingService->setMachines(m_machineModels);
}

// Must give the same texts as rebuildDeviceLists, because relabelSizeNames overwrites the names
// made there with these. A type not handled here gives an empty name.
QString KLSettingsHost::plateName(const STRUCT_BASE_PLATE_DATA& plate) const
{
    const bool inch = Common::Instance()->getMetric();
    if (plate.plateType == QLatin1String("None"))
        return QStringLiteral("Without Mat");
    if (plate.plateType == QLatin1String("Noset"))
        return QStringLiteral("None");
    if (plate.plateType == QLatin1String("General"))
        return generalName(plate, inch);
    if (plate.plateType == QLatin1String("Card"))
        return QStringLiteral("On Card Mat");
    return QString();
}

// Rewrites only the name half of each pair; the key stays, so lookups by key keep working.
// plateName reads the current unit, so setMetric has to be called first.
void KLSettingsHost::relabelSizeNames()
{
    for (int i = 0; i < m_sizeNames.size(); ++i) {
        const STRUCT_BASE_PLATE_DATA plate = m_plateByIndex.value(i);
        if (plate.plateType == QLatin1String("Multiple"))
            continue;
        m_sizeNames[i].second = plateName(plate);
    }
}

// ---- Device updates and choices ---------------------------------------------------------------

namespace {

// The pad position (0 no mat, else 1 + the mat's index) of a series without a stored choice.
int unchosenPadPosition(const QList<STRUCT_BASE_PLATE_DATA>& plates)
{
    // With plates General, Card (flagged) and no "None", flagged becomes 1 and the result is 2. A
    // "None" plate anywhere in the list gives 0 at once, even after a flagged one was seen.
    int flagged = -1;
    for (int i = 0; i < plates.size(); ++i) {
        if (plates.at(i).plateType.compare(QLatin1String("None"), Qt::CaseInsensitive) == 0)
            return 0;
        if (flagged < 0 && plates.at(i).flag)
            flagged = i;
    }
    if (flagged >= 0)
        return flagged + 1;
    // Without a flag the first mat is taken; an empty list gives 0.
    return plates.isEmpty() ? 0 : 1;
}

}

// Rebuilds the lists, settles the mat position, then sends everything to the settings model as one
// JSON object. The position comes from the current choice when switchMachine asked to keep it and
// the series is unchanged, else from the pad file, else from unchosenPadPosition.
void KLSettingsHost::updateDeviceSettings(const Kalvo::KL_DEVICE_DATA& device)
{
    Common* common = Common::Instance();
    if (common->machineFamily(device.series) == QLatin1String("T7"))
        DeviceManager::instance()->checkedT7Lcd(MACHINE_GET_LCD_INFO, -1);
    // Worked out before rebuildDeviceLists, so m_sizeIndex is checked against the list it was
    // chosen from, and before m_currentDevice is replaced below, or the series would always match.
    const bool keep = m_keepSizeOnNextUpdate && !m_currentDevice.series.isEmpty()
                      && m_currentDevice.series == device.series && m_sizeIndex >= 0
                      && m_sizeIndex < m_sizeNames.size();
    rebuildDeviceLists();
    int position = 0;
    // The request to keep the size holds for one update only, whether or not it could be honoured.
    m_keepSizeOnNextUpdate = false;
    if (keep) {
        position = m_sizeIndex;
        common->setDefaultPlateData(position - 1);
    } else {
        // Nothing stored for the series: no mat when the list offers cutting
        // without one, else the list's default mat.
        position = unchosenPadPosition(common->getBasePlateData());
        // Changes position only if the series has an entry; otherwise the default just computed
        // stands.
        readLastPad(device.series, &position);
        common->setDefaultPlateData(position - 1);
        // The size list leaves out "Multiple" mats and merges same-named ones, so its positions
        // can differ from the plate order. The entry is therefore looked up by the default plate's
        // key. Position 0 needs no lookup.
        if (position != 0) {
            const STRUCT_BASE_PLATE_DATA plate = common->getDefaultPlateData();
            for (int i = 0; i < m_sizeNames.size(); ++i) {
                const QString& key = m_sizeNames.at(i).first;
                // The first test matches types stored under their bare name, such as "Card"; the
                // second matches General mats, where "long" and "General" give "longGeneral".
                if (key == plate.plateType || key == plate.sizeName + plate.plateType) {
                    position = i;
                    break;
                }
            }
        }
    }
    m_sizeIndex = position;
    m_currentDevice = device;

    QJsonObject json;
    json.insert(QStringLiteral("sizeIndex"), m_sizeIndex);
    json.insert(QStringLiteral("curMachine"), device.series);
    json.insert(QStringLiteral("connect"), common->getCurrentDevice().connected);
    json.insert(QStringLiteral("machineName"), device.name);
    json.insert(QStringLiteral("defaultMachine"), device.typeName);
    QJsonArray labels;
    for (const auto& label : m_sizeLabels)
        labels.append(label.second);
    json.insert(QStringLiteral("sizeCmb"), labels);
    if (!m_machineModels.isEmpty()) {
        QJsonArray models;
        for (const QString& model : m_machineModels)
            models.append(model);
        json.insert(QStringLiteral("model"), models);
    }
    int paperIndex = -1;
    readLastPaper(&paperIndex);
    // initPaper takes paperIndex by reference and replaces -1 with a real position, so the texts
    // have to be built before paperIndex is inserted below.
    json.insert(QStringLiteral("paperData"), QJsonArray::fromStringList(initPaper(paperIndex)));
    json.insert(QStringLiteral("paperIndex"), paperIndex);
    json.insert(QStringLiteral("bShowPaper"), device.series != QLatin1String("Flint Notch Mini"));
    json.insert(QStringLiteral("screenIndex"),
                Common::getLevelFromBrightness(m_lcdInfo.value(QStringLiteral("Brightness"), 0)));
    m_settingService->setDeviceInformation(json);
    // a connected T7 lists the machine languages its packs offer
    if (common->getCurrentDevice().connected && common->machineFamily(device.series) == QLatin1String("T7"))
        m_settingService->queryMachineLanguageList();
}

// Changes no machine itself: it emits the request, either at once or after the user agrees to the
// label editor. The question comes up only on the way into "N8", not when that machine is already
// in use.
void KLSettingsHost::slot_selectMachineValidate(int position)
{
    // Choosing the label editor's machine restarts the program: asked before
    // anything changes (the machine in use is let go on the way).
    if (m_deviceByIndex.value(position).typeName == QLatin1String("N8")
        && Common::Instance()->getCurrentDevice().typeName != QLatin1String("N8")) {
        // The answer may come after the model is gone. The guarded pointer turns null then, and
        // the cancel branch stops.
        QPointer<KLSetting> setting = m_settingService;
        askLabelEditorSwitch(
            [this, position] { emit sig_selectMachineValidate(m_deviceByIndex.value(position), position); },
            [this, setting] {
                if (!setting)
                    return;
                // The dialog's machine box goes back to the machine in use.
                const QString current = Common::Instance()->getCurrentDevice().typeName;
                for (auto it = m_deviceByIndex.cbegin(); it != m_deviceByIndex.cend(); ++it) {
                    if (it.value().typeName == current) {
                        emit setting->setCurrentMachineFinished(it.key());
                        break;
                    }
                }
            });
        return;
    }
    emit sig_selectMachineValidate(m_deviceByIndex.value(position), position);
}

void KLSettingsHost::selectMachine(int position)
{
    // a position outside the list would switch to a made-up default machine
    if (!m_deviceByIndex.contains(position))
        return;
    switchMachine(position);
}

// Does not check position: an unknown one would yield a default-constructed device. Callers need a
// guard like the one in selectMachine.
void KLSettingsHost::switchMachine(int position)
{
    Kalvo::KL_DEVICE_DATA device = m_deviceByIndex.value(position);
    // The connected machine's own model keeps its record with the link data.
    const Kalvo::KL_DEVICE_DATA current = Common::Instance()->getCurrentDevice();
    if (current.connected && current.typeName == device.typeName)
        device = current;
    Common::Instance()->seralizeRecentUsedMachine(device.typeName);
    // Set before the signal, so that an updateDeviceSettings call made in response already finds
    // it and can keep the mat size.
    m_keepSizeOnNextUpdate = true;
    emit sig_deviceChange(device);
}

void KLSettingsHost::slot_updateSettingPageMachine(int position)
{
    selectMachine(position);
    emit m_settingService->setCurrentMachineFinished(position);
}

// A position of -1 means nothing is selected and changes nothing. Otherwise the choice is stored
// for the series of the machine in use, and the default plate is set before sig_sizeChange so that
// receivers can read the new one.
void KLSettingsHost::selectBackingBoard(int position)
{
    if (position == -1)
        return;
    m_sizeIndex = position;
    saveLastPad(Common::Instance()->getCurrentDevice().series, position);
    Common::Instance()->setDefaultPlateData(position - 1);
    emit sig_sizeChange();
    emit m_settingService->setBackingBoardResult(true);
}

void KLSettingsHost::slot_setCuttingSize(int position)
{
    const QList<STRUCT_PAPER_DATA> papers = Common::Instance()->getLocalPaperData();
    // A position outside the paper list is dropped without a result signal, and neither the file
    // nor the current paper changes.
    if (position < 0 || position >= papers.size())
        return;
    Common::Instance()->setCurPaperData(papers.at(position));
    saveLastPaper(position);
    emit sig_sizeChange();
    emit m_settingService->setCuttingSizeResult(true);
}

// Returns the paper texts and also settles paperIndex and the current paper. A stored position
// replaces the one passed in. A text reads like "21x29.7cm(A4)", depending on the number format.
QStringList KLSettingsHost::initPaper(int& paperIndex)
{
    Common* common = Common::Instance();
    readLastPaper(&paperIndex);
    const bool t8 = common->currentMachineType() == QLatin1String("T8");
    // the default locale is the system's unless a test sets another
    const bool us = QLocale().country() == QLocale::UnitedStates;
    // Applies only while no paper is stored. The result is saved, so later calls read it back as a
    // remembered choice, even under another locale.
    if (paperIndex == -1 && t8 && us) {
        paperIndex = 1;
        saveLastPaper(paperIndex);
    }
    qCDebug(lcSettings) << "paper position" << paperIndex << "T8" << t8 << "US" << us;
    // This fallback is not written to the file, so the case above can still apply on a later call.
    if (paperIndex == -1)
        paperIndex = 0;
    const bool inch = common->getMetric();
    const QList<STRUCT_PAPER_DATA> papers = common->getLocalPaperData();
    QStringList texts;
    for (int i = 0; i < papers.size(); ++i) {
        const STRUCT_PAPER_DATA& paper = papers.at(i);
        texts.append(QStringLiteral("%1%2x%3%4(%5)")
                         .arg(number(paper.width, inch), QString(), number(paper.height, inch),
                              inch ? QStringLiteral("Inch") : QStringLiteral("cm"), paper.name));
        // Building the list also makes the chosen paper current. A position beyond the list
        // matches no row and leaves the current paper alone.
        if (i == paperIndex)
            common->setCurPaperData(paper);
    }
    return texts;
}

void KLSettingsHost::slot_metricChange(int index)
{
    saveUnit(index);
    const bool inch = index == 1;
    // Must precede relabelSizeNames and initPaper, which both ask Common for the unit when they
    // format sizes.
    Common::Instance()->setMetric(inch);
    m_settingService->setUnitIndex(index);
    relabelSizeNames();
    if (KLMainWindow* window = KLMainFrame::instance()->mainWindow())
        window->setMetric(inch);
    QJsonArray labels;
    for (const auto& label : m_sizeLabels) {
        qCDebug(lcSettings) << "mat size label" << label.second;
        labels.append(label.second);
    }
    int paperIndex = -1;
    readLastPaper(&paperIndex);
    const QJsonObject json{{QStringLiteral("sizeCmb"), labels},
                           {QStringLiteral("paperData"), QJsonArray::fromStringList(initPaper(paperIndex))}};
    m_settingService->updateSettingsInfo(json, 2);
    emit m_settingService->setUnitResult(true);
}

// ---- Files ------------------------------------------------------------------------------------

void KLSettingsHost::saveLastPad(const QString& series, int position)
{
    QDir().mkpath(recentFolder(QStringLiteral("pad")));
    // The file holds all series in one map, so it is read before the open below truncates it;
    // otherwise saving one series would forget the rest. An unreadable file starts a fresh map.
    QMap<QString, int> map = readPadMap(padFilePath());
    map.insert(series, position);
    QFile file(padFilePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QDataStream out(&file);
    out << map;
}

// Leaves *position untouched when the series has no entry, so the caller must set its default
// first.
void KLSettingsHost::readLastPad(const QString& series, int* position) const
{
    const QMap<QString, int> map = readPadMap(padFilePath());
    if (map.contains(series))
        *position = map.value(series);
}

void KLSettingsHost::saveLastPaper(int position)
{
    const QString path = KLCanvasMgr::lastPaperFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QDataStream out(&file);
    // Written as a fixed 32-bit value, because readLastPaper reads a qint32 back.
    out << qint32(position);
}

// On a missing, oversized or cut-off file *position stays as it was. Callers pass -1 beforehand to
// recognise that nothing is stored.
void KLSettingsHost::readLastPaper(int* position) const
{
    const QString path = KLCanvasMgr::lastPaperFilePath();
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir())
        return;
    QByteArray bytes;
    if (!readWhole(path, bytes))
        return;
    QDataStream in(bytes);
    // Read into a local first, so a failed read cannot overwrite the caller's default.
    qint32 value = 0;
    in >> value;
    if (in.status() == QDataStream::Ok)
        *position = value;
}

void KLSettingsHost::saveUnit(int index)
{
    const QString path = KLMainWindow::unitFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QDataStream out(&file);
    // Any other index leaves the file empty. readUnit then fails on its stream status and keeps
    // the caller's text, as if no unit were stored.
    if (index == 0)
        out << QStringLiteral("cm");
    else if (index == 1)
        out << QStringLiteral("inch");
}

void KLSettingsHost::readUnit(QString& unit)
{
    QByteArray bytes;
    if (!readWhole(KLMainWindow::unitFilePath(), bytes))
        return;
    QDataStream in(bytes);
    QString text;
    in >> text;
    if (in.status() == QDataStream::Ok)
        unit = text;
}

// The unit is handled first, because a missing or unreadable language file ends the method early
// and must not cost the unit.
void KLSettingsHost::readRememberedChoices(int& languageIndex, int& unitIndex)
{
    QString unit;
    readUnit(unit);
    if (unit == QLatin1String("cm"))
        unitIndex = 0;
    else if (unit == QLatin1String("inch"))
        unitIndex = 1;

    QByteArray bytes;
    if (!readWhole(KLLanguageManager::savedChoicePath(), bytes))
        return;
    QDataStream in(bytes);
    QString code;
    in >> code;
    if (in.status() != QDataStream::Ok)
        return;
    // An empty code or "system" leaves languageIndex to the caller. A code without a list
    // position, reported as a negative number, becomes 0, the first language.
    if (!code.isEmpty() && code != QLatin1String("system"))
        languageIndex = qMax(0, languageIndexOfCode(code));
}

void KLSettingsHost::readUnitAndLanguage(int& languageIndex, int& unitIndex) const
{
    QString unit;
    readUnit(unit);
    // Besides reading, this applies the unit to Common. With nothing stored the text is empty and
    // centimetres are set, while unitIndex keeps the caller's value.
    Common::Instance()->setMetric(unit == QLatin1String("inch"));
    readRememberedChoices(languageIndex, unitIndex);
}
