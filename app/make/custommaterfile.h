#pragma once

#include "materinfo.h"

#include <QJsonObject>
#include <QList>
#include <QString>

// The per-account custom-material file of the make page's legacy panels: a
// JSON array of material objects, read into the custom list (material type
// 99999) and the other list (tool settings the user saved for other
// materials), and written back custom entries first. Writes go to the file
// the lists were read from, whole or not at all. A file that cannot be read
// is kept beside as "<name>.bad" and the lists start empty. GUI thread.
class CustomMaterFile
{
public:
    static constexpr int kCustomTypeId = 99999;
    // Bigger files count as unreadable.
    static constexpr qint64 kMaxFileBytes = 8 * 1024 * 1024;
    // Most entries read from one file.
    static constexpr int kMaxEntries = 10000;

    enum class AddResult { Added, Duplicate, WriteFailed };

    // Reads the file at path (none yet: empty lists, the file created at
    // the first write). False when an existing file was unreadable.
    bool initCustomMater(const QString& path);
    // True when the file was read, also with no entries; false when it is
    // missing, too big, cannot be opened or is not JSON. The lists are
    // replaced only on success.
    bool parseCustomMaterFile(const QString& path);
    // Writes both lists, custom entries first; false when nothing was written.
    bool updateJsonData();

    // A new custom material named name (exact, case-sensitive duplicates
    // refused) with the largest id in use plus one.
    AddResult addCustomMater(const QString& name, const QString& typeText);
    // Replaces the first entry of each list named like info, or appends info
    // to the other list; then writes.
    bool saveMater(const MATER_INFO& info);
    // Removes the first custom entry named like info; then writes.
    bool deleteMater(const MATER_INFO& info);

    QString path() const { return m_path; }
    const QList<MATER_INFO>& customList() const { return m_customList; }
    const QList<MATER_INFO>& otherList() const { return m_otherList; }
    // Lists kept by an owner that edits them itself (the browser).
    void setLists(const QList<MATER_INFO>& custom, const QList<MATER_INFO>& other)
    {
        m_customList = custom;
        m_otherList = other;
    }

    static MATER_INFO materialFromJson(const QJsonObject& object);
    static QJsonObject materialToJson(const MATER_INFO& info);

private:
    QString m_path;
    QList<MATER_INFO> m_customList;
    QList<MATER_INFO> m_otherList;
};
