// Every word shows whole in German, French and Russian, through the real
// window: the program starts in the language (this test run again as a child
// per language), and the title bar, the sign-in window and the user centre,
// the design tab with its toolbar, menus, popups and offset panel, the
// connection window, the make page with a machine on a pseudo-terminal and
// every page of the settings are walked. A label or button whose text is
// wider than the room it has, a title tab that elides, a QML text that is
// elided, wider than its item, drawn over a picture beside it or past the
// edge of what clips it, is a fault.

#include "programstart.h"
#include "testmain.h"
#include "userpathtesthelpers.h"
#include "visiblewidgets.h"

#include "applauncher.h"
#include "canvastoolbar.h"
#include "commonqml.h"
#include "deviceconnectionview.h"
#include "klconfigmanager.h"
#include "kllanguagemanager.h"
#include "klpushbutton.h"
#include "klsettingshost.h"
#include "klsubwinmanager.h"
#include "kltoolmenu.h"
#include "kluserinfoviewmgr.h"
#include "logcapture.h"
#include "multilinelabel.h"
#include "offestoolwidget.h"
#include "programentry.h"
#include "qmlregistration.h"
#include "quickitems.h"
#include "toolbaritem.h"
#include "svgelementshape.h"
#include "uisignalmanager.h"
#include "windowtabbutton.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QTextDocument>

using namespace UserPathTest;
using namespace WebTest;

namespace {

const char* const kLanguage = "FERROW_WORDS_LANGUAGE";

// Where a widget is, for a fault's line: its class, object name and parents.
QString placeOf(const QObject* object)
{
    QStringList names;
    for (const QObject* o = object; o && names.size() < 4; o = o->parent()) {
        const QString name = o->objectName();
        names << QString::fromLatin1(o->metaObject()->className()) + (name.isEmpty() ? QString() : "#" + name);
    }
    return names.join(QStringLiteral(" < "));
}

// The widest line of a text in a font.
int widthOf(const QString& text, const QFont& font)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The texts of one screen that do not show whole.
class Walk
{
public:
    QStringList faults;

    void screen(const QString& where)
    {
        m_where = where;
        for (QWidget* widget : visibleWidgets()) {
            if (auto* label = qobject_cast<QLabel*>(widget))
                checkLabel(label);
            else if (auto* tab = qobject_cast<WindowTabButton*>(widget))
                checkTab(tab);
            else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                checkButton(button);
            else if (auto* quick = qobject_cast<QQuickWidget*>(widget))
                checkItems(quick->quickWindow()->contentItem());
        }
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            auto* quick = qobject_cast<QQuickWindow*>(window);
            if (quick && quick->isVisible() && quick->isExposed())
                checkItems(quick->contentItem());
        }
    }

private:
    // Each fault once, on the first screen that shows it.
    void fault(const QString& what)
    {
        if (!m_seen.contains(what)) {
            m_seen.insert(what);
            faults << m_where + ": " + what;
        }
    }

    // A widget a user can see: inside its window, or in a scrolled area,
    // where scrolling brings it in.
    static bool reachable(QWidget* widget)
    {
        QWidget* top = widget->window();
        if (QRect(widget->mapTo(top, QPoint()), widget->size()).intersects(top->rect()))
            return true;
        for (QWidget* w = widget->parentWidget(); w && w != top; w = w->parentWidget()) {
            if (qobject_cast<QAbstractScrollArea*>(w))
                return true;
        }
        return false;
    }

    void checkLabel(QLabel* label)
    {
        const QString text = plainText(label->text()).trimmed();
        if (text.isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull() || !reachable(label))
            return;
        if (auto* lines = qobject_cast<MultiLineLabel*>(label)) {
            if (lines->shownText() != lines->text())
                fault(QStringLiteral("\"%1\" is elided to \"%2\" (%3)").arg(text, lines->shownText(), placeOf(label)));
            return;
        }
        // a wrapped text needs room for its widest word
        int needed = 0;
        if (label->wordWrap()) {
            for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+"))))
                needed = qMax(needed, widthOf(word, label->font()));
        } else {
            needed = widthOf(text, label->font());
        }
        int room = label->contentsRect().width() - 2 * label->margin() - qMax(0, label->indent());
        // a parent shows only the part of the label inside it
        if (QWidget* parent = label->parentWidget())
            room = qMin(room, (label->geometry() & parent->rect()).width());
        if (needed > room)
            fault(QStringLiteral("\"%1\" needs %2 px, has %3 (%4)").arg(text).arg(needed).arg(room).arg(placeOf(label)));
    }

    // A button's own text (the program's buttons of several parts show theirs
    // in labels): its words and icon inside the button.
    void checkButton(QAbstractButton* button)
    {
        const QString text = button->text().trimmed();
        if (text.isEmpty() || !reachable(button))
            return;
        int needed = widthOf(text, button->font());
        if (!button->icon().isNull())
            needed += button->iconSize().width() + 4;
        if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
            needed += button->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button);
        if (needed > button->width())
            fault(QStringLiteral("button \"%1\" needs %2 px, has %3 (%4)")
                      .arg(text).arg(needed).arg(button->width()).arg(placeOf(button)));
    }

    void checkTab(WindowTabButton* tab)
    {
        if (!tab->title().isEmpty() && tab->text() != tab->title())
            fault(QStringLiteral("title tab \"%1\" shows \"%2\"").arg(tab->title(), tab->text()));
    }

    void checkItems(QQuickItem* item)
    {
        if (!item->isVisible() || item->opacity() <= 0)
            return;
        if (item->inherits("QQuickText"))
            checkText(item);
        for (QQuickItem* child : item->childItems())
            checkItems(child);
    }

    void checkText(QQuickItem* text)
    {
        const QString shown = plainText(text->property("text").toString()).trimmed();
        if (shown.isEmpty())
            return;
        if (text->property("truncated").toBool()) {
            fault(QStringLiteral("QML text \"%1\" is elided (%2)").arg(shown, placeOf(text)));
            return;
        }
        const qreal contentWidth = text->property("contentWidth").toReal();
        if (text->property("wrapMode").toInt() == 0 && contentWidth > text->width() + 1)
            fault(QStringLiteral("QML text \"%1\" is %2 px wide in an item of %3 (%4)")
                      .arg(shown).arg(contentWidth).arg(text->width()).arg(placeOf(text)));
        // the text as drawn, against the pictures beside it and the edges of
        // what clips it (but where it scrolls sideways)
        QQuickItem* parent = text->parentItem();
        if (!parent)
            return;
        const int alignment = text->property("horizontalAlignment").toInt();
        const qreal left = alignment & Qt::AlignHCenter ? (text->width() - contentWidth) / 2
                         : alignment & Qt::AlignRight   ? text->width() - contentWidth
                                                        : 0;
        const QRectF own(left, 0, contentWidth, text->height());
        for (QQuickItem* clipping = parent; clipping; clipping = clipping->parentItem()) {
            if (!clipping->clip())
                continue;
            if (clipping->inherits("QQuickFlickable")
                && clipping->property("contentWidth").toReal() > clipping->width() + 1)
                break;
            const QRectF inside = text->mapRectToItem(clipping, own);
            if (inside.left() < -1 || inside.right() > clipping->width() + 1) {
                fault(QStringLiteral("QML text \"%1\" is cut by the edge of %2 (%3)")
                          .arg(shown, placeOf(clipping), placeOf(text)));
                break;
            }
        }
        const QRectF drawn = text->mapRectToItem(parent, own);
        for (QQuickItem* sibling : parent->childItems()) {
            if (sibling == text || !sibling->isVisible() || !sibling->inherits("QQuickImage")
                || sibling->property("source").toUrl().isEmpty())
                continue;
            const QRectF picture = sibling->mapRectToItem(parent, QRectF(0, 0, sibling->width(), sibling->height()));
            if (drawn.intersects(picture))
                fault(QStringLiteral("QML text \"%1\" is drawn over a picture (%2)").arg(shown, placeOf(text)));
        }
    }

    QString m_where;
    QSet<QString> m_seen;
};

QByteArray report(const QStringList& faults)
{
    return faults.join(QLatin1Char('\n')).toUtf8();
}

// A red square and a text: the toolbar shows its text panel too.
const QByteArray kDesign = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"600\" height=\"400\" viewBox=\"0 0 600 400\">"
                           "<rect x=\"20\" y=\"20\" width=\"80\" height=\"60\" fill=\"#FF0000\" ctype=\"_ct_jc\"/>"
                           "<text x=\"200\" y=\"100\" font-size=\"40\" ctype=\"_ct_jc\">Ferrow</text></svg>";

}

class TestWordsFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyWordShowsWhole_data();
    void everyWordShowsWhole();
    // Run only as the copy in one language (FERROW_WORDS_LANGUAGE set).
    void walkInTheLanguage();

private:
    static QString language() { return qEnvironmentVariable(kLanguage); }
    void walkMenu(Walk& walk, KLPushButton* button, Kalvo::KLToolMenu* menu, const QString& where);

    AsciiPeer m_peer{AsciiPeer::T7};
    std::unique_ptr<LogCapture> m_startLog;
};

void TestWordsFit::initTestCase()
{
    if (language().isEmpty())
        return;
    // As the program starts, in the language saved as the user's choice.
    const QString path = KLLanguageManager::savedChoicePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QDataStream out(&file);
    out << language();
    file.close();
    KLConfigManager::instance()->setBeginnerGuide(0);
    m_startLog = std::make_unique<LogCapture>();
    useBuiltWebFolder();
    qApp->setQuitOnLastWindowClosed(false);
    ProgramStart::startLanguage();
    QCOMPARE(KLLanguageManager::languageName(), language());
    ProgramStart::openMainWindow();
}

void TestWordsFit::cleanupTestCase()
{
    if (!language().isEmpty())
        disconnectMachine();
}

void TestWordsFit::everyWordShowsWhole_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("German") << "de";
    QTest::newRow("French") << "fr";
    QTest::newRow("Russian") << "ru";
}

void TestWordsFit::everyWordShowsWhole()
{
    if (!language().isEmpty())
        QSKIP("the copy in one language");
    QFETCH(QString, code);
    QProcess copy;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kLanguage), code);
    copy.setProcessEnvironment(env);
    copy.setProcessChannelMode(QProcess::ForwardedChannels);
    copy.start(QCoreApplication::applicationFilePath(), {QStringLiteral("walkInTheLanguage")});
    QVERIFY(copy.waitForFinished(240000));
    QCOMPARE(copy.exitStatus(), QProcess::NormalExit);
    QCOMPARE(copy.exitCode(), 0);
}

void TestWordsFit::walkMenu(Walk& walk, KLPushButton* button, Kalvo::KLToolMenu* menu, const QString& where)
{
    QVERIFY2(button && menu, qPrintable(where));
    // a menu the selection leaves closed (its button off, or no entry on)
    // shows where the button opens it
    if (button->isEnabled())
        QTest::mouseClick(button, Qt::LeftButton);
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000)) {
        menu->move(button->mapToGlobal(QPoint(-10, button->height() - 10)));
        menu->show();
    }
    QTRY_VERIFY2(menu->isVisible(), qPrintable(where));
    walk.screen(where);
    menu->hide();
    QTRY_VERIFY(!menu->isVisible());
}

void TestWordsFit::walkInTheLanguage()
{
    if (language().isEmpty())
        QSKIP("run by everyWordShowsWhole");
    Walk walk;

    // The start logs no warning of a QML singleton's context.
    QVERIFY2(!m_startLog->contains(QStringLiteral("already has a QQmlContext")), report(m_startLog->lines()));
    m_startLog.reset();

    // The home page with its title bar.
    walk.screen(QStringLiteral("home"));

    // The sign-in window of the title bar's sign-in tab.
    auto* account = qobject_cast<QQuickWindow*>(klSubWinManager::instance()->accountWindow());
    QVERIFY(account);
    account->hide();
    QTest::mouseClick(window()->tabButton(6), Qt::LeftButton);
    QTRY_VERIFY(account->isVisible() && account->isExposed());
    walk.screen(QStringLiteral("sign-in window"));
    account->hide();

    // The user centre the sign-in tab's hover opens.
    emit window()->tabButton(6)->sig_hovered();
    QWindow* userCentre = nullptr;
    QTRY_VERIFY((userCentre = klSubWinManager::instance()->userInfoWindow()) && userCentre->isExposed());
    walk.screen(QStringLiteral("user centre"));
    userCentre->hide();

    // The design tab: a shape and a text, both selected.
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"new\"]")));
    QTRY_VERIFY_WITH_TIMEOUT(design()->isVisible(), 10000);
    QVERIFY(openDesign(kDesign));
    window()->showCanvasView();
    auto* bar = design()->findChild<CanvasToolBar*>();
    QVERIFY(bar);
    QTRY_VERIFY(bar->isVisible());
    QTRY_COMPARE(design()->getShownElementDataList().size(), 1);
    design()->editorView()->SelectAll();
    design()->editorView()->UnGroup();
    QTRY_COMPARE(design()->getShownElementDataList().size(), 2);
    design()->editorView()->SelectAll();
    QTRY_VERIFY(bar->layoutItem()->flipButton()->isEnabled());
    walk.screen(QStringLiteral("design tab"));

    // The text alone: the text panel, its style menu and the curvature popup.
    ToolBarItem* text = bar->textItem();
    CSVGDocument* doc = design()->editorView()->document();
    CSVGElement* textElement = nullptr;
    for (const ELEMENT_DATA& data : design()->getShownElementDataList()) {
        if (!data.text.isEmpty())
            textElement = doc->GetElementById(data.attributes.value(QStringLiteral("id")).toStdWString());
    }
    QVERIFY(textElement);
    const QRectF onCanvas =
        doc->GetViewTransform().mapRect(static_cast<CSVGElementShape*>(textElement)->GetRotatedBoundRect());
    EditorView* canvas = design()->editorView();
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, canvas->rect().bottomRight() - QPoint(40, 40));
    QTRY_COMPARE(doc->GetSelectedList().size(), size_t(0));
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, onCanvas.center().toPoint());
    QTRY_COMPARE(doc->GetSelectedList().size(), size_t(1));
    QTRY_VERIFY(text->curveButton()->isEnabled());
    walk.screen(QStringLiteral("text panel"));
    walkMenu(walk, text->fontStyleButton(), text->fontStyleMenu(), QStringLiteral("font style menu"));
    QTest::mouseClick(text->curveButton(), Qt::LeftButton);
    QTRY_VERIFY(text->curvePopup() && text->curvePopup()->isVisible() && text->curvePopup()->rootObject());
    QVERIFY(QTest::qWaitForWindowExposed(text->curvePopup()));
    walk.screen(QStringLiteral("curvature popup"));
    text->slot_closeCurvature();
    QTRY_VERIFY(!text->curvePopup());

    // Both again: the distortion popup.
    design()->editorView()->SelectAll();
    ToolBarItem* warp = bar->warpItem();
    QTRY_VERIFY(warp->warpButton()->isEnabled());
    QTest::mouseClick(warp->warpButton(), Qt::LeftButton);
    QTRY_VERIFY(warp->distortPopup() && warp->distortPopup()->isVisible() && warp->distortPopup()->rootObject());
    QVERIFY(QTest::qWaitForWindowExposed(warp->distortPopup()));
    walk.screen(QStringLiteral("distortion popup"));
    warp->slot_distortionHide();
    QTRY_VERIFY(!warp->distortPopup());
    design()->editorView()->SelectAll();
    QTRY_VERIFY(bar->layoutItem()->flipButton()->isEnabled());

    // The arrange drop-downs and the other menus of the toolbar.
    ToolBarItem* layout = bar->layoutItem();
    walkMenu(walk, layout->moveUpButton(), layout->moveUpMenu(), QStringLiteral("bring forward menu"));
    walkMenu(walk, layout->moveDownButton(), layout->moveDownMenu(), QStringLiteral("send backward menu"));
    walkMenu(walk, layout->flipButton(), layout->flipMenu(), QStringLiteral("flip menu"));
    walkMenu(walk, layout->alignButton(), layout->alignMenu(), QStringLiteral("align menu"));
    walkMenu(walk, layout->groupButton(), layout->groupMenu(), QStringLiteral("group menu"));
    walkMenu(walk, bar->operateItem()->cutTypeButton(), bar->operateItem()->optMenu(),
             QStringLiteral("cut type menu"));

    // The outline-offset panel, its button scrolled into view.
    KLPushButton* offset = bar->offsetItem()->offsetButton();
    auto* scroll = bar->findChild<QAbstractScrollArea*>();
    QVERIFY(scroll);
    const auto shown = [offset, scroll] {
        QWidget* view = scroll->viewport();
        return view->rect().contains(QRect(offset->mapTo(view, QPoint()), offset->size()));
    };
    // each click on the right arrow scrolls 200 px, or to the end
    QScrollBar* sideways = scroll->horizontalScrollBar();
    for (int step = 0; step < 30 && !shown(); ++step) {
        QVERIFY(bar->rightButton()->isVisible());
        const int next = qMin(sideways->value() + 200, sideways->maximum());
        QTest::mouseClick(bar->rightButton(), Qt::LeftButton);
        QTRY_COMPARE(sideways->value(), next);
    }
    QVERIFY(shown());
    QTest::mouseClick(offset, Qt::LeftButton);
    QTRY_VERIFY(offestoolWidget::getInstance()->isVisible());
    walk.screen(QStringLiteral("offset panel"));
    offestoolWidget::getInstance()->close();

    // The toolbar in inches.
    bar->setMetric(true);
    walk.screen(QStringLiteral("design tab in inches"));
    bar->setMetric(false);

    // The connection window of the title bar's machine tab.
    KLDeviceMgr* devices = frame()->deviceMgr();
    QTest::mouseClick(window()->tabButton(5), Qt::LeftButton);
    QTRY_VERIFY(devices->isConnectionViewVisible());
    walk.screen(QStringLiteral("connection window"));
    window()->hidePopupWithMask(devices->connectionView());
    QTRY_VERIFY(!devices->isConnectionViewVisible());

    // The make page, with a machine connected.
    devices->stopLastConnectionLoop();
    m_peer.setStartOnCheck(false);
    connectT7(m_peer, "T7SN75");
    Common::Instance()->setBasePlateData({generalMat()});
    Common::Instance()->setDefaultPlateData(0);
    window()->showCanvasView();
    design()->markDesignSaved();
    if (MakePageWindow* page = openAndMake(kDesign, 2)) {
        QTRY_VERIFY(!page->isApplying());
        walk.screen(QStringLiteral("make page"));
        QTest::mouseClick(page->nextButton(), Qt::LeftButton);
        QTRY_VERIFY(page->isCutting());
        walk.screen(QStringLiteral("make steps"));
    }
    window()->showCanvasView();

    // Every page of the settings.
    KLSettingsHost* host = KLMainFrame::instance()->userInfoMgr()->settingsHost();
    host->onSettingClicked();
    QTRY_VERIFY_WITH_TIMEOUT(host->settingDialog() && host->settingDialog()->rootObject()
                                 && host->settingDialog()->isVisible(), 10000);
    for (int page = 0; page < 7; ++page) {
        QVERIFY(QMetaObject::invokeMethod(host->settingDialog()->rootObject(), "navigate", Q_ARG(QVariant, page)));
        QTest::qWait(0);
        walk.screen(QStringLiteral("settings page %1").arg(page));
    }
    host->destroySettingDialog();

    for (const QString& fault : qAsConst(walk.faults))
        qWarning().noquote() << "not whole:" << fault;
    QVERIFY2(walk.faults.isEmpty(), qPrintable(QStringLiteral("%1 texts do not show whole").arg(walk.faults.size())));
}

FERROW_TEST_MAIN(TestWordsFit)
#include "tst_wordsfit.moc"
