#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

// A pseudo-terminal pair standing in for a serial cable: the program opens
// slavePath() like a serial port, the test (or a machine peer) talks on the
// master side. close() is the cable being pulled.
class PtyPair : public QObject
{
    Q_OBJECT
public:
    explicit PtyPair(QObject* parent = nullptr);
    ~PtyPair() override;

    bool open();
    bool isOpen() const;
    void close();

    QString slavePath() const;
    // The lock file the serial port library takes when `slavePath` is opened.
    static QString serialLockPath(const QString& slavePath);
    int masterFd() const;

    qint64 write(const QByteArray& bytes);
    // Writes what fits without waiting for the other side to read; returns
    // how many bytes went (-1 when closed).
    qint64 writeSome(const QByteArray& bytes);
    // Bytes read from the master side and not yet taken.
    QByteArray received() const;
    QByteArray takeReceived(int maxBytes = -1);
    // Runs the event loop until `count` bytes are waiting; false on time-out.
    bool waitForBytes(int count, int timeoutMs = 5000);
    // Stops reading while another party owns the master side.
    void setReading(bool on);

signals:
    void sig_received(QByteArray bytes);

private:
    void readMaster();

    int m_master = -1;
    int m_slaveKeeper = -1;   // keeps the slave open so the master never sees a hang-up
    QString m_slavePath;
    QSocketNotifier* m_pNotifier = nullptr;
    QByteArray m_buffer;
};
