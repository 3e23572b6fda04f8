#include "asciireplyreader.h"
#include "logcategories.h"

#include <QDebug>

void AsciiReplyReader::append(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return;
    if (m_chunkPos >= m_chunk.size())
        m_chunk = bytes;
    else
        m_chunk = m_chunk.mid(m_chunkPos) + bytes;
    m_chunkPos = 0;
}

bool AsciiReplyReader::takeFrame(QByteArray* frame)
{
    if (m_chunkPos >= m_chunk.size()) {
        m_chunk.clear();
        m_chunkPos = 0;
        return false;
    }
    const int end = m_chunk.indexOf(';', m_chunkPos);
    if (end < 0) {
        store(m_chunk.constData() + m_chunkPos, m_chunk.size() - m_chunkPos);
        m_chunk.clear();
        m_chunkPos = 0;
        return false;
    }
    const int length = end + 1 - m_chunkPos;
    const int fromChunk = qMin(length, kMaxReply);
    const int fromPending = qMin(m_pending.size(), kMaxReply - fromChunk);
    m_dropped += (m_pending.size() - fromPending) + (length - fromChunk);
    *frame = m_pending.right(fromPending);
    frame->append(m_chunk.constData() + end + 1 - fromChunk, fromChunk);
    m_chunkPos = end + 1;
    m_pending.clear();
    m_newFrom = 0;
    m_watchedAt = -1;
    endRun();
    return true;
}

void AsciiReplyReader::store(const char* bytes, int count)
{
    int from = m_pending.size();
    if (count >= kMaxReply) {
        // Nothing before the last kMaxReply bytes can belong to a reply.
        m_dropped += m_pending.size() + (count - kMaxReply);
        m_pending = QByteArray(bytes + count - kMaxReply, kMaxReply);
        from = 0;
        m_watchedAt = -1;
    } else {
        m_pending.append(bytes, count);
    }
    m_newFrom = from;
    if (!m_marker.isEmpty()) {
        int at = m_pending.indexOf(m_marker, qMax(0, from - m_marker.size() + 1));
        while (at >= 0) {
            m_watchedAt = at;
            at = m_pending.indexOf(m_marker, at + 1);
        }
    }
    // Trimmed in batches, so a flood costs little per byte.
    if (m_pending.size() > 2 * kMaxReply) {
        const int excess = m_pending.size() - kMaxReply;
        m_dropped += excess;
        m_pending.remove(0, excess);
        m_newFrom = qMax(0, m_newFrom - excess);
        m_watchedAt = m_watchedAt >= excess ? m_watchedAt - excess : -1;
    }
    if (m_dropped > 0 && !m_dropWarned) {
        qCWarning(lcDevice) << "machine sent more than" << kMaxReply << "bytes without \";\"; dropping what cannot be a reply";
        m_dropWarned = true;
    }
}

void AsciiReplyReader::endRun()
{
    if (m_dropped > 0)
        qCWarning(lcDevice) << "machine reply longer than" << kMaxReply << "bytes without \";\":" << m_dropped
                   << "bytes dropped";
    m_dropped = 0;
    m_dropWarned = false;
}

void AsciiReplyReader::clear()
{
    m_pending.clear();
    m_chunk.clear();
    m_chunkPos = 0;
    m_newFrom = 0;
    m_watchedAt = -1;
    endRun();
}
