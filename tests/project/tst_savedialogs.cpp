// The save dialogs (offscreen, keys and clicks) and the canvas manager's name
// check: local clashes on real SQLite files, cloud clashes against the
// loopback server.

#include "testmain.h"

#include "cprojectsqliteoperator.h"
#include "httptestserver.h"
#include "klcanvasmgr.h"
#include "klmainframe.h"
#include "klsavedialog.h"
#include "klsavetipdialog.h"
#include "localprojectdb.h"

#include "cglobalnotifycenter.h"
#include "klaccountmanager.h"
#include "klbutton.h"
#include "klconfigmanager.h"
#include "kllineeditinputname.h"
#include "kltoastex.h"

#include <QCheckBox>
#include <QDir>
#include <QJsonDocument>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTranslator>
#include <memory>

using Kalvo::KLAccountManager;
using Kalvo::KLButton;
using Kalvo::KLLineEditInputName;
using Kalvo::KLToastEx;

namespace {

// Searches the whole subtree and returns null when nothing matches. It suits names that occur
// once: the question dialog has two buttons called SECOND_BTN_SMALL, so for those the tests list
// all matches and take the first or the last.
QPushButton* button(QWidget* dialog, const char* objectName)
{
    return dialog->findChild<QPushButton*>(QLatin1String(objectName));
}

// Found by type rather than by object name, so it counts on the dialog holding a single edit of
// this class.
KLLineEditInputName* nameEdit(KLSaveDialog* dialog)
{
    return dialog->findChild<KLLineEditInputName*>();
}

QCheckBox* location(KLSaveDialog* dialog, const char* objectName)
{
    return dialog->findChild<QCheckBox*>(QLatin1String(objectName));
}

// The close button of the title row (the only kit button besides the edit's clear button).
KLButton* closeButton(QWidget* dialog)
{
    // findChildren also descends into the name edit, so a button whose direct parent is that edit
    // is passed over. The question dialog has its close button looked up here too.
    for (KLButton* b : dialog->findChildren<KLButton*>()) {
        if (!qobject_cast<KLLineEditInputName*>(b->parentWidget()))
            return b;
    }
    return nullptr;
}

// Every control the dialog enables and disables together.
QList<QWidget*> controls(KLSaveDialog* dialog)
{
    // Entries may be null when a lookup finds nothing. allEnabled() handles that, so the list must
    // not be dereferenced unchecked elsewhere.
    return {closeButton(dialog), nameEdit(dialog), location(dialog, "checkBoxCloud"),
            location(dialog, "checkBoxLocal"), button(dialog, "SECOND_BTN_SMALL"), button(dialog, "FIRST_BTN_SMALL")};
}

// A missing control fails the check for both values of enabled, so a changed object name cannot
// pass unnoticed. Asking for false is not the opposite of asking for true: when some controls are
// on and others off, both calls return false.
bool allEnabled(KLSaveDialog* dialog, bool enabled)
{
    for (QWidget* w : controls(dialog)) {
        if (!w || w->isEnabled() != enabled)
            return false;
    }
    return true;
}

// Back to where the user left it: shown, every control on, the typed name kept.
bool usableWith(KLSaveDialog* dialog, const QString& typed)
{
    // allEnabled() has to come before the text is read. It is false when the edit is missing, and
    // the && then stops before the null pointer would be used.
    return dialog->isVisible() && allEnabled(dialog, true) && nameEdit(dialog)->text() == typed;
}

// The local table replaced by these rows, written in one transaction on a
// connection of the test's own (the program's connection stays open on the
// same file); returns the row ids by name.
QMap<QString, QString> writeLocalRows(const QStringList& names)
{
    QMap<QString, QString> ids;
    // SQLite creates a missing database file but not a missing folder, so the folder has to exist
    // before open().
    QDir().mkpath(LocalProjectDb::accountFolder());
    {
        // The inner block ends the life of db and query before removeDatabase() is called. Qt
        // warns that a connection is still in use, and breaks its queries, if either object is
        // alive at that point.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(LocalProjectDb::databasePath());
        if (db.open()) {
            QSqlQuery query(db);
            // Dropping and recreating the table clears what the previous test left, and IF EXISTS
            // covers a fresh file without the table. An empty name list therefore gives an empty
            // table.
            query.exec(QStringLiteral("DROP TABLE IF EXISTS ") + CProjectSqliteOperator::kLocalTable);
            query.exec(CProjectSqliteOperator::localTableSql());
            // Without the transaction SQLite would commit each insert separately, which is slow
            // for the 10000 rows that localCopyFailsWhenEveryNumberIsTaken() writes.
            db.transaction();
            for (int i = 0; i < names.size(); ++i) {
                query.prepare(CProjectSqliteOperator::localInsertSql());
                // Bound rather than pasted into the statement, so a name with quotes or SQL text
                // is stored letter for letter.
                query.bindValue(QStringLiteral(":projectName"), names.at(i));
                query.bindValue(QStringLiteral(":imageFileData"), QStringLiteral("iVBORw0KGgo="));
                query.bindValue(QStringLiteral(":jsonFilePath"), QStringLiteral("/projects/%1.json").arg(i));
                query.bindValue(QStringLiteral(":updateTime"), QStringLiteral("2026-01-01 10:00:00.000"));
                query.bindValue(QStringLiteral(":isEncrypt"), true);
                // A failed insert leaves its name out of the map without any other sign, and a
                // repeated name keeps just the last id. Callers that depend on the rows compare
                // the map's size with the number of names.
                if (query.exec())
                    ids.insert(names.at(i), query.lastInsertId().toString());
            }
            db.commit();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
    return ids;
}

// Fills in the name alone and leaves the other fields at their defaults, which is enough for the
// copy name tests because they compare names.
QList<LocalProjectInfo> rowsNamed(const QStringList& names)
{
    QList<LocalProjectInfo> rows;
    for (const QString& name : names) {
        LocalProjectInfo row;
        row.projectName = name;
        rows << row;
    }
    return rows;
}

// Answers the question: "cancel" by Escape, "one" (copy) or "two" (replace) by click.
void answer(KLSaveTipDialog* tip, const QString& choice)
{
    // Any choice other than "cancel" and "one" ends in the replace branch, so a misspelt choice
    // would click replace. The last SECOND_BTN_SMALL is the copy button; the first one is cancel,
    // as tipChoices() shows.
    if (choice == QLatin1String("cancel"))
        QTest::keyClick(tip, Qt::Key_Escape);
    else if (choice == QLatin1String("one"))
        QTest::mouseClick(tip->findChildren<QPushButton*>("SECOND_BTN_SMALL").last(), Qt::LeftButton);
    else
        QTest::mouseClick(button(tip, "FIRST_BTN_SMALL"), Qt::LeftButton);
}

// Payloads of one method sent to the main page.
QStringList mainPageMessages(const QSignalSpy& sent, const QString& method)
{
    // The signal's arguments are read as page, method and payload. Payloads keep the order of
    // sending, and an empty payload still adds an entry, so the length of the list tells how often
    // the method was sent.
    QStringList out;
    for (const QList<QVariant>& args : sent) {
        if (args.at(0).toString() == QLatin1String("MainPage") && args.at(1).toString() == method)
            out << args.at(2).toString();
    }
    return out;
}

QStringList statusReports(const QSignalSpy& sent)
{
    return mainPageMessages(sent, QStringLiteral("ProjectSaveStatus"));
}

QByteArray json(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Builds the server's answer to a name check. In the tests, choosing copy saves under next, while
// choosing replace keeps the typed name and takes canvasId as the project's cloud id.
QByteArray duplicateReply(bool duplicate, const QString& next, const QString& canvasId)
{
    return json({{"ok", true},
                 {"code", 0},
                 {"data", QJsonObject{{"duplicateFlag", duplicate},
                                      {"nextAvailableName", next},
                                      {"duplicateNameCanvasId", canvasId}}}});
}

}

// Tests the two dialogs alone first and then the manager that joins them. Standalone, a dialog
// just emits signals and stays open; with the manager listening, the same signals lead to name
// checks, questions, saves and closing. Qt Test runs init() and cleanup() around each data row, so
// each row gets new dialogs, a new manager and a new server, while the account, configuration and
// notification singletons live on.
class TestSaveDialogs : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    // The save dialog on its own.
    void okFollowsTheName_data();
    void okFollowsTheName();
    void untitledNameIsProposedWithoutTheMark();
    void confirmSendsTheNameAsTypedOnce_data();
    void confirmSendsTheNameAsTypedOnce();
    void closeRequests_data();
    void closeRequests();
    void locationsNeverBothUnchecked();
    void staysCentredInItsParent();

    // The question dialog on its own.
    void tipTexts_data();
    void tipTexts();
    void tipChoices_data();
    void tipChoices();
    void tipFollowsTheMainWindow();

    // The name check of the canvas manager.
    void copyNames_data();
    void copyNames();
    void localFreeNameSavesAtOnce();
    void localClashChoices_data();
    void localClashChoices();
    void localCopyFailsWhenEveryNumberIsTaken();
    void cloudNameIsCheckedByTheServer_data();
    void cloudNameIsCheckedByTheServer();
    void cloudCheckFailureKeepsTheDialog_data();
    void cloudCheckFailureKeepsTheDialog();
    void cloudSaveWithoutSignInKeepsTheDialogAndSaysWhy();
    void dialogStartsWhereTheUserCanSave_data();
    void dialogStartsWhereTheUserCanSave();
    void savedProjectIsSavedAgainInPlace();
    void pageCommandsAndClosing_data();
    void pageCommandsAndClosing();
    void closeAfterSuccessSendsNoStatus();

private:
    // Opens the manager's dialog, types name, picks the place and confirms.
    KLSaveDialog* confirmInManager(const QString& name, bool cloud);
    KLSaveTipDialog* openTip() const;

    // A standalone dialog without the manager as listener. It is not the one that m_mgr opens,
    // which is reached through m_mgr->saveDialog().
    std::unique_ptr<KLSaveDialog> m_dialog;
    std::unique_ptr<KLCanvasMgr> m_mgr;
    std::unique_ptr<HttpTestServer> m_server;
};

void TestSaveDialogs::init()
{
    // Starts with no local projects, so a name saved or listed by an earlier row cannot cause a
    // clash in this one.
    writeLocalRows({});
    // The account object is shared by the whole run, so signing in here also undoes the sign-out
    // of a previous test. Tests that need a signed-out user change it after init().
    KLAccountManager::Instance()->setLoginState(true);
    KLAccountManager::Instance()->setAccountToken(QStringLiteral("token-save"));
    m_server = std::make_unique<HttpTestServer>();
    QVERIFY(m_server->listen());
    // Each row has a new server, so the address has to be set again each time; otherwise requests
    // would go to a server already destroyed.
    Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("api"), m_server->baseUrl());
    m_dialog = std::make_unique<KLSaveDialog>();
    m_mgr = std::make_unique<KLCanvasMgr>();
}

void TestSaveDialogs::cleanup()
{
    // The manager goes first, while the server it may still be talking to exists.
    m_mgr.reset();
    m_dialog.reset();
    m_server.reset();
    // Objects passed to deleteLater() are destroyed when this event is delivered. Sending it here
    // keeps widgets of one row from living on into the next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// When this returns, a local save has already been signalled or its question is open, because that
// check runs within the click. A cloud save still waits for the server's reply, so its callers
// have to wait with QTRY macros. The result is null if the manager opened no dialog.
KLSaveDialog* TestSaveDialogs::confirmInManager(const QString& name, bool cloud)
{
    m_mgr->showSaveProjectWindow(false);
    KLSaveDialog* dialog = m_mgr->saveDialog();
    if (!dialog)
        return nullptr;
    nameEdit(dialog)->setText(name);
    // The wanted box may already be checked. Clicking it again is harmless, since a click on the
    // checked location leaves it checked.
    QTest::mouseClick(location(dialog, cloud ? "checkBoxCloud" : "checkBoxLocal"), Qt::LeftButton);
    QTest::mouseClick(button(dialog, "FIRST_BTN_SMALL"), Qt::LeftButton);
    return dialog;
}

// Looks below the manager's current dialog for a question that is visible, since an answered one
// may be hidden but not yet deleted. The raw pointer goes stale when the question is deleted, so
// callers that wait for that hold it in a QPointer.
KLSaveTipDialog* TestSaveDialogs::openTip() const
{
    KLSaveDialog* dialog = m_mgr->saveDialog();
    if (!dialog)
        return nullptr;
    for (KLSaveTipDialog* tip : dialog->findChildren<KLSaveTipDialog*>()) {
        if (tip->isVisible())
            return tip;
    }
    return nullptr;
}

// --- save dialog ------------------------------------------------------------------------------

void TestSaveDialogs::okFollowsTheName_data()
{
    QTest::addColumn<bool>("viaSetProjectName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("okEnabled");
    QTest::newRow("typed name") << false << "Box" << "Box" << true;
    // Blanks count as a name: they are neither trimmed nor refused.
    QTest::newRow("typed blanks") << false << "   " << "   " << true;
    QTest::newRow("cleared") << false << "" << "" << false;
    QTest::newRow("kept name") << true << "Box" << "Box" << true;
    // With no translator installed, the text shown is the bare translation key.
    QTest::newRow("no kept name shows untitled") << true << "" << "cut_Untitled" << true;
    // Text beyond the limit is cut, not rejected: of 300 letters the first 240 remain and OK stays
    // on.
    QTest::newRow("longer than the limit") << false << QString(300, QLatin1Char('x')) << QString(240, QLatin1Char('x'))
                                           << true;
}

void TestSaveDialogs::okFollowsTheName()
{
    QFETCH(bool, viaSetProjectName);
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QFETCH(bool, okEnabled);
    KLLineEditInputName* edit = nameEdit(m_dialog.get());
    QVERIFY(edit);
    // Puts some text in first, so that the row with an empty name is a real change from a filled
    // edit to a cleared one.
    edit->setText(QStringLiteral("something"));
    if (viaSetProjectName)
        m_dialog->setProjectName(name);
    else
        edit->setText(name);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(button(m_dialog.get(), "FIRST_BTN_SMALL")->isEnabled(), okEnabled);

    // Re-enabling the controls never turns OK on for an empty name.
    m_dialog->setControlsEnabled(false);
    m_dialog->setControlsEnabled(true);
    QCOMPARE(button(m_dialog.get(), "FIRST_BTN_SMALL")->isEnabled(), okEnabled);
}

// The program's English texts mark "untitled" as unsaved; the name proposed is the word alone.
void TestSaveDialogs::untitledNameIsProposedWithoutTheMark()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/i18n/Plotvane_en_US.qm")));
    QCoreApplication::installTranslator(&translator);
    // Removes the translator on each way out, including the early return of a failed QCOMPARE.
    // Other tests compare against bare keys such as cut_Untitled and would fail with English texts
    // still installed.
    const auto untranslate = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    // Secures the premise of the test: if the translated text had no mark, the check of the
    // proposed name below would pass without proving anything.
    QCOMPARE(QCoreApplication::translate("KLSaveDialog", "cut_Untitled"), QStringLiteral("Untitled*"));

    // the manager's dialog for a design with no name
    m_mgr->showSaveProjectWindow(false);
    KLSaveDialog* dialog = m_mgr->saveDialog();
    QVERIFY(dialog);
    QCOMPARE(nameEdit(dialog)->text(), QStringLiteral("Untitled"));
    QVERIFY(button(dialog, "FIRST_BTN_SMALL")->isEnabled());
    emit dialog->closeWindow();
}

void TestSaveDialogs::confirmSendsTheNameAsTypedOnce_data()
{
    QTest::addColumn<int>("how");   // 0 click, 1 Return, 2 keypad Enter
    QTest::addColumn<bool>("local");
    QTest::newRow("click, cloud") << 0 << false;
    QTest::newRow("Return, cloud") << 1 << false;
    QTest::newRow("Enter, local") << 2 << true;
}

void TestSaveDialogs::confirmSendsTheNameAsTypedOnce()
{
    QFETCH(int, how);
    QFETCH(bool, local);
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    KLLineEditInputName* edit = nameEdit(m_dialog.get());
    QTRY_VERIFY(edit->hasFocus());
    QSignalSpy actions(m_dialog.get(), &KLSaveDialog::doSaveAction);
    if (local)
        QTest::mouseClick(location(m_dialog.get(), "checkBoxLocal"), Qt::LeftButton);
    // The blanks at both ends and the parentheses show that the name reaches the signal and
    // projectName() untouched.
    const QString typed = QStringLiteral("  Gift tag (v2) ");
    QTest::keyClicks(edit, typed);
    const auto confirm = [&] {
        if (how == 0)
            QTest::mouseClick(button(m_dialog.get(), "FIRST_BTN_SMALL"), Qt::LeftButton);
        else if (how == 1)
            QTest::keyClick(edit, Qt::Key_Return);
        else
            QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
    };
    confirm();
    QCOMPARE(actions.count(), 1);
    // The signal's first argument is true for a cloud save, hence the negation.
    QCOMPARE(actions.at(0).at(0).toBool(), !local);
    QCOMPARE(actions.at(0).at(1).toString(), typed);
    QCOMPARE(m_dialog->projectName(), typed);
    QVERIFY(allEnabled(m_dialog.get(), false));

    // Nothing more until the listener enables the controls again.
    confirm();
    // The dialog itself is not among the disabled controls, so a Return sent straight to it tests
    // its own key handling as well as that of the disabled edit and buttons.
    QTest::keyClick(m_dialog.get(), Qt::Key_Return);
    QCOMPARE(actions.count(), 1);
    m_dialog->setControlsEnabled(true);
    QVERIFY(allEnabled(m_dialog.get(), true));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(actions.count(), 2);
    QVERIFY(m_dialog->isVisible());   // the listener closes it, never the dialog
}

void TestSaveDialogs::closeRequests_data()
{
    QTest::addColumn<int>("how");   // 0 Escape, 1 cancel button, 2 close button
    QTest::addColumn<bool>("whileSaving");
    QTest::addColumn<int>("closes");
    QTest::newRow("Escape") << 0 << false << 1;
    QTest::newRow("cancel") << 1 << false << 1;
    QTest::newRow("close button") << 2 << false << 1;
    // While a save runs, the controls are off and no close request may get out, so zero signals
    // are expected.
    QTest::newRow("Escape while a save runs") << 0 << true << 0;
    QTest::newRow("cancel while a save runs") << 1 << true << 0;
}

void TestSaveDialogs::closeRequests()
{
    QFETCH(int, how);
    QFETCH(bool, whileSaving);
    QFETCH(int, closes);
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    KLLineEditInputName* edit = nameEdit(m_dialog.get());
    QTRY_VERIFY(edit->hasFocus());
    QSignalSpy closed(m_dialog.get(), &KLSaveDialog::closeWindow);
    QSignalSpy actions(m_dialog.get(), &KLSaveDialog::doSaveAction);
    edit->setText(QStringLiteral("Box"));
    // Return starts a save that nobody finishes here, as no listener is connected. The dialog
    // therefore stays in its disabled state for the close attempt below.
    if (whileSaving)
        QTest::keyClick(edit, Qt::Key_Return);
    // During a save the edit is disabled, so Escape goes to the dialog itself; otherwise it goes
    // to the focused edit, as it would for a user.
    if (how == 0)
        QTest::keyClick(whileSaving ? static_cast<QWidget*>(m_dialog.get()) : edit, Qt::Key_Escape);
    else if (how == 1)
        QTest::mouseClick(button(m_dialog.get(), "SECOND_BTN_SMALL"), Qt::LeftButton);
    else
        QTest::mouseClick(closeButton(m_dialog.get()), Qt::LeftButton);
    QCOMPARE(closed.count(), closes);
    QCOMPARE(actions.count(), whileSaving ? 1 : 0);
    // Even an accepted close request leaves the dialog open, because closing is up to whoever
    // receives closeWindow.
    QVERIFY(m_dialog->isVisible());
}

void TestSaveDialogs::locationsNeverBothUnchecked()
{
    m_dialog->show();
    QCheckBox* cloud = location(m_dialog.get(), "checkBoxCloud");
    QCheckBox* local = location(m_dialog.get(), "checkBoxLocal");
    QVERIFY(cloud->isChecked());
    QVERIFY(!local->isChecked());
    // Each pair holds the box to click and the cloud state expected afterwards. Starting from
    // cloud, the clicks give cloud, local, local, cloud, so each box is also clicked once while it
    // is already checked.
    const QList<QPair<QCheckBox*, bool>> clicks{{cloud, true}, {local, false}, {local, false}, {cloud, true}};
    for (const auto& click : clicks) {
        QTest::mouseClick(click.first, Qt::LeftButton);
        QCOMPARE(cloud->isChecked(), click.second);
        QCOMPARE(local->isChecked(), !click.second);
    }
    // The loop ends on cloud, so switching to local first makes the false in the signal a result
    // of the click and not of the starting state.
    QTest::mouseClick(local, Qt::LeftButton);
    nameEdit(m_dialog.get())->setText(QStringLiteral("Box"));
    QSignalSpy actions(m_dialog.get(), &KLSaveDialog::doSaveAction);
    QTest::mouseClick(button(m_dialog.get(), "FIRST_BTN_SMALL"), Qt::LeftButton);
    QCOMPARE(actions.count(), 1);
    QCOMPARE(actions.at(0).at(0).toBool(), false);
    QCOMPARE(m_dialog->saveToCloud(), false);
}

void TestSaveDialogs::staysCentredInItsParent()
{
    QWidget parent;
    parent.resize(1000, 700);
    // Owned by the parent, which deletes it when it leaves the scope.
    auto* dialog = new KLSaveDialog(&parent);
    // With a parent the dialog is an embedded child and not a window, so pos() below is relative
    // to the parent.
    QVERIFY(!dialog->isWindow());
    parent.show();
    dialog->show();
    dialog->centerInParent();
    QCOMPARE(dialog->pos(), QPoint((1000 - dialog->width()) / 2, (700 - dialog->height()) / 2));
    // 1000 and 1301 differ in parity, as do 700 and 901. Whatever the dialog's size, one of the
    // two positions on each axis therefore has a half pixel, which the integer division drops.
    parent.resize(1301, 901);
    // A plain QWidget does not send this notification when it is resized, so the test emits it by
    // hand.
    emit CGlobalNotifyCenter::instance()->sig_mainWindowResize(parent.size());
    QCOMPARE(dialog->pos(), QPoint((1301 - dialog->width()) / 2, (901 - dialog->height()) / 2));
}

// --- question dialog --------------------------------------------------------------------------

void TestSaveDialogs::tipTexts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("texts");
    const QStringList clash{"cut_CommPrompt", "cut_ReplaceOldSameProject", "cut_CreateCopy", "cut_Replace"};
    QTest::newRow("name clash") << 1 << clash;
    QTest::newRow("save failed") << 2
                                 << QStringList{"cut_SaveFailed", "cut_SaveFailedMsg", "cut_SaveAgain",
                                                "cut_ContinueToClose"};
    // An unknown type is stored and returned by type(), but the texts stay those of type 1, which
    // a new dialog starts with.
    QTest::newRow("unknown type keeps the texts") << 7 << clash;
}

void TestSaveDialogs::tipTexts()
{
    QFETCH(int, type);
    QFETCH(QStringList, texts);
    KLSaveTipDialog tip;
    QCOMPARE(tip.type(), 1);
    tip.setType(type);
    QCOMPARE(tip.type(), type);
    // Listed in the order of the data rows: title, content, copy button, replace button. With no
    // translator these are bare keys.
    const QStringList shown{tip.findChild<QLabel*>("labTitle")->text(), tip.findChild<QLabel*>("labContent")->text(),
                            tip.findChildren<QPushButton*>("SECOND_BTN_SMALL").last()->text(),
                            button(&tip, "FIRST_BTN_SMALL")->text()};
    QCOMPARE(shown, texts);
}

void TestSaveDialogs::tipChoices_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QList<int>>("counts");   // cancel, one, two
    // Return and keypad Enter choose nothing, so no signal is expected; Escape, the cancel button
    // and the close button all count as cancel.
    QTest::newRow("Return") << "Return" << QList<int>{0, 0, 0};
    QTest::newRow("Enter") << "Enter" << QList<int>{0, 0, 0};
    QTest::newRow("Escape") << "Escape" << QList<int>{1, 0, 0};
    QTest::newRow("cancel button") << "cancel" << QList<int>{1, 0, 0};
    QTest::newRow("close button") << "close" << QList<int>{1, 0, 0};
    QTest::newRow("copy") << "one" << QList<int>{0, 1, 0};
    QTest::newRow("replace") << "two" << QList<int>{0, 0, 1};
}

void TestSaveDialogs::tipChoices()
{
    QFETCH(QString, action);
    QFETCH(QList<int>, counts);
    KLSaveTipDialog tip;
    QVERIFY(tip.isWindow());
    tip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tip));
    QSignalSpy cancel(&tip, &KLSaveTipDialog::closeWindowWithCancel);
    QSignalSpy one(&tip, &KLSaveTipDialog::closeWindowButtonOne);
    QSignalSpy two(&tip, &KLSaveTipDialog::closeWindowButtonTwo);
    // Two buttons share this object name. Checking the count makes sure that first() is cancel and
    // last() is copy, and that they are not the same button.
    const QList<QPushButton*> seconds = tip.findChildren<QPushButton*>("SECOND_BTN_SMALL");
    QCOMPARE(seconds.size(), 2);
    if (action == "Return")
        QTest::keyClick(&tip, Qt::Key_Return);
    else if (action == "Enter")
        QTest::keyClick(&tip, Qt::Key_Enter, Qt::KeypadModifier);
    else if (action == "Escape")
        QTest::keyClick(&tip, Qt::Key_Escape);
    else if (action == "cancel")
        QTest::mouseClick(seconds.first(), Qt::LeftButton);
    else if (action == "close")
        QTest::mouseClick(closeButton(&tip), Qt::LeftButton);
    else if (action == "one")
        QTest::mouseClick(seconds.last(), Qt::LeftButton);
    else
        QTest::mouseClick(button(&tip, "FIRST_BTN_SMALL"), Qt::LeftButton);
    // The extra parentheses are needed because the preprocessor would otherwise split the macro's
    // arguments at the commas inside the braces.
    QCOMPARE((QList<int>{cancel.count(), one.count(), two.count()}), counts);
    QVERIFY(tip.isVisible());
}

void TestSaveDialogs::tipFollowsTheMainWindow()
{
    KLSaveTipDialog tip;
    tip.move(200, 150);
    tip.show();
    // The signal carries an offset and not a position: 200 + 35 = 235 and 150 - 20 = 130.
    emit CGlobalNotifyCenter::instance()->sig_mainWindowMovePos(35, -20);
    QCOMPARE(tip.pos(), QPoint(235, 130));
}

// --- name check -------------------------------------------------------------------------------

void TestSaveDialogs::copyNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("copy");
    const QStringList boxes{"Box", "Box(1)", "Box(2)"};
    QTest::newRow("next after the taken ones") << "Box" << boxes << "Box(3)";
    // The trailing number is removed first, which leaves "Box". Counting then starts at 1, passes
    // the taken 1 and 2, and ends at "Box(3)" rather than "Box(2)(1)".
    QTest::newRow("numbered name starts from its base") << "Box(2)" << boxes << "Box(3)";
    QTest::newRow("gap is filled") << "Box" << QStringList{"Box", "Box(2)"} << "Box(1)";
    QTest::newRow("parentheses without a number") << "A(b)" << QStringList{"A(b)"} << "A(b)(1)";
    // Just the last number in parentheses is removed, so the base is "A(b)". Number 1 is taken, so
    // the result is the given name itself, which is free.
    QTest::newRow("number after other parentheses") << "A(b)(2)" << QStringList{"A(b)(1)"} << "A(b)(2)";
    // Names are compared with regard to case, so "Box(1)" does not block "box(1)".
    QTest::newRow("case differs") << "box" << QStringList{"Box(1)"} << "box(1)";
    // Here the base is empty once the number is removed, and the result is the number part alone.
    QTest::newRow("only a number") << "(7)" << QStringList{"(7)"} << "(1)";
    QTest::newRow("number not at the end") << "Box(1) lid" << QStringList{} << "Box(1) lid(1)";
    QStringList all{"Box"};
    // Numbers run from 1 to 9999. With all of them taken the result is an empty string, which
    // means that no copy name exists.
    for (int i = 1; i <= 9999; ++i)
        all << QStringLiteral("Box(%1)").arg(i);
    QTest::newRow("every number taken") << "Box" << all << "";
    // "Box" is at index 0 and "Box(i)" at index i, so this frees exactly "Box(5000)".
    all.removeAt(5000);
    QTest::newRow("one left far up") << "Box(12)" << all << "Box(5000)";
}

void TestSaveDialogs::copyNames()
{
    QFETCH(QString, name);
    QFETCH(QStringList, taken);
    QFETCH(QString, copy);
    QCOMPARE(KLCanvasMgr::localCopyName(name, rowsNamed(taken)), copy);
}

void TestSaveDialogs::localFreeNameSavesAtOnce()
{
    // "box" differs from the typed "Box" in case alone and must not count as a clash.
    writeLocalRows({"box", "Other"});
    QSignalSpy saves(m_mgr.get(), &KLCanvasMgr::saveRequested);
    KLSaveDialog* dialog = confirmInManager(QStringLiteral("Box"), false);
    QVERIFY(dialog);
    // Checked without waiting, because a local save with a free name is signalled within the click
    // itself.
    QCOMPARE(saves.count(), 1);
    QCOMPARE(saves.at(0), (QList<QVariant>{false, QStringLiteral("Box")}));
    QVERIFY(!openTip());
    QVERIFY(m_server->requests().isEmpty());
}

void TestSaveDialogs::localClashChoices_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("savedAs");   // empty: nothing saved
    QTest::addColumn<QString>("keptRow");   // the row whose id the save takes
    QTest::newRow("replace keeps the row") << "two" << "Box" << "Box" << "Box";
    // This text would end a string literal and drop the table if it were pasted into a statement.
    // The clash has to be found and replaced like any other name.
    QTest::newRow("replace with SQL text") << "two" << "x'); DROP TABLE project_local;--"
                                           << "x'); DROP TABLE project_local;--" << "x'); DROP TABLE project_local;--";
    QTest::newRow("copy takes the next number") << "one" << "Box" << "Box(3)" << "";
    // The number of the typed name is removed before counting, so with 1 and 2 taken the copy
    // becomes "Box(3)", not "Box(1)(1)".
    QTest::newRow("copy of a numbered name") << "one" << "Box(1)" << "Box(3)" << "";
    QTest::newRow("cancel saves nothing") << "cancel" << "Box" << "" << "";
}

void TestSaveDialogs::localClashChoices()
{
    QFETCH(QString, choice);
    QFETCH(QString, typed);
    QFETCH(QString, savedAs);
    QFETCH(QString, keptRow);
    const QMap<QString, QString> ids =
        writeLocalRows({"Other", "Box", "Box(1)", "Box(2)", "x'); DROP TABLE project_local;--"});
    // Makes sure all five rows were written, so that a missing question cannot come from a missing
    // row.
    QCOMPARE(ids.size(), 5);
    QSignalSpy saves(m_mgr.get(), &KLCanvasMgr::saveRequested);
    KLSaveDialog* dialog = confirmInManager(typed, false);
    QVERIFY(dialog);
    QCOMPARE(saves.count(), 0);
    // Turns null by itself when the question is deleted, which is what the wait after the answer
    // looks for.
    QPointer<KLSaveTipDialog> tip = openTip();
    QVERIFY(tip);
    QCOMPARE(tip->type(), 1);
    // The question is a separate window, so its place is given in screen coordinates: 50 pixels
    // right of and below the dialog's top left corner.
    QCOMPARE(tip->pos(), dialog->mapToGlobal(QPoint(0, 0)) + QPoint(50, 50));
    QVERIFY(allEnabled(dialog, false));

    answer(tip, choice);
    QTRY_VERIFY(!tip);

    if (savedAs.isEmpty()) {
        QCOMPARE(saves.count(), 0);
        // Usable again with the typed name: a second OK asks again.
        QVERIFY(usableWith(dialog, typed));
        QTest::keyClick(nameEdit(dialog), Qt::Key_Return);
        QVERIFY(openTip());
        return;
    }
    QCOMPARE(saves.count(), 1);
    QCOMPARE(saves.at(0), (QList<QVariant>{false, savedAs}));
    // Replace takes over the id of the existing row. For a copy, the lookup finds no such name and
    // gives an empty id, so the copy must not claim an existing row.
    QCOMPARE(m_mgr->localProjectId(), ids.value(keptRow));
}

void TestSaveDialogs::localCopyFailsWhenEveryNumberIsTaken()
{
    QStringList names{"Box"};
    for (int i = 1; i <= 9999; ++i)
        names << QStringLiteral("Box(%1)").arg(i);
    // Confirms that all 10000 rows are stored; one missing number would give the copy a free name
    // and make the save succeed.
    QCOMPARE(writeLocalRows(names).size(), names.size());
    QSignalSpy saves(m_mgr.get(), &KLCanvasMgr::saveRequested);
    QSignalSpy sent(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
    KLSaveDialog* dialog = confirmInManager(QStringLiteral("Box"), false);
    QPointer<KLSaveTipDialog> tip = openTip();
    QVERIFY(tip);
    answer(tip, QStringLiteral("one"));
    QTRY_VERIFY(!tip);
    QCOMPARE(saves.count(), 0);
    // The failed copy is reported to the page as "0", while the dialog stays usable for another
    // name.
    QCOMPARE(statusReports(sent), QStringList{"0"});
    QVERIFY(allEnabled(dialog, true));
}

void TestSaveDialogs::cloudNameIsCheckedByTheServer_data()
{
    QTest::addColumn<bool>("duplicate");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("savedAs");
    QTest::addColumn<QString>("cloudId");
    QTest::newRow("free name") << false << "" << "Box \"lid\"" << "";
    QTest::newRow("clash, copy") << true << "one" << "Box \"lid\"(4)" << "";
    QTest::newRow("clash, replace") << true << "two" << "Box \"lid\"" << "88123";
    QTest::newRow("clash, cancel") << true << "cancel" << "" << "";
}

void TestSaveDialogs::cloudNameIsCheckedByTheServer()
{
    QFETCH(bool, duplicate);
    QFETCH(QString, choice);
    QFETCH(QString, savedAs);
    QFETCH(QString, cloudId);
    const QString typed = QStringLiteral("Box \"lid\"");
    // The offered name ends in "(4)", whereas the single local row below would lead to "(1)". A
    // saved "(4)" therefore shows that the server's proposal was used and not the local counting.
    m_server->setReply("POST", "/canvas/detectDuplicateName",
                       {200, duplicateReply(duplicate, typed + "(4)", "88123"), {}, 0, false});
    writeLocalRows({typed});   // local rows play no part in a cloud save
    QSignalSpy saves(m_mgr.get(), &KLCanvasMgr::saveRequested);
    KLSaveDialog* dialog = confirmInManager(typed, true);
    QVERIFY(dialog);
    QTRY_COMPARE(m_server->requests().size(), 1);
    const HttpTestServer::Request request = m_server->requests().first();
    // Compared after parsing, so the quotes in the name must survive being escaped in the request.
    QCOMPARE(QJsonDocument::fromJson(request.body).object(), (QJsonObject{{"name", typed}}));
    QCOMPARE(request.header("x-access-token"), QByteArray("token-save"));

    if (!duplicate) {
        QTRY_COMPARE(saves.count(), 1);
    } else {
        QTRY_VERIFY(openTip());
        QPointer<KLSaveTipDialog> tip = openTip();
        QCOMPARE(saves.count(), 0);
        answer(tip, choice);
        QTRY_VERIFY(!tip);
    }
    if (savedAs.isEmpty()) {
        QCOMPARE(saves.count(), 0);
        QVERIFY(usableWith(dialog, typed));
        return;
    }
    QCOMPARE(saves.count(), 1);
    QCOMPARE(saves.at(0), (QList<QVariant>{true, savedAs}));
    // Replace takes the id sent by the server. A free name or a copy leaves the id empty, because
    // neither belongs to an existing cloud project.
    QCOMPARE(m_mgr->cloudProjectId(), cloudId);
    if (duplicate)
        QCOMPARE(m_mgr->projectName(), savedAs);
}

void TestSaveDialogs::cloudCheckFailureKeepsTheDialog_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("refused") << 200 << json({{"ok", false}, {"code", 500}, {"msg", "busy"}});
    QTest::newRow("no ok") << 200 << json({{"code", 0}});
    QTest::newRow("not JSON") << 200 << QByteArray("<html>gateway</html>");
    QTest::newRow("JSON array") << 200 << QByteArray("[true]");
    // This body is valid JSON and says ok, so its size is what sets it apart from the "no ok" and
    // "not JSON" rows.
    QTest::newRow("oversized") << 200 << QByteArray("{\"ok\":true,\"pad\":\"" + QByteArray(200000, 'a') + "\"}");
    QTest::newRow("server error") << 500 << QByteArray("{}");
    // The empty body is a marker: the test puts a duplicate reply with an empty proposed name in
    // its place.
    QTest::newRow("clash without a usable copy name") << 200 << QByteArray();
}

void TestSaveDialogs::cloudCheckFailureKeepsTheDialog()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    const bool noCopyName = body.isEmpty();
    if (noCopyName)
        body = duplicateReply(true, QString(), QStringLiteral("1"));
    m_server->setReply("POST", "/canvas/detectDuplicateName", {status, body, {}, 0, false});
    QSignalSpy saves(m_mgr.get(), &KLCanvasMgr::saveRequested);
    QSignalSpy sent(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
    KLSaveDialog* dialog = confirmInManager(QStringLiteral("Box"), true);
    QVERIFY(dialog);
    // Two kinds of failure part here. A clash without a copy name still opens the question, and
    // choosing copy then reports "0" to the page. In the other rows the check itself fails, so a
    // toast appears in the dialog, with neither a question nor a status.
    if (noCopyName) {
        QTRY_VERIFY(openTip());
        QPointer<KLSaveTipDialog> tip = openTip();
        answer(tip, QStringLiteral("one"));
        QTRY_VERIFY(!tip);
        QCOMPARE(statusReports(sent), QStringList{"0"});
    } else {
        QTRY_VERIFY(dialog->findChild<KLToastEx*>());
        QVERIFY(!openTip());
        QCOMPARE(statusReports(sent), QStringList());
    }
    QVERIFY(allEnabled(dialog, true));
    QCOMPARE(saves.count(), 0);
}

// Signed out, a cloud save cannot run: nothing is saved or sent, and the
// dialog stays, turned to this computer, with a message that says why.
void TestSaveDialogs::cloudSaveWithoutSignInKeepsTheDialogAndSaysWhy()
{
    // Has to come before the dialog opens: signed out, it starts on local, and the helper's click
    // then moves it to cloud, which the save must turn back.
    KLAccountManager::Instance()->setLoginState(false);
    QSignalSpy saves(m_mgr.get(), &KLCanvasMgr::saveRequested);
    QSignalSpy ended(m_mgr.get(), &KLCanvasMgr::saveEnded);
    KLSaveDialog* dialog = confirmInManager(QStringLiteral("Box"), true);
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(location(dialog, "checkBoxLocal")->isChecked());
    QVERIFY(allEnabled(dialog, true));
    const QString why = QCoreApplication::translate("KLCanvasMgr", "cut_SignInToSaveToCloud");
    bool told = false;
    // The message is looked for among all labels below the dialog, whichever widget shows it.
    for (QLabel* label : dialog->findChildren<QLabel*>())
        told = told || label->text() == why;
    QVERIFY(told);
    QCOMPARE(saves.count(), 0);
    QCOMPARE(ended.count(), 0);
    // Gives pending events one turn, so that a request already queued has a chance to go out
    // before the server is checked.
    QTest::qWait(0);
    QVERIFY(m_server->requests().isEmpty());
}

void TestSaveDialogs::dialogStartsWhereTheUserCanSave_data()
{
    QTest::addColumn<bool>("signedIn");
    QTest::newRow("signed in: the cloud") << true;
    QTest::newRow("signed out: this computer") << false;
}

void TestSaveDialogs::dialogStartsWhereTheUserCanSave()
{
    QFETCH(bool, signedIn);
    KLAccountManager::Instance()->setLoginState(signedIn);
    m_mgr->showSaveProjectWindow(false);
    KLSaveDialog* dialog = m_mgr->saveDialog();
    QVERIFY(dialog);
    QCOMPARE(location(dialog, "checkBoxCloud")->isChecked(), signedIn);
    QCOMPARE(location(dialog, "checkBoxLocal")->isChecked(), !signedIn);
}

void TestSaveDialogs::savedProjectIsSavedAgainInPlace()
{
    m_server->setReply("POST", "/canvas/detectDuplicateName",
                       {200, duplicateReply(true, "Box(1)", "4711"), {}, 0, false});
    KLSaveDialog* first = confirmInManager(QStringLiteral("Box"), true);
    QTRY_VERIFY(openTip());
    // Choosing replace gives the design a cloud id and a name, which is the state the second save
    // depends on.
    answer(openTip(), QStringLiteral("two"));
    QCOMPARE(m_mgr->cloudProjectId(), QStringLiteral("4711"));

    QSignalSpy saves(m_mgr.get(), &KLCanvasMgr::saveRequested);
    m_mgr->showSaveProjectWindow(false);
    // With an id known, the save is requested at once: no dialog, no question and no new name
    // check. That is why the server's count below stays at the one request from the first save.
    QCOMPARE(saves.count(), 1);
    QCOMPARE(saves.at(0).at(1).toString(), QStringLiteral("Box"));
    QCOMPARE(m_mgr->saveDialog(), first);   // no new dialog
    QCOMPARE(m_server->requests().size(), 1);
}

void TestSaveDialogs::pageCommandsAndClosing_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("payload");
    QTest::addColumn<QStringList>("status");
    QTest::newRow("upper bar") << "showSaveProjectView" << "{\"type\":1}" << QStringList();
    QTest::newRow("page asks") << "saveCanvas" << "1" << QStringList{"0"};
    QTest::newRow("page asks without waiting") << "saveCanvas" << "0" << QStringList();
}

void TestSaveDialogs::pageCommandsAndClosing()
{
    QFETCH(QString, method);
    QFETCH(QString, payload);
    QFETCH(QStringList, status);
    // A method the manager does not know returns false and must leave no dialog behind, so the
    // page command can be tried elsewhere.
    QVERIFY(!m_mgr->runSavePageCommand(QStringLiteral("saveCanvasNow"), QStringLiteral("1")));
    QVERIFY(!m_mgr->saveDialog());
    QSignalSpy sent(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
    QVERIFY(m_mgr->runSavePageCommand(method, payload));
    KLSaveDialog* dialog = m_mgr->saveDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(nameEdit(dialog)->text(), QStringLiteral("cut_Untitled"));
    QCOMPARE(statusReports(sent), QStringList());

    // A second showing replaces the first; only the current one reports.
    QPointer<KLSaveDialog> old = dialog;
    QVERIFY(m_mgr->runSavePageCommand(method, payload));
    dialog = m_mgr->saveDialog();
    QVERIFY(dialog != old);
    // The replaced dialog is deleted later, through the event loop, so the test has to wait for
    // it.
    QTRY_VERIFY(!old);
    QTest::keyClick(nameEdit(dialog), Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    // Both showings were asked for, yet at most one status arrives, since the replaced dialog went
    // away silently. In the waiting row, Escape on the current dialog sends "0".
    QCOMPARE(statusReports(sent), status);
    // Each showing first brings the canvas forward on the page.
    QCOMPARE(mainPageMessages(sent, QStringLiteral("showCanvas")), (QStringList{QString(), QString()}));
}

void TestSaveDialogs::closeAfterSuccessSendsNoStatus()
{
    QSignalSpy sent(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
    QVERIFY(m_mgr->runSavePageCommand(QStringLiteral("saveCanvas"), QStringLiteral("1")));
    KLSaveDialog* dialog = m_mgr->saveDialog();
    // Stands for the end of a successful save. The same command closed by Escape would report "0"
    // to the page; this way of closing must hide the dialog without a report.
    emit dialog->closeMainWindow();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(statusReports(sent), QStringList());
}

FERROW_TEST_MAIN(TestSaveDialogs)
#include "tst_savedialogs.moc"
