// The make page's popups: the loading mask, the two warning popups and the
// print settings panel with its one-page PDF.

#include "filedialoganswer.h"
#include "testmain.h"

#include "printtesthelpers.h"

#include "cutloadwidget.h"
#include "makepagehost.h"
#include "makeprintsetwidget.h"
#include "makewarningwidget.h"
#include "makewarningwidgett6.h"

#include "fileutil.h"

#include "cglobalnotifycenter.h"
#include "common.h"
#include "cutspinbox.h"
#include "klbeginner.h"
#include "klmainframe.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPointer>
#include <QPushButton>

using namespace PrintTest;

namespace {

// Long enough to wrap past two lines in the loading mask, whose box may be at most 240 wide; the
// simple warning's case joins three copies to make its text clearly taller.
const QString kLong = QStringLiteral(
    "The machine checks the material on the mat now; keep the mat still and do not open the cover "
    "until the check has ended and the next step is shown on the screen.");

// Looks the key up in the same context as the widget under test, so a comparison holds whichever
// language is loaded. With no translation installed, translate() returns the key itself.
QString translated(const char* context, const char* key)
{
    return QCoreApplication::translate(context, key);
}

// Answers the next file dialog with the path, or cancels it. The answer is
// given again on every tick until the dialog has gone: a dialog still
// setting itself up can ignore the first one.
void answerFileDialog(const QString& path)
{
    // Call this before the click that opens the dialog: the click returns only after the dialog
    // has ended, so the answer has to come from a timer running in the dialog's own event loop.
    // The timer has no parent and deletes itself.
    auto* timer = new QTimer;
    timer->setInterval(20);
    // Tells "not open yet" from "already gone". Without it the first tick before the dialog
    // appears would stop the timer. It is a shared pointer because the lambda is not mutable and
    // can only write through a captured pointer.
    auto seen = std::make_shared<bool>(false);
    QObject::connect(timer, &QTimer::timeout, [timer, path, seen] {
        // Not activeModalWidget: a popup an earlier case left open may be on top.
        QFileDialog* dialog = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* fileDialog = qobject_cast<QFileDialog*>(widget); fileDialog && fileDialog->isVisible())
                dialog = fileDialog;
        }
        // No visible file dialog: keep waiting if none has been seen, otherwise the answer was
        // taken and the timer ends. It uses deleteLater() because this code runs inside the
        // timer's own signal.
        if (!dialog) {
            if (*seen) {
                timer->stop();
                timer->deleteLater();
            }
            return;
        }
        *seen = true;
        // An empty path stands for Cancel. Both answers may be given more than once, since the
        // timer goes on until a tick finds no visible dialog.
        if (path.isEmpty()) {
            dialog->reject();
        } else {
            acceptFileDialogWith(dialog, path);
        }
    });
    timer->start();
}

}

// Qt Test runs the private slots in the order they are declared, so moving a declaration changes
// the order of the cases. A slot ending in _data supplies the rows for the slot of the same name.
class TestMakePopups : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    // First: after the warning cases' clicks, the save dialog of a later
    // case does not end its own loop when answered (offscreen).
    void printPanelLimitsAndDefaults();
    void printPanelWritesOnePagePdf();
    void printPanelCancelledSaveWritesNothing();

    void maskShowsTextOnlyAfterSetText();
    void maskTextWrapsWithinTheBox();
    void maskFollowsTheWindowSize();
    void closedMaskIsGoneAndANewOneIsMade();

    void warningButtons_data();
    void warningButtons();
    void warningFollowsTheWindowSize();
    void escapeAndCloseButtonEmitClose_data();
    void escapeAndCloseButtonEmitClose();
    void guideOverlayIsResetOnlyWhileAGuideRuns_data();
    void guideOverlayIsResetOnlyWhileAGuideRuns();
    void simpleWarningIgnoresEscapeAndGrowsInHeight();
};

// Qt Test calls this after each case and each data row, also when a check failed and returned
// early. The guide case sets a global flag and registers a page that lives on its stack, and
// neither may reach the next case.
void TestMakePopups::cleanup()
{
    Common::Instance()->setGuideing(false);
    setMakePageHost(nullptr);
}

void TestMakePopups::maskShowsTextOnlyAfterSetText()
{
    QWidget frame;
    frame.resize(900, 600);
    auto* mask = new CutLoadWidget(&frame);
    mask->setGeometry(0, 0, 900, 600);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QCOMPARE(mask->objectName(), QStringLiteral("UPLOAD_MASK_FRAME"));
    // isHidden() reads the label's own state, while isVisible() would also depend on the frame
    // being shown.
    QVERIFY(mask->textLabel()->isHidden());
    // Without text the box is a 160 x 160 square; the next case lets a long text make it taller
    // and up to 240 wide.
    QCOMPARE(mask->contentBox()->size(), QSize(160, 160));
    QCOMPARE(mask->movie()->state(), QMovie::Running);
    QCOMPARE(mask->movie()->scaledSize(), QSize(48, 48));
    mask->setText(QStringLiteral("Checking"));
    QVERIFY(!mask->textLabel()->isHidden());
    QCOMPARE(mask->textLabel()->text(), QStringLiteral("Checking"));
    mask->setText(QStringLiteral("Checking again"));
    QCOMPARE(mask->textLabel()->text(), QStringLiteral("Checking again"));
}

void TestMakePopups::maskTextWrapsWithinTheBox()
{
    QWidget frame;
    frame.resize(900, 600);
    auto* mask = new CutLoadWidget(&frame);
    mask->setGeometry(0, 0, 900, 600);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    mask->setText(kLong);
    // The new height may come only with a later layout pass, so this check runs the event loop
    // until it holds. The checks after it rely on the layout being done.
    QTRY_VERIFY(mask->contentBox()->height() > 160);
    QVERIFY(mask->contentBox()->width() <= 240);
    QVERIFY(mask->textLabel()->wordWrap());
    // Being taller than two lines of its own font shows that the label really wrapped, which the
    // wordWrap() flag alone does not.
    QVERIFY(mask->textLabel()->height() > mask->textLabel()->fontMetrics().height() * 2);
}

void TestMakePopups::maskFollowsTheWindowSize()
{
    QWidget frame;
    frame.resize(900, 600);
    auto* mask = new CutLoadWidget(&frame);
    mask->setGeometry(0, 0, 900, 600);
    frame.show();
    // The mask has to resize within the emit, because the checks below follow without running the
    // event loop.
    emit CGlobalNotifyCenter::instance()->sig_mainWindowResize(QSize(1111, 777));
    QCOMPARE(mask->size(), QSize(1111, 777));
    QCOMPARE(mask->pos(), QPoint(0, 0));
    // Equal minimum and maximum sizes mean the size is fixed, so each resize has to move both
    // limits along with the window.
    QCOMPARE(mask->minimumSize(), mask->maximumSize());
}

void TestMakePopups::closedMaskIsGoneAndANewOneIsMade()
{
    QWidget frame;
    // QPointer turns null when the mask is destroyed, which is how the case sees that close() also
    // deletes it.
    QPointer<CutLoadWidget> mask = new CutLoadWidget(&frame);
    // Hidden first, so that closing is tested on a mask that is no longer visible. The deletion
    // may be deferred, so the check below waits for it.
    mask->hide();
    mask->close();
    QTRY_VERIFY(!mask);
    // Its resize connection went with it.
    emit CGlobalNotifyCenter::instance()->sig_mainWindowResize(QSize(800, 500));
    QPointer<CutLoadWidget> next = new CutLoadWidget(&frame);
    QVERIFY(next);
    // The frame is never shown here, so isVisible() would be false for any label; isHidden() still
    // tells that the new mask starts without text.
    QVERIFY(next->textLabel()->isHidden());
}

void TestMakePopups::warningButtons_data()
{
    QTest::addColumn<bool>("second");
    QTest::newRow("one button") << false;
    QTest::newRow("two buttons") << true;
}

void TestMakePopups::warningButtons()
{
    QFETCH(bool, second);
    QWidget frame;
    frame.resize(1000, 700);
    auto* warning = new MakeWarningWidgetT6(&frame);
    // The warning covers the whole window; setContentSize() sets the card inside it, which
    // contentFrame() returns.
    warning->setFixedSize(1000, 700);
    warning->setContentSize(480, 176);
    warning->setTitle(QStringLiteral("Paper"));
    warning->setContent(QStringLiteral("Load the paper."));
    // Both buttons start with the same text. What brings up the second one is the call to
    // setSecondButtonText(), as the visibility check below shows for both rows.
    QCOMPARE(warning->firstButton()->text(), translated("MakeWarningWidgetT6", "cut_I_know"));
    QCOMPARE(warning->secondButton()->text(), translated("MakeWarningWidgetT6", "cut_I_know"));
    if (second)
        warning->setSecondButtonText(QStringLiteral("Later"));
    warning->setGeometry(0, 0, 1000, 700);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QCOMPARE(warning->secondButton()->isVisible(), second);
    // The card keeps the width it was given, while its height is only a lower limit and may grow
    // with the content.
    const QRect frameRect = warning->contentFrame()->geometry();
    QCOMPARE(frameRect.width(), 480);
    QVERIFY(frameRect.height() >= 176);
    // The button's geometry is relative to the card. QRect::right() is x + width - 1, the last
    // pixel inside, so in a card 480 wide the expected value is 480 - 20 - 1 = 459.
    const QRect first = warning->firstButton()->geometry();
    // The first button sits right, 20 in from the card's edge.
    QCOMPARE(first.right(), frameRect.width() - 20 - 1);
    // The second button stands left of the first with a gap of 12. If the first began at x = 360,
    // the second's last pixel would be 347, as 347 + 1 + 12 = 360.
    if (second)
        QCOMPARE(warning->secondButton()->geometry().right() + 1 + 12, first.left());

    // Each button has its own signal: the first sends sig_I_know, the second sig_cancel. With one
    // button the second is not clicked and sig_cancel must stay silent.
    QSignalSpy iKnow(warning, &MakeWarningWidgetT6::sig_I_know);
    QSignalSpy cancel(warning, &MakeWarningWidgetT6::sig_cancel);
    QTest::mouseClick(warning->firstButton(), Qt::LeftButton);
    if (second)
        QTest::mouseClick(warning->secondButton(), Qt::LeftButton);
    QCOMPARE(iKnow.count(), 1);
    QCOMPARE(cancel.count(), second ? 1 : 0);
    QVERIFY(warning->isVisible());   // the buttons do not close it
}

void TestMakePopups::warningFollowsTheWindowSize()
{
    QWidget frame;
    frame.resize(1000, 700);
    auto* warning = new MakeWarningWidgetT6(&frame);
    warning->setFixedSize(1000, 700);
    warning->setContentSize(620, 217);
    warning->setTitle(QStringLiteral("Title"));
    warning->setGeometry(0, 0, 1000, 700);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    // One larger and one smaller size, so the warning must both grow and shrink although
    // setFixedSize() pinned it to 1000 x 700 before.
    for (const QSize& size : {QSize(1400, 900), QSize(800, 500)}) {
        emit CGlobalNotifyCenter::instance()->sig_mainWindowResize(size);
        QCOMPARE(warning->size(), size);
        // One pixel of rounding is allowed. A card 620 wide in a window of 1400 spans 390 to 1009,
        // and QRect::center() gives 699 where half the window is 700.
        QVERIFY(qAbs(warning->contentFrame()->geometry().center().x() - size.width() / 2) <= 1);
        QVERIFY(qAbs(warning->contentFrame()->geometry().center().y() - size.height() / 2) <= 1);
        const QRect content = warning->contentFrame()->geometry();
        // The 20 x 20 close button lies 10 in from the card's right and top edges, in the
        // coordinates of the whole warning. With the card at x = 390 and 620 wide its x is 390 +
        // 620 - 20 - 10 = 980.
        QCOMPARE(warning->closeButton()->pos(), QPoint(content.x() + content.width() - 20 - 10, content.y() + 10));
        QCOMPARE(warning->closeButton()->size(), QSize(20, 20));
    }
}

void TestMakePopups::escapeAndCloseButtonEmitClose_data()
{
    QTest::addColumn<bool>("escape");
    QTest::addColumn<bool>("openWhenEmitted");
    // Callers of sig_close see a different state for each way out: after Escape the warning is
    // already hidden, after the close button it is still visible.
    QTest::newRow("escape: after the close") << true << false;
    QTest::newRow("close button: before the close") << false << true;
}

void TestMakePopups::escapeAndCloseButtonEmitClose()
{
    QFETCH(bool, escape);
    QFETCH(bool, openWhenEmitted);
    QWidget frame;
    frame.resize(800, 600);
    QPointer<MakeWarningWidgetT6> warning = new MakeWarningWidgetT6(&frame);
    warning->setGeometry(0, 0, 800, 600);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    // A list rather than a bool, so that comparing it with one entry also proves the signal came
    // exactly once.
    QList<bool> visibleAtSignal;
    connect(warning.data(), &MakeWarningWidgetT6::sig_close, warning.data(),
            [&] { visibleAtSignal << warning->isVisible(); });
    if (escape)
        QTest::keyClick(warning.data(), Qt::Key_Escape);
    else
        QTest::mouseClick(warning->closeButton(), Qt::LeftButton);
    QCOMPARE(visibleAtSignal, QList<bool>{openWhenEmitted});
    // Both ways end with the warning deleted, not just hidden.
    QTRY_VERIFY(!warning);
}

void TestMakePopups::guideOverlayIsResetOnlyWhileAGuideRuns_data()
{
    QTest::addColumn<bool>("guiding");
    QTest::addColumn<bool>("keepGuide");
    QTest::addColumn<bool>("reset");
    // The overlay is reset only when a guide runs and the caller did not ask to keep it; either
    // condition alone leaves it untouched.
    QTest::newRow("no guide") << false << false << false;
    QTest::newRow("guide kept") << true << true << false;
    QTest::newRow("guide reset") << true << false << true;
}

void TestMakePopups::guideOverlayIsResetOnlyWhileAGuideRuns()
{
    QFETCH(bool, guiding);
    QFETCH(bool, keepGuide);
    QFETCH(bool, reset);
    QWidget page;
    page.resize(700, 500);
    setMakePageHost(&page);
    Common::Instance()->setGuideing(guiding);
    // The overlay is one shared object. The QPointer shows whether this very instance was
    // destroyed, and the focus area set next marks it, so that a kept overlay can be told from a
    // new one.
    QPointer<Kalvo::KLBeginner> overlay = Kalvo::KLBeginner::instance();
    overlay->setFocusArea(QRect(10, 10, 50, 50), 4, true, false, Kalvo::KLBubbleWidget::ArrowNone, {}, {}, false);

    page.show();
    auto* warning = new MakeWarningWidgetT6(&page, keepGuide);
    warning->show();
    // Carries out a pending deleteLater() now, as no event loop runs here to do it. Without this a
    // reset overlay could still exist at the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(!overlay, reset);
    if (reset) {
        // After a reset instance() returns an overlay with no focus area and pass-through on, not
        // the rectangle set above.
        Kalvo::KLBeginner* fresh = Kalvo::KLBeginner::instance();
        QCOMPARE(fresh->focusRect(), QRect(0, 0, 0, 0));
        QVERIFY(fresh->passThrough());
        // Point the QPointer at the new overlay, so that the check after close() is about this one
        // and not the one already gone.
        overlay = fresh;
        // Closing resets it once more.
        warning->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!overlay);
    } else {
        QCOMPARE(overlay->focusRect(), QRect(10, 10, 50, 50));
        // Closing must leave the overlay alone as well, so the same object and the same rectangle
        // are expected afterwards.
        warning->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(overlay);
        QCOMPARE(overlay->focusRect(), QRect(10, 10, 50, 50));
    }
    // The overlay is shared through instance(), so it is released before another row sets its own
    // focus area.
    Kalvo::KLBeginner::release();
}

void TestMakePopups::simpleWarningIgnoresEscapeAndGrowsInHeight()
{
    QWidget frame;
    frame.resize(1000, 700);
    QPointer<MakeWarningWidget> warning = new MakeWarningWidget(&frame);
    // Fixed width but only a minimum height, so longer text can make the popup grow downwards
    // only. No layout of the frame sizes it, hence adjustSize() after each setText().
    warning->setFixedWidth(484);
    warning->setMinimumHeight(190);
    warning->setText(QStringLiteral("Short"));
    warning->adjustSize();
    frame.show();
    warning->show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QCOMPARE(warning->okButton()->text(), translated("MakeWarningWidget", "cut_I_know"));
    QCOMPARE(warning->width(), 484);
    const int shortHeight = warning->height();
    QVERIFY(shortHeight >= 190);
    warning->setText(kLong + QLatin1Char(' ') + kLong + QLatin1Char(' ') + kLong);
    warning->adjustSize();
    QCOMPARE(warning->width(), 484);
    QVERIFY(warning->height() > shortHeight);

    QSignalSpy ok(warning.data(), &MakeWarningWidget::sig_Ok);
    QTest::keyClick(warning.data(), Qt::Key_Escape);
    // If Escape had led to a deferred delete, it would happen here and the next check would catch
    // it. That check tests the QPointer before calling isVisible() on it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(warning && warning->isVisible());
    QTest::mouseClick(warning->okButton(), Qt::LeftButton);
    QCOMPARE(ok.count(), 1);
    QVERIFY(warning->isVisible());   // the caller closes it
}

void TestMakePopups::printPanelLimitsAndDefaults()
{
    MakePrintSetWidget panel;
    QCOMPARE(panel.printerChooser()->count(), 0);   // no printer on this machine
    QCOMPARE(panel.printerChooser()->currentText(), QString());
    QCOMPARE(panel.copiesBox()->value(), 1.0);
    QCOMPARE(panel.previewLabel()->size(), QSize(210, 280));
    QVERIFY(!panel.borderSwitch()->isChecked());
    QVERIFY(!panel.systemDialogSwitch()->isChecked());
    QCOMPARE(panel.printButton()->text(), translated("MakePrintSetWidget", "cut_Print"));
    panel.show();
    QLineEdit* edit = panel.copiesBox()->valueEdit();
    // Pairs of typed text and resulting value. The copies stay within 1 to 1080: 5000 drops to
    // 1080, 0 rises to 1 and 12 is kept.
    const QList<QPair<QString, double>> typed = {{QStringLiteral("5000"), 1080}, {QStringLiteral("0"), 1},
                                                 {QStringLiteral("12"), 12}};
    for (const auto& entry : typed) {
        edit->setText(entry.first);
        // setText() does not emit editingFinished(), so it is emitted by hand, as if the user had
        // left the field.
        emit edit->editingFinished();
        QCOMPARE(panel.copiesBox()->value(), entry.second);
    }
}

void TestMakePopups::printPanelWritesOnePagePdf()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.pdf"));
    MakePrintSetWidget panel;
    panel.show();
    panel.borderSwitch()->setChecked(true);   // not read
    // Has to be set up before the click, which comes back only when the save dialog has been
    // answered; the file can therefore be checked right after it.
    answerFileDialog(path);
    QTest::mouseClick(panel.printButton(), Qt::LeftButton);
    QVERIFY(QFile::exists(path));
    QCOMPARE(pdfInfo(path, QStringLiteral("Pages")), QStringLiteral("1"));
    // The rectangle at (500, 500) of 200 x 100 printer units (1200 per inch).
    const QImage page = pdfPage(path, 300);
    QVERIFY(!page.isNull());
    // At 300 dpi the rectangle covers x 125 to 175 and y 125 to 150. The point (600, 550) becomes
    // (150, 137), the half pixel being cut off, and lies well inside it. The limits leave room for
    // small colour differences in rendering.
    const QColor inside = page.pixelColor(600 * 300 / 1200, 550 * 300 / 1200);
    QVERIFY2(inside.green() > 200 && inside.red() < 60 && inside.blue() < 60, qPrintable(inside.name()));
    // x = 400 becomes pixel 100, left of the rectangle, and in the next line y = 700 becomes 175,
    // below its end at 150. Both must still be bare paper.
    QCOMPARE(page.pixelColor(400 * 300 / 1200, 550 * 300 / 1200), QColor(Qt::white));
    QCOMPARE(page.pixelColor(600 * 300 / 1200, 700 * 300 / 1200), QColor(Qt::white));
}

void TestMakePopups::printPanelCancelledSaveWritesNothing()
{
    QTemporaryDir dir;
    MakePrintSetWidget panel;
    panel.show();
    // The folder's file names are compared before and after, so files already there from elsewhere
    // do not matter.
    const QStringList before = QDir(FileUtil::getAppdataDir()).entryList(QDir::Files);
    answerFileDialog(QString());
    QTest::mouseClick(panel.printButton(), Qt::LeftButton);
    QCOMPARE(QDir(FileUtil::getAppdataDir()).entryList(QDir::Files), before);
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    // With the system dialog switch on, the print dialog opens and nothing is saved.
    panel.systemDialogSwitch()->setChecked(true);
    // Its timer writes into this object, so it must live until the click has returned.
    DialogAnswer answer;
    // The print dialog is accepted, not cancelled, so an unchanged folder shows that this path
    // saves no file there even when the user goes ahead.
    answer.answer(true);
    QTest::mouseClick(panel.printButton(), Qt::LeftButton);
    QVERIFY(answer.seen);
    QCOMPARE(QDir(FileUtil::getAppdataDir()).entryList(QDir::Files), before);
}

FERROW_TEST_MAIN(TestMakePopups)
#include "tst_makepopups.moc"
