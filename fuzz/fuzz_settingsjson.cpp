// Feeds arbitrary bytes to the settings model's readers of outside input: the
// tool sets, the material library and custom lists of the material models,
// the library reply with the user's changes laid over it, a server custom
// list rewritten into the custom-material file, that file read back, the
// machine language list and the profile replies.
// Any crash, hang or sanitizer report is a finding; so is a tool or record
// whose offsets leave its range or whose passes leave 1..9.

#include "fuzzapp.h"
#include "klsetting.h"
#include "materialtypemodel.h"
#include <QFile>
#include <cstdint>

using FuzzApp::check;

namespace {

void checkTool(const ToolConfig* tool)
{
    if (tool->minCutPressure() <= tool->maxCutPressure()) {
        const int pressure = tool->defaultCutPressure() + tool->cutPressureOffset();
        check(pressure >= tool->minCutPressure() && pressure <= tool->maxCutPressure());
    }
    if (tool->minSpeed() <= tool->maxSpeed()) {
        const int speed = tool->defaultSpeed() + tool->speedOffset();
        check(speed >= tool->minSpeed() && speed <= tool->maxSpeed());
    }
    if (const auto* blade = qobject_cast<const KnifeConfig*>(tool)) {
        check(blade->defaultCutTimes() >= 1 && blade->defaultCutTimes() <= 9);
        check(blade->closureCompensation() >= 0.0 && blade->closureCompensation() <= 1.0);
    }
}

void checkRecords(const QList<MATER_INFO>& records)
{
    check(records.size() <= KLSetting::kMaxListMaterials);
    for (const MATER_INFO& record : records) {
        for (const MATER_KNIFECONFIG_INFO& blade : record.supportKnifeConfigList) {
            check(blade.defaultCutTimes >= 1 && blade.defaultCutTimes <= 9);
            if (blade.minCutPressure <= blade.maxCutPressure) {
                const int pressure = blade.defaultCutPressure + blade.cutPressureOffset;
                check(pressure >= blade.minCutPressure && pressure <= blade.maxCutPressure);
            }
            check(std::isfinite(blade.closureCompensation) && std::isfinite(blade.shapeAngleCompensation));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzApp::start();
    static KLSetting* setting = new KLSetting;
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));

    const QList<ToolConfig*> tools = KLSetting::loadToolsBySeries(bytes, QStringLiteral("S"));
    for (const ToolConfig* tool : tools)
        checkTool(tool);
    qDeleteAll(tools);

    for (int kind : {0, 1}) {
        MaterialTypeModel model;
        model.loadJson(bytes, kind);
        check(model.rowCount() <= MaterialTypeModel::kMaxGroups);
        for (const MaterialTypeGroup& group : model.shownGroups()) {
            for (const auto& material : group.materials) {
                check(material->tools().size() <= MaterialModel::kMaxTools);
                for (const ToolConfig* tool : material->tools())
                    checkTool(tool);
            }
        }
    }

    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    checkRecords(KLSetting::parseMaterArray(document.array()));

    setting->onQueryList(bytes);
    setting->updateJsonData(QString::fromUtf8(bytes));
    checkRecords(setting->customMaterList());
    checkRecords(setting->otherMaterList());
    {
        QFile file(setting->_getMaterFile());
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(bytes);
    }
    setting->parseCustomMaterFile(setting->_getMaterFile());
    checkRecords(setting->customMaterList());

    setting->getMachineLanguageFinished(bytes);
    check(setting->machineLanguageEntries().size() <= KLSetting::kMaxMachineLanguages);
    check(setting->machineLanguageList().size() == setting->machineLanguageEntries().size());
    // profile replies other than the avatar's (that one sends a request)
    setting->onProfileReply(QStringLiteral("2"), bytes);
    return 0;
}
