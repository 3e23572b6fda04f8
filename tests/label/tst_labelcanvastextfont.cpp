/*
 * Points the resource path at a temporary folder with a bogus font file, then checks that
 * registration fails with a log line and that a new CanvasText takes the configured fallback
 * family.
 */
#include "canvastext.h"
#include "klconfigmanager.h"
#include "logcapture.h"
#include "testmain.h"
#include <QTemporaryDir>

// A built-in font folder whose file is no font: texts take the fallback
// family of the settings, and no family counts as the built-in one.
class TestLabelCanvasTextFont : public QObject
{
    Q_OBJECT
private slots:
    void unreadableBuiltInFontLeavesTheFallback();
};

void TestLabelCanvasTextFont::unreadableBuiltInFontLeavesTheFallback()
{
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath("font/defaultFont")));
    QFile bad(dir.filePath("font/defaultFont/broken.ttc"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    // The file exists and can be read, but 4096 equal bytes hold no font, so it is the loading
    // that fails.
    bad.write(QByteArray(4096, '\x5a'));
    bad.close();
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("kalv"), QStringLiteral("ferrow"));
    settings.setValue(QStringLiteral("Paths/resPath"), dir.path());
    settings.sync();
    Kalvo::KLConfigManager::instance()->setValue("labelFallbackFont", "DejaVu Sans");
    // Must be alive before the registration call to catch its message.
    LogCapture log;
    QVERIFY(!CanvasText::ensureBuiltInFontRegistered());
    QVERIFY(!log.lineWith("built-in font").isEmpty());
    CanvasText t;
    QCOMPARE(t.fontFamily(), QString("DejaVu Sans"));
    QVERIFY(!CanvasText::isDefaultFontFamily("DejaVu Sans"));
    QCOMPARE(t.fontDisplayName(), QString("DejaVu Sans"));
    // The built-in family is recognised by name even though its font did not load.
    QVERIFY(CanvasText::isDefaultFontFamily("HarmonyOS Sans SC"));
}

FERROW_TEST_MAIN(TestLabelCanvasTextFont)
#include "tst_labelcanvastextfont.moc"
