/*
 * Checks the light KLToastEx notice and the dark KLToast panel: colours, texts, sizes, placement,
 * links and lifetime. Every test gets a fresh host window from init(), and cleanup() deletes it
 * together with the toasts parented to it. Timeouts of 60000 ms keep a toast on screen while it is
 * examined; short ones are used where its own deletion is being tested or awaited. Labels and
 * buttons inside a toast are found by their size, text or type. The long-text tests take their
 * sentences from the translation catalogues and measure whether a label can hold them.
 */
#include "dpiutil.h"
#include "klhelper.h"
#include "kltoast.h"
#include "kltoastex.h"
#include "sysutil.h"
#include "testmain.h"
#include "urlcatcher.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTranslator>

using namespace Kalvo;

namespace {

// Converts to a format whose colours are not premultiplied, so a half-transparent border pixel
// still reads back with its full colour values.
QImage shotOf(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Compares red, green and blue one by one and ignores alpha, so callers that care about
// transparency check it separately.
bool near(const QColor& got, const QColor& want, int tolerance = 12)
{
    return qAbs(got.red() - want.red()) <= tolerance && qAbs(got.green() - want.green()) <= tolerance
        && qAbs(got.blue() - want.blue()) <= tolerance;
}

// The icon is recognised by its 26 x 26 size alone, so another label of that size would be
// mistaken for it.
QLabel* iconLabel(QWidget* toast)
{
    for (QLabel* label : toast->findChildren<QLabel*>()) {
        if (label->size() == QSize(26, 26))
            return label;
    }
    return nullptr;
}

QList<KLToastEx*> toastsOf(QWidget* parent)
{
    return parent->findChildren<KLToastEx*>();
}

// Needs an exact match, so finding a label also shows that the toast did not shorten or alter the
// text.
QLabel* labelShowing(QWidget* toast, const QString& text)
{
    for (QLabel* label : toast->findChildren<QLabel*>()) {
        if (label->text() == text)
            return label;
    }
    return nullptr;
}

// True when the label's box holds its whole text as the label lays it out
// (wrapped at the label's width when it wraps).
bool holdsWholeText(QLabel* label, QString* why)
{
    const QRect box = label->contentsRect();
    // (measured from the top: centred in a tall box the lines round a pixel lower)
    int flags = int(QStyle::visualAlignment(label->layoutDirection(), label->alignment()) & Qt::AlignHorizontal_Mask);
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    // The box gets the label's width and a height no text will reach, so the result is the height
    // the text really needs when wrapped there. A single word wider than the label shows up as too
    // great a width.
    const QRect needed = QFontMetrics(label->font()).boundingRect(QRect(0, 0, box.width(), 100000), flags, label->text());
    *why = QStringLiteral("text needs %1x%2, label holds %3x%4")
               .arg(needed.width()).arg(needed.height()).arg(box.width()).arg(box.height());
    // The sizes are written to why on success too; callers print them just on failure.
    return needed.width() <= box.width() && needed.height() <= box.height();
}

// A text of the program's catalogue in one of its languages.
QString translated(const QString& language, const char* context, const char* key)
{
    QTranslator translator;
    // An empty string stands for a catalogue that did not load. Callers check for it, since an
    // empty text would fit any label.
    if (!translator.load(QStringLiteral(":/i18n/Plotvane_%1.qm").arg(language)))
        return QString();
    return translator.translate(context, key);
}


}

class TestToasts : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void typeShowsIconAndBorder_data();
    void typeShowsIconAndBorder();
    void sameTypeKeepsIconNewTextStillApplies();
    void wordWrapChangesOnlyWithNewText();
    void withoutLinkEndsAtMinimumSize();
    void withLinkIsNotNarrowed();
    void deletesItselfAfterTimeout();
    void closeEndsItEarly();
    void linkOpensWebUrlsOnly();

    void showToastCentresInParent();
    void showToastWithoutParentCentresOnScreenSize();
    void showToastAtPoint();
    void showToastWithPicture();
    void showToastExNeedsParent();
    void showToastExPlacesBelowParentTop();
    void showToastEx2PlacesBelowPoint();
    void showToastInCurWidgetPlacesBelowWidgetTop();
    void okTextShowsCheckButton();
    void contentFontUsesSystemFontAndDpi();
    void bareToastHasNoChildren();
    void markupIsShownAsText();
    void longTextIsShownWhole_data();
    void longTextIsShownWhole();
    void darkToastWrapsWithinItsWindow();

private:
    QWidget* m_host = nullptr;
    UrlCatcher m_catcher;
};

void TestToasts::init()
{
    m_host = new QWidget;
    // The placement tests count on these numbers: top left at (100, 50), size 400 x 300, so the
    // middle is 200 to the right and 150 down.
    m_host->setGeometry(100, 50, 400, 300);
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host));
}

void TestToasts::cleanup()
{
    // Also deletes the toasts that are children of the host, such as those with a 60000 ms timeout
    // that are still open. A toast without a parent has to end by its own timer.
    delete m_host;
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("javascript"));
    m_catcher.opened.clear();
}

void TestToasts::typeShowsIconAndBorder_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QColor>("icon");
    QTest::addColumn<QColor>("border");
    const QColor info("#2674F4");
    const QColor success("#2CD2DB");
    const QColor error("#E55149");
    // Type 0 means that setContent() is not called at all, so this row checks the look a toast
    // starts with. Number 5 checks that an unknown type falls back to the info colours.
    QTest::newRow("never set") << 0 << info << info;
    QTest::newRow("success") << 1 << success << success;
    QTest::newRow("info") << 2 << info << info;
    QTest::newRow("warning") << 3 << error << error;
    QTest::newRow("error") << 4 << error << error;
    QTest::newRow("unknown") << 5 << info << info;
}

void TestToasts::typeShowsIconAndBorder()
{
    QFETCH(int, type);
    QFETCH(QColor, icon);
    QFETCH(QColor, border);
    auto* toast = new KLToastEx(m_host);
    if (type != 0)
        toast->setContent(QStringLiteral("Project saved"), KLToastEx::ToastType(type), false);
    toast->showWithTimeout(60000);
    QVERIFY(toast->isWindow());
    const QImage shot = shotOf(toast);
    const QRect iconRect = iconLabel(toast)->geometry();
    // Three pixels in from the left and at half of the 26 pixel height.
    const QColor iconPixel = shot.pixelColor(iconRect.left() + 3, iconRect.top() + 13);
    QVERIFY2(near(iconPixel, icon), qPrintable(iconPixel.name()));
    const QColor edge = shot.pixelColor(toast->width() / 2, 0);
    QVERIFY2(near(edge, border), qPrintable(edge.name()));
    // near() ignores alpha, so this makes sure that the border is really painted and not just a
    // nearly invisible pixel of the right colour.
    QVERIFY(edge.alpha() > 60);
    QCOMPARE(shot.pixelColor(toast->width() / 2, toast->height() / 2 + 19), QColor(Qt::white));
    // Outside the rounded panel the toast is transparent.
    QCOMPARE(shot.pixelColor(0, 0).alpha(), 0);
}

void TestToasts::sameTypeKeepsIconNewTextStillApplies()
{
    KLToastEx toast(m_host);
    toast.setContent(QStringLiteral("one"), KLToastEx::Error, false);
    // cacheKey() identifies a pixmap's contents and is shared by copies. An equal key after the
    // second call means that the icon was not replaced, although the new text was taken over.
    const qint64 key = iconLabel(&toast)->pixmap(Qt::ReturnByValue).cacheKey();
    toast.setContent(QStringLiteral("two"), KLToastEx::Error, false);
    QCOMPARE(iconLabel(&toast)->pixmap(Qt::ReturnByValue).cacheKey(), key);
    bool found = false;
    for (QLabel* label : toast.findChildren<QLabel*>())
        found = found || label->text() == QLatin1String("two");
    QVERIFY(found);
    // The other way round: the same text with a new type has to change the icon.
    toast.setContent(QStringLiteral("two"), KLToastEx::Success, false);
    QVERIFY(iconLabel(&toast)->pixmap(Qt::ReturnByValue).cacheKey() != key);
}

void TestToasts::wordWrapChangesOnlyWithNewText()
{
    KLToastEx toast(m_host);
    toast.setContent(QStringLiteral("same"), KLToastEx::Info, false);
    // With an unchanged text the new wrap flag has no effect; it counts from the next different
    // text on. The label found here is kept, so the later check looks at the same object.
    toast.setContent(QStringLiteral("same"), KLToastEx::Info, true);
    QLabel* text = nullptr;
    for (QLabel* label : toast.findChildren<QLabel*>()) {
        if (label->text() == QLatin1String("same"))
            text = label;
    }
    QVERIFY(text);
    QVERIFY(!text->wordWrap());
    toast.setContent(QStringLiteral("other"), KLToastEx::Info, true);
    QVERIFY(text->wordWrap());
}

void TestToasts::withoutLinkEndsAtMinimumSize()
{
    auto* toast = new KLToastEx(m_host);
    toast->setContent(QStringLiteral("Uploaded"), KLToastEx::Success, false);
    toast->showWithTimeout(60000);
    QCOMPARE(toast->size(), toast->minimumSize());
    QCOMPARE(toast->minimumSize(), toast->layout()->totalMinimumSize());

    // A wide toast is narrowed by the link button's width plus 30.
    auto* wide = new KLToastEx(m_host);
    wide->setContent(QStringLiteral("Uploaded"), KLToastEx::Success, false);
    wide->resize(600, 80);
    // Read before showing, because showWithTimeout() does the narrowing. A button 80 wide would
    // give 600 - 80 - 30 = 490.
    const int button = wide->findChild<QPushButton*>()->width();
    wide->showWithTimeout(60000);
    QCOMPARE(wide->width(), 600 - button - 30);
}

void TestToasts::withLinkIsNotNarrowed()
{
    auto* toast = new KLToastEx(m_host);
    toast->setContent(QStringLiteral("New firmware"), KLToastEx::Info, false);
    toast->setLink(QStringLiteral("Update"), QStringLiteral("https://example.org/fw"));
    toast->resize(600, 80);
    toast->showWithTimeout(60000);
    QCOMPARE(toast->width(), 600);
    QVERIFY(toast->findChild<QPushButton*>()->isVisible());
    // An empty URL hides the link again.
    toast->setLink(QStringLiteral("Update"), QString());
    QVERIFY(!toast->findChild<QPushButton*>()->isVisible());
}

void TestToasts::deletesItselfAfterTimeout()
{
    QPointer<KLToastEx> toast = new KLToastEx(m_host);
    toast->setContent(QStringLiteral("Done"), KLToastEx::Success, false);
    toast->showWithTimeout(150);
    QVERIFY(toast->isVisible());
    // The QPointer turns null when the object is deleted, so this checks more than that the toast
    // is hidden.
    QTRY_VERIFY(toast.isNull());
}

void TestToasts::closeEndsItEarly()
{
    QPointer<KLToastEx> toast = new KLToastEx(m_host);
    toast->showWithTimeout(60000);
    toast->close();
    QTRY_VERIFY(toast.isNull());
}

void TestToasts::linkOpensWebUrlsOnly()
{
    for (const char* scheme : {"https", "http", "file", "javascript"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_catcher, "open");
    auto* toast = new KLToastEx(m_host);
    toast->setContent(QStringLiteral("Read more"), KLToastEx::Info, false);
    toast->setLink(QStringLiteral("Open"), QStringLiteral("https://example.org/help?x=1"));
    toast->showWithTimeout(60000);
    auto* link = toast->findChild<QPushButton*>();
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    // Opening a link leaves the toast on screen; it does not count as closing it.
    link->click();
    QCOMPARE(m_catcher.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/help?x=1"))});
    QVERIFY(toast->isVisible());

    toast->setLink(QStringLiteral("Open"), QStringLiteral("file:///etc/passwd"));
    // Covers a single message, so it is set again for the second refused link. The test fails if
    // the warning does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Toast link ignored"));
    link->click();
    toast->setLink(QStringLiteral("Open"), QStringLiteral("javascript:alert(1)"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Toast link ignored"));
    link->click();
    // QUrl turns the scheme into lower case, so HTTP counts as a web address. That makes two
    // opened links in all, this one and the https one.
    toast->setLink(QStringLiteral("Open"), QStringLiteral("HTTP://example.org/"));
    link->click();
    QCOMPARE(m_catcher.opened.size(), 2);
}

void TestToasts::showToastCentresInParent()
{
    KLToast::showToast(QStringLiteral("Material saved"), m_host, 14, 150, QPixmap(), false, false, QPoint(),
                       QString());
    QPointer<KLToast> toast = m_host->findChild<KLToast*>();
    QVERIFY(toast);
    QVERIFY(!toast->isWindow());
    QCOMPARE(toast->height(), 100);
    QCOMPARE(toast->layout()->contentsMargins(), QMargins(72, 0, 72, 0));
    // The null QPoint asks for centring in the parent: 200 and 150 are half of the host's 400 x
    // 300, and 50 is half of the toast's height.
    QCOMPARE(toast->pos(), QPoint(200 - toast->width() / 2, 150 - 50));
    // Dark panel at alpha 204 over the white host.
    QPalette pal = m_host->palette();
    pal.setColor(QPalette::Window, Qt::white);
    m_host->setPalette(pal);
    m_host->setAutoFillBackground(true);
    const QImage shot = shotOf(m_host);
    const QColor centre = shot.pixelColor(toast->geometry().center() + QPoint(0, 40));
    // Alpha 204 is 80 percent, so the white host adds 255 * 0.2 = 51 to each channel and the panel
    // the rest. The probe lies 40 below the centre, 10 above the lower edge and clear of the text.
    QVERIFY2(near(centre, QColor(80, 80, 77), 4), qPrintable(centre.name()));
    QTRY_VERIFY(toast.isNull());
}

void TestToasts::showToastWithoutParentCentresOnScreenSize()
{
    KLToast::showToast(QStringLiteral("No parent"), nullptr, 14, 150, QPixmap(), false, false, QPoint(), QString());
    KLToast* toast = nullptr;
    // Without a parent the toast can be found just among the application's top-level widgets.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* t = qobject_cast<KLToast*>(w))
            toast = t;
    }
    QVERIFY(toast);
    QPointer<KLToast> guard(toast);
    const QRect screen = KLHelper::getAvailableScreenRect();
    // Uses the width and height of the available area without its origin, so the position is the
    // middle of a screen of that size starting at (0, 0).
    QCOMPARE(toast->pos(), QPoint(screen.width() / 2 - toast->width() / 2, screen.height() / 2 - 50));
    // Deleting the host would not remove this toast, so the test waits until it has deleted itself
    // and cannot turn up in later ones.
    QTRY_VERIFY(guard.isNull());
}

void TestToasts::showToastAtPoint()
{
    KLToast::showToast(QStringLiteral("Here"), m_host, 14, 60000, QPixmap(), false, false, QPoint(150, 30),
                       QString());
    KLToast* toast = m_host->findChild<KLToast*>();
    // The point gives the middle of the toast's top edge, not its corner: x is shifted by half the
    // width, y is used as it is.
    QCOMPARE(toast->pos(), QPoint(150 - toast->width() / 2, 30));
}

void TestToasts::showToastWithPicture()
{
    QPixmap picture(200, 100);
    picture.fill(Qt::blue);
    KLToast::showToast(QStringLiteral("Pictured"), m_host, 14, 60000, picture, true, false, QPoint(), QString());
    KLToast* toast = m_host->findChild<KLToast*>();
    auto* row = static_cast<QHBoxLayout*>(toast->layout());
    QCOMPARE(row->contentsMargins(), QMargins(12, 12, 30, 12));
    QCOMPARE(row->spacing(), 24);
    QLabel* pictureLabel = nullptr;
    for (QLabel* label : toast->findChildren<QLabel*>()) {
        if (label->size() == QSize(99, 75))
            pictureLabel = label;
    }
    QVERIFY(pictureLabel);
    QVERIFY(pictureLabel->isVisible());
    // The 200 x 100 picture is scaled into 99 x 75 with its proportions kept: width 99 gives
    // height 99 * 100 / 200 = 49, rounded down.
    QCOMPARE(pictureLabel->pixmap(Qt::ReturnByValue).size(), QSize(99, 49));
    // The close button sits 10 pixels inside the top right corner.
    QPushButton* close = nullptr;
    for (QPushButton* b : toast->findChildren<QPushButton*>()) {
        if (b->size() == QSize(32, 32))
            close = b;
    }
    QVERIFY(close);
    QCOMPARE(close->pos(), QPoint(toast->width() - 32 - 10, 10));
}

void TestToasts::showToastExNeedsParent()
{
    // Unlike showToast(), these two calls make nothing without a parent. A KLToastEx is a window,
    // so a stray one would raise this count.
    const int before = QApplication::topLevelWidgets().size();
    KLToast::showToastEx(QStringLiteral("Lost"), KLToastEx::Error, nullptr, false, 3000);
    KLToast::showToastInCurWidget(QStringLiteral("Lost"), KLToastEx::Error, nullptr, false, 3000);
    QCOMPARE(QApplication::topLevelWidgets().size(), before);
}

void TestToasts::showToastExPlacesBelowParentTop()
{
    KLToast::showToastEx(QStringLiteral("Connected"), KLToastEx::Success, m_host, false, 60000);
    const QList<KLToastEx*> toasts = toastsOf(m_host);
    QCOMPARE(toasts.size(), 1);
    KLToastEx* toast = toasts.first();
    QVERIFY(toast->isVisible());
    // In screen coordinates, as the toast is a window: the host's x of 100 plus half its width,
    // and 90 below its top at 50.
    QCOMPARE(toast->pos(), QPoint(100 + 200 - toast->width() / 2, 50 + 90));
}

void TestToasts::showToastEx2PlacesBelowPoint()
{
    KLToast::showToastEx2(QStringLiteral("Point"), KLToastEx::Info, QPoint(300, 200), m_host, false, 60000);
    KLToastEx* toast = toastsOf(m_host).value(0);
    QVERIFY(toast);
    // The point is the middle of the toast's width, and the top edge lies 20 below it, at 200 +
    // 20.
    QCOMPARE(toast->pos(), QPoint(300 - toast->width() / 2, 220));
}

void TestToasts::showToastInCurWidgetPlacesBelowWidgetTop()
{
    KLToast::showToastInCurWidget(QStringLiteral("Edited"), KLToastEx::Error, m_host, false, 60000);
    KLToastEx* toast = toastsOf(m_host).value(0);
    QVERIFY(toast);
    // the toast is the widget's child: centred in the widget's own
    // coordinates, wherever the widget itself sits
    QCOMPARE(toast->pos(), QPoint(200 - toast->width() / 2, 102));
}

void TestToasts::okTextShowsCheckButton()
{
    KLToast toast(QStringLiteral("Saved"), m_host, 14, false, false, QString());
    auto* check = toast.findChild<QPushButton*>();
    QVERIFY(check);
    // isHidden() and not isVisible(), because the toast is never shown here and isVisible() would
    // be false with or without the text.
    QVERIFY(check->isHidden());
    QCOMPARE(check->text(), QStringLiteral("check"));
    toast.setOkText(QStringLiteral("View"));
    QVERIFY(!check->isHidden());
    QCOMPARE(check->text(), QStringLiteral("View"));
    const qreal w = QFontMetricsF(check->font()).boundingRect(QStringLiteral("View")).width();
    // The button is exactly as wide as its text, measured in its own font, converted by
    // pointsToPixels() and cut to whole pixels. A changed font changes the expected width too.
    QCOMPARE(check->width(), int(KLHelper::pointsToPixels(w)));
}

void TestToasts::contentFontUsesSystemFontAndDpi()
{
    KLToast toast(QStringLiteral("Font"), m_host, 14, false, false, QString());
    toast.setContentFontSize(11);
    QLabel* content = toast.findChild<QLabel*>();
    QLabel* text = nullptr;
    for (QLabel* label : toast.findChildren<QLabel*>()) {
        if (label->text() == QLatin1String("Font"))
            text = label;
    }
    QVERIFY(text);
    Q_UNUSED(content);
    // Both sides go through QFont, so the names are compared in the form QFont gives them.
    QCOMPARE(text->font().family(), QFont(SysUtil::getRegularSystemFont()).family());
    QCOMPARE(text->font().pointSize(), int(DpiUtil::Scaled(11)));
    toast.setContentTextColor(1, 2, 3);
    QCOMPARE(text->styleSheet(), QStringLiteral("color:rgb(1, 2, 3)"));
}

void TestToasts::bareToastHasNoChildren()
{
    KLToast toast(m_host);
    toast.setContentText(QStringLiteral("x"));
    toast.setOkText(QStringLiteral("y"));
    toast.setContentFontSize(12);
    toast.setPixmap(QPixmap(10, 10));
    // The constructor that takes just a parent builds no contents, so the setters have to cope
    // with missing labels and buttons. children() would also list layouts and timers.
    QVERIFY(toast.children().isEmpty());
    QVERIFY(!toast.isWindow());
    QVERIFY(toast.testAttribute(Qt::WA_DeleteOnClose));
}

// A notice's text is shown as it is: markup is text, nothing of it drawn.
void TestToasts::markupIsShownAsText()
{
    const QString markup = QStringLiteral("<img src=\"file:///tmp/x.png\"><b>bold</b> <font size=7>big</font>");
    KLToastEx toast(m_host);
    toast.setContent(markup, KLToastEx::Error, false);
    QLabel* label = labelShowing(&toast, markup);
    QVERIFY(label);
    // text() returns the markup unchanged in rich-text mode too, so finding the label is not
    // enough; the format decides whether tags are drawn as text.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    KLToast dark(markup, m_host, 14, false, false, QString());
    QLabel* darkLabel = labelShowing(&dark, markup);
    QVERIFY(darkLabel);
    QCOMPARE(darkLabel->textFormat(), Qt::PlainText);
}

void TestToasts::longTextIsShownWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<int>("windowWidth");
    const QString names = QString::fromUtf8("\u201CVisitor felt\u201D, \u201CCard stock\u201D, \u201CVinyl\u201D");
    for (const char* language : {"en_US", "de", "ru"}) {
        // Both values go in with one arg() call, so a percent sign and digit inside the first
        // would not be taken for a placeholder.
        const QString moved = translated(language, "KLSetting", "cut_VisitorMaterialsMoved").arg(names, "M8");
        const QString family = translated(language, "KLDeviceMgr", "cut_MachineAnswersAs").arg("T6", "M8");
        const QString retry = translated(language, "KLLoginMgr", "cut_SavedSignInRetrying")
                                  .arg(QStringLiteral("The account service is down for maintenance until tonight"))
                                  .arg(4);
        QTest::newRow(qPrintable(QStringLiteral("materials moved, %1").arg(language))) << language << moved << true << 1280;
        QTest::newRow(qPrintable(QStringLiteral("other family, %1").arg(language))) << language << family << true << 1280;
        QTest::newRow(qPrintable(QStringLiteral("other family, narrow window, %1").arg(language)))
            << language << family << true << 420;
        // asked not to wrap, but wider than a toast may be
        QTest::newRow(qPrintable(QStringLiteral("sign-in retry, one line asked, %1").arg(language)))
            << language << retry << false << 1280;
    }
}

// A long notice shows its whole text in every language: wrapped in a box
// that fits it, within its window.
void TestToasts::longTextIsShownWhole()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(bool, wrap);
    QFETCH(int, windowWidth);
    // Stops a missing translation from passing: an empty text or a bare key starting with cut_
    // would fit easily and prove nothing.
    QVERIFY2(!text.isEmpty() && !text.contains(QLatin1String("cut_")), qPrintable(language));
    m_host->resize(windowWidth, 700);
    KLToast::showToastEx(text, KLToastEx::Info, m_host, wrap, 60000);
    KLToastEx* toast = toastsOf(m_host).value(0);
    QVERIFY(toast);
    // The label is measured below, so its final size has to be settled by the layout first.
    QVERIFY(QTest::qWaitForWindowExposed(toast));
    QLabel* label = labelShowing(toast, text);
    QVERIFY(label);
    QVERIFY(label->isVisible());
    QString why;
    // Holds for the rows that ask for no wrapping as well: when one line would be too wide for the
    // window, the text must still be complete.
    QVERIFY2(holdsWholeText(label, &why), qPrintable(why));
    QVERIFY(toast->rect().contains(label->geometry()));
    QVERIFY2(toast->width() <= m_host->width(), qPrintable(QString::number(toast->width())));
    // no wider than its text needs
    QVERIFY(label->width() <= QFontMetrics(label->font()).horizontalAdvance(text) + 4);
}

// The dark panel's text wraps within its window when one line would not fit.
void TestToasts::darkToastWrapsWithinItsWindow()
{
    const QString text = translated("de", "KLDeviceMgr", "cut_MachineAnswersAs").arg("T6", "M8");
    QVERIFY(!text.isEmpty());
    // Narrower than the German sentence needs on one line. showToast() is given no wrap flag here,
    // so the panel has to decide on wrapping itself.
    m_host->resize(500, 400);
    KLToast::showToast(text, m_host, 14, 60000, QPixmap(), false, false, QPoint(), QString());
    KLToast* toast = m_host->findChild<KLToast*>();
    QVERIFY(toast);
    QLabel* label = labelShowing(toast, text);
    QVERIFY(label);
    QString why;
    QVERIFY2(holdsWholeText(label, &why), qPrintable(why));
    QVERIFY(toast->rect().contains(label->geometry()));
    QVERIFY2(toast->width() <= m_host->width(), qPrintable(QString::number(toast->width())));
}

FERROW_TEST_MAIN(TestToasts)
#include "tst_toasts.moc"
