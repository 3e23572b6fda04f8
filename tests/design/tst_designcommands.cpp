// The design window's command slots, its own events, the tool state fanned
// out to the element menus and the main page, the property toolbar's
// commands and the rule that one pop-up menu around the canvas is open at a
// time; all around a real editor view and document.
#include "cglobalnotifycenter.h"
#include "common.h"
#include "editfixtures.h"
#include "editorview.h"
#include "klmainframe.h"
#include "klpushbutton.h"
#include "kltoolmenu.h"
#include "view_mainwindow.h"

#include "testmain.h"

#include <QClipboard>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>

using namespace editfixtures;
using Kalvo::KLToolMenu;

// Stands in for the property toolbar and the layer panel, which reach the
// window through these slots and signals.
class PanelStandIn : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    // Each received state is appended in order of arrival, so size() counts deliveries and last()
    // is the newest. documentToolStateFansOut compares two panels through this list.
    QList<QVariantHash> states;
    // Counts the window's calls to close this panel's pop-up. When the panel itself emitted
    // sig_menuShow, its own count must stay where it was.
    int menuShows = 0;

public slots:
    void toolBarChange(QVariantHash hash) { states << hash; }
    void slot_menuShow() { ++menuShows; }

signals:
    // Emitted by a test as if this panel had opened its own menu; the window then has to hide the
    // context menu and call slot_menuShow on the other panel.
    void sig_menuShow();
    void sig_setUpDistort();
    void sig_canvasOpt(QString key);
    // Of the keys sent here, "rotate" with a finite value turns the selection, while "width" is
    // expected to do nothing; sizes travel through sig_sizeChange instead.
    void sig_optValueChange(QString key, double value, bool bClicked);
    void sig_sizeChange(float sx, float sy);
    void sig_posChange(float x, float y);
    void sig_selectAll(bool bSelectAll);
    void sig_sizeLock(bool bLock);
    void sig_attrChange(QString key, QString value);
    // The two vectors run parallel: names[i] receives values[i], as in {stroke-width, fill} with
    // {4, #00ff00}.
    void sig_attributesChanged(std::vector<std::wstring> names, std::vector<std::wstring> values);
};

namespace {

using WindowCommand = std::function<void(View_MainWindow&)>;
using ViewCommand = std::function<void(EditorView&)>;

// The complete set of rows of the element menu. attachMenus compares it with the real menu, so a
// row added to or removed from the menu must be changed here as well. The order is free, because
// both sides are sorted first.
const QStringList kContextKeys{"rename", "editText", "group",  "ungroup", "cut",   "copy",  "paste",
                               "copyPaste", "delete", "up",      "top",   "down",  "bottom",
                               "slice",    "merge",  "attach",  "unattach", "flat", "unflat"};
const QStringList kMergeKeys{"weld", "unified", "sub", "intersect", "difference", "merge_undo", "merge_merge"};

// Gives null both for an unknown key and for a widget that carries the key but is no KLPushButton.
// The first row with the key wins.
KLPushButton* rowOf(KLToolMenu* menu, const QString& key)
{
    // KLToolMenu's actions() yields widgets, not QAction objects, and the key is a dynamic
    // property on each of them.
    for (QWidget* widget : menu->actions()) {
        if (widget->property("key").toString() == key)
            return qobject_cast<KLPushButton*>(widget);
    }
    return nullptr;
}

// A widget without the property adds an empty string, so a row without a key makes the comparison
// in attachMenus fail instead of passing unnoticed.
QStringList keysOf(KLToolMenu* menu)
{
    QStringList keys;
    for (QWidget* widget : menu->actions())
        keys << widget->property("key").toString();
    return keys;
}

// Uses isHidden(), not isVisible(): a row counts as shown unless it was hidden itself. With
// isVisible() the list would be empty as long as the menu is closed, and most state tests never
// open it.
QStringList shownKeys(KLToolMenu* menu)
{
    QStringList keys;
    for (QWidget* widget : menu->actions()) {
        if (!widget->isHidden())
            keys << widget->property("key").toString();
    }
    keys.sort();
    return keys;
}

// Hidden rows are included when they are enabled. The expected lists depend on it: a row that is
// hidden and still enabled, like merge_undo in mergeRowsFollowOnlyTheirOwnKeys, has to be listed.
QStringList enabledKeys(KLToolMenu* menu)
{
    QStringList keys;
    for (QWidget* widget : menu->actions()) {
        if (widget->isEnabled())
            keys << widget->property("key").toString();
    }
    keys.sort();
    return keys;
}

// Takes the list by value, so that constants such as kContextKeys and temporary lists can be
// passed and stay unchanged.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Builds the hash a tool state signal would carry. If a key is given twice, the later entry
// replaces the earlier one.
QVariantHash toolState(std::initializer_list<std::pair<const char*, QVariant>> entries)
{
    QVariantHash hash;
    for (const auto& entry : entries)
        hash.insert(QLatin1String(entry.first), entry.second);
    return hash;
}

// Maps a series of its own to the family, then makes a device of that series the current one; "T8"
// gives the series "Test series T8" and the type name "TESTT8". Common is one shared object, so
// the setting outlives the test; init() puts T7 back before it builds each window.
void useMachineFamily(const QString& family)
{
    const QString series = QStringLiteral("Test series ") + family;
    Common::Instance()->setMachineFamily(series, family);
    // Starts from the current device data and replaces two fields, so the other fields keep the
    // values they had.
    Kalvo::KL_DEVICE_DATA device = Common::Instance()->getCurrentDevice();
    device.series = series;
    device.typeName = QStringLiteral("TEST") + family;
    Common::Instance()->setCurrentDeviceData(device);
}

// Messages to the main page under this method, as payload texts.
QStringList pageMessages(const QSignalSpy& spy, const QString& method)
{
    // The spied signal carries the page at index 0, the method at 1 and the payload at 2. Messages
    // to other pages or methods are skipped, and the order of sending is kept.
    QStringList out;
    for (const QList<QVariant>& args : spy) {
        if (args.at(0).toString() == QLatin1String("MainPage") && args.at(1).toString() == method)
            out << args.at(2).toString();
    }
    return out;
}

// Four squares a, b, c, d of different sizes, and a text t.
void buildDesign(CSVGDocument& doc)
{
    // The order of the calls is the stacking order, a lowest. Sizes grow from 30 to 60 and the
    // horizontal steps are 100, 100 and 120, so aligning, spacing and resizing have something to
    // change in a selection such as a, b, d.
    CSVGElement* root = doc.GetSvgRoot();
    addSquare(doc, root, L"a", 100, 100, 30);
    addSquare(doc, root, L"b", 200, 140, 40);
    addSquare(doc, root, L"c", 300, 180, 50);
    addSquare(doc, root, L"d", 420, 220, 60);
    addText(doc, L"t", L"Ab", 100, 700);
    boxAll(doc);
}

// The tree with new elements' ids and names blanked, the selection and the
// number of undo steps.
QStringList state(CSVGDocument& doc)
{
    // Blanks an id or name unless its value is exactly one of a, b, c, d or t: " id=path12"
    // becomes " id=*", " id=a" stays, and " id=ab" is blanked too, because the letter must be
    // followed by a space or the end. Without this, two documents with differently generated ids
    // could never compare equal.
    static const QRegularExpression generated(QStringLiteral(" (id|name)=(?![abcdt]( |$))\\S*"));
    QStringList lines = snapshot(doc);
    for (QString& line : lines)
        line.replace(generated, QStringLiteral(" \\1=*"));
    QStringList selected;
    for (CSVGElement* element : doc.GetSelectedList())
        selected << (element ? q(element->GetId()) : QString());
    // These two lines make a change in the size of the selection or in the undo depth count as a
    // change, even where the tree lines are the same.
    lines << QStringLiteral("selected %1").arg(selected.size()) << QStringLiteral("undo %1").arg(undoSteps(doc));
    return lines;
}

// The width serves as a marker by which holdsWidth later recognises the opened file. Returns the
// full path, or an empty string if the file cannot be written, which callers check for. The suffix
// comes from the name alone; the content is SVG in each case.
QString writeSvg(const QTemporaryDir& dir, const QString& name, int width)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"200\">"
                              "<rect x=\"10\" y=\"10\" width=\"%1\" height=\"40\"/></svg>")
                   .arg(width)
                   .toUtf8());
    // The destructor closes and flushes the file on return, so the caller gets the path of a
    // finished file.
    return file.fileName();
}

// The closing quote keeps 61 from matching 610. The written files have a root width of 200, so a
// marker must be a different number; the tests use 61 to 63, 71 and 81.
bool holdsWidth(CSVGDocument* doc, int width)
{
    return QString::fromStdWString(doc->GetSvgText()).contains(QStringLiteral("width=\"%1\"").arg(width));
}

// Runs the action once the file dialog is up.
void onFileDialog(std::function<void(QFileDialog*)> action)
{
    // Must be called before the dialog is opened: a modal dialog blocks its caller in an event
    // loop of its own, and this timer ticks inside that loop.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, action]() {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // No modal widget yet, or one of another kind: try again at the next tick.
        if (!dialog)
            return;
        // Stopped before the action runs, because the action may process events and a further tick
        // would run it a second time. deleteLater() is used since the timer is still in the middle
        // of emitting its signal.
        poll->stop();
        poll->deleteLater();
        action(dialog);
    });
    poll->start(10);
}

// Replaces whatever panels were attached before and leaves the window without a layer panel. The
// bar is a child of the window and is destroyed with it.
PanelStandIn* attachToolBar(View_MainWindow& window)
{
    auto* bar = new PanelStandIn(&window);
    window.attachPanels(bar, nullptr);
    return bar;
}

}

// QTest::addColumn and QFETCH move the two function types through QVariant, which needs them
// declared as meta types. The declarations have to stand outside the unnamed namespace and ahead
// of their first use in the test class.
Q_DECLARE_METATYPE(WindowCommand)
Q_DECLARE_METATYPE(ViewCommand)

class TestDesignCommands : public QObject
{
    Q_OBJECT

private:
    // Built by init() and destroyed by cleanup(), so each test function and each data row gets a
    // window of its own.
    std::unique_ptr<View_MainWindow> m_window;
    // Null until a test calls attachMenus(); both menu pointers are borrowed from the window and
    // must not be used after cleanup().
    KLToolMenu* m_context = nullptr;
    KLToolMenu* m_merge = nullptr;

    // Both accessors ask the window and view anew on each call, so after a file was opened a test
    // sees the document the view has then, not one remembered from before.
    EditorView* view() const { return m_window->editorView(); }
    CSVGDocument* doc() const { return view()->document(); }

    // Tests that look at menu rows call this first. The exact key sets are checked here so that
    // later comparisons of shown and enabled rows cover the entire menu. A failed check leaves
    // this helper only; the calling test goes on but is marked as failed.
    void attachMenus()
    {
        m_context = m_window->contextMenu();
        m_merge = m_window->mergeMenu();
        QVERIFY(m_context && m_merge);
        QCOMPARE(sorted(keysOf(m_context)), sorted(kContextKeys));
        QCOMPARE(sorted(keysOf(m_merge)), sorted(kMergeKeys));
    }

    // A field of the window takes the keyboard focus.
    QLineEdit* focusElsewhere()
    {
        // The editor view must be visible, or it could not take the focus in the tests that
        // follow. Null reports that the setup failed, and callers verify the pointer.
        m_window->showCanvas();
        if (!view()->isVisible())
            return nullptr;
        auto* field = new QLineEdit(m_window->centralWidget());
        field->show();
        m_window->activateWindow();
        // Keyboard focus takes effect only in the active window, so activation is awaited before
        // setFocus().
        if (!QTest::qWaitForWindowActive(m_window.get()))
            return nullptr;
        field->setFocus();
        // The focus may arrive after further events, hence the wait. Null after the default
        // timeout.
        return QTest::qWaitFor([field] { return field->hasFocus(); }) ? field : nullptr;
    }

    // Takes global screen coordinates, since the menu is a window of its own. Returns once the
    // menu is exposed, so that a later isHidden() can only mean it was closed again.
    void showContextMenuAt(QPoint pos)
    {
        m_context->move(pos);
        m_context->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_context));
    }

private slots:
    void init()
    {
        // The guide flag lives in the shared Common object; it is cleared before the window exists
        // so that no guide setting left by earlier code takes part in its construction.
        Common::Instance()->setGuideing(false);
        // With T7 the flat and unflat rows can be shown; tests that need another family switch it
        // themselves.
        useMachineFamily(QStringLiteral("T7"));
        m_window = std::make_unique<View_MainWindow>();
        m_window->resize(1200, 900);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // The canvas gets its real size only after layout events have run. Coordinates and zoom in
        // the tests presume a canvas of usable height.
        QTRY_VERIFY(view()->GetCanvasRect().height() > 200);
    }

    void cleanup()
    {
        // Runs after each test, failed ones included. The menu pointers came from this window and
        // are cleared right after it.
        m_window.reset();
        m_context = nullptr;
        m_merge = nullptr;
        // guideTimerStartsOncePerLoad switches the flag on and may stop halfway at a failed check,
        // so it is reset here rather than at the end of that test.
        Common::Instance()->setGuideing(false);
    }

    // --- tool state: the element menu ------------------------------------------------------

    void menuStates_data()
    {
        // Columns: the tool state sent, the machine family, the rows that must be shown and the
        // rows that must be enabled. As the enabled list counts hidden rows too, a row missing
        // from both lists must be hidden and disabled.
        QTest::addColumn<QVariantHash>("hash");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("enabled");

        // The state of a single element at the bottom of the stack: it can go up or to the top,
        // but not down or to the bottom. "rename" is left out of the hash on purpose, see the
        // expected lists.
        const QVariantHash onePlainShape = toolState({{"bSingle", true},  {"editText", false}, {"group", false},
                                                      {"ungroup", false}, {"cut", true},       {"copy", true},
                                                      {"paste", false},   {"copyPaste", true}, {"delete", true},
                                                      {"up", true},       {"top", true},       {"down", false},
                                                      {"bottom", false},  {"slice", false},    {"merge", false},
                                                      {"attach", false},  {"unattach", false}, {"flat", true},
                                                      {"unflat", true}});
        // For a single element, some rows stay visible although they are disabled (rename, paste,
        // down, bottom), while others, such as editText, slice, merge and attach, hide when their
        // key is false.
        const QStringList plainShown{"rename", "cut", "copy", "paste", "copyPaste", "delete", "up", "top", "down", "bottom"};
        const QStringList plainEnabled{"cut", "copy", "copyPaste", "delete", "up", "top"};
        // The hash allows flat and unflat, yet T8 neither shows nor enables them.
        QTest::newRow("one plain shape, T8") << onePlainShape << "T8" << plainShown << plainEnabled;
        QTest::newRow("one plain shape, T7") << onePlainShape << "T7" << (plainShown + QStringList{"flat", "unflat"})
                                             << (plainEnabled + QStringList{"flat", "unflat"});
        // An empty family is treated like T7: T8 alone loses the flatten rows.
        QTest::newRow("one plain shape, unknown family")
            << onePlainShape << "" << (plainShown + QStringList{"flat", "unflat"})
            << (plainEnabled + QStringList{"flat", "unflat"});

        // With bSingle false the rows no longer hide when they are not allowed; they are only
        // disabled. unattach, for example, is false here and still shown. editText is the
        // exception and stays hidden.
        QVariantHash several = onePlainShape;
        several[QStringLiteral("bSingle")] = false;
        several[QStringLiteral("group")] = true;
        several[QStringLiteral("slice")] = true;
        several[QStringLiteral("unflat")] = false;
        QStringList allButText = kContextKeys;
        allButText.removeOne(QStringLiteral("editText"));
        QStringList allButFlatten = allButText;
        allButFlatten.removeOne(QStringLiteral("flat"));
        allButFlatten.removeOne(QStringLiteral("unflat"));
        QTest::newRow("several elements, T8")
            << several << "T8" << allButFlatten << (plainEnabled + QStringList{"group", "slice"});
        // On T6 both flatten rows are shown, but unflat is false in the hash, so flat alone joins
        // the enabled rows.
        QTest::newRow("several elements, T6")
            << several << "T6" << allButText << (plainEnabled + QStringList{"group", "slice", "flat"});

        // One allowed half is enough to show the pair: ungroup is true and group false, both rows
        // appear, and only ungroup is enabled. flat and unflat are false now and hide, as the
        // selection is single.
        QVariantHash ungroupable = onePlainShape;
        ungroupable[QStringLiteral("ungroup")] = true;
        ungroupable[QStringLiteral("flat")] = false;
        ungroupable[QStringLiteral("unflat")] = false;
        QTest::newRow("one group: both group rows shown")
            << ungroupable << "T7" << (plainShown + QStringList{"group", "ungroup"})
            << (plainEnabled + QStringList{"ungroup"});

        // Built on the group's state, so ungroup has to be set back to false. unattach is still
        // false and stays out of both lists.
        QVariantHash text = ungroupable;
        text[QStringLiteral("ungroup")] = false;
        text[QStringLiteral("editText")] = true;
        text[QStringLiteral("slice")] = true;
        text[QStringLiteral("merge")] = true;
        text[QStringLiteral("attach")] = true;
        QTest::newRow("one text") << text << "T7"
                                  << (plainShown + QStringList{"editText", "slice", "merge", "attach"})
                                  << (plainEnabled + QStringList{"editText", "slice", "merge", "attach"});

        // A key the hash lacks reads as false.
        QTest::newRow("empty tool state") << QVariantHash() << "T7" << allButText << QStringList();
    }

    void menuStates()
    {
        QFETCH(QVariantHash, hash);
        QFETCH(QString, family);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, enabled);
        // The window was built under T7. The family changes before the state arrives, so the rows
        // must follow the family that is current when the state is handled, not the one at
        // construction.
        useMachineFamily(family);
        attachMenus();

        m_window->slot_toolBarChange(hash);
        QCOMPARE(shownKeys(m_context), sorted(shown));
        QCOMPARE(enabledKeys(m_context), sorted(enabled));

        // Each state rewrites the rows: everything allowed, several selected.
        QVariantHash all;
        // bSingle is not among these keys and so reads as false, which is the state of several
        // selected elements. Sent after the first state, it shows that hidden and disabled rows
        // come back.
        for (const QString& key : kContextKeys)
            all.insert(key, true);
        m_window->slot_toolBarChange(all);
        QStringList expected = kContextKeys;
        // Even with everything allowed, T8 keeps its flatten rows hidden and disabled.
        if (family == QLatin1String("T8")) {
            expected.removeOne(QStringLiteral("flat"));
            expected.removeOne(QStringLiteral("unflat"));
        }
        QCOMPARE(shownKeys(m_context), sorted(expected));
        QCOMPARE(enabledKeys(m_context), sorted(expected));
    }

    // The type is a QVariant so that an invalid value can stand for a missing key. Labels and
    // values are compared letter for letter, spelling included, so they have to match the window's
    // strings exactly.
    void mergeUndoRow_data()
    {
        QTest::addColumn<QVariant>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value");
        QTest::newRow("unify") << QVariant(2) << "cut_UndoUnification" << "merge_undo_unified";
        QTest::newRow("subtract") << QVariant(3) << "cut_UndoSub" << "merge_undo_sub";
        QTest::newRow("intersect") << QVariant(4) << "cut_UndoIntersect" << "merge_undo_intersect";
        QTest::newRow("difference") << QVariant(5) << "cut_UndoDifferrnce" << "merge_undo_difference";
        // 1 has no label of its own: it falls into the same default as 6, -1 and a missing type.
        QTest::newRow("weld (1)") << QVariant(1) << "cut_UndoMultiple" << "merge_undo_other";
        QTest::newRow("6") << QVariant(6) << "cut_UndoMultiple" << "merge_undo_other";
        QTest::newRow("-1") << QVariant(-1) << "cut_UndoMultiple" << "merge_undo_other";
        QTest::newRow("missing") << QVariant() << "cut_UndoMultiple" << "merge_undo_other";
    }

    void mergeUndoRow()
    {
        QFETCH(QVariant, type);
        QFETCH(QString, text);
        QFETCH(QString, value);
        attachMenus();
        KLPushButton* undo = rowOf(m_merge, QStringLiteral("merge_undo"));
        QVERIFY(undo);

        // "merge" has to be true, or the window leaves the whole submenu untouched. "sub" is there
        // to show that an ordinary row is enabled in the same pass.
        QVariantHash hash = toolState({{"merge", true}, {"merge_undo", true}, {"merge_merge", true}, {"sub", true}});
        // For the "missing" row nothing is inserted, so the hash really lacks the key instead of
        // holding an invalid value.
        if (type.isValid())
            hash.insert(QStringLiteral("merge_undo_type"), type);
        m_window->slot_toolBarChange(hash);
        QVERIFY(!undo->isHidden());
        QVERIFY(undo->isEnabled());
        QCOMPARE(undo->text(), text);
        QCOMPARE(undo->property("value").toString(), value);
        // Compared as a QVariant: a property that was never set is invalid and fails here, whereas
        // toBool() would turn it into false and pass.
        QCOMPARE(undo->property("adjustSize"), QVariant(false));
        // Merge rows whose key is absent are disabled, not hidden, so all seven remain shown while
        // three are enabled.
        QCOMPARE(shownKeys(m_merge), sorted(kMergeKeys));
        QCOMPARE(enabledKeys(m_merge), sorted({"sub", "merge_undo", "merge_merge"}));
    }

    void mergeRowsFollowOnlyTheirOwnKeys()
    {
        attachMenus();
        KLPushButton* undo = rowOf(m_merge, QStringLiteral("merge_undo"));
        KLPushButton* mergeMerge = rowOf(m_merge, QStringLiteral("merge_merge"));
        // Type 3 sets the value merge_undo_sub, the baseline the following steps must leave alone.
        m_window->slot_toolBarChange(
            toolState({{"merge", true}, {"merge_undo", true}, {"merge_undo_type", 3}, {"merge_merge", true}}));
        QCOMPARE(undo->property("value").toString(), QStringLiteral("merge_undo_sub"));

        // Without the two keys those rows keep their state; the others follow.
        m_window->slot_toolBarChange(toolState({{"merge", true}, {"weld", true}, {"difference", true}}));
        QVERIFY(!undo->isHidden());
        QVERIFY(!mergeMerge->isHidden());
        QCOMPARE(undo->property("value").toString(), QStringLiteral("merge_undo_sub"));
        // weld and difference are enabled by their keys, and sub, which is absent, is disabled.
        // merge_undo and merge_merge remain enabled from the first state because this hash says
        // nothing about them.
        QCOMPARE(enabledKeys(m_merge), sorted({"weld", "difference", "merge_undo", "merge_merge"}));

        // Taken apart no more: the row hides and keeps its label.
        m_window->slot_toolBarChange(
            toolState({{"merge", true}, {"merge_undo", false}, {"merge_undo_type", 5}, {"merge_merge", false}}));
        QVERIFY(undo->isHidden());
        QVERIFY(mergeMerge->isHidden());
        // Type 5 came together with merge_undo false and is ignored; otherwise the value would be
        // merge_undo_difference now.
        QCOMPARE(undo->property("value").toString(), QStringLiteral("merge_undo_sub"));
        // Hiding the two rows does not disable them, and enabledKeys() counts hidden rows, so both
        // are still listed.
        QCOMPARE(enabledKeys(m_merge), sorted({"merge_undo", "merge_merge"}));

        // A selection that cannot be merged leaves the submenu alone.
        m_window->slot_toolBarChange(toolState({{"merge", false}, {"merge_undo", true}, {"weld", true}}));
        QVERIFY(undo->isHidden());
        // "merge" is false, so neither merge_undo nor weld from the same hash has any effect, and
        // the rows are exactly as after the step before.
        QCOMPARE(enabledKeys(m_merge), sorted({"merge_undo", "merge_merge"}));
    }

    // The real document's state after a boolean result is selected.
    void realToolStateLabelsTheUndoRow()
    {
        attachMenus();
        CSVGDocument& d = *doc();
        CSVGElement* root = d.GetSvgRoot();
        // The squares start at 100 and 130 with a side of 60, so they overlap from 130 to 160 and
        // the intersection is not empty.
        addSquare(d, root, L"a", 100, 100, 60);
        addSquare(d, root, L"b", 130, 130, 60);
        boxAll(d);
        selectIds(d, {"a", "b"});
        // The result arrives later through the event loop. wait() needs a new emission after the
        // call, so the spy must exist before the merge is started.
        QSignalSpy applied(&d, &CSVGDocument::sig_svgRootElement);
        m_window->layerIntersect();
        QVERIFY(applied.wait(5000));
        // The selection of the result may follow the signal a little later, hence the polling
        // check.
        QTRY_COMPARE(d.GetSelectedList().size(), 1);
        view()->RefreshToolBarState();
        KLPushButton* undo = rowOf(m_merge, QStringLiteral("merge_undo"));
        QTRY_COMPARE(undo->property("value").toString(), QStringLiteral("merge_undo_intersect"));
        QVERIFY(!undo->isHidden());
        // Only one element is selected now, but the merge row has to remain usable, since the row
        // that takes the result apart is in its submenu.
        QVERIFY(rowOf(m_context, QStringLiteral("merge"))->isEnabled());
    }

    // --- tool state: the main page and the panels ------------------------------------------

    void makeEnableCheck()
    {
        // All three spies are set up before notifyCanvasReady(), because the messages it causes
        // are what is counted below.
        QSignalSpy toPage(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
        QSignalSpy documentStates(doc(), &CSVGDocument::sig_toolBarChange);
        QSignalSpy changed(m_window.get(), &View_MainWindow::canvasItemChange);
        m_window->notifyCanvasReady();
        // The fresh canvas's tree rebuild is no change of the design.
        QCOMPARE(changed.size(), 0);
        // The payload is compared as text, with its four-space indent, final newline and the key
        // spelled isVilable. A change of the JSON formatting alone breaks the test.
        const QString available = QStringLiteral("{\n    \"isVilable\": \"1\"\n}\n");
        const QString unavailable = QStringLiteral("{\n    \"isVilable\": \"0\"\n}\n");
        // The fresh canvas's own state is announced once, by notifyCanvasReady.
        if (!m_window->isNewCanvas()) {
            // The canvas may already have reported a state with "make" during notifyCanvasReady().
            // In that case exactly one such state must have come from the document; other states
            // without the key are allowed.
            int withMake = 0;
            for (const QList<QVariant>& args : documentStates)
                withMake += args.at(0).toHash().contains(QStringLiteral("make")) ? 1 : 0;
            QCOMPARE(withMake, 1);
        } else {
            // A state without "make" leaves the canvas new; the first one with the key ends that.
            // Both branches therefore arrive at the same single "available" message checked below.
            m_window->slot_toolBarChange(toolState({{"bSingle", false}}));
            QVERIFY(m_window->isNewCanvas());
            m_window->slot_toolBarChange(toolState({{"make", true}}));
            QVERIFY(!m_window->isNewCanvas());
        }
        QCOMPARE(pageMessages(toPage, QStringLiteral("MakeEnableCheck")), QStringList{available});
        toPage.clear();

        // Four states, three messages: the one with only "group" sends nothing, and the last
        // "make" is sent although it repeats the value before it.
        m_window->slot_toolBarChange(toolState({{"make", false}}));
        m_window->slot_toolBarChange(toolState({{"make", true}}));
        m_window->slot_toolBarChange(toolState({{"group", true}}));
        m_window->slot_toolBarChange(toolState({{"make", true}}));
        QCOMPARE(pageMessages(toPage, QStringLiteral("MakeEnableCheck")),
                 (QStringList{unavailable, available, available}));

        // The document's own states after an edit.
        toPage.clear();
        m_window->drawpath();
        // Checked before last() is called, which needs a list that is not empty.
        QVERIFY(!pageMessages(toPage, QStringLiteral("MakeEnableCheck")).isEmpty());
        QCOMPARE(pageMessages(toPage, QStringLiteral("MakeEnableCheck")).last(), unavailable);
    }

    // The document's own tool states reach the panels, the page and the menus.
    void documentToolStateFansOut()
    {
        attachMenus();
        auto* bar = new PanelStandIn(m_window.get());
        auto* layers = new PanelStandIn(m_window.get());
        m_window->attachPanels(bar, layers);
        QSignalSpy toPage(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
        // The window must ask for a save once for each tool state, so the count is compared with
        // the number of states the toolbar received.
        QSignalSpy saved(m_window.get(), &View_MainWindow::sig_saveCurrCanvasProject);

        buildDesign(*doc());
        selectIds(*doc(), {"a", "b"});
        view()->RefreshToolBarState();
        // Guards the calls of last() below. Equal sizes and an equal last state then show that
        // both panels were served alike.
        QVERIFY(!bar->states.isEmpty());
        QCOMPARE(layers->states.size(), bar->states.size());
        QCOMPARE(saved.size(), bar->states.size());
        const QVariantHash last = bar->states.last();
        QCOMPARE(layers->states.last(), last);
        QVERIFY(last.value(QStringLiteral("group")).toBool());
        QVERIFY(rowOf(m_context, QStringLiteral("group"))->isEnabled());
        QVERIFY(rowOf(m_context, QStringLiteral("delete"))->isEnabled());
        // The document does not put "make" into each state, so a message to the page is demanded
        // only if the last state has the key.
        if (last.contains(QStringLiteral("make")))
            QVERIFY(!pageMessages(toPage, QStringLiteral("MakeEnableCheck")).isEmpty());
    }

    // --- one pop-up menu at a time -----------------------------------------------------------

    void menusCloseEachOther()
    {
        attachMenus();
        auto* bar = new PanelStandIn(m_window.get());
        auto* layers = new PanelStandIn(m_window.get());
        m_window->attachPanels(bar, layers);

        // Each round closes the context menu, so it is shown again before the next signal.
        showContextMenuAt(m_window->mapToGlobal(QPoint(100, 100)));
        emit bar->sig_menuShow();
        QVERIFY(m_context->isHidden());
        QCOMPARE(layers->menuShows, 1);
        // The panel that sent the signal must not be told to close, or it would shut the menu it
        // has just opened.
        QCOMPARE(bar->menuShows, 0);

        showContextMenuAt(m_window->mapToGlobal(QPoint(100, 100)));
        emit layers->sig_menuShow();
        QVERIFY(m_context->isHidden());
        QCOMPARE(bar->menuShows, 1);
        QCOMPARE(layers->menuShows, 1);

        showContextMenuAt(m_window->mapToGlobal(QPoint(100, 100)));
        // A move of the main window comes from neither panel, so both are called: each count goes
        // from 1 to 2. The position itself plays no part in the checks.
        emit CGlobalNotifyCenter::instance()->sig_mainWindowMovePos(5, 7);
        QVERIFY(m_context->isHidden());
        QCOMPARE(bar->menuShows, 2);
        QCOMPARE(layers->menuShows, 2);

        // Panels replaced: the old ones hear nothing more.
        auto* newBar = new PanelStandIn(m_window.get());
        // Attaching new panels must also disconnect the old ones. Of the two signals that follow,
        // only the move may reach newBar, which gives 1; a 2 would mean the old layer panel is
        // still connected.
        m_window->attachPanels(newBar, nullptr);
        emit layers->sig_menuShow();
        emit CGlobalNotifyCenter::instance()->sig_mainWindowMovePos(1, 1);
        QCOMPARE(bar->menuShows, 2);
        QCOMPARE(newBar->menuShows, 1);
    }

    void pressOutsideHidesTheMenu()
    {
        attachMenus();
        // Turns global positions into window positions and back: the menu is placed in global
        // coordinates, while the simulated presses are given relative to the window.
        const QPoint origin = m_window->mapToGlobal(QPoint(0, 0));
        showContextMenuAt(origin + QPoint(300, 300));

        // A press inside the menu's rectangle leaves it open.
        const QPoint inside = m_context->geometry().center() - origin;
        // The press is sent straight to the window, although the menu lies above that point. The
        // window therefore has to decide by the menu's geometry.
        QTest::mousePress(m_window.get(), Qt::LeftButton, Qt::NoModifier, inside);
        QVERIFY(!m_context->isHidden());
        QTest::mousePress(m_window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QVERIFY(m_context->isHidden());

        // Presses seen by the main window: only those off the design window count.
        showContextMenuAt(origin + QPoint(300, 300));
        // slot_mousePressPos takes global positions. A point inside the design window is ignored
        // here, as the window's own press handling deals with it.
        m_window->slot_mousePressPos(origin + QPoint(10, 10));
        QVERIFY(!m_context->isHidden());
        // Five pixels beyond the right edge: at a width of 1200 this is x = 1205, seen from the
        // window's corner.
        m_window->slot_mousePressPos(origin + QPoint(m_window->width() + 5, 10));
        QVERIFY(m_context->isHidden());
    }

    void resizeHidesTheMenu()
    {
        attachMenus();
        showContextMenuAt(m_window->mapToGlobal(QPoint(200, 200)));
        m_window->resize(1000, 800);
        // The resize event may be delivered after resize() returns, hence the polling.
        QTRY_VERIFY(m_context->isHidden());
    }

    void menuNearTheLowerRightCornerStaysOnScreen()
    {
        attachMenus();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // One plain shape: half the rows hide and the menu shrinks to the rest.
        m_window->slot_toolBarChange(toolState({{"bSingle", true}}));
        // A precondition for the last check: a menu taller than the screen could not lie inside
        // it, wherever it was moved.
        QVERIFY(m_context->height() < screen.height());
        // Only five pixels remain to the corner, so the menu sticks out on both sides unless it is
        // moved after being shown.
        showContextMenuAt(screen.bottomRight() - QPoint(5, 5));
        QTRY_VERIFY2(screen.contains(m_context->geometry()),
                     qPrintable(QStringLiteral("menu %1,%2 %3x%4 on screen %5x%6")
                                    .arg(m_context->x())
                                    .arg(m_context->y())
                                    .arg(m_context->width())
                                    .arg(m_context->height())
                                    .arg(screen.width())
                                    .arg(screen.height())));
    }

    // --- command slots ------------------------------------------------------------------------

    void commandReachesTheView_data()
    {
        // "command" acts on the window, "reference" does the expected work directly on a bare
        // editor view, and an empty reference stands for "nothing happens". "changes" keeps a row
        // from passing when both sides did nothing. Data functions run before init(), when there
        // is no window yet, so commands receive it as a parameter.
        QTest::addColumn<WindowCommand>("command");
        QTest::addColumn<ViewCommand>("reference");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<bool>("changes");

        // Invoking by name also checks that the slot is known to the meta-object system. The
        // lambda keeps the bare pointer and runs long after this function, so the name must be a
        // string literal.
        const auto slot = [](const char* name) {
            return WindowCommand([name](View_MainWindow& w) {
                QVERIFY2(QMetaObject::invokeMethod(&w, name, Qt::DirectConnection), name);
            });
        };
        // The same rule as above: the key is kept as a pointer, so it has to be a literal.
        const auto key = [](const char* k) {
            return WindowCommand([k](View_MainWindow& w) { w.slot_canvasOPt(QString::fromLatin1(k)); });
        };
        const auto op = [](void (EditorView::*method)()) {
            return ViewCommand([method](EditorView& v) { (v.*method)(); });
        };
        // b and c lie in the middle of the stack, with a neighbour below and above. The three
        // squares a, b and d differ in size and have uneven gaps (100 and 220 between their
        // positions), so aligning and distributing change something.
        const QStringList two{"b", "c"};
        const QStringList three{"a", "b", "d"};
        const QStringList text{"t"};

        QTest::newRow("cut") << slot("cut") << op(&EditorView::OnCut) << two << true;
        QTest::newRow("copy, paste") << WindowCommand([](View_MainWindow& w) { w.copy(); w.paste(); })
                                     << ViewCommand([](EditorView& v) { v.OnCopy(); v.OnPaste(); }) << two << true;
        QTest::newRow("copyPaste") << slot("copyPaste") << op(&EditorView::OnCopyPaste) << two << true;
        QTest::newRow("del") << slot("del") << op(&EditorView::OnDel) << two << true;
        QTest::newRow("del, undo") << WindowCommand([](View_MainWindow& w) { w.del(); w.undo(); })
                                   << ViewCommand([](EditorView& v) { v.OnDel(); v.OnUndo(); }) << two << true;
        QTest::newRow("del, undo, redo")
            << WindowCommand([](View_MainWindow& w) { w.del(); w.undo(); w.redo(); })
            << ViewCommand([](EditorView& v) { v.OnDel(); v.OnUndo(); v.OnRedo(); }) << two << true;
        // One square at a time for the layer commands: b has c and d above it, and c has a and b
        // below it, so each move is possible.
        QTest::newRow("layertop") << slot("layertop") << op(&EditorView::LayerTop) << QStringList{"b"} << true;
        QTest::newRow("layerbottom") << slot("layerbottom") << op(&EditorView::LayerBottom) << QStringList{"c"}
                                     << true;
        QTest::newRow("layerup") << slot("layerup") << op(&EditorView::LayerUP) << QStringList{"b"} << true;
        QTest::newRow("layerdown") << slot("layerdown") << op(&EditorView::LayerDown) << QStringList{"c"} << true;
        QTest::newRow("mirrorright") << slot("mirrorright") << op(&EditorView::MirrorRight) << two << true;
        QTest::newRow("mirrorbottom") << slot("mirrorbottom") << op(&EditorView::MirrorBottom) << two << true;
        QTest::newRow("turnright") << slot("turnright") << op(&EditorView::TurnRight) << two << true;
        QTest::newRow("turnleft") << slot("turnleft") << op(&EditorView::TurnLeft) << two << true;
        QTest::newRow("alignleft") << slot("alignleft") << op(&EditorView::LeftAlign) << three << true;
        QTest::newRow("aligntop") << slot("aligntop") << op(&EditorView::TopAlign) << three << true;
        QTest::newRow("alignright") << slot("alignright") << op(&EditorView::RightAlign) << three << true;
        QTest::newRow("alignbottom") << slot("alignbottom") << op(&EditorView::BottomAlign) << three << true;
        QTest::newRow("alignverline") << slot("alignverline") << op(&EditorView::VerLineAlign) << three << true;
        QTest::newRow("alignhorline") << slot("alignhorline") << op(&EditorView::HorLineAlign) << three << true;
        QTest::newRow("aligncenter") << slot("aligncenter") << op(&EditorView::CenterAlign) << three << true;
        QTest::newRow("alignhorspace") << slot("alignhorspace") << op(&EditorView::AlignHorSpace) << three << true;
        QTest::newRow("alignverspace") << slot("alignverspace") << op(&EditorView::AlignVerSpace) << three << true;
        QTest::newRow("alignsamewidth") << slot("alignsamewidth") << op(&EditorView::AlignSameWidth) << three
                                        << true;
        QTest::newRow("alignsameheight") << slot("alignsameheight") << op(&EditorView::AlignSameHeight) << three
                                         << true;
        QTest::newRow("alignsamesize") << slot("alignsamesize") << op(&EditorView::AlignSameSize) << three << true;
        QTest::newRow("OnLock") << slot("OnLock") << op(&EditorView::LockSelected) << two << true;
        QTest::newRow("OnLock, OnUnlock") << WindowCommand([](View_MainWindow& w) { w.OnLock(); w.OnUnlock(); })
                                          << ViewCommand([](EditorView& v) { v.LockSelected(); v.UnlockAll(); })
                                          << two << true;
        QTest::newRow("rotate 45") << WindowCommand([](View_MainWindow& w) { w.rotate(45.0); })
                                   << ViewCommand([](EditorView& v) { v.OnRotate(45.0f, false); }) << two << true;
        QTest::newRow("OntextBold") << slot("OntextBold")
                                    << ViewCommand([](EditorView& v) { v.UpdateTextElement({L"font-weight"}, {L"Bold"}, true); })
                                    << text << true;
        QTest::newRow("OntextItalic")
            << slot("OntextItalic")
            << ViewCommand([](EditorView& v) { v.UpdateTextElement({L"font-style"}, {L"italic"}, true); }) << text
            << true;
        QTest::newRow("OntextUnderLine")
            << slot("OntextUnderLine")
            << ViewCommand([](EditorView& v) { v.UpdateTextElement({L"text-decoration"}, {L"Underline"}, true); })
            << text << true;
        // The alpha of 100 must not reach the document: 255, 0, 128 becomes #FF0080, without a
        // fourth pair of digits.
        QTest::newRow("OntextColor")
            << WindowCommand([](View_MainWindow& w) { w.OntextColor(QColor(255, 0, 128, 100)); })
            << ViewCommand([](EditorView& v) { v.UpdateTextElement({L"fill"}, {L"#FF0080"}, true); }) << text << true;

        // The property toolbar's keys.
        QTest::newRow("key cut") << key("cut") << op(&EditorView::OnCut) << two << true;
        QTest::newRow("key copy, key paste")
            << WindowCommand([](View_MainWindow& w) { w.slot_canvasOPt("copy"); w.slot_canvasOPt("paste"); })
            << ViewCommand([](EditorView& v) { v.OnCopy(); v.OnPaste(); }) << two << true;
        QTest::newRow("key copyPaste") << key("copyPaste") << op(&EditorView::OnCopyPaste) << two << true;
        QTest::newRow("key delete") << key("delete") << op(&EditorView::OnDel) << two << true;
        QTest::newRow("key group") << key("group") << op(&EditorView::Group) << two << true;
        QTest::newRow("key group, key ungroup")
            << WindowCommand([](View_MainWindow& w) { w.slot_canvasOPt("group"); w.slot_canvasOPt("ungroup"); })
            << ViewCommand([](EditorView& v) { v.Group(); v.UnGroup(); }) << two << true;
        QTest::newRow("key up") << key("up") << op(&EditorView::LayerUP) << QStringList{"b"} << true;
        QTest::newRow("key top") << key("top") << op(&EditorView::LayerTop) << QStringList{"b"} << true;
        QTest::newRow("key down") << key("down") << op(&EditorView::LayerDown) << QStringList{"c"} << true;
        QTest::newRow("key bottom") << key("bottom") << op(&EditorView::LayerBottom) << QStringList{"c"} << true;
        QTest::newRow("key horFlip") << key("horFlip") << op(&EditorView::MirrorRight) << two << true;
        QTest::newRow("key verFlip") << key("verFlip") << op(&EditorView::MirrorBottom) << two << true;
        QTest::newRow("key left_align") << key("left_align") << op(&EditorView::LeftAlign) << three << true;
        QTest::newRow("key ver_line_align") << key("ver_line_align") << op(&EditorView::VerLineAlign) << three
                                            << true;
        QTest::newRow("key right_align") << key("right_align") << op(&EditorView::RightAlign) << three << true;
        QTest::newRow("key top_align") << key("top_align") << op(&EditorView::TopAlign) << three << true;
        QTest::newRow("key hor_line_align") << key("hor_line_align") << op(&EditorView::HorLineAlign) << three
                                            << true;
        QTest::newRow("key bottom_align") << key("bottom_align") << op(&EditorView::BottomAlign) << three << true;
        QTest::newRow("key center_align") << key("center_align") << op(&EditorView::CenterAlign) << three << true;
        // The distribution keys run VerticalAlign and HorizontalAlign, not the AlignVerSpace and
        // AlignHorSpace behind the slots alignverspace and alignhorspace.
        QTest::newRow("key ver_distribution") << key("ver_distribution") << op(&EditorView::VerticalAlign) << three
                                              << true;
        QTest::newRow("key hor_distribution") << key("hor_distribution") << op(&EditorView::HorizontalAlign)
                                              << three << true;
        // Keys are compared with their case: "Up" is not "up". The empty ViewCommand is skipped by
        // the test, so the design must stay as it was.
        QTest::newRow("key Up (case counts)") << key("Up") << ViewCommand() << QStringList{"b"} << false;
        QTest::newRow("key empty") << key("") << ViewCommand() << two << false;

        // The toolbar's value channels.
        const auto fromBar = [](std::function<void(PanelStandIn*)> send) {
            // The toolbar is attached when the command runs, and the signal is emitted at once, so
            // the row tests the connections made by attachPanels as well.
            return WindowCommand([send](View_MainWindow& w) { send(attachToolBar(w)); });
        };
        QTest::newRow("toolbar rotate")
            << fromBar([](PanelStandIn* bar) { emit bar->sig_optValueChange("rotate", 30, true); })
            << ViewCommand([](EditorView& v) { v.OnRotate(30.0f, false); }) << two << true;
        QTest::newRow("toolbar rotate NaN")
            << fromBar([](PanelStandIn* bar) { emit bar->sig_optValueChange("rotate", qQNaN(), true); })
            << ViewCommand() << two << false;
        QTest::newRow("rotate infinite") << WindowCommand([](View_MainWindow& w) { w.rotate(qInf()); })
                                         << ViewCommand() << two << false;
        // 1e300 is a finite double but exceeds the largest float, about 3.4e38. The view turns by
        // a float, so the value must be refused before the conversion.
        QTest::newRow("rotate beyond float") << WindowCommand([](View_MainWindow& w) { w.rotate(1e300); })
                                             << ViewCommand() << two << false;
        QTest::newRow("toolbar other value")
            << fromBar([](PanelStandIn* bar) { emit bar->sig_optValueChange("width", 30, true); }) << ViewCommand()
            << two << false;
        QTest::newRow("toolbar size")
            << fromBar([](PanelStandIn* bar) { emit bar->sig_sizeChange(80, 90); })
            << ViewCommand([](EditorView& v) { v.UpdateSize(80, 90); }) << QStringList{"b"} << true;
        QTest::newRow("toolbar position")
            << fromBar([](PanelStandIn* bar) { emit bar->sig_posChange(12, 34); })
            << ViewCommand([](EditorView& v) { v.UpdatePos(12, 34); }) << QStringList{"b"} << true;
        QTest::newRow("toolbar select all")
            << fromBar([](PanelStandIn* bar) { emit bar->sig_selectAll(true); }) << op(&EditorView::SelectAll)
            << QStringList{"b"} << true;
        QTest::newRow("toolbar select none")
            << fromBar([](PanelStandIn* bar) { emit bar->sig_selectAll(false); })
            << op(&EditorView::ClearSelection) << two << true;
        QTest::newRow("toolbar attribute")
            << fromBar([](PanelStandIn* bar) { emit bar->sig_attrChange("stroke-width", "3"); })
            << ViewCommand([](EditorView& v) { v.UpdateTextElement({L"stroke-width"}, {L"3"}, true); }) << two
            << true;
        // Both attributes travel in one signal and must arrive as one update of the view; the undo
        // depth in the compared state would show two separate steps.
        QTest::newRow("toolbar attributes")
            << fromBar([](PanelStandIn* bar) {
                   emit bar->sig_attributesChanged({L"stroke-width", L"fill"}, {L"4", L"#00ff00"});
               })
            << ViewCommand([](EditorView& v) { v.UpdateTextElement({L"stroke-width", L"fill"}, {L"4", L"#00ff00"}, true); })
            << two << true;
        QTest::newRow("toolbar command key")
            << fromBar([](PanelStandIn* bar) { emit bar->sig_canvasOpt("right_align"); })
            << op(&EditorView::RightAlign) << three << true;
    }

    // Each command does to the design what its editor-view operation does
    // to a second, identical design.
    void commandReachesTheView()
    {
        QFETCH(WindowCommand, command);
        QFETCH(ViewCommand, reference);
        QFETCH(QStringList, selected);
        QFETCH(bool, changes);

        buildDesign(*doc());
        selectIds(*doc(), selected);
        // Taken before the command and reused twice: to prove that the second design starts out
        // equal, and to tell whether the command changed anything.
        const QStringList before = state(*doc());
        command(*m_window);
        // A failed check inside the slot lambda returns from that lambda only, so the test has to
        // stop itself here.
        if (QTest::currentTestFailed())
            return;
        const QStringList after = state(*doc());

        // A bare view without a window around it, given the same design and selection.
        EditorView other;
        buildDesign(*other.document());
        selectIds(*other.document(), selected);
        // If the starting states differed, a later difference could not be blamed on the command.
        QCOMPARE(state(*other.document()), before);
        if (reference)
            reference(other);
        QCOMPARE(after, state(*other.document()));
        // Equal results would also come from two operations that both did nothing, so the row's
        // expectation about a change is checked separately.
        QCOMPARE(after != before, changes);
    }

    void textColourDropsAlpha()
    {
        buildDesign(*doc());
        selectIds(*doc(), {"t"});
        m_window->OntextColor(QColor(255, 0, 128, 100));
        // Reads the stored attribute itself instead of comparing with a second view. toUpper()
        // leaves the case of the hex digits open.
        QCOMPARE(q(byId(*doc(), L"t")->GetAttribute(L"fill")).toUpper(), QStringLiteral("#FF0080"));
    }

    // The numbers are the types that mergeUndoRow_data links to the undo labels, 2 to 5; a change
    // on one side needs the other as well.
    void booleanSlotsMergeByTheirType_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<int>("mergeType");
        QTest::newRow("layerUnified") << QByteArray("layerUnified") << 2;
        QTest::newRow("layerSub") << QByteArray("layerSub") << 3;
        QTest::newRow("layerIntersect") << QByteArray("layerIntersect") << 4;
        QTest::newRow("layerDifference") << QByteArray("layerDifference") << 5;
    }

    void booleanSlotsMergeByTheirType()
    {
        QFETCH(QByteArray, slot);
        QFETCH(int, mergeType);
        CSVGDocument& d = *doc();
        addSquare(d, d.GetSvgRoot(), L"a", 100, 100, 60);
        addSquare(d, d.GetSvgRoot(), L"b", 130, 130, 60);
        boxAll(d);
        selectIds(d, {"a", "b"});
        // Created before the slot is called, because wait() below needs the emission that
        // announces the finished merge.
        QSignalSpy applied(&d, &CSVGDocument::sig_svgRootElement);
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), slot.constData(), Qt::DirectConnection));
        QVERIFY(applied.wait(5000));
        QTRY_COMPARE(d.GetSelectedList().size(), 1);
        const QVariantHash merge = d.GetMergeToolState();
        // Reads the type from the document that holds the merged element, not from the menu, so
        // the slot is tested apart from the labels.
        QCOMPARE(merge.value(QStringLiteral("merge_undo_type")).toInt(), mergeType);
    }

    // "added" names the tag of the element the tool inserts; an empty string means the document
    // must be unchanged, undo depth and selection included.
    void drawingToolSlots_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<QString>("added");
        // Only the path and the text tools insert something in the document.
        QTest::newRow("drawpath") << QByteArray("drawpath") << "path";
        QTest::newRow("drawtextAAA") << QByteArray("drawtextAAA") << "text";
        for (const char* name : {"arrow", "drawline", "drawrect", "drawcircle", "drawellipse", "drawpolyline",
                                 "drawpolygon", "drawtext", "zoomin", "zoomout", "zoommove", "fileNew",
                                 "perpertyview", "drawarc", "drawtextv", "arrowmatrix"})
            QTest::newRow(name) << QByteArray(name) << QString();
    }

    void drawingToolSlots()
    {
        QFETCH(QByteArray, slot);
        QFETCH(QString, added);
        buildDesign(*doc());
        const int children = doc()->GetSvgRoot()->GetChildCount();
        const QStringList before = state(*doc());
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), slot.constData(), Qt::DirectConnection));
        if (added.isEmpty()) {
            QCOMPARE(state(*doc()), before);
            return;
        }
        QCOMPARE(doc()->GetSvgRoot()->GetChildCount(), children + 1);
        int withTag = 0;
        for (CSVGElement* child : doc()->GetSvgRoot()->GetChildren())
            withTag += q(child->GetTagName()) == added ? 1 : 0;
        // Counts the elements with that tag after the insertion: the text t plus the new one makes
        // 2. The four squares are stored as path elements, so with the new path there are 5.
        QCOMPARE(withTag, added == QLatin1String("text") ? 2 : 5);
    }

    void textToolWithEditingTakesTheFocusLater()
    {
        QLineEdit* other = focusElsewhere();
        QVERIFY(other);

        // Started before the call, so the measured time covers the full delay.
        QElapsedTimer clock;
        clock.start();
        m_window->drawtextAAA(true);
        // The focus must not move inside the call itself; it comes later through a timer.
        QVERIFY(!view()->hasFocus());
        QTRY_VERIFY(view()->hasFocus());
        // Ten milliseconds of tolerance, since a timer may fire slightly early.
        QVERIFY(clock.elapsed() >= View_MainWindow::kTextFocusDelayMs - 10);
    }

    void textToolWithoutEditingLeavesTheFocus()
    {
        QLineEdit* other = focusElsewhere();
        QVERIFY(other);

        m_window->drawtextAAA();
        // Outlast the focus delay.
        QTimer later;
        // Waits twice the delay with the event loop running, so that a focus change scheduled by
        // mistake would have happened before the checks.
        later.setSingleShot(true);
        QSignalSpy passed(&later, &QTimer::timeout);
        later.start(View_MainWindow::kTextFocusDelayMs * 2);
        QVERIFY(passed.wait(5000));
        QVERIFY(!view()->hasFocus());
        QVERIFY(other->hasFocus());
    }

    void customToolPutsTheTextOnTheClipboard()
    {
        QClipboard* clipboard = QApplication::clipboard();
        // The clipboard is shared by the whole application, so a known text is put there first. An
        // empty string must leave it in place rather than clear it.
        clipboard->setText(QStringLiteral("before"));
        m_window->drawcustom(QString());
        QCOMPARE(clipboard->text(), QStringLiteral("before"));
        m_window->drawcustom(QStringLiteral("abc"));
        QCOMPARE(clipboard->text(), QStringLiteral("abc"));
    }

    void zoomRestoreResetsTheView()
    {
        // The reset transform depends on the size of the view, so it is measured here instead of
        // being written down as numbers.
        view()->ResetView();
        const QTransform reset = view()->GetViewTransform();
        view()->ZoomTo(2.0f);
        view()->MoveView(35, 45, false);
        // Without this check the test could pass even if zooming and moving had no effect.
        QVERIFY(view()->GetViewTransform() != reset);
        m_window->zoomrestore();
        QCOMPARE(view()->GetViewTransform(), reset);
    }

    void ruleAndGridToggle()
    {
        // A new window starts with the rulers on and the grid off. Both slots toggle, and each
        // must leave the other's state alone.
        QVERIFY(m_window->isRuleShown());
        QVERIFY(!m_window->isGridShown());
        m_window->OnShowRule();
        m_window->OnShowGrid();
        QVERIFY(!m_window->isRuleShown());
        QVERIFY(m_window->isGridShown());
        m_window->OnShowGrid();
        QVERIFY(!m_window->isGridShown());
    }

    void cursorSlot()
    {
        m_window->onChangeEditViewToCursor(Qt::CrossCursor);
        QCOMPARE(view()->cursor().shape(), Qt::CrossCursor);
        // Out of range: the cursor stays.
        m_window->onChangeEditViewToCursor(-1);
        // Neither -1 nor 100000 is a cursor shape; the cross set above has to survive both calls.
        m_window->onChangeEditViewToCursor(100000);
        QCOMPARE(view()->cursor().shape(), Qt::CrossCursor);
    }

    void setUpDistortAsksTheToolBar()
    {
        m_window->setUpDistort();   // no toolbar: nothing
        PanelStandIn* bar = attachToolBar(*m_window);
        // sig_setUpDistort belongs to the bar, so the window's request appears as an emission of
        // the bar's own signal.
        QSignalSpy asked(bar, &PanelStandIn::sig_setUpDistort);
        m_window->setUpDistort();
        QCOMPARE(asked.size(), 1);
    }

    // --- files ----------------------------------------------------------------------------------

    void openDialogOpensEachChosenFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The file at index i has the width 61 + i, which lets the handler below tell from the
        // document which file is open.
        const QStringList files{writeSvg(dir, QStringLiteral("one.svg"), 61), writeSvg(dir, QStringLiteral("two.svg"), 62),
                                writeSvg(dir, QStringLiteral("three.svg"), 63)};
        // writeSvg reports a failure with an empty name.
        QVERIFY(!files.contains(QString()));

        QStringList emitted;
        QStringList problems;
        // Runs inside the emission, so it sees the document exactly as it is when a path is
        // announced. Problems are collected, because a QVERIFY in a lambda would leave only the
        // lambda.
        connect(m_window.get(), &View_MainWindow::loadSvgFilePath, this, [&](const QString& path) {
            const int index = emitted.size();
            emitted << path;
            // The previous file is open, this one not yet.
            if (holdsWidth(doc(), 61 + index))
                problems << QStringLiteral("%1 opened before its announcement").arg(path);
            // For index 2 the width looked for is 62, that of files.at(1), the file announced just
            // before. The first announcement has no predecessor.
            if (index > 0 && !holdsWidth(doc(), 60 + index))
                problems << QStringLiteral("%1 not opened after its announcement").arg(files.at(index - 1));
        });

        QString title;
        // Preset to a mode other than the expected one, so ExistingFiles can only have come from
        // the dialog.
        QFileDialog::FileMode mode = QFileDialog::AnyFile;
        QStringList filters;
        onFileDialog([&](QFileDialog* dialog) {
            title = dialog->windowTitle();
            mode = dialog->fileMode();
            filters = dialog->nameFilters();
            // The names typed below carry no path; they are resolved in this folder.
            dialog->setDirectory(dir.path());
            // fileNameEdit is the name field of Qt's own file dialog. Several names are entered
            // there in quotes, separated by spaces.
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (edit)
                edit->setText(QStringLiteral("\"one.svg\" \"two.svg\" \"three.svg\""));
            // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
            // QFileDialog's version still runs and reads the names.
            static_cast<QDialog*>(dialog)->accept();
        });
        // Returns only after the dialog is closed, so the locals captured by reference above are
        // still alive when the action uses them.
        m_window->fileOpen();

        QCOMPARE(title, QStringLiteral("打开文件..."));
        QCOMPARE(mode, QFileDialog::ExistingFiles);
        QCOMPARE(filters, (QStringList{"svg(*.svg)", "All(*.*)"}));
        QCOMPARE(problems, QStringList());
        QCOMPARE(emitted.size(), 3);
        // Canonical paths are compared because the temporary folder may be reached through a
        // symbolic link.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(QFileInfo(emitted.at(i)).canonicalFilePath(), QFileInfo(files.at(i)).canonicalFilePath());
        QVERIFY(holdsWidth(doc(), 63));
    }

    void cancelledOpenDialogDoesNothing()
    {
        const QStringList before = state(*doc());
        QSignalSpy announced(m_window.get(), &View_MainWindow::loadSvgFilePath);
        // With no file chosen there must be neither an announcement nor a change in the tree, the
        // selection or the undo depth.
        onFileDialog([](QFileDialog* dialog) { dialog->reject(); });
        m_window->fileOpen();
        QCOMPARE(announced.size(), 0);
        QCOMPARE(state(*doc()), before);
    }

    void injectedChooserIsUsed()
    {
        QTemporaryDir dir;
        const QString file = writeSvg(dir, QStringLiteral("picked.svg"), 71);
        QSignalSpy announced(m_window.get(), &View_MainWindow::loadSvgFilePath);
        // The chooser takes the dialog's place, so no modal window appears and no polling is
        // needed. "notes.txt" was not written by this test: its path is announced like the first,
        // and the drawing opened before it must remain.
        m_window->setFileChooser([file](QWidget*) { return QStringList{file, QStringLiteral("notes.txt")}; });
        m_window->fileOpen();
        QCOMPARE(announced.size(), 2);
        QVERIFY(holdsWidth(doc(), 71));
    }

    // The suffix alone decides, and its case counts. The content is the same valid SVG in all
    // rows, so "drop.png" and "drop.SVG" are turned away by name.
    void dropOpensOnlySvgFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("opened");
        QTest::newRow("lower case") << "drop.svg" << true;
        QTest::newRow("upper case") << "drop.SVG" << false;
        QTest::newRow("png") << "drop.png" << false;
    }

    void dropOpensOnlySvgFiles()
    {
        // QApplication passes drag events only to widgets that accept drops, so this must be set
        // before the events are sent.
        m_window->setAcceptDrops(true);
        QFETCH(QString, name);
        QFETCH(bool, opened);
        QTemporaryDir dir;
        const QString file = writeSvg(dir, name, 81);
        QVERIFY(!file.isEmpty());

        // The events keep just a pointer to the data, so it must outlive both of them.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_window.get(), &enter);
        // The drag is accepted in all rows because it carries a URL; the file name is judged only
        // when it is dropped.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_window.get(), &drop);
        QCOMPARE(holdsWidth(doc(), 81), opened);
    }

    void dragWithoutUrlsIsRefused()
    {
        m_window->setAcceptDrops(true);
        QMimeData data;
        // SVG given as text is not enough: without URLs the drag is refused.
        data.setText(QStringLiteral("<svg/>"));
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_window.get(), &enter);
        QVERIFY(!enter.isAccepted());
        const QStringList before = state(*doc());
        // Sent although the drag was refused, to check that the drop handler itself copes with
        // data that has no URLs.
        QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_window.get(), &drop);
        QCOMPARE(state(*doc()), before);
    }

    // --- window events --------------------------------------------------------------------------

    void secondShowKeepsTheBars()
    {
        m_window->hide();
        // The two values differ, so exchanged bars would be noticed. They must lie within the
        // range of the bars, as setValue() clamps.
        m_window->verticalBar()->setValue(1234);
        m_window->horizontalBar()->setValue(2345);
        m_window->show();
        // Waits until the window is on screen again, so that whatever showing does to the bars has
        // happened before they are read.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QCOMPARE(m_window->verticalBar()->value(), 1234);
        QCOMPARE(m_window->horizontalBar()->value(), 2345);
    }

    void guideTimerStartsOncePerLoad()
    {
        PanelStandIn* bar = attachToolBar(*m_window);
        // A hidden widget gets its resize event only once it is shown, and it is the bar's resize
        // that starts the timer.
        bar->show();
        QTimer* timer = m_window->guideTimer();
        QVERIFY(timer);
        Common::Instance()->setGuideing(true);

        // Nothing loaded yet.
        bar->resize(300, 40);
        QVERIFY(!timer->isActive());

        // Emitting the view's signal takes the place of a real load. It only marks the guide as
        // pending; the timer waits for the next resize of the bar.
        emit view()->sig_loadElementSuccess(true);
        QVERIFY(m_window->isGuidePending());
        bar->resize(310, 40);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), View_MainWindow::kGuideDelayMs);
        // Starting the timer uses up the pending mark, so a further resize must not start it
        // again.
        QVERIFY(!m_window->isGuidePending());

        // Stopped by hand, so that an unwanted restart by the next resize could be seen.
        timer->stop();
        bar->resize(320, 40);
        QVERIFY(!timer->isActive());

        // Without the guide a load does not arm it.
        Common::Instance()->setGuideing(false);
        emit view()->sig_loadElementSuccess(true);
        bar->resize(330, 40);
        QVERIFY(!timer->isActive());
        // The load is still remembered with the guide off, but the resize neither starts the timer
        // nor clears the mark.
        QVERIFY(m_window->isGuidePending());
    }

    void viewIsShownWithTheWindow()
    {
        QVERIFY(view()->isVisible());
        QVERIFY(view()->width() > 200);
        m_window->hideCanvas();
        // isVisible() depends on the parents too, so this holds whether the view itself or a
        // widget around it is hidden.
        QVERIFY(!view()->isVisible());
        m_window->showCanvas();
        QVERIFY(view()->isVisible());
    }

    void closeIsAccepted()
    {
        // close() returns false if the window ignores the close event. The object itself lives on
        // until cleanup() releases it.
        QVERIFY(m_window->close());
        QVERIFY(!m_window->isVisible());
    }
};

// The moc file is included below because the two Q_OBJECT classes are defined in a source file; it
// must come after both definitions.
FERROW_TEST_MAIN(TestDesignCommands)
#include "tst_designcommands.moc"
