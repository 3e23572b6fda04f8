#include "jsonparseresult.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>

JsonParseResult parseJsonObject(const QString& text)
{
    JsonParseResult result;
    if (text.size() > kMaxJsonTextLength) {
        result.error = QJsonParseError::DocumentTooLarge;
        result.errorString = QStringLiteral("document too large");
        return result;
    }
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &parseError);
    if (parseError.error == QJsonParseError::NoError) {
        result.object = document.object();
    } else {
        result.error = parseError.error;
        result.errorString = parseError.errorString();
    }
    return result;
}

#define FERROW_REPORT_READER(name) \
    QString jsonString_##name(const QJsonObject& object) { return object.value(QLatin1String(#name)).toString(); }

FERROW_REPORT_READER(entrance)
FERROW_REPORT_READER(entryType)
FERROW_REPORT_READER(first_entry)
FERROW_REPORT_READER(module_name)
FERROW_REPORT_READER(second_page_name)
FERROW_REPORT_READER(second_page_title)
