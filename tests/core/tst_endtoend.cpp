#include "framefixture.h"
#include "programstart.h"
#include "testenv.h"
#include "testmain.h"
#include "webtest.h"

#include "applauncher.h"
#include "canvasautosave.h"
#include "editorview.h"
#include "klsavedialog.h"
#include "programentry.h"
#include "qmlregistration.h"
#include "sentmessages.h"
#include "svgdocument.h"
#include "svgelement.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QWebEngineView>

using namespace WebTest;

// The program as a user meets it, driven through its home page in a home
// folder of its own: a new design with typed text and a library shape,
// saved on this computer, a second new design, the first one reopened from
// my projects, and, after a restart, the last design back by "Continue".
class TestEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void newDesignWithTextAndShape();
    void savedOnThisComputer();
    void secondNewDesignStartsEmpty();
    void reopenedFromMyProjects();
    void continuesAfterRestart();
    // Run only as the restarted copy (FERROW_E2E_EXPECT names the design).
    void restartedCopyContinues();

private:
    static QStringList shownElements();
    static bool waitForShown(const QStringList& expected, int timeoutMs = 20000);
    static bool clickHome(const QString& action);
    static QString expectFile();
    static bool isRestartedCopy() { return !qEnvironmentVariableIsEmpty("FERROW_E2E_EXPECT"); }

    QStringList m_design;
};

// One line per shown element: its kind, its text and its bounds in whole units.
QStringList TestEndToEnd::shownElements()
{
    QStringList lines;
    const QList<ELEMENT_DATA> shown = FrameFixture::design()->getShownElementDataList();
    for (const ELEMENT_DATA& data : shown) {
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

bool TestEndToEnd::waitForShown(const QStringList& expected, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        if (shownElements() == expected)
            return true;
        QTest::qWait(20);
    }
    qWarning() << "shown:" << shownElements() << "expected:" << expected;
    return false;
}

bool TestEndToEnd::clickHome(const QString& action)
{
    return click(homePage(), QStringLiteral("[data-action=\"%1\"]").arg(action));
}

QString TestEndToEnd::expectFile()
{
    return TestEnv::root() + QStringLiteral("/expected-design.txt");
}

void TestEndToEnd::initTestCase()
{
    ProgramStart::toTheHomePage(QStringLiteral("new"));
}

void TestEndToEnd::newDesignWithTextAndShape()
{
    if (isRestartedCopy())
        QSKIP("restarted copy");
    QVERIFY(clickHome(QStringLiteral("new")));
    QTRY_VERIFY_WITH_TIMEOUT(FrameFixture::design()->isVisible(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(js(homePage(), QStringLiteral("!document.querySelector('section.tools').hidden")).toBool(),
                             10000);

    // Text typed on the canvas.
    QVERIFY(clickHome(QStringLiteral("text")));
    EditorView* editor = FrameFixture::design()->findChild<EditorView*>();
    QVERIFY(editor);
    // The keys go to the canvas itself: under a shared display another
    // test's window may hold the focus.
    // The new text is put in editing, its words all selected, right after
    // the caret is set.
    QTRY_VERIFY_WITH_TIMEOUT(editor->document() && editor->document()->IsCaretActive()
                                 && editor->document()->GetSingleSelected()
                                 && editor->document()->GetSingleSelected()->IsEditing(),
                             20000);
    QTest::keyClicks(editor, QStringLiteral("Hello"));
    QTest::keyClick(editor, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(shownElements().join('\n').contains(QLatin1String("\"Hello\"")), 20000);

    // A shape from the library.
    const int before = shownElements().size();
    QTRY_VERIFY_WITH_TIMEOUT(js(homePage(), QStringLiteral("!!document.querySelector('[data-action=\"shape\"]')")).toBool(),
                             10000);
    const auto basicCuts = [] {
        const QList<ELEMENT_DATA> shown = FrameFixture::design()->getShownElementDataList();
        return std::count_if(shown.cbegin(), shown.cend(), [](const ELEMENT_DATA& e) {
            return e.attributes.value(QStringLiteral("ctype")) == QLatin1String("_ct_jc");
        });
    };
    const auto cutsBefore = basicCuts();
    QVERIFY(clickHome(QStringLiteral("shape")));
    QTRY_COMPARE_WITH_TIMEOUT(shownElements().size(), before + 1, 20000);
    // it comes as a basic cut, ready to make
    QCOMPARE(basicCuts(), cutsBefore + 1);
    m_design = shownElements();
}

void TestEndToEnd::savedOnThisComputer()
{
    if (isRestartedCopy())
        QSKIP("restarted copy");
    QVERIFY(!m_design.isEmpty());
    QSignalSpy sent(FrameFixture::frame(), &KLMainFrame::sig_sendToPage);
    QVERIFY(clickHome(QStringLiteral("save")));
    KLSaveDialog* dialog = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((dialog = FrameFixture::window()->findChild<KLSaveDialog*>()) && dialog->isVisible(),
                             10000);
    QLineEdit* name = dialog->findChild<QLineEdit*>();
    QVERIFY(name);
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Test"));
    if (QCheckBox* local = dialog->findChild<QCheckBox*>(QStringLiteral("checkBoxLocal")))
        QTest::mouseClick(local, Qt::LeftButton);
    QPushButton* ok = dialog->findChild<QPushButton*>(QStringLiteral("FIRST_BTN_SMALL"));
    QVERIFY(ok);
    QTRY_VERIFY_WITH_TIMEOUT(ok->isEnabled(), 20000);
    QTest::mouseClick(ok, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(sentPayloads(sent, QStringLiteral("ProjectSaveStatus")).contains(QStringLiteral("1")),
                             20000);
}

void TestEndToEnd::secondNewDesignStartsEmpty()
{
    if (isRestartedCopy())
        QSKIP("restarted copy");
    // The home page asks through the message box; its first button starts anew.
    FrameFixture::window()->titlerbarClick(0);
    QTRY_VERIFY_WITH_TIMEOUT(js(homePage(), QStringLiteral("!document.querySelector('section.home').hidden")).toBool(),
                             10000);
    QVERIFY(clickHome(QStringLiteral("new")));
    QWebEngineView* box = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((box = FrameFixture::window()->msgBoxView()) && box->isVisible(), 10000);
    // The box hides as its button is pressed: the click's own answer may not come back.
    QTRY_VERIFY_WITH_TIMEOUT(js(box, QStringLiteral("!!document.querySelector('[data-action=\"button-0\"]')")).toBool(),
                             10000);
    box->page()->runJavaScript(QStringLiteral("document.querySelector('[data-action=\"button-0\"]').click()"));
    QTRY_VERIFY_WITH_TIMEOUT(shownElements().isEmpty(), 10000);
}

void TestEndToEnd::reopenedFromMyProjects()
{
    if (isRestartedCopy())
        QSKIP("restarted copy");
    FrameFixture::window()->titlerbarClick(0);
    QTRY_VERIFY_WITH_TIMEOUT(textOf(homePage(), QStringLiteral(".projects .name")) == QLatin1String("Test"), 10000);
    QVERIFY(click(homePage(), QStringLiteral(".projects [data-action=\"open\"]")));
    QVERIFY(waitForShown(m_design));
}

void TestEndToEnd::continuesAfterRestart()
{
    if (isRestartedCopy())
        QSKIP("restarted copy");
    QVERIFY(!m_design.isEmpty());
    // A change to the reopened design is autosaved shortly after. The time
    // is taken once the change shows: an autosave an earlier step left
    // pending may still land between the click and the change.
    const int before = shownElements().size();
    QVERIFY(js(homePage(), QStringLiteral("!document.querySelector('section.tools').hidden")).toBool());
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"shape\"][title=\"Star\"]")));
    QTRY_COMPARE_WITH_TIMEOUT(shownElements().size(), before + 1, 20000);
    m_design = shownElements();
    const QDateTime changedAt = QDateTime::currentDateTime();
    const auto autosaved = [changedAt] {
        const QFileInfo file(CanvasAutosave::filePath());
        return file.size() > 0 && file.lastModified() >= changedAt;
    };
    QTRY_VERIFY_WITH_TIMEOUT(autosaved(), 10000);
    QFile expect(expectFile());
    QVERIFY(expect.open(QIODevice::WriteOnly | QIODevice::Truncate));
    expect.write(m_design.join('\n').toUtf8());
    expect.close();

    QProcess copy;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FERROW_TEST_ROOT"), TestEnv::root());
    env.insert(QStringLiteral("FERROW_E2E_EXPECT"), expectFile());
    copy.setProcessEnvironment(env);
    copy.setProcessChannelMode(QProcess::ForwardedChannels);
    // The single-instance guard of this process stays held: only the
    // program's code runs in the copy, not its entry.
    copy.start(QCoreApplication::applicationFilePath(), {QStringLiteral("restartedCopyContinues")});
    QVERIFY(copy.waitForFinished(120000));
    QCOMPARE(copy.exitStatus(), QProcess::NormalExit);
    QCOMPARE(copy.exitCode(), 0);
}

void TestEndToEnd::restartedCopyContinues()
{
    if (!isRestartedCopy())
        QSKIP("run by continuesAfterRestart");
    QFile expect(qEnvironmentVariable("FERROW_E2E_EXPECT"));
    QVERIFY(expect.open(QIODevice::ReadOnly));
    const QStringList design = QString::fromUtf8(expect.readAll()).split('\n');
    QVERIFY(!design.isEmpty());
    QVERIFY(shownElements().isEmpty());
    QVERIFY(clickHome(QStringLiteral("continue")));
    QVERIFY(waitForShown(design));
}

FERROW_TEST_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
