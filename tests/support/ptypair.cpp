/*
 * Opens a pseudo-terminal and moves bytes over its master side. An event notifier runs the reader,
 * which appends each chunk to one buffer and then signals it; the taking and waiting calls work on
 * that same buffer, so bytes arrive only while the event loop runs. Opening closes an earlier pair
 * first, then passes over terminals whose serial lock is held. Closing leaves the path and the
 * untaken bytes in place.
 */
#include "ptypair.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QSocketNotifier>
#include <QThread>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

// The name drops "/dev/" and turns the remaining slashes into underscores: "/dev/pts/7" gives
// "/LCK..pts_7". The first readable folder that has this file or can be written to wins; without
// one the result is empty.
QString PtyPair::serialLockPath(const QString& slavePath)
{
    QString name = slavePath;
    if (name.startsWith(QLatin1String("/dev/")))
        name.remove(0, 5);
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.prepend(QLatin1String("/LCK.."));
    const QStringList folders {QStringLiteral("/var/lock"), QStringLiteral("/etc/locks"),
                               QStringLiteral("/var/spool/locks"), QStringLiteral("/var/spool/uucp"),
                               QStandardPaths::writableLocation(QStandardPaths::TempLocation)};
    for (const QString& folder : folders) {
        const QFileInfo info(folder);
        if (info.isReadable() && (QFileInfo::exists(folder + name) || info.isWritable()))
            return folder + name;
    }
    return {};
}

namespace {
// Past this many terminals set aside, open() takes the next one without asking about its lock.
constexpr int kMaxSkippedTerminals = 32;

// True while a live process holds the serial lock of `slavePath` (its link
// to an earlier terminal of that number not yet closed).
bool serialLockHeld(const QString& slavePath)
{
    const QString path = PtyPair::serialLockPath(slavePath);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    QLockFile lock(path);
    // QLockFile removes a stale lock left by a dead process, so success here means no live holder.
    // Only LockFailedError counts as held; a permission error does not.
    if (lock.tryLock(0)) {
        lock.unlock();
        return false;
    }
    return lock.error() == QLockFile::LockFailedError;
}
}

PtyPair::PtyPair(QObject* parent)
    : QObject(parent)
{
}

PtyPair::~PtyPair()
{
    close();
}

bool PtyPair::open()
{
    close();
    // A terminal number whose serial lock another process still holds (its
    // link not yet closed after an earlier terminal went) would refuse the
    // program's open: keep such terminals aside until a free one comes.
    std::vector<int> skipped;
    char name[128] = {0};
    for (;;) {
        m_master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (m_master < 0)
            break;
        if (grantpt(m_master) != 0 || unlockpt(m_master) != 0 || ptsname_r(m_master, name, sizeof name) != 0) {
            ::close(m_master);
            m_master = -1;
            break;
        }
        if (int(skipped.size()) >= kMaxSkippedTerminals || !serialLockHeld(QString::fromLocal8Bit(name)))
            break;
        // Kept open, because a closed terminal's number could be handed out again at once and the
        // search would meet it forever.
        skipped.push_back(m_master);
        m_master = -1;
    }
    for (const int fd : skipped)
        ::close(fd);
    if (m_master < 0)
        return false;
    m_slavePath = QString::fromLocal8Bit(name);
    m_slaveKeeper = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    // Raw both ways from the start: no echo, no line editing, no CR/LF mapping.
    termios mode {};
    if (tcgetattr(m_slaveKeeper, &mode) == 0) {
        cfmakeraw(&mode);
        tcsetattr(m_slaveKeeper, TCSANOW, &mode);
    }
    // Blocking descriptor: the notifier says when one read is ready.
    m_pNotifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, [this] { readMaster(); });
    return true;
}

bool PtyPair::isOpen() const
{
    return m_master >= 0;
}

void PtyPair::close()
{
    // The notifier goes before its descriptor, so it never watches a closed or reused number.
    delete m_pNotifier;
    m_pNotifier = nullptr;
    if (m_master >= 0)
        ::close(m_master);
    if (m_slaveKeeper >= 0)
        ::close(m_slaveKeeper);
    m_master = -1;
    m_slaveKeeper = -1;
}

QString PtyPair::slavePath() const
{
    return m_slavePath;
}

int PtyPair::masterFd() const
{
    return m_master;
}

qint64 PtyPair::write(const QByteArray& bytes)
{
    if (m_master < 0)
        return -1;
    // A write may take only part of the bytes, so the rest is sent in turn; an error returns the
    // count so far.
    qint64 written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return written;
        }
        written += n;
    }
    return written;
}

qint64 PtyPair::writeSome(const QByteArray& bytes)
{
    if (m_master < 0)
        return -1;
    pollfd room {m_master, POLLOUT, 0};
    if (::poll(&room, 1, 0) <= 0 || !(room.revents & POLLOUT))
        return 0;
    // POLLOUT promises some room, not room for everything: a blocking write of more could still
    // wait. The old flags come back afterwards for the other calls.
    const int flags = ::fcntl(m_master, F_GETFL);
    ::fcntl(m_master, F_SETFL, flags | O_NONBLOCK);
    ssize_t n;
    do {
        n = ::write(m_master, bytes.constData(), size_t(bytes.size()));
    } while (n < 0 && errno == EINTR);
    ::fcntl(m_master, F_SETFL, flags);
    return n < 0 ? 0 : qint64(n);
}

void PtyPair::readMaster()
{
    char chunk[4096];
    // One read per notification, since a second could block. Whatever exceeds the chunk raises the
    // notifier again.
    const ssize_t n = ::read(m_master, chunk, sizeof chunk);
    if (n <= 0)
        return;
    const QByteArray bytes(chunk, int(n));
    // Buffered before the signal, so a slot already finds these bytes in received().
    m_buffer.append(bytes);
    emit sig_received(bytes);
}

QByteArray PtyPair::received() const
{
    return m_buffer;
}

QByteArray PtyPair::takeReceived(int maxBytes)
{
    // A negative count takes everything; asking for 10 with 4 waiting takes 4.
    const int count = maxBytes < 0 ? m_buffer.size() : qMin(maxBytes, m_buffer.size());
    const QByteArray taken = m_buffer.left(count);
    m_buffer.remove(0, count);
    return taken;
}

bool PtyPair::waitForBytes(int count, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (m_buffer.size() < count) {
        if (deadline.hasExpired())
            return false;
        // This runs readMaster(), which fills the buffer the loop is checking.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

void PtyPair::setReading(bool on)
{
    if (m_pNotifier)
        m_pNotifier->setEnabled(on);
}
