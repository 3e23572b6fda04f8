/*
 * Drives the program's overlay widgets (warning popup, toasts, shadow mask, frameless dialog,
 * combo box delegate) with clicks, keys and off-screen painting, then checks geometry, signal
 * order, lifetime and pixels. Tests that need a surrounding window build a fresh Frame and parent
 * the widget to it. Widgets that delete themselves after closing are watched through QPointer, and
 * others are deleted by hand or go with their parent. A resize of the main window is imitated by
 * emitting the signal of the shared CGlobalNotifyCenter, which reaches whatever is still connected
 * to it. The style sheet is set once, before the first test.
 */
#include "cglobalnotifycenter.h"
#include "cshadowmaskwidget.h"
#include "ctoastwidget.h"
#include "cutcomboboxdelegate.h"
#include "dll_dialog.h"
#include "klwarningwidget.h"
#include "testmain.h"
#include "uploadtoast.h"
#include "widgettesthelpers.h"

#include <QComboBox>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTranslator>
#include <QVBoxLayout>

using WidgetTest::near;
using WidgetTest::pixelsNear;
using WidgetTest::send;

namespace {

// True when the label's box holds its whole text as it lays it out.
bool wholeTextShows(QLabel* label)
{
    // The height of 100000 leaves wrapping bound by the label's width alone, so the result is the
    // height the text really wants. The wrap flag follows the label, because a label without word
    // wrap lays its text out unwrapped and must be measured that way.
    const QRect needed = QFontMetrics(label->font()).boundingRect(
        QRect(0, 0, label->width(), 100000), label->wordWrap() ? int(Qt::TextWordWrap) : 0, label->text());
    return needed.width() <= label->width() && needed.height() <= label->height();
}

// Long enough to need several lines in the narrow cards and to exceed the toast's 250 px base
// width, so one text serves the wrapping and the widening tests.
const QString kLongText = QStringLiteral(
    "The design is larger than the mat you chose. Move or scale the shapes so that they fit inside the "
    "cutting area, or pick a larger mat before you start making.");

// The main window's frame stand-in: a shown 1000 x 700 window.
struct Frame
{
    // Held by value, so leaving the test destroys it along with any child still parented to it. A
    // child that has deleted itself before is no longer in its list.
    QWidget window;
    Frame()
    {
        window.resize(1000, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
};

// Covers the whole frame with the popup and puts it on top, as the mask must catch the clicks. The
// card size is set before show(). The caller holds the result in a QPointer, since closing the
// popup deletes it later; a test that doesn't close it deletes it.
KLWarningWidget* openWarning(QWidget* frame, int width, int height)
{
    auto* popup = new KLWarningWidget(frame);
    popup->resize(frame->size());
    popup->setContentSize(width, height);
    popup->setTitle(QStringLiteral("Design too large"));
    popup->setContent(QStringLiteral("Scale it down."));
    popup->move(0, 0);
    popup->show();
    popup->raise();
    return popup;
}

// A pixel counts only if all three channels are strictly below the limit, so coloured pixels with
// one bright channel drop out. With a limit of 60 the grey 0xB9 (185) is not dark, but black is.
// The area must lie inside the image.
int darkPixels(const QImage& image, const QRect& area, int below = 110)
{
    int count = 0;
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence <= in
    // both loops.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() < below && c.green() < below && c.blue() < below)
                ++count;
        }
    return count;
}

}

// Qt Test runs the private slots as test functions in the order they are declared. A slot ending
// in _data isn't a test itself: it fills the table for its namesake, which then runs once per row.
class TestOverlays : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void warningShowsOnlyConfirm();
    void warningCardGrowsWithText();
    void warningWaysOut_data();
    void warningWaysOut();
    void warningFollowsWindowSize();
    void warningTexts_data();
    void warningTexts();

    void uploadToastCross_data();
    void uploadToastCross();
    void uploadToastWrapsAndOwnsAnimation();
    void uploadToastCoversClicks();

    void toastRows_data();
    void toastRows();
    void toastWidthFollowsText();
    void toastWrapsWithinItsWindow();
    void toastButtonsCloseThenSignal_data();
    void toastButtonsCloseThenSignal();
    void toastPaintsBackground();
    void maskTakesAnnouncedSize();
    void maskKeepsTitleBarAbove();

    void dialogShadowByKey_data();
    void dialogShadowByKey();
    void dialogDragBand_data();
    void dialogDragBand();
    void dialogStaysInParent_data();
    void dialogStaysInParent();
    void dialogCloseOrder();
    void dialogKeys();
    void dialogChrome();

    void delegateRows();
    void delegateClipsText();
    void delegateWithoutComboHighlightsNothing();
};

void TestOverlays::initTestCase()
{
    // Must come before any widget is measured, because fonts, paddings and colours from the sheet
    // enter the exact sizes and pixels compared below.
    WidgetTest::useProgramStyleSheet();
}

void TestOverlays::warningShowsOnlyConfirm()
{
    Frame f;
    QPointer<KLWarningWidget> popup = openWarning(&f.window, 480, 180);
    QVERIFY(popup->cancelButton()->isHidden());
    QVERIFY(popup->okButton()->isVisible());
    QCOMPARE(popup->objectName(), QStringLiteral("UPLOAD_MASK_FRAME"));
    // the confirm button ends the row, 20 px inside the card
    const QRect ok = popup->okButton()->geometry();
    // Both rectangles are in the card's own coordinates, so the card's place in the window doesn't
    // matter here.
    QCOMPARE(ok.right(), popup->card()->contentsRect().right() - 20);
    QCOMPARE(ok.height(), 32);
    QVERIFY(ok.width() >= 104);
    popup->setCancelText(QStringLiteral("Keep"));
    // Setting a text is what brings the cancel button out; there is no separate call to show it.
    // The confirm button must stay to the right of it.
    QTRY_VERIFY(popup->cancelButton()->isVisible());
    QCOMPARE(popup->cancelButton()->text(), QStringLiteral("Keep"));
    QVERIFY(popup->cancelButton()->geometry().right() < popup->okButton()->geometry().left());
    // the mask is dark, the card white
    const QImage shot = f.window.grab().toImage();
    // The 480 x 180 card is centred in 1000 x 700 and so starts at about (260, 260); the point (3,
    // 3) shows only the mask. Grey 127 is white with half its light taken away.
    QVERIFY(near(shot.pixelColor(3, 3), QColor(127, 127, 127), 4));
    QVERIFY(near(shot.pixelColor(popup->card()->geometry().center()), Qt::white, 4));
    delete popup;
}

void TestOverlays::warningCardGrowsWithText()
{
    Frame f;
    auto* popup = new KLWarningWidget(&f.window);
    popup->resize(f.window.size());
    // The height given here works as a minimum: the long texts must push the card beyond 150,
    // while its width stays at 300 and the lines wrap.
    popup->setContentSize(300, 150);
    popup->setTitle(kLongText);
    popup->setContent(kLongText + kLongText);
    popup->show();
    // Polled, because the card may reach its final height only once the event loop has run the
    // layout.
    QTRY_VERIFY(popup->card()->height() > 150);
    QCOMPARE(popup->card()->width(), 300);
    QVERIFY(popup->titleLabel()->height() > QFontMetrics(popup->titleLabel()->font()).height() * 2);
    // no line of either text is cut off
    for (QLabel* label : {popup->titleLabel(), popup->contentLabel()})
        QVERIFY(label->height() >= label->heightForWidth(label->width()));
    const QRect card = popup->card()->geometry();
    // The cross is placed in the popup's coordinates, not the card's, so it has to follow when the
    // card grows or moves. For a card at x = 350 and 300 wide it starts at 350 + 300 - 30 = 620,
    // leaving 10 px to the card's right edge.
    QCOMPARE(popup->closeButton()->geometry(), QRect(card.x() + card.width() - 20 - 10, card.y() + 10, 20, 20));
    QCOMPARE(card.center().x(), f.window.rect().center().x());
    QVERIFY(popup->hasFocus());
    QVERIFY(popup->titleLabel()->font().bold());
    QCOMPARE(popup->titleLabel()->font().pixelSize(), 16);
    delete popup;
}

void TestOverlays::warningWaysOut_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("signal");
    // Tells whether the popup is still on screen when its signal arrives. The three buttons signal
    // first and close afterwards; Escape hides the popup first, so a slot that reads the popup's
    // visibility gets a different answer there.
    QTest::addColumn<bool>("shownWhenEmitted");
    QTest::newRow("confirm") << "ok" << "ok" << true;
    QTest::newRow("cancel") << "cancel" << "cancel" << true;
    QTest::newRow("cross") << "cross" << "close" << true;
    QTest::newRow("escape") << "escape" << "close" << false;
}

void TestOverlays::warningWaysOut()
{
    QFETCH(QString, way);
    QFETCH(QString, signal);
    QFETCH(bool, shownWhenEmitted);
    Frame f;
    QPointer<KLWarningWidget> popup = openWarning(&f.window, 480, 180);
    // Without a cancel text the button stays hidden, and the "cancel" row would have nothing to
    // click.
    popup->setCancelText(QStringLiteral("Cancel"));
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QStringList heard;
    bool shown = false;
    // Samples visibility at the moment of the signal, as it can't be told afterwards. The QPointer
    // check covers a popup that is already gone.
    auto note = [&](const QString& name) {
        heard << name;
        shown = popup && popup->isVisible();
    };
    connect(popup, &KLWarningWidget::sig_ok, this, [&] { note("ok"); });
    connect(popup, &KLWarningWidget::sig_cancel, this, [&] { note("cancel"); });
    connect(popup, &KLWarningWidget::sig_close, this, [&] { note("close"); });
    if (way == "ok")
        QTest::mouseClick(popup->okButton(), Qt::LeftButton);
    else if (way == "cancel")
        QTest::mouseClick(popup->cancelButton(), Qt::LeftButton);
    else if (way == "cross")
        QTest::mouseClick(popup->closeButton(), Qt::LeftButton);
    else
        QTest::keyClick(popup, Qt::Key_Escape);
    // Comparing the whole list also fails on a second signal, such as a close that follows the
    // confirm.
    QCOMPARE(heard, QStringList{signal});
    QCOMPARE(shown, shownWhenEmitted);
    QTRY_VERIFY(popup.isNull()); // deleted once closed
}

void TestOverlays::warningFollowsWindowSize()
{
    Frame f;
    QPointer<KLWarningWidget> popup = openWarning(&f.window, 480, 180);
    // The frame itself stays at 1000 x 700, so the new size can only have come from the announced
    // one. The slot has run when emit returns, which is why the checks don't poll.
    emit CGlobalNotifyCenter::instance()->sig_mainWindowResize(QSize(1200, 800));
    QCOMPARE(popup->size(), QSize(1200, 800));
    // The minimum size follows too, so a layout or a later resize can't leave part of the window
    // uncovered.
    QCOMPARE(popup->minimumSize(), QSize(1200, 800));
    QCOMPARE(popup->card()->geometry().center(), QRect(0, 0, 1200, 800).center());
    const QRect card = popup->card()->geometry();
    QCOMPARE(popup->closeButton()->pos(), QPoint(card.x() + card.width() - 30, card.y() + 10));
    delete popup;
}

void TestOverlays::warningTexts_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("English") << "Plotvane_en_US" << "OK" << "Cancel";
    QTest::newRow("Chinese") << "Plotvane_zh_CN" << "确定" << "取消";
}

void TestOverlays::warningTexts()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, ok);
    QFETCH(QString, cancel);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/i18n/%1.qm").arg(catalogue)));
    // The widgets must be constructed while the translator is installed, because they take their
    // texts then. It is removed before the checks, so a failing check can't leave it behind for
    // later tests.
    QCoreApplication::installTranslator(&translator);
    KLWarningWidget popup;
    // These flags ask for both buttons; without them cancelButton() and okButton() would be null
    // here.
    CToastWidget toast(0x10011, QStringLiteral("x"));
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(popup.okButton()->text(), ok);
    QCOMPARE(popup.cancelButton()->text(), cancel);
    QCOMPARE(toast.cancelButton()->text(), cancel);
    // Qt hands back the source string when a catalogue has no entry, so this rules out a text key
    // with that prefix reaching the user.
    QVERIFY(!toast.okButton()->text().startsWith("cut_"));
}

void TestOverlays::uploadToastCross_data()
{
    QTest::addColumn<bool>("showClose");
    QTest::newRow("with cross") << true;
    QTest::newRow("without cross") << false;
}

void TestOverlays::uploadToastCross()
{
    QFETCH(bool, showClose);
    Frame f;
    auto* toast = new UploadToast(&f.window, QStringLiteral("Generating"), showClose);
    toast->resize(f.window.size());
    toast->show();
    QCOMPARE(toast->closeButton()->isVisible(), showClose);
    QCOMPARE(toast->card()->width(), 138);
    // Measured inside the 138 px wide card: x = 138 - 28 = 110, flush with the top right corner.
    // The place is the same when the cross is hidden.
    QCOMPARE(toast->closeButton()->geometry(), QRect(138 - 28, 0, 28, 28));
    // One pixel of slack, since centring an odd or even difference in whole pixels may round
    // either way.
    QVERIFY((toast->card()->geometry().center() - f.window.rect().center()).manhattanLength() <= 1);
    QSignalSpy closes(toast, &UploadToast::sig_close);
    if (showClose) {
        QTest::mouseClick(toast->closeButton(), Qt::LeftButton);
        QCOMPARE(closes.count(), 1);
        QVERIFY(toast->isVisible()); // its owner closes it
    }
    delete toast;
}

void TestOverlays::uploadToastWrapsAndOwnsAnimation()
{
    Frame f;
    auto* shortToast = new UploadToast(&f.window, QStringLiteral("Wait"), false);
    shortToast->resize(f.window.size());
    shortToast->show();
    auto* longToast = new UploadToast(&f.window, kLongText, true);
    longToast->resize(f.window.size());
    longToast->show();
    // Both toasts have the same fixed width, so any extra height comes from wrapped lines; the
    // short one serves as the measure instead of a fixed number that would depend on the font.
    QTRY_VERIFY(longToast->card()->height() > shortToast->card()->height() + 40);
    QCOMPARE(longToast->card()->width(), 138);
    QLabel* message = longToast->messageLabel();
    QVERIFY(message->height() >= message->heightForWidth(message->width())); // no line cut off
    // Weak pointer, so the end of the test can see whether the movie went with its toast.
    QPointer<QMovie> movie = longToast->movie();
    QVERIFY(movie->isValid());
    QCOMPARE(movie->state(), QMovie::Running);
    // QMovie counts speed in percent, so this is five times the normal rate.
    QCOMPARE(movie->speed(), 500);
    QCOMPARE(movie->scaledSize(), QSize(60, 60));
    QVERIFY(movie->frameCount() > 1);
    QPointer<UploadToast> guard = longToast;
    longToast->close();
    QTRY_VERIFY(guard.isNull());
    // No polling needed: the movie must be gone as soon as the toast is, otherwise each toast
    // would leave a running animation behind.
    QVERIFY(movie.isNull());
    delete shortToast;
}

void TestOverlays::uploadToastCoversClicks()
{
    Frame f;
    auto* below = new QPushButton(QStringLiteral("Below"), &f.window);
    below->setGeometry(10, 10, 100, 30);
    below->show();
    QSignalSpy clicks(below, &QPushButton::clicked);
    auto* toast = new UploadToast(&f.window, QStringLiteral("Wait"), false);
    toast->resize(f.window.size());
    toast->show();
    toast->raise();
    // childAt() gives the topmost child at the point, as a real click would find it. (20, 20) lies
    // inside the button at (10, 10) sized 100 x 30, so the click would reach it if the toast let
    // it through.
    QTest::mouseClick(f.window.childAt(20, 20), Qt::LeftButton);
    QCOMPARE(clicks.count(), 0);
    // The toast itself is hit, not one of its children: the card sits in the middle, far from this
    // corner.
    QCOMPARE(f.window.childAt(20, 20), static_cast<QWidget*>(toast));
}

void TestOverlays::toastRows_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("parts");
    // The parts are named as words that toastRows() looks up with contains(), so no name may be
    // part of another. An empty list stands for the text alone.
    QTest::newRow("0: text only") << 0 << "";
    QTest::newRow("0x1: icon and OK") << 0x1 << "icon ok";
    QTest::newRow("0x10: title and Cancel") << 0x10 << "title cancel";
    QTest::newRow("0x100: close") << 0x100 << "close";
    QTest::newRow("0x10000: both buttons") << 0x10000 << "ok cancel";
    // Flags add up: 0x1 brings icon and OK, 0x10 title and Cancel, 0x100 the cross. Both buttons
    // therefore appear here without 0x10000, which brings them with neither icon nor title.
    QTest::newRow("0x111: everything") << 0x111 << "icon title close ok cancel";
}

void TestOverlays::toastRows()
{
    QFETCH(int, flags);
    QFETCH(QString, parts);
    CToastWidget toast(flags, QStringLiteral("Saved"));
    // A part that isn't asked for is not created at all, so its getter returns null rather than a
    // hidden widget. Callers have to test the pointer before using it.
    QCOMPARE(toast.iconLabel() != nullptr, parts.contains("icon"));
    QCOMPARE(toast.titleLabel() != nullptr, parts.contains("title"));
    QCOMPARE(toast.closeButton() != nullptr, parts.contains("close"));
    QCOMPARE(toast.okButton() != nullptr, parts.contains("ok"));
    QCOMPARE(toast.cancelButton() != nullptr, parts.contains("cancel"));
    QCOMPARE(toast.size(), QSize(250, 42));
    QCOMPARE(toast.maximumHeight(), 42);
    QCOMPARE(toast.textLabel()->text(), QStringLiteral("Saved"));
    QCOMPARE(toast.textLabel()->maximumHeight(), 25);
    // Called for every flag set, also where there is no title or icon label; both setters have to
    // cope with the absent part.
    toast.setTitle(QStringLiteral("Title"));
    toast.setIcon(QStringLiteral(":/images/upload_page/close.png"));
    if (toast.titleLabel())
        QCOMPARE(toast.titleLabel()->text(), QStringLiteral("Title"));
    if (toast.iconLabel())
        QCOMPARE(toast.iconLabel()->pixmap(Qt::ReturnByValue).size(), QSize(16, 16));
    QVERIFY(toast.testAttribute(Qt::WA_DeleteOnClose));
}

void TestOverlays::toastWidthFollowsText()
{
    CToastWidget shortToast(0, QStringLiteral("Saved"));
    QCOMPARE(shortToast.width(), 250);
    QWidget window;
    // Wide enough to hold the text on one line, so the width rule is seen without the window's
    // limit cutting in.
    window.resize(2400, 600);
    auto* wide = new CToastWidget(0, kLongText, &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The box is the text's width plus 12, truncated to whole pixels: a text of 900.7 gives
    // int(912.7) = 912. The value goes through float here, so changing the type could shift the
    // result by a pixel for some fonts.
    const float measured = float(QFontMetricsF(wide->textLabel()->font()).boundingRect(kLongText).width());
    QVERIFY(measured > 250);
    QCOMPARE(wide->width(), int(measured + 12));
    QCOMPARE(wide->height(), 42);
    // a later font size fits the box to the text again: all of it shows
    wide->setFontSize(30);
    // The label has to reach its new size hint, which may take a pass of the event loop after the
    // font change.
    QTRY_VERIFY(wide->textLabel()->width() >= wide->textLabel()->sizeHint().width());
    QVERIFY(wide->width() > int(measured + 12));
    QVERIFY(wide->width() <= window.width());
    QVERIFY(wholeTextShows(wide->textLabel()));
    wide->setTextColor(255, 255, 255);
    QCOMPARE(wide->textLabel()->styleSheet(), QStringLiteral("color:rgb(255, 255, 255)"));
}

// Wider than its window allows, the text wraps within it and shows whole;
// markup in it is text.
void TestOverlays::toastWrapsWithinItsWindow()
{
    QWidget window;
    window.resize(500, 400);
    // The tags are there to be shown literally. If the label read them as markup, the visible text
    // would be shorter than the string measured for the box.
    auto* toast = new CToastWidget(0, QStringLiteral("<b>bold</b> ") + kLongText, &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(toast->textLabel()->textFormat(), Qt::PlainText);
    QVERIFY(toast->width() <= window.width());
    QVERIFY(toast->textLabel()->wordWrap());
    // 42 is the height of a toast with a single line; the wrapped text has to break that limit,
    // which toastRows() finds as the maximum height for short texts.
    QVERIFY(toast->height() > 42);
    QVERIFY(wholeTextShows(toast->textLabel()));
    QVERIFY(toast->textLabel()->width() <= toast->width());
    QVERIFY(toast->textLabel()->height() <= toast->height());
}

void TestOverlays::toastButtonsCloseThenSignal_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("button");
    // Here 0x10000 joins 0x1, so both buttons exist even in the rows that press just one of them.
    // Only the pressed one may signal.
    QTest::newRow("OK") << 0x10001 << "ok";
    QTest::newRow("Cancel") << 0x10010 << "cancel";
    QTest::newRow("close") << 0x100 << "close";
    QTest::newRow("OK beside Cancel") << 0x10011 << "ok";
    QTest::newRow("Cancel beside OK") << 0x10011 << "cancel";
}

void TestOverlays::toastButtonsCloseThenSignal()
{
    QFETCH(int, flags);
    QFETCH(QString, button);
    Frame f;
    QPointer<CToastWidget> toast = new CToastWidget(flags, QStringLiteral("Done"), &f.window);
    toast->show();
    QStringList heard;   // each button answers with its own signal only
    // Both flags start at the value that fails the checks, so a slot that is never called can't
    // pass as a success.
    bool visibleInSlot = true;
    bool aliveInSlot = false;
    auto slot = [&](const QString& name) {
        heard << name;
        visibleInSlot = toast && toast->isVisible();
        aliveInSlot = !toast.isNull();
    };
    connect(toast, &CToastWidget::okBtnClicked, this, [&] { slot("ok"); });
    connect(toast, &CToastWidget::cancelBtnClicked, this, [&] { slot("cancel"); });
    connect(toast, &CToastWidget::closeBtnClicked, this, [&] { slot("close"); });
    QPushButton* target = button == "ok" ? toast->okButton()
                        : button == "cancel" ? toast->cancelButton() : toast->closeButton();
    // click() emits synchronously, so the list and both flags are filled when it returns.
    target->click();
    QCOMPARE(heard, QStringList{button});
    QVERIFY(!visibleInSlot); // closed first
    QVERIFY(aliveInSlot);    // deleted only later
    // Deletion waits for the event loop. A slot may therefore still use the toast, and only the
    // polling line below lets the loop run and destroy it.
    QVERIFY(!toast.isNull());
    QTRY_VERIFY(toast.isNull());
}

void TestOverlays::toastPaintsBackground()
{
    CToastWidget toast(0, QStringLiteral("x"));
    QImage image(toast.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground keeps Qt from filling the background first, so the
    // sampled pixels show what the toast paints itself. (125, 3) is the middle of the 250 px
    // width, near the top edge and clear of the corners.
    toast.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QCOMPARE(image.pixelColor(125, 3).alpha(), 255); // opaque white by default
    QVERIFY(near(image.pixelColor(125, 3), Qt::white, 1));
    QCOMPARE(image.pixelColor(0, 0).alpha() < 200, true); // rounded corner
    toast.setBackgroundColor(QColor(36, 36, 33, 204));
    // Cleared again, because the new colour is translucent (alpha 204) and would blend with the
    // white left from the first pass.
    image.fill(Qt::transparent);
    toast.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QVERIFY(near(image.pixelColor(125, 3), QColor(36, 36, 33, 204), 2));
}

void TestOverlays::maskTakesAnnouncedSize()
{
    Frame f;
    auto* mask = new CShadowMaskWidget(&f.window);
    mask->resize(300, 200);
    mask->show(); // no main window here: raises nothing
    QVERIFY(!mask->isWindow());
    QCOMPARE(mask->size(), QSize(300, 200));
    // Until a size is announced the mask can be resized freely. Afterwards minimum and maximum are
    // equal, which fixes it at the main window's size.
    QCOMPARE(mask->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    emit CGlobalNotifyCenter::instance()->sig_mainWindowResize(QSize(1200, 800));
    QCOMPARE(mask->minimumSize(), QSize(1200, 800));
    QCOMPARE(mask->maximumSize(), QSize(1200, 800));
    const QImage shot = f.window.grab().toImage();
    QVERIFY(near(shot.pixelColor(5, 5), QColor(205, 205, 205), 4)); // black at alpha 50 over white
    delete mask;
    // a mask gone stops listening
    emit CGlobalNotifyCenter::instance()->sig_mainWindowResize(QSize(10, 10));
}

void TestOverlays::maskKeepsTitleBarAbove()
{
    Frame f;
    auto* titleBar = new QWidget(&f.window);
    titleBar->setObjectName(QStringLiteral("titleBar"));
    titleBar->setGeometry(0, 0, 1000, 30);
    titleBar->show();
    auto* mask = new CShadowMaskWidget(&f.window);
    mask->resize(f.window.size());
    mask->show(); // made last, so above the strip unless it raises the strip
    // (10, 10) falls in the 30 px high strip and (10, 100) below it, so the strip stays usable
    // while the rest of the window is blocked.
    QCOMPARE(f.window.childAt(10, 10), titleBar);
    QCOMPARE(f.window.childAt(10, 100), mask);
}

void TestOverlays::dialogShadowByKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("shadow");
    QTest::newRow("tools") << "SelectTools" << true;
    QTest::newRow("login") << "user_login_page" << false;
    QTest::newRow("forget password") << "forget_password" << false;
    // The key is compared with case: "LOGIN" keeps its shadow although "user_login_page" loses it.
    QTest::newRow("capital LOGIN") << "LOGIN" << true;
}

void TestOverlays::dialogShadowByKey()
{
    QFETCH(QString, key);
    QFETCH(bool, shadow);
    Dll_Dialog dialog(key);
    // Null both when the dialog has no effect and when it has one of another type, so the
    // comparison below covers the two cases.
    auto* effect = qobject_cast<QGraphicsDropShadowEffect*>(dialog.graphicsEffect());
    QCOMPARE(effect != nullptr, shadow);
    if (effect) {
        QCOMPARE(effect->offset(), QPointF(3, 3));
        QCOMPARE(effect->blurRadius(), 20.0);
        QCOMPARE(effect->color(), QColor(QStringLiteral("#444440")));
    }
    QCOMPARE(dialog.objectName(), QStringLiteral("custom_dia"));
    QVERIFY(dialog.isWindow()); // without a parent: a frameless top-level window
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QWidget parent;
    // Declared after its parent and so destroyed first; the other way round the parent would try
    // to delete an object on the stack.
    Dll_Dialog child(key, &parent);
    // Exact equality matters: a QDialog is normally a window even with a parent, and a leftover
    // window or dialog bit would make it float free instead of staying a panel.
    QCOMPARE(child.windowFlags(), Qt::WindowFlags(Qt::FramelessWindowHint));
    QVERIFY(!child.isWindow()); // with one: a panel inside it
}

void TestOverlays::dialogDragBand_data()
{
    QTest::addColumn<int>("pressY");
    QTest::addColumn<bool>("drags");
    // The band includes its lower edge, so 35 still drags and 36 doesn't.
    QTest::newRow("on the baseline") << 35 << true;
    QTest::newRow("top edge") << 0 << true;
    QTest::newRow("below the band") << 36 << false;
}

void TestOverlays::dialogDragBand()
{
    QFETCH(int, pressY);
    QFETCH(bool, drags);
    Frame f;
    auto* dialog = new Dll_Dialog(QStringLiteral("printerSet"), &f.window);
    dialog->setFixedSize(300, 200);
    dialog->move(100, 100);
    dialog->show();
    send(dialog, QEvent::MouseButtonPress, QPoint(50, pressY), Qt::LeftButton, Qt::LeftButton);
    // Points are in the dialog's coordinates. From (50, pressY) to (90, pressY + 30) is a shift of
    // (40, 30), which takes the dialog from (100, 100) to (140, 130).
    WidgetTest::drag(dialog, QPoint(90, pressY + 30));
    QCOMPARE(dialog->pos(), drags ? QPoint(140, 130) : QPoint(100, 100));
    send(dialog, QEvent::MouseButtonRelease, QPoint(90, pressY + 30), Qt::LeftButton, Qt::NoButton);
    const QPoint after = dialog->pos();
    // With the button released the same kind of move must leave the dialog where it is, or it
    // would stick to the pointer.
    WidgetTest::drag(dialog, QPoint(10, 10)); // no longer dragging
    QCOMPARE(dialog->pos(), after);
    delete dialog;
}

void TestOverlays::dialogStaysInParent_data()
{
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QPoint>("expected");
    // parent 1000 x 700, dialog 300 x 200; "to" is the unclamped target
    QTest::newRow("inside") << QPoint(400, 300) << QPoint(400, 300);
    // The limit comes from the parent rectangle's last pixel, 1000 - 1 = 999, minus the dialog's
    // width, so x ends at 699. The vertical limit is built alike: 699 - 200 = 499.
    QTest::newRow("far right") << QPoint(3000, 100) << QPoint(999 - 300, 100);
    QTest::newRow("far left") << QPoint(-3000, 100) << QPoint(0, 100);
    QTest::newRow("far up") << QPoint(100, -3000) << QPoint(100, 0);
    QTest::newRow("far down") << QPoint(100, 3000) << QPoint(100, 699 - 200);
}

void TestOverlays::dialogStaysInParent()
{
    QFETCH(QPoint, to);
    QFETCH(QPoint, expected);
    Frame f;
    auto* dialog = new Dll_Dialog(QStringLiteral("SelectTools"), &f.window);
    dialog->setFixedSize(300, 200);
    dialog->move(100, 100);
    dialog->show();
    // The press at y = 10 is inside the drag band. For "far right" the move then goes to (2950,
    // 10), a shift of 2900 that aims at x = 3000 and is held at 699.
    send(dialog, QEvent::MouseButtonPress, QPoint(50, 10), Qt::LeftButton, Qt::LeftButton);
    // the move whose unclamped target is "to"
    WidgetTest::drag(dialog, to - QPoint(100, 100) + QPoint(50, 10));
    QCOMPARE(dialog->pos(), expected);
    delete dialog;
}

void TestOverlays::dialogCloseOrder()
{
    Frame f;
    auto* dialog = new Dll_Dialog(QStringLiteral("SelectTools"), &f.window);
    dialog->setFixedSize(300, 200);
    dialog->setCloseButtonVisible(true);
    dialog->show();
    QStringList heard;
    // Visibility is written into the entry itself ("close:1" means still shown), so one list
    // proves both the order of the signals and that hiding comes after them.
    connect(dialog, &Dll_Dialog::sig_close, this, [&] { heard << QStringLiteral("close:%1").arg(dialog->isVisible()); });
    connect(dialog, &Dll_Dialog::sig_close_by_key, this,
            [&](const QString& key) { heard << QStringLiteral("%1:%2").arg(key).arg(dialog->isVisible()); });
    QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
    QCOMPARE(heard, QStringList({"close:1", "SelectTools:1"}));
    // Closing only hides this dialog, unlike the popup and the toasts; it can be examined
    // afterwards and has to be deleted by its owner.
    QVERIFY(!dialog->isVisible());
    delete dialog;
}

void TestOverlays::dialogKeys()
{
    Frame f;
    auto* dialog = new Dll_Dialog(QStringLiteral("SelectTools"), &f.window);
    auto* field = new QLineEdit(dialog);
    auto* button = new QPushButton(QStringLiteral("Go"), dialog);
    // Gives Return something to trigger: a QDialog normally clicks its default button on Return
    // and rejects on Escape, and this dialog has to swallow both.
    button->setDefault(true);
    dialog->addContentWidget(field);
    dialog->addContentWidget(button);
    // A null widget must be ignored, not added.
    dialog->addContentWidget(nullptr);
    dialog->setFixedSize(300, 200);
    dialog->show();
    // Keyboard focus can only be given to the line edit in earnest once its window is active.
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    field->setFocus();
    QSignalSpy rejected(dialog, &QDialog::rejected);
    QSignalSpy closes(dialog, &Dll_Dialog::sig_close);
    QSignalSpy clicks(button, &QPushButton::clicked);
    QTest::keyClick(field, Qt::Key_Escape);
    QVERIFY(dialog->isVisible());
    QCOMPARE(rejected.count(), 0);
    QCOMPARE(closes.count(), 0);
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(clicks.count(), 0); // no default-button activation
    QVERIFY(dialog->isVisible());
    delete dialog;
}

void TestOverlays::dialogChrome()
{
    Dll_Dialog dialog(QStringLiteral("layerItemWarn"));
    dialog.resize(400, 300);
    dialog.show();
    QTRY_COMPARE(dialog.closeButton()->pos(), QPoint(400 - 30, 10));
    QCOMPARE(dialog.returnButton()->geometry(), QRect(10, 10, 44, 44));
    QVERIFY(dialog.closeButton()->isHidden());
    QVERIFY(dialog.minButton()->isHidden());
    QVERIFY(dialog.maxButton()->isHidden());
    // With no title the content starts at the very top. Setting one reserves 46 px, which keeps
    // content out of the strip where the title is painted.
    QCOMPARE(dialog.contentLayout()->contentsMargins(), QMargins(6, 0, 6, 0));
    dialog.setTitleText(QStringLiteral("Select Tools"));
    QCOMPARE(dialog.contentLayout()->contentsMargins(), QMargins(6, 46, 6, 0));
    QSignalSpy returns(&dialog, &Dll_Dialog::sig_return);
    dialog.setReturnButtonVisible(true);
    QTest::mouseClick(dialog.returnButton(), Qt::LeftButton);
    QCOMPARE(returns.count(), 1);
    dialog.setMaxButtonVisible(true);
    QTest::mouseClick(dialog.maxButton(), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    // The title is painted in the middle above the baseline.
    const QImage shot = dialog.grab().toImage();
    // The sampled area covers y from 15 to 34, just above the baseline at 35. More than 20 dark
    // pixels means glyphs are there, without tying the test to a font.
    QVERIFY(darkPixels(shot, QRect(150, 15, 100, 20)) > 20);
    // The content area stays free of dark pixels, so the title isn't painted lower down as well.
    QCOMPARE(darkPixels(shot, QRect(20, 60, 360, 200)), 0);
}

void TestOverlays::delegateRows()
{
    QComboBox combo;
    auto* model = new QStandardItemModel(&combo);
    for (const char* name : {"Printer A", "Printer B", "Printer C"})
        model->appendRow(new QStandardItem(QString::fromLatin1(name)));
    model->item(1)->setEnabled(false);
    combo.setModel(model);
    // The delegate marks the combo's current entry, which is independent of the state in the style
    // option; row 2 has no State_Selected and must still come out teal.
    combo.setCurrentIndex(2);
    CutComboboxDelegate delegate(&combo);
    QImage image(200, 120, QImage::Format_ARGB32);
    // Magenta appears in none of the expected looks, so a pixel the delegate leaves unpainted
    // fails its colour check.
    image.fill(Qt::magenta);
    QPainter painter(&image);
    const QList<QStyle::State> states = {QStyle::State_Enabled | QStyle::State_Selected, QStyle::State_None,
                                         QStyle::State_Enabled, QStyle::State_Enabled | QStyle::State_Selected};
    for (int row = 0; row < 4; ++row) {
        QStyleOptionViewItem option;
        option.rect = QRect(0, row * 30, 200, 30);
        option.state = states[row];
        // The model has three rows; the fourth strip paints row 2 again, this time with
        // State_Selected, to see which look wins.
        delegate.paint(&painter, option, model->index(qMin(row, 2), 0));
    }
    painter.end();
    // row 0: under the pointer: light grey inside a white frame, black text
    QVERIFY(near(image.pixelColor(1, 1), Qt::white, 0));
    QVERIFY(near(image.pixelColor(6, 15), QColor(0xF8, 0xF8, 0xF8), 0));
    QVERIFY(darkPixels(image, QRect(15, 5, 80, 20), 60) > 10);
    // row 1: disabled: grey text on light grey
    QVERIFY(near(image.pixelColor(6, 45), QColor(0xF8, 0xF8, 0xF8), 0));
    // The same limit of 60 finds black text in row 0, so zero here means the disabled text is not
    // black; the next check makes sure that it was drawn at all, in grey.
    QCOMPARE(darkPixels(image, QRect(15, 35, 80, 20), 60), 0);
    QVERIFY(pixelsNear(image, QRect(15, 35, 80, 20), QColor(0xB9, 0xB9, 0xB9), 6) > 5);
    // row 2: current entry: teal, white text, check mark at the right
    QVERIFY(near(image.pixelColor(6, 75), QColor(0x2C, 0xD2, 0xDB), 0));
    QVERIFY(pixelsNear(image, QRect(27, 65, 80, 20), Qt::white, 30) > 10);
    // The rectangle takes in x from 169 to 196, far right of the short name, so the white found
    // there belongs to the check mark.
    QVERIFY(pixelsNear(image, QRect(200 - 31, 61, 28, 28), Qt::white, 30) > 5);
    // row 3: the current entry also under the pointer: the teal look wins
    QVERIFY(near(image.pixelColor(6, 105), QColor(0x2C, 0xD2, 0xDB), 0));
    // enabled rows are white inside
    image.fill(Qt::magenta);
    painter.begin(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 200, 30);
    option.state = QStyle::State_Enabled;
    delegate.paint(&painter, option, model->index(0, 0));
    painter.end();
    QVERIFY(near(image.pixelColor(6, 15), Qt::white, 0));
}

void TestOverlays::delegateClipsText()
{
    QComboBox combo;
    // 80 wide letters overrun the 200 px row many times, so clipping has to happen.
    const QString wide = QString(80, QLatin1Char('W'));
    combo.addItems({wide, wide});
    combo.setCurrentIndex(1);
    CutComboboxDelegate delegate(&combo);
    for (int row : {0, 1}) {
        QImage image(200, 30, QImage::Format_ARGB32);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 200, 30);
        option.state = QStyle::State_Enabled;
        delegate.paint(&painter, option, combo.model()->index(row, 0));
        painter.end();
        const QColor ink = row == 0 ? QColor(Qt::black) : QColor(Qt::white);
        // The current entry's text starts 12 px further right than the others', at 27 instead of
        // 15.
        const int start = row == 0 ? 15 : 27;
        // The strip ends at x = start - 2 (13 for row 0, 25 for row 1), so text that begins too
        // far left is caught.
        QCOMPARE(pixelsNear(image, QRect(5, 6, start - 6, 18), ink, 60), 0);
        QVERIFY(pixelsNear(image, QRect(start, 4, 40, 22), ink, 60) > 10);
        // nothing of the text in the last 11 columns
        if (row == 0)
            QCOMPARE(pixelsNear(image, QRect(200 - 11, 0, 11, 30), ink, 60), 0);
    }
}

void TestOverlays::delegateWithoutComboHighlightsNothing()
{
    QStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("Only")));
    // A parent that is no combo box leaves the delegate without a current index. The model's only
    // row is row 0, so falling back to index 0 would paint it teal and fail here.
    QObject notACombo;
    CutComboboxDelegate delegate(&notACombo);
    QImage image(200, 30, QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 200, 30);
    option.state = QStyle::State_Enabled;
    delegate.paint(&painter, option, model.index(0, 0));
    painter.end();
    QCOMPARE(pixelsNear(image, image.rect(), QColor(0x2C, 0xD2, 0xDB), 10), 0);
    QVERIFY(near(image.pixelColor(6, 15), Qt::white, 0));
}

// The class is defined in this source file, so the moc output has to be included after it;
// otherwise the code that Q_OBJECT declares would be missing at link time.
FERROW_TEST_MAIN(TestOverlays)
#include "tst_overlays.moc"
