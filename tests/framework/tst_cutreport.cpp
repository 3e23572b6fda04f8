// The cut report: arrays replacing a key, and the alarm record: what a
// machine's alarm text leaves in the report, however long or often it is sent.
#include "cutreportcontext.h"
#include "testmain.h"

class TestCutReport : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void arrayReplacesTheKey();
    void newAlarmRecordReplacesTheLast();
    void alarmRecordIsCutAfterItsItemLimit();
};

void TestCutReport::init()
{
    CutReportContext::clear();
}

void TestCutReport::arrayReplacesTheKey()
{
    CutReportContext::set("scan_info", 5);
    CutReportContext::setArray("scan_info", QJsonArray{"{\"x\":1,\"y\":2}"});
    CutReportContext::setArray("scan_result", QJsonArray());
    QCOMPARE(CutReportContext::toJson(),
             QJsonObject({{"scan_info", QJsonArray{"{\"x\":1,\"y\":2}"}}, {"scan_result", QJsonArray()}}));
    CutReportContext::set("scan_info", true);
    QCOMPARE(CutReportContext::toJson().value("scan_info"), QJsonValue(true));
}

void TestCutReport::newAlarmRecordReplacesTheLast()
{
    CutReportContext::set("cut_length", 420);
    CutReportContext::parseZyAlarmInfo("Code:17,Axis: X ;");
    QCOMPARE(CutReportContext::toJson(),
             QJsonObject({{"cut_length", 420}, {"alarm_Code", "17"}, {"alarm_Axis", "X"}}));
    // a machine repeating records with other names does not pile them up
    for (int i = 0; i < 1000; ++i)
        CutReportContext::parseZyAlarmInfo(QString("Fault%1:1;").arg(i));
    QCOMPARE(CutReportContext::toJson(), QJsonObject({{"cut_length", 420}, {"alarm_Fault999", "1"}}));
}

void TestCutReport::alarmRecordIsCutAfterItsItemLimit()
{
    QStringList items;
    for (int i = 0; i < 10000; ++i)
        items << QString("Item%1:%1").arg(i);
    CutReportContext::parseZyAlarmInfo(items.join(',') + ";");
    const QJsonObject report = CutReportContext::toJson();
    QCOMPARE(report.size(), CutReportContext::kMaxAlarmItems);
    QCOMPARE(report.value("alarm_Item0").toString(), QString("0"));
    QCOMPARE(report.value(QString("alarm_Item%1").arg(CutReportContext::kMaxAlarmItems - 1)).toString(),
             QString::number(CutReportContext::kMaxAlarmItems - 1));
}

FERROW_TEST_MAIN(TestCutReport)
#include "tst_cutreport.moc"
