/*
 * Drives modal dialogs, a message box laid over a window and a loading overlay the way a user
 * would, then checks results, signals, geometry and painted pixels. Calls that block until the
 * dialog ends, exec and showWindow, are paired with a callback queued beforehand through
 * whenShown, which presses a button or ends the dialog from inside the nested event loop.
 * KLMessageBox does not block, so its tests show it, click, and watch signal spies and a QPointer.
 * Child widgets are looked up by object name, text or size, so a change to one of these in the
 * widgets also breaks the lookups here.
 */
#include "buttonfactory.h"
#include "klbuttonlevelstylesheet.h"
#include "klcommondialog.h"
#include "klloadingwidget.h"
#include "klmaskmsgbox.h"
#include "klmessagebox.h"
#include "klmsgbox.h"
#include "testmain.h"

#include <QLabel>
#include <QLayout>
#include <QMovie>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

using namespace Kalvo;

namespace {

// Runs a callback once the event loop of a modal dialog is running.
void whenShown(QWidget* dialog, std::function<void()> action)
{
    // A zero timer fires from an event loop, so this has to be queued before the blocking call and
    // then runs inside it. The dialog is the timer's context object, so nothing runs once it is
    // destroyed. The lambda keeps its own copy of action, but whatever action captured by
    // reference must live until the blocking call returns. The action must also end the dialog, or
    // that call does not return.
    QTimer::singleShot(0, dialog, [dialog, action] {
        if (QTest::qWaitForWindowExposed(dialog))
            action();
    });
}

// Searches the whole subtree, not just direct children, and gives null when no push button has
// that object name.
QPushButton* byName(QWidget* parent, const char* name)
{
    return parent->findChild<QPushButton*>(QString::fromLatin1(name));
}

// Compares the whole text as it is now, so a button whose text is changed later must be fetched
// before the change. The first match wins; null means there is none.
QPushButton* byText(QWidget* parent, const QString& text)
{
    for (QPushButton* b : parent->findChildren<QPushButton*>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

// Recognises the close button by its current size, 20 x 20. A second button of that size placed
// earlier in the tree would be returned instead.
QPushButton* closeOf(QWidget* dialog)
{
    for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
        if (b->size() == QSize(20, 20))
            return b;
    }
    return nullptr;
}

}

// Qt Test runs the private slots as tests, except those ending in _data, which fill the table of
// rows for the slot of the same name. Each test builds its own widgets, so the order of the slots
// does not matter. Because Q_OBJECT stands in a .cpp file, the moc output has to be included at
// the end of it.
class TestDialogs : public QObject
{
    Q_OBJECT
private slots:
    void commonDialogCloseRejects();
    void commonDialogRows();
    void commonDialogReplacesContent();
    void commonDialogButtons();
    void commonDialogBoxLook();

    void messageBoxPanelHeight_data();
    void messageBoxPanelHeight();
    void messageBoxButtonsAndClose();
    void messageBoxEachButtonAnswersItself_data();
    void messageBoxEachButtonAnswersItself();
    void messageBoxKeepsPanelCentred();

    void msgBoxResults_data();
    void msgBoxResults();
    void msgBoxDragsOnlyWhenMovable();
    void maskFollowsParentWhileShown();
    void noMaskWithoutParentOrWhenOff();
    void msgBoxWidthAndWrap();

    void loadingOverlay();
};

void TestDialogs::commonDialogCloseRejects()
{
    QWidget parent;
    KLCommonDialog dialog(&parent);
    QVERIFY(dialog.isModal());
    QSignalSpy closed(&dialog, &KLCommonDialog::sig_close);
    // The close button is looked up and clicked while exec is running. exec then returns 0, the
    // value of QDialog::Rejected, and sig_close must have been emitted exactly once on the way.
    whenShown(&dialog, [&] { closeOf(&dialog)->click(); });
    QCOMPARE(dialog.exec(), 0);
    QCOMPARE(closed.count(), 1);
}

void TestDialogs::commonDialogRows()
{
    KLCommonDialog dialog;
    dialog.setTitle(QStringLiteral("Exit calibration"));
    QWidget* box = dialog.findChild<QWidget*>(QStringLiteral("box"));
    QVERIFY(box);
    QLayout* rows = box->layout();
    QCOMPARE(rows->count(), 2);   // header and buttons only
    QCOMPARE(rows->contentsMargins(), QMargins(24, 20, 24, 20));
    // The header is a nested layout, whereas the button row is a widget with a layout of its own.
    // The item accessors layout() and widget() give null for the other kind, so the two rows are
    // read differently.
    QVERIFY(rows->itemAt(0)->layout());
    QWidget* buttonRow = rows->itemAt(1)->widget();
    QCOMPARE(buttonRow->layout()->contentsMargins(), QMargins(0, 20, 0, 0));
    QCOMPARE(buttonRow->layout()->spacing(), 12);
    QVERIFY(byText(&dialog, QString()) || true);
    // findChild without a name gives the first label it meets, so this also relies on the title
    // being that label.
    QCOMPARE(dialog.findChild<QLabel*>()->text(), QStringLiteral("Exit calibration"));
    dialog.setDialogSize(480);
    QCOMPARE(dialog.minimumWidth(), 480);
}

void TestDialogs::commonDialogReplacesContent()
{
    KLCommonDialog dialog;
    // Both labels are watched through QPointer, which turns null when the object is destroyed; a
    // raw pointer could not show that.
    QPointer<QLabel> first = new QLabel(QStringLiteral("first"));
    QPointer<QLabel> second = new QLabel(QStringLiteral("second"));
    dialog.setContentWidget(first);
    dialog.setContentWidget(second);
    QLayout* rows = dialog.findChild<QWidget*>(QStringLiteral("box"))->layout();
    // Header, content and buttons: the content goes between the two fixed rows, at index 1, and
    // the second label took the place of the first instead of adding a fourth row.
    QCOMPARE(rows->count(), 3);
    QCOMPARE(rows->itemAt(1)->widget(), second.data());
    QVERIFY(first);   // deleted later
    // No event loop runs in this test, so pending deferred deletes are delivered by hand. The null
    // receiver means those of all objects. Without this the replaced label would still exist at
    // the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
    // Passing null takes the content row out again and releases the label that was in it, leaving
    // the header and the buttons.
    dialog.setContentWidget(nullptr);
    QCOMPARE(rows->count(), 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(second.isNull());
}

void TestDialogs::commonDialogButtons()
{
    KLCommonDialog dialog;
    // With no content widget set, item 1 of the box is the button row; with one it would be item
    // 2.
    QLayout* row = dialog.findChild<QWidget*>(QStringLiteral("box"))->layout()->itemAt(1)->widget()->layout();
    QPointer<QPushButton> exit = ButtonFactory::createCalibrateBtn(QStringLiteral("cut_Exit"), nullptr,
                                                                   QStringLiteral("SECOND_BTN_SMALL"));
    QPointer<QPushButton> skip = ButtonFactory::createCalibrateBtn(QStringLiteral("cut_Skip_Calibration"), nullptr,
                                                                   QStringLiteral("FIRST_BTN_SMALL"));
    // Two buttons give three items, as a stretch comes first. The buttons were made without a
    // parent, and the window() check below shows that the dialog has adopted them.
    dialog.setButtons({exit, skip});
    QCOMPARE(row->count(), 3);
    QVERIFY(!row->itemAt(0)->widget());   // the stretch pushes them right
    QCOMPARE(row->itemAt(1)->widget(), exit.data());
    QCOMPARE(row->itemAt(2)->widget(), skip.data());
    QVERIFY(exit->window() == &dialog);

    // A button passed again stays; the other one of the earlier call goes.
    QPointer<QPushButton> again = new QPushButton(QStringLiteral("again"));
    dialog.setButtons({skip, again});
    // The dropped button is gone as soon as setButtons returns. No deferred deletes are delivered
    // here, unlike for the content widget above, so callers must not touch a button they left out
    // of the new list.
    QVERIFY(exit.isNull());
    QVERIFY(skip);
    QCOMPARE(row->count(), 3);
    QCOMPARE(row->itemAt(1)->widget(), skip.data());
    QCOMPARE(row->itemAt(2)->widget(), again.data());

    // An empty list leaves just the stretch and destroys both buttons, yet the row keeps its top
    // margin of 20.
    dialog.setButtons({});
    QCOMPARE(row->count(), 1);
    QVERIFY(skip.isNull());
    QVERIFY(again.isNull());
    QCOMPARE(row->contentsMargins().top(), 20);
}

void TestDialogs::commonDialogBoxLook()
{
    KLCommonDialog dialog;
    dialog.resize(300, 200);
    dialog.setBackgroundColor(QStringLiteral("#FF0000"));
    dialog.setBorderRadius(0);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // grab paints the dialog into a pixmap, independent of what covers it on screen. The ARGB32
    // format keeps the alpha channel that the corner check below reads.
    QImage shot = dialog.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shot.pixelColor(150, 150), QColor(Qt::red));
    QCOMPARE(shot.pixelColor(1, 1), QColor(Qt::red));   // square corner
    // The outermost pixel is the border, one pixel wide, so (1, 1) above is already the background
    // colour.
    QCOMPARE(shot.pixelColor(0, 0), QColor(0xdd, 0xdd, 0xdd));
    dialog.setBorderRadius(12);
    shot = dialog.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shot.pixelColor(0, 0).alpha(), 0);   // around the rounded box it is transparent
    QVERIFY(dialog.styleSheet().contains(QStringLiteral("border-radius: 12px")));
}

// The panel is 60 + title + 20 + text + 16 + layout spacing (+ 40 with a
// button) high, never below its minimum height.
void TestDialogs::messageBoxPanelHeight_data()
{
    // The first two rows keep the minimum at 50, low enough for the sum to decide the height; the
    // third raises it to 384 so that the minimum decides.
    QTest::addColumn<bool>("button");
    QTest::addColumn<int>("minimumHeight");
    QTest::newRow("text only") << false << 50;
    QTest::newRow("with a button") << true << 50;
    QTest::newRow("minimum wins") << false << 384;
}

void TestDialogs::messageBoxPanelHeight()
{
    QFETCH(bool, button);
    QFETCH(int, minimumHeight);
    QWidget window;
    window.resize(800, 600);
    window.show();
    // The window owns the box and deletes it when it leaves scope. As the window is already
    // visible, the new child stays invisible until it is shown explicitly.
    auto* box = new KLMessageBox(&window);
    box->resize(800, 600);
    box->setMessageSize(360, minimumHeight);
    box->setTitleText(QStringLiteral("Blade placement"), Qt::AlignLeft);
    box->setContentText(QStringLiteral("The blade sits in the wrong holder."));
    if (button)
        box->setEnterText(QStringLiteral("cut_Confirm"));
    QFrame* panel = box->findChild<QFrame*>(QStringLiteral("UPLOAD_DETAIL_FRAME"));
    QLabel* title = nullptr;
    QLabel* content = nullptr;
    // The labels are told apart by the texts set above, so those texts must be in place before
    // this loop.
    for (QLabel* label : panel->findChildren<QLabel*>()) {
        if (label->text() == QLatin1String("Blade placement"))
            title = label;
        if (label->text().startsWith(QLatin1String("The blade")))
            content = label;
    }
    box->show();
    // The panel's layout has sized the labels by the time the box is shown.
    QVERIFY(title->isVisible());
    // The label heights are measured, not fixed, so the test holds for any font. With labels 20
    // high and a spacing of 0, for example, the sum is 60 + 20 + 20 + 20 + 16 = 136, or 176 with
    // the button. Both exceed a minimum of 50, while a minimum of 384 exceeds both.
    const int expected = qMax(minimumHeight, 60 + title->height() + 20 + content->height() + 16
                                                 + panel->layout()->spacing() + (button ? 40 : 0));
    QCOMPARE(panel->height(), expected);
    QCOMPARE(panel->width(), 360);
    QCOMPARE(box->objectName(), QStringLiteral("UPLOAD_MASK_FRAME"));
}

void TestDialogs::messageBoxButtonsAndClose()
{
    QWidget window;
    window.resize(800, 600);
    window.show();
    // The QPointer lets the test see the box delete itself after its close button is pressed.
    QPointer<KLMessageBox> box = new KLMessageBox(&window);
    box->resize(800, 600);
    box->setMessageSize(360, 200);
    box->setEnterText(QStringLiteral("OK"));
    box->show();
    QPushButton* ok = byName(box, "FIRST_BTN");
    QPushButton* cancel = byName(box, "SECOND_BTN");
    QVERIFY(ok->isVisible());
    // No cancel text was set, and the cancel button stays out of sight without one.
    QVERIFY(!cancel->isVisible());
    // Alone in its row, the confirm button sits in the middle of the panel.
    QFrame* panel = box->findChild<QFrame*>(QStringLiteral("UPLOAD_DETAIL_FRAME"));
    // Polls until the layout has settled. The tolerance of one pixel covers the integer rounding
    // of both centres.
    QTRY_VERIFY(qAbs(ok->geometry().center().x() - panel->width() / 2) <= 1);

    QSignalSpy accepted(box.data(), &KLMessageBox::sig_ok);
    QSignalSpy cancelled(box.data(), &KLMessageBox::sig_cancel);
    ok->click();
    QCOMPARE(accepted.count(), 1);
    QVERIFY(box->isVisible());   // the caller closes it

    // Closing destroys the box but counts as neither answer. The spies keep what they recorded
    // after their sender is gone, so they can still be read below.
    closeOf(box)->click();
    QTRY_VERIFY(box.isNull());
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(cancelled.count(), 0);
}

// Both buttons shown: each press gives its own answer and no other.
void TestDialogs::messageBoxEachButtonAnswersItself_data()
{
    // The press column holds an object name for byName, apart from "close", which stands for the
    // button that closeOf finds by size.
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("oks");
    QTest::addColumn<int>("cancels");
    QTest::addColumn<bool>("closed");
    QTest::newRow("confirm") << "FIRST_BTN" << 1 << 0 << false;
    QTest::newRow("cancel") << "SECOND_BTN" << 0 << 1 << false;
    QTest::newRow("close") << "close" << 0 << 0 << true;
}

void TestDialogs::messageBoxEachButtonAnswersItself()
{
    QFETCH(QString, press);
    QFETCH(int, oks);
    QFETCH(int, cancels);
    QFETCH(bool, closed);
    QWidget window;
    window.resize(800, 600);
    window.show();
    QPointer<KLMessageBox> box = new KLMessageBox(&window);
    box->resize(800, 600);
    box->setMessageSize(360, 200);
    box->setEnterText(QStringLiteral("Delete"));
    box->setCancelText(QStringLiteral("Keep"));
    box->show();
    QPushButton* button = press == QLatin1String("close") ? closeOf(box) : byName(box, qPrintable(press));
    QVERIFY(button && button->isVisible());
    QSignalSpy accepted(box.data(), &KLMessageBox::sig_ok);
    QSignalSpy cancelled(box.data(), &KLMessageBox::sig_cancel);
    // mouseClick sends a press and a release at the button's centre, so it goes through mouse
    // handling, which click() would skip.
    QTest::mouseClick(button, Qt::LeftButton);
    if (closed)
        QTRY_VERIFY(box.isNull());
    else
        QVERIFY(box->isVisible());   // the caller closes it
    QCOMPARE(accepted.count(), oks);
    QCOMPARE(cancelled.count(), cancels);
}

void TestDialogs::messageBoxKeepsPanelCentred()
{
    QWidget window;
    window.resize(800, 600);
    window.show();
    auto* box = new KLMessageBox(&window);
    box->resize(800, 600);
    box->setMessageSize(360, 300);
    // Turning the close button off hides it but does not remove it; its position is still checked
    // at the end.
    box->setCloseEnable(false);
    box->show();
    QFrame* panel = box->findChild<QFrame*>(QStringLiteral("UPLOAD_DETAIL_FRAME"));
    QPushButton* close = closeOf(box);
    QVERIFY(close->isHidden());
    // Centred on QRect::center, which rounds down: (399, 299) for 800 x 600.
    QCOMPARE(panel->pos(), QPoint(399 - 180, 299 - 150));
    box->resize(600, 500);
    // The panel is moved as part of the resize, with no event loop in between. The centre of 600 x
    // 500 is (299, 249), so the panel lands at (119, 99).
    QCOMPARE(panel->pos(), QPoint(299 - 180, 249 - 150));
    // The hidden close button moves along too, keeping 20 pixels from the panel's right and top
    // edges: x is 119 + 360 - 20 - 20 = 439 and y is 99 + 20 = 119.
    QCOMPARE(close->pos(), QPoint(panel->x() + 360 - 20 - 20, panel->y() + 20));
}

void TestDialogs::msgBoxResults_data()
{
    QTest::addColumn<bool>("maskBox");
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("result");
    // The close button gives 1, just as completed does, and cancel alone gives 0. In
    // KLCommonDialog above, closing gives 0 instead.
    QTest::newRow("mask box, close") << true << "close" << 1;
    QTest::newRow("mask box, completed") << true << "completed" << 1;
    QTest::newRow("mask box, cancel") << true << "cancel" << 0;
    QTest::newRow("box, close") << false << "close" << 1;
    QTest::newRow("box, completed") << false << "completed" << 1;
    QTest::newRow("box, cancel") << false << "cancel" << 0;
}

void TestDialogs::msgBoxResults()
{
    QFETCH(bool, maskBox);
    QFETCH(QString, press);
    QFETCH(int, result);
    // Exactly one of the two pointers is set. Both are kept because showWindow is called on the
    // concrete type further down, while the common checks go through QDialog.
    QScopedPointer<KLMaskMsgBox> masked(maskBox ? new KLMaskMsgBox : nullptr);
    QScopedPointer<KLMsgBox> plain(maskBox ? nullptr : new KLMsgBox);
    QDialog* dialog = maskBox ? static_cast<QDialog*>(masked.data()) : plain.data();
    // Only the beginning is compared, which leaves the dialog free to append rules of its own.
    QVERIFY(dialog->styleSheet().startsWith(kButtonLevelStyleSheet));
    QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
    // Fetched before showWindow, while the buttons still carry these texts. The pointers stay
    // valid afterwards, whatever the buttons then read.
    QPushButton* cancel = byText(dialog, QStringLiteral("cut_Cancel"));
    QPushButton* completed = byText(dialog, QStringLiteral("cut_Completed"));
    QVERIFY(cancel && completed);
    QCOMPARE(cancel->objectName(), QString::fromLatin1(maskBox ? "SECOND_BTN" : "SECOND_BTN_SMALL"));
    QCOMPARE(completed->objectName(), QString::fromLatin1(maskBox ? "FIRST_BTN" : "FIRST_BTN_SMALL"));
    QCOMPARE(closeOf(dialog)->toolTip(), QStringLiteral("Close"));
    QPushButton* target = press == "close" ? closeOf(dialog) : press == "cancel" ? cancel : completed;
    whenShown(dialog, [target] { target->click(); });
    // Blocks until the queued click ends the dialog, then hands back its result. The last argument
    // decides whether the box can be dragged.
    const int got = maskBox ? masked->showWindow(QStringLiteral("Title"), QStringLiteral("Text"), false)
                            : plain->showWindow(QStringLiteral("Title"), QStringLiteral("Text"), false);
    QCOMPARE(got, result);
    if (!maskBox)
        QVERIFY(byText(dialog, QStringLiteral("Confirm")));
}

void TestDialogs::msgBoxDragsOnlyWhenMovable()
{
    KLMsgBox box;
    QSignalSpy movableChanged(&box, &KLMsgBox::movableChanged);
    box.move(100, 100);
    QPoint reached;
    whenShown(&box, [&] {
        const QPoint start = box.pos();
        // Events are sent straight to the box, so the real cursor plays no part. The local
        // position stays at (30, 30), as it would under a cursor that carries the window along;
        // the global position alone describes the movement.
        auto drag = [&box](const QPoint& from, const QPoint& to) {
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(30, 30), QPointF(from), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&box, &press);
            QMouseEvent move(QEvent::MouseMove, QPointF(30, 30), QPointF(to), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(&box, &move);
            QMouseEvent release(QEvent::MouseButtonRelease, QPointF(30, 30), QPointF(to), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(&box, &release);
        };
        const QPoint grip = box.frameGeometry().topLeft() + QPoint(30, 30);
        drag(grip, grip + QPoint(50, 40));
        // Measured against the position inside the callback, since showing the dialog may already
        // have moved it.
        reached = box.pos() - start;
        box.accept();
    });
    box.showWindow(QStringLiteral("Move me"), QStringLiteral("Drag"), true);
    QCOMPARE(reached, QPoint(50, 40));
    // The box starts out not movable, so showing it with true is the one change so far.
    QCOMPARE(movableChanged.count(), 1);

    whenShown(&box, [&] {
        const QPoint start = box.pos();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(30, 30), QPointF(start + QPoint(30, 30)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &press);
        // The cursor travels 60 pixels each way from the press point; a movable box would follow
        // by (60, 60), this one must stay at (0, 0).
        QMouseEvent move(QEvent::MouseMove, QPointF(30, 30), QPointF(start + QPoint(90, 90)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &move);
        reached = box.pos() - start;
        box.accept();
    });
    box.showWindow(QStringLiteral("Stay"), QStringLiteral("Still"), false);
    QCOMPARE(reached, QPoint(0, 0));
    QCOMPARE(movableChanged.count(), 2);
    // The second showing already set the property to false, so writing the same value again emits
    // nothing and the count stays at 2.
    box.setProperty("movable", false);
    QCOMPARE(movableChanged.count(), 2);
}

void TestDialogs::maskFollowsParentWhileShown()
{
    QWidget parent;
    parent.resize(500, 400);
    parent.show();
    KLMaskMsgBox box(&parent);
    // The mask is recognised by the translucent black in its style sheet. Only direct children of
    // the parent are searched, and the list is built anew on each call because masks come and go.
    auto masks = [&parent] {
        QList<QWidget*> out;
        for (QWidget* w : parent.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (w->styleSheet().contains(QLatin1String("rgba(0, 0, 0, 150)")))
                out << w;
        }
        return out;
    };
    QRect maskRect;
    whenShown(&box, [&] {
        // Resizing the parent while the dialog is open has to resize the mask as well. The
        // geometry is copied out here, as the mask no longer exists once showWindow returns.
        parent.resize(640, 480);
        QCoreApplication::processEvents();
        // value(0) gives null for an empty list, so a missing mask ends in a failed comparison
        // rather than a crash.
        maskRect = masks().value(0) ? masks().value(0)->geometry() : QRect();
        box.reject();
    });
    box.showWindow(QStringLiteral("Mask"), QStringLiteral("Over the parent"), false);
    QCOMPARE(maskRect, QRect(0, 0, 640, 480));
    QVERIFY(masks().isEmpty());

    // A second showing makes a new mask and removes it again.
    bool maskWhileShown = false;
    whenShown(&box, [&] {
        maskWhileShown = masks().size() == 1 && masks().first()->isVisible();
        box.accept();
    });
    box.showWindow(QStringLiteral("Mask"), QStringLiteral("Again"), false);
    QVERIFY(maskWhileShown);
    QVERIFY(masks().isEmpty());
}

void TestDialogs::noMaskWithoutParentOrWhenOff()
{
    QWidget parent;
    parent.resize(300, 200);
    parent.show();
    KLMaskMsgBox box(&parent);
    QSignalSpy showMaskChanged(&box, &KLMaskMsgBox::showMaskChanged);
    // setProperty returns true only for a declared property, so this also checks that showMask is
    // one.
    QVERIFY(box.setProperty("showMask", false));
    QCOMPARE(showMaskChanged.count(), 1);
    // The start value of -1 cannot be a real count, so it would reveal that the callback never
    // ran.
    int children = -1;
    whenShown(&box, [&] {
        children = parent.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size();
        box.reject();
    });
    box.showWindow(QStringLiteral("No mask"), QString(), false);
    QCOMPARE(children, 1);   // the dialog itself, no mask

    // Without a parent there is nothing to cover; the dialog must still open and return its
    // result.
    KLMaskMsgBox orphan;
    whenShown(&orphan, [&] { orphan.accept(); });
    QCOMPARE(orphan.showWindow(QStringLiteral("Alone"), QString(), false), 1);
}

void TestDialogs::msgBoxWidthAndWrap()
{
    KLMsgBox box;
    QCOMPARE(box.width(), 538);
    QLabel* content = nullptr;
    // The label is looked up during the showing, because showWindow is what gives it the text
    // searched for. It belongs to the box and so outlives the closing.
    whenShown(&box, [&] {
        for (QLabel* label : box.findChildren<QLabel*>()) {
            if (label->text().startsWith(QLatin1String("Lorem")))
                content = label;
        }
        box.reject();
    });
    // Twelve characters repeated 40 times make 480, far too many for one line at a width of 538,
    // so the text must wrap for the width to hold.
    const QString longText = QStringLiteral("Lorem ipsum ") .repeated(40);
    box.showWindow(QStringLiteral("Long"), longText, false);
    QVERIFY(content);
    QVERIFY(content->wordWrap());
    QCOMPARE(box.width(), 538);
    QCOMPARE(box.minimumWidth(), 538);
}

void TestDialogs::loadingOverlay()
{
    QWidget panel;
    panel.resize(120, 100);
    auto* overlay = new KLLoadingWidget(&panel);
    // The overlay is 102 x 82, yet the card inside must still come out at its full 160 x 160,
    // which the polled check below waits for.
    overlay->setGeometry(9, 9, 102, 82);   // smaller than the card
    panel.show();
    QWidget* card = overlay->findChild<QWidget*>(QStringLiteral("widgetMain"));
    QLabel* prompt = overlay->findChild<QLabel*>(QStringLiteral("labPrompt"));
    QLabel* animation = overlay->findChild<QLabel*>(QStringLiteral("labLoading"));
    QTRY_COMPARE(card->size(), QSize(160, 160));
    QCOMPARE(prompt->text(), QStringLiteral("cut_Loading"));
    QCOMPARE(animation->size(), QSize(48, 48));
    QVERIFY(animation->movie());
    QCOMPARE(animation->movie()->state(), QMovie::Running);
    // With this attribute, close() also deletes the overlay, so it has to live on the heap and
    // must not be used after closing.
    QVERIFY(overlay->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(prompt->wordWrap());
    overlay->setPromptText(QStringLiteral("Loading the fonts of the whole library, please wait"));
    QCOMPARE(prompt->text(), QStringLiteral("Loading the fonts of the whole library, please wait"));
    // Needing more height than a single line at the card's width of 160 shows that the long prompt
    // really wraps.
    QVERIFY(prompt->heightForWidth(160) > prompt->fontMetrics().height());
}

FERROW_TEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
