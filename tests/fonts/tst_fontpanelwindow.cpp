// The font panel in the real window, with the font library on loopback: a
// text chosen on the canvas, the toolbar's font field, a card picked in the
// font window and the text drawn in that font as one undo step.
#include "canvasfixture.h"
#include "englishtexts.h"
#include "testmain.h"
#include "tooltipcheck.h"
#include "webtest.h"

#include "canvastoolbar.h"
#include "common.h"
#include "editorview.h"
#include "fonttesthelpers.h"
#include "httptestserver.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "klfontcard.h"
#include "klfontwidget.h"
#include "commonqml.h"
#include "programentry.h"
#include "klsubwinmanager.h"
#include "klpushbutton.h"
#include "qmlregistration.h"
#include "svgdocument.h"
#include "svgelement.h"
#include "svgelementshape.h"
#include "svgelementundomanager.h"
#include "svgutil.h"
#include "toolbaritem.h"
#include <QAbstractButton>
#include <QCursor>
#include <QEnterEvent>
#include <QScopeGuard>
#include <QTranslator>
#include <QBuffer>
#include <QGridLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>

using namespace FrameFixture;

class TestFontPanelWindow : public QObject
{
    Q_OBJECT

    // The grid's card when it holds one card alone.
    static Kalvo::KLFontCard* onlyCard(QGridLayout* grid)
    {
        QLayoutItem* item = grid->count() == 1 ? grid->itemAt(0) : nullptr;
        return item ? qobject_cast<Kalvo::KLFontCard*>(item->widget()) : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("api"), m_server.baseUrl());
        Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("storage"), m_server.baseUrl() + "/cos");
        Kalvo::KLAccountManager::Instance()->setAccountToken(QStringLiteral("token-abc"));
        const QJsonObject card{{"id", "77"}, {"name", "Window Serif"}, {"updateTime", "2024-06-01 12:00:00"},
                               {"wrapLineThumbnailFileUrl", "/thumb/77.png"}};
        m_server.setJsonReply("POST", "/font/app/queryPage",
                              QJsonObject{{"ok", true}, {"data", QJsonObject{{"list", QJsonArray{card}}}}});
        m_server.setJsonReply("POST", "/materialGroup/queryList", QJsonObject{{"ok", true}, {"data", QJsonArray()}});
        m_server.setJsonReply("POST", "/font/app/queryFileByFontId",
                              QJsonObject{{"ok", true},
                                          {"data", FontTest::fontRecord("77", "Window Serif", "2024-06-01 12:00:00",
                                                                        {{"Regular", "serif.ttf"}})}});
        HttpTestServer::Reply thumb;
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QBuffer buffer(&thumb.body);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        m_server.setReply("GET", "/thumb/77.png", thumb);
        HttpTestServer::Reply file;
        file.body = FontTest::serif();
        m_server.setReply("GET", "/cos/serif.ttf", file);

        WebTest::useBuiltWebFolder();
        Kalvo::registerQmlTypes();
        qApp->setQuitOnLastWindowClosed(false);
        startFrame();
    }

    void pickAFontForTheSelectedText()
    {
        // Select the text on the canvas.
        CanvasDesign shown;
        showAndSelectOnlyElement("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"300\">"
                                 "<text x=\"60\" y=\"120\" font-size=\"60\" font-family=\"DejaVu Sans\">"
                                 "Hello</text></svg>",
                                 &shown);
        if (QTest::currentTestFailed())
            return;
        const auto [view, doc, bar, text] = shown;

        // The toolbar's font field opens the font window.
        KLPushButton* fontField = bar->textItem()->fontButton();
        QTRY_VERIFY(fontField->isEnabled() && fontField->isVisible());
        QTest::mouseClick(fontField, Qt::LeftButton);
        KLFontWidget* panel = nullptr;
        QTRY_VERIFY((panel = window()->findChild<KLFontWidget*>()) && panel->isVisible());
        auto* grid = panel->findChild<QGridLayout*>("gridLayoutCardsAll");
        QVERIFY(grid);
        // The panel may lay its cards out anew while it loads (the old ones
        // deleted): the card is sought again until it shows.
        QPointer<Kalvo::KLFontCard> card;
        QTRY_VERIFY_WITH_TIMEOUT((card = onlyCard(grid)) && card->isVisible(), 10000);

        // Pick the card: the font is downloaded and put on the text in one step.
        const QString before = QString::fromStdWString(text->GetAttribute(L"font-family"));
        QVERIFY(before != QLatin1String("DejaVu Serif"));
        const int steps = doc->GetUndoManager()->count();
        QTest::mouseClick(card, Qt::LeftButton, Qt::NoModifier, QPoint(70, 40));
        QTRY_COMPARE_WITH_TIMEOUT(QString::fromStdWString(text->GetAttribute(L"font-family")),
                                  QStringLiteral("DejaVu Serif"), 20000);
        QCOMPARE(QString::fromStdWString(text->GetAttribute(L"json-font-id")), QStringLiteral("77"));
        QCOMPARE(doc->GetUndoManager()->count(), steps + 1);
        QTRY_VERIFY(!window()->isMaskLayerShown());
        QTRY_VERIFY((card = onlyCard(grid)) && card->isFontSelected());

        // While the main window shows its mask layer, losing activation keeps the panel.
        window()->showMaskLayer(true, QStringLiteral("background-color: rgba(0, 0, 0, 76);"));
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(panel, &deactivate);
        QVERIFY(panel->isVisible());
        window()->hideMaskLayer();
        QCoreApplication::sendEvent(panel, &deactivate);
        QVERIFY(!panel->isVisible());

        // One undo brings the old font back.
        panel->show();
        QTest::keyClick(panel, Qt::Key_Escape);
        QTRY_VERIFY(!panel->isVisible());
        window()->activateWindow();
        QTRY_VERIFY(window()->isActiveWindow());
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        QTRY_COMPARE(QString::fromStdWString(text->GetAttribute(L"font-family")), before);
    }

    void oneOpenPanelFollowsTheTextSelection()
    {
        design()->showFontWidget(QStringLiteral("12"), QString(), QPoint(300, 200));
        design()->showFontWidget(QStringLiteral("13"), QString(), QPoint(310, 220));
        QCOMPARE(window()->findChildren<KLFontWidget*>().size(), 1);
        auto* panel = window()->findChild<KLFontWidget*>();
        QCOMPARE(panel->currentFontId(), QStringLiteral("13"));
        QCOMPARE(panel->pos(), QPoint(304, 216));
        // a text selection reports its library font
        QMap<int, QString> attrs;
        attrs.insert(g_svgUtil.GetAttributeId(L"json-font-id"), QStringLiteral("77"));
        design()->slot_textToolbarChange(attrs, false);
        QCOMPARE(panel->currentFontId(), QStringLiteral("13"));
        design()->slot_textToolbarChange(attrs, true);
        QCOMPARE(panel->currentFontId(), QStringLiteral("77"));
        QTest::keyClick(panel, Qt::Key_Escape);
    }

    void everyTooltipOfTheFontPanelReads()
    {
        design()->showFontWidget(QStringLiteral("12"), QString(), QPoint(300, 200));
        auto* panel = window()->findChild<KLFontWidget*>();
        QVERIFY(panel);
        QTRY_VERIFY(panel->isVisible());
        QVERIFY(!TooltipCheck::widgetsWithTips().isEmpty());
        const QStringList unreadable = TooltipCheck::unreadableTips();
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QLatin1Char('\n'))));
        QTest::keyClick(panel, Qt::Key_Escape);
    }

    // A visitor who marks a favourite gets the sign-in window, and inside
    // it the reason: favourites live in the account.
    void favouriteAsAVisitorSaysWhyInsideTheSignIn()
    {
        const EnglishTexts english;
        QVERIFY(english.loaded());
        // as the program's start-up does before it builds the account window
        registerTranslatorSingleton();
        ensureCommonQmlResources();
        klSubWinManager* host = klSubWinManager::instance();
        host->initUserInfoView();
        QWindow* account = host->accountWindow();
        QVERIFY(account);
        host->hideAccountWindow();
        Kalvo::KLAccountManager::Instance()->setAccount(QString());
        Kalvo::KLAccountManager::Instance()->setLoginState(false);

        window()->showCanvasView();
        QTRY_VERIFY(design()->isVisible());
        design()->showFontWidget(QStringLiteral("12"), QString(), QPoint(300, 200));
        auto* panel = window()->findChild<KLFontWidget*>();
        QVERIFY(panel);
        QTRY_VERIFY(panel->isVisible());
        QPointer<Kalvo::KLFontCard> card;
        starTheFirstCard(panel, account, &card);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!card->isFontCollected());
        const QString why = KLFontWidget::tr("cut_FavouritesNeedSignIn");
        QTRY_COMPARE(host->lastAccountToast(), why);
        QVERIFY2(!why.contains(QLatin1String("not available")), qPrintable(why));
        QVERIFY2(why.contains(QLatin1String("log in")), qPrintable(why));
        host->hideAccountWindow();
    }

    // The toolbar's font field shows its tooltip when hovered; once it opens
    // the font panel the tooltip goes, and none shows for it while the panel
    // or the sign-in window the panel's star opened stands over the window.
    void fontFieldTooltipGoesUnderThePanelAndTheSignIn()
    {
        // as the program's start-up does before it builds the account window
        registerTranslatorSingleton();
        ensureCommonQmlResources();
        klSubWinManager* host = klSubWinManager::instance();
        host->initUserInfoView();
        QWindow* account = host->accountWindow();
        QVERIFY(account);
        host->hideAccountWindow();
        Kalvo::KLAccountManager::Instance()->setAccount(QString());
        Kalvo::KLAccountManager::Instance()->setLoginState(false);
        CanvasDesign shown;
        showAndSelectOnlyElement("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"300\">"
                                 "<text x=\"60\" y=\"120\" font-size=\"60\" font-family=\"DejaVu Sans\">"
                                 "Hello</text></svg>",
                                 &shown);
        if (QTest::currentTestFailed())
            return;
        KLPushButton* fontField = shown.bar->textItem()->fontButton();
        QTRY_VERIFY(fontField->isEnabled() && fontField->isVisible());
        const auto tip = [] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->inherits("KLToolTipWidget") && w->isVisible())
                    return true;
            }
            return false;
        };
        // the pointer comes onto the field (as a window that went from over
        // it lets the field have the pointer again)
        const auto hover = [fontField] {
            const QPoint at(5, 5);
            QEnterEvent enter(at, fontField->mapTo(fontField->window(), at), fontField->mapToGlobal(at));
            QApplication::sendEvent(fontField, &enter);
        };
        // As a user who moves the pointer onto the field again: a leave the
        // display sends late for the pointer's move ends a pending tooltip.
        const auto hoverUntilTip = [&hover, &tip] {
            for (int round = 0; round < 10; ++round) {
                hover();
                if (QTest::qWaitFor(tip, 2000))
                    return true;
            }
            return false;
        };
        QCursor::setPos(fontField->mapToGlobal(fontField->rect().center()));
        QTRY_COMPARE(QCursor::pos(), fontField->mapToGlobal(fontField->rect().center()));
        QVERIFY(hoverUntilTip());

        QTest::mouseClick(fontField, Qt::LeftButton);
        KLFontWidget* panel = nullptr;
        QTRY_VERIFY((panel = window()->findChild<KLFontWidget*>()) && panel->isVisible());
        QTRY_VERIFY(!tip());
        hover();
        QVERIFY2(!QTest::qWaitFor(tip, 1000), "a tooltip under the font panel");

        QPointer<Kalvo::KLFontCard> card;
        starTheFirstCard(panel, account, &card);
        if (QTest::currentTestFailed())
            return;
        hover();
        QVERIFY2(!QTest::qWaitFor(tip, 1000), "a tooltip over the sign-in window");
        host->hideAccountWindow();
        QTRY_VERIFY(!account->isVisible());
        // nothing stands over the window: the field has its tooltip again
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(fontField, &leave);
        QVERIFY(hoverUntilTip());
        QApplication::sendEvent(fontField, &leave);
    }

    void hidingTheWindowLetsThePanelGo()
    {
        QPointer<KLFontWidget> panel = window()->findChild<KLFontWidget*>();
        QVERIFY(panel);
        window()->hide();  // deleted the panel in the middle of hiding the children before
        QTRY_VERIFY(!panel);
        window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
    }

private:
    // A visitor's click on the first card's star: the sign-in window comes
    // in place of the font panel.
    static void starTheFirstCard(KLFontWidget* panel, QWindow* account, QPointer<Kalvo::KLFontCard>* card)
    {
        auto* grid = panel->findChild<QGridLayout*>("gridLayoutCardsAll");
        const auto firstCard = [grid]() -> Kalvo::KLFontCard* {
            QLayoutItem* item = grid->count() > 0 ? grid->itemAt(0) : nullptr;
            return item ? qobject_cast<Kalvo::KLFontCard*>(item->widget()) : nullptr;
        };
        QTRY_VERIFY_WITH_TIMEOUT((*card = firstCard()) && (*card)->isVisible(), 10000);
        auto* star = (*card)->findChild<QAbstractButton*>(QStringLiteral("btnChangeCollect"));
        QVERIFY(star);
        QTRY_VERIFY(star->isVisible());
        QTest::mouseClick(star, Qt::LeftButton);
        QTRY_VERIFY(account->isVisible());
        QVERIFY(!panel->isVisible());
    }

    HttpTestServer m_server;
};

FERROW_TEST_MAIN(TestFontPanelWindow)
#include "tst_fontpanelwindow.moc"
