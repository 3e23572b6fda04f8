#pragma once

#include <QByteArray>
#include <QString>

// Small text and byte helpers.
class StrUtil
{
public:
    // CRC-32 (IEEE 802.3, the zlib/PNG polynomial) of the data as 4 bytes,
    // least significant byte first. "123456789" gives 26 39 F4 CB.
    static QByteArray calcCRC32(const QByteArray& data);

    // True when `latest` is a newer version than `current`. Versions are
    // dot-separated numbers; a leading "V"/"v" is ignored and missing parts
    // count as 0, so "1.2" equals "1.2.0".
    static bool compareVersion(const QString& current, const QString& latest);

    // The most characters of a service's or account's text that are shown.
    static constexpr int kMaxShownChars = 300;
    // A text from outside (a service's reason or notice, a name, a material
    // name) as the plain words to show: line breaks and tabs become a space;
    // the other C0 and C1 control characters, DEL, the direction controls
    // (U+061C, U+200E, U+200F, U+202A-U+202E, U+2066-U+2069) and unpaired
    // surrogates are dropped; the rest, trimmed, is cut to maxChars without
    // splitting a character. Markup stays as it is: it is shown as text.
    static QString plainWords(const QString& text, int maxChars = kMaxShownChars);
};
