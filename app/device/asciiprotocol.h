#pragma once

#include <QByteArray>
#include <QMap>
#include <QPointF>
#include <QString>
#include <QVector>

// One-word machine commands of the T7 and T8 families (execCommand).
enum TYPE_COMMAND {
    CMD_GET_SN = 0,
    CMD_GET_VERSION = 1,
    CMD_GET_BLUE_MAC = 2,
    CMD_PAPER_EJECT = 3,
    CMD_CLEAR_USB_BUFFER = 4,
    CMD_ALIGN_BLADE = 5,
    CMD_GET_ALL = 6,
    CMD_LCD_RUN = 7,
    CMD_LCD_PAUSE_PRESS = 8,
    CMD_LCD_PAUSE_REPLACE_PEN = 9,
    CMD_LCD_PAUSE_REPLACE_SCORER = 10,
    CMD_LCD_PAUSE_REPLACE_CUTTER = 11,
    CMD_LCD_IO_PRESS = 12,
    CMD_LCD_IO_LOAD = 13,
    CMD_LCD_IO_MAKE_FINISHED = 14,
    CMD_TOOL_TO_REPLACE_POSITION = 15,
    CMD_GET_BLUE_VERSION = 16,
    CMD_GET_MARK_ZERO_OFFSET = 17,
};

// Screen-setting requests of checkedT7Lcd.
enum TYPE_MACHINE {
    MACHINE_GET_LCD_INFO = 0,
    MACHINE_SET_LCD_BRIGHTNESS = 1,
    MACHINE_SET_LCD_LANGUAGE = 2,
    MACHINE_SET_CUT_REPLACE_TYPE = 3,
};

// Waits of the ASCII adapters in milliseconds. Production values are the
// defaults; tests shorten them.
struct AsciiTimings
{
    int replyTimeout = 600;     // answer to a cut-data packet
    int rateCompletion = 600;   // quiet time before progress is completed
    int snDelay = 200;          // serial-number query without MAC
    int snWithMacDelay = 1200;  // serial-number query before the MAC query
    int macDelay = 1500;        // MAC query after getSNNumber(true)
    int upgradeSettle = 300;    // quiet time before an unterminated "UPGRADE:" status is read
};

// Texts and reply grammar of the T7/T8 ASCII protocol, shared by both adapters.
class AsciiProtocol
{
public:
    // Highest pressure ("SP") and speed ("SSSDDDSETXYAZSPDMM:") the machines
    // take; the make page checks its tool settings against them, setSP refuses
    // a pressure beyond.
    static constexpr int kMaxPressure = 2000;
    static constexpr int kMaxSpeed = 2000;

    // Word of a TYPE_COMMAND for the T7 family; empty for values it does not send.
    static QString t7CommandWord(int command);
    // Word of a TYPE_COMMAND for the T8 family; empty for values it does not send.
    static QString t8CommandWord(int command);

    // Cuts the first ";"-terminated frame off the front of buffer; false when
    // the buffer holds no ";".
    static bool takeFrame(QByteArray& buffer, QByteArray* frame);

    // A frame as a status word: without its ";" and without blanks or control
    // bytes (line noise) at either end. Packet answers ("0100", "0800")
    // are compared whole against it, so noise that merely holds one is none.
    static QString statusWord(const QString& frame);
    static bool isStatus(const QString& frame, const char* code);

    // Second ":"-separated part of the frame without ";"; false when the frame
    // has no ":" (no payload).
    static bool payload(const QString& frame, QString* result);

    // "AB_V1.2.3b" -> "1.2.3": the part after the last "_V", trailing letters removed.
    static QString t7FirmwareVersion(const QString& payload);
    // The part after the last "_V" with every character but digits and "." removed.
    static QString t8FirmwareVersion(const QString& payload);
    // "BT_V2.01" -> "2.01"; empty when no "V<digits>.<digits>" is found.
    static QString blueVersion(const QString& payload);
    // "SSSGETBLUEMAC:A1B2C3;" -> "A1:B2:C3"; false unless the marker splits the frame in two.
    static bool macAddress(const QString& frame, QString* result);
    // Everything after the first "Num04.AlarmInfo:", ";" included.
    static QString alarmText(const QString& frame);
    // "LCD:System:Brightness=3,Language=2;" -> {Brightness: 3, Language: 2}.
    static QMap<QString, int> lcdInfo(const QString& frame);
    // Every "name=integer" pair of the frame.
    static QMap<QString, int> markZeroOffset(const QString& frame);
    // The four measured mark positions of a "SCNGRPPST:" frame, in reply
    // order; false when fewer than eight numbers are present.
    static bool scanPoints(const QString& frame, QVector<QPointF>* points);
    // Nominal mark positions of the scan rectangle: (x,y), (x+w,y), (x,y+l), (x+w,y+l).
    static QVector<QPointF> scanSourcePoints(int x, int y, int w, int l);
};
