#include "asciiprotocol.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

const char* const kScanLabels[] = {
    "P0-X0Y0-X=", "P0-Y0X0-Y=", "P1-X1Y0-X=", "P1-Y0X1-Y=",
    "P2-X0Y1-X=", "P2-Y1X0-Y=", "P3-X1Y1-X=", "P3-Y1X1-Y=",
};

// Words common to both families, values 0 to 5 and 15.
QString sharedWord(int command)
{
    switch (command) {
    case CMD_GET_SN: return QStringLiteral("SSSGETSN");
    case CMD_GET_VERSION: return QStringLiteral("SSSGETVER");
    case CMD_GET_BLUE_MAC: return QStringLiteral("SSSGETBLUEMAC");
    case CMD_PAPER_EJECT: return QStringLiteral("SSSUPLOAD;");
    case CMD_CLEAR_USB_BUFFER: return QStringLiteral("SSSUSBCLRALLBUF");
    case CMD_ALIGN_BLADE: return QStringLiteral("SSSAJTKNFTIP;");
    case CMD_TOOL_TO_REPLACE_POSITION: return QStringLiteral("SSSCUTGTORPCPOS");
    default: return QString();
    }
}

QString afterLastVersionMark(const QString& payload)
{
    const int at = payload.lastIndexOf(QLatin1String("_V"));
    return at < 0 ? payload : payload.mid(at + 2);
}

}

QString AsciiProtocol::t7CommandWord(int command)
{
    switch (command) {
    case CMD_GET_ALL: return QStringLiteral("SSSGETALL;");
    case CMD_LCD_RUN: return QStringLiteral("SSSLSHRUN;");
    case CMD_LCD_PAUSE_PRESS: return QStringLiteral("SSSLSHPASBTNPRS");
    case CMD_LCD_PAUSE_REPLACE_PEN: return QStringLiteral("SSSLSHPASBTNRPCPEN");
    case CMD_LCD_PAUSE_REPLACE_SCORER: return QStringLiteral("SSSLSHPASBTNRPCSCOR");
    case CMD_LCD_PAUSE_REPLACE_CUTTER: return QStringLiteral("SSSLSHPASBTNRPCCUT");
    case CMD_LCD_IO_PRESS: return QStringLiteral("SSSLSHIOBTNPRS");
    case CMD_LCD_IO_LOAD: return QStringLiteral("SSSLSHIOBTNUPL");
    case CMD_LCD_IO_MAKE_FINISHED: return QStringLiteral("SSSLSHIOBTNMAKFNS");
    case CMD_GET_MARK_ZERO_OFFSET: return QStringLiteral("SSSGETXYMRKZEROPOSOFT;");
    default: return sharedWord(command);
    }
}

QString AsciiProtocol::t8CommandWord(int command)
{
    if (command == CMD_GET_BLUE_VERSION)
        return QStringLiteral("SSSGETBLUEVER");
    return sharedWord(command);
}

bool AsciiProtocol::takeFrame(QByteArray& buffer, QByteArray* frame)
{
    const int end = buffer.indexOf(';');
    if (end < 0)
        return false;
    *frame = buffer.left(end + 1);
    buffer.remove(0, end + 1);
    return true;
}

QString AsciiProtocol::statusWord(const QString& frame)
{
    int begin = 0;
    int end = frame.size();
    if (end > 0 && frame.at(end - 1) == QLatin1Char(';'))
        --end;
    while (begin < end && frame.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && frame.at(end - 1).unicode() <= 0x20)
        --end;
    return frame.mid(begin, end - begin);
}

bool AsciiProtocol::isStatus(const QString& frame, const char* code)
{
    return statusWord(frame) == QLatin1String(code);
}

bool AsciiProtocol::payload(const QString& frame, QString* result)
{
    const QStringList parts = frame.split(QLatin1Char(':'));
    if (parts.size() < 2)
        return false;
    QString text = parts.at(1);
    text.remove(QLatin1Char(';'));
    *result = text;
    return true;
}

QString AsciiProtocol::t7FirmwareVersion(const QString& payload)
{
    QString version = afterLastVersionMark(payload);
    while (!version.isEmpty() && version.at(version.size() - 1).isLetter())
        version.chop(1);
    return version;
}

QString AsciiProtocol::t8FirmwareVersion(const QString& payload)
{
    static const QRegularExpression notVersion(QStringLiteral("[^0-9.]"));
    return afterLastVersionMark(payload).remove(notVersion);
}

QString AsciiProtocol::blueVersion(const QString& payload)
{
    static const QRegularExpression pattern(QStringLiteral("V(\\d+(?:\\.\\d+)+)"));
    const QRegularExpressionMatch match = pattern.match(payload);
    return match.hasMatch() ? match.captured(1) : QString();
}

bool AsciiProtocol::macAddress(const QString& frame, QString* result)
{
    const QStringList parts = frame.split(QStringLiteral("SSSGETBLUEMAC:"));
    if (parts.size() != 2)
        return false;
    QString hex = parts.at(1);
    hex.remove(QLatin1Char(';'));
    QString mac;
    for (int i = 0; i < hex.size(); ++i) {
        mac.append(hex.at(i));
        if (i % 2 == 1 && i != hex.size() - 1)
            mac.append(QLatin1Char(':'));
    }
    *result = mac;
    return true;
}

QString AsciiProtocol::alarmText(const QString& frame)
{
    static const QString marker = QStringLiteral("Num04.AlarmInfo:");
    const int at = frame.indexOf(marker);
    return at < 0 ? QString() : frame.mid(at + marker.size());
}

QMap<QString, int> AsciiProtocol::lcdInfo(const QString& frame)
{
    QString text = frame;
    text.remove(QStringLiteral("LCD:"));
    text.chop(1);
    QMap<QString, int> info;
    const QStringList items = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& item : items) {
        const QStringList pieces = item.split(QLatin1Char('='), Qt::SkipEmptyParts);
        if (pieces.size() != 2)
            continue;
        QString key = pieces.at(0).trimmed();
        if (key.startsWith(QLatin1String("System:")))
            key = key.section(QLatin1Char(':'), 1, 1);
        info.insert(key, pieces.at(1).trimmed().toInt());
    }
    return info;
}

QMap<QString, int> AsciiProtocol::markZeroOffset(const QString& frame)
{
    static const QRegularExpression pair(QStringLiteral("(\\w+)\\s*=\\s*(-?\\d+)"));
    QMap<QString, int> offsets;
    QRegularExpressionMatchIterator it = pair.globalMatch(frame);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        offsets.insert(match.captured(1), match.captured(2).toInt());
    }
    return offsets;
}

bool AsciiProtocol::scanPoints(const QString& frame, QVector<QPointF>* points)
{
    QString text = frame;
    text.remove(QStringLiteral("SCNGRPPST:"));
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char(';'));
    for (const char* label : kScanLabels)
        text.remove(QLatin1String(label));
    const QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (parts.size() < 8)
        return false;
    points->clear();
    for (int i = 0; i < 8; i += 2)
        points->append(QPointF(parts.at(i).toDouble(), parts.at(i + 1).toDouble()));
    return true;
}

QVector<QPointF> AsciiProtocol::scanSourcePoints(int x, int y, int w, int l)
{
    const qint64 right = qint64(x) + w;
    const qint64 bottom = qint64(y) + l;
    return {QPointF(x, y), QPointF(right, y), QPointF(x, bottom), QPointF(right, bottom)};
}
