// A machine peer on a pseudo-terminal for a person trying the program:
//   ferrow_peerhost [t7|t8]
// prints the port path, then reads lines from standard input:
//   rate N        progress N %
//   auto on|off   after the last packet of a job: 50 %, then 100 % (default on)
//   paper WORD    a paper or fault word ("SSSPAPERERR:WORD;")
//   send TEXT     raw text to the program
//   unplug / open the cable
//   log           the command words received so far
#include "asciipeer.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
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

    QByteArray pending;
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
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[1024];
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            input.setEnabled(false);
            return;
        }
        pending.append(buffer, int(n));
        // a line longer than this is no command
        if (pending.size() > 4096)
            pending.clear();
        int end;
        while ((end = pending.indexOf('\n')) >= 0) {
            run(pending.left(end).trimmed());
            pending.remove(0, end + 1);
        }
    });
    return app.exec();
}
