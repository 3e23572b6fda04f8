// The calibration wizard's shell offscreen: pages per kind, exits with and
// without the warning, back arrows, card sizes, the result choosers and their
// list painting, the check page, the support test, and the warning popup.
#include "calibrationtesthelpers.h"
#include "testmain.h"

#include "calibraresultitemdelegate.h"
#include "resultcombobox.h"
#include "resultpicturelayout.h"

#include "cglobalnotifycenter.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTranslator>

using namespace CalibrationTest;

namespace {

// The chooser publishes its overlay label through the "label" property as a QObject pointer.
// Without that property, or with an object that is no QLabel, the result is null. The tests
// dereference it at once, so call this only for choosers that carry the label.
QLabel* placeholder(QComboBox* chooser)
{
    return qobject_cast<QLabel*>(chooser->property("label").value<QObject*>());
}

// Gives "objectName=text" for each button below the page at any depth. Buttons without text, such
// as a header's close cross, are left out, so they never appear in the expected lists.
QStringList buttonTexts(QWidget* page)
{
    QStringList texts;
    for (QPushButton* button : page->findChildren<QPushButton*>()) {
        if (!button->text().isEmpty())
            texts << button->objectName() + QLatin1Char('=') + button->text();
    }
    // findChildren follows the widget tree, so sorting frees the comparison from the order of
    // construction. Expected lists must be written in sorted order too: "CALIBRA_FIRST_BTN=..."
    // before "CALIBRA_SECOND_BTN=..." before "CHOUSE_BTN=...".
    texts.sort();
    return texts;
}

// Dark pixels (the labels' ink) inside a rectangle of the picture, given in
// the picture's own units.
int inkIn(const QImage& picture, const QRectF& box)
{
    const qreal scale = picture.devicePixelRatio();
    // At a device pixel ratio of 2, a box at (46, 22) sized 20x16 becomes pixels from (92, 44),
    // sized 40x32. toAlignedRect rounds outwards to whole pixels. Cutting with the picture's
    // rectangle keeps pixel() in range, and a box wholly outside leaves an empty rectangle, so the
    // loops do not run and the count is 0.
    const QRect pixels = QRectF(box.topLeft() * scale, box.size() * scale).toAlignedRect() & picture.rect();
    int ink = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QRgb p = picture.pixel(x, y);
            // The alpha test comes first for a reason: a fully transparent pixel usually has
            // colour 0 and would otherwise pass as black ink. The limit of 130 on each channel
            // also drops the pale pixels of smoothed edges.
            if (qAlpha(p) > 200 && qRed(p) < 130 && qGreen(p) < 130 && qBlue(p) < 130)
                ++ink;
        }
    }
    return ink;
}

// The font the result picture writes its labels in: the program's, 8 px.
QFont pictureFont()
{
    // A default QFont takes the application's font. The label boxes are computed from font
    // metrics, so this must agree with the font used for drawing, or the boxes would be looked for
    // in the wrong places.
    QFont font;
    font.setPixelSize(8);
    return font;
}

QImage inside(const QImage& picture, const QRectF& box)
{
    const qreal scale = picture.devicePixelRatio();
    // No clipping is needed here: QImage::copy accepts a rectangle that reaches over the edge and
    // fills the excess with transparent pixels.
    return picture.copy(QRectF(box.topLeft() * scale, box.size() * scale).toAlignedRect());
}

}

// QtTest runs the private slots by name: init() before each test function and again before each
// data row, and a slot ending in _data to fill the table of its namesake. Each test builds its own
// wizard or popup, so pages and choices do not carry over. What does carry over is the Common
// singleton, which init() sets anew.
class TestCalibrationWizard : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void pagesPerKind_data();
    void pagesPerKind();
    void stacksHoldTheirPages_data();
    void stacksHoldTheirPages();
    void closeAndExit_data();
    void closeAndExit();
    void exitWarningButtons();
    void backArrow_data();
    void backArrow();
    void cardSizePerPage();
    void buttonsHoldTheirTexts_data();
    void buttonsHoldTheirTexts();
    void fromMakeRenamesTheCompleteButton();

    void choosersStartWithPlaceholders();
    void resultButtonNeedsEveryChooser();
    void resetChoiceShowsTheLinePlaceholder();
    void lineChooserShowsTheChosenLine();
    void chooserValues_data();
    void chooserValues();
    void wheelIsIgnored();
    void resultPicturesCarryLineLabels_data();
    void resultPicturesCarryLineLabels();
    void t7ResultLabelsStandApart();
    void listPainting_data();
    void listPainting();
    void longEntriesAreClipped();

    void checkPageNeedsAChoiceOfThisPass();
    void checkPageAnswers_data();
    void checkPageAnswers();

    void supportTest_data();
    void supportTest();

    void popupTitleOnly();
    void popupSecondButton();
    void popupResizeKeepsTheCard();
    void popupEscapeClosesBeforeReporting();
};

// Mats, paper and the current machine live in process-wide state, so they are set before each row.
// A test that picks another model, as supportTest does, therefore does not change the machine the
// next one starts with.
void TestCalibrationWizard::init()
{
    useMats();
    Common::Instance()->setLocalPaperData({a4(), letter()});
    useMachine(kT6, QStringLiteral("CNP1"));
}

void TestCalibrationWizard::pagesPerKind_data()
{
    // Kinds 0, 3 and 5 share outer page 0 and its blade stack, and kind 1 shows the pen stack on
    // outer page 1. Kind 3 has eight blade pages because a check page sits at index 6 and pushes
    // the completion to 7. Titles are translation keys: with no translator installed, tr() returns
    // its source text.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("outer");
    QTest::addColumn<int>("bladePages");
    QTest::addColumn<QString>("title");
    QTest::newRow("blade") << 0 << 0 << 7 << "cut_CuttingToolCal";
    QTest::newRow("pen and camera") << 1 << 1 << 7 << "cut_CutAfterPrintCal";
    QTest::newRow("print then cut") << 3 << 0 << 8 << "cut_CutAfterPrintCal";
    QTest::newRow("other kind stays on the first page") << 5 << 0 << 7 << "cut_CuttingToolCal";
}

void TestCalibrationWizard::pagesPerKind()
{
    QFETCH(int, kind);
    QFETCH(int, outer);
    QFETCH(int, bladePages);
    QFETCH(QString, title);
    Wizard w(kind);
    QCOMPARE(w->outerStack()->currentIndex(), outer);
    QCOMPARE(w->bladeStack()->count(), bladePages);
    QCOMPARE(w->penStack()->count(), 4);
    QCOMPARE(w.bladePage(), 0);
    QCOMPARE(w.penPage(), 0);
    QCOMPARE(w->titleLabel()->text(), title);
    QCOMPARE(w->mainFrame()->size(), QSize(700, 540));
}

void TestCalibrationWizard::stacksHoldTheirPages_data()
{
    // The page numbers listed here are the ones the other tests jump to. For kind 0 the result is
    // page 5 and the completion 6; for kind 3 they are 5 and 7, with the check page between them.
    // An empty button list means that no button on the page has a text.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("pen");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QStringList>("buttons");
    const QString first = QStringLiteral("CALIBRA_FIRST_BTN=");
    const QString second = QStringLiteral("CALIBRA_SECOND_BTN=");
    QTest::newRow("print") << 0 << false << 0 << "CALIBRA_MAIN_FRAME"
                           << QStringList{first + "cut_send", second + "cut_printed_calibration"};
    QTest::newRow("blade guide") << 0 << false << 1 << "CALIBRA_MAIN_FRAME" << QStringList{first + "cut_Next"};
    QTest::newRow("mat") << 0 << false << 2 << "CALIBRA_CONTENT_TOP_FRAME" << QStringList{};
    QTest::newRow("start") << 0 << false << 3 << "CALIBRA_CONTENT_TOP_FRAME" << QStringList{};
    QTest::newRow("calibrating") << 0 << false << 4 << "CALIBRA_FRAME_BG" << QStringList{};
    QTest::newRow("blade result") << 0 << false << 5 << "CALIBRA_MAIN_FRAME" << QStringList{first + "cut_Ok"};
    QTest::newRow("blade completion")
        << 0 << false << 6 << "CALIBRA_FRAME_BG"
        << QStringList{first + "cut_Completed", second + "cut_calibration_again"};
    QTest::newRow("T7 result") << 3 << false << 5 << "CALIBRA_MAIN_FRAME" << QStringList{first + "cut_Next"};
    // Both answer buttons share one object name, so only their texts tell them apart in the list.
    QTest::newRow("T7 check") << 3 << false << 6 << "CALIBRA_MAIN_FRAME"
                              << QStringList{first + "cut_Ok", "CHOUSE_BTN=cut_cutting_aligned",
                                             "CHOUSE_BTN=cut_needed"};
    QTest::newRow("T7 completion: no recalibration") << 3 << false << 7 << "CALIBRA_FRAME_BG"
                                                     << QStringList{first + "cut_Completed"};
    QTest::newRow("pen guide") << 1 << true << 0 << "CALIBRA_MAIN_FRAME" << QStringList{first + "cut_Next"};
    QTest::newRow("pen mat") << 1 << true << 1 << "CALIBRA_CONTENT_TOP_FRAME" << QStringList{};
    QTest::newRow("pen calibrating") << 1 << true << 2 << "CALIBRA_FRAME_BG" << QStringList{};
    QTest::newRow("pen completion") << 1 << true << 3 << "CALIBRA_FRAME_BG"
                                    << QStringList{first + "cut_Completed", second + "cut_calibration_again"};
}

void TestCalibrationWizard::stacksHoldTheirPages()
{
    QFETCH(int, kind);
    QFETCH(bool, pen);
    QFETCH(int, page);
    QFETCH(QString, frame);
    QFETCH(QStringList, buttons);
    Wizard w(kind);
    // The page is looked up, not made current. QStackedWidget::widget() returns null for an index
    // out of range, hence the check before the page is used.
    QWidget* widget = (pen ? w->penStack() : w->bladeStack())->widget(page);
    QVERIFY(widget);
    QCOMPARE(widget->objectName(), frame);
    QCOMPARE(buttonTexts(widget), buttons);
}

void TestCalibrationWizard::closeAndExit_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("completionClose");   // the completion page's own close button
    QTest::addColumn<QString>("outcome");
    // Closing depends on how far the run has come: the first page goes straight back to the
    // settings, and the listed pages in between ask first. While calibrating, kinds 0 and 1 ignore
    // the click but kind 3 asks. The completions differ as well: kinds 0 and 3 exit, kind 1
    // returns to the settings.
    QTest::newRow("blade print: back to settings") << 0 << 0 << false << "return";
    QTest::newRow("blade guide: warning") << 0 << 1 << false << "warning";
    QTest::newRow("blade start: warning") << 0 << 3 << false << "warning";
    QTest::newRow("blade calibrating: nothing") << 0 << 4 << false << "nothing";
    QTest::newRow("blade completion: exit without warning") << 0 << 6 << true << "exit";
    QTest::newRow("T7 print: back to settings") << 3 << 0 << false << "return";
    QTest::newRow("T7 calibrating: warning") << 3 << 4 << false << "warning";
    QTest::newRow("T7 completion: exit without warning") << 3 << 7 << true << "exit";
    QTest::newRow("pen guide: back to settings") << 1 << 0 << false << "return";
    QTest::newRow("pen mat: warning") << 1 << 1 << false << "warning";
    QTest::newRow("pen calibrating: nothing") << 1 << 2 << false << "nothing";
    QTest::newRow("pen completion: back to settings") << 1 << 3 << true << "return";
}

void TestCalibrationWizard::closeAndExit()
{
    QFETCH(int, kind);
    QFETCH(int, page);
    QFETCH(bool, completionClose);
    QFETCH(QString, outcome);
    Wizard w(kind);
    QStackedWidget* stack = kind == 1 ? w->penStack() : w->bladeStack();
    // Jumps straight to the page, so nothing that the wizard's own steps would have done on the
    // way has happened. The spies are created after the jump and count only what the click causes.
    stack->setCurrentIndex(page);
    QSignalSpy exits(w.wizard.data(), &KLMachineCalibration::sig_exitCalibra);
    QSignalSpy returns(w.wizard.data(), &KLMachineCalibration::sig_returnSettingView);
    if (completionClose) {
        // The header's close button: the only button without text or name on the page.
        QPushButton* close = nullptr;
        for (QPushButton* button : stack->currentWidget()->findChildren<QPushButton*>()) {
            if (button->text().isEmpty())
                close = button;
        }
        QVERIFY(close);
        QTest::mouseClick(close, Qt::LeftButton);
    } else {
        QTest::mouseClick(w->closeButton(), Qt::LeftButton);
    }
    // The first match wins: an exit hides a return, and either hides an open popup. "nothing"
    // therefore means that neither signal came and no popup is open.
    const QString seen = !exits.isEmpty()     ? QStringLiteral("exit")
                         : !returns.isEmpty() ? QStringLiteral("return")
                         : w->currentPopup()  ? QStringLiteral("warning")
                                              : QStringLiteral("nothing");
    QCOMPARE(seen, outcome);
    if (outcome == QLatin1String("warning")) {
        QCOMPARE(w->currentPopup()->titleLabel()->text(), QStringLiteral("cut_Warm_Hint"));
        // The warning is a child of the host and not of the wizard, and it has the host's full
        // size, so it covers everything around the wizard's card as well.
        QCOMPARE(w->currentPopup()->parentWidget(), w.host.get());
        QCOMPARE(w->currentPopup()->size(), w.host->size());
    }
}

void TestCalibrationWizard::exitWarningButtons()
{
    Wizard w(0);
    w->bladeStack()->setCurrentIndex(3);
    QSignalSpy returns(w.wizard.data(), &KLMachineCalibration::sig_returnSettingView);
    w->showExitWarnView();
    // The popup deletes itself after a click. QPointer turns null when that happens, where a plain
    // pointer would dangle.
    QPointer<KLCalibraWarningWidget> popup = w->currentPopup();
    QVERIFY(popup);
    QCOMPARE(popup->firstButton()->text(), QStringLiteral("cut_calibration"));
    QCOMPARE(popup->secondButton()->text(), QStringLiteral("cut_exit"));
    // Calibrating on: the run stays.
    QTest::mouseClick(popup->firstButton(), Qt::LeftButton);
    // Deletion may come only when control returns to the event loop. QTRY_VERIFY runs the loop
    // while it waits; a plain QVERIFY could look too early.
    QTRY_VERIFY(!popup);
    QVERIFY(!w->currentPopup());
    QCOMPARE(returns.count(), 0);
    QCOMPARE(w.bladePage(), 3);

    w->showExitWarnView();
    popup = w->currentPopup();
    QTest::mouseClick(popup->secondButton(), Qt::LeftButton);
    // The return signal is expected as soon as the click has been handled, while the popup's
    // disappearance is waited for.
    QCOMPARE(returns.count(), 1);
    QTRY_VERIFY(!w->currentPopup());
}

void TestCalibrationWizard::backArrow_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("pageAfter");
    QTest::addColumn<QString>("outcome");
    // The same page behaves differently by kind: from the guide, page 1, kind 0 leaves for the
    // settings and the stack stays at 1, while kind 3 steps back to page 0. pageAfter equals page
    // in each row where the arrow does not move the stack.
    QTest::newRow("blade guide returns to settings, not to print") << 0 << 1 << 1 << "return";
    QTest::newRow("blade mat to guide") << 0 << 2 << 1 << "page";
    QTest::newRow("blade result to calibrating") << 0 << 5 << 4 << "page";
    QTest::newRow("T7 guide back to print") << 3 << 1 << 0 << "page";
    QTest::newRow("T7 mat back to guide") << 3 << 2 << 1 << "page";
    QTest::newRow("T7 start asks") << 3 << 3 << 3 << "warning";
    QTest::newRow("T7 check asks") << 3 << 6 << 6 << "warning";
    QTest::newRow("T7 calibrating: nothing") << 3 << 4 << 4 << "nothing";
    QTest::newRow("T7 print returns to settings") << 3 << 0 << 0 << "return";
    QTest::newRow("pen calibrating to mat") << 1 << 2 << 1 << "page";
    QTest::newRow("pen guide returns to settings") << 1 << 0 << 0 << "return";
}

void TestCalibrationWizard::backArrow()
{
    QFETCH(int, kind);
    QFETCH(int, page);
    QFETCH(int, pageAfter);
    QFETCH(QString, outcome);
    Wizard w(kind);
    QStackedWidget* stack = kind == 1 ? w->penStack() : w->bladeStack();
    stack->setCurrentIndex(page);
    QSignalSpy returns(w.wizard.data(), &KLMachineCalibration::sig_returnSettingView);
    QTest::mouseClick(w->backButton(), Qt::LeftButton);
    // This proves the move itself. The "page" outcome below is worked out from the row's own
    // numbers, so it relies on this comparison. For "blade mat to guide" the stack must go from 2
    // to 1 here, and the outcome then reads "page" because no signal came and no popup is open.
    QCOMPARE(stack->currentIndex(), pageAfter);
    const QString seen = !returns.isEmpty()   ? QStringLiteral("return")
                         : w->currentPopup()  ? QStringLiteral("warning")
                         : pageAfter != page  ? QStringLiteral("page")
                                              : QStringLiteral("nothing");
    QCOMPARE(seen, outcome);
}

void TestCalibrationWizard::cardSizePerPage()
{
    // The completion is no larger than the wizard's other pages, and its
    // content fits the card.
    Wizard t7(3);
    t7->bladeStack()->setCurrentIndex(7);
    QCOMPARE(t7->mainFrame()->size(), QSize(700, 540));
    // A page whose minimum height exceeded the stack's would be squeezed or cut off even though
    // the card has the right size, so the content is measured separately.
    QVERIFY(t7->bladeStack()->widget(7)->minimumSizeHint().height() <= t7->bladeStack()->height());
    t7->bladeStack()->setCurrentIndex(5);
    QCOMPARE(t7->mainFrame()->size(), QSize(700, 540));

    // A wizard lower than the card caps the card.
    Wizard low(3, QSize(1000, 500));
    // Only the height gives way: 500 px are available for a card of 540, so it becomes 500, while
    // a width of 1000 leaves the 700 untouched.
    low->bladeStack()->setCurrentIndex(7);
    QCOMPARE(low->mainFrame()->size(), QSize(700, 500));

    Wizard blade(0);
    blade->bladeStack()->setCurrentIndex(6);
    QCOMPARE(blade->mainFrame()->size(), QSize(700, 540));
}

void TestCalibrationWizard::buttonsHoldTheirTexts_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("blade") << 0;
    QTest::newRow("pen and camera") << 1;
    QTest::newRow("print then cut") << 3;
}

// In English every button of the wizard and of its popup is wide enough for
// its text with a margin on each side.
void TestCalibrationWizard::buttonsHoldTheirTexts()
{
    QFETCH(int, kind);
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/i18n/Plotvane_en_US.qm")));
    // Installed before the wizard is built, because texts looked up during construction keep the
    // language of that moment. If a check fails and the function returns early, the translator's
    // destructor still unregisters it.
    QCoreApplication::installTranslator(&english);
    Wizard w(kind);
    // As a child of the host the popup is found by the search below and is deleted with the host.
    // It gets two real button texts so that its buttons are measured too.
    auto* popup = new KLCalibraWarningWidget(w.host.get());
    popup->setFirstButtonText(KLMachineCalibration::tr("cut_Reposition"));
    popup->setSecondButtonText(KLMachineCalibration::tr("cut_calibration_again"));
    int checked = 0;
    for (QPushButton* button : w.host->findChildren<QPushButton*>()) {
        // A text that still begins with "cut_" is a key that found no translation. Its width says
        // nothing about the English text, so it is skipped.
        if (button->text().isEmpty() || button->text().startsWith(QLatin1String("cut_")))
            continue;
        // The 24 px are 12 on each side: a text 80 px wide needs a button of at least 104.
        const int needed = button->fontMetrics().horizontalAdvance(button->text()) + 24;
        // A page that has not been shown may not have been laid out, so its buttons' current width
        // can be meaningless. The minimum width counts as well, since a layout will respect it.
        QVERIFY2(qMax(button->width(), button->minimumWidth()) >= needed, qPrintable(button->text()));
        ++checked;
    }
    // Guards against an empty pass: if the translation did not take effect, the loop would skip
    // its buttons and check nothing.
    QVERIFY(checked >= 3);
    QCoreApplication::removeTranslator(&english);
}

void TestCalibrationWizard::fromMakeRenamesTheCompleteButton()
{
    Wizard w(0);
    const QStringList before = buttonTexts(w->bladeStack()->widget(6));
    QVERIFY(before.contains(QStringLiteral("CALIBRA_FIRST_BTN=cut_Completed")));
    // The test emits the wizard's own signal in place of a caller. The connected code runs within
    // the emit, so the new text can be read on the next line. For kind 0, page 6 is the
    // completion.
    emit w->sig_calibraFromMake();
    QVERIFY(buttonTexts(w->bladeStack()->widget(6)).contains(QStringLiteral("CALIBRA_FIRST_BTN=cut_ReturnToProject")));
}

void TestCalibrationWizard::choosersStartWithPlaceholders()
{
    Wizard t7(3);
    // The list stands in parentheses because QCOMPARE is a macro: the comma between the braces
    // would otherwise split it into a third argument. The order, number before letter, is part of
    // the check.
    QCOMPARE(t7->choosers(), (QList<QComboBox*>{t7->numberChooser(), t7->letterChooser()}));
    QCOMPARE(placeholder(t7->numberChooser())->text(), QStringLiteral("cut_best_line2"));
    QCOMPARE(placeholder(t7->letterChooser())->text(), QStringLiteral("cut_selectBestLetter"));
    QCOMPARE(t7->numberChooser()->currentIndex(), -1);
    QCOMPARE(t7->letterChooser()->currentIndex(), -1);
    QVERIFY(!t7->resultButton()->isEnabled());

    Wizard blade(0);
    // Kind 0 has one chooser only. Its seven lines are offered through letterChooser(), although
    // they are numbered, and numberChooser() is null, so code that serves both kinds must test for
    // it.
    QCOMPARE(blade->choosers(), QList<QComboBox*>{blade->letterChooser()});
    QVERIFY(!blade->numberChooser());
    QCOMPARE(blade->letterChooser()->count(), 7);
    QCOMPARE(placeholder(blade->letterChooser())->text(), QStringLiteral("cut_best_line2"));
    QVERIFY(!blade->resultButton()->isEnabled());
}

void TestCalibrationWizard::resultButtonNeedsEveryChooser()
{
    Wizard w(3);
    w->numberChooser()->setCurrentIndex(2);
    QVERIFY(!w->resultButton()->isEnabled());
    w->letterChooser()->setCurrentIndex(4);
    QVERIFY(w->resultButton()->isEnabled());
    // Taking a choice back must disable the button again, so its state has to follow each change
    // and cannot merely be switched on once.
    w->numberChooser()->setCurrentIndex(-1);
    QVERIFY(!w->resultButton()->isEnabled());
}

void TestCalibrationWizard::resetChoiceShowsTheLinePlaceholder()
{
    Wizard w(3);
    w->letterChooser()->setCurrentIndex(1);
    QCOMPARE(placeholder(w->letterChooser())->text(), QStringLiteral("B"));
    // The style sheet is compared as a literal string: dark text for a chosen entry, pale for a
    // placeholder. Even a changed space in the widget's string would fail here.
    QCOMPARE(placeholder(w->letterChooser())->styleSheet(), QStringLiteral("QLabel{color:#464747;}"));
    w->letterChooser()->setCurrentIndex(-1);
    // After a reset the letter chooser shows the line placeholder, not "cut_selectBestLetter", the
    // text it starts with in choosersStartWithPlaceholders.
    QCOMPARE(placeholder(w->letterChooser())->text(), QStringLiteral("cut_best_line2"));
    QCOMPARE(placeholder(w->letterChooser())->styleSheet(), QStringLiteral("QLabel{color:#BEC2C2;}"));
}

void TestCalibrationWizard::lineChooserShowsTheChosenLine()
{
    Wizard w(0);
    w->letterChooser()->setCurrentIndex(3);
    QCOMPARE(placeholder(w->letterChooser())->text(), QStringLiteral("4"));
    // For kind 0 the item data is the line's number, index + 1, so index 3 gives 4. The choosers
    // of kind 3 carry an offset there instead, as chooserValues shows.
    QCOMPARE(w->letterChooser()->currentData().toInt(), 4);
    QVERIFY(w->resultButton()->isEnabled());
}

void TestCalibrationWizard::chooserValues_data()
{
    QTest::addColumn<bool>("letters");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("offset");
    // The rows fit 1.6 - 0.2 × index for the numbers, and the same with the sign turned for the
    // letters: index 8 gives 0 and index 15 gives 1.6 - 3.0 = -1.4. With 16 entries and zero at
    // the ninth, the range is not symmetric.
    QTest::newRow("number 1") << false << 0 << "1" << 1.6;
    QTest::newRow("number 9: no shift") << false << 8 << "9" << 0.0;
    QTest::newRow("number 16") << false << 15 << "16" << -1.4;
    QTest::newRow("letter A") << true << 0 << "A" << -1.6;
    QTest::newRow("letter I: no shift") << true << 8 << "I" << 0.0;
    QTest::newRow("letter P") << true << 15 << "P" << 1.4;
}

void TestCalibrationWizard::chooserValues()
{
    QFETCH(bool, letters);
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(double, offset);
    Wizard w(3);
    QComboBox* chooser = letters ? w->letterChooser() : w->numberChooser();
    QCOMPARE(chooser->count(), 16);
    QCOMPARE(chooser->itemText(index), text);
    // QCOMPARE allows doubles a small relative error, which covers rounding in values such as 1.6.
    // Against 0.0 that allowance shrinks to nothing, so the entry at index 8 must hold exactly 0.
    QCOMPARE(chooser->itemData(index).toDouble(), offset);
}

void TestCalibrationWizard::resultPicturesCarryLineLabels_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<QRectF>>("labels");   // where each label is drawn, in order
    QList<QRectF> t7;
    // 1 to 16 under the top lines, A to P left of the right-hand lines.
    const T7ResultLayout layout = t7ResultLayout(QSizeF(170, 225), pictureFont());
    for (const QRectF& box : layout.numbers)
        t7 << box;
    for (const QRectF& box : layout.letters)
        t7 << box;
    QList<QRectF> blade;
    // 1 to 7 left of the seven lines.
    for (int j = 0; j < 7; ++j)
        blade << QRectF(240 * 0.3 - 26, 30 + j * (282 - 60) / 6.0 - 8, 20, 16);
    QTest::newRow("print then cut") << 3 << QSize(170, 225) << t7;
    QTest::newRow("blade") << 0 << QSize(240, 282) << blade;
}

// The picture the user reads the best line from names every line: each
// label's place holds ink, and no two labels look the same.
void TestCalibrationWizard::resultPicturesCarryLineLabels()
{
    QFETCH(int, kind);
    QFETCH(QSize, size);
    QFETCH(QList<QRectF>, labels);
    Wizard w(kind);
    auto* picture = w->findChild<QLabel*>(QStringLiteral("resultPicture"));
    QVERIFY(picture);
    QCOMPARE(picture->size(), size);
    // One fixed format gives inkIn plain, not premultiplied colours and makes the cut-out labels
    // comparable pixel by pixel.
    const QImage image = picture->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!image.isNull());
    QList<QImage> seen;
    for (int i = 0; i < labels.size(); ++i) {
        const QByteArray where = QByteArray::number(i + 1);
        QVERIFY2(inkIn(image, labels.at(i)) >= 6, where.constData());
        const QImage label = inside(image, labels.at(i));
        // QImage compares size and pixels, so a label drawn twice, or two empty places, would be
        // caught here. The message gives the label's position in the list, counted from 1.
        QVERIFY2(!seen.contains(label), where.constData());
        seen << label;
    }
    // Between the labels the picture's ground is light: the ink is the labels'.
    // (Left of the letters, from below the lowest label there to 10 px above
    // the bottom.)
    const QRectF left(2, 0, 40, size.height());
    // For kind 0 the boxes begin at x = 46, right of the strip from 2 to 42, so top stays 70 and
    // the strip checked runs from 70 to 272. For kind 3 any label reaching into the strip pushes
    // top to 1 px below its lower edge.
    qreal top = 70;
    for (const QRectF& box : labels) {
        if (box.intersects(left))
            top = qMax(top, box.bottom() + 1);
    }
    QCOMPARE(inkIn(image, QRectF(2, top, 40, size.height() - 10 - top)), 0);
}

void TestCalibrationWizard::wheelIsIgnored()
{
    Wizard w(3);
    QComboBox* chooser = w->numberChooser();
    chooser->setCurrentIndex(4);
    // An angle of -120 is one notch downwards, which would move a plain QComboBox from entry 4 to
    // 5.
    QWheelEvent wheel(QPointF(10, 10), chooser->mapToGlobal(QPoint(10, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // The event starts out accepted, so the last check shows that the wheel was declined and not
    // just left as it was. An ignored wheel event can go on to a parent, such as a scroll area.
    wheel.setAccepted(true);
    QApplication::sendEvent(chooser, &wheel);
    QCOMPARE(chooser->currentIndex(), 4);
    QVERIFY(!wheel.isAccepted());
}

// At the program's font no two labels of the T7 result picture touch: each
// number's text stands under its own line, clear of its neighbours', and
// the numbers stay above the letters, all inside the picture.
void TestCalibrationWizard::t7ResultLabelsStandApart()
{
    const QSizeF size(170, 225);
    const QFont font = pictureFont();
    const QFontMetricsF metrics(font);
    const T7ResultLayout layout = t7ResultLayout(size, font);
    QCOMPARE(layout.numbers.size(), 16);
    QCOMPARE(layout.letters.size(), 16);
    QList<QRectF> texts;
    for (int i = 0; i < 32; ++i) {
        // Indexes 0 to 15 give "1" to "16". From 16 on, 'A' + i - 16 gives "A" for 16 and "P" for
        // 31.
        const QString text = i < 16 ? QString::number(i + 1) : QString(QChar('A' + i - 16));
        const QRectF box = i < 16 ? layout.numbers.at(i) : layout.letters.at(i - 16);
        // the ink of the text as the picture draws it, centred in its box
        QRectF ink = metrics.tightBoundingRect(text);
        ink.moveCenter(box.center());
        QVERIFY2(QRectF(QPointF(0, 0), size).contains(ink), qPrintable(text));
        texts << ink;
    }
    for (int n = 0; n < 16; ++n)
        QCOMPARE(layout.numbers.at(n).center().x(), layout.columns.at(n));
    // Each pair is taken once, 32 × 31 / 2 = 496 in all. Both rectangles grow by half a pixel on
    // each side, so a gap of 0.8 px turns into an overlap of 0.2 and fails. Being apart in one
    // direction is enough.
    for (int i = 0; i < texts.size(); ++i) {
        for (int j = i + 1; j < texts.size(); ++j) {
            // a pixel of air between any two
            QVERIFY2(!texts.at(i).adjusted(-0.5, -0.5, 0.5, 0.5).intersects(texts.at(j).adjusted(-0.5, -0.5, 0.5, 0.5)),
                     qPrintable(QStringLiteral("%1 and %2").arg(i + 1).arg(j + 1)));
        }
    }
    // Takes the lowest edge of all the numbers, so the check also holds if they do not share one
    // row.
    qreal numbersBottom = 0;
    for (const QRectF& box : layout.numbers)
        numbersBottom = qMax(numbersBottom, box.bottom());
    QVERIFY(numbersBottom < layout.letters.first().top());
}

void TestCalibrationWizard::listPainting_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<bool>("tick");
    // listPainting makes index 2 the current entry, so row 2 carries the tick and row 1 does not.
    // The last row settles the clash: a current entry keeps its white ground even under the mouse.
    QTest::newRow("plain entry") << 1 << false << QColor(0xFF, 0xFF, 0xFF) << false;
    QTest::newRow("entry under the mouse") << 1 << true << QColor(0xF7, 0xF7, 0xF7) << false;
    QTest::newRow("current entry") << 2 << false << QColor(0xFF, 0xFF, 0xFF) << true;
    QTest::newRow("current entry under the mouse") << 2 << true << QColor(0xFF, 0xFF, 0xFF) << true;
}

void TestCalibrationWizard::listPainting()
{
    QFETCH(int, row);
    QFETCH(bool, hovered);
    QFETCH(QColor, fill);
    QFETCH(bool, tick);
    Wizard w(3);
    QComboBox* chooser = w->numberChooser();
    chooser->setCurrentIndex(2);
    auto* delegate = qobject_cast<CalibraResultItemDelegate*>(chooser->itemDelegate());
    QVERIFY(delegate);
    QImage image(200, 36, QImage::Format_ARGB32);
    // Black differs from both fills, so a pixel that is still black was not painted.
    image.fill(Qt::black);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 200, 36);
    // In a combo box's list the entry under the mouse is the selected one, so hovering reaches the
    // delegate as State_Selected.
    option.state = QStyle::State_Enabled | (hovered ? QStyle::State_Selected : QStyle::State_None);
    option.font = chooser->font();
    {
        // The block ends the painter before the image is read, so that the drawing is complete.
        QPainter painter(&image);
        delegate->paint(&painter, option, chooser->model()->index(row, 0));
    }
    // Inside the rounded card, away from the text and the tick.
    QCOMPARE(image.pixelColor(140, 32), fill);
    // The 8-pixel margins stay unpainted.
    QCOMPARE(image.pixelColor(3, 18), QColor(Qt::black));
    QCOMPARE(image.pixelColor(196, 18), QColor(Qt::black));
    // The tick sits 12 pixels in from the card's right edge, centred.
    const QImage select(QStringLiteral(":/images/machineCalibration/select.png"));
    QVERIFY(!select.isNull());
    // 192 is the card's right edge, 200 - 8. A tick 16 px wide and high would cover x from 164 to
    // 179 and y from 10 to 25.
    const QRect tickBox(192 - 12 - select.width(), (36 - select.height()) / 2, select.width(), select.height());
    bool inked = false;
    for (int x = tickBox.left(); x <= tickBox.right(); ++x) {
        for (int y = tickBox.top(); y <= tickBox.bottom(); ++y)
            inked = inked || image.pixelColor(x, y) != fill;
    }
    QCOMPARE(inked, tick);
}

void TestCalibrationWizard::longEntriesAreClipped()
{
    ResultComboBox chooser;
    chooser.addItem(QString(60, QLatin1Char('W')));
    // addItem on an empty combo box makes the new entry current. Clearing that keeps the tick from
    // being drawn, as it would count as ink right of the text.
    chooser.setCurrentIndex(-1);
    // The delegate is only called directly and not installed on the chooser. Having the chooser as
    // its parent frees it.
    auto* delegate = new CalibraResultItemDelegate(&chooser);
    QImage image(400, 36, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 400, 36);
    option.state = QStyle::State_Enabled;
    {
        QPainter painter(&image);
        delegate->paint(&painter, option, chooser.model()->index(0, 0));
    }
    // Looks at columns from, inclusive, to to, exclusive, and only at rows 8 to 27, clear of the
    // card's upper and lower edges. Anything not pure white counts as ink.
    const auto inkInColumns = [&image](int from, int to) {
        for (int x = from; x < to; ++x) {
            for (int y = 8; y < 28; ++y) {
                if (image.pixelColor(x, y) != QColor(Qt::white))
                    return true;
            }
        }
        return false;
    };
    // The text box covers x = 20 to 120. Ink must be found there first, or the check for an empty
    // remainder would also pass with no text painted at all.
    QVERIFY(inkInColumns(20, 120));
    // Text box: 12 px in from the card (x = 8), 100 px wide.
    QVERIFY(!inkInColumns(121, 380));
}

void TestCalibrationWizard::checkPageNeedsAChoiceOfThisPass()
{
    Wizard w(3);
    w->bladeStack()->setCurrentIndex(6);
    QVERIFY(!w->checkOkButton()->isEnabled());
    // The ids in the button group are the values checkChoice() reports: 0 for aligned, 1 for needs
    // adjusting, and -1 while nothing is chosen.
    QAbstractButton* needed = w->checkButtonGroup()->button(1);
    QTest::mouseClick(needed, Qt::LeftButton);
    QCOMPARE(w->checkChoice(), 1);
    QVERIFY(w->checkOkButton()->isEnabled());
    QTest::mouseClick(w->checkOkButton(), Qt::LeftButton);
    // Back to print: the choice and the buttons are cleared.
    QCOMPARE(w.bladePage(), 0);
    QCOMPARE(w->checkChoice(), -1);
    // An exclusive QButtonGroup does not let its checked button be unchecked by setChecked(false)
    // alone, so this is worth its own check beside the stored choice.
    QVERIFY(!needed->isChecked());
    QVERIFY(!w->checkOkButton()->isEnabled());
}

void TestCalibrationWizard::checkPageAnswers_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("titleShown");
    QTest::newRow("aligned: completion") << 0 << 7 << false;
    QTest::newRow("needs adjusting: print again") << 1 << 0 << true;
}

void TestCalibrationWizard::checkPageAnswers()
{
    QFETCH(int, choice);
    QFETCH(int, page);
    QFETCH(bool, titleShown);
    Wizard w(3);
    w->bladeStack()->setCurrentIndex(6);
    QTest::mouseClick(w->checkButtonGroup()->button(choice), Qt::LeftButton);
    QTest::mouseClick(w->checkOkButton(), Qt::LeftButton);
    QCOMPARE(w.bladePage(), page);
    // isVisible() is true only if the ancestors are shown too, so the second row depends on the
    // helper having shown the host.
    QCOMPARE(w->titleFrame()->isVisible(), titleShown);
}

void TestCalibrationWizard::supportTest_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("supported");
    QTest::addColumn<QString>("content");
    // The text names the current model and then the models whose series fits the kind, joined by
    // "/": kT6 for kind 0 and kT7 for kind 3. Names are compared with case, so "cnp2" is refused.
    // Kind 5 has no series, so its list is empty and the sentence ends after the colon and space.
    QTest::newRow("blade on a listed model") << 0 << "CNP2" << true << QString();
    QTest::newRow("letter case differs")
        << 0 << "cnp2" << false << "Calibration is not available for cnp2. Supported models: CNP1/CNP2";
    QTest::newRow("T7 kind on a T6 model")
        << 3 << "CNP1" << false << "Calibration is not available for CNP1. Supported models: N7";
    QTest::newRow("T7 kind on the T7 model") << 3 << "N7" << true << QString();
    QTest::newRow("kind without a series: no models")
        << 5 << "CNP1" << false << "Calibration is not available for CNP1. Supported models: ";
}

void TestCalibrationWizard::supportTest()
{
    QFETCH(int, kind);
    QFETCH(QString, model);
    QFETCH(bool, supported);
    QFETCH(QString, content);
    Kalvo::KL_DEVICE_DATA cnp1, cnp2, n7;
    cnp1.typeName = QStringLiteral("CNP1");
    cnp1.series = kT6;
    cnp2.typeName = QStringLiteral("CNP2");
    cnp2.series = kT6;
    n7.typeName = QStringLiteral("N7");
    n7.series = kT7;
    // The kT7 model stands between the two kT6 ones, so the expected "CNP1/CNP2" shows that the
    // list is filtered by series and keeps its order.
    Common::Instance()->setDevicesData({cnp1, n7, cnp2});
    // The series passed is kT6 in each row, even for N7, which kind 3 must still accept. The
    // answer thus depends on the model's name.
    useMachine(kT6, model);
    Wizard w(kind);
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/i18n/Plotvane_en_US.qm")));
    // The wizard already exists, so its own texts remain keys. The popup is created by the call
    // below and gets its texts in English.
    QCoreApplication::installTranslator(&english);
    QSignalSpy exits(w.wizard.data(), &KLMachineCalibration::sig_exitCalibra);
    QSignalSpy reconnect(w.wizard.data(), &KLMachineCalibration::sig_showDeviceConnectView);
    // The call does two things: it returns the answer and, when that is no, opens the popup, which
    // the next line checks.
    QCOMPARE(w->checkDeviceSupported(), supported);
    QCOMPARE(bool(w->currentPopup()), !supported);
    if (supported)
        return;
    KLCalibraWarningWidget* popup = w->currentPopup();
    QCOMPARE(popup->titleLabel()->text(), QStringLiteral("Calibration is not available"));
    QCOMPARE(popup->contentLabel()->text(), content);
    QCOMPARE(popup->secondButton()->text(), QStringLiteral("Exit"));
    QCOMPARE(popup->firstButton()->text(), QStringLiteral("Reconnect"));
    QTest::mouseClick(popup->firstButton(), Qt::LeftButton);
    QCOMPARE(reconnect.count(), 1);
    QCOMPARE(exits.count(), 0);
    Common::Instance()->setDevicesData({});
}

void TestCalibrationWizard::popupTitleOnly()
{
    QWidget host;
    host.resize(900, 600);
    auto* popup = new KLCalibraWarningWidget(&host);
    popup->setFixedSize(host.size());
    popup->setTitle(QStringLiteral("title"));
    host.show();
    popup->show();
    // Parts that were given nothing stay hidden: only a title was set, so content, movie and
    // second button do not show. The first button is there regardless, with a default text.
    QVERIFY(popup->titleLabel()->isVisible());
    QVERIFY(!popup->contentLabel()->isVisible());
    QVERIFY(!popup->movieLabel()->isVisible());
    QVERIFY(!popup->secondButton()->isVisible());
    QVERIFY(popup->firstButton()->isVisible());
    QCOMPARE(popup->firstButton()->text(), QStringLiteral("cut_I_know"));
    // The close cross 10 px inside the card's top-right corner.
    const QRect card = popup->card()->geometry();
    QCOMPARE(popup->closeButton()->geometry().topRight(), card.topRight() + QPoint(-10, 10));
    // QRect::center() rounds down: for 900x600 it is (449, 299). A card of 480x152 would thus
    // start at (209, 223). Centring by (900 - 480) / 2 = 210 would be one pixel off, so the popup
    // has to use the same formula.
    QCOMPARE(card.topLeft(), popup->rect().center() - QPoint(card.width() / 2, card.height() / 2));
}

void TestCalibrationWizard::popupSecondButton()
{
    QWidget host;
    host.resize(900, 600);
    QPointer<KLCalibraWarningWidget> popup = new KLCalibraWarningWidget(&host);
    popup->setSecondButtonText(QStringLiteral("second"));
    popup->setContent(QStringLiteral("body"));
    host.show();
    popup->show();
    QVERIFY(popup->secondButton()->isVisible());
    QVERIFY(popup->contentLabel()->isVisible());
    QSignalSpy cancel(popup.data(), &KLCalibraWarningWidget::sig_cancel);
    QSignalSpy first(popup.data(), &KLCalibraWarningWidget::sig_I_know);
    QTest::mouseClick(popup->secondButton(), Qt::LeftButton);
    // Each button has its own signal: the second reports sig_cancel and must not also send
    // sig_I_know.
    QCOMPARE(cancel.count(), 1);
    QCOMPARE(first.count(), 0);
    QTRY_VERIFY(!popup);
}

void TestCalibrationWizard::popupResizeKeepsTheCard()
{
    QWidget host;
    host.resize(900, 600);
    auto* popup = new KLCalibraWarningWidget(&host);
    popup->setFixedSize(host.size());
    popup->setContentMinimumSize(480, 152);
    popup->setTitle(QStringLiteral("title"));
    host.show();
    popup->show();
    const QSize card = popup->card()->size();
    QVERIFY(card.width() >= 480 && card.height() >= 152);
    // The popup learns of the main window's new size through this global signal and not from its
    // parent; the host stays at 900x600 here. The popup had a fixed size, so a plain resize()
    // would be held at the old one.
    emit CGlobalNotifyCenter::instance()->sig_mainWindowResize(QSize(1400, 1000));
    QCOMPARE(popup->size(), QSize(1400, 1000));
    QCOMPARE(popup->card()->size(), card);
    // The centre moves to (699, 499), and the card and its close cross must follow it while the
    // card's size stays as it was.
    QCOMPARE(popup->card()->pos(), popup->rect().center() - QPoint(card.width() / 2, card.height() / 2));
    QCOMPARE(popup->closeButton()->geometry().topRight(), popup->card()->geometry().topRight() + QPoint(-10, 10));
}

void TestCalibrationWizard::popupEscapeClosesBeforeReporting()
{
    QWidget host;
    host.resize(900, 600);
    QPointer<KLCalibraWarningWidget> popup = new KLCalibraWarningWidget(&host);
    host.show();
    popup->show();
    // Starts as true so that the test fails if the slot never runs.
    bool visibleAtReport = true;
    connect(popup.data(), &KLCalibraWarningWidget::sig_close, this,
            [&] { visibleAtReport = popup && popup->isVisible(); });
    QSignalSpy closes(popup.data(), &KLCalibraWarningWidget::sig_close);
    // The key goes straight to the popup, so the test does not depend on which widget has the
    // focus.
    QTest::keyClick(popup.data(), Qt::Key_Escape);
    QCOMPARE(closes.count(), 1);
    // The popup must already be hidden when it sends sig_close, so that a receiver which opens
    // another view does not find the old one still showing.
    QVERIFY(!visibleAtReport);
    QTRY_VERIFY(!popup);
}

// The Q_OBJECT class is defined in a .cpp, so its moc output has to be included below, after the
// class. Without it the class's meta-object code would be missing when linking.
FERROW_TEST_MAIN(TestCalibrationWizard)
#include "tst_calibrationwizard.moc"
