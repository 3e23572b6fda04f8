// A new user's road through the real window (xvfb), from the program's own
// start in a home folder of its own: the account window of the first start
// closed, the machine picked in the guide, the guide over with nothing left
// locked, a new design with text in a font picked in the font panel, saved
// on this computer and reopened from my projects, font and design as saved.
#include "framefixture.h"
#include "programstart.h"
#include "quickitems.h"
#include "testmain.h"
#include "toasttexts.h"
#include "webtest.h"

#include "applauncher.h"
#include "canvastoolbar.h"
#include "common.h"
#include "editorview.h"
#include "klconfigmanager.h"
#include "kldevicemgr.h"
#include "kldeviceselection.h"
#include "klfontcard.h"
#include "klfontwidget.h"
#include "klpushbutton.h"
#include "klsavedialog.h"
#include "klsubwinmanager.h"
#include "kltoastex.h"
#include "programentry.h"
#include "qmlregistration.h"
#include "sentmessages.h"
#include "svgdocument.h"
#include "svgelement.h"
#include "svgelementshape.h"
#include "deviceconnectionview.h"
#include "toolbaritem.h"
#include "windowtabbutton.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickWindow>
#include <QQuickWidget>
#include <QWebEngineView>

using namespace FrameFixture;
using namespace WebTest;

namespace {

bool clickHome(const QString& action)
{
    return click(homePage(), QStringLiteral("[data-action=\"%1\"]").arg(action));
}

// The texts of the toasts shown over the main window.
QStringList shownToasts()
{
    return shownToastTexts(window());
}

// One line per shown element: kind, text, bounds in whole units.
QStringList shownElements()
{
    QStringList lines;
    for (const ELEMENT_DATA& data : design()->getShownElementDataList()) {
        const QRect bounds = data.boundRect.toAlignedRect();
        lines << QStringLiteral("%1 \"%2\" %3,%4 %5x%6")
                     .arg(data.type)
                     .arg(data.text.simplified())
                     .arg(bounds.x())
                     .arg(bounds.y())
                     .arg(bounds.width())
                     .arg(bounds.height());
    }
    lines.sort();
    return lines;
}

CSVGElement* onlyText()
{
    CSVGDocument* doc = design()->editorView()->document();
    CSVGElement* found = nullptr;
    for (CSVGElement* child : doc->GetSvgRoot()->GetChildren()) {
        if (child && child->GetType() == SVG_ELEM_TEXT)
            found = child;
    }
    return found;
}

QString attribute(CSVGElement* element, const wchar_t* name)
{
    return element ? QString::fromStdWString(element->GetAttribute(name)) : QString();
}

ToolBarItem* textItem()
{
    auto* bar = design()->findChild<CanvasToolBar*>();
    return bar ? bar->textItem() : nullptr;
}

// The upper bar offers Save.
bool saveOffered()
{
    QQuickItem* bar = window()->upperBar() ? window()->upperBar()->rootObject() : nullptr;
    return bar && bar->property("saveVisable").toBool();
}

Kalvo::KLFontCard* fontCard(KLFontWidget* panel, const QString& name)
{
    auto* grid = panel->findChild<QGridLayout*>(QStringLiteral("gridLayoutCardsAll"));
    for (int i = 0; grid && i < grid->count(); ++i) {
        auto* card = qobject_cast<Kalvo::KLFontCard*>(grid->itemAt(i)->widget());
        if (card && card->property("sourceMaterialName").toString() == name)
            return card;
    }
    return nullptr;
}

}

class TestNewUserRoad : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void firstStartGuideEndsAndLeavesTheWindowFree();
    void pickedFontAndDesignComeBackFromMyProjects();

private:
    QStringList m_design;
};

void TestNewUserRoad::initTestCase()
{
    ProgramStart::toTheHomePage(QStringLiteral("new"));
}

// The first start opens the account window; closed, the guide asks for the
// machine; once the machine is chosen the guide is over: tabs, machine tab
// and the window's size are the user's, and no error was shown meanwhile.
void TestNewUserRoad::firstStartGuideEndsAndLeavesTheWindowFree()
{
    Kalvo::KLConfigManager* config = Kalvo::KLConfigManager::instance();
    QVERIFY(config->isBeginnerGuide());
    auto* account = qobject_cast<QQuickWindow*>(klSubWinManager::instance()->accountWindow());
    QTRY_VERIFY_WITH_TIMEOUT((account = qobject_cast<QQuickWindow*>(klSubWinManager::instance()->accountWindow()))
                                 && account->isVisible(),
                             20000);
    QVERIFY(QTest::qWaitForWindowExposed(account));
    auto* close = findItem(account->contentItem(), QStringLiteral("closeButton"));
    QVERIFY(close);
    QTRY_VERIFY(close->isVisible());
    QTest::mouseClick(account, Qt::LeftButton, Qt::NoModifier,
                      close->mapToScene(QPointF(close->width() / 2, close->height() / 2)).toPoint());
    QTRY_VERIFY(!account->isVisible());

    KLDeviceSelection* picker = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((picker = window()->deviceSelection()) && picker->isVisible(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!picker->buttons().isEmpty(), 10000);
    // the window's keys go to the guide, not to the home page behind it
    QTRY_VERIFY(picker->isAncestorOf(window()->focusWidget()));
    QTest::mouseClick(picker->enterButton(), Qt::LeftButton);
    QTRY_VERIFY(!picker->isVisible());

    // The guide has no page left: it ends, and nothing stays locked.
    QTRY_VERIFY_WITH_TIMEOUT(!Common::Instance()->getGuideing(), 10000);
    QTRY_VERIFY(window()->titleBarEnabled());
    QVERIFY(!config->isBeginnerGuide());
    // The machine page the chosen machine brings (none is connected) closes.
    KLDeviceMgr* devices = frame()->deviceMgr();
    const auto closeMachinePage = [devices] {
        if (devices->isConnectionViewVisible())
            window()->hidePopupWithMask(devices->connectionView());
        return !devices->isConnectionViewVisible();
    };
    QTRY_VERIFY(closeMachinePage());
    QTRY_COMPARE(window()->openPopupCount(), 0);
    QVERIFY(window()->maximumSize() != window()->size() || window()->minimumSize() != window()->size());
    const QString locked = QStringLiteral("Finish the tutorial first to use these tabs");
    WindowTabButton* machines = window()->tabButton(5);
    QVERIFY(machines && machines->isEnabled());
    QTest::mouseClick(machines, Qt::LeftButton);
    QTRY_VERIFY(devices->isConnectionViewVisible());
    QVERIFY(!shownToasts().contains(locked));
    QTRY_VERIFY(closeMachinePage());
    for (const QString& text : shownToasts())
        QVERIFY2(!text.startsWith(QLatin1String("Network error")), qPrintable(text));
}

void TestNewUserRoad::pickedFontAndDesignComeBackFromMyProjects()
{
    // A new design with a typed text.
    QVERIFY(clickHome(QStringLiteral("new")));
    QTRY_VERIFY_WITH_TIMEOUT(design()->isVisible(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(js(homePage(), QStringLiteral("!document.querySelector('section.tools').hidden")).toBool(),
                             10000);
    QVERIFY(clickHome(QStringLiteral("text")));
    EditorView* editor = design()->editorView();
    QTRY_VERIFY_WITH_TIMEOUT(editor->document() && editor->document()->IsCaretActive()
                                 && editor->document()->GetSingleSelected()
                                 && editor->document()->GetSingleSelected()->IsEditing(),
                             20000);
    QTest::keyClicks(editor, QStringLiteral("Hello"));
    QTest::keyClick(editor, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(shownElements().join('\n').contains(QLatin1String("\"Hello\"")), 20000);
    CSVGElement* text = onlyText();
    QVERIFY(text);

    // The text chosen as a user does: a click beside it, then on it.
    CSVGDocument* doc = editor->document();
    const auto clickOnText = [&doc] {
        const QRectF box =
            doc->GetViewTransform().mapRect(dynamic_cast<CSVGElementShape*>(onlyText())->GetRotatedBoundRect());
        QTest::mouseClick(design()->editorView(), Qt::LeftButton, Qt::NoModifier,
                          (box.bottomRight() + QPointF(60, 60)).toPoint());
        QTRY_VERIFY(doc->GetSelectedList().isEmpty());
        QTest::mouseClick(design()->editorView(), Qt::LeftButton, Qt::NoModifier, box.center().toPoint());
        QTRY_COMPARE(doc->GetSelectedList().size(), 1);
    };
    clickOnText();
    if (QTest::currentTestFailed())
        return;

    // The font panel from the toolbar's font field; a card picked.
    KLPushButton* fontField = textItem()->fontButton();
    QTRY_VERIFY(fontField->isEnabled() && fontField->isVisible());
    QTest::mouseClick(fontField, Qt::LeftButton);
    KLFontWidget* panel = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((panel = window()->findChild<KLFontWidget*>()) && panel->isVisible(), 10000);
    QPointer<Kalvo::KLFontCard> card;
    QTRY_VERIFY_WITH_TIMEOUT((card = fontCard(panel, QStringLiteral("DejaVu Serif"))) && card->isVisible(), 20000);
    QTest::mouseClick(card, Qt::LeftButton, Qt::NoModifier, QPoint(70, 40));
    QTRY_COMPARE_WITH_TIMEOUT(attribute(onlyText(), L"font-family"), QStringLiteral("DejaVu Serif"), 20000);
    const QString fontId = attribute(onlyText(), L"json-font-id");
    QVERIFY(!fontId.isEmpty());
    QTRY_COMPARE(fontField->text(), QStringLiteral("DejaVu Serif"));
    panel->hide();
    m_design = shownElements();

    // Saved on this computer.
    QSignalSpy sent(frame(), &KLMainFrame::sig_sendToPage);
    QVERIFY(clickHome(QStringLiteral("save")));
    KLSaveDialog* dialog = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((dialog = window()->findChild<KLSaveDialog*>()) && dialog->isVisible(), 10000);
    QLineEdit* name = dialog->findChild<QLineEdit*>();
    QVERIFY(name);
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Font road"));
    QPushButton* ok = dialog->findChild<QPushButton*>(QStringLiteral("FIRST_BTN_SMALL"));
    QVERIFY(ok);
    QTRY_VERIFY_WITH_TIMEOUT(ok->isEnabled(), 20000);
    QTest::mouseClick(ok, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(sentPayloads(sent, QStringLiteral("ProjectSaveStatus")).contains(QStringLiteral("1")),
                             20000);
    QTRY_VERIFY(!window()->tabButton(1)->isDirty());
    QTRY_VERIFY(!saveOffered());

    // A new design in its place, then the saved one from my projects.
    window()->titlerbarClick(0);
    QTRY_VERIFY_WITH_TIMEOUT(js(homePage(), QStringLiteral("!document.querySelector('section.home').hidden")).toBool(),
                             10000);
    QVERIFY(clickHome(QStringLiteral("new")));
    QTRY_VERIFY_WITH_TIMEOUT(shownElements().isEmpty() || (window()->msgBoxView() && window()->msgBoxView()->isVisible()),
                             10000);
    if (QWebEngineView* box = window()->msgBoxView(); box && box->isVisible()) {
        QTRY_VERIFY_WITH_TIMEOUT(
            js(box, QStringLiteral("!!document.querySelector('[data-action=\"button-0\"]')")).toBool(), 10000);
        box->page()->runJavaScript(QStringLiteral("document.querySelector('[data-action=\"button-0\"]').click()"));
    }
    QTRY_VERIFY_WITH_TIMEOUT(shownElements().isEmpty(), 10000);
    window()->titlerbarClick(0);
    QTRY_VERIFY_WITH_TIMEOUT(textOf(homePage(), QStringLiteral(".projects .name")) == QLatin1String("Font road"),
                             10000);
    QVERIFY(click(homePage(), QStringLiteral(".projects [data-action=\"open\"]")));
    QTRY_COMPARE_WITH_TIMEOUT(shownElements(), m_design, 20000);

    // The font is the picked one, on the text and in the toolbar, and the
    // reopened design has no changes.
    QTRY_COMPARE_WITH_TIMEOUT(attribute(onlyText(), L"font-family"), QStringLiteral("DejaVu Serif"), 20000);
    QCOMPARE(attribute(onlyText(), L"json-font-id"), fontId);
    doc = design()->editorView()->document();
    clickOnText();
    QTRY_COMPARE(textItem()->fontButton()->text(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(shownElements(), m_design);
    QVERIFY(!design()->isDesignModified());
    QVERIFY(!window()->tabButton(1)->isDirty());
    QVERIFY(!saveOffered());
}

FERROW_TEST_MAIN(TestNewUserRoad)
#include "tst_newuserroad.moc"
