// The make page against what the settings model wrote: the outline margin
// of print-then-cut that its preview widens by.
#include "cutdatatesthelpers.h"
#include "klsetting.h"
#include "makepagewindow.h"
#include "testmain.h"

#include <memory>

using namespace CutTest;

namespace {

bool highlightTint(const QColor& c)
{
    return c.blue() - c.red() > 25 && c.green() - c.red() > 25;
}

int highlightWidth(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (highlightTint(image.pixelColor(x, y)))
                box = box.united(QRect(x, y, 1, 1));
    return box.width();
}

} // namespace

class TestSettingsMakePage : public QObject
{
    Q_OBJECT
private slots:
    void outlineWidensByTheSavedMargin_data();
    void outlineWidensByTheSavedMargin();
};

void TestSettingsMakePage::outlineWidensByTheSavedMargin_data()
{
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("width");   // the highlighted outline, pixels (see tst_makepagepreview)
    QTest::newRow("no margin") << 0 << 46;
    QTest::newRow("2 mm") << 2 << 51;
    QTest::newRow("4 mm") << 4 << 55;
}

void TestSettingsMakePage::outlineWidensByTheSavedMargin()
{
    QFETCH(int, margin);
    QFETCH(int, width);
    useSeries(kT8);
    KLSetting setting;
    // The settings page's series is not the machine's until one is chosen.
    setting.setCurMachineSeries(kT7);
    setting.saveOrUpdateDeviceSetting(margin, QStringLiteral("mm"), true);
    MakePageWindow page;
    const QMap<int, QList<PATH_INFO> > paths{
        {1, {toolPath(rectPath(0, 0, 1000, 1000), QStringLiteral("_ct_yw")),
             toolPath(rectPath(450, 450, 100, 100), QStringLiteral("_ct_pc"))}}};
    const QImage image = page.getPreCutImage(paths, 1, QStringLiteral("_ct_pc"), "#FFFFFF", "#000000", false, {});
    QVERIFY2(qAbs(highlightWidth(image) - width) <= 3, qPrintable(QString::number(highlightWidth(image))));
}

FERROW_TEST_MAIN(TestSettingsMakePage)
#include "tst_settingsmakepage.moc"
