// Which machine is on the link, from its firmware reply's model code and its
// serial number, with and without a list of known machines.
#include "machineidentity.h"
#include "testmain.h"

using Kalvo::KL_DEVICE_DATA;
namespace Identity = Kalvo::MachineIdentity;

namespace {

// The name is built from the default type name, so identify() has to rebuild it when it changes
// the type: "M916-USB" becomes "N7-USB" once the model code N7 is known.
KL_DEVICE_DATA wired(const QString& address)
{
    KL_DEVICE_DATA d;   // the default record, as a listed port gets it
    d.isUSB = true;
    d.address = address;
    d.name = d.typeName + QStringLiteral("-USB");
    d.connected = true;
    return d;
}

// A list entry carries no link: address, isUSB and name keep their defaults. A result that took
// over such an entry whole would fail the tests' address and name checks. The id is 7 for each
// entry, so it can't tell two of them apart.
KL_DEVICE_DATA known(const QString& typeName, const QString& series, const QString& snPrefix)
{
    KL_DEVICE_DATA d;
    d.id = 7;
    d.typeName = typeName;
    d.series = series;
    d.snPrefix = snPrefix;
    return d;
}

// The family by series, as the program's family table gives it.
QString familyOf(const KL_DEVICE_DATA& d)
{
    // The series decides and the type name is not looked at, so a list may call its T8 "M8" and
    // still be understood.
    if (d.series == QLatin1String("Crafter Notch Plus"))
        return QStringLiteral("T6");
    if (d.series == QLatin1String("Nova Notch Max"))
        return QStringLiteral("T7");
    if (d.series == QLatin1String("Flint Notch Mini"))
        return QStringLiteral("T8");
    // A series outside the three, such as "Label" in serviceList(), belongs to no family.
    return QString();
}

// A service's list that names the families otherwise than the program does.
QList<KL_DEVICE_DATA> serviceList()
{
    return {known("T6", "Crafter Notch Plus", "T6SN"), known("N7", "Nova Notch Max", "T7SN"),
            known("M8", "Flint Notch Mini", "T8SN"), known("N8", "Label", "N8SN")};
}

KL_DEVICE_DATA wiredAs(const QString& typeName, const QString& series)
{
    // Address and flags come from wired(). The name must be set again after the type, since
    // wired() has already made it from the default type name.
    KL_DEVICE_DATA d = wired(QStringLiteral("/dev/pts/9"));
    d.typeName = typeName;
    d.series = series;
    d.name = typeName + QStringLiteral("-USB");
    return d;
}

}

// Qt Test finds the tests through the private slots and runs each once per row of the _data slot
// with the same name plus "_data". The tests share no state, so rows can be added or moved freely.
class TestMachineIdentity : public QObject
{
    Q_OBJECT
private slots:
    void modelCodeOfFirmwareText_data();
    void modelCodeOfFirmwareText();
    void identify_data();
    void identify();
    void listLackingTheModelKeepsTheFamily_data();
    void listLackingTheModelKeepsTheFamily();
    void asciiFamily_data();
    void asciiFamily();
    void recordOfFamily_data();
    void recordOfFamily();
    void bluetoothKeepsItsName();
};

void TestMachineIdentity::modelCodeOfFirmwareText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("model");
    QTest::newRow("model and version") << "N7_V3.0.2" << "N7";
    // Cutting at the last "_V" would leave "AB_V1", cutting at the first "AB"; neither may be
    // returned.
    QTest::newRow("a code holds no \"_\"") << "AB_V1_V2.0" << "";
    QTest::newRow("version only") << "V3.0.2" << "";
    QTest::newRow("nothing before the marker") << "_V3.0.2" << "";
    QTest::newRow("no marker") << "1.0.5a" << "";
    // The literal is in two pieces because a hex escape takes in every hex digit after it: "\x017"
    // would be the single character 0x17, not 0x01 and a "7".
    QTest::newRow("control bytes") << QString("N\x01" "7_V1.0") << "";
    // This row and the next fix the limit: 17 characters are refused, 16 are kept whole.
    QTest::newRow("too long") << QString(17, 'A') + "_V1.0" << "";
    QTest::newRow("longest kept") << QString(16, 'A') + "_V1.0" << QString(16, 'A');
}

void TestMachineIdentity::modelCodeOfFirmwareText()
{
    QFETCH(QString, text);
    QFETCH(QString, model);
    QCOMPARE(Identity::modelCodeOf(text), model);
}

void TestMachineIdentity::identify_data()
{
    QTest::addColumn<QList<KL_DEVICE_DATA>>("list");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("familyOfModel");
    QTest::addColumn<QString>("typeName");
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("name");

    const QList<KL_DEVICE_DATA> none;
    // Without a list the two inputs do separate work: the serial's "T7" picks the series, the
    // model code becomes the type name.
    QTest::newRow("T7 without a list") << none << "T7SN70" << "N7" << "" << "N7" << "Nova Notch Max" << "N7-USB";
    QTest::newRow("T8 without a list") << none << "T8SN80" << "M8" << "" << "M8" << "Flint Notch Mini" << "M8-USB";
    QTest::newRow("the model code names the family")
        << none << "0001" << "T7" << "" << "T7" << "Nova Notch Max" << "T7-USB";
    // The serial alone would give T8 and "Flint Notch Mini"; the family passed in overrides it for
    // the series, while the type name is still the model code.
    QTest::newRow("a family set for the model wins")
        << none << "T8SN80" << "M8" << "T7" << "M8" << "Nova Notch Max" << "M8-USB";
    // The family is also found behind the leading "KL" of the serial. With no model code there is
    // nothing to rename the type with, so M916 stays.
    QTest::newRow("serial only: the family follows, the name stays")
        << none << "KLT7000000000001" << "" << "" << "M916" << "Nova Notch Max" << "M916-USB";
    QTest::newRow("nothing usable: the default record")
        << none << "" << "" << "" << "M916" << "Flint Notch Mini" << "M916-USB";
    QTest::newRow("a model no family is named for")
        << none << "0042" << "Q5" << "" << "Q5" << "Flint Notch Mini" << "Q5-USB";

    const QList<KL_DEVICE_DATA> list{known("N7", "Nova Notch Max", "NSN"), known("X1", "Crafter Notch Plus", "")};
    QTest::newRow("listed serial prefix") << list << "NSN0042" << "" << "" << "N7" << "Nova Notch Max" << "N7-USB";
    QTest::newRow("listed model code") << list << "0042" << "X1" << "" << "X1" << "Crafter Notch Plus"
                                       << "X1-USB";
    // The same serial and model give type M8 when there is no list. With a list that matches
    // neither, the model code is not taken as a type name.
    QTest::newRow("listed, neither matches: kept")
        << list << "T8SN80" << "M8" << "" << "M916" << "Flint Notch Mini" << "M916-USB";
}

void TestMachineIdentity::identify()
{
    QFETCH(QList<KL_DEVICE_DATA>, list);
    QFETCH(QString, serial);
    QFETCH(QString, model);
    QFETCH(QString, familyOfModel);
    const KL_DEVICE_DATA connected = wired(QStringLiteral("/dev/pts/9"));
    const KL_DEVICE_DATA d = Identity::identify(connected, list, serial, model, familyOfModel);
    // QTEST compares with the named column of the current row, so the expected values need no
    // QFETCH.
    QTEST(d.typeName, "typeName");
    QTEST(d.series, "series");
    QTEST(d.name, "name");
    // the link stays as it is
    QCOMPARE(d.address, connected.address);
    QVERIFY(d.isUSB);
    QVERIFY(d.connected);
}

void TestMachineIdentity::listLackingTheModelKeepsTheFamily_data()
{
    QTest::addColumn<QString>("ownType");
    QTest::addColumn<QString>("ownSeries");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("typeName");
    QTest::addColumn<QString>("series");
    // No entry has the type T8, but the model code names that family, and the entry whose series
    // belongs to it is M8.
    QTest::newRow("a T8 of the built-in name: the list's T8")
        << "T8" << "Flint Notch Mini" << "0042" << "T8" << "M8" << "Flint Notch Mini";
    // The link's own T6 is in the list too, yet the serial outranks it: "KLT7000001" leads to the
    // T7 entry, N7.
    QTest::newRow("a T7 the serial names, taken for a T6: the list's T7")
        << "T6" << "Crafter Notch Plus" << "KLT7000001" << "" << "N7" << "Nova Notch Max";
    QTest::newRow("nothing names a family: the list's of its own")
        << "T8" << "Flint Notch Mini" << "0042" << "Q1" << "M8" << "Flint Notch Mini";
    QTest::newRow("listed and of the family named: kept")
        << "M8" << "Flint Notch Mini" << "T8SN80" << "Q1" << "M8" << "Flint Notch Mini";
}

void TestMachineIdentity::listLackingTheModelKeepsTheFamily()
{
    QFETCH(QString, ownType);
    QFETCH(QString, ownSeries);
    QFETCH(QString, serial);
    QFETCH(QString, model);
    const QList<KL_DEVICE_DATA> list{known("T6", "Crafter Notch Plus", ""), known("N7", "Nova Notch Max", ""),
                                     known("M8", "Flint Notch Mini", "")};
    // Passing familyOf lets identify() match list entries by family when their type names differ
    // from the family's.
    const KL_DEVICE_DATA d = Identity::identify(wiredAs(ownType, ownSeries), list, serial, model, QString(), familyOf);
    QTEST(d.typeName, "typeName");
    QTEST(d.series, "series");
    QCOMPARE(d.name, d.typeName + QStringLiteral("-USB"));
    QCOMPARE(d.address, QStringLiteral("/dev/pts/9"));
}

// The rows follow the order of precedence: the serial, then the guesses from first to last, then
// T8. T6 is passed over wherever it turns up.
void TestMachineIdentity::asciiFamily_data()
{
    QTest::addColumn<bool>("withList");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QStringList>("guesses");
    QTest::addColumn<QString>("family");
    QTest::newRow("the list's prefix") << true << "T7SN70" << QStringList{"T8"} << "T7";
    QTest::newRow("the serial names it") << false << "T7SN70" << QStringList{"T8"} << "T7";
    // T6SN60 does match the list's T6 entry, but that family is not accepted here, so the guess T7
    // decides.
    QTest::newRow("a T6 prefix is no ASCII family") << true << "T6SN60" << QStringList{"T7"} << "T7";
    QTest::newRow("the first ASCII guess") << false << "0042" << QStringList{"T6", "T7"} << "T7";
    QTest::newRow("nothing tells") << false << "" << QStringList{"T6", ""} << "T8";
}

void TestMachineIdentity::asciiFamily()
{
    QFETCH(bool, withList);
    QFETCH(QString, serial);
    QFETCH(QStringList, guesses);
    QTEST(Identity::asciiFamily(withList ? serviceList() : QList<KL_DEVICE_DATA>(), serial, guesses, familyOf),
          "family");
}

void TestMachineIdentity::recordOfFamily_data()
{
    QTest::addColumn<bool>("withList");
    QTest::addColumn<QString>("linkType");
    QTest::addColumn<QString>("linkSeries");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("typeName");
    QTest::addColumn<QString>("series");
    QTest::newRow("the list's prefix") << true << "T6" << "Crafter Notch Plus" << "T8" << "T8SN80" << "M8"
                                       << "Flint Notch Mini";
    QTest::newRow("the link's own series of the family") << true << "M8" << "Flint Notch Mini" << "T8" << "0042"
                                                         << "M8" << "Flint Notch Mini";
    // Neither the serial 0042 nor the link's own T8 series fits T6, so the entry is found by
    // running familyOf over the list.
    QTest::newRow("opened as a T8, a T6 answered: the list's T6")
        << true << "M8" << "Flint Notch Mini" << "T6" << "0042" << "T6" << "Crafter Notch Plus";
    QTest::newRow("built-in: the family's record") << false << "T8" << "Flint Notch Mini" << "T6" << "T6SN60"
                                                   << "T6" << "Crafter Notch Plus";
    // familyOf yields T5 for no entry, so the family's name itself becomes the type name.
    QTest::newRow("a list without the family") << true << "M8" << "Flint Notch Mini" << "T5" << "0042" << "T5"
                                               << "";
}

void TestMachineIdentity::recordOfFamily()
{
    QFETCH(bool, withList);
    QFETCH(QString, linkType);
    QFETCH(QString, linkSeries);
    QFETCH(QString, family);
    QFETCH(QString, serial);
    // Here type names equal family names, unlike in serviceList(). T6 stands last, so simply
    // taking the first entry would fail the built-in row.
    const QList<KL_DEVICE_DATA> builtIn{known("T8", "Flint Notch Mini", ""), known("T7", "Nova Notch Max", ""),
                                        known("T6", "Crafter Notch Plus", "")};
    const KL_DEVICE_DATA link = wiredAs(linkType, linkSeries);
    const KL_DEVICE_DATA d = Identity::recordOfFamily(link, withList ? serviceList() : builtIn, family, serial, familyOf);
    QTEST(d.typeName, "typeName");
    QTEST(d.series, "series");
    QCOMPARE(d.name, d.typeName + QStringLiteral("-USB"));
    // the link stays as it is
    QCOMPARE(d.address, link.address);
    QVERIFY(d.isUSB);
}

// Unlike in wired(), isUSB is left at its default and the name is not made from the type. Type and
// series are still identified, but the name must come back unchanged, without a "-USB" form.
void TestMachineIdentity::bluetoothKeepsItsName()
{
    KL_DEVICE_DATA d;
    d.name = QStringLiteral("Notch-4F2A");
    d.address = QStringLiteral("00:11:22:33:44:55");
    const KL_DEVICE_DATA identified = Identity::identify(d, {}, QStringLiteral("T7SN70"), QStringLiteral("N7"));
    QCOMPARE(identified.typeName, QStringLiteral("N7"));
    QCOMPARE(identified.series, QStringLiteral("Nova Notch Max"));
    QCOMPARE(identified.name, d.name);
}

FERROW_TEST_MAIN(TestMachineIdentity)
#include "tst_machineidentity.moc"
