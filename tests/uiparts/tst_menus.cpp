#include "klcascadingmenu.h"
#include "kleventmenu.h"
#include "klhelper.h"
#include "kltoolmenu.h"
#include "testmain.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QWidgetAction>

using namespace Kalvo;

namespace {

QPushButton* row(KLToolMenu& menu, const QString& text)
{
    auto* button = new QPushButton(text);
    button->setFixedHeight(30);
    menu.addActionWidget(button);
    return button;
}

// The menu's separators, in row order.
QList<QWidget*> separators(KLToolMenu& menu)
{
    QList<QWidget*> out;
    QWidget* card = menu.findChild<QWidget*>(QStringLiteral("TOOL_MENU"));
    QLayout* rows = card->layout();
    for (int i = 0; i < rows->count(); ++i) {
        QWidget* w = rows->itemAt(i)->widget();
        if (w && w->property("type").toString() == QLatin1String("separator"))
            out << w;
    }
    return out;
}

QString visibility(const QList<QWidget*>& widgets)
{
    QString out;
    for (QWidget* w : widgets)
        out += w->isVisible() ? 'v' : '-';
    return out;
}

}

class TestMenus : public QObject
{
    Q_OBJECT
private slots:
    void buildsCard();
    void collapsesSeparators_data();
    void collapsesSeparators();
    void widensForWideRow();
    void keepsNarrowMenuWidth();
    void staysOnScreen_data();
    void staysOnScreen();
    void showAndHideSignals();
    void hidesWhenAnotherWindowIsActivated();
    void deactivationOfWatchedWindowHides();
    void clearDeletesRowsOnly();
    void removeKeepsWidget();

    void eventMenuReportsShowAndHide();
    void cascadingItemsCallTheirCallable();
    void cascadingTitleRow();
};

void TestMenus::buildsCard()
{
    KLToolMenu menu;
    QVERIFY(menu.windowFlags() & Qt::Tool);
    QVERIFY(menu.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(menu.testAttribute(Qt::WA_TranslucentBackground));
    QWidget* card = menu.findChild<QWidget*>(QStringLiteral("TOOL_MENU"));
    QVERIFY(card);
    QCOMPARE(menu.layout()->contentsMargins(), QMargins(10, 10, 10, 10));
    QCOMPARE(card->layout()->contentsMargins(), QMargins(12, 12, 12, 12));
    QCOMPARE(card->layout()->spacing(), 12);
    QVERIFY(card->graphicsEffect());
    menu.setSpacing(4);
    menu.setContentsMargins(1, 2, 3, 4);
    QCOMPARE(card->layout()->spacing(), 4);
    QCOMPARE(card->layout()->contentsMargins(), QMargins(1, 2, 3, 4));
    QCOMPARE(menu.layout()->contentsMargins(), QMargins(10, 10, 10, 10));
}

// Rows: letters are rows ("a" shown, "B" hidden), "|" a separator. Expected:
// the separators' visibility after showing, in order.
void TestMenus::collapsesSeparators_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("expected");
    QTest::newRow("hidden middle group") << "a|B|c" << "v-";
    QTest::newRow("leading separator") << "|a|b" << "-v";
    QTest::newRow("trailing separator") << "a|b|" << "v-";
    QTest::newRow("two in a row") << "a||b" << "v-";
    QTest::newRow("all hidden") << "A|B" << "-";
    QTest::newRow("all shown") << "a|b|c" << "vv";
}

void TestMenus::collapsesSeparators()
{
    QFETCH(QString, rows);
    QFETCH(QString, expected);
    KLToolMenu menu;
    for (QChar c : rows) {
        if (c == '|') {
            menu.addSeparator();
            continue;
        }
        QPushButton* b = row(menu, c);
        if (c.isUpper())
            b->hide();
    }
    menu.move(100, 100);
    menu.show();
    QCOMPARE(visibility(separators(menu)), expected);
    // The rows themselves are left as the owner set them.
    QCOMPARE(menu.actions().size(), rows.count(QRegularExpression("[a-zA-Z]")));
    for (QWidget* w : menu.actions())
        QCOMPARE(w->isVisible(), static_cast<QPushButton*>(w)->text().at(0).isLower());
}

void TestMenus::widensForWideRow()
{
    KLToolMenu menu;
    menu.resize(200, 100);
    auto* wide = new QPushButton(QStringLiteral("wide"));
    wide->resize(300, 30);
    menu.addActionWidget(wide);
    QCOMPARE(menu.width(), 344);
    QCOMPARE(menu.minimumWidth(), 344);
    QCOMPARE(menu.maximumWidth(), 344);
    // A narrower row later does not make it narrower again.
    auto* narrow = new QPushButton(QStringLiteral("n"));
    narrow->resize(50, 30);
    menu.addActionWidget(narrow);
    QCOMPARE(menu.width(), 344);
}

void TestMenus::keepsNarrowMenuWidth()
{
    KLToolMenu menu;
    menu.resize(200, 100);
    auto* fits = new QPushButton(QStringLiteral("fits"));
    fits->resize(156, 30);   // exactly the free width
    menu.addActionWidget(fits);
    QCOMPARE(menu.width(), 200);
    QCOMPARE(menu.maximumWidth(), QWIDGETSIZE_MAX);
}

void TestMenus::staysOnScreen_data()
{
    QTest::addColumn<QPoint>("overshoot");   // how far the bottom-right corner sticks out
    QTest::newRow("40 past the right edge") << QPoint(40, 0);
    QTest::newRow("25 past the bottom") << QPoint(0, 25);
    QTest::newRow("both") << QPoint(13, 7);
}

void TestMenus::staysOnScreen()
{
    QFETCH(QPoint, overshoot);
    const QRect screen = KLHelper::getAvailableScreenRect();
    KLToolMenu menu;
    row(menu, QStringLiteral("Copy"));
    menu.setFixedSize(150, 120);
    const QPoint start(screen.right() - 150 + 1 + overshoot.x(), screen.bottom() - 120 + 1 + overshoot.y());
    menu.move(start);
    QSignalSpy shown(&menu, &KLToolMenu::sig_showMenu);
    menu.show();
    QCOMPARE(shown.count(), 1);
    QCOMPARE(menu.pos(), start - overshoot);
}

void TestMenus::showAndHideSignals()
{
    KLToolMenu menu;
    row(menu, QStringLiteral("Paste"));
    QSignalSpy shown(&menu, &KLToolMenu::sig_showMenu);
    QSignalSpy hidden(&menu, &KLToolMenu::sig_hide);
    menu.move(50, 50);
    menu.show();
    menu.hide();
    menu.show();
    menu.hide();
    QCOMPARE(shown.count(), 2);
    QCOMPARE(hidden.count(), 2);
}

void TestMenus::hidesWhenAnotherWindowIsActivated()
{
    QLineEdit other;
    other.move(400, 400);
    other.show();
    KLToolMenu menu;
    auto* firstRow = new QLineEdit;
    menu.addActionWidget(firstRow);
    KLToolMenu second;
    auto* secondRow = new QLineEdit;
    second.addActionWidget(secondRow);
    menu.setSecondMenu(&second);
    menu.move(10, 10);
    second.move(200, 10);
    menu.show();
    second.show();

    // Activating the second menu hides neither.
    second.activateWindow();
    secondRow->setFocus();
    QTRY_COMPARE(QApplication::activeWindow(), &second);
    QTRY_COMPARE(QApplication::focusWidget(), secondRow);
    QVERIFY(menu.isVisible());
    QVERIFY(second.isVisible());
    menu.activateWindow();
    firstRow->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), firstRow);
    QVERIFY(menu.isVisible());

    other.activateWindow();
    other.setFocus();
    QTRY_VERIFY(!menu.isVisible());
    QVERIFY(!second.isVisible());
}

void TestMenus::deactivationOfWatchedWindowHides()
{
    QWidget watched;
    KLToolMenu menu;
    row(menu, QStringLiteral("Undo"));
    watched.installEventFilter(&menu);
    menu.move(10, 10);
    menu.show();
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&watched, &deactivate);
    QVERIFY(!menu.isVisible());
}

void TestMenus::clearDeletesRowsOnly()
{
    KLToolMenu menu;
    QPointer<QPushButton> a = row(menu, QStringLiteral("a"));
    menu.addSeparator();
    QPointer<QPushButton> b = row(menu, QStringLiteral("b"));
    menu.clear();
    QVERIFY(menu.actions().isEmpty());
    QVERIFY(a.isNull());
    QVERIFY(b.isNull());
    QCOMPARE(separators(menu).size(), 1);
    menu.move(10, 10);
    menu.show();
    QCOMPARE(visibility(separators(menu)), QStringLiteral("-"));
    // A row added after it does not bring it back.
    row(menu, QStringLiteral("c"));
    menu.hide();
    menu.show();
    QCOMPARE(visibility(separators(menu)), QStringLiteral("-"));
}

void TestMenus::removeKeepsWidget()
{
    KLToolMenu menu;
    QPushButton* a = row(menu, QStringLiteral("a"));
    row(menu, QStringLiteral("b"));
    menu.removeActionWidget(a);
    QCOMPARE(menu.actions().size(), 1);
    QVERIFY(!a->isHidden());
    QCOMPARE(a->parent() != nullptr, true);
}

void TestMenus::eventMenuReportsShowAndHide()
{
    KLEventMenu menu;
    menu.addAction(QStringLiteral("Bold"));
    QVERIFY(menu.testAttribute(Qt::WA_AlwaysShowToolTips));
    QCOMPARE(menu.contentsMargins(), QMargins(2, 18, 0, 18));
    QSignalSpy shown(&menu, &KLEventMenu::sig_showMenu);
    QSignalSpy hidden(&menu, &KLEventMenu::sig_hideMenu);
    menu.popup(QPoint(50, 50));
    QTRY_VERIFY(menu.isVisible());
    menu.close();
    QTRY_VERIFY(!menu.isVisible());
    QCOMPARE(shown.count(), 1);
    QCOMPARE(hidden.count(), 1);
}

void TestMenus::cascadingItemsCallTheirCallable()
{
    KLCascadingMenu menu;
    int calls = 0;
    {
        std::function<void()> callback = [&calls] { ++calls; };
        menu.addItem(QStringLiteral("Weld"), QIcon(), callback);
    }   // the caller's copy is gone
    menu.addItem(QStringLiteral("Nothing"), QIcon(), std::function<void()>());
    const QList<QAction*> actions = menu.actions();
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions.at(0)->text(), QStringLiteral("Weld"));
    QCOMPARE(actions.at(0)->parent(), &menu);
    actions.at(0)->trigger();
    actions.at(1)->trigger();
    QCOMPARE(calls, 1);
}

void TestMenus::cascadingTitleRow()
{
    KLCascadingMenu menu;
    menu.addItem(QStringLiteral("Before"), QIcon(), [] {});
    QPixmap red(32, 32);
    red.fill(Qt::red);
    menu.addTitle(QStringLiteral("Layers"), QIcon(red));
    auto* title = qobject_cast<QWidgetAction*>(menu.actions().at(1));
    QVERIFY(title);
    QWidget* row = title->defaultWidget();
    const QList<QLabel*> labels = row->findChildren<QLabel*>();
    QCOMPARE(labels.size(), 2);
    QCOMPARE(labels.at(0)->size(), QSize(16, 16));
    QCOMPARE(labels.at(0)->pixmap(Qt::ReturnByValue).size(), QSize(16, 16));
    QCOMPARE(labels.at(1)->text(), QStringLiteral("Layers"));
    QVERIFY(labels.at(1)->styleSheet().contains(QStringLiteral("font-weight: bold")));
    QCOMPARE(row->layout()->contentsMargins(), QMargins(4, 4, 4, 4));
}

FERROW_TEST_MAIN(TestMenus)
#include "tst_menus.moc"
