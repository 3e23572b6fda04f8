/*
 * Keeps an undo history with one full picture, m_current, which belongs to the entry at m_cursor.
 * Most steps can be stored as the changed rectangle before and after, and moveTo walks entry by
 * entry, pasting one or the other. A change of size or format is stored as whole images instead.
 * Reading, appending and truncating all go through moveTo, so picture and cursor stay in step.
 */
#include "edithistory.h"

#include <cstring>

namespace {

// The bounding rectangle of the pixels that differ; both of one size and
// format. Formats of whole bytes are compared per pixel, others by rows.
QRect changedRect(const QImage& a, const QImage& b)
{
    const int bytesPerPixel = a.depth() % 8 == 0 ? a.depth() / 8 : 0;
    // Counts pixel bytes only, because scan lines are padded to 4 bytes: five 24-bit pixels use 15
    // of 16 bytes, and the padding may differ.
    const int rowBytes = (a.width() * a.depth() + 7) / 8;
    int top = -1;
    int bottom = -1;
    int left = a.width();
    int right = -1;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* rowA = a.constScanLine(y);
        const uchar* rowB = b.constScanLine(y);
        if (std::memcmp(rowA, rowB, size_t(rowBytes)) == 0)
            continue;
        if (top < 0)
            top = y;
        bottom = y;
        if (bytesPerPixel == 0) {
            left = 0;
            right = a.width() - 1;
            continue;
        }
        // Searches only outside the bounds found so far. With left at 3, a later row is checked in
        // columns 0 to 2 and can only widen the rectangle.
        int x = 0;
        while (x < left && std::memcmp(rowA + x * bytesPerPixel, rowB + x * bytesPerPixel, size_t(bytesPerPixel)) == 0)
            ++x;
        left = qMin(left, x);
        x = a.width() - 1;
        while (x > right && std::memcmp(rowA + x * bytesPerPixel, rowB + x * bytesPerPixel, size_t(bytesPerPixel)) == 0)
            --x;
        right = qMax(right, x);
    }
    if (top < 0)
        return QRect();
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Copies the patch into the image at the rectangle's corner (same format).
void paste(QImage& image, const QImage& patch, const QRect& rect)
{
    if (rect.isEmpty())
        return;
    const int bytes = (rect.width() * image.depth() + 7) / 8;
    // Comes out as a whole byte because append makes patches only for depths divisible by 8.
    const int offset = rect.left() * image.depth() / 8;
    // scanLine detaches a shared image, so pictures handed out by at() keep their pixels.
    for (int y = 0; y < rect.height(); ++y)
        std::memcpy(image.scanLine(rect.top() + y) + offset, patch.constScanLine(y), size_t(bytes));
}

}

void EditHistory::clear()
{
    m_entries.clear();
    m_cursor = -1;
    m_current = QImage();
}

void EditHistory::truncateAfter(int index)
{
    // Steps back while the later entries still exist, since their "before" patches are needed.
    // With five entries, the cursor at 4 and index 2, entries 4 and 3 are undone and then removed.
    // Index -1 empties the history.
    if (m_cursor > index)
        moveTo(qMax(0, index));
    while (m_entries.size() > index + 1)
        m_entries.removeLast();
    if (m_entries.isEmpty())
        clear();
}

void EditHistory::append(const IMAGE_DATA& record)
{
    Entry entry;
    entry.record = record;
    const QImage image = record.curImage;
    if (m_entries.isEmpty()) {
        entry.whole = true;
        m_entries.append(entry);
        m_cursor = 0;
        m_current = image;
        return;
    }
    // Patches are taken against the last entry, so the cursor goes there first. Undone entries are
    // not dropped; that takes a truncateAfter call beforehand.
    moveTo(m_entries.size() - 1);
    const bool patchable = !image.isNull() && !m_current.isNull() && image.size() == m_current.size()
                           && image.format() == m_current.format() && image.depth() % 8 == 0;
    if (!patchable) {
        entry.whole = true;
        entry.before = m_current;
    } else {
        // The patch replaces the full image in the record; at() fills it in again. Identical
        // pictures give an empty rectangle and no patch.
        entry.record.curImage = QImage();
        entry.rect = changedRect(m_current, image);
        if (!entry.rect.isEmpty()) {
            entry.before = m_current.copy(entry.rect);
            entry.after = image.copy(entry.rect);
        }
    }
    m_entries.append(entry);
    m_cursor = m_entries.size() - 1;
    m_current = image;
}

// The index must name an existing entry. From 3 to 1 it undoes entries 3 and 2; from 1 to 3 it
// redoes 2 and 3.
void EditHistory::moveTo(int index)
{
    while (m_cursor > index) {
        const Entry& entry = m_entries.at(m_cursor);
        if (entry.whole)
            m_current = entry.before;
        else
            paste(m_current, entry.before, entry.rect);
        --m_cursor;
    }
    while (m_cursor < index) {
        ++m_cursor;
        const Entry& entry = m_entries.at(m_cursor);
        if (entry.whole)
            m_current = entry.record.curImage;
        else
            paste(m_current, entry.after, entry.rect);
    }
}

IMAGE_DATA EditHistory::at(int index)
{
    moveTo(index);
    IMAGE_DATA record = m_entries.at(index).record;
    record.curImage = m_current;
    return record;
}

void EditHistory::setViewTransform(int index, const QTransform& transform)
{
    m_entries[index].record.viewTransform = transform;
}

// Leaves out whole-image entries and m_current, so it is not the history's total memory.
qint64 EditHistory::patchBytes() const
{
    qint64 bytes = 0;
    for (const Entry& entry : m_entries) {
        if (!entry.whole)
            bytes += entry.before.sizeInBytes() + entry.after.sizeInBytes();
    }
    return bytes;
}
