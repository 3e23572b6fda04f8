// A machine peer on a pseudo-terminal for a person trying the program:
//   ferrow_peerhost [t6|t7|t8]
// prints the port path, then reads lines from standard input. It plays the
// machine as its user would work it with "auto on" (the default): a mat is
// fed when the program asks for one (T6), a job reports 50 % and then 100 %
// after its end (T7, T8: "!PG;", also when it falls across two packets; T6:
// the cut file's last packet), a mat the program puts out is reported out. The
// machine's own keys are pressed only by the commands below.
// T7 and T8:
//   rate N        progress N %
//   auto on|off   the machine plays itself as above, or waits for commands
//   start         the machine's start key ("SSSSTART;", T7)
//   pause         the machine's pause key, again to go on ("SSSPAUSE;", T7)
//   unload        the machine's unload key: the mat goes out ("SSSUPLOADFINISH;", T7)
//   paper WORD    a paper or fault word ("SSSPAPERERR:WORD;")
//   send TEXT     raw text to the program
//   unplug / open the cable
//   log           the command words received so far
//   job           "job " and the last job's accepted packets joined (from the
//                 one that starts "IN;"), at most 1 MiB, line breaks as spaces
// T6 (enciphered T6 frames; queries, settings, pause, continue and cut-file
// packets are answered as the machine does):
//   rate N        progress N % of the pass (AA 45)
//   auto on|off   as above
//   load          a mat fed in: load started, paper ready
//   start         the machine's start key (AA 62)
//   finish        the pass is cut (AA 67)
//   ack on|off    acknowledge cut-file packets (default on)
//   reply HEX     a reply frame of the given plain bytes
//   unplug / open the cable
//   log           the command blocks received so far, in hex
#include "asciipeer.h"
#include "stdinlines.h"
#include "t6peer.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QTimer>
#include <functional>
#include <memory>
#include <unistd.h>

namespace {

// A mat fed, a job cut and a mat put out take the machine this long (ms).
constexpr int kFeedMs = 1000;
constexpr int kHalfMs = 1000;
constexpr int kDoneMs = 2500;
constexpr int kEjectMs = 500;
// The most of a job the "job" command prints.
constexpr int kJobMax = 1 << 20;
// The end of a T7 or T8 job.
constexpr char kJobEnd[] = "!PG;";

// A T6 report: type AA, the code, a body of two zero bytes and the value.
QByteArray t6Report(quint8 code, quint8 value)
{
    QByteArray plain = QByteArray::fromHex("AA00");
    plain.append(char(code));
    plain.append(QByteArray::fromHex("0300000000"));
    plain[7] = char(value);
    return plain;
}

int runT6(QCoreApplication& app)
{
    T6Peer peer;
    peer.setSerialNumber("T6SN60");
    peer.setFirmwareVersion("V1.0.6");
    peer.setBladeCode("FP1");
    // the machine starts empty: the program asks for a mat to be fed
    peer.setPaperIn(false);
    if (!peer.open())
        return 1;
    QTextStream out(stdout);
    out << peer.portPath() << Qt::endl;
    bool autoPlay = true;
    // a mat is in from its feed until it is put out; a second eject finds none
    bool matIn = false;
    const auto feed = [&] {
        peer.loadPaper();
        matIn = true;
        out << "mat fed" << Qt::endl;
    };

    QObject::connect(&peer, &T6Peer::sig_cutFileReceived, &peer, [&] {
        out << "cut file " << peer.cutFileName() << ", " << peer.cutFile().size() << " bytes" << Qt::endl;
        if (!autoPlay)
            return;
        QTimer::singleShot(kHalfMs, &peer, [&] { peer.sendReply(t6Report(0x45, 50)); });
        QTimer::singleShot(kDoneMs, &peer, [&] {
            peer.sendReply(t6Report(0x45, 100));
            peer.sendReply(t6Report(0x67, 1));
            out << "pass cut" << Qt::endl;
        });
    });
    QObject::connect(&peer, &T6Peer::sig_frameReceived, &peer, [&](const QByteArray&) {
        const QByteArray command = peer.commands().isEmpty() ? QByteArray() : peer.commands().last();
        if (command.size() < 3 || quint8(command.at(0)) != 0xBB || !autoPlay)
            return;
        const quint8 code = quint8(command.at(2));
        if (code == 0x59) {
            // the user feeds the mat the program asked for
            QTimer::singleShot(kFeedMs, &peer, feed);
        } else if ((code == 0x66 || code == 0x6A) && matIn) {
            matIn = false;
            if (code == 0x6A)
                return;   // put out at once, reported by its answer alone
            QTimer::singleShot(kEjectMs, &peer, [&] {
                peer.sendReply(t6Report(0x69, 0));
                out << "mat out" << Qt::endl;
            });
        }
    });
    readLines(app, [&](const QByteArray& text) {
        const int space = text.indexOf(' ');
        const QByteArray word = space < 0 ? text : text.left(space);
        const QByteArray rest = space < 0 ? QByteArray() : text.mid(space + 1);
        if (word == "ack") {
            peer.setAcknowledge(rest == "on");
        } else if (word == "auto") {
            autoPlay = rest == "on";
        } else if (word == "rate") {
            peer.sendReply(t6Report(0x45, quint8(qBound(0, rest.toInt(), 255))));
        } else if (word == "start") {
            peer.sendReply(t6Report(0x62, 0));
        } else if (word == "finish") {
            peer.sendReply(t6Report(0x67, 1));
        } else if (word == "reply") {
            peer.sendReply(QByteArray::fromHex(rest));
        } else if (word == "load") {
            feed();
        } else if (word == "unplug") {
            peer.unplug();
        } else if (word == "open" && peer.open()) {
            out << peer.portPath() << Qt::endl;
        } else if (word == "log") {
            QStringList blocks;
            for (const QByteArray& block : peer.commands())
                blocks << QString::fromLatin1(block.toHex());
            out << blocks.join(QLatin1Char(' ')) << Qt::endl;
        }
    });
    return app.exec();
}

int runAscii(QCoreApplication& app, bool t8)
{
    AsciiPeer peer(t8 ? AsciiPeer::T8 : AsciiPeer::T7);
    peer.setSerialNumber(t8 ? "T8SN80" : "T7SN70");
    peer.setFirmwareText(t8 ? "T8_V3.0.2" : "T7_V3.0.2");
    // a good mat check does not press the start key: the user does, here or
    // in the program
    peer.setStartOnCheck(false);
    if (!peer.open())
        return 1;
    QTextStream out(stdout);
    out << peer.portPath() << Qt::endl;

    bool autoPlay = true;
    // where the last job begins among the accepted packets: a packet is
    // accepted after it is reported, so a job's first takes the next place
    int jobFirst = 0;
    // The packets are one stream of bytes: a job's end may begin in one
    // packet and end in the next, so the last bytes of those before stay.
    QByteArray streamTail;
    QObject::connect(&peer, &AsciiPeer::sig_packet, &peer, [&](const QByteArray& data) {
        out << "packet " << data.size() << " bytes" << Qt::endl;
        if (data.startsWith("IN;"))
            jobFirst = peer.acceptedPackets().size();
        const QByteArray stream = streamTail + data;
        streamTail = stream.right(int(qstrlen(kJobEnd)) - 1);
        if (!autoPlay || !stream.endsWith(kJobEnd))
            return;
        QTimer::singleShot(kHalfMs, &peer, [&] { peer.sendRate(50); });
        QTimer::singleShot(kDoneMs, &peer, [&] { peer.sendRate(100); });
    });
    QObject::connect(&peer, &AsciiPeer::sig_command, &peer, [&](const QByteArray& command) {
        out << "got " << command.left(80) << Qt::endl;
    });

    const auto run = [&](const QByteArray& text) {
        const int space = text.indexOf(' ');
        const QByteArray word = space < 0 ? text : text.left(space);
        const QByteArray rest = space < 0 ? QByteArray() : text.mid(space + 1);
        if (word == "rate")
            peer.sendRate(rest.toInt());
        else if (word == "auto")
            autoPlay = rest == "on";
        else if (word == "start")
            peer.send("SSSSTART;");
        else if (word == "pause")
            peer.send("SSSPAUSE;");
        else if (word == "unload")
            peer.send("SSSUPLOADFINISH;");
        else if (word == "paper")
            peer.sendPaperError(rest);
        else if (word == "send")
            peer.send(rest);
        else if (word == "unplug")
            peer.unplug();
        else if (word == "open" && peer.open())
            out << peer.portPath() << Qt::endl;
        else if (word == "log")
            out << peer.commands().join(' ') << Qt::endl;
        else if (word == "job") {
            QByteArray job;
            for (const QByteArray& packet : peer.acceptedPackets().mid(jobFirst)) {
                job += packet.left(kJobMax - job.size());
                if (job.size() >= kJobMax)
                    break;
            }
            out << "job " << job.replace('\r', ' ').replace('\n', ' ') << Qt::endl;
        }
    };
    readLines(app, run);
    return app.exec();
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray family = argc > 1 ? QByteArray(argv[1]).toLower() : QByteArray();
    if (family == "t6")
        return runT6(app);
    return runAscii(app, family == "t8");
}
