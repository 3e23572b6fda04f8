#include "common.h"
#include "dpiutil.h"
#include "klbubblewidget.h"
#include "klbuttonlevelstylesheet.h"
#include "klhelper.h"
#include "klclickwidget.h"
#include "klcombobox.h"
#include "kldoingbutton.h"
#include "klfontcard.h"
#include "klpicselectitem.h"
#include "kllineeditsearch.h"
#include "klloadingwidget.h"
#include "klmaskmsgbox.h"
#include "klmaskwidgetbase.h"
#include "klmsgbox.h"
#include "kltoast.h"
#include "sysutil.h"
#include "testmain.h"

#include <QFile>
#include <QFontDatabase>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResource>
#include <QScreen>
#include <QTranslator>

using namespace Kalvo;

namespace {

// Answers every lookup with "[context]key", so tests can see which
// translation context a widget used.
class ContextTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        return QStringLiteral("[%1]%2").arg(QString::fromLatin1(context), QString::fromUtf8(sourceText));
    }
    bool isEmpty() const override { return false; }
};

QColor pixel(QWidget* widget, const QPoint& at)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32).pixelColor(at);
}

// A white panel carrying the button style sheet, like the kit's message boxes.
struct StyledPanel
{
    StyledPanel()
    {
        panel.setStyleSheet(kButtonLevelStyleSheet + QStringLiteral("QWidget#panel{background:#FFFFFF;}"));
        panel.setObjectName(QStringLiteral("panel"));
        panel.setAttribute(Qt::WA_StyledBackground);
        panel.resize(400, 200);
    }
    QPushButton* button(const QString& name)
    {
        auto* b = new QPushButton(QStringLiteral("Cancel"), &panel);
        b->setObjectName(name);
        b->move(10, 10);
        b->resize(b->sizeHint());
        panel.show();
        return b;
    }
    QWidget panel;
};

}

class TestKitFrame : public QObject
{
    Q_OBJECT
private slots:
    void bundleHoldsImages_data();
    void bundleHoldsImages();
    void hostImagesAreNotInTheBundle();

    void buttonLevelsHaveTheirSizes_data();
    void buttonLevelsHaveTheirSizes();
    void secondLevelStates_data();
    void secondLevelStates();
    void unnamedButtonKeepsDefaultLook();
    void nameInputRule();

    void clickableWidgetsShowPointingHand();
    void widgetsTranslateInTheirClassContext();

    void dpiScaledFollowsLogicalDpi();
    void regularSystemFontIsAFamily();
    void mainframeRectDefaultsToScreen();
};

void TestKitFrame::bundleHoldsImages_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("animated");
    const QList<QPair<QString, int>> pngs = {
        {"/images/card/collect.png", 12}, {"/images/card/not_collect.png", 12},
        {"/images/close_normal.png", 20}, {"/images/close_hover.png", 20},
        {"/images/close_pressed.png", 20}, {"/images/close_disabled.png", 20},
        {"/images/input/number_reduce.png", 44}, {"/images/input/number_reduce_hover.png", 44},
        {"/images/input/number_reduce_pressed.png", 44}, {"/images/input/number_reduce_disabled.png", 44},
        {"/images/input/number_increase.png", 44}, {"/images/input/number_increase_hover.png", 44},
        {"/images/input/number_increase_pressed.png", 44}, {"/images/input/number_increase_disabled.png", 44},
        {"/images/clear_normal.png", 14}, {"/images/search.png", 52},
        {"/images/common/clear_normal.png", 20}, {"/images/common/clear_hover.png", 20},
        {"/images/common/clear_pressed.png", 20}, {"/images/common/clear_disabled.png", 20},
        {"/images/info.png", 26}, {"/images/success.png", 26}, {"/images/error.png", 26},
        {"/images/item_slected.png", 32},
    };
    for (const auto& png : pngs)
        QTest::newRow(qPrintable(png.first)) << png.first << QSize(png.second, png.second) << false;
    QTest::newRow("doing.gif") << "/images/common/doing.gif" << QSize(44, 44) << true;
    QTest::newRow("loading.gif") << "/images/common/loading.gif" << QSize(160, 160) << true;
}

void TestKitFrame::bundleHoldsImages()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(bool, animated);
    const QString resource = QLatin1Char(':') + path;
    QImageReader reader(resource);
    QVERIFY2(reader.canRead(), qPrintable(resource));
    QCOMPARE(reader.size(), size);
    QCOMPARE(reader.format(), animated ? QByteArray("gif") : QByteArray("png"));
    if (animated)
        QVERIFY(reader.imageCount() > 1);
    QCOMPARE(QResource(resource).compressionAlgorithm(), QResource::NoCompression);
}

void TestKitFrame::hostImagesAreNotInTheBundle()
{
    QVERIFY(!QFile::exists(QStringLiteral(":/images/upload_page/close.png")));
    QVERIFY(!QFile::exists(QStringLiteral(":/images/mainpage/turn_left.png")));
    QVERIFY(QPixmap(QStringLiteral(":/images/Toast/close.png")).isNull());
}

void TestKitFrame::buttonLevelsHaveTheirSizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("FIRST_BTN") << "FIRST_BTN" << QSize(180, 40);
    QTest::newRow("FIRST_BTN_SMALL") << "FIRST_BTN_SMALL" << QSize(80, 32);
    QTest::newRow("SECOND_BTN") << "SECOND_BTN" << QSize(180, 40);
    QTest::newRow("SECOND_BTN_SMALL") << "SECOND_BTN_SMALL" << QSize(80, 32);
    QTest::newRow("SECOND_BTN_NO_BORDER") << "SECOND_BTN_NO_BORDER" << QSize(180, 40);
}

void TestKitFrame::buttonLevelsHaveTheirSizes()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    StyledPanel styled;
    QPushButton* b = styled.button(name);
    QCOMPARE(b->sizeHint(), size);
}

// The second-level button's background in its middle and its border at the
// top, over the white panel.
void TestKitFrame::secondLevelStates_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("border");
    auto over = [](int alpha, int value) {
        const int c = (alpha * value + (255 - alpha) * 255 + 127) / 255;
        return QColor(c, c, c);
    };
    QTest::newRow("normal") << "normal" << QColor(Qt::white) << QColor(0x17, 0x17, 0x17);
    QTest::newRow("hover") << "hover" << over(0xCC, 0xE7) << QColor(0x17, 0x17, 0x17);
    QTest::newRow("pressed") << "pressed" << QColor(0x17, 0x17, 0x17) << QColor(0x17, 0x17, 0x17);
    QTest::newRow("disabled") << "disabled" << QColor(Qt::white) << over(0x4C, 0x17);
}

void TestKitFrame::secondLevelStates()
{
    QFETCH(QString, state);
    QFETCH(QColor, fill);
    QFETCH(QColor, border);
    StyledPanel styled;
    QPushButton* b = styled.button(QStringLiteral("SECOND_BTN"));
    b->setText(QString());
    if (state == "hover") {
        QVERIFY(QTest::qWaitForWindowExposed(&styled.panel));
        QCursor::setPos(b->mapToGlobal(QPoint(5, 20)));
        QTRY_VERIFY(b->underMouse());
    }
    else if (state == "pressed")
        b->setDown(true);
    else if (state == "disabled")
        b->setEnabled(false);
    const QColor middle = pixel(&styled.panel, b->geometry().center());
    QVERIFY2(qAbs(middle.red() - fill.red()) <= 2, qPrintable(middle.name()));
    const QColor top = pixel(&styled.panel, QPoint(b->geometry().center().x(), b->y()));
    QVERIFY2(qAbs(top.red() - border.red()) <= 3, qPrintable(top.name()));
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
}

void TestKitFrame::unnamedButtonKeepsDefaultLook()
{
    StyledPanel styled;
    QPushButton* b = styled.button(QStringLiteral("THIRD_BTN"));
    QWidget plainPanel;
    QPushButton plain(QStringLiteral("Cancel"), &plainPanel);
    QCOMPARE(b->sizeHint(), plain.sizeHint());
}

void TestKitFrame::nameInputRule()
{
    StyledPanel styled;
    auto* edit = new QLineEdit(&styled.panel);
    edit->setObjectName(QStringLiteral("WITH_CLEAR_BUTTON"));
    edit->setGeometry(10, 60, 200, 30);
    styled.panel.show();
    QCOMPARE(pixel(&styled.panel, QPoint(110, 75)), QColor(0xF1, 0xF1, 0xF1));
}

void TestKitFrame::clickableWidgetsShowPointingHand()
{
    KLFontCard card;
    KLPicSelectItem tile;
    KLClickWidget click;
    KLComboBox combo;
    KLDoingButton busy;
    KLMsgBox box;
    QList<QWidget*> clickable{&card, &tile, &click, &combo, &busy};
    for (QPushButton* b : box.findChildren<QPushButton*>())
        clickable << b;
    for (QWidget* w : clickable)
        QVERIFY2(w->cursor().shape() == Qt::PointingHandCursor, w->metaObject()->className());
}

void TestKitFrame::widgetsTranslateInTheirClassContext()
{
    ContextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    KLBubbleWidget bubble;
    bubble.setBubbleContent(QString(), QStringLiteral("Text"), true, KLBubbleWidget::ArrowTop);
    QCOMPARE(bubble.findChild<QPushButton*>()->text(), QStringLiteral("[Kalvo::KLBubbleWidget]cut_Next"));
    KLToast toast(QStringLiteral("x"), nullptr, 14, false, true, QString());
    QCOMPARE(toast.findChild<QPushButton*>()->text(), QStringLiteral("[Kalvo::KLToast]check"));
    KLMaskWidgetBase* mask = KLMaskWidgetBase::instance();
    mask->setFocusArea(QRect(0, 0, 0, 0), 0, true, false, KLBubbleWidget::ArrowNone, QString(), QString(), false);
    const QList<QPushButton*> skip = mask->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(skip.value(0)->text(), QStringLiteral("[Kalvo::KLMaskWidgetBase]cut_skip"));
    mask->hide();

    // Widgets built from a form translate the form's texts in the class name
    // without the namespace; texts they set themselves in the full name.
    KLLoadingWidget loading;
    QCOMPARE(loading.findChild<QLabel*>(QStringLiteral("labPrompt"))->text(),
             QStringLiteral("[KLLoadingWidget]cut_Loading"));
    KLFontCard card;
    QCOMPARE(card.findChild<QLabel*>(QStringLiteral("labDefault"))->text(), QStringLiteral("[KLFontCard]Default"));
    card.setFontPrice(true, 0, QString(), false, false);
    QCOMPARE(card.findChild<QLabel*>(QStringLiteral("labFontPrice"))->text(),
             QStringLiteral("[Kalvo::KLFontCard]cut_CFree"));

    KLMaskMsgBox maskBox;
    KLMsgBox msgBox;
    QStringList texts;
    for (QPushButton* b : maskBox.findChildren<QPushButton*>())
        texts << b->text() << b->toolTip();
    for (QPushButton* b : msgBox.findChildren<QPushButton*>())
        texts << b->text() << b->toolTip();
    QVERIFY(texts.contains(QStringLiteral("[Kalvo::KLMaskMsgBox]cut_Cancel")));
    QVERIFY(texts.contains(QStringLiteral("[Kalvo::KLMaskMsgBox]Close")));
    QVERIFY(texts.contains(QStringLiteral("[Kalvo::KLMsgBox]Confirm")));
    QVERIFY(texts.contains(QStringLiteral("[Kalvo::KLMsgBox]cut_Completed")));
    KLLineEditSearch search;
    QStringList tips;
    for (QPushButton* b : search.findChildren<QPushButton*>())
        tips << b->toolTip();
    QVERIFY(tips.contains(QStringLiteral("[Kalvo::KLLineEditSearch]cut_CSearch")));
    QCoreApplication::removeTranslator(&translator);
}

void TestKitFrame::dpiScaledFollowsLogicalDpi()
{
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
    QCOMPARE(DpiUtil::Scaled(12), float(12 * dpi / 96.0));
    QCOMPARE(KLHelper::pointsToPixels(72.0), dpi);
}

void TestKitFrame::regularSystemFontIsAFamily()
{
    const QString family = SysUtil::getRegularSystemFont();
    QVERIFY(!family.isEmpty());
    QCOMPARE(family, QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
}

void TestKitFrame::mainframeRectDefaultsToScreen()
{
    QCOMPARE(Common::Instance()->getMainframeRect(), KLHelper::getAvailableScreenRect());
    Common::Instance()->setMainframeRect(QRect(10, 20, 300, 200));
    QCOMPARE(Common::Instance()->getMainframeRect(), QRect(10, 20, 300, 200));
}

FERROW_TEST_MAIN(TestKitFrame)
#include "tst_kitframe.moc"
