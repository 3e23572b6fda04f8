// A machine peer on a pseudo-terminal for a person trying the program:
//   ferrow_peerhost [t6|t7|t8]
// prints the port path, then reads lines from standard input. T7 and T8:
//   rate N        progress N %
//   auto on|off   after the last packet of a job: 50 %, then 100 % (default on)
//   paper WORD    a paper or fault word ("SSSPAPERERR:WORD;")
//   send TEXT     raw text to the program
//   unplug / open the cable
//   log           the command words received so far
// T6 (enciphered T6 frames; queries, settings, pause, continue and cut-file packets are
// answered as the machine does):
//   ack on|off    acknowledge cut-file packets (default on)
//   reply HEX     a reply frame of the given plain bytes
//   load          a mat fed in: load started, paper ready
//   unplug / open the cable
//   log           the command blocks received so far, in hex
#include "asciipeer.h"
#include "t6peer.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>
#include <functional>
#include <memory>
#include <unistd.h>

namespace {

// Calls run with each line typed on standard input.
void readLines(QCoreApplication& app, const std::function<void(const QByteArray&)>& run)
{
    auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &app);
    auto pending = std::make_shared<QByteArray>();
    QObject::connect(input, &QSocketNotifier::activated, &app, [input, pending, run] {
        char buffer[1024];
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            input->setEnabled(false);
            return;
        }
        pending->append(buffer, int(n));
        // a line longer than this is no command
        if (pending->size() > 4096)
            pending->clear();
        int end;
        while ((end = pending->indexOf('\n')) >= 0) {
            run(pending->left(end).trimmed());
            pending->remove(0, end + 1);
        }
    });
}

int runT6(QCoreApplication& app)
{
    T6Peer peer;
    peer.setSerialNumber("T6SN60");
    peer.setFirmwareVersion("V1.0.6");
    peer.setBladeCode("FP1");
    if (!peer.open())
        return 1;
    QTextStream out(stdout);
    out << peer.portPath() << Qt::endl;
    QObject::connect(&peer, &T6Peer::sig_cutFileReceived, &peer, [&] {
        out << "cut file " << peer.cutFileName() << ", " << peer.cutFile().size() << " bytes" << Qt::endl;
    });
    readLines(app, [&](const QByteArray& text) {
        const int space = text.indexOf(' ');
        const QByteArray word = space < 0 ? text : text.left(space);
        const QByteArray rest = space < 0 ? QByteArray() : text.mid(space + 1);
        if (word == "ack") {
            peer.setAcknowledge(rest == "on");
        } else if (word == "reply") {
            peer.sendReply(QByteArray::fromHex(rest));
        } else if (word == "load") {
            peer.loadPaper();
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

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && QByteArray(argv[1]).toLower() == "t6")
        return runT6(app);
    const bool t8 = argc > 1 && QByteArray(argv[1]).toLower() == "t8";
    AsciiPeer peer(t8 ? AsciiPeer::T8 : AsciiPeer::T7);
    peer.setSerialNumber(t8 ? "T8SN80" : "T7SN70");
    peer.setFirmwareText(t8 ? "M8_V3.0.2" : "N7_V3.0.2");
    if (!peer.open())
        return 1;
    QTextStream out(stdout);
    out << peer.portPath() << Qt::endl;

    bool autoRate = true;
    QObject::connect(&peer, &AsciiPeer::sig_packet, &peer, [&](const QByteArray& data) {
        out << "packet " << data.size() << " bytes" << Qt::endl;
        if (!autoRate || !data.endsWith("!PG;"))
            return;
        QTimer::singleShot(1000, &peer, [&] { peer.sendRate(50); });
        QTimer::singleShot(2500, &peer, [&] { peer.sendRate(100); });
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
            autoRate = rest == "on";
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
    };
    readLines(app, run);
    return app.exec();
}
