// The tools of the machine's series from the tools resource, merging the
// user's tool settings onto them, and the comparison of the edited material.
#include "klsetting.h"

#include "common.h"
#include "settingslog.h"
#include <QFile>

namespace {

// The tools resource is ours; a series holds a handful of tools.
constexpr qint64 kMaxToolsResourceBytes = 1024 * 1024;
// Counts the tools taken from the matching series; those beyond it are left out.
constexpr int kMaxToolsPerSeries = 64;

} // namespace

// The tools are made without a parent, so the caller owns them; getCuttingTools hands them to
// setToolConfigs. The list is empty when the text is no JSON array or the series is not in it.
QList<ToolConfig*> KLSetting::loadToolsBySeries(const QByteArray& bytes, const QString& series)
{
    QList<ToolConfig*> tools;
    QByteArray text = bytes;
    // Drops a UTF-8 byte order mark, three bytes long, from the local copy before parsing.
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    // Catches broken JSON as well as valid JSON whose root is not an array.
    if (!document.isArray()) {
        qCWarning(lcSettings) << "JSON parse failed:" << error.errorString();
        return tools;
    }
    for (const QJsonValue& value : document.array()) {
        const QJsonObject entry = value.toObject();
        if (entry.value(QLatin1String("deviceSeries")).toString() != series)
            continue;
        for (const QJsonValue& toolValue : entry.value(QLatin1String("toolList")).toArray()) {
            if (!toolValue.isObject())
                continue;
            if (tools.size() >= kMaxToolsPerSeries)
                break;
            const QJsonObject tool = toolValue.toObject();
            // The class chosen here matters later: mergeToolParam copies cut times just between
            // KnifeConfig objects.
            if (tool.value(QLatin1String("knifeCode")).toString() == QLatin1String("Pen"))
                tools.append(BrushConfig::fromJson(tool, nullptr));
            else
                tools.append(KnifeConfig::fromJson(tool, nullptr));
        }
        // The first entry of the series is the one used; later entries with the same name are not
        // read.
        break;
    }
    return tools;
}

void KLSetting::setToolConfigs(const QList<ToolConfig*>& tools)
{
    // An open page may still show the old tools until it closes.
    for (ToolConfig* tool : qAsConst(m_currentToolConfigs))
        tool->deleteLater();
    // The new list is in place before the signal, while the old objects live on until the event
    // loop deletes them.
    m_currentToolConfigs = tools;
    emit currentToolConfigsChanged();
}

void KLSetting::getCuttingTools()
{
    QFile file(QStringLiteral(":/default/tools.json"));
    // On failure the current tools stay. A series without an entry is different: it gives an empty
    // list, which replaces them.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxToolsResourceBytes) {
        qCWarning(lcSettings) << "open tools json failed";
        return;
    }
    setToolConfigs(loadToolsBySeries(file.readAll(), Common::Instance()->getCurrentDevice().series));
}

// Tools are matched by knifeName, and one without a partner keeps its values. If several given
// tools share a name, the last of them wins.
void KLSetting::mergeToolParam(QList<ToolConfig*> curTools)
{
    for (ToolConfig* target : qAsConst(m_currentToolConfigs)) {
        for (ToolConfig* source : qAsConst(curTools)) {
            if (!source || source->knifeName() != target->knifeName())
                continue;
            target->setCutPressureOffset(source->cutPressureOffset());
            target->setSpeedOffset(source->speedOffset());
            // A pen fails these casts and takes just the pressure and speed offsets.
            auto* targetBlade = qobject_cast<KnifeConfig*>(target);
            auto* sourceBlade = qobject_cast<KnifeConfig*>(source);
            if (target->toolType() == QLatin1String("knife") && targetBlade && sourceBlade)
                targetBlade->setDefaultCutTimes(sourceBlade->defaultCutTimes());
        }
    }
    emit currentToolConfigsChanged();
}

// False when either model is missing, even if both are.
bool KLSetting::materialModelEquals()
{
    const MaterialModel* edited = m_currentEditingmodelUi;
    const MaterialModel* opened = m_currentEditingmodel;
    if (!edited || !opened)
        return false;
    if (edited->name() != opened->name() || edited->penIndex() != opened->penIndex())
        return false;
    const QList<ToolConfig*> a = edited->tools();
    const QList<ToolConfig*> b = opened->tools();
    if (a.size() != b.size())
        return false;
    // Tools are compared by position and by the JSON they write, so the same tools in another
    // order count as different.
    for (int i = 0; i < a.size(); ++i) {
        if (!a.at(i) || !b.at(i) || a.at(i)->toJson() != b.at(i)->toJson())
            return false;
    }
    return true;
}
