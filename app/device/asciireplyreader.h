#pragma once

#include <QByteArray>

// Receive side of the ASCII families: cuts the machine's byte stream into
// ";"-terminated reply frames, looking at each received byte once, and bounds
// what waits for its ";". Replies are short: a run without ";" longer than
// kMaxReply cannot be one, so its front is dropped (and logged) and an
// overlong frame keeps only its end, where a reply's marker would be.
class AsciiReplyReader
{
public:
    static constexpr int kMaxReply = 4096;

    // Queues a received chunk behind what is not read yet; its frames are
    // then taken with takeFrame(). May be called again while frames are being
    // taken (a receiver that runs an event loop): order is kept.
    void append(const QByteArray& bytes);
    // The next complete frame, ";" included, at most kMaxReply bytes; false
    // once the rest waits for its ";" (it is then in pending()).
    bool takeFrame(QByteArray* frame);
    // Bytes after the last ";", up to twice kMaxReply (trimmed in batches).
    const QByteArray& pending() const { return m_pending; }
    // Where the bytes stored by the latest takeFrame() begin in pending().
    int newFrom() const { return m_newFrom; }

    // Keeps track of the last occurrence of `marker` in pending(), found by
    // looking at new bytes only.
    void watch(const QByteArray& marker) { m_marker = marker; }
    int watchedAt() const { return m_watchedAt; }

    // Forgets everything received, the chunk being read included.
    void clear();

private:
    void store(const char* bytes, int count);
    void endRun();

    QByteArray m_pending;
    QByteArray m_chunk;        // the chunk being read
    int m_chunkPos = 0;        // first byte of m_chunk not read yet
    int m_newFrom = 0;
    QByteArray m_marker;
    int m_watchedAt = -1;
    qint64 m_dropped = 0;      // bytes dropped from the current run without ";"
    bool m_dropWarned = false;
};
