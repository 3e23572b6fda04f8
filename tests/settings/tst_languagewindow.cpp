// German chosen in the settings over the program's own window, then the
// restart: the restarted copy, started as the program starts, shows its home
// page, its design tab and its settings in German: no text there is an
// English text that German words differently, and none is a key.

#include "framefixture.h"
#include "programstart.h"
#include "testenv.h"
#include "testmain.h"
#include "tscatalogue.h"
#include "visiblewidgets.h"
#include "webtest.h"

#include "applauncher.h"
#include "commonqml.h"
#include "klconfigmanager.h"
#include "kllanguagemanager.h"
#include "klqmltexttables.h"
#include "klsettingshost.h"
#include "klsubwinmanager.h"
#include "klswitchlangview.h"
#include "kluserinfoviewmgr.h"
#include "programentry.h"
#include "qmlhostwidget.h"
#include "qmlregistration.h"
#include "quickitems.h"
#include "uisignalmanager.h"
#include "windowtabbutton.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDataStream>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextDocument>
#include <QTranslator>
#include <QWebEngineView>

using namespace FrameFixture;
using namespace WebTest;

namespace {

const char* const kRestartedCopy = "FERROW_LANGUAGE_RESTARTED";

QJsonObject tableOfScript(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = file.readAll();
    const int start = text.indexOf('{');
    return QJsonDocument::fromJson(text.mid(start, text.lastIndexOf('}') - start + 1)).object();
}

// The English texts that German words differently: every message of the
// English catalogue, the QML pages' and the web pages' English tables,
// but those whose German text is the same, and any text that is also the
// German of another message.
QSet<QString> englishThatGermanChanges()
{
    QTranslator german;
    german.load(QStringLiteral(":/i18n/Plotvane_de.qm"));
    QList<QPair<QString, QString>> pairs;   // English, German
    for (const CatalogueMessage& message :
         readCatalogue(QStringLiteral(FERROW_SOURCE_DIR "/resources/i18n/Plotvane_en_US.ts")))
        pairs << qMakePair(message.translation, german.translate(message.context.toUtf8().constData(),
                                                                 message.source.toUtf8().constData()));
    const QVariantMap qmlEnglish = KLQmlTextTables().read(QStringLiteral("en")).toMap();
    const QVariantMap qmlGerman = KLQmlTextTables().read(QStringLiteral("de")).toMap();
    for (auto it = qmlEnglish.begin(); it != qmlEnglish.end(); ++it)
        pairs << qMakePair(it.value().toString(), qmlGerman.value(it.key()).toString());
    const QJsonObject webEnglish = tableOfScript(QStringLiteral(FERROW_WEBRES_DIR "/mainpage/i18n/en.js"));
    const QJsonObject webGerman = tableOfScript(QStringLiteral(FERROW_WEBRES_DIR "/mainpage/i18n/de.js"));
    for (auto it = webEnglish.begin(); it != webEnglish.end(); ++it)
        pairs << qMakePair(it.value().toString(), webGerman.value(it.key()).toString());

    QSet<QString> english;
    QSet<QString> germanTexts;
    for (const auto& pair : qAsConst(pairs)) {
        germanTexts << pair.second.trimmed();
        if (pair.first.trimmed() != pair.second.trimmed())
            english << pair.first.trimmed();
    }
    english.remove(QString());
    return english - germanTexts;
}

// What the text items show (a component's own "text" may be a key it
// translates into one of them).
void itemTexts(QQuickItem* item, QStringList& texts)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    if (item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
        texts << plainText(item->property("text").toString());
    if (item->inherits("QQuickTextField") || item->inherits("QQuickTextArea"))
        texts << item->property("placeholderText").toString();
    for (QQuickItem* child : item->childItems())
        itemTexts(child, texts);
}

// The texts of the visible widgets and QML items in the program's windows.
QStringList windowTexts()
{
    QStringList texts;
    for (QWidget* widget : visibleWidgets()) {
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts << plainText(label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            texts << edit->text() << edit->placeholderText();
        else if (auto* box = qobject_cast<QComboBox*>(widget))
            texts << box->currentText();
        else if (auto* bar = qobject_cast<QTabBar*>(widget))
            for (int i = 0; i < bar->count(); ++i)
                texts << bar->tabText(i);
        else if (auto* quick = qobject_cast<QQuickWidget*>(widget))
            itemTexts(quick->quickWindow()->contentItem(), texts);
    }
    return texts;
}

// The texts a user sees on the home page (rendered text nodes).
QStringList pageTexts()
{
    const QVariant result = js(homePage(), QStringLiteral(
        "(function () { var texts = []; var walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);"
        " while (walker.nextNode()) { var node = walker.currentNode; var parent = node.parentElement;"
        "  if (parent && parent.getClientRects().length > 0 && node.textContent.trim())"
        "   texts.push(node.textContent.trim()); }"
        " return JSON.stringify(texts); })()"));
    QStringList texts;
    for (const QJsonValue& value : QJsonDocument::fromJson(result.toString().toUtf8()).array())
        texts << value.toString();
    return texts;
}

// What is wrong with what a user sees: English left or a key, one line each.
QStringList faults(const QStringList& texts, const QSet<QString>& english)
{
    static const QRegularExpression key(QStringLiteral("\\bcut_[A-Za-z0-9_]"));
    QStringList found;
    for (const QString& text : texts) {
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            const QString shown = line.trimmed();
            if (shown.contains(key))
                found << QStringLiteral("a key: ") + shown;
            else if (english.contains(shown))
                found << QStringLiteral("English: ") + shown;
        }
    }
    found.removeDuplicates();
    return found;
}

QByteArray report(const QStringList& faults)
{
    return faults.join(QLatin1Char('\n')).toUtf8();
}

} // namespace

class TestLanguageWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void germanAfterRestart();
    // Run only as the restarted copy (FERROW_LANGUAGE_RESTARTED set).
    void restartedCopyIsGerman();

private:
    static bool isRestartedCopy() { return !qEnvironmentVariableIsEmpty(kRestartedCopy); }
    int m_restarts = 0;
};

void TestLanguageWindow::initTestCase()
{
    useBuiltWebFolder();
    qApp->setQuitOnLastWindowClosed(false);
    // the user went through the first-run guide before
    KLConfigManager::instance()->setBeginnerGuide(0);
    // As the program starts: its QML types, its language, the start-up
    // page, the root frame, then the main window.
    ProgramStart::startLanguage();
    AppLauncher::setRestartHandler([this] { ++m_restarts; });
    ProgramStart::openMainWindow();
}

void TestLanguageWindow::cleanupTestCase()
{
    AppLauncher::setRestartHandler({});
}

void TestLanguageWindow::germanAfterRestart()
{
    if (isRestartedCopy())
        QSKIP("restarted copy");
    QCOMPARE(KLLanguageManager::languageName(), QStringLiteral("en"));
    KLSettingsHost* host = KLMainFrame::instance()->userInfoMgr()->settingsHost();
    QVERIFY(host);
    design()->markDesignSaved();
    host->onSettingClicked();
    QQuickItem* languageBox = nullptr;
    QTRY_VERIFY((languageBox = host->settingDialog() && host->settingDialog()->rootObject()
                                   ? findItem(host->settingDialog()->quickView()->quickWindow()->contentItem(),
                                              QStringLiteral("languageBox"))
                                   : nullptr));
    choose(languageBox, KLSettingsHost::languageIndexOfCode(QStringLiteral("de")));
    QPointer<KLSwitchLangView> prompt = host->switchLangView();
    QVERIFY(prompt);
    QTRY_VERIFY(prompt->isVisible());
    prompt->findChild<QPushButton*>(QStringLiteral("btnRestart"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(m_restarts, 1, 15000);

    QProcess copy;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FERROW_TEST_ROOT"), TestEnv::root());
    env.insert(QString::fromLatin1(kRestartedCopy), QStringLiteral("1"));
    copy.setProcessEnvironment(env);
    copy.setProcessChannelMode(QProcess::ForwardedChannels);
    copy.start(QCoreApplication::applicationFilePath(), {QStringLiteral("restartedCopyIsGerman")});
    QVERIFY(copy.waitForFinished(180000));
    QCOMPARE(copy.exitStatus(), QProcess::NormalExit);
    QCOMPARE(copy.exitCode(), 0);
}

void TestLanguageWindow::restartedCopyIsGerman()
{
    if (!isRestartedCopy())
        QSKIP("run by germanAfterRestart");
    QCOMPARE(KLLanguageManager::languageName(), QStringLiteral("de"));
    const QSet<QString> english = englishThatGermanChanges();
    QVERIFY(english.size() > 500);

    // The home page.
    QTRY_COMPARE_WITH_TIMEOUT(js(homePage(), QStringLiteral("document.documentElement.lang")).toString(),
                              QStringLiteral("de"), 20000);
    QStringList home = pageTexts() + windowTexts();
    QVERIFY2(faults(home, english).isEmpty(), report(faults(home, english)));
    QVERIFY2(home.contains(QStringLiteral("Neues Design")), report(home));

    // The design tab of a new design.
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"new\"]")));
    QTRY_VERIFY_WITH_TIMEOUT(design()->isVisible(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(js(homePage(), QStringLiteral("!document.querySelector('section.tools').hidden")).toBool(),
                             10000);
    const QStringList designTab = pageTexts() + windowTexts();
    QVERIFY2(faults(designTab, english).isEmpty(), report(faults(designTab, english)));
    QVERIFY2(designTab.contains(QStringLiteral("Ebenen")), report(designTab));
    // the upper bar's Make button holds its longer word
    QQuickItem* make = nullptr;
    for (QQuickWidget* quick : window()->findChildren<QQuickWidget*>()) {
        if (!make && quick->isVisible())
            make = findItem(quick->quickWindow()->contentItem(), QStringLiteral("makeButton"));
    }
    QVERIFY(make);
    QQuickItem* makeTitle = findItem(make, QStringLiteral("title"));
    QVERIFY(makeTitle);
    const qreal titleWidth = makeTitle->property("contentWidth").toReal();
    QVERIFY2(titleWidth > 0 && titleWidth <= make->width(),
             qPrintable(QStringLiteral("a title %1 wide on a button %2 wide").arg(titleWidth).arg(make->width())));

    // The settings, every page of the dialog.
    KLSettingsHost* host = KLMainFrame::instance()->userInfoMgr()->settingsHost();
    host->onSettingClicked();
    QTRY_VERIFY_WITH_TIMEOUT(host->settingDialog() && host->settingDialog()->rootObject()
                                 && host->settingDialog()->isVisible(), 10000);
    QStringList settings;
    for (int page = 0; page < 6; ++page) {
        QVERIFY(QMetaObject::invokeMethod(host->settingDialog()->rootObject(), "navigate", Q_ARG(QVariant, page)));
        settings << windowTexts();
    }
    QVERIFY2(faults(settings, english).isEmpty(), report(faults(settings, english)));
    QVERIFY2(settings.contains(QStringLiteral("Einstellungen")), report(settings));
    QVERIFY2(settings.contains(QStringLiteral("Deutsch")), report(settings));
    host->destroySettingDialog();

    // The sign-in window of the tab's "Anmelden": German, and its longer
    // words keep the page centred in the window.
    auto* account = qobject_cast<QQuickWindow*>(klSubWinManager::instance()->accountWindow());
    QVERIFY(account);
    account->hide();
    QTest::mouseClick(window()->tabButton(6), Qt::LeftButton);
    QTRY_VERIFY(account->isVisible());
    QStringList signIn;
    itemTexts(account->contentItem(), signIn);
    QVERIFY2(faults(signIn, english).isEmpty(), report(faults(signIn, english)));
    QVERIFY2(signIn.contains(QStringLiteral("Konto erstellen")), report(signIn));
    QQuickItem* logo = findItem(account->contentItem(), QStringLiteral("logo"));
    QVERIFY(logo);
    const qreal logoCentre = logo->mapToScene(QPointF(logo->width() / 2, 0)).x();
    QVERIFY2(qAbs(logoCentre - account->width() / 2.0) <= 2,
             qPrintable(QStringLiteral("logo centre %1 in a window %2 wide").arg(logoCentre).arg(account->width())));
    account->hide();
}

FERROW_TEST_MAIN(TestLanguageWindow)
#include "tst_languagewindow.moc"
