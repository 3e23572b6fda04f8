// A user's first flows through the real window (xvfb): opening an SVG file
// over a design with changes (the design window's save prompt, each answer,
// on the canvas and on disk), an import over a saved project saved as a new
// one, opening a project over unsaved work, saving while signed out,
// reopening a saved project from my projects, and Continue.

#include "editorview.h"
#include "filedialoganswer.h"
#include "framefixture.h"
#include "klcanvascommon.h"
#include "klcanvasmgr.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "klsavedialog.h"
#include "klwebcommgr.h"
#include "localprojectdb.h"
#include "pagerecorder.h"
#include "svgdocument.h"
#include "svgutil.h"
#include "testmain.h"
#include "toasttexts.h"
#include "tooltipcheck.h"
#include "view_mainwindow.h"
#include "webtest.h"
#include "windowtabbutton.h"

#include "common.h"
#include "fileutil.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "klwebcommon.h"
#include "klwebengine.h"
#include "kltoastex.h"
#include "qmlregistration.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QDialog>
#include <QMimeData>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickWidget>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <functional>

using namespace FrameFixture;
using namespace WebTest;

namespace {

// Waits for the window, its pages and its saves: long enough for a machine
// under load, and only ever reached when something is wrong.
constexpr int kWaitMs = 60000;

const QByteArray kSquareSvg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
                              "<rect x=\"10\" y=\"10\" width=\"30\" height=\"30\"/></svg>";
// Three shapes, so the file is told from the design on the canvas.
// A filled square under an outlined one.
const QByteArray kOutlinedSvg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
                                "<rect x=\"10\" y=\"10\" width=\"30\" height=\"30\" fill=\"#ff0000\"/>"
                                "<rect x=\"5\" y=\"5\" width=\"40\" height=\"40\" fill=\"none\" stroke=\"#000000\"/>"
                                "</svg>";
const QByteArray kOtherSvg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\">"
                             "<rect x=\"5\" y=\"5\" width=\"20\" height=\"20\"/>"
                             "<rect x=\"50\" y=\"5\" width=\"20\" height=\"20\"/>"
                             "<circle cx=\"150\" cy=\"50\" r=\"20\"/></svg>";

// Steps run one after another from the event loop while the code under test
// waits in a dialog or a save; each step says when it is done.
class Driver : public QObject
{
public:
    using Step = std::function<bool()>;
    explicit Driver(QList<Step> steps) : m_steps(std::move(steps))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            while (!m_steps.isEmpty() && m_steps.first()())
                m_steps.removeFirst();
            if (m_steps.isEmpty())
                m_timer.stop();
        });
        m_timer.start(20);
    }
    bool finished() const { return m_steps.isEmpty(); }

private:
    QList<Step> m_steps;
    QTimer m_timer;
};

// The save prompt's answers, as its buttons carry them.
enum PromptAnswer { PromptCancel = 0, PromptDiscard = 2, PromptSave = 3 };

QDialog* openPrompt()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QDialog*>(widget)) {
            if (box->objectName() == QLatin1String("savePrompt") && box->isVisible())
                return box;
        }
    }
    return nullptr;
}

QPushButton* promptButton(QDialog* box, int answer)
{
    for (QPushButton* button : box->findChildren<QPushButton*>()) {
        if (button->property("answer").isValid() && button->property("answer").toInt() == answer)
            return button;
    }
    return nullptr;
}

// A step that answers the save prompt once it is up.
Driver::Step answerPrompt(int answer, bool* asked = nullptr)
{
    return [answer, asked] {
        QDialog* box = openPrompt();
        if (!box)
            return false;
        if (asked)
            *asked = true;
        promptButton(box, answer)->click();
        return true;
    };
}

KLSaveDialog* shownSaveDialog()
{
    KLSaveDialog* dialog = canvas()->saveDialog();
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

// Steps that fill the project save dialog with name and confirm it; where
// records whether this computer was the location offered.
QList<Driver::Step> confirmSaveDialog(const QString& name, bool* localOffered = nullptr)
{
    return {[name, localOffered] {
        KLSaveDialog* dialog = shownSaveDialog();
        if (!dialog)
            return false;
        if (localOffered)
            *localOffered = dialog->findChild<QCheckBox*>(QStringLiteral("checkBoxLocal"))->isChecked();
        const auto edits = dialog->findChildren<QLineEdit*>();
        for (QLineEdit* edit : edits)
            edit->setText(name);
        dialog->findChild<QPushButton*>(QStringLiteral("FIRST_BTN_SMALL"))->click();
        return true;
    }};
}

int leaves(const QList<ELEMENT_DATA>& elements)
{
    int count = 0;
    for (const ELEMENT_DATA& element : elements)
        count += element.children.isEmpty() ? 1 : leaves(element.children);
    return count;
}

// Shapes on the canvas (an opened file is one group of its shapes).
int shownShapes()
{
    return leaves(design()->getShownElementDataList());
}

// How each shown shape is filled: its fill colour, or "outline".
QStringList fills()
{
    QStringList out;
    std::function<void(const QList<ELEMENT_DATA>&)> collect = [&](const QList<ELEMENT_DATA>& elements) {
        for (const ELEMENT_DATA& element : elements) {
            if (!element.children.isEmpty()) {
                collect(element.children);
                continue;
            }
            const bool filled = element.brush.style() != Qt::NoBrush;
            out << (filled ? element.brush.color().name(QColor::HexArgb) : QStringLiteral("outline"));
        }
    };
    collect(design()->getShownElementDataList());
    return out;
}

// Ids and places of the shown elements.
QStringList shownIds()
{
    QStringList ids;
    for (const ELEMENT_DATA& element : design()->getShownElementDataList())
        ids << element.attributes.value(QStringLiteral("id")) + QLatin1Char('@')
                   + QString::number(element.boundRect.x()) + QLatin1Char(',') + QString::number(element.boundRect.y());
    return ids;
}

QList<LocalProjectInfo> localRows()
{
    QList<LocalProjectInfo> rows;
    LocalProjectDb::queryLocalProjects(rows);
    return rows;
}

const LocalProjectInfo* rowNamed(const QList<LocalProjectInfo>& rows, const QString& name)
{
    for (const LocalProjectInfo& row : rows) {
        if (row.projectName == name)
            return &row;
    }
    return nullptr;
}

}

class TestDesignFlows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openingAFileOverChangesFollowsThePromptAnswer_data();
    void openingAFileOverChangesFollowsThePromptAnswer();
    void openingAFileOverAnUnchangedDesignAsksNothing();
    void importedDesignIsMarkedAndAskedForOnlyOnceChanged();
    void reloadingFollowsThePromptAnswer_data();
    void reloadingFollowsThePromptAnswer();
    void droppedFileFollowsThePromptAnswer_data();
    void droppedFileFollowsThePromptAnswer();
    void saveDialogClosedKeepsTheDesign();
    void importAndOpenOverWorkLoseNothing();
    void openingAProjectOverUnsavedWorkFollowsThePromptAnswer_data();
    void openingAProjectOverUnsavedWorkFollowsThePromptAnswer();

    void signedOutSaveGoesToThisComputer();
    void signedOutCloudSaveSaysWhy();
    void savedDesignReopensOnTheCanvasPage();
    void textInTspansSavesAndReopensAsItReads();
    void restoredDesignKeepsItsNameAndPrompts();
    void continueWithNothingToContinueSaysSo();

    void everyTooltipOfTheDesignPageReads();

private:
    // A design of one square with a change not saved (a duplicate).
    void modifiedSquareDesign();
    QString writeFile(const QString& name, const QByteArray& bytes);
    void runEditProject(const LocalProjectInfo& row);
    // What my projects sends for a row's Open, and nothing more.
    void sendOpenProject(const LocalProjectInfo& row);
    // Saves the design by Ctrl+S and the save dialog under name; the new row.
    LocalProjectInfo saveAsNewProject(const QString& name);

    QTemporaryDir m_dir;
    QTranslator m_translator;
};

void TestDesignFlows::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // the program's English texts, as the program installs them
    QVERIFY(m_translator.load(QStringLiteral(":/i18n/Plotvane_en_US.qm")));
    QCoreApplication::installTranslator(&m_translator);
    useBuiltWebFolder();
    Kalvo::registerQmlTypes();
    qApp->setQuitOnLastWindowClosed(false);
    Kalvo::KLConfigManager::instance()->setValue(QStringLiteral("designToolModel"), true);
    startFrame();
    window()->showCanvasView();
}

void TestDesignFlows::init()
{
    Common::Instance()->setGuideing(false);
    Kalvo::KLAccountManager::Instance()->resetAccount();
    canvas()->updateProjectId(QString());
    canvas()->replaceCanvas(true);
    QVERIFY(!design()->isDesignModified());
}

void TestDesignFlows::cleanup()
{
    QTRY_VERIFY_WITH_TIMEOUT(!canvas()->isSaving(), kWaitMs);
    // nothing of a failed test may wait in a prompt or a dialog for the next one
    if (QDialog* box = openPrompt())
        promptButton(box, PromptCancel)->click();
    if (KLSaveDialog* dialog = shownSaveDialog())
        emit dialog->closeWindow();
}

QString TestDesignFlows::writeFile(const QString& name, const QByteArray& bytes)
{
    QFile file(m_dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(bytes);
    return file.fileName();
}

void TestDesignFlows::modifiedSquareDesign()
{
    QVERIFY(openDesign(kSquareSvg));
    QVERIFY(!design()->isDesignModified());
    EditorView* view = design()->editorView();
    view->setFocus();
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_D, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(shownShapes(), 2, kWaitMs);
    QVERIFY(design()->isDesignModified());
}

void TestDesignFlows::sendOpenProject(const LocalProjectInfo& row)
{
    const QJsonObject open{{"isEncrypt", row.isEncrypt}, {"type", 0}, {"name", row.projectName},
                           {"fileKey", row.jsonFilePath}, {"id", row.projectId}};
    frame()->webComMgr()->_recvFromJs(QStringLiteral("editProject"),
                                      QString::fromUtf8(QJsonDocument(open).toJson()), nullptr);
}

void TestDesignFlows::runEditProject(const LocalProjectInfo& row)
{
    // my projects' Open, and the page's Open answer to the question whether
    // the (unchanged) design on the canvas may go
    sendOpenProject(row);
    if (!design()->getShownElementDataList().isEmpty())
        frame()->webComMgr()->_recvFromJs(QStringLiteral("replaceCanvas"), QStringLiteral("0"), nullptr);
}

LocalProjectInfo TestDesignFlows::saveAsNewProject(const QString& name)
{
    QTest::keyClick(design()->editorView(), Qt::Key_S, Qt::ControlModifier);
    Driver driver(confirmSaveDialog(name));
    [&] { QTRY_VERIFY_WITH_TIMEOUT(rowNamed(localRows(), name), kWaitMs); }();
    [&] { QTRY_VERIFY_WITH_TIMEOUT(!shownSaveDialog(), kWaitMs); }();
    const QList<LocalProjectInfo> rows = localRows();
    const LocalProjectInfo* row = rowNamed(rows, name);
    return row ? *row : LocalProjectInfo();
}

// The save prompt's three answers: whether the file or project then opens,
// and whether the design was saved first.
static void addPromptAnswerRows()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("savedFirst");
    QTest::newRow("cancel") << int(PromptCancel) << false << false;
    QTest::newRow("don't save") << int(PromptDiscard) << true << false;
    QTest::newRow("save") << int(PromptSave) << true << true;
}

// --- opening a file over changes --------------------------------------------------------------

void TestDesignFlows::openingAFileOverChangesFollowsThePromptAnswer_data()
{
    addPromptAnswerRows();
}

void TestDesignFlows::openingAFileOverChangesFollowsThePromptAnswer()
{
    QFETCH(int, answer);
    QFETCH(bool, opened);
    QFETCH(bool, savedFirst);

    modifiedSquareDesign();
    const QStringList before = shownIds();
    const QString other = writeFile(QStringLiteral("other.svg"), kOtherSvg);
    const QString name = QStringLiteral("Before opening %1").arg(QTest::currentDataTag());
    const int rowsBefore = localRows().size();

    bool asked = false;
    QList<Driver::Step> steps{answerPrompt(answer, &asked)};
    if (savedFirst)
        steps += confirmSaveDialog(name);
    Driver driver(steps);
    // the upper bar's Import SVG: the file chooser's answer opens the file
    design()->setFileChooser([other](QWidget*) { return QStringList{other}; });
    frame()->webComMgr()->_recvFromJs(QStringLiteral("importSVG"), QString(), nullptr);
    design()->setFileChooser(nullptr);
    QVERIFY(asked);
    QVERIFY(driver.finished());

    if (opened) {
        QCOMPARE(shownShapes(), 3);
        QVERIFY(!design()->isDesignModified());
    } else {
        QCOMPARE(shownIds(), before);
        QVERIFY(design()->isDesignModified());
    }
    // on disk: a project of the design as it was, only after Save
    const QList<LocalProjectInfo> rows = localRows();
    QCOMPARE(rows.size(), rowsBefore + (savedFirst ? 1 : 0));
    if (savedFirst) {
        const LocalProjectInfo* row = rowNamed(rows, name);
        QVERIFY(row);
        QVERIFY(QFileInfo(row->jsonFilePath).size() > 0);
        // it opens again as the design that was saved: two squares
        runEditProject(*row);
        QTRY_COMPARE_WITH_TIMEOUT(shownShapes(), 2, kWaitMs);
    }
}

void TestDesignFlows::openingAFileOverAnUnchangedDesignAsksNothing()
{
    QVERIFY(openDesign(kSquareSvg));
    QVERIFY(!design()->isDesignModified());
    design()->openSvgFile(writeFile(QStringLiteral("unchanged.svg"), kOtherSvg));
    QVERIFY(!openPrompt());
    QCOMPARE(shownShapes(), 3);
}

// Import SVG, as the user imports: the design just read from its file shows
// no unsaved mark and another import replaces it without a question; Save
// still offers to keep it as a project. Once changed, the mark shows and the
// next import asks first.
void TestDesignFlows::importedDesignIsMarkedAndAskedForOnlyOnceChanged()
{
    const auto import = [this](const QString& name, const QByteArray& bytes) {
        const QString path = writeFile(name, bytes);
        design()->setFileChooser([path](QWidget*) { return QStringList{path}; });
        frame()->webComMgr()->_recvFromJs(QStringLiteral("importSVG"), QString(), nullptr);
        design()->setFileChooser(nullptr);
    };
    const auto saveOffered = [] {
        QQuickItem* bar = window()->upperBar() ? window()->upperBar()->rootObject() : nullptr;
        return bar && bar->property("saveVisable").toBool();
    };
    import(QStringLiteral("first import.svg"), kSquareSvg);
    QTRY_COMPARE_WITH_TIMEOUT(shownShapes(), 1, kWaitMs);
    QTest::qWait(3 * View_MainWindow::kUpdateRelayDelayMs);
    QVERIFY(!design()->isDesignModified());
    QVERIFY(!window()->tabButton(1)->isDirty());
    QVERIFY(saveOffered());

    bool asked = false;
    {
        Driver watch({answerPrompt(PromptCancel, &asked)});
        import(QStringLiteral("second import.svg"), kOtherSvg);
    }
    QVERIFY(!asked);
    QTRY_COMPARE_WITH_TIMEOUT(shownShapes(), 3, kWaitMs);
    QVERIFY(!window()->tabButton(1)->isDirty());

    EditorView* view = design()->editorView();
    view->setFocus();
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_D, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(window()->tabButton(1)->isDirty(), kWaitMs);
    QVERIFY(design()->isDesignModified());
    {
        Driver cancel({answerPrompt(PromptCancel, &asked)});
        import(QStringLiteral("third import.svg"), kSquareSvg);
        QTRY_VERIFY_WITH_TIMEOUT(cancel.finished(), kWaitMs);
    }
    QVERIFY(asked);
    QCOMPARE(shownShapes(), 6);
    QVERIFY(window()->tabButton(1)->isDirty());
}

void TestDesignFlows::reloadingFollowsThePromptAnswer_data()
{
    openingAFileOverChangesFollowsThePromptAnswer_data();
}

// Reloading goes back to the design's SVG file; with Save the changes go to
// that file first, so the reloaded design is the changed one.
void TestDesignFlows::reloadingFollowsThePromptAnswer()
{
    QFETCH(int, answer);
    QFETCH(bool, opened);
    QFETCH(bool, savedFirst);

    QVERIFY(openDesign(kSquareSvg));
    EditorView* view = design()->editorView();
    static int serial = 0;
    const QString path = m_dir.filePath(QStringLiteral("reload-%1.svg").arg(++serial));
    // the design's own file, chosen in the save dialog
    Driver saveAs({[path] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QFileDialog*>(widget)) {
                if (!dialog->isVisible())
                    return false;
                return acceptFileDialogWith(dialog, path);
            }
        }
        return false;
    }});
    QString fileName;
    QVERIFY(view->SaveFileAs(fileName));
    QVERIFY(saveAs.finished());
    const QByteArray savedBytes = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QVERIFY(!savedBytes.isEmpty());

    view->setFocus();
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_D, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(shownShapes(), 2, kWaitMs);
    QVERIFY(design()->isDesignModified());

    bool asked = false;
    Driver driver({answerPrompt(answer, &asked)});
    view->ReLoadFile();
    QVERIFY(asked);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray onDisk = file.readAll();
    QCOMPARE(onDisk != savedBytes, savedFirst);
    // Cancel keeps the two squares; Don't save goes back to the one saved;
    // Save writes the two and reads them back.
    QCOMPARE(shownShapes(), opened && !savedFirst ? 1 : 2);
    QCOMPARE(design()->isDesignModified(), !opened);
}

void TestDesignFlows::droppedFileFollowsThePromptAnswer_data()
{
    openingAFileOverChangesFollowsThePromptAnswer_data();
}

void TestDesignFlows::droppedFileFollowsThePromptAnswer()
{
    QFETCH(int, answer);
    QFETCH(bool, opened);
    QFETCH(bool, savedFirst);

    modifiedSquareDesign();
    const QStringList before = shownIds();
    const QString name = QStringLiteral("Before a drop %1").arg(QTest::currentDataTag());
    const QString dropped = writeFile(QStringLiteral("dropped.svg"), kOtherSvg);
    const int rowsBefore = localRows().size();

    bool asked = false;
    QList<Driver::Step> steps{answerPrompt(answer, &asked)};
    if (savedFirst)
        steps += confirmSaveDialog(name);
    Driver driver(steps);
    EditorView* view = design()->editorView();
    // drops are taken in the design-tool mode, which turns them on
    view->setAcceptDrops(true);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(dropped)});
    const QPoint at = view->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &drop);
    QVERIFY(asked);

    QCOMPARE(shownShapes(), opened ? 3 : 2);
    if (!opened)
        QCOMPARE(shownIds(), before);
    QCOMPARE(localRows().size(), rowsBefore + (savedFirst ? 1 : 0));
    QCOMPARE(bool(rowNamed(localRows(), name)), savedFirst);
}

// Save in the prompt, then the project save dialog closed: nothing saved,
// and the design stays as it was.
void TestDesignFlows::saveDialogClosedKeepsTheDesign()
{
    modifiedSquareDesign();
    const QStringList before = shownIds();
    const int rowsBefore = localRows().size();
    Driver driver({answerPrompt(PromptSave), [] {
                       KLSaveDialog* dialog = shownSaveDialog();
                       if (!dialog)
                           return false;
                       dialog->findChild<QPushButton*>(QStringLiteral("SECOND_BTN_SMALL"))->click();
                       return true;
                   }});
    design()->openSvgFile(writeFile(QStringLiteral("kept.svg"), kOtherSvg));
    QVERIFY(driver.finished());
    QCOMPARE(shownIds(), before);
    QVERIFY(design()->isDesignModified());
    QCOMPARE(localRows().size(), rowsBefore);
}

// --- an import and a project over work ------------------------------------------------------

// The user's road: a saved project, an SVG imported over it and saved (a new
// project, the saved one untouched), then a project opened over unsaved
// work (the save prompt; Cancel keeps the work).
void TestDesignFlows::importAndOpenOverWorkLoseNothing()
{
    QVERIFY(openDesign(kSquareSvg));
    const LocalProjectInfo saved = saveAsNewProject(QStringLiteral("Saved square"));
    QVERIFY(!saved.projectId.isEmpty());
    const auto fileBytes = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray savedBytes = fileBytes(saved.jsonFilePath);
    QVERIFY(!savedBytes.isEmpty());
    const int rowsBefore = localRows().size();

    // Import SVG on the canvas page: the file replaces the saved design
    const QString imported = writeFile(QStringLiteral("Garden sign.svg"), kOtherSvg);
    design()->setFileChooser([imported](QWidget*) { return QStringList{imported}; });
    frame()->webComMgr()->_recvFromJs(QStringLiteral("importSVG"), QString(), nullptr);
    design()->setFileChooser(nullptr);
    QCOMPARE(shownShapes(), 3);
    QCOMPARE(window()->tabButton(1)->title(), QStringLiteral("Garden sign"));

    // Save asks for the new project's name, proposing the file's
    QTest::keyClick(design()->editorView(), Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(shownSaveDialog(), kWaitMs);
    QCOMPARE(shownSaveDialog()->findChild<QLineEdit*>()->text(), QStringLiteral("Garden sign"));
    Driver confirm(confirmSaveDialog(QStringLiteral("Garden sign")));
    QTRY_VERIFY_WITH_TIMEOUT(rowNamed(localRows(), QStringLiteral("Garden sign")), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!shownSaveDialog(), kWaitMs);
    const QList<LocalProjectInfo> rows = localRows();
    QCOMPARE(rows.size(), rowsBefore + 1);
    const LocalProjectInfo* old = rowNamed(rows, QStringLiteral("Saved square"));
    QVERIFY(old);
    QCOMPARE(old->projectId, saved.projectId);
    QCOMPARE(old->jsonFilePath, saved.jsonFilePath);
    QCOMPARE(old->updateTime, saved.updateTime);
    QCOMPARE(fileBytes(old->jsonFilePath), savedBytes);
    QVERIFY(rowNamed(rows, QStringLiteral("Garden sign"))->projectId != saved.projectId);

    // unsaved work on the canvas, then my projects' Open of the first project
    EditorView* view = design()->editorView();
    view->setFocus();
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_D, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(shownShapes(), 6, kWaitMs);
    QVERIFY(design()->isDesignModified());
    const QStringList work = shownIds();
    bool asked = false;
    Driver cancel({answerPrompt(PromptCancel, &asked)});
    sendOpenProject(*old);
    QVERIFY(asked);
    QCOMPARE(shownIds(), work);
    QVERIFY(design()->isDesignModified());
    QCOMPARE(localRows().size(), rowsBefore + 1);
}

void TestDesignFlows::openingAProjectOverUnsavedWorkFollowsThePromptAnswer_data()
{
    addPromptAnswerRows();
}

void TestDesignFlows::openingAProjectOverUnsavedWorkFollowsThePromptAnswer()
{
    QFETCH(int, answer);
    QFETCH(bool, opened);
    QFETCH(bool, savedFirst);

    // a project of three shapes, then two squares not saved on the canvas
    QVERIFY(openDesign(kOtherSvg));
    const QString projectName = QStringLiteral("Three shapes %1").arg(QTest::currentDataTag());
    const LocalProjectInfo project = saveAsNewProject(projectName);
    QVERIFY(!project.projectId.isEmpty());
    canvas()->replaceCanvas(true);
    modifiedSquareDesign();
    const QStringList work = shownIds();
    const int rowsBefore = localRows().size();
    const QString workName = QStringLiteral("Work before opening %1").arg(QTest::currentDataTag());

    bool asked = false;
    QList<Driver::Step> steps{answerPrompt(answer, &asked)};
    if (savedFirst)
        steps += confirmSaveDialog(workName);
    Driver driver(steps);
    sendOpenProject(project);
    QVERIFY(asked);
    QVERIFY(driver.finished());

    if (opened) {
        QTRY_COMPARE_WITH_TIMEOUT(shownShapes(), 3, kWaitMs);
        QCOMPARE(window()->tabButton(1)->title(), projectName);
        QTRY_VERIFY_WITH_TIMEOUT(!design()->isNewCanvas(), kWaitMs);
        QTest::qWait(3 * View_MainWindow::kUpdateRelayDelayMs);
        QVERIFY(!design()->isDesignModified());
    } else {
        QCOMPARE(shownIds(), work);
        QVERIFY(design()->isDesignModified());
    }
    QCOMPARE(localRows().size(), rowsBefore + (savedFirst ? 1 : 0));
    if (savedFirst) {
        // the work as it was is a project of its own: two squares
        const QList<LocalProjectInfo> rows = localRows();
        const LocalProjectInfo* row = rowNamed(rows, workName);
        QVERIFY(row);
        const LocalProjectInfo kept = *row;
        canvas()->replaceCanvas(true);
        runEditProject(kept);
        QTRY_COMPARE_WITH_TIMEOUT(shownShapes(), 2, kWaitMs);
    }
}

// --- saving while signed out --------------------------------------------------------------------

void TestDesignFlows::signedOutSaveGoesToThisComputer()
{
    QVERIFY(!Kalvo::KLAccountManager::Instance()->getLoginState());
    modifiedSquareDesign();
    QSignalSpy sent(frame(), &KLMainFrame::sig_sendToPage);
    QTest::keyClick(design()->editorView(), Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(shownSaveDialog(), kWaitMs);
    KLSaveDialog* dialog = shownSaveDialog();
    QVERIFY(dialog->findChild<QCheckBox*>(QStringLiteral("checkBoxLocal"))->isChecked());
    QVERIFY(!dialog->findChild<QCheckBox*>(QStringLiteral("checkBoxCloud"))->isChecked());

    bool localOffered = false;
    Driver driver(confirmSaveDialog(QStringLiteral("Signed out box"), &localOffered));
    QTRY_VERIFY_WITH_TIMEOUT(rowNamed(localRows(), QStringLiteral("Signed out box")), kWaitMs);
    QVERIFY(localOffered);
    QTRY_VERIFY_WITH_TIMEOUT(!shownSaveDialog(), kWaitMs);
    QVERIFY(!design()->isDesignModified());
    QVERIFY(!window()->tabButton(1)->isDirty());
}

void TestDesignFlows::signedOutCloudSaveSaysWhy()
{
    modifiedSquareDesign();
    const int rowsBefore = localRows().size();
    QTest::keyClick(design()->editorView(), Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(shownSaveDialog(), kWaitMs);
    KLSaveDialog* dialog = shownSaveDialog();
    dialog->findChild<QCheckBox*>(QStringLiteral("checkBoxCloud"))->click();
    dialog->findChild<QPushButton*>(QStringLiteral("FIRST_BTN_SMALL"))->click();

    // the dialog stays, turned to this computer, and a message says why
    const QString why = QCoreApplication::translate("KLCanvasMgr", "cut_SignInToSaveToCloud");
    QVERIFY(!why.startsWith(QLatin1String("cut_")));
    QTRY_VERIFY_WITH_TIMEOUT([&] {
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            if (label->text() == why && label->isVisible())
                return true;
        }
        return false;
    }(), kWaitMs);
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->findChild<QCheckBox*>(QStringLiteral("checkBoxLocal"))->isChecked());
    QVERIFY(dialog->findChild<QPushButton*>(QStringLiteral("FIRST_BTN_SMALL"))->isEnabled());
    QCOMPARE(localRows().size(), rowsBefore);
    QVERIFY(design()->isDesignModified());
    emit dialog->closeWindow();
}

// --- reopening and restoring --------------------------------------------------------------------

void TestDesignFlows::savedDesignReopensOnTheCanvasPage()
{
    QVERIFY(openDesign(kOutlinedSvg));
    const QStringList fillsBefore = fills();
    QTest::keyClick(design()->editorView(), Qt::Key_S, Qt::ControlModifier);
    Driver driver(confirmSaveDialog(QStringLiteral("Reopened box")));
    QTRY_VERIFY_WITH_TIMEOUT(rowNamed(localRows(), QStringLiteral("Reopened box")), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!shownSaveDialog(), kWaitMs);
    const LocalProjectInfo row = *rowNamed(localRows(), QStringLiteral("Reopened box"));

    // another design on the canvas, then my projects on the home page
    canvas()->replaceCanvas(true);
    QVERIFY(openDesign(kOtherSvg));
    window()->titlerbarClick(KLMainWindow::Page_Main);
    QTRY_VERIFY_WITH_TIMEOUT(window()->currentPage() != KLMainWindow::Page_Canvas, kWaitMs);

    runEditProject(row);
    QTRY_COMPARE_WITH_TIMEOUT(shownShapes(), 2, kWaitMs);
    QCOMPARE(window()->currentPage(), int(KLMainWindow::Page_Canvas));
    QCOMPARE(window()->pageStack()->currentWidget(), window()->canvasPage());
    QVERIFY(design()->isCanvasViewVisible());
    QCOMPARE(window()->tabButton(1)->title(), QStringLiteral("Reopened box"));
    QCOMPARE(fills(), fillsBefore);
    // unchanged until it changes: the element relays have all come in;
    // Save has nothing to keep
    const auto saveOffered = [] {
        QQuickItem* bar = window()->upperBar() ? window()->upperBar()->rootObject() : nullptr;
        return bar && bar->property("saveVisable").toBool();
    };
    QTRY_VERIFY_WITH_TIMEOUT(!design()->isNewCanvas(), kWaitMs);
    QTest::qWait(3 * View_MainWindow::kUpdateRelayDelayMs);
    QVERIFY(!design()->isDesignModified());
    QVERIFY(!window()->tabButton(1)->isDirty());
    QVERIFY(!saveOffered());
    // a click that only selects changes nothing either
    EditorView* view = design()->editorView();
    view->setFocus();
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    QTest::qWait(3 * View_MainWindow::kUpdateRelayDelayMs);
    QVERIFY(!design()->isDesignModified());
    QVERIFY(!saveOffered());

    // a change marks it
    QTest::keyClick(view, Qt::Key_D, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(window()->tabButton(1)->isDirty(), kWaitMs);
    QVERIFY(design()->isDesignModified());
    QTRY_VERIFY_WITH_TIMEOUT(saveOffered(), kWaitMs);
}

// A text whose words stand in tspan pieces and lines is saved as it reads
// and reopens so: the words of a line joined, each line on a line of its own.
void TestDesignFlows::textInTspansSavesAndReopensAsItReads()
{
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"600\" height=\"300\">"
                           "<text x=\"10\" y=\"60\" font-size=\"40\">T<tspan fill=\"red\">span</tspan> test</text>"
                           "<text x=\"10\" y=\"160\" font-size=\"40\"><tspan x=\"10\" y=\"160\">Line one</tspan>"
                           "<tspan x=\"10\" y=\"210\">Line two</tspan></text></svg>";
    QVERIFY(openDesign(svg));
    const auto texts = [] {
        QStringList found;
        std::function<void(const QList<ELEMENT_DATA>&)> collect = [&](const QList<ELEMENT_DATA>& elements) {
            for (const ELEMENT_DATA& element : elements) {
                if (element.type == SVG_ELEM_TEXT)
                    found << element.text;
                collect(element.children);
            }
        };
        collect(design()->getShownElementDataList());
        found.sort();
        return found;
    };
    const QStringList expected{QStringLiteral("Line one\nLine two"), QStringLiteral("Tspan test")};
    QCOMPARE(texts(), expected);
    const LocalProjectInfo row = saveAsNewProject(QStringLiteral("Tspan words"));
    QVERIFY(!row.projectId.isEmpty());
    canvas()->replaceCanvas(true);
    QTRY_COMPARE_WITH_TIMEOUT(shownShapes(), 0, kWaitMs);
    runEditProject(row);
    QTRY_COMPARE_WITH_TIMEOUT(texts(), expected, kWaitMs);
}

void TestDesignFlows::restoredDesignKeepsItsNameAndPrompts()
{
    // a named design: an outlined square over a filled one
    QVERIFY(openDesign(kOutlinedSvg));
    QTest::keyClick(design()->editorView(), Qt::Key_S, Qt::ControlModifier);
    Driver driver(confirmSaveDialog(QStringLiteral("Continued box")));
    QTRY_VERIFY_WITH_TIMEOUT(rowNamed(localRows(), QStringLiteral("Continued box")), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!shownSaveDialog(), kWaitMs);
    const QStringList fillsBefore = fills();
    QCOMPARE(fillsBefore.size(), 2);

    // the autosave of the named design, kept over a new design (which
    // empties it) as a run that ends here would leave it
    const QString autosave = FileUtil::getAppdataDir() + QStringLiteral("/canvas/curProject.json");
    QFile::remove(autosave);
    canvas()->saveCurrCanvasProject();
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(autosave).size() > 0, kWaitMs);
    QByteArray kept;
    QTRY_VERIFY_WITH_TIMEOUT([&] {
        QFile file(autosave);
        kept = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        return !kept.isEmpty();
    }(), kWaitMs);
    canvas()->replaceCanvas(true);
    // a new design has no unsaved changes: its name without the unsaved mark
    QCOMPARE(window()->tabButton(1)->title(), QStringLiteral("Untitled"));
    // The new design's own autosave is written by the worker: it lands
    // first, and no later one overwrites the file put back below.
    QTRY_VERIFY_WITH_TIMEOUT([&] {
        QFile file(autosave);
        return !file.open(QIODevice::ReadOnly) || file.readAll() != kept;
    }(), kWaitMs);
    canvas()->autoSaveTimer()->stop();
    {
        QFile file(autosave);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(kept);
    }

    // Continue on the home page
    window()->titlerbarClick(KLMainWindow::Page_Main);
    QTRY_VERIFY_WITH_TIMEOUT(window()->currentPage() != KLMainWindow::Page_Canvas, kWaitMs);
    frame()->webComMgr()->_recvFromJs(QStringLiteral("showDefaultCanvasProject"), QString(), nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(shownShapes(), 2, kWaitMs);
    QCOMPARE(window()->tabButton(1)->title(), QStringLiteral("Continued box"));
    QCOMPARE(canvas()->currentDesignName(), QStringLiteral("Continued box"));
    QCOMPARE(fills(), fillsBefore);
    // the design shows
    QTRY_COMPARE_WITH_TIMEOUT(window()->currentPage(), int(KLMainWindow::Page_Canvas), kWaitMs);
    QCOMPARE(window()->pageStack()->currentWidget(), window()->canvasPage());
    QVERIFY(design()->isCanvasViewVisible());

    // recovered work is unsaved until it is saved, also once the relays are in
    QTRY_VERIFY_WITH_TIMEOUT(!design()->isNewCanvas(), kWaitMs);
    QTest::qWait(3 * View_MainWindow::kUpdateRelayDelayMs);
    QVERIFY(design()->isDesignModified());
    QVERIFY(window()->tabButton(1)->isDirty());
    // closing the tab asks the page about the changes
    const QString mainPageKey = KLMainFrame::webPageUrl() + QStringLiteral("?page=MainPage");
    KLWebCommon* mainPage = KLWebEngine::install()->getWebCommon(mainPageKey);
    QVERIFY(mainPage);
    {
        PageRecorder recorder(mainPage);
        emit window()->tabButton(1)->sig_close();
        QCOMPARE(recorder.payloads(QStringLiteral("onCloseCanvasClick")).size(), 1);
        const QJsonObject flags =
            QJsonDocument::fromJson(recorder.payloads(QStringLiteral("onCloseCanvasClick")).first().toUtf8()).object();
        QCOMPARE(flags.value(QStringLiteral("canvasChange")).toBool(), true);
    }
    // the page's question goes unanswered here
    frame()->webComMgr()->_recvFromJs(QStringLiteral("showMsgBox"), QStringLiteral("{\"type\":0}"), nullptr);

    // a save clears the mark
    QTest::keyClick(design()->editorView(), Qt::Key_S, Qt::ControlModifier);
    Driver confirm(confirmSaveDialog(QStringLiteral("Continued box again")));
    QTRY_VERIFY_WITH_TIMEOUT(rowNamed(localRows(), QStringLiteral("Continued box again")), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!window()->tabButton(1)->isDirty(), kWaitMs);
    QVERIFY(!design()->isDesignModified());
}

// A first run: no autosaved design. Continue opens nothing and says so.
void TestDesignFlows::continueWithNothingToContinueSaysSo()
{
    canvas()->replaceCanvas(true);
    const QString autosave = FileUtil::getAppdataDir() + QStringLiteral("/canvas/curProject.json");
    QFile::remove(autosave);
    window()->titlerbarClick(KLMainWindow::Page_Main);
    QTRY_COMPARE_WITH_TIMEOUT(window()->currentPage(), int(KLMainWindow::Page_Main), kWaitMs);
    window()->tabButton(1)->hide();
    const auto shownToasts = [] { return shownToastTexts(window()); };

    QTest::qWait(200);
    QVERIFY(window()->tabButton(1)->isHidden());
    frame()->webComMgr()->_recvFromJs(QStringLiteral("showDefaultCanvasProject"), QString(), nullptr);
    const QString why = QCoreApplication::translate("KLCanvasMgr", "cut_NothingToContinue");
    QVERIFY(!why.startsWith(QLatin1String("cut_")));
    QTRY_VERIFY_WITH_TIMEOUT(shownToasts().contains(why), kWaitMs);
    QTest::qWait(200);
    QVERIFY(window()->tabButton(1)->isHidden());
    QCOMPARE(window()->currentPage(), int(KLMainWindow::Page_Main));
    window()->showCanvasView();
}

// --- tooltips ---------------------------------------------------------------------------------

void TestDesignFlows::everyTooltipOfTheDesignPageReads()
{
    // In the program's style sheet, as it starts.
    QFile sheet(QStringLiteral(":/ui_style/cut.qss"));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromLatin1(sheet.readAll()));
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    // A design with rows in the layer panel, whose buttons have tooltips;
    // the rows make their buttons once they are in view.
    QVERIFY(openDesign(kOtherSvg));
    QTRY_COMPARE_WITH_TIMEOUT(shownShapes(), 3, kWaitMs);
    const auto rowButtons = [] {
        int buttons = 0;
        for (QWidget* widget : TooltipCheck::widgetsWithTips()) {
            if (widget->objectName() == QLatin1String("TRANSPARENT_BTN"))
                ++buttons;
        }
        return buttons;
    };
    QTRY_VERIFY_WITH_TIMEOUT(rowButtons() >= 3, kWaitMs);
    const QStringList unreadable = TooltipCheck::unreadableTips();
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QLatin1Char('\n'))));
}

FERROW_TEST_MAIN(TestDesignFlows)
#include "tst_designflows.moc"
