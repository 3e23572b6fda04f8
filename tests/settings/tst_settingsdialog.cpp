/*
 * Loads SettingDialog.qml into a KLQuickWidget with a real KLSetting as the context property
 * SettingModel. Changes made in the model are checked in the items shown, and clicks and keys in
 * what the model reports. init() starts with a disconnected device and a new model; a test sets
 * its starting state, then calls open() and looks items up by name through find(). States reached
 * through bindings, loaders or timers are polled with the QTRY macros. cleanup() deletes the
 * widget before the model, since the QML still refers to the model.
 */
#include "cglobalnotifycenter.h"
#include "common.h"
#include "klconfigmanager.h"
#include "commonqml.h"
#include "klsetting.h"
#include "materialmodel.h"
#include "toolconfig.h"
#include "klsettingshost.h"
#include "qmlhostwidget.h"
#include "qmlregistration.h"
#include "quickitems.h"
#include "fixtures.h"
#include "logcapture.h"
#include "testmain.h"
#include "uisignalmanager.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QElapsedTimer>
#include <QFont>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTranslator>
#include <QTemporaryDir>
#include <cmath>
#include <memory>

namespace {

// The type name follows from the series: M814 for "Nova Notch Max" and M916 for anything else. A
// series such as "Someone Else" is thus of no known family although its type name is that of the
// T8.
void useDevice(const QString& series, bool connected)
{
    Kalvo::KL_DEVICE_DATA device;
    device.series = series;
    device.typeName = series == "Nova Notch Max" ? "M814" : "M916";
    device.connected = connected;
    Common::Instance()->setCurrentDeviceData(device);
}

// A 400 x 200 picture of eight 50 px stripes of their own hue, the lower
// half of each darker.
QColor stripeColour(double x, double y)
{
    // x = 112 lies in stripe int(112 / 50) = 2 and gets hue 80. The eight stripes reach hue 280,
    // within the range of fromHsv. The coordinates are doubles because a zoomed picture is sampled
    // between its pixels.
    return QColor::fromHsv(int(x / 50) * 40, 255, y < 100 ? 255 : 120);
}

// Painted with the same function that later gives the expected colours, so picture and expectation
// cannot drift apart.
QImage stripes()
{
    QImage image(400, 200, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, stripeColour(x, y));
    }
    return image;
}

} // namespace

// The settings dialog's QML in the host's widget, on a real display.
class TestSettingsDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void loadsWithoutErrors();
    void machineEntryFollowsSeriesAndConnection();
    void blocksByFamily_data();
    void blocksByFamily();
    void outlineFieldClampsAndSavesLater();
    void outlineOffsetInTheChosenUnit();
    void calibrationButtonNeedsTheCard();
    void languageChoiceOpensThePrompt();
    void uploadPageReportsAndChanges();
    void visitorCannotChooseTheCloud();
    void accountPageFollowsSignIn();
    void nicknameLimitsAndPaste();
    void deletionNeedsTheTick();
    void materialsSkeletonAndGuide();
    void builtInMaterialsInTheLanguage_data();
    void builtInMaterialsInTheLanguage();
    void editorSaveAndPenIndex();
    void editorWithEveryToolRemoved();
    void materialPagesFromAWebPageClose();
    void materialEntryReclickReloads();
    void leavingALibraryMaterial_data();
    void leavingALibraryMaterial();
    void avatarCropperExportsTheSquareUnderTheGuide_data();
    void avatarCropperExportsTheSquareUnderTheGuide();
    void toastLooksOfSuccessAndFailure_data();
    void toastLooksOfSuccessAndFailure();
    void emptyPaperSizeBoxSaysWhy();
    void emptyToolTypeBoxSaysWhy();
    void toolTypeListClosesOnAClickElsewhereWhereTheProgramShowsIt();

private:
    void clickCentre(QQuickItem* item);
    QString toastText();
    // The dialog, as a window of its own or, with a host, as the settings
    // host shows it: a child widget over the window's content.
    void open(QWidget* host = nullptr);
    QQuickItem* find(const char* name) const;
    bool entryShown(int index) const;

    std::unique_ptr<KLSetting> m_setting;
    // A bare pointer, deleted by cleanup(). A test that opens the dialog inside a host widget sets
    // it to null before it ends, since the host then deletes it.
    KLQuickWidget* m_widget = nullptr;
    // What the QML engine warned of since init(), printed when a check of the dialog fails.
    QStringList m_warnings;
};

void TestSettingsDialog::initTestCase()
{
    // Types and resources have to be there before the first QML is loaded. The locale is fixed to
    // English because the tests compare English texts.
    Kalvo::registerQmlTypes();
    ensureCommonQmlResources();
    UISignalManager::instance()->setLocale(QStringLiteral("en"));
}

void TestSettingsDialog::init()
{
    // Set before the model is built, so that no test starts with the machine of the one before.
    useDevice("Flint Notch Mini", false);
    m_setting = std::make_unique<KLSetting>();
    m_warnings.clear();
}

void TestSettingsDialog::cleanup()
{
    // The widget goes first: its QML is bound to the model and must not outlive it. Deleting a
    // null pointer does nothing, which covers tests that never opened the dialog or whose host has
    // deleted it.
    delete m_widget;
    m_widget = nullptr;
    m_setting.reset();
}

void TestSettingsDialog::open(QWidget* host)
{
    m_widget = new KLQuickWidget(host, true, false);
    // Connected before setSource(), or the warnings issued during loading would be lost.
    connect(m_widget->engine(), &QQmlEngine::warnings, this, [this](const QList<QQmlError>& errors) {
        for (const QQmlError& error : errors)
            m_warnings << error.toString();
    });
    // Also before setSource(): the bindings look SettingModel up when they are first evaluated.
    m_widget->setContextProperty(QStringLiteral("SettingModel"), m_setting.get());
    m_widget->setSource(QUrl(QStringLiteral("qrc:/ui/qml/Settings/SettingDialog.qml")));
    if (host)
        m_widget->setGeometry(0, 0, host->width(), host->height());
    else
        m_widget->resize(800, 640);
    m_widget->show();
    // A child widget has no window of its own to be exposed, so with a host the host is waited
    // for.
    QVERIFY(QTest::qWaitForWindowExposed(host ? host : m_widget));
    // There is no root object when the QML could not be loaded; the collected warnings then say
    // why.
    QVERIFY2(m_widget->rootObject(), qPrintable(m_warnings.join('\n')));
}

// Returns null when there is no such item, which tests use to show that a page or card does not
// exist, as opposed to being hidden.
QQuickItem* TestSettingsDialog::find(const char* name) const
{
    // popups live in the window's overlay, outside the root item
    return findItem(m_widget->quickView()->quickWindow()->contentItem(), QLatin1String(name));
}

bool TestSettingsDialog::entryShown(int index) const
{
    // The temporary byte array lives until the end of this statement, so the pointer stays valid
    // during the lookup.
    QQuickItem* entry = find(QByteArray("nav_" + QByteArray::number(index)).constData());
    // An entry may be hidden by its visibility or by shrinking to height 0, so both are looked at.
    return entry && entry->isVisible() && entry->height() > 0;
}

void TestSettingsDialog::loadsWithoutErrors()
{
    open();
    for (int i = 0; i < 6; ++i)
        QTRY_VERIFY2(entryShown(i), qPrintable(QString::number(i)));
    // Entry 6 is the machine page. init() has set a T8 that is not connected, so it has to be
    // hidden.
    QVERIFY(!entryShown(6));
    QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join('\n')));
    QCOMPARE(find("titleText")->property("text").toString(), QString("Settings"));
}

void TestSettingsDialog::machineEntryFollowsSeriesAndConnection()
{
    // Two conditions are changed one at a time: the entry needs a T7 series and a connection. The
    // device is changed in Common first and in the model second, because it is the model that
    // notifies the QML, which then has to find the new device.
    useDevice("Nova Notch Max", true);
    m_setting->initSettingData({{"connect", true}, {"curMachine", "Nova Notch Max"}});
    open();
    QTRY_VERIFY(entryShown(6));
    useDevice("Nova Notch Max", false);
    m_setting->setConnected(false);
    QTRY_VERIFY(!entryShown(6));
    useDevice("Nova Notch Max", true);
    m_setting->setConnected(true);
    QTRY_VERIFY(entryShown(6));
    useDevice("Flint Notch Mini", true);
    m_setting->setCurMachineSeries("Flint Notch Mini");
    QTRY_VERIFY(!entryShown(6));
    // The signal shows the entry even for the T8 set above, so the entry follows it and not just
    // the series and the connection.
    emit m_setting->setPageVisibility(6, 1);
    QTRY_VERIFY(entryShown(6));
}

void TestSettingsDialog::blocksByFamily_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<bool>("outline");
    QTest::addColumn<bool>("printSize");
    // The outline block belongs to the T7 alone, the size box to both known families. An unknown
    // series shows neither.
    QTest::newRow("T7") << "Nova Notch Max" << true << true;
    QTest::newRow("T8") << "Flint Notch Mini" << false << true;
    QTest::newRow("unknown family") << "Someone Else" << false << false;
}

void TestSettingsDialog::blocksByFamily()
{
    QFETCH(QString, series);
    QFETCH(bool, outline);
    QFETCH(bool, printSize);
    useDevice(series, false);
    m_setting->setCurMachineSeries(series);
    open();
    QTRY_COMPARE(find("outlineBlock")->isVisible(), outline);
    QCOMPARE(find("cuttingSizeBox")->isVisible(), printSize);
}

void TestSettingsDialog::outlineFieldClampsAndSavesLater()
{
    useDevice("Nova Notch Max", false);
    m_setting->setCurMachineSeries("Nova Notch Max");
    open();
    QQuickItem* field = find("outlineField");
    QTRY_VERIFY(field->isVisible());
    QSignalSpy saved(m_setting.get(), &KLSetting::externalOutlineMarginValueChanged);
    // Key events reach the field only in an active window with the focus in the quick view and
    // then in the field itself, so each of these is secured in turn.
    m_widget->activateWindow();
    m_widget->quickView()->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(m_widget));
    field->forceActiveFocus();
    QTRY_VERIFY(field->hasActiveFocus());
    // Selecting everything first makes the 7 replace the old value instead of being added to it.
    QTest::keyClick(m_widget->quickView(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(m_widget->quickView(), "7");
    // The range is -4 to 4, so a typed 7 becomes 4 at once, in the field and on the slider.
    QCOMPARE(field->property("text").toString(), QString("4"));
    QCOMPARE(find("outlineSlider")->property("value").toInt(), 4);
    // nothing saved before the 500 ms pause
    QCOMPARE(saved.size(), 0);
    QVERIFY(saved.wait(2000));
    QCOMPARE(m_setting->externalOutlineMarginValue(), 4);
    QCOMPARE(find("outlineSlider")->property("to").toInt(), 4);
    QCOMPARE(find("outlineSlider")->property("from").toInt(), -4);
}

// The outline offset is kept in millimetres; in inch mode the inch value
// follows, and the slider's two ends say which way the outline moves.
void TestSettingsDialog::outlineOffsetInTheChosenUnit()
{
    useDevice("Nova Notch Max", false);
    m_setting->setCurMachineSeries("Nova Notch Max");
    m_setting->setUnitIndex(1);
    open();
    QQuickItem* unit = nullptr;
    // The item is looked up again at each poll, because it may not exist yet when the dialog
    // opens.
    QTRY_VERIFY((unit = find("outlineUnit")) && unit->isVisible());
    QCOMPARE(find("outlineInward")->property("text").toString(), QStringLiteral("Inward"));
    QCOMPARE(find("outlineOutward")->property("text").toString(), QStringLiteral("Outward"));
    // The function is defined in QML, where parameters have no fixed type, so the argument has to
    // be passed as a QVariant.
    QMetaObject::invokeMethod(find("generalPage"), "setOutlineByUser",
                              Q_ARG(QVariant, 2));
    // 2 mm divided by 25.4 is 0.0787 inch, shown rounded as 0.08.
    QTRY_COMPARE(unit->property("text").toString(), QStringLiteral("mm (0.08 in)"));
    m_setting->setUnitIndex(0);
    QTRY_COMPARE(unit->property("text").toString(), QStringLiteral("mm"));
}

void TestSettingsDialog::calibrationButtonNeedsTheCard()
{
    m_setting->setCurMachineSeries("Flint Notch Mini");
    open();
    QMetaObject::invokeMethod(m_widget->rootObject(), "navigate", Q_ARG(QVariant, 2));
    QQuickItem* button = find("startCalibration");
    QQuickItem* card = find("calibrationCard");
    QTRY_VERIFY(button->isVisible());
    QVERIFY(!button->property("canStart").toBool());
    QSignalSpy started(m_setting.get(), &KLSetting::showMachineCalibration);
    // The same point is clicked before and after the card is chosen, so only the choice can make
    // the difference between no signal and one.
    const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
    QTest::mouseClick(m_widget->quickView(), Qt::LeftButton, {}, centre.toPoint());
    QCOMPARE(started.size(), 0);
    const QPointF cardCentre = card->mapToScene(QPointF(card->width() / 2, card->height() / 2));
    QTest::mouseClick(m_widget->quickView(), Qt::LeftButton, {}, cardCentre.toPoint());
    QTRY_VERIFY(button->property("canStart").toBool());
    QTest::mouseClick(m_widget->quickView(), Qt::LeftButton, {}, centre.toPoint());
    QCOMPARE(started.size(), 1);
    // The argument is compared with 2, so the signal has to carry the right value and not merely
    // be sent.
    QCOMPARE(started.at(0).at(0).toInt(), 2);
    // leaving the page and coming back clears the choice
    QMetaObject::invokeMethod(m_widget->rootObject(), "navigate", Q_ARG(QVariant, 1));
    QMetaObject::invokeMethod(m_widget->rootObject(), "navigate", Q_ARG(QVariant, 2));
    // The page stays loaded when another one is shown, so the button pointer is still usable and
    // the choice has to be cleared explicitly.
    QVERIFY(!button->property("canStart").toBool());
}

void TestSettingsDialog::languageChoiceOpensThePrompt()
{
    // The host is what answers setLanguage with the prompt. It is created before the dialog and is
    // destroyed at the end of the test, before cleanup() takes the model away.
    KLSettingsHost host(m_setting.get());
    m_setting->initSettingData({{"languageIndex", 1}});
    open();
    QQuickItem* box = find("languageBox");
    QTRY_COMPARE(box->property("currentIndex").toInt(), 1);
    QSignalSpy asked(m_setting.get(), &KLSetting::setLanguage);
    // A combo box emits activated() only for a choice made by the user. Setting the index from
    // code does not, so the signal is invoked by hand afterwards.
    box->setProperty("currentIndex", 6);
    QMetaObject::invokeMethod(box, "activated", Q_ARG(int, 6));
    QCOMPARE(asked.size(), 1);
    QVERIFY(host.switchLangView());
    // closing the prompt without a restart puts the old choice back
    host.switchLangView()->close();
    QTRY_COMPARE(box->property("currentIndex").toInt(), 1);
    // -1 means that no language change is waiting, so a later restart would not apply the choice
    // that was dropped.
    QCOMPARE(host.pendingLanguageIndex(), -1);
}

void TestSettingsDialog::uploadPageReportsAndChanges()
{
    m_setting->setLoggedIn(true);
    m_setting->setUploadIndex(1);
    QSignalSpy notices(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_uploadSetChange);
    open();
    // Opening the dialog reports the stored choice once, without any click. The click below
    // therefore gives the second notice, not the first.
    QTRY_COMPARE(notices.size(), 1);
    QCOMPARE(notices.at(0).at(0).toInt(), 1);
    QMetaObject::invokeMethod(m_widget->rootObject(), "navigate", Q_ARG(QVariant, 4));
    QQuickItem* device = find("upload_0");
    QVERIFY(device);
    // Clicked 10 px from the left edge and not in the middle, since the item may be wider than its
    // mark and text.
    const QPointF centre = device->mapToScene(QPointF(10, device->height() / 2));
    QTest::mouseClick(m_widget->quickView(), Qt::LeftButton, {}, centre.toPoint());
    QTRY_COMPARE(notices.size(), 2);
    QCOMPARE(notices.at(1).at(0).toInt(), 0);
    QCOMPARE(m_setting->uploadIndex(), 0);
    // The choice has to reach the configuration as well as the model, or it would be gone with the
    // model.
    QCOMPARE(Kalvo::KLConfigManager::instance()->uploadSetting(), 0);
    m_setting->setLoggedIn(false);
}

// A visitor has no cloud: "In the cloud" cannot be chosen, a note says why,
// and a stored cloud choice shows as "On this computer".
void TestSettingsDialog::visitorCannotChooseTheCloud()
{
    m_setting->setLoggedIn(false);
    m_setting->setUploadIndex(1);
    open();
    QMetaObject::invokeMethod(m_widget->rootObject(), "navigate", Q_ARG(QVariant, 4));
    QQuickItem* cloud = nullptr;
    QTRY_VERIFY((cloud = find("upload_1")) && cloud->isVisible());
    QVERIFY(!cloud->isEnabled());
    // The model was given 1, yet the page has to show the local choice as the selected one.
    QTRY_VERIFY(find("upload_0")->property("checked").toBool());
    QQuickItem* note = find("cloudNeedsSignIn");
    QVERIFY(note && note->isVisible());
    QCOMPARE(note->property("text").toString(), QStringLiteral("Sign in to keep images in the cloud."));
    clickCentre(cloud);
    // A click that should do nothing leaves nothing to poll for, so a short wait gives a wrong
    // change time to appear.
    QTest::qWait(50);
    QVERIFY(!cloud->property("checked").toBool());
    // The model itself has to give 0, so the stored cloud choice is replaced for a visitor and not
    // merely shown differently.
    QCOMPARE(m_setting->uploadIndex(), 0);
}

void TestSettingsDialog::accountPageFollowsSignIn()
{
    m_setting->setLoggedIn(false);
    open();
    QTRY_VERIFY(find("loginNow"));
    // The two forms of the account page exist in turn: the other one is not in the item tree at
    // all, so find() returns null.
    QVERIFY(!find("nickTextbox"));
    m_setting->setLoggedIn(true);
    QTRY_VERIFY(find("nickTextbox"));
    QVERIFY(!find("loginNow"));
    // Checked after the switch, because bindings of the page just removed could warn while the
    // login flag changes.
    QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join('\n')));
}

void TestSettingsDialog::nicknameLimitsAndPaste()
{
    m_setting->setLoggedIn(true);
    m_setting->setName("Maker");
    open();
    QQuickItem* box = nullptr;
    QTRY_VERIFY((box = find("nickTextbox")));
    box->setProperty("editing", true);
    QQuickItem* field = find("nicknameField");
    QVERIFY(field);
    // a pasted long name is cut to 21 characters, which cannot be confirmed
    QMetaObject::invokeMethod(field, "insert", Q_ARG(int, 0), Q_ARG(QString, QString(30, 'n')));
    QCOMPARE(field->property("text").toString().size(), 21);
    QVERIFY(!box->property("canConfirm").toBool());
    QTRY_VERIFY(find("nicknamePrompt")->isVisible());
    field->setProperty("text", QString(20, 'n'));
    QVERIFY(box->property("canConfirm").toBool());
    QVERIFY(!find("nicknamePrompt")->isVisible());
    field->setProperty("text", QString());
    QVERIFY(!box->property("canConfirm").toBool());
    QVERIFY(find("nicknamePrompt")->isVisible());
}

void TestSettingsDialog::deletionNeedsTheTick()
{
    m_setting->setLoggedIn(true);
    open();
    QMetaObject::invokeMethod(m_widget->rootObject(), "navigate", Q_ARG(QVariant, 0));
    QQuickItem* remove = nullptr;
    QTRY_VERIFY((remove = find("deleteAccount")));
    const QPointF centre = remove->mapToScene(QPointF(remove->width() / 2, remove->height() / 2));
    QTest::mouseClick(m_widget->quickView(), Qt::LeftButton, {}, centre.toPoint());
    // The dialog that asks for confirmation is created by a loader on the first click, so its
    // button can be looked up only after that.
    QTRY_VERIFY(find("cancellationLoader")->property("active").toBool());
    QQuickItem* ok = nullptr;
    QTRY_VERIFY((ok = find("cancellationOk")));
    QVERIFY(!ok->isEnabled());
    // Set as a property instead of by a click: the test is about the button following the tick.
    find("cancellationUnderstood")->setProperty("checked", true);
    QVERIFY(ok->isEnabled());
}

void TestSettingsDialog::materialsSkeletonAndGuide()
{
    open();
    QMetaObject::invokeMethod(m_widget->rootObject(), "navigate", Q_ARG(QVariant, 5));
    QQuickItem* skeleton = find("loadingSkeleton");
    QQuickItem* guide = find("customGuide");
    QVERIFY(skeleton && guide);
    m_setting->setConsumablesListLoading(true);
    QTRY_VERIFY(skeleton->isVisible());
    QElapsedTimer clock;
    clock.start();
    // a list that arrives at once still shows the skeleton for 300 ms
    m_setting->setConsumablesListLoading(false);
    QVERIFY(skeleton->isVisible());
    QTRY_VERIFY(!skeleton->isVisible());
    // The clock starts just before loading ends. The bound is 250 and not 300 because a coarse Qt
    // timer may fire a few per cent early.
    QVERIFY(clock.elapsed() >= 250);
    QVERIFY(guide->isVisible());
}

void TestSettingsDialog::builtInMaterialsInTheLanguage_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<QStringList>("names");
    // An empty catalogue name means that no translator is installed and the source texts show.
    // Headings and names are listed in the order the page has them from top to bottom.
    QTest::newRow("English") << QString() << QStringList{"Card", "Vinyl", "Paper"}
                             << QStringList{"Card stock", "Vinyl", "Copy paper"};
    QTest::newRow("German") << QStringLiteral(":/i18n/Plotvane_de.qm") << QStringList{"Karton", "Vinyl", "Papier"}
                            << QStringList{"Karton", "Vinyl", "Kopierpapier"};
    QTest::newRow("French") << QStringLiteral(":/i18n/Plotvane_fr.qm")
                            << QStringList{"Carton", "Vinyle", "Papier"}
                            << QStringList{"Papier cartonné", "Vinyle", "Papier d'imprimante"};
}

// Without a library service the materials page lists the program's own
// materials: each type under one heading, names and headings in the
// program's language, the rows' names read without a binding warning.
void TestSettingsDialog::builtInMaterialsInTheLanguage()
{
    QFETCH(QString, catalogue);
    QFETCH(QStringList, headings);
    QFETCH(QStringList, names);
    QTranslator translator;
    if (!catalogue.isEmpty()) {
        QVERIFY(translator.load(catalogue));
        // Installed before the dialog is opened, so that its texts are evaluated in this language
        // from the start.
        QCoreApplication::installTranslator(&translator);
    }
    // An empty host makes the page use the program's own materials. The old host is remembered
    // because the configuration is a singleton, and it is put back below.
    const QString host = Kalvo::KLConfigManager::instance()->host(QStringLiteral("api"));
    Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("api"), QString());
    // Capturing begins before the dialog is loaded, so that warnings from the first evaluation of
    // the bindings are included.
    LogCapture log;
    open();
    QSignalSpy shown(m_setting.get(), &KLSetting::materialTypeModelChanged);
    QMetaObject::invokeMethod(m_widget->rootObject(), "navigate", Q_ARG(QVariant, 5));
    const auto texts = [this](const char* prefix) {
        // top to bottom as the page shows them
        QList<QQuickItem*> items = allVisible(m_widget->quickView()->quickWindow()->contentItem(), QLatin1String(prefix));
        // The items are sorted by their height in the scene, as the order of the item tree need
        // not be the order on the page.
        std::sort(items.begin(), items.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
        });
        QStringList found;
        for (QQuickItem* item : items)
            found << item->property("text").toString();
        return found;
    };
    // The lambda collects the texts again at each poll, so rows created late are found.
    QTRY_COMPARE(texts("materialHeading"), headings);
    QTRY_COMPARE(texts("materialName"), names);
    Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("api"), host);
    QCoreApplication::removeTranslator(&translator);
    // Qt prints this phrase when a binding reads a property that has no change signal. Such a name
    // would stay as it was when the data behind it changes.
    QVERIFY2(!log.contains(QStringLiteral("non-NOTIFYable")), qPrintable(log.lineWith(QStringLiteral("NOTIFY"))));
}

void TestSettingsDialog::editorSaveAndPenIndex()
{
    open();
    // The tools have to be loaded before the page is shown, because the page offers them for
    // selection.
    m_setting->getCuttingTools();
    QVERIFY(!m_setting->currentToolConfigs().isEmpty());
    m_widget->rootObject()->setProperty("currentPageIndex", 1);
    QQuickItem* save = nullptr;
    QTRY_VERIFY((save = find("saveMaterial")));
    // The editor itself has no name to look for. The search climbs from the Save button to the
    // first parent that has an addMode property; isValid() tells a property that is false from one
    // that does not exist.
    QQuickItem* editor = save;
    while (editor && !editor->property("addMode").isValid())
        editor = editor->parentItem();
    QVERIFY(editor);
    QVERIFY(editor->property("addMode").toBool());
    QVERIFY(!save->property("canSave").toBool());
    QQuickItem* kinds = find("toolKinds");
    QMetaObject::invokeMethod(kinds, "toggle", Q_ARG(QVariant, 0));   // the blade
    // Both a tool and a name are needed: with the blade but no name, Save stays off.
    QVERIFY(!save->property("canSave").toBool());                      // no name yet
    find("materialName")->setProperty("text", "Felt");
    QVERIFY(save->property("canSave").toBool());
    QVariant pen;
    QMetaObject::invokeMethod(editor, "getPenIndex", Q_RETURN_ARG(QVariant, pen));
    // 0 means that no pen is chosen. With the blade chosen first and the pen second, the pen index
    // is 2, so it is not a position counted from 0.
    QCOMPARE(pen.toInt(), 0);
    QMetaObject::invokeMethod(kinds, "toggle", Q_ARG(QVariant, 1));   // the pen
    QMetaObject::invokeMethod(editor, "getPenIndex", Q_RETURN_ARG(QVariant, pen));
    QCOMPARE(pen.toInt(), 2);
    // saved: the dialog goes back to the main view with the material first
    QSignalSpy saved(m_setting.get(), &KLSetting::uploadCustomMaterialsResult);
    QMetaObject::invokeMethod(editor, "saveConsumables");
    QCOMPARE(saved.size(), 1);
    QVERIFY(saved.at(0).at(0).toBool());
    QTRY_COMPARE(m_widget->rootObject()->property("currentPageIndex").toInt(), 0);
    QCOMPARE(m_setting->customMaterList().first().localizedName, QString("Felt"));
}

// Editing a custom material, removing its only tool disables Save; going
// back then leaves without the save prompt and nothing is saved.
void TestSettingsDialog::editorWithEveryToolRemoved()
{
    m_setting->getCuttingTools();
    const QJsonObject json{
        {"id", 11}, {"localizedName", "My felt"}, {"materialTypeId", -29},
        {"supportKnifeConfigList", QJsonArray{QJsonObject{{"knifeName", "cut_fine_blade"}, {"defaultCutPressure", 100},
                                                          {"minCutPressure", 10}, {"maxCutPressure", 400},
                                                          {"defaultSpeed", 50}, {"minSpeed", 10}, {"maxSpeed", 85},
                                                          {"defaultCutTimes", 1}}}}};
    // The test owns this material, as it is created without a parent. The model gets only the bare
    // pointer, for the stored and for the edited material alike.
    std::unique_ptr<MaterialModel> material(MaterialModel::fromJson(json, nullptr));
    m_setting->setCurrentEditingmodel(material.get());
    m_setting->setCurrentEditingmodelUi(material.get());
    open();
    QSignalSpy closes(m_setting.get(), &KLSetting::closeSettingDialog);
    QSignalSpy saved(m_setting.get(), &KLSetting::uploadCustomMaterialsResult);
    // Type 0 with mode 1, a custom material to edit, leads to page 2. Page 1 is for a new material
    // and page 3 for one from the library.
    emit m_setting->openConsumablesPage(0, 1);
    QTRY_COMPARE(m_widget->rootObject()->property("currentPageIndex").toInt(), 2);
    QQuickItem* save = nullptr;
    QTRY_VERIFY((save = find("saveMaterial")));
    QQuickItem* remove = nullptr;
    QTRY_VERIFY((remove = find("deleteMaterial")) && remove->isVisible());   // the edit mode
    QTRY_VERIFY(save->property("canSave").toBool());
    QQuickItem* cardDelete = nullptr;
    QTRY_VERIFY((cardDelete = find("deleteButton")) && cardDelete->isVisible());
    // the card's place is known once the page is drawn
    QSignalSpy drawn(m_widget->quickView()->quickWindow(), &QQuickWindow::afterRendering);
    // A frame is requested explicitly, because nothing would be drawn and the wait would time out
    // if the page had no reason to repaint.
    m_widget->quickView()->quickWindow()->update();
    QVERIFY(drawn.wait());
    QTest::mouseClick(m_widget->quickView(), Qt::LeftButton, Qt::NoModifier,
                      cardDelete->mapToScene(QPointF(cardDelete->width() / 2, cardDelete->height() / 2)).toPoint());
    QTRY_VERIFY(!save->property("canSave").toBool());
    // Each tool has a card with its own delete button, so finding none proves that the last card
    // is gone.
    QVERIFY(!find("deleteButton"));   // no card left
    // The material does differ from the stored one here, but with Save off there is nothing that
    // could be saved, so going back must not ask.
    QMetaObject::invokeMethod(m_widget->rootObject(), "backPreviousPage");
    QTRY_COMPARE(closes.size(), 1);
    QVERIFY(!find("materialPrompt")->property("active").toBool());
    QCOMPARE(saved.size(), 0);
}

void TestSettingsDialog::materialPagesFromAWebPageClose()
{
    open();
    QSignalSpy closes(m_setting.get(), &KLSetting::closeSettingDialog);
    // An empty object with type 0 opens the page for a new material directly, without the main
    // view before it. That is what normallyOpen being false stands for, and why going back closes
    // the dialog instead of showing page 0.
    m_setting->openSettingPage(QStringLiteral("{}"), 0);
    QTRY_COMPARE(m_widget->rootObject()->property("currentPageIndex").toInt(), 1);
    QVERIFY(!m_widget->rootObject()->property("normallyOpen").toBool());
    // nothing to save: going back leaves at once, and closes the dialog
    QMetaObject::invokeMethod(m_widget->rootObject(), "backPreviousPage");
    QTRY_COMPARE(closes.size(), 1);
}

void TestSettingsDialog::materialEntryReclickReloads()
{
    open();
    QSignalSpy reloads(m_setting.get(), &KLSetting::materialTypeModelChanged);
    QMetaObject::invokeMethod(m_widget->rootObject(), "navigate", Q_ARG(QVariant, 5));
    // One visit may reload more than once, so the counts are compared with each other and not with
    // fixed numbers.
    const int first = reloads.size();
    QVERIFY(first > 0);
    QMetaObject::invokeMethod(m_widget->rootObject(), "navigate", Q_ARG(QVariant, 5));
    QVERIFY(reloads.size() > first);
    const int second = reloads.size();
    // Only the materials entry reloads on a second click. Entry 1 is clicked twice as the
    // counter-example and must add nothing.
    QMetaObject::invokeMethod(m_widget->rootObject(), "navigate", Q_ARG(QVariant, 1));
    QMetaObject::invokeMethod(m_widget->rootObject(), "navigate", Q_ARG(QVariant, 1));
    QCOMPARE(reloads.size(), second);
}

void TestSettingsDialog::leavingALibraryMaterial_data()
{
    QTest::addColumn<bool>("changed");
    QTest::newRow("unchanged leaves") << false;
    QTest::newRow("changed asks") << true;
}

void TestSettingsDialog::leavingALibraryMaterial()
{
    QFETCH(bool, changed);
    const QJsonObject json{
        {"id", 7}, {"localizedName", "Cardstock"}, {"materialTypeId", 3},
        {"supportKnifeConfigList", QJsonArray{QJsonObject{{"knifeName", "cut_fine_blade"}, {"defaultCutPressure", 100},
                                                          {"minCutPressure", 10}, {"maxCutPressure", 400},
                                                          {"defaultSpeed", 50}, {"minSpeed", 10}, {"maxSpeed", 85},
                                                          {"defaultCutTimes", 1}}}},
        {"supportPaintingBrushConfig", QJsonObject{{"defaultCutPressure", 80}, {"minCutPressure", 10},
                                                   {"maxCutPressure", 400}}}};
    std::unique_ptr<MaterialModel> material(MaterialModel::fromJson(json, nullptr));
    m_setting->setCurrentEditingmodel(material.get());
    m_setting->setCurrentEditingmodelUi(material.get());
    open();
    QSignalSpy closes(m_setting.get(), &KLSetting::closeSettingDialog);
    // Type 1 with mode 1 leads to page 3, the one for a library material.
    emit m_setting->openConsumablesPage(1, 1);
    QTRY_COMPARE(m_widget->rootObject()->property("currentPageIndex").toInt(), 3);
    QTRY_VERIFY(find("saveLibraryMaterial"));
    // An offset on the first tool's pressure is enough to count as a change, with no field of the
    // page touched.
    if (changed)
        m_setting->currentEditingmodelUi()->tools().first()->setCutPressureOffset(10);
    QMetaObject::invokeMethod(m_widget->rootObject(), "backPreviousPage");
    if (changed) {
        QTRY_VERIFY(find("savePrompt")->property("active").toBool());
        // The prompt alone does not close the dialog; that has to wait for the answer. Without a
        // change it is the other way round: the dialog closes and the prompt is never activated.
        QCOMPARE(closes.size(), 0);
    } else {
        QTRY_COMPARE(closes.size(), 1);
        QVERIFY(!find("savePrompt")->property("active").toBool());
    }
}

void TestSettingsDialog::avatarCropperExportsTheSquareUnderTheGuide_data()
{
    // what the cropper does before saving, and the picture's part that then
    // lies under the 200 x 200 guide: its left and top edge and its scale
    QTest::addColumn<QByteArray>("action");
    QTest::addColumn<QPointF>("origin");
    QTest::addColumn<double>("scale");
    // The picture is 400 x 200 and the guide 200 x 200. At scale 1 the middle part begins at (400
    // - 200) / 2 = 100, so the corner is (100, 0). At scale 2 the guide covers 100 x 100 of the
    // picture about its centre (200, 100), so the corner is (150, 50). Dragged too far to the
    // right, the picture is moved back until its left edge meets the guide, which gives (0, 0).
    QTest::newRow("centred at the smallest scale") << QByteArray() << QPointF(100, 0) << 1.0;
    QTest::newRow("zoomed about the centre") << QByteArray("zoom") << QPointF(150, 50) << 2.0;
    QTest::newRow("dragged past the left edge") << QByteArray("drag") << QPointF(0, 0) << 1.0;
}

// The cropper draws the part of the picture under its guide into a
// 200 x 200 square and hands it to the model, which saves it for upload.
void TestSettingsDialog::avatarCropperExportsTheSquareUnderTheGuide()
{
    QFETCH(QByteArray, action);
    QFETCH(QPointF, origin);
    QFETCH(double, scale);
    QTemporaryDir dir;
    const QString source = Fixtures::writeImage(dir.path(), QStringLiteral("stripes.png"), stripes());
    QVERIFY(!source.isEmpty());
    const QString avatar = QDir(KLSetting::avatarFolder()).filePath(QStringLiteral("1.png"));
    // Removed first, because the appearance of this file is the sign further down that the crop
    // has been saved.
    QFile::remove(avatar);
    m_setting->setLoggedIn(true);
    open();
    // The signal is emitted as if a file had just been chosen, which skips the file dialog.
    emit m_setting->startCropAvatar(QUrl::fromLocalFile(source).toString());
    QQuickItem* picture = nullptr;
    QTRY_VERIFY((picture = find("cropPicture")));
    QTRY_COMPARE(picture->property("status").toInt(), 1);   // Image.Ready
    QObject* cropper = find("cropperLoader")->property("item").value<QObject*>();
    QVERIFY(cropper);
    QTRY_COMPARE(picture->width(), 400.0);
    // At x = -100 the picture hangs 100 px over the left side of the guide, which matches the
    // corner (100, 0) of the first row.
    QCOMPARE(picture->x(), -100.0);
    if (action == "zoom") {
        QMetaObject::invokeMethod(cropper, "setScale", Q_ARG(QVariant, 2.0));
    } else if (action == "drag") {
        // The position is set directly and then clamped by hand, as a real drag would end. At 60
        // there is a gap of 60 px on the left, which the clamping has to close.
        picture->setX(60);
        QMetaObject::invokeMethod(cropper, "clampPosition");
    }
    QQuickItem* save = find("cropSave");
    QVERIFY(save && save->isEnabled());
    QSignalSpy drawn(m_widget->quickView()->quickWindow(), &QQuickWindow::afterRendering);
    m_widget->quickView()->quickWindow()->update();
    QVERIFY(drawn.wait());

    // The guide: the picture darkened by half outside the circle, clear
    // inside, a white ring on the circle.
    // (the guide is drawn on its own schedule: looked at until it shows)
    const QPointF view = picture->parentItem()->mapToScene(QPointF(0, 0));
    const auto near = [](const QColor& got, const QColor& want, int tolerance) {
        return std::abs(got.red() - want.red()) <= tolerance && std::abs(got.green() - want.green()) <= tolerance
               && std::abs(got.blue() - want.blue()) <= tolerance;
    };
    QImage shown;
    const auto shownAt = [&](double x, double y) { return shown.pixelColor((view + QPointF(x, y)).toPoint()); };
    // Guide positions are divided by the scale to get picture positions. In the zoomed row x = 6
    // becomes 150 + 6 / 2 = 153, in stripe 3. The point (6, 6) lies outside the circle, about 133
    // px from its centre with a radius of 100, and (112, 60) inside it, about 42 px away.
    const QColor corner = stripeColour(origin.x() + 6 / scale, origin.y() + 6 / scale);
    const QColor darkened = QColor(corner.red() / 2, corner.green() / 2, corner.blue() / 2);
    const QColor inside = stripeColour(origin.x() + 112 / scale, origin.y() + 60 / scale);
    // Each call grabs a new frame into shown, which is captured by reference, so the message of a
    // failed check gives the colours of the last frame looked at.
    const auto guideShown = [&] {
        shown = m_widget->quickView()->grabFramebuffer();
        return near(shownAt(6, 6), darkened, 12) && near(shownAt(112, 60), inside, 8)
               && near(shownAt(100, 1), Qt::white, 40);
    };
    QTRY_VERIFY2(guideShown(), qPrintable(QStringLiteral("corner %1 for %2, inside %3 for %4, ring %5")
                                              .arg(shownAt(6, 6).name(), darkened.name(), shownAt(112, 60).name(),
                                                   inside.name(), shownAt(100, 1).name())));
    QTest::mouseClick(m_widget->quickView(), Qt::LeftButton, Qt::NoModifier,
                      save->mapToScene(QPointF(save->width() / 2, save->height() / 2)).toPoint());
    QTRY_VERIFY(QFile::exists(avatar));
    QImage cropped;
    // The file may already exist while it is still being written, so loading is tried again until
    // it succeeds.
    QTRY_VERIFY(cropped.load(avatar));
    QCOMPARE(cropped.size(), QSize(200, 200));
    int compared = 0;
    // A grid of 20 x 20 points. In the output the crop has no guide: the points outside the circle
    // must have the picture's full colour too.
    for (int y = 5; y < 200; y += 10) {
        for (int x = 5; x < 200; x += 10) {
            const double sx = origin.x() + x / scale;
            const double sy = origin.y() + y / scale;
            // away from the stripes' edges, where smoothing blends them
            const double inStripe = std::fmod(sx, 50);
            // Leaves out points within 4 px of a change of hue or of the line y = 100 between
            // light and dark.
            if (inStripe < 4 || inStripe > 46 || std::abs(sy - 100) < 4)
                continue;
            const QColor want = stripeColour(sx, sy);
            const QColor got = cropped.pixelColor(x, y);
            QVERIFY2(std::abs(got.red() - want.red()) <= 8 && std::abs(got.green() - want.green()) <= 8
                         && std::abs(got.blue() - want.blue()) <= 8 && got.alpha() == 255,
                     qPrintable(QStringLiteral("(%1, %2): %3 for %4").arg(x).arg(y).arg(got.name(), want.name())));
            ++compared;
        }
    }
    // Makes sure the loop has not skipped nearly everything. At scale 1 all 400 points are
    // compared. At scale 2 the points are 5 px apart in the picture, so 4 of 20 columns and 2 of
    // 20 rows drop out and 16 x 18 = 288 remain.
    QVERIFY(compared > 200);
    QFile::remove(avatar);
}

void TestSettingsDialog::toastLooksOfSuccessAndFailure_data()
{
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("border");
    QTest::addColumn<QString>("icon");
    QTest::newRow("success") << true << "Nickname changed" << "#5AD8A6" << "qrc:/images/upload_page/success.png";
    QTest::newRow("failure") << false << "Update failed" << "#FF4D4F" << "qrc:/images/upload_page/failed.png";
}

// The dialog's toast: a white card with the kind's border and mark and the
// translated text, gone after its time.
void TestSettingsDialog::toastLooksOfSuccessAndFailure()
{
    QFETCH(bool, success);
    QFETCH(QString, text);
    QFETCH(QString, border);
    QFETCH(QString, icon);
    open();
    // Emitting the result signal is enough to raise the toast; no nickname is changed and no
    // server is needed.
    emit m_setting->updateNicknameResult(success);
    QQuickItem* toast = nullptr;
    QTRY_VERIFY((toast = find("dialogToast")) && toast->isVisible());
    QCOMPARE(toast->opacity(), 1.0);
    QCOMPARE(toast->property("color").value<QColor>(), QColor(Qt::white));
    QCOMPARE(toast->property("radius").toReal(), 10.0);
    // border is a grouped property, an object with a width and a colour of its own, so it is
    // fetched first and then read.
    QObject* frame = toast->property("border").value<QObject*>();
    QCOMPARE(frame->property("width").toInt(), 1);
    QCOMPARE(frame->property("color").value<QColor>(), QColor(border));
    QQuickItem* mark = findItem(toast, QStringLiteral("toastIcon"));
    QVERIFY(mark);
    QCOMPARE(mark->property("source").toUrl(), QUrl(icon));
    QTRY_COMPARE(mark->property("status").toInt(), 1);   // Image.Ready: the picture is there
    QCOMPARE(mark->size(), QSizeF(24, 24));
    QQuickItem* label = findItem(toast, QStringLiteral("toastText"));
    QVERIFY(label);
    QCOMPARE(label->property("text").toString(), text);
    QCOMPARE(label->property("color").value<QColor>(), QColor("#191A1A"));
    QCOMPARE(label->property("font").value<QFont>().pixelSize(), 14);
    // 20 px padding round the mark and the text (once laid out)
    QTRY_COMPARE(toast->width(), label->mapToItem(toast, QPointF(label->width(), 0)).x() + 20);
    QCOMPARE(mark->mapToItem(toast, QPointF(0, 0)).x(), 20.0);
    // The toast has to leave the item tree when its time is over, not merely turn invisible.
    QTRY_VERIFY_WITH_TIMEOUT(!find("dialogToast"), 6000);
}

// Takes the item's centre in scene coordinates, which are also the coordinates of the quick view.
// The item has to be laid out already, or the click lands somewhere else.
void TestSettingsDialog::clickCentre(QQuickItem* item)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(m_widget->quickView(), Qt::LeftButton, {}, centre.toPoint());
}

// Gives an empty string when no toast exists or shows, so that callers can poll it without testing
// for null.
QString TestSettingsDialog::toastText()
{
    QQuickItem* toast = find("dialogToast");
    if (!toast || !toast->isVisible())
        return QString();
    QQuickItem* label = findItem(toast, QStringLiteral("toastText"));
    return label ? label->property("text").toString() : QString();
}

// With no paper sizes the box says so and a click tells why instead of
// opening an empty list; with sizes it opens as before.
void TestSettingsDialog::emptyPaperSizeBoxSaysWhy()
{
    const QString why = "No paper sizes are available yet. Connect to the internet and open the settings again.";
    useDevice("Flint Notch Mini", false);
    m_setting->setCurMachineSeries("Flint Notch Mini");
    open();
    QQuickItem* box = find("cuttingSizeBox");
    QTRY_VERIFY(box->isVisible());
    // The box and the toast use the same sentence, so one constant serves for both checks.
    QCOMPARE(box->property("displayText").toString(), why);
    clickCentre(box);
    QTRY_COMPARE(toastText(), why);
    QObject* popup = box->property("popup").value<QObject*>();
    // The popup object exists even while it is closed, so its own visible property is what tells
    // whether the list has opened.
    QTRY_VERIFY(!popup->property("visible").toBool());

    // The list arrives while the dialog is open: the box has to drop the message and open normally
    // without being loaded again.
    m_setting->setCuttingSize(QStringList{"21x29.7cm(A4)"});
    QTRY_COMPARE(box->property("count").toInt(), 1);
    QVERIFY(box->property("displayText").toString() != why);
    clickCentre(box);
    QTRY_VERIFY(popup->property("visible").toBool());
}

// A new material on a machine with no known tools: the tool type box says
// so and a click tells why; with tools the click opens the list.
void TestSettingsDialog::emptyToolTypeBoxSaysWhy()
{
    const QString why = "No tools are known for the current machine. Choose a machine model under General first.";
    // The series belongs to no known family, so getCuttingTools() yields an empty list, which is
    // the precondition of the first half.
    useDevice("Someone Else", false);
    open();
    m_setting->getCuttingTools();
    QVERIFY(m_setting->currentToolConfigs().isEmpty());
    m_widget->rootObject()->setProperty("currentPageIndex", 1);
    QQuickItem* field = nullptr;
    QTRY_VERIFY((field = find("toolKindField")) && field->isVisible());
    QTRY_VERIFY(find("toolKindEmpty")->isVisible());
    QCOMPARE(find("toolKindEmpty")->property("text").toString(), why);
    clickCentre(field);
    QTRY_COMPARE(toastText(), why);
    QVERIFY(!find("toolKindList")->isVisible());

    // with the tools of a known series the arrow opens the list
    m_widget->rootObject()->setProperty("currentPageIndex", 0);
    useDevice("Flint Notch Mini", false);
    m_setting->getCuttingTools();
    m_widget->rootObject()->setProperty("currentPageIndex", 1);
    QTRY_VERIFY((field = find("toolKindField")) && field->isVisible());
    QTRY_VERIFY(!find("toolKindEmpty")->isVisible());
    // 16 px from the right edge is where the arrow is drawn; the middle of the field is tried
    // separately below.
    const QPointF arrow = field->mapToScene(QPointF(field->width() - 16, field->height() / 2));
    QTest::mouseClick(m_widget->quickView(), Qt::LeftButton, {}, arrow.toPoint());
    QTRY_VERIFY(find("toolKindList")->isVisible());
    // a click elsewhere in the dialog closes it; the field itself opens it too
    const QPointF name = find("materialName")->mapToScene(QPointF(10, 10));
    QTest::mouseClick(m_widget->quickView(), Qt::LeftButton, {}, name.toPoint());
    QTRY_VERIFY(!find("toolKindList")->isVisible());
    clickCentre(field);
    QTRY_VERIFY(find("toolKindList")->isVisible());
    // A second click on the field has to close the list. The click must not count both as one
    // outside, which closes, and as one on the field, which would open it again.
    clickCentre(field);
    QTRY_VERIFY(!find("toolKindList")->isVisible());
}

// The dialog as the program hosts it, a child widget over the window: a
// click anywhere else in it closes the open tool type list.
void TestSettingsDialog::toolTypeListClosesOnAClickElsewhereWhereTheProgramShowsIt()
{
    // The host is larger than the 800 x 640 of a dialog in a window of its own, and open()
    // stretches the dialog to fill it.
    QWidget host;
    host.resize(900, 700);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    open(&host);
    m_setting->getCuttingTools();
    m_widget->rootObject()->setProperty("currentPageIndex", 1);
    QQuickItem* field = nullptr;
    QTRY_VERIFY((field = find("toolKindField")) && field->isVisible());
    QTRY_VERIFY(!find("toolKindEmpty")->isVisible());
    clickCentre(field);
    QTRY_VERIFY(find("toolKindList")->isVisible());
    // The item that catches clicks outside the list has to cover the whole scene. If it were
    // smaller, a click beyond its edge would leave the list open.
    QQuickItem* outside = find("toolKindOutside");
    QVERIFY(outside);
    // it takes the whole scene of the dialog
    QCOMPARE(outside->mapRectToScene(QRectF(0, 0, outside->width(), outside->height())),
             QRectF(QPointF(0, 0), QSizeF(m_widget->quickView()->size())));
    const QPointF name = find("materialName")->mapToScene(QPointF(10, 10));
    QTest::mouseClick(m_widget->quickView(), Qt::LeftButton, {}, name.toPoint());
    QTRY_VERIFY(!find("toolKindList")->isVisible());
    // The host is a local and deletes its child widgets when it goes out of scope. Without this
    // line cleanup() would delete the dialog a second time.
    m_widget = nullptr;   // the host ends it
}

FERROW_TEST_MAIN(TestSettingsDialog)
#include "tst_settingsdialog.moc"
