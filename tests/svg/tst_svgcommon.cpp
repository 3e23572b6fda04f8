// The path command string helpers and the name tables of the node records.

#include "testmain.h"

#include "nodejson.h"
#include "nodenametable.h"
#include "svgcommon.h"
#include <QPainterPath>
#include <QThread>
#include <QVector>
#include <atomic>

// A test data column can only hold a type known to Qt's meta-type system, so this must come before
// addColumn<QPainterPath>() is used below.
Q_DECLARE_METATYPE(QPainterPath)

class TestSvgCommon : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the private slots one after another. A slot ending in _data fills the table for
    // the slot of the same name without that ending, which then runs once for each row.
    void writesPathCommandString_data();
    void writesPathCommandString();
    void rewritesSeparators_data();
    void rewritesSeparators();
    void rewritingKeepsLengthAndEnds_data();
    void rewritingKeepsLengthAndEnds();
    void rewritesLongPathInLinearTime();
    void tablesAnswerBothWays_data();
    void tablesAnswerBothWays();
    void concurrentFirstCallsMakeOneObject();
};

void TestSvgCommon::writesPathCommandString_data()
{
    QTest::addColumn<QPainterPath>("path");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << QPainterPath() << "";
    QPainterPath move;
    move.moveTo(10.4, 20.6);
    // The semicolon stands between commands and not after them, so a path with one command has
    // none.
    QTest::newRow("single move has no separator") << move << "M10,21";
    QPainterPath line;
    line.moveTo(10.4, 20.6);
    line.lineTo(30, 40);
    // Move and line coordinates are rounded, not cut off: 10.4 gives 10 and 20.6 gives 21.
    QTest::newRow("move and line round to whole numbers") << line << "M10,21;L30,40";
    QPainterPath curve;
    curve.moveTo(0, 0);
    curve.cubicTo(10, 0, 20, 10, 30, 30);
    // cubicTo() takes both control points and then the end point. The string puts the end point
    // 30,30 first, followed by the control points 10,0 and 20,10.
    QTest::newRow("cubic lists its end point first") << curve << "M0,0;C30.00,30.00 10.00,0.00 20.00,10.00";
    QPainterPath fractions;
    fractions.moveTo(-0.6, 1.5);
    fractions.cubicTo(1.126, 2.255, 3.5, 4.5, 5.004, -6.006);
    // The two precisions meet in one path: the move rounds -0.6 to -1, while the cubic rounds
    // -6.006 to -6.01 and pads 3.5 to 3.50.
    QTest::newRow("cubic keeps two decimals") << fractions << "M-1,2;C5.00,-6.01 1.13,2.26 3.50,4.50";
    QPainterPath two;
    two.moveTo(0, 0);
    two.lineTo(1, 0);
    two.moveTo(5, 5);
    two.lineTo(6, 6);
    QTest::newRow("subpaths") << two << "M0,0;L1,0;M5,5;L6,6";
}

void TestSvgCommon::writesPathCommandString()
{
    QFETCH(QPainterPath, path);
    QFETCH(QString, expected);
    QCOMPARE(SVGCommon::instance()->pathToSegments(path), expected);
}

void TestSvgCommon::rewritesSeparators_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // Only the blank inside a number pair turns into a comma and the blank before the next command
    // into a semicolon. The blank after the command letter stays.
    QTest::newRow("spaced commands") << "M 10 20 L 30 40" << "M 10,20;L 30,40";
    QTest::newRow("line alone") << "L1 2" << "L1,2";
    QTest::newRow("canonical text unchanged") << "M10,20;C1,2 3,4 5,6" << "M10,20;C1,2 3,4 5,6";
    // A cubic has three pairs. The blanks between the pairs stay, so only three of its five blanks
    // become commas.
    QTest::newRow("normalised path data") << "M10.00 20.00;L30.00 20.00;C30.00 0.00 10.00 10.00 20.00 10.00"
                                          << "M10.00,20.00;L30.00,20.00;C30.00,0.00 10.00,10.00 20.00,10.00";
    QTest::newRow("quadratic") << "M0 0;Q1 2 3 4" << "M0,0;Q1,2 3,4";
    // Signs and exponents belong to the number: -2e1 is read as one number and not cut at the e.
    QTest::newRow("negative and exponent numbers") << "M-1.5 -2e1;L+3 4" << "M-1.5,-2e1;L+3,4";
}

void TestSvgCommon::rewritesSeparators()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(SVGCommon::instance()->formatPathData(text), expected);
}

void TestSvgCommon::rewritingKeepsLengthAndEnds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << "" << "";
    QTest::newRow("trailing separator") << "M1 2;" << "M1,2;";
    // The blank before Z is still rewritten. Z itself is not a command the rewrite handles, so the
    // rest, including the pair 3 4, stays as it was.
    QTest::newRow("unknown command stops") << "M1 2 Z L3 4" << "M1,2;Z L3 4";
    QTest::newRow("white space first stops") << " M1 2" << " M1 2";
    QTest::newRow("missing number stops") << "M1" << "M1";
    QTest::newRow("letters where numbers are due") << "Mab" << "Mab";
    // The pair 1 2 is complete and gets its comma. The lone 3 has no partner, so the blank before
    // it stays.
    QTest::newRow("cut short cubic") << "C1 2 3" << "C1,2 3";
    QTest::newRow("lower-case command stops") << "m1 2" << "m1 2";
    QTest::newRow("separator only") << ";;;" << ";;;";
}

void TestSvgCommon::rewritingKeepsLengthAndEnds()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const QString out = SVGCommon::instance()->formatPathData(text);
    QCOMPARE(out, expected);
    // Each change swaps one character for another. This also catches a row whose expected text was
    // typed with a different length.
    QCOMPARE(out.size(), text.size());
}

void TestSvgCommon::rewritesLongPathInLinearTime()
{
    // 200,000 commands: a rewrite that copied the rest of the text for
    // every command would run into the test's time-out.
    QString text = QStringLiteral("M0 0");
    QString expected = QStringLiteral("M0,0");
    for (int i = 0; i < 200000; ++i) {
        // The second number is -i, so the long text has negative numbers too: i = 3 adds ";L3 -3",
        // expected back as ";L3,-3".
        text += QStringLiteral(";L%1 %2").arg(i).arg(-i);
        expected += QStringLiteral(";L%1,%2").arg(i).arg(-i);
    }
    QCOMPARE(SVGCommon::instance()->formatPathData(text), expected);
}

void TestSvgCommon::tablesAnswerBothWays_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("name");

    QTest::newRow("cut type 12") << "cut" << 12 << "Guide";
    // Lookup by name is exact, so the row uses the spelling the table holds. A respelled name
    // would no longer find 5.
    QTest::newRow("cut type 5 as spelled") << "cut" << 5 << "Ambossing";
    QTest::newRow("cut type 11") << "cut" << 11 << "FoilTransferMin";
    QTest::newRow("merge type 5 as spelled") << "merge" << 5 << "Diffrence";
    QTest::newRow("merge type 8") << "merge" << 8 << "Distort";
    QTest::newRow("node kind Group") << "node" << 3 << "Group";
    QTest::newRow("node kind Image") << "node" << 4 << "Image";
    QTest::newRow("path command C") << "path" << 4 << "C";
    QTest::newRow("alignment") << "align" << 2 << "Right";
    QTest::newRow("style") << "style" << 5 << "MediumItalic";
}

void TestSvgCommon::tablesAnswerBothWays()
{
    QFETCH(QString, table);
    QFETCH(int, value);
    QFETCH(QString, name);
    // The hash keeps addresses, so the table functions must return references to objects that
    // outlive the call.
    const QHash<QString, const NodeNameTable*> tables{
        {"cut", &cutTypeNames()},     {"merge", &mergeTypeNames()}, {"node", &nodeTypeNames()},
        {"path", &pathCommandNames()}, {"align", &textAlignNames()}, {"style", &textStyleNames()},
    };
    // A key missing from the hash gives a null pointer, which is dereferenced here. A new row must
    // name one of the six tables.
    const NodeNameTable& t = *tables.value(table);
    QCOMPARE(t.name(value), name);
    // The default -7 is not the value of any row, so a miss cannot pass for a hit.
    QCOMPARE(t.value(name, -7), value);
    // Names are exact: another case is not listed and gives the default.
    QCOMPARE(t.value(name.toLower() == name ? name.toUpper() : name.toLower(), -7), -7);
    QCOMPARE(t.value(QString(), -7), -7);
    QCOMPARE(t.name(99), QString());
    QCOMPARE(t.name(-1), QString());
}

void TestSvgCommon::concurrentFirstCallsMakeOneObject()
{
    // The test's own process may already have the object; either way every
    // thread must get the same one.
    std::atomic<int> ready{0};
    // The vector gets its full size before a thread starts. Each thread then writes only its own
    // slot and nothing is reallocated under the others.
    QVector<SVGCommon*> seen(8, nullptr);
    QVector<QThread*> threads;
    for (int i = 0; i < seen.size(); ++i) {
        // The index is captured by value because the loop goes on changing i. The rest is captured
        // by reference, so these locals have to outlive the threads.
        threads << QThread::create([&, i] {
            ++ready;
            // The threads spin here until all eight have counted themselves, so that their calls
            // to instance() fall as close together as possible.
            while (ready.load() < seen.size()) {
            }
            seen[i] = SVGCommon::instance();
        });
        threads.last()->start();
    }
    for (QThread* thread : threads) {
        // Waiting for the thread comes before deleting it and before its slot is read below.
        QVERIFY(thread->wait(10000));
        delete thread;
    }
    for (SVGCommon* object : seen)
        QCOMPARE(object, SVGCommon::instance());
}

// The Q_OBJECT class is defined in this .cpp, so its .moc file has to be included here, after the
// class.
FERROW_TEST_MAIN(TestSvgCommon)
#include "tst_svgcommon.moc"
