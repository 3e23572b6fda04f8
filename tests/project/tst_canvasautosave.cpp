// The canvas autosave: the enciphered "curProject.json" that the parse worker
// writes on its own thread (checked with OpenSSL's EVP as an oracle and read
// back by the design window's restore), and the canvas manager's timer on the
// window the root frame makes (its home page loads: a real display).
#include "canvasautosave.h"
#include "editorview.h"
#include "klcanvascommon.h"
#include "klcanvasmgr.h"
#include "klcanvasparsethread.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "opensslaes.h"
#include "svgcodes.h"
#include "svgdocument.h"
#include "svgelement.h"
#include "framefixture.h"
#include "testmain.h"
#include "view_mainwindow.h"
#include "webtest.h"

#include "common.h"
#include "fileutil.h"
#include "klkeysettings.h"
#include "klwebengine.h"
#include "qmlregistration.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainterPath>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// The centre is that of the fixed box: 10 + 30 / 2 = 25 and 20 + 40 / 2 = 40. Tests that need
// records to differ do it through type, attributes or count, not through geometry.
ELEMENT_DATA record(int type, const QMap<QString, QString>& attributes = {})
{
    ELEMENT_DATA element;
    element.type = qint16(type);
    element.attributes = attributes;
    QPainterPath outline;
    outline.addRect(10, 20, 30, 40);
    element.outlinePath = outline;
    element.rotateCenter = QPointF(25, 40);
    return element;
}

// The outline stays the fixed box of record(); it is not the union of the children's boxes.
ELEMENT_DATA group(const QList<ELEMENT_DATA>& children)
{
    ELEMENT_DATA element = record(SVG_ELEM_G, {{"name", "pair"}});
    element.children = children;
    return element;
}

// A file that cannot be opened reads the same as an empty one, so a caller that cares must check
// for content or compare with known bytes.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The autosave file deciphered by libcrypto and parsed; empty when any step fails.
QJsonObject decipheredFile()
{
    const QByteArray text = readAll(CanvasAutosave::filePath());
    // AbortOnBase64DecodingErrors makes a stray character, a line break for instance, fail the
    // decoding; by default Qt would skip it and hide the damage.
    const auto decoded =
        QByteArray::fromBase64Encoding(text, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return QJsonObject();
    // With a wrong key or a cut file evp() gives its marker text or garbage, which the JSON parser
    // below then refuses.
    const QByteArray plain = evp(decoded.decoded, KLKeySettings::projectKey(), KLKeySettings::projectIv(), false);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(plain, &error);
    // Writing the parsed document out again must give the same bytes. Spaces, line breaks or keys
    // out of Qt's sorted order therefore also count as a bad file, not just broken syntax.
    if (error.error != QJsonParseError::NoError || document.toJson(QJsonDocument::Compact) != plain)
        return QJsonObject();   // not compact JSON
    return document.object();
}

// Makes the parent folders first. A failed check marks the running test as failed but returns from
// this helper alone; the calling test goes on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// ignoreMessage() compares the whole text and fails the test when the message never comes, so this
// string must match the worker's warning exactly, path included.
QString failedWriteWarning()
{
    return QStringLiteral("slot_saveCurrCanvasProject: failed to write ") + CanvasAutosave::filePath();
}

// One record of the design, its children nested: kind, name, visibility and box.
QStringList describe(const QList<ELEMENT_DATA>& records, const QString& at = QString())
{
    QStringList out;
    for (int i = 0; i < records.size(); ++i) {
        const ELEMENT_DATA& r = records.at(i);
        // The position leads each line: the second child of the first record is "0/1", built from
        // "0", the slash added for the recursion, and "1". A child that moves to another parent or
        // place changes the list.
        const QString here = at + QString::number(i);
        const QRectF box = r.outlinePath.boundingRect();
        // Boxes are rounded to whole units so that small floating-point differences after a trip
        // through the file do not count. A missing visibility is written as "visible", so it
        // equals an explicit one.
        out << QStringLiteral("%1:%2 %3 %4 %5,%6,%7,%8")
                   .arg(here)
                   .arg(r.type)
                   .arg(r.attributes.value("name"), r.attributes.value("visibility", "visible"))
                   .arg(qRound(box.x()))
                   .arg(qRound(box.y()))
                   .arg(qRound(box.width()))
                   .arg(qRound(box.height()));
        out << describe(r.children, here + QLatin1Char('/'));
    }
    return out;
}

} // namespace

// Lets the list travel in a QVariant, which the data columns, QFETCH and the signal spy's value()
// depend on. The macro has to stand at global scope, hence its place after the unnamed namespace.
Q_DECLARE_METATYPE(QList<ELEMENT_DATA>)

using namespace FrameFixture;

// Qt Test runs the slots in the order they are declared. The tests of the file come first and use
// CanvasAutosave or the test's own worker directly; the timer tests follow, and each of them
// begins with startFrame().
class TestCanvasAutosave : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void fileDeciphersToTheCanvas_data();
    void fileDeciphersToTheCanvas();
    void unusualInputStillGivesAReadableFile_data();
    void unusualInputStillGivesAReadableFile();
    void failedWriteKeepsTheEarlierCopy_data();
    void failedWriteKeepsTheEarlierCopy();
    void failedWriteLeavesNoTemporaryFile_data();
    void failedWriteLeavesNoTemporaryFile();
    void workerWritesOnItsThreadInRequestOrder();
    void saveRecordsWriteWhatMakeRecordsWrite();

    void burstOfChangesGivesOneSaveAfterTheLast();
    void closingSavesAPendingSaveAtOnce();
    void nothingIsSavedDuringAGuide_data();
    void nothingIsSavedDuringAGuide();
    void savedCanvasIsRestoredByTheDesignWindow();
    void aSaveAfterAnEditWritesTheEdit();

private:
    void startFrame();
    // Waits until the worker has served every request queued so far.
    void drainWorker();

    // Declared before the worker pointer and owned by value, so it must have stopped before this
    // object is destroyed; cleanupTestCase() sees to that.
    QThread m_thread;
    // Lives on m_thread and is deleted there. From the test's thread it is reached through queued
    // or blocking calls, not by calling its slots directly.
    KLCanvasParseThread* m_worker = nullptr;
    // The manager's save request reaches the worker as the loader relays it.
};

void TestCanvasAutosave::initTestCase()
{
    // Must come before the first queued call: Qt can only store arguments for another thread when
    // their types are registered.
    KLCanvasParseThread::registerMetaTypes();
    WebTest::useBuiltWebFolder();
    Kalvo::registerQmlTypes();
    // Otherwise closing the last window during a test would ask the application to quit and end
    // the event loops the later waits run in.
    qApp->setQuitOnLastWindowClosed(false);
    // Made without a parent, since an object with a parent cannot be moved to another thread.
    m_worker = new KLCanvasParseThread;
    m_worker->moveToThread(&m_thread);
    // deleteLater() runs as the thread winds down, so the worker is destroyed on the thread it
    // lives on.
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
}

// The wait is needed as well as the quit: destroying a QThread that still runs aborts the program,
// and the worker's deferred deletion happens before the wait returns.
void TestCanvasAutosave::cleanupTestCase()
{
    m_thread.quit();
    m_thread.wait();
}

// The guide flag belongs to a shared instance and the file to a fixed path, so both would leak
// from one test into the next. Removing the folder also lets a test prove that a save makes it.
void TestCanvasAutosave::init()
{
    Common::Instance()->setGuideing(false);
    QDir(CanvasAutosave::folderPath()).removeRecursively();
}

// Runs after a failed test too, so a guide left on by an early return is switched off here. The
// tests of the file alone may have no window yet, hence the check.
void TestCanvasAutosave::cleanup()
{
    Common::Instance()->setGuideing(false);
    if (window()) {
        canvas()->autoSaveTimer()->stop();
        design()->editorView()->document()->NewCanvas();
    }
}

void TestCanvasAutosave::startFrame()
{
    // The qualifier is needed: the member of the same name hides the fixture's function, and a
    // plain call would recurse.
    FrameFixture::startFrame();
    // The window's canvas loader relays the manager's saves to its worker.
    QVERIFY(window() && window()->canvasCommon());
    // Earlier canvas changes may have started the timer.
    canvas()->autoSaveTimer()->stop();
    // The order matters: stop the timer so no new save is asked for, let the workers finish those
    // already queued, then remove the folder. Removing it earlier would let a late save make it
    // again.
    drainWorker();
    QDir(CanvasAutosave::folderPath()).removeRecursively();
}

// Waits until the test's worker and the canvas loader's have served what was
// queued before.
void TestCanvasAutosave::drainWorker()
{
    // An empty call in the worker's queue. Queued calls are served in order, so when this blocking
    // one returns, all that was posted before it is done. The worker must live on another thread,
    // or the call would deadlock.
    QVERIFY(QMetaObject::invokeMethod(m_worker, [] {}, Qt::BlockingQueuedConnection));
    // The loader's worker is a second one with a queue of its own; saves asked for by the canvas
    // manager go there, not to m_worker.
    if (window() && window()->canvasCommon())
        QVERIFY(QMetaObject::invokeMethod(window()->canvasCommon()->worker(), [] {}, Qt::BlockingQueuedConnection));
}

// --- the file ----------------------------------------------------------------------------

void TestCanvasAutosave::fileDeciphersToTheCanvas_data()
{
    QTest::addColumn<QList<ELEMENT_DATA>>("elements");
    QTest::addColumn<QPoint>("viewStart");
    QTest::addColumn<float>("scale");
    QTest::addColumn<QStringList>("types");   // "type" of each top-level object

    QTest::newRow("empty canvas") << QList<ELEMENT_DATA>() << QPoint(0, 0) << 1.0f << QStringList();
    ELEMENT_DATA text = record(SVG_ELEM_TEXT, {{"name", "label"}, {"json-font-id", "-1"}});
    // Quotes need escaping in JSON and the Chinese characters need UTF-8, so this text shows a
    // loss in either step.
    text.text = QString::fromUtf8("你好 \"quoted\"");
    ELEMENT_DATA image = record(SVG_ELEM_IMAGE, {{"width", "8"}, {"height", "6"}});
    image.imageHref = QStringLiteral("data:image/png;base64,AAAA");
    // The test picks the text by index 1 and the group as the last entry, so keep those places
    // when adding records to this row.
    QTest::newRow("every kind, in order, a group with its children")
        << QList<ELEMENT_DATA>{record(SVG_ELEM_PATH, {{"name", "first"}}), text, image,
                               group({record(SVG_ELEM_RECT), record(SVG_ELEM_RECT)})}
        << QPoint(-120, 45) << 0.75f << QStringList{"Shape", "Text", "Image", "Group"};
    QTest::newRow("a record without attributes is written, not skipped")
        << QList<ELEMENT_DATA>{ELEMENT_DATA()} << QPoint(3, 4) << 2.5f << QStringList{"Shape"};
}

void TestCanvasAutosave::fileDeciphersToTheCanvas()
{
    // The three-argument save() passes no design name, which is why an empty "name" is expected
    // below.
    QFETCH(QList<ELEMENT_DATA>, elements);
    QFETCH(QPoint, viewStart);
    QFETCH(float, scale);
    QFETCH(QStringList, types);

    QVERIFY(!QFileInfo::exists(CanvasAutosave::folderPath()));   // the folder is made
    QVERIFY(CanvasAutosave::save(viewStart, scale, elements));

    const QByteArray text = readAll(CanvasAutosave::filePath());
    QVERIFY(!text.isEmpty());
    QVERIFY(!text.contains('\n'));
    // The save goes through this temporary name; once it has succeeded, the temporary must have
    // taken the real file's place.
    QVERIFY(!QFileInfo::exists(CanvasAutosave::filePath() + ".tmp"));
    const QJsonObject project = decipheredFile();
    QVERIFY(!project.isEmpty());
    // Checked apart from the value, because toString() also gives an empty string for a missing
    // key.
    QVERIFY(project.value("name").isString());
    QCOMPARE(project.value("name").toString(), QString());
    // A missing or non-integer entry reads as -1, a coordinate that none of the rows uses, so it
    // cannot pass for a real value.
    QCOMPARE(project.value("viewStartX").toInt(-1), viewStart.x());
    QCOMPARE(project.value("viewStartY").toInt(-1), viewStart.y());
    QCOMPARE(project.value("canvasScale").toDouble(), double(scale));
    QVERIFY(project.value("contents").isArray());
    QStringList written;
    for (const QJsonValue& object : project.value("contents").toArray())
        written << object.toObject().value("type").toString();
    QCOMPARE(written, types);
    // True for one row alone; the group's two children must be nested under "groupInfo" and not
    // flattened into the top-level list.
    if (types.contains("Group")) {
        const QJsonObject pair = project.value("contents").toArray().last().toObject();
        QCOMPARE(pair.value("groupInfo").toObject().value("contents").toArray().size(), 2);
        const QJsonObject label = project.value("contents").toArray().at(1).toObject();
        QCOMPARE(label.value("textInfo").toObject().value("text").toString(), QString::fromUtf8("你好 \"quoted\""));
    }
}

void TestCanvasAutosave::unusualInputStillGivesAReadableFile_data()
{
    QTest::addColumn<QList<ELEMENT_DATA>>("elements");
    QTest::addColumn<float>("scale");
    QTest::addColumn<int>("contents");

    // Groups nested far deeper than any design: the depth is capped, not the stack.
    ELEMENT_DATA deep = record(SVG_ELEM_PATH);
    // Each turn wraps the previous record in one more group, so the canvas still has a single
    // top-level entry, and 1 is the expected count.
    for (int level = 0; level < 2000; ++level)
        deep = group({deep});
    QTest::newRow("groups nested 2,000 deep") << QList<ELEMENT_DATA>{deep} << 1.0f << 1;
    // JSON has no notation for NaN or infinity, so these zooms cannot be written as they are.
    QTest::newRow("zoom not a number") << QList<ELEMENT_DATA>{record(SVG_ELEM_PATH)}
                                      << std::numeric_limits<float>::quiet_NaN() << 1;
    QTest::newRow("zoom infinite") << QList<ELEMENT_DATA>{record(SVG_ELEM_PATH)}
                                  << std::numeric_limits<float>::infinity() << 1;
}

void TestCanvasAutosave::unusualInputStillGivesAReadableFile()
{
    QFETCH(QList<ELEMENT_DATA>, elements);
    QFETCH(float, scale);
    QFETCH(int, contents);
    QVERIFY(CanvasAutosave::save(QPoint(), scale, elements));
    // Qt's JSON parser has a nesting limit of its own. A file written too deep would be refused,
    // come back as an empty object and give 0 contents instead of 1.
    const QJsonObject project = decipheredFile();
    QCOMPARE(project.value("contents").toArray().size(), contents);
    QVERIFY(std::isfinite(project.value("canvasScale").toDouble(0)));
}

void TestCanvasAutosave::failedWriteKeepsTheEarlierCopy_data()
{
    QTest::addColumn<QString>("blocked");   // a folder put where the save must write
    // Opening a path for writing fails when a folder stands there, so the save stops before it
    // touches the real file.
    QTest::newRow("temporary file unwritable") << CanvasAutosave::filePath() + ".tmp";
    // The empty string is no path; it selects the other branch of the test.
    QTest::newRow("canvas folder is a file") << QString();
}

void TestCanvasAutosave::failedWriteKeepsTheEarlierCopy()
{
    QFETCH(QString, blocked);
    const QList<ELEMENT_DATA> first{record(SVG_ELEM_PATH, {{"name", "kept"}})};
    if (blocked.isEmpty()) {
        // No folder can be made where a file stands.
        writeFile(CanvasAutosave::folderPath(), "not a folder");
        // Has to be set before the save, since it applies to messages still to come.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(failedWriteWarning()));
        QVERIFY(!CanvasAutosave::save(QPoint(), 1.0f, first));
        QCOMPARE(readAll(CanvasAutosave::folderPath()), QByteArray("not a folder"));
        // init() removes folders and would leave this plain file in place, where it would block
        // the later tests' saves.
        QVERIFY(QFile::remove(CanvasAutosave::folderPath()));
        return;
    }
    QVERIFY(CanvasAutosave::save(QPoint(1, 2), 1.0f, first));
    // Taken as raw bytes, so the comparison after the failed save notices a rewrite even when the
    // content would decipher alike.
    const QByteArray earlier = readAll(CanvasAutosave::filePath());
    QVERIFY(QDir().mkpath(blocked));

    QTest::ignoreMessage(QtWarningMsg, qPrintable(failedWriteWarning()));
    // Differs from the first save in view start and in record count, 2 against 1, so whichever
    // copy is in the file can be told from the content.
    QVERIFY(!CanvasAutosave::save(QPoint(9, 9), 1.0f, {record(SVG_ELEM_PATH), record(SVG_ELEM_PATH)}));
    QCOMPARE(readAll(CanvasAutosave::filePath()), earlier);
    QCOMPARE(decipheredFile().value("contents").toArray().size(), 1);

    // Once the way is free the next change saves again.
    QVERIFY(QDir(blocked).removeRecursively());
    QVERIFY(CanvasAutosave::save(QPoint(9, 9), 1.0f, {record(SVG_ELEM_PATH), record(SVG_ELEM_PATH)}));
    QCOMPARE(decipheredFile().value("viewStartX").toInt(), 9);
    QCOMPARE(decipheredFile().value("contents").toArray().size(), 2);
}

void TestCanvasAutosave::failedWriteLeavesNoTemporaryFile_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("rename refused: a folder holds the file's place") << "folder";
    QTest::newRow("write refused: the disk is full") << "full";
    QTest::newRow("nothing to write") << "empty";
}

void TestCanvasAutosave::failedWriteLeavesNoTemporaryFile()
{
    QFETCH(QString, failure);
    const QString path = CanvasAutosave::filePath();
    const QString temporary = path + ".tmp";
    // exists() follows a link and is false when its target is gone; isSymLink() catches such a
    // leftover link.
    const auto temporaryLeft = [&temporary] {
        const QFileInfo info(temporary);
        return info.exists() || info.isSymLink();
    };
    if (failure == QLatin1String("empty")) {
        QVERIFY(QDir().mkpath(CanvasAutosave::folderPath()));
        // Calls the replacing step directly, so the folder is made by hand first. Empty content
        // must be refused before either file appears.
        QVERIFY(!CanvasAutosave::replaceFile(path, QByteArray()));
        QVERIFY(!temporaryLeft());
        QVERIFY(!QFileInfo::exists(path));
        return;
    }
    QByteArray earlier;
    if (failure == QLatin1String("folder")) {
        // The file inside makes the target a folder that is not empty, which a rename cannot
        // replace. The temporary is written in full here and the last step fails.
        writeFile(path + "/inside", "kept");
    } else {
        // On Linux this device can be opened for writing, but each write fails with "no space
        // left", as on a full disk. Other systems lack it, so the row is skipped there.
        if (!QFileInfo::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full here");
        QVERIFY(CanvasAutosave::save(QPoint(1, 2), 1.0f, {record(SVG_ELEM_PATH, {{"name", "kept"}})}));
        earlier = readAll(path);
        // The link goes in after the good save, because that save uses the same temporary name.
        // The next save then opens the temporary and really writes to the device.
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), temporary));
    }

    QTest::ignoreMessage(QtWarningMsg, qPrintable(failedWriteWarning()));
    QVERIFY(!CanvasAutosave::save(QPoint(9, 9), 1.0f, {record(SVG_ELEM_PATH), record(SVG_ELEM_PATH)}));
    // For the full disk this means the link itself must be gone, not what it points to.
    QVERIFY(!temporaryLeft());
    if (failure == QLatin1String("folder")) {
        QCOMPARE(readAll(path + "/inside"), QByteArray("kept"));
        QVERIFY(QDir(path).removeRecursively());
    } else {
        QCOMPARE(readAll(path), earlier);
    }
}

void TestCanvasAutosave::workerWritesOnItsThreadInRequestOrder()
{
    QSignalSpy projects(m_worker, &KLCanvasParseThread::sig_projectDatas);
    QSignalSpy errors(m_worker, &KLCanvasParseThread::sig_parseDataErr);
    // Request i carries i records, view start i and a name ending in i. One file is rewritten five
    // times, so finding 5 in all three places shows that the last request was written last and
    // whole.
    for (int i = 1; i <= 5; ++i) {
        QList<ELEMENT_DATA> elements;
        for (int k = 0; k < i; ++k)
            elements << record(SVG_ELEM_PATH);
        // The slot is looked up by name at run time; a changed name or argument type makes the
        // call return false instead of failing to compile. The arguments are copied into the
        // queue.
        QVERIFY(QMetaObject::invokeMethod(m_worker, "slot_saveCurrCanvasProject", Qt::QueuedConnection,
                                          Q_ARG(QPoint, QPoint(i, 0)), Q_ARG(float, 1.0f),
                                          Q_ARG(QList<ELEMENT_DATA>, elements),
                                          Q_ARG(QString, QStringLiteral("Design %1").arg(i))));
    }
    drainWorker();
    const QJsonObject project = decipheredFile();
    QCOMPARE(project.value("viewStartX").toInt(), 5);
    QCOMPARE(project.value("name").toString(), QStringLiteral("Design 5"));
    QCOMPARE(project.value("contents").toArray().size(), 5);
    // It reports nothing.
    QCOMPARE(projects.count() + errors.count(), 0);
}

void TestCanvasAutosave::saveRecordsWriteWhatMakeRecordsWrite()
{
    // Every kind the writers tell apart, a group turned, a picture, and a
    // shape too large for any mat (its make record says so).
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.fill(qRgb(20, 120, 220));
    // Encoded in memory and embedded in the drawing as a data URL, so the test needs no picture
    // file.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    const QString body =
        QStringLiteral("<rect x='0' y='0' width='10' height='10' ctype='_ct_jc' fill='#3050a0' name='a'/>"
                       "<path d='M0 0L40 0L40 30Z' stroke='#102040' ctype='_ct_bh' stroke-opacity='1'/>"
                       "<rect x='0' y='0' width='9000' height='90' ctype='_ct_jc'/>"
                       "<text x='5' y='20' font-size='12' name='label'>Hi</text>"
                       "<image width='3' height='2' xlink:href='data:image/png;base64,%1'/>"
                       "<g name='pair' transform='rotate(40 10 10)'><rect x='0' y='0' width='5' height='5'/>"
                       "<circle cx='20' cy='20' r='4' ctype='_ct_bw'/></g>")
            .arg(QString::fromLatin1(png.toBase64()));
    CSVGDocument doc;
    doc.ParseSvgText(body.toStdWString(), doc.GetSvgRoot());
    // The first record of a parsed picture traces it, as loading a design does.
    doc.GetRootElementData();
    const QList<ELEMENT_DATA> saved = doc.GetRootSaveRecords();
    // Two rectangles, a path, a text, an image and the group; the group counts once, with its two
    // shapes as children.
    QCOMPARE(saved.size(), 6);
    const QByteArray json = CanvasAutosave::projectJson(QPoint(-7, 9), 1.25f, saved);
    // Equal bytes mean that whatever the make records hold beyond the save records does not show
    // in the file. A field added to the writer must be filled in by both ways of building records.
    QCOMPARE(json, CanvasAutosave::projectJson(QPoint(-7, 9), 1.25f, doc.GetRootElementData()));
    const QJsonArray contents = QJsonDocument::fromJson(json).object().value("contents").toArray();
    QCOMPARE(contents.size(), 6);
    // Two equal texts could still both lack a kind, so the image and a cut type are looked for by
    // name. The search covers the whole text, so the circle nested in the group counts too.
    QVERIFY(json.contains("\"type\":\"Image\""));
    QVERIFY(json.contains("\"cutType\":\"Ripple\""));
}

// --- the canvas manager's timer -----------------------------------------------------------

void TestCanvasAutosave::burstOfChangesGivesOneSaveAfterTheLast()
{
    startFrame();
    // A longer delay than the program's, so a loaded machine's late burst
    // step cannot pass for a pause; the delay comes back afterwards.
    const int delay = canvas()->autoSaveTimer()->interval();
    // Pins the program's own delay before the test replaces it.
    QCOMPARE(delay, 500);
    QVERIFY(canvas()->autoSaveTimer()->isSingleShot());
    canvas()->autoSaveTimer()->setInterval(2000);
    // Restores the delay also when a failed check returns early; the canvas outlives this test.
    const auto restore = qScopeGuard([this, delay] { canvas()->autoSaveTimer()->setInterval(delay); });
    QSignalSpy saved(canvas(), &KLCanvasMgr::sig_saveCurrCanvasProject);
    QElapsedTimer clock;
    qint64 lastChange = -1;
    qint64 savedAt = -1;
    int savesDuringBurst = 0;
    // The lambdas hold references to locals of this function. With this object as context the
    // canvas's connection ends here, instead of calling into a dead stack frame at a later save.
    QObject scope;   // the connections end with the test
    connect(canvas(), &KLCanvasMgr::sig_saveCurrCanvasProject, &scope, [&] { savedAt = clock.elapsed(); });
    // Ten changes 100 ms apart, as the design window reports them.
    QTimer burst;
    burst.setInterval(100);
    int changes = 0;
    connect(&burst, &QTimer::timeout, &scope, [&] {
        // Adds the saves seen so far at each step, so one early save keeps the sum above zero for
        // the rest of the burst.
        savesDuringBurst += saved.count();
        emit design()->canvasItemChange();
        lastChange = clock.elapsed();
        if (++changes == 10)
            burst.stop();
    });
    clock.start();
    burst.start();
    // Keeps the event loop running, which both timers need. The burst takes about 1 s and the
    // delay 2 s, so 20 s leaves room for a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(saved.count() > 0, 20000);
    QCOMPARE(changes, 10);
    QCOMPARE(savesDuringBurst, 0);
    QCOMPARE(saved.count(), 1);
    // A coarse timer may fire up to 5 % early.
    QVERIFY2(savedAt - lastChange >= 1800, qPrintable(QString::number(savedAt - lastChange)));
    QVERIFY(!canvas()->autoSaveTimer()->isActive());
    drainWorker();
    QVERIFY(decipheredFile().contains("contents"));
}

void TestCanvasAutosave::closingSavesAPendingSaveAtOnce()
{
    startFrame();
    QVERIFY(openDesign("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
                       "<rect x=\"10\" y=\"10\" width=\"30\" height=\"30\"/></svg>"));
    QSignalSpy saved(canvas(), &KLCanvasMgr::sig_saveCurrCanvasProject);
    emit design()->canvasItemChange();
    QVERIFY(canvas()->autoSaveTimer()->isActive());
    // The spy records the signal during this call, so the count below is read without running the
    // event loop. Only the writing itself is left to the worker, hence the drain before the file
    // is read.
    canvas()->stopAutoSave();
    QCOMPARE(saved.count(), 1);   // at once, not after the timer
    QVERIFY(!canvas()->autoSaveTimer()->isActive());
    drainWorker();
    QCOMPARE(decipheredFile().value("contents").toArray().size(), 1);

    // Nothing pending: closing writes nothing.
    QDir(CanvasAutosave::folderPath()).removeRecursively();
    // The timer is no longer active, and that alone must keep a second close from saving; the
    // folder was removed so that a new file would show.
    canvas()->stopAutoSave();
    QCOMPARE(saved.count(), 1);
    drainWorker();
    QVERIFY(!QFileInfo::exists(CanvasAutosave::filePath()));
}

void TestCanvasAutosave::nothingIsSavedDuringAGuide_data()
{
    QTest::addColumn<bool>("guideBeforeChange");
    QTest::newRow("change during a guide starts no timer") << true;
    QTest::newRow("guide begun while a save is pending") << false;
}

void TestCanvasAutosave::nothingIsSavedDuringAGuide()
{
    QFETCH(bool, guideBeforeChange);
    startFrame();
    QSignalSpy saved(canvas(), &KLCanvasMgr::sig_saveCurrCanvasProject);
    QSignalSpy fired(canvas()->autoSaveTimer(), &QTimer::timeout);
    if (guideBeforeChange) {
        Common::Instance()->setGuideing(true);
        emit design()->canvasItemChange();
        QVERIFY(!canvas()->autoSaveTimer()->isActive());
        // Closing during the guide must not save either, as no change was left pending.
        canvas()->stopAutoSave();
    } else {
        emit design()->canvasItemChange();
        QVERIFY(canvas()->autoSaveTimer()->isActive());
        Common::Instance()->setGuideing(true);
        // Waiting for the time-out proves that the delay has run out; without it, zero saves could
        // merely mean that the test looked too early.
        QVERIFY(fired.wait(5000));   // the pending save is not cancelled, it skips
    }
    QCOMPARE(saved.count(), 0);
    drainWorker();
    QVERIFY(!QFileInfo::exists(CanvasAutosave::filePath()));
}

void TestCanvasAutosave::savedCanvasIsRestoredByTheDesignWindow()
{
    startFrame();
    // A shape, a hidden shape and a group: the saved records are the shown
    // top-level ones with their children, hidden ones included.
    QVERIFY(openDesign("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"400\">"
                       "<rect x=\"10\" y=\"10\" width=\"30\" height=\"20\" name=\"plain\"/>"
                       "<rect x=\"100\" y=\"10\" width=\"20\" height=\"20\" visibility=\"hidden\" name=\"hidden\"/>"
                       "<g name=\"pair\"><rect x=\"200\" y=\"200\" width=\"40\" height=\"10\"/>"
                       "<circle cx=\"300\" cy=\"300\" r=\"15\"/></g></svg>"));
    const QList<ELEMENT_DATA> shown = design()->getShownElementDataList();
    // Taken as text before the canvas is cleared, so the restored design can be compared without
    // keeping the old elements.
    const QStringList before = describe(shown);
    // The opened file is one group on the canvas.
    QCOMPARE(shown.size(), 1);
    // The plain rectangle, the hidden one and the inner group, in file order; the last has its own
    // two children.
    QCOMPARE(shown.at(0).children.size(), 3);
    QCOMPARE(shown.at(0).children.at(1).attributes.value("visibility"), QString("hidden"));
    QCOMPARE(shown.at(0).children.at(2).children.size(), 2);

    QSignalSpy saved(canvas(), &KLCanvasMgr::sig_saveCurrCanvasProject);
    emit design()->canvasItemChange();
    QVERIFY(saved.wait(5000));
    QCOMPARE(saved.count(), 1);
    // view start, zoom, records and the design's name
    QCOMPARE(saved.first().size(), 4);
    QVERIFY(saved.first().at(2).canConvert<QList<ELEMENT_DATA>>());
    // Compares what the signal carried before the file is involved, so a fault in collecting the
    // records is told apart from one in writing or reading them.
    QCOMPARE(describe(saved.first().at(2).value<QList<ELEMENT_DATA>>()), before);
    // The signal only asks for the save; the file is complete once the loader's worker has served
    // it.
    drainWorker();

    // Empties the canvas first, so whatever is shown afterwards can only have come from the
    // restore.
    design()->editorView()->document()->NewCanvas();
    QVERIFY(design()->getShownElementDataList().isEmpty());
    design()->loadCurrCanvasProject();
    // The design may come back some time after the call returns, so the count is polled for up to
    // 10 s.
    QTRY_COMPARE_WITH_TIMEOUT(design()->getShownElementDataList().size(), 1, 10000);
    QCOMPARE(describe(design()->getShownElementDataList()), before);
}

// The records of one save must not come back in the next: what an edit
// changed reaches the file.
void TestCanvasAutosave::aSaveAfterAnEditWritesTheEdit()
{
    startFrame();
    QVERIFY(openDesign("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
                       "<rect x=\"10\" y=\"10\" width=\"30\" height=\"30\"/></svg>"));
    CSVGElement* root = design()->editorView()->document()->GetSvgRoot();
    QVERIFY(root && root->GetChildCount() == 1);
    CSVGElement* rect = root->GetChild(0);
    // An opened file sits on the canvas as a group, so this goes down by first children to the
    // rectangle itself, the element that carries the cut type.
    while (rect->GetChildCount() > 0)
        rect = rect->GetChild(0);
    QSignalSpy saved(canvas(), &KLCanvasMgr::sig_saveCurrCanvasProject);
    // Each save writes the cut type the rectangle has at that moment.
    const QList<QPair<std::wstring, QByteArray>> steps{
        {L"_ct_jc", "\"cutType\":\"Base\""}, {L"_ct_bw", "\"cutType\":\"Ripple\""}, {L"_ct_jc", "\"cutType\":\"Base\""}};
    for (const auto& [ctype, expected] : steps) {
        rect->SetAttribute(L"ctype", ctype, true);
        // The design window's change signal is sent by hand to start the timer, as in the other
        // tests of the timer.
        emit design()->canvasItemChange();
        QVERIFY(saved.wait(5000));
        drainWorker();
        const QByteArray written = QJsonDocument(decipheredFile()).toJson(QJsonDocument::Compact);
        // On failure the message shows at most the first 2000 bytes of the project.
        QVERIFY2(written.contains(expected), written.left(2000).constData());
    }
    // Three steps and three saves: no edit led to an extra one.
    QCOMPARE(saved.count(), steps.size());
}

// The moc output is included after this line because the Q_OBJECT class is declared in this source
// file and its generated code has to see the class.
FERROW_TEST_MAIN(TestCanvasAutosave)
#include "tst_canvasautosave.moc"
