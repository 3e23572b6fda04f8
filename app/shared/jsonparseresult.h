#pragma once

#include <QJsonObject>
#include <QString>

// The top-level object of a JSON text with the parser's error code and text.
// A text that does not parse, or whose top level is not an object, leaves the
// object empty, so readers on it give their defaults.
struct JsonParseResult
{
    QJsonObject object;
    int error = 0;           // QJsonParseError::ParseError; 0 on success
    QString errorString;     // Qt's text for the error; empty on success
};

// Texts longer than this many characters are refused with
// QJsonParseError::DocumentTooLarge before they are parsed.
constexpr int kMaxJsonTextLength = 32 * 1024 * 1024;

// Never fails outright: a malformed text only sets error and errorString.
JsonParseResult parseJsonObject(const QString& text);

// Members of a make request's report text, as text (empty when missing or
// not a string).
QString jsonString_entrance(const QJsonObject& object);
QString jsonString_entryType(const QJsonObject& object);
QString jsonString_first_entry(const QJsonObject& object);
QString jsonString_module_name(const QJsonObject& object);
QString jsonString_second_page_name(const QJsonObject& object);
QString jsonString_second_page_title(const QJsonObject& object);
