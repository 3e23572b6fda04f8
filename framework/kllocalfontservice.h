#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QUrl>
#include <QVector>

// Stand-in for the font library service while no API host is configured:
// it offers the fonts installed on this computer (fontconfig) in the
// service's own replies, so the font panel, its search, the recently used
// fonts and the font load road work offline. Cards name the family; a
// card's font file is the installed file, reached by a file key of the
// stand-in ("local-fonts/<id>/<style>"), never by a path from a request.
// Only single-face outline files (TrueType, OpenType/CFF) are offered.
// All static, safe from any thread.
class KLLocalFontService
{
public:
    // One family as the stand-in offers it.
    struct Family
    {
        QString id;              // sixteen decimal digits from a hash of the family name
        QString name;            // the family name
        QString updateTime;      // newest file time, "yyyy-MM-dd hh:mm:ss"
        QVector<QString> files;  // one per style of KLFontCache's table order, empty when missing
    };

    // True when the request goes to the stand-in: no API host is set and
    // the URL, without a host, names a path the stand-in answers.
    static bool handles(const QUrl& url);
    // The reply body for a handled request; false for any other.
    static bool reply(const QUrl& url, const QJsonObject& body, QByteArray& bytes);

    // True for a file key the stand-in made.
    static bool isFileKey(const QString& key);
    // The installed file of a stand-in key (at most kMaxFileBytes); empty
    // for an unknown key or an unreadable file.
    static QByteArray fileData(const QString& key);

    // The installed families, sorted by name, at most kMaxFamilies.
    static QVector<Family> families();
    static QString idOfFamily(const QString& family);

    static constexpr int kMaxFamilies = 5000;
    static constexpr qint64 kMaxFileBytes = 64LL * 1024 * 1024;
    static constexpr int kMaxPageSize = 100;
};
