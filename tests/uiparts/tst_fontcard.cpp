/*
 * Checks KLFontCard through its public setters, its signals and its child widgets, which are
 * looked up by object name. Each test builds its own cards, so no card state passes from one test
 * to the next. Texts, fonts and style sheets are read straight from the children, while border
 * colours are sampled from a grabbed image of the card. A child renamed in the card makes its
 * lookup here return null, so the names have to change in both places together.
 */
#include "klfontcard.h"
#include "testmain.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

using Kalvo::KLFontCard;

namespace {

QLabel* label(KLFontCard& card, const char* name)
{
    return card.findChild<QLabel*>(QString::fromLatin1(name));
}

QWidget* mainPanel(KLFontCard& card)
{
    return card.findChild<QWidget*>(QStringLiteral("widgetMain"));
}

// Samples the panel's left edge at half its height, where the 1 pixel border runs straight and the
// rounded corners have no effect. For a panel at (0, 0) that is 96 high this reads (0, 48). The
// panel's position serves as a card coordinate, which holds while the panel is a direct child of
// the card.
QColor borderPixel(KLFontCard& card)
{
    QWidget* panel = mainPanel(card);
    const QImage shot = card.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    return shot.pixelColor(panel->x(), panel->y() + panel->height() / 2);
}

}

class TestFontCard : public QObject
{
    Q_OBJECT
private slots:
    void startsWithRandomFade();
    void price_data();
    void price();
    void strikeOutStaysForLaterTexts();
    void clickTogglesSelectionAndBorder();
    void settersEmitNothing();
    void longNameIsCutWithTooltip_data();
    void longNameIsCutWithTooltip();
    void collectButtonToggles();
    void defaultMarkHidesPriceAndCollect();
    void thumbnails();
};

void TestFontCard::startsWithRandomFade()
{
    // Has to match the colours the card can pick for its 0.33 stop. A colour known only to the
    // card would make the count below 0, and only on runs that happen to pick it.
    const QStringList stops = {"#F4FBFD", "#F4EFFC", "#F0EFFC", "#FAEFFC", "#FCEFF5",
                               "#F0FCEF", "#EFFCF9", "#EFF5FC", "#FCF9EF", "#EAFFFE"};
    // Twenty cards sample the random pick repeatedly, but they do not guarantee that each colour
    // comes up.
    for (int i = 0; i < 20; ++i) {
        KLFontCard card;
        const QString style = mainPanel(card)->styleSheet();
        QVERIFY(style.startsWith(QStringLiteral("QWidget#widgetMain{border: 1px solid #EAEAEA; border-radius:6px; ")));
        int matches = 0;
        for (const QString& stop : stops)
            matches += style.contains(QStringLiteral("stop: 0.33 ") + stop) ? 1 : 0;
        QCOMPARE(matches, 1);
        // This card is never shown, so isVisible() would be false for its children whatever their
        // state. isHidden() tells whether the label itself was hidden.
        QVERIFY(label(card, "labDefault")->isHidden());
        QCOMPARE(card.objectName(), QStringLiteral("KLFontCard"));
    }
}

void TestFontCard::price_data()
{
    QTest::addColumn<bool>("isFree");
    QTest::addColumn<double>("price");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<bool>("first");
    QTest::addColumn<bool>("second");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("struck");
    const QString yen = QString(QChar(0xFFE5)) + QStringLiteral("12.50");
    QTest::newRow("yuan") << false << 12.5 << "CNY" << false << false << yen << false;
    QTest::newRow("dollar") << false << 12.5 << "USD" << false << false << "$12.50" << false;
    QTest::newRow("other currency") << false << 12.5 << "EUR" << false << false << "EUR12.50" << false;
    // Strike-out needs both flags: this row sets them and is struck, while the next two rows set
    // one each and are not.
    QTest::newRow("both flags strike") << false << 12.5 << "USD" << true << true << "$12.50" << true;
    QTest::newRow("one flag") << false << 3.0 << "USD" << true << false << "$3.00" << false;
    QTest::newRow("other flag") << false << 3.0 << "USD" << false << true << "$3.00" << false;
    // For a free font the amount, the currency and the flags have no effect, so 12.50 dollars with
    // both flags still gives the fixed text, unstruck.
    QTest::newRow("free ignores flags") << true << 12.5 << "USD" << true << true << "cut_CFree" << false;
}

void TestFontCard::price()
{
    QFETCH(bool, isFree);
    QFETCH(double, price);
    QFETCH(QString, currency);
    QFETCH(bool, first);
    QFETCH(bool, second);
    QFETCH(QString, text);
    QFETCH(bool, struck);
    KLFontCard card;
    card.setFontPrice(isFree, price, currency, first, second);
    QLabel* tag = label(card, "labFontPrice");
    QCOMPARE(tag->text(), text);
    QCOMPARE(tag->font().strikeOut(), struck);
    // The tag is fitted to its text plus 10 pixels, so a text 40 pixels wide needs a tag of 50.
    // Measuring with the tag's own font keeps this independent of the platform's default font.
    QCOMPARE(tag->width(), QFontMetrics(tag->font()).horizontalAdvance(text) + 10);
}

// Strike-out is sticky: the first call switches it on, and the second changes the text but does
// not switch it off although both its flags are false. Code that reuses a card for another price
// has to allow for this.
void TestFontCard::strikeOutStaysForLaterTexts()
{
    KLFontCard card;
    card.setFontPriceText(QStringLiteral("$9.99"), true, true);
    card.setFontPriceText(QStringLiteral("cut_Purchased"), false, false);
    QLabel* tag = label(card, "labFontPrice");
    QCOMPARE(tag->text(), QStringLiteral("cut_Purchased"));
    QVERIFY(tag->font().strikeOut());
}

void TestFontCard::clickTogglesSelectionAndBorder()
{
    KLFontCard card;
    card.setFixedSize(145, 96);
    card.show();
    QCOMPARE(borderPixel(card), QColor(0xEA, 0xEA, 0xEA));
    QSignalSpy selected(&card, &KLFontCard::fontSelectedChanged);
    QTest::mouseClick(&card, Qt::LeftButton, {}, QPoint(70, 30));
    QVERIFY(card.isFontSelected());
    QCOMPARE(selected.count(), 1);
    // The signal's argument is the new state, not the previous one.
    QCOMPARE(selected.last().at(0).toBool(), true);
    QCOMPARE(borderPixel(card), QColor(0x23, 0xD0, 0xD8));
    QTest::mouseClick(&card, Qt::LeftButton, {}, QPoint(70, 30));
    QVERIFY(!card.isFontSelected());
    QCOMPARE(selected.last().at(0).toBool(), false);
    QCOMPARE(borderPixel(card), QColor(0xEA, 0xEA, 0xEA));

    // A card its owner selects before showing it shows the teal border too.
    QWidget panel;
    panel.resize(200, 120);
    // The panel owns this card as its parent and deletes it at the end of the test.
    auto* early = new KLFontCard(&panel);
    early->setFixedSize(145, 96);
    early->setFontSelected(true);
    panel.show();
    QCOMPARE(borderPixel(*early), QColor(0x23, 0xD0, 0xD8));
}

void TestFontCard::settersEmitNothing()
{
    KLFontCard card;
    QSignalSpy selected(&card, &KLFontCard::fontSelectedChanged);
    QSignalSpy collected(&card, &KLFontCard::fontCollectedChanged);
    // The style sheet also holds the randomly picked fade, so comparing the whole string would
    // normally reveal a redundant call that picks a new one.
    const QString before = mainPanel(card)->styleSheet();
    card.setFontSelected(false);   // already unselected
    QCOMPARE(mainPanel(card)->styleSheet(), before);
    card.setFontSelected(true);
    QVERIFY(mainPanel(card)->styleSheet().contains(QStringLiteral("border: 1px solid #23D0D8;")));
    card.setFontSelected(true);
    card.setFontCollected(true);
    // Reads the state by property name through the meta-object, so renaming the property breaks
    // this line at run time, not at compile time.
    QVERIFY(card.property("fontSelected").toBool());
    QCOMPARE(selected.count(), 0);
    QCOMPARE(collected.count(), 0);
    card.setFontSelectedReal(true);
    QVERIFY(card.isFontSelectedReal());
    card.setFontId(QStringLiteral("f-17"));
    QCOMPARE(card.getFontId(), QStringLiteral("f-17"));
}

void TestFontCard::longNameIsCutWithTooltip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("cut");
    QTest::newRow("short") << "Serif" << false;
    QTest::newRow("long") << "A Very Long Display Font Name That Goes On And On Beyond Any Card" << true;
}

void TestFontCard::longNameIsCutWithTooltip()
{
    QFETCH(QString, name);
    QFETCH(bool, cut);
    KLFontCard card;
    card.setFontName(name);
    QLabel* nameLabel = label(card, "labFontName");
    // The name is elided at 170 pixels in the label's own font. A name that fits comes back
    // unchanged, and then the tooltip stays empty; a cut name is kept in full in the tooltip.
    const QString elided = QFontMetrics(nameLabel->font()).elidedText(name, Qt::ElideRight, 170);
    QCOMPARE(nameLabel->text(), elided);
    QCOMPARE(nameLabel->text() != name, cut);
    QCOMPARE(nameLabel->toolTip(), cut ? name : QString());
}

void TestFontCard::collectButtonToggles()
{
    KLFontCard card;
    card.show();
    auto* collect = card.findChild<QPushButton*>(QStringLiteral("btnChangeCollect"));
    // The cache key identifies the icon's contents, so a different key after the click shows that
    // the icon was replaced.
    const qint64 unset = collect->icon().cacheKey();
    QSignalSpy collected(&card, &KLFontCard::fontCollectedChanged);
    collect->click();
    QVERIFY(card.isFontCollected());
    QCOMPARE(collected.count(), 1);
    QCOMPARE(collected.last().at(0).toBool(), true);
    QVERIFY(collect->icon().cacheKey() != unset);
    // Compares the middle pixel of the 12 x 12 icon with the same pixel of the resource image,
    // which ties the new icon to the collected state and not just to any change.
    QCOMPARE(collect->icon().pixmap(12, 12).toImage().convertToFormat(QImage::Format_ARGB32).pixelColor(6, 6),
             QPixmap(QStringLiteral(":/images/card/collect.png")).toImage().convertToFormat(QImage::Format_ARGB32).pixelColor(6, 6));
    collect->click();
    QVERIFY(!card.isFontCollected());
    QCOMPARE(collected.last().at(0).toBool(), false);
}

void TestFontCard::defaultMarkHidesPriceAndCollect()
{
    KLFontCard card;
    card.setAsDefaultFont(true);
    QVERIFY(card.isDefaultFont());
    QVERIFY(!label(card, "labDefault")->isHidden());
    QVERIFY(label(card, "labFontPrice")->isHidden());
    QVERIFY(card.findChild<QPushButton*>(QStringLiteral("btnChangeCollect"))->isHidden());
    card.setAsDefaultFont(false);
    QVERIFY(label(card, "labDefault")->isHidden());
    // Removing the default mark has to bring the price back, so the hiding above must not be
    // permanent.
    QVERIFY(!label(card, "labFontPrice")->isHidden());
}

void TestFontCard::thumbnails()
{
    QTemporaryDir dir;
    QImage preview(234, 80, QImage::Format_ARGB32);
    preview.fill(Qt::darkBlue);
    const QString path = dir.filePath(QStringLiteral("preview.png"));
    QVERIFY(preview.save(path));
    KLFontCard card;
    card.setFixedSize(145, 96);
    card.show();
    // The label is measured after show(), when the layout has given it its final size; the
    // expected picture size depends on it. A 117 x 60 label, for example, would turn the 234 x 80
    // preview into 117 x 40.
    QLabel* pic = label(card, "labFontPic");
    card.setFontThumbnail(path);
    const QSize shown = pic->pixmap(Qt::ReturnByValue).size();
    QCOMPARE(shown, QSize(234, 80).scaled(pic->size(), Qt::KeepAspectRatio));
    card.setFontThumbnail(QPixmap());   // a null picture keeps the preview
    QCOMPARE(pic->pixmap(Qt::ReturnByValue).size(), shown);
    // Unlike a null pixmap, a path that cannot be loaded clears the picture, so the card does not
    // go on showing the preview of another font.
    card.setFontThumbnail(dir.filePath(QStringLiteral("missing.png")));
    QVERIFY(pic->pixmap(Qt::ReturnByValue).isNull());
}

// The test class has Q_OBJECT inside a .cpp file, so the moc output has to be included after the
// class definition.
FERROW_TEST_MAIN(TestFontCard)
#include "tst_fontcard.moc"
