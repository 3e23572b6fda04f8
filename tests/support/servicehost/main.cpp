// The maker's services on loopback, for trying the program by hand and for
// its tests:
//   ferrow_servicehost [--port N] [--user ACCOUNT:PASSWORD[:NAME]]...
//                      [--slow MS[:PREFIX]]... [--refuse PREFIX]... [--malformed PREFIX]...
//                      [--firmware VERSION] [--app-version VERSION]
// It prints the lines for platform.ini, then one line per answered request
// (method, path percent-encoded, status) and notices such as the verification codes it
// "sends". Commands on standard input, one a line: slow MS [PREFIX],
// refuse [PREFIX], malformed [PREFIX], normal [PREFIX], firmware VERSION,
// app VERSION|none, state, quit.
#include "servicehost.h"
#include "stdinlines.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTextStream>
#include <memory>

namespace {

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

void say(const QString& line)
{
    out() << line << Qt::endl;
}

void readCommands(QCoreApplication& app, ServiceHost& host)
{
    auto quitting = std::make_shared<bool>(false);
    readLines(app, [&app, &host, quitting](const QByteArray& text) {
        if (*quitting)
            return;
        const QString line = QString::fromUtf8(text).trimmed();
        if (line == QLatin1String("quit")) {
            *quitting = true;
            app.quit();
            return;
        }
        const QString answer = host.command(line);
        if (!answer.isEmpty())
            say(answer);
    });
}

}

int main(int argc, char** argv)
{
    // The host draws pictures but never shows a window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The program's name, so the request cipher's keys come from the
    // program's own key settings, as the program reads them.
    QCoreApplication::setApplicationName(QStringLiteral("Ferrow"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Plays the maker's web services on this computer."));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("The port (default: any free one)."),
                                  QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption user(QStringLiteral("user"),
                                  QStringLiteral("An account that can sign in (repeatable); the account is an "
                                                 "e-mail address or a phone number, the password 6 to 20 "
                                                 "characters without spaces."),
                                  QStringLiteral("ACCOUNT:PASSWORD[:NAME]"));
    const QCommandLineOption slow(QStringLiteral("slow"), QStringLiteral("Answer after MS ms (under PREFIX)."),
                                  QStringLiteral("MS[:PREFIX]"));
    const QCommandLineOption refuse(QStringLiteral("refuse"),
                                    QStringLiteral("Answer 503 with a refusal under PREFIX (\"/\": everything)."),
                                    QStringLiteral("PREFIX"));
    const QCommandLineOption malformed(QStringLiteral("malformed"),
                                       QStringLiteral("Answer a body that is no JSON under PREFIX."),
                                       QStringLiteral("PREFIX"));
    const QCommandLineOption firmware(QStringLiteral("firmware"),
                                      QStringLiteral("The machine firmware offered (default 3.1.0)."),
                                      QStringLiteral("VERSION"));
    const QCommandLineOption appVersion(QStringLiteral("app-version"),
                                        QStringLiteral("Offer this program version at the update check."),
                                        QStringLiteral("VERSION"));
    parser.addOptions({port, user, slow, refuse, malformed, firmware, appVersion});
    parser.process(app);

    ServiceHost host;
    QStringList commands;
    for (const QString& value : parser.values(slow)) {
        const int colon = value.indexOf(QLatin1Char(':'));
        commands << (colon < 0 ? QStringLiteral("slow ") + value
                               : QStringLiteral("slow %1 %2").arg(value.left(colon), value.mid(colon + 1)));
    }
    for (const QString& value : parser.values(refuse))
        commands << QStringLiteral("refuse ") + value;
    for (const QString& value : parser.values(malformed))
        commands << QStringLiteral("malformed ") + value;
    if (parser.isSet(firmware))
        commands << QStringLiteral("firmware ") + parser.value(firmware);
    if (parser.isSet(appVersion))
        commands << QStringLiteral("app ") + parser.value(appVersion);
    for (const QString& command : qAsConst(commands)) {
        const QString answer = host.command(command);
        if (answer.startsWith(QLatin1String("error:"))) {
            QTextStream(stderr) << answer << Qt::endl;
            return 2;
        }
    }
    for (const QString& value : parser.values(user)) {
        const QStringList parts = value.split(QLatin1Char(':'));
        if (parts.size() < 2 || !host.addUser(parts.at(0), parts.at(1), parts.mid(2).join(QLatin1Char(':')))) {
            QTextStream(stderr) << "error: --user " << parts.value(0)
                                << ": an e-mail address or phone number, not taken, and a password of 6 to 20 "
                                   "characters without spaces"
                                << Qt::endl;
            return 2;
        }
    }
    bool portOk = false;
    const uint portNumber = parser.value(port).toUInt(&portOk);
    if (!portOk || portNumber > 65535 || !host.listen(quint16(portNumber))) {
        QTextStream(stderr) << "error: cannot listen on 127.0.0.1 port " << parser.value(port) << Qt::endl;
        return 1;
    }

    QObject::connect(&host, &ServiceHost::answered, &app, [](const QString& method, const QString& path, int status) {
        // a request's path escaped to one line; the host's own words in
        // parentheses for what was no request. One arg() call: a second
        // would take the "%0" of an escape for its place.
        const QString shown = path.startsWith(QLatin1Char('/')) ? ServiceHttp::loggedPath(path) : path;
        say(QStringLiteral("%1 %2 %3").arg(method, shown, QString::number(status)));
    });
    QObject::connect(&host, &ServiceHost::notice, &app, [](const QString& text) { say(QStringLiteral("note: ") + text); });

    say(QStringLiteral("Ferrow service host on %1").arg(host.baseUrl()));
    say(QStringLiteral("Put these lines in the program's platform.ini (~/.local/share/Ferrow/platform.ini):"));
    say(QString());
    for (const QString& line : host.platformLines())
        say(line);
    say(QString());
    for (const QString& command : qAsConst(commands))
        say(QStringLiteral("fault: ") + command);
    say(QStringLiteral("Ready. Commands: slow MS [PREFIX], refuse [PREFIX], malformed [PREFIX], normal [PREFIX], "
                       "firmware VERSION, app VERSION|none, state, quit"));
    readCommands(app, host);
    return app.exec();
}
