// The font cache's readers of outside input: a server's font name turned
// into a cache folder, the font record of a font-file reply, and a cached
// style file deciphered. Findings: a crash or sanitizer report, a folder
// name that is not one plain name inside the cache root, a record whose
// style keys do not follow the style table, and enciphered bytes that do not
// read back as themselves.
#include "fuzzapp.h"
#include "klfontcache.h"
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdint>

using FuzzApp::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzApp::start();
    static const bool rootMade = QDir().mkpath(KLFontCache::rootPath());
    check(rootMade);
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));

    const QString name = QString::fromUtf8(bytes);
    const QString folder = KLFontCache::folderName(name, name.left(16));
    check(KLFontCache::isPlainName(folder));
    check(KLFontCache::fontFolder(KLFontCache::folderPath(name, name.left(16))) ==
          QDir::cleanPath(KLFontCache::rootPath() + QLatin1Char('/') + folder));
    KLFontCache::fontFolder(name);

    const QJsonDocument reply = QJsonDocument::fromJson(bytes);
    const KLFontCache::FontRecord record = KLFontCache::recordFromJson(reply.object());
    check(record.styleKeys.size() == KLFontCache::styles().size());
    QString fileKey;
    QString styleName;
    KLFontCache::firstStyle(record, fileKey, styleName);
    check(fileKey.isEmpty() == styleName.isEmpty());

    KLFontCache::decipher(bytes);
    check(KLFontCache::decipher(KLFontCache::encipher(bytes)) == bytes);
    return 0;
}
