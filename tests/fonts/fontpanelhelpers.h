#pragma once

#include "klfontmodel.h"
#include "kllanguagemanager.h"
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>

// Helpers of the font panel tests: the interface language and filter groups.
namespace FontPanelTest {

// Switches the interface language ("zh", "en", "fr", ...) as a saved choice.
inline void setLanguage(const QString& code)
{
    const QString path = KLLanguageManager::savedChoicePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QDataStream out(&file);
        out << code;
    }
    file.close();
    KLLanguageManager::init(QCoreApplication::instance());
}

inline KLFontModel::FontGroupInfo group(const QString& type, const QVector<QPair<int, QString>>& children,
                                        int groupId = 1)
{
    KLFontModel::FontGroupInfo info;
    info.groupId = groupId;
    info.groupType = type;
    info.childList = children;
    return info;
}

inline QVector<QPair<int, QString>> languages()
{
    return {{51, QStringLiteral("English")}, {52, QStringLiteral("中文简体")}, {53, QStringLiteral("Deutsch")}};
}

}
