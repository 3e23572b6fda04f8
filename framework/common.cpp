#include "common.h"

#include "klconfigmanager.h"
#include "klkeysettings.h"
#include "kllanguagemanager.h"
#include "strutil.h"
#include "logcategories.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QPixmapCache>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QtEndian>

namespace {

QMutex& instanceMutex()
{
    static QMutex mutex;
    return mutex;
}

Common* g_instance = nullptr;

const char* const kFamilyGroup = "MachineFamily";
const char* const kRecentMachineKey = "RecentUsed/machine";
const char* const kRecentColorsKey = "RecentUsed/colorHistory";

// The machines the program drives, for a program whose series list no
// server has given: one record per family, whose model code is the family's
// name as a machine's firmware reply or serial number carries it ("T7" of
// "T7_V3.0.2"), and the N8 label machine, whose model code starts the label
// editor.
struct BuiltInMachine
{
    const char* typeName;
    const char* series;
    const char* family;
};
constexpr BuiltInMachine kBuiltInMachines[] = {
    {"T8", "Flint Notch Mini", "T8"},
    {"T7", "Nova Notch Max", "T7"},
    {"T6", "Crafter Notch Plus", "T6"},
    {"N8", "Tag Notch Label", ""},
};

// Series display names and model codes of the three families; "N8", the
// label printer, belongs to no family.
const QHash<QString, QString>& defaultFamilies()
{
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> families;
        for (const BuiltInMachine& machine : kBuiltInMachines) {
            if (*machine.family == '\0')
                continue;
            families.insert(QLatin1String(machine.series), QLatin1String(machine.family));
            families.insert(QLatin1String(machine.typeName), QLatin1String(machine.family));
        }
        return families;
    }();
    return table;
}

QList<Kalvo::KL_DEVICE_DATA> builtInDevices()
{
    QList<Kalvo::KL_DEVICE_DATA> devices;
    for (const BuiltInMachine& machine : kBuiltInMachines) {
        Kalvo::KL_DEVICE_DATA device;
        device.typeName = QLatin1String(machine.typeName);
        device.series = QLatin1String(machine.series);
        devices << device;
    }
    return devices;
}

QString normalisedFamily(const QString& family)
{
    const QString f = family.trimmed().toUpper();
    if (f == QLatin1String("T6") || f == QLatin1String("T7") || f == QLatin1String("T8"))
        return f;
    return QString();
}

// Elements of an SVG font that the text layouts read.
bool isFontElement(const QStringRef& name)
{
    return name == QLatin1String("font-face") || name == QLatin1String("font")
        || name == QLatin1String("glyph") || name == QLatin1String("missing-glyph");
}

double luminance(const QColor& c)
{
    return 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue();
}

QColor mix(const QColor& from, const QColor& to, double amount)
{
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * amount,
                            from.greenF() + (to.greenF() - from.greenF()) * amount,
                            from.blueF() + (to.blueF() - from.blueF()) * amount);
}

}

Common* Common::Instance(QObject* parent)
{
    QMutexLocker lock(&instanceMutex());
    if (!g_instance) {
        auto* common = new Common();
        // Signals and deleteLater belong to the GUI thread even when a worker asks first.
        if (QCoreApplication* app = QCoreApplication::instance(); app && common->thread() != app->thread())
            common->moveToThread(app->thread());
        if (parent && parent->thread() == common->thread())
            common->setParent(parent);
        g_instance = common;
    }
    return g_instance;
}

Common::Common(QObject* parent)
    : QObject(parent)
    , m_families(defaultFamilies())
{
    Kalvo::registerFrameworkMetaTypes();
    QSettings settings(settingsPath(), QSettings::IniFormat);
    settings.beginGroup(QLatin1String(kFamilyGroup));
    for (const QString& key : settings.childKeys())
        m_families.insert(key, normalisedFamily(settings.value(key).toString()));
    settings.endGroup();
}

Common::~Common()
{
    QMutexLocker lock(&instanceMutex());
    if (g_instance == this)
        g_instance = nullptr;
}

QString Common::settingsPath() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/platform.ini");
}

void Common::setAppMode(int mode)
{
    QMutexLocker lock(&m_mutex);
    m_appMode = mode;
}

int Common::getAppMode() const
{
    QMutexLocker lock(&m_mutex);
    return m_appMode;
}

void Common::deseralizeRecentUsedMachine(QString& modelCode) const
{
    const QSettings settings(settingsPath(), QSettings::IniFormat);
    modelCode = settings.value(QLatin1String(kRecentMachineKey)).toString();
}

void Common::seralizeRecentUsedMachine(const QString& modelCode)
{
    QSettings settings(settingsPath(), QSettings::IniFormat);
    settings.setValue(QLatin1String(kRecentMachineKey), modelCode);
}

void Common::deseralizeRecentUsedColorHistory(QString& text) const
{
    const QSettings settings(settingsPath(), QSettings::IniFormat);
    text = settings.value(QLatin1String(kRecentColorsKey)).toString();
    if (text.size() > kMaxColorHistoryChars) {
        qCWarning(lcFramework) << "recent colours: stored text too long, ignored";
        text.clear();
    }
}

void Common::seralizeRecentUsedColorHistory(const QString& text)
{
    QSettings settings(settingsPath(), QSettings::IniFormat);
    settings.setValue(QLatin1String(kRecentColorsKey), text.left(kMaxColorHistoryChars));
}

void Common::setReFreshTokenStatus(bool refreshed)
{
    QMutexLocker lock(&m_mutex);
    m_tokenRefreshed = refreshed;
}

bool Common::getReFreshTokenStatus() const
{
    QMutexLocker lock(&m_mutex);
    return m_tokenRefreshed;
}

QString Common::getHost() const
{
    return Kalvo::KLConfigManager::instance()->host(QStringLiteral("api"));
}

QString Common::getHostNoSSL() const
{
    return Kalvo::KLConfigManager::instance()->host(QStringLiteral("apiNoSsl"));
}

QString Common::getMidHost() const
{
    return Kalvo::KLConfigManager::instance()->host(QStringLiteral("account"));
}

void Common::setLoginVisitor(bool visitor)
{
    QMutexLocker lock(&m_mutex);
    m_loginVisitor = visitor;
}

bool Common::getLoginVisitor() const
{
    QMutexLocker lock(&m_mutex);
    return m_loginVisitor;
}

QString Common::replaceHost(const QString& url) const
{
    if (!url.startsWith(QLatin1Char('/')) || url.startsWith(QLatin1String("//")))
        return url;
    const QString host = getHost();
    return host.isEmpty() ? url : host + url;
}

Type_Language Common::getLanguageType(const QString& baseName) const
{
    QString code = baseName;
    if (code.startsWith(QLatin1String("Plotvane_")))
        code = code.mid(9);
    code = code.section(QLatin1Char('_'), 0, 0);
    static const QHash<QString, Type_Language> types = {
        {QStringLiteral("en"), LANGUAGE_EN}, {QStringLiteral("fr"), LANGUAGE_FR},
        {QStringLiteral("de"), LANGUAGE_DE}, {QStringLiteral("es"), LANGUAGE_ES},
        {QStringLiteral("it"), LANGUAGE_IT}, {QStringLiteral("ja"), LANGUAGE_JA},
        {QStringLiteral("zh"), LANGUAGE_ZH}, {QStringLiteral("ru"), LANGUAGE_RU},
        {QStringLiteral("tr"), LANGUAGE_TR},
    };
    return types.value(code, LANGUAGE_SYSTEM);
}

QString Common::getLanguageStr(Type_Language type) const
{
    switch (type) {
    case LANGUAGE_ZH: return QStringLiteral("zh-CN");
    case LANGUAGE_DE: return QStringLiteral("de-DE");
    case LANGUAGE_FR: return QStringLiteral("fr-FR");
    case LANGUAGE_ES: return QStringLiteral("es-ES");
    case LANGUAGE_IT: return QStringLiteral("it-IT");
    case LANGUAGE_JA: return QStringLiteral("ja-JP");
    case LANGUAGE_RU: return QStringLiteral("ru-RU");
    case LANGUAGE_TR: return QStringLiteral("tr-TR");
    default: return QStringLiteral("en-US");
    }
}

bool Common::getGuideing() const
{
    QMutexLocker lock(&m_mutex);
    return m_guiding;
}

void Common::setGuideing(bool guiding)
{
    QMutexLocker lock(&m_mutex);
    m_guiding = guiding;
}

bool Common::getQuitGuide() const
{
    QMutexLocker lock(&m_mutex);
    return m_quitGuide;
}

void Common::setQuitGuide(bool quit)
{
    QMutexLocker lock(&m_mutex);
    m_quitGuide = quit;
}

void Common::setT6MakeStepType(int step)
{
    {
        QMutexLocker lock(&m_mutex);
        m_makeStep = step;
    }
    emit sig_makeStep(static_cast<T6MakeStepType>(step));
}

int Common::getT6MakeStepType() const
{
    QMutexLocker lock(&m_mutex);
    return m_makeStep;
}

void Common::setTopic(const QString& topic)
{
    QMutexLocker lock(&m_mutex);
    m_topic = topic;
}

QString Common::getTopic() const
{
    QMutexLocker lock(&m_mutex);
    return m_topic;
}

void Common::setCurrentSVGPath(const QString& path)
{
    QMutexLocker lock(&m_mutex);
    m_currentSvgPath = path;
}

QString Common::getCurrentSVGPath() const
{
    QMutexLocker lock(&m_mutex);
    return m_currentSvgPath;
}

void Common::setCalibrate(bool calibrate)
{
    QMutexLocker lock(&m_mutex);
    m_calibrate = calibrate;
}

bool Common::getCalibrate() const
{
    QMutexLocker lock(&m_mutex);
    return m_calibrate;
}

QString Common::getHelpLang() const
{
    return KLLanguageManager::languageName();
}

QString Common::getLanguage() const
{
    return KLLanguageManager::languageName();
}

Kalvo::KL_DEVICE_DATA Common::getCurrentDevice() const
{
    QMutexLocker lock(&m_mutex);
    return m_device;
}

namespace {

// The mat every machine family takes, for a program whose mat list no
// server has filled: a general mat of a 12-inch cutting area, short and
// long, inside 1 cm borders (the record's size is the whole mat's).
STRUCT_BASE_PLATE_DATA builtInGeneral(const QString& size, double height, bool isDefault)
{
    STRUCT_BASE_PLATE_DATA general;
    general.plateType = QStringLiteral("General");
    general.colour2 = QStringLiteral("#FFFFFF");
    general.plateWidth = 32.5;
    general.plateHeight = height;
    general.sizeName = size;
    general.marginRect1 = QRectF(1, 1, 1, 1);
    general.sizes = {ADAPTER_SIZES_DATA{30.5, 30.5, QStringLiteral("short")},
                     ADAPTER_SIZES_DATA{30.5, 61.0, QStringLiteral("long")}};
    general.flag = isDefault;
    return general;
}

// The first mat flagged default, or -1.
int flaggedPlate(const QList<STRUCT_BASE_PLATE_DATA>& plates)
{
    for (int i = 0; i < plates.size(); ++i) {
        if (plates.at(i).flag)
            return i;
    }
    return -1;
}

}

QList<STRUCT_BASE_PLATE_DATA> Common::builtInBasePlates(const QString& family)
{
    // Every family cuts on the 30.5 cm mat; T7 and T8 also cut without one,
    // and T8 takes the long mat too (the T7's mats are none, the mat, the
    // card mat and several, of which only the first two come built in).
    QList<STRUCT_BASE_PLATE_DATA> plates;
    if (family == QLatin1String("T7") || family == QLatin1String("T8")) {
        // Without a mat: the 12-inch cutting width, up to the longest roll length.
        STRUCT_BASE_PLATE_DATA none;
        none.plateType = QStringLiteral("None");
        none.plateWidth = 30.5;
        none.plateHeight = 125.0;
        plates << none;
    }
    plates << builtInGeneral(QStringLiteral("short"), 32.5, true);
    if (family == QLatin1String("T8"))
        plates << builtInGeneral(QStringLiteral("long"), 63.0, false);
    return plates;
}

void Common::setCurrentDeviceData(const Kalvo::KL_DEVICE_DATA& device)
{
    QString oldModel;
    {
        QMutexLocker lock(&m_mutex);
        oldModel = m_device.typeName;
        m_device = device;
        if (device.connected)
            useBuiltInPlatesLocked(familyOf(device), false);
    }
    if (oldModel != device.typeName)
        emit sig_machineChange(oldModel, device.typeName);
}

QList<Kalvo::KL_DEVICE_DATA> Common::getDevicesData() const
{
    QMutexLocker lock(&m_mutex);
    return knownDevices();
}

bool Common::hasGivenDevicesData() const
{
    QMutexLocker lock(&m_mutex);
    return !m_knownDevices.isEmpty();
}

// Caller holds m_mutex.
QList<Kalvo::KL_DEVICE_DATA> Common::knownDevices() const
{
    return m_knownDevices.isEmpty() ? builtInDevices() : m_knownDevices;
}

Kalvo::KL_DEVICE_DATA Common::getFirstDeviceT6() const
{
    QMutexLocker lock(&m_mutex);
    const QList<Kalvo::KL_DEVICE_DATA> known = knownDevices();
    for (const Kalvo::KL_DEVICE_DATA& d : known) {
        if (familyOf(d) == QLatin1String("T6"))
            return d;
    }
    return Kalvo::KL_DEVICE_DATA();
}

Kalvo::KL_DEVICE_DATA Common::getDeviceFromDeviceType(DEVICETYPE type) const
{
    // The model codes of deviceTypeNames, spelt out here: that table lives in
    // kldevicedata.cpp, which the widget kit's copy of this file must not pull
    // in (a second copy of its global would be destroyed twice at exit).
    QString model;
    switch (type) {
    case DEVICE_M712_HID: model = QStringLiteral("M712"); break;
    case DEVICE_M72_HID: model = QStringLiteral("M72"); break;
    case DEVICE_M916_USB: model = QStringLiteral("M916"); break;
    case DEVICE_M91_USB: model = QStringLiteral("M91"); break;
    case DEVICE_M81_USB: model = QStringLiteral("M81"); break;
    }
    QMutexLocker lock(&m_mutex);
    const QList<Kalvo::KL_DEVICE_DATA> known = knownDevices();
    for (const Kalvo::KL_DEVICE_DATA& d : known) {
        if (!model.isEmpty() && d.typeName == model)
            return d;
    }
    Kalvo::KL_DEVICE_DATA device;
    if (!model.isEmpty())
        device.typeName = model;
    return device;
}

void Common::setDevicesData(const QList<Kalvo::KL_DEVICE_DATA>& devices)
{
    QHash<QString, QString> learnt;
    {
        QMutexLocker lock(&m_mutex);
        m_knownDevices = devices;
        for (const Kalvo::KL_DEVICE_DATA& d : devices) {
            const QString family = m_families.value(d.series);
            if (family.isEmpty() || d.typeName.isEmpty() || m_families.contains(d.typeName))
                continue;
            m_families.insert(d.typeName, family);
            learnt.insert(d.typeName, family);
        }
    }
    if (learnt.isEmpty())
        return;
    QSettings settings(settingsPath(), QSettings::IniFormat);
    settings.beginGroup(QLatin1String(kFamilyGroup));
    for (auto it = learnt.cbegin(); it != learnt.cend(); ++it)
        settings.setValue(it.key(), it.value());
    settings.endGroup();
}

bool Common::knownDeviceFor(const QString& modelCode, Kalvo::KL_DEVICE_DATA* device) const
{
    if (modelCode.isEmpty())
        return false;
    QMutexLocker lock(&m_mutex);
    const QList<Kalvo::KL_DEVICE_DATA> known = knownDevices();
    for (const Kalvo::KL_DEVICE_DATA& d : known) {
        if (d.typeName == modelCode) {
            *device = d;
            return true;
        }
    }
    const QString family = m_families.value(modelCode);
    for (const Kalvo::KL_DEVICE_DATA& d : known) {
        if (!family.isEmpty() && familyOf(d) == family) {
            *device = d;
            return true;
        }
    }
    return false;
}

// Caller holds m_mutex.
QString Common::familyOf(const Kalvo::KL_DEVICE_DATA& device) const
{
    auto it = m_families.constFind(device.series);
    if (it == m_families.cend())
        it = m_families.constFind(device.typeName);
    return it == m_families.cend() ? QString() : it.value();
}

QString Common::familyOfDevice(const Kalvo::KL_DEVICE_DATA& device) const
{
    QMutexLocker lock(&m_mutex);
    return familyOf(device);
}

QString Common::currentMachineType() const
{
    QMutexLocker lock(&m_mutex);
    return familyOf(m_device);
}

bool Common::currentMachineIsT6() const
{
    return currentMachineType() == QLatin1String("T6");
}

bool Common::currentMachineIsT7() const
{
    return currentMachineType() == QLatin1String("T7");
}

bool Common::currentMachineIsT8() const
{
    return currentMachineType() == QLatin1String("T8");
}

bool Common::isCommonMachine() const
{
    return currentMachineIsT6();
}

QString Common::machineFamily(const QString& seriesOrModel) const
{
    QMutexLocker lock(&m_mutex);
    return m_families.value(seriesOrModel);
}

void Common::setMachineFamily(const QString& seriesOrModel, const QString& family)
{
    if (seriesOrModel.isEmpty())
        return;
    const QString value = normalisedFamily(family);
    {
        QMutexLocker lock(&m_mutex);
        m_families.insert(seriesOrModel, value);
    }
    QSettings settings(settingsPath(), QSettings::IniFormat);
    settings.beginGroup(QLatin1String(kFamilyGroup));
    settings.setValue(seriesOrModel, value);
    settings.endGroup();
    settings.sync();
}

void Common::useBuiltInBasePlates(const QString& family)
{
    QMutexLocker lock(&m_mutex);
    useBuiltInPlatesLocked(family, true);
}

// Caller holds m_mutex.
void Common::useBuiltInPlatesLocked(const QString& family, bool overAnEmptyList)
{
    if (m_platesGiven && !(overAnEmptyList && m_plates.isEmpty()))
        return;
    if (!m_platesGiven && !m_plates.isEmpty() && m_builtInPlatesFamily == family)
        return;
    m_platesGiven = false;
    m_plates = builtInBasePlates(family);
    m_builtInPlatesFamily = family;
    m_defaultPlate = flaggedPlate(m_plates);
}

QList<STRUCT_BASE_PLATE_DATA> Common::getBasePlateData() const
{
    QMutexLocker lock(&m_mutex);
    return m_plates;
}

void Common::setBasePlateData(const QList<STRUCT_BASE_PLATE_DATA>& plates)
{
    QMutexLocker lock(&m_mutex);
    m_plates = plates;
    m_platesGiven = true;
    m_defaultPlate = flaggedPlate(m_plates);
}

STRUCT_BASE_PLATE_DATA Common::getDefaultPlateData() const
{
    QMutexLocker lock(&m_mutex);
    if (m_defaultPlate >= 0 && m_defaultPlate < m_plates.size())
        return m_plates.at(m_defaultPlate);
    for (const STRUCT_BASE_PLATE_DATA& plate : m_plates) {
        if (plate.plateType.compare(QLatin1String("None"), Qt::CaseInsensitive) == 0)
            return plate;
    }
    STRUCT_BASE_PLATE_DATA none;
    none.plateType = QStringLiteral("None");
    return none;
}

QList<STRUCT_BASE_PLATE_DATA> Common::getSBasePlateData() const
{
    return getBasePlateData();
}

void Common::setDefaultPlateData(int index)
{
    QString kind;
    {
        QMutexLocker lock(&m_mutex);
        m_defaultPlate = (index >= 0 && index < m_plates.size()) ? index : -1;
        kind = m_defaultPlate >= 0 ? m_plates.at(m_defaultPlate).plateType : QStringLiteral("None");
    }
    if (kind == QLatin1String("None"))
        emit sig_subplateCode(QStringLiteral("NoneBasePlate"));
    else if (kind == QLatin1String("Card"))
        emit sig_subplateCode(QStringLiteral("CardBasePlate"));
    else
        emit sig_subplateCode(QStringLiteral("GeneralBasePlate"));
}

QString Common::getDefultPlateType() const
{
    QMutexLocker lock(&m_mutex);
    if (m_defaultPlate >= 0 && m_defaultPlate < m_plates.size())
        return m_plates.at(m_defaultPlate).plateType;
    return QStringLiteral("none");
}

int Common::StringToPlateStyle(const QString& kind) const
{
    static const struct { const char* name; int style; } styles[] = {
        {"None", PLATE_STYLE_NONE},
        {"General", PLATE_STYLE_GENERAL},
        {"Multiple", PLATE_STYLE_MULTIPLE},
        {"Card", PLATE_STYLE_CARD},
    };
    for (const auto& s : styles) {
        if (kind.compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0)
            return s.style;
    }
    return -1;
}

STRUCT_BASE_PLATE_DATA Common::getPalteData(int plateStyle) const
{
    QList<STRUCT_BASE_PLATE_DATA> plates;
    int defaultIndex = -1;
    {
        QMutexLocker lock(&m_mutex);
        plates = m_plates;
        defaultIndex = m_defaultPlate;
    }
    if (defaultIndex >= 0 && defaultIndex < plates.size()
        && StringToPlateStyle(plates.at(defaultIndex).plateType) == plateStyle)
        return plates.at(defaultIndex);
    for (const STRUCT_BASE_PLATE_DATA& plate : plates) {
        if (StringToPlateStyle(plate.plateType) == plateStyle)
            return plate;
    }
    return STRUCT_BASE_PLATE_DATA();
}

namespace {

// The sheets print then cut offers without a list of its own: A4 and Letter
// with the registration frame 1 cm in from the sides and 1.5 cm from the ends.
QList<STRUCT_PAPER_DATA> builtInPapers()
{
    const auto sheet = [](const char* name, double width, double height, bool isDefault) {
        STRUCT_PAPER_DATA paper;
        paper.name = QLatin1String(name);
        paper.width = width;
        paper.height = height;
        paper.isDefault = isDefault;
        paper.markInsets = QRectF(1, 1.5, 1, 1.5);
        return paper;
    };
    return {sheet("A4", 21.0, 29.7, true), sheet("Letter", 21.59, 27.94, false)};
}

}

STRUCT_PAPER_DATA Common::getDefaultPaperData() const
{
    QMutexLocker lock(&m_mutex);
    if (m_hasCurPaper)
        return m_curPaper;
    const QList<STRUCT_PAPER_DATA> papers = m_papers.isEmpty() ? builtInPapers() : m_papers;
    for (const STRUCT_PAPER_DATA& paper : papers) {
        if (paper.isDefault)
            return paper;
    }
    return papers.first();
}

QList<STRUCT_PAPER_DATA> Common::getLocalPaperData() const
{
    QMutexLocker lock(&m_mutex);
    return m_papers.isEmpty() ? builtInPapers() : m_papers;
}

void Common::setLocalPaperData(const QList<STRUCT_PAPER_DATA>& papers)
{
    QMutexLocker lock(&m_mutex);
    m_papers = papers;
    m_curPaper = STRUCT_PAPER_DATA();
    m_hasCurPaper = false;
}

void Common::setCurPaperData(const STRUCT_PAPER_DATA& paper)
{
    QMutexLocker lock(&m_mutex);
    m_curPaper = paper;
    m_hasCurPaper = true;
}

bool Common::getMetric() const
{
    QMutexLocker lock(&m_mutex);
    return m_inch;
}

void Common::setMetric(bool inch)
{
    QMutexLocker lock(&m_mutex);
    m_inch = inch;
}

int Common::getLevelFromBrightness(int brightness)
{
    if (brightness < MACHINE_LCD_DARKEST || brightness > MACHINE_LCD_BRIGHTEST)
        return 0;
    return MACHINE_LCD_BRIGHTEST - brightness;
}

MachineLcd Common::getEnumFromIndex(int index)
{
    if (index < 0 || index > MACHINE_LCD_BRIGHTEST - MACHINE_LCD_DARKEST)
        return MACHINE_LCD_UNKNOWN;
    return static_cast<MachineLcd>(MACHINE_LCD_BRIGHTEST - index);
}

QString Common::formatDouble(double value, int decimals) const
{
    return QString::number(value, 'f', qMax(0, decimals));
}

QColor Common::calculateLineColor(const QColor& background) const
{
    const QColor base = background.isValid() ? background.toRgb() : QColor(Qt::white);
    // Move 45 % of the way towards black on light mats, towards white on dark ones.
    return luminance(base) > 128.0 ? mix(base, Qt::black, 0.45) : mix(base, Qt::white, 0.45);
}

std::wstring Common::StrReplace(const std::wstring& text, const std::wstring& from, const std::wstring& to) const
{
    if (from.empty())
        return text;
    std::wstring out;
    out.reserve(text.size());
    std::wstring::size_type pos = 0;
    for (;;) {
        const std::wstring::size_type hit = text.find(from, pos);
        if (hit == std::wstring::npos)
            break;
        out.append(text, pos, hit - pos);
        out.append(to);
        pos = hit + from.size();
    }
    out.append(text, pos, std::wstring::npos);
    return out;
}

QList<STRUCT_BRUSH_DATA> Common::getBrushData() const
{
    QMutexLocker lock(&m_mutex);
    return m_brushes;
}

void Common::setBrushData(const QList<STRUCT_BRUSH_DATA>& brushes)
{
    QMutexLocker lock(&m_mutex);
    m_brushes = brushes;
}

QHash<QString, STRUCT_BRUSH_DATA> Common::getVAVBrushData() const
{
    QMutexLocker lock(&m_mutex);
    return m_foils;
}

void Common::setVAVBrushData(const QHash<QString, STRUCT_BRUSH_DATA>& foils)
{
    QMutexLocker lock(&m_mutex);
    m_foils = foils;
}

QHash<QString, QString>& Common::getVAVColorHash()
{
    return m_foilColors;
}

QPixmap Common::get(const QString& path) const
{
    if (path.isEmpty())
        return {};
    QPixmap pixmap;
    if (QPixmapCache::find(path, &pixmap))
        return pixmap;
    if (pixmap.load(path))
        QPixmapCache::insert(path, pixmap);
    return pixmap;
}

SVG_FONT_TABLE Common::getSVGFontFamilyData() const
{
    QMutexLocker lock(&m_mutex);
    return m_svgFonts;
}

void Common::loadSVGFontFamily(const QString& fontId, const QByteArray& svgBytes)
{
    if (fontId.isEmpty()) {
        qCWarning(lcFramework) << "SVG font without id ignored";
        return;
    }
    // Parse outside the lock: font documents can hold thousands of glyphs.
    QMultiHash<QString, QHash<QString, QString>> elements;
    QXmlStreamReader reader(svgBytes);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || !isFontElement(reader.name()))
            continue;
        QHash<QString, QString> attributes;
        for (const QXmlStreamAttribute& attribute : reader.attributes())
            attributes.insert(attribute.qualifiedName().toString(), attribute.value().toString());
        elements.insert(reader.name().toString(), attributes);
    }
    if (reader.hasError()) {
        qCWarning(lcFramework) << "SVG font" << fontId << "not loaded:" << reader.errorString()
                   << "at line" << reader.lineNumber();
        return;
    }
    if (elements.isEmpty()) {
        qCWarning(lcFramework) << "SVG font" << fontId << "has no font elements";
        return;
    }
    QMutexLocker lock(&m_mutex);
    m_svgFonts.insert(fontId, elements);
}

QHash<QString, FONT_INFO> Common::getSystemFontData() const
{
    QMutexLocker lock(&m_mutex);
    return m_systemFonts;
}

void Common::setSystemFontData(const QHash<QString, FONT_INFO>& fonts)
{
    QMutexLocker lock(&m_mutex);
    m_systemFonts = fonts;
}

void Common::setDefaultFont(const QString& name)
{
    QMutexLocker lock(&m_mutex);
    m_defaultFont = name;
}

QString Common::getDefaultFont() const
{
    QMutexLocker lock(&m_mutex);
    return m_defaultFont;
}

QMap<int, QString> Common::getSecrets() const
{
    return KLKeySettings::secretTable();
}

QList<QByteArray> Common::getPltData(const QString& tag, const QString& text) const
{
    return splitProtectedPackets(tag.toLatin1(), text.toLatin1(), getSecrets());
}

QByteArray Common::buildProtectedPacket(const QByteArray& tag, const QByteArray& data,
                                        const QMap<int, QString>& secrets)
{
    // Selectors whose secret can scramble; an empty key would send the data in the clear.
    int usable[16];
    int usableCount = 0;
    for (int s = 0; s < 16; ++s) {
        if (!secrets.value(s).isEmpty())
            usable[usableCount++] = s;
    }
    if (usableCount == 0) {
        qCWarning(lcFramework) << "packet secret table is empty; nothing built";
        return QByteArray();
    }
    QRandomGenerator* random = QRandomGenerator::global();
    const int selector = usable[random->bounded(usableCount)];
    const quint32 perPacket = random->generate();
    char p[4];
    qToLittleEndian<quint32>(perPacket, p);

    const QByteArray secret = secrets.value(selector).toLatin1();
    const int k = secret.size();
    QByteArray key(k, Qt::Uninitialized);
    for (int i = 0; i < k; ++i)
        key[i] = char(secret.at(i) ^ p[i % 4]);

    const int n = data.size();
    QByteArray packet;
    packet.reserve(tag.size() + 12 + 4 + 4 + n);
    packet.append(tag);
    char selectorField[4];
    qToLittleEndian<quint32>(quint32(selector), selectorField);
    packet.append(selectorField, 4);
    packet.append(p, 4);
    const int checkedSize = packet.size();
    packet.append(key);
    const QByteArray check = StrUtil::calcCRC32(packet);
    packet.truncate(checkedSize);
    packet.append(check);
    char length[4];
    qToBigEndian<quint32>(quint32(n), length);
    packet.append(length, 4);
    const int dataAt = packet.size();
    packet.resize(dataAt + n);
    char* out = packet.data() + dataAt;
    const char* in = data.constData();
    const char* kd = key.constData();
    for (int i = 0, j = 0; i < n; ++i) {
        out[i] = char(in[i] ^ kd[j]);
        if (++j == k)
            j = 0;
    }
    return packet;
}

QList<QByteArray> Common::splitProtectedPackets(const QByteArray& tag, const QByteArray& text,
                                                const QMap<int, QString>& secrets)
{
    QList<QByteArray> packets;
    packets.reserve((text.size() + kPacketDataSize - 1) / kPacketDataSize);
    for (int at = 0; at < text.size(); at += kPacketDataSize) {
        const QByteArray packet = buildProtectedPacket(tag, text.mid(at, kPacketDataSize), secrets);
        if (packet.isEmpty())
            return {};
        packets.append(packet);
    }
    return packets;
}
