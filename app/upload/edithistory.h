#pragma once

#include "imagedata.h"
#include <QImage>
#include <QList>
#include <QRect>

// The edit page's undo history of whole records. Each entry keeps only the
// pixels of its current image that changed against the entry before (the
// bounding rectangle, before and after); the image of one entry at a time
// is kept whole, and moving to a neighbour copies one rectangle.
class EditHistory
{
public:
    int size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    void clear();
    // Drops every entry after index.
    void truncateAfter(int index);
    void append(const IMAGE_DATA& record);
    // The whole record at index (0 <= index < size).
    IMAGE_DATA at(int index);
    // The record at index without its current image.
    const IMAGE_DATA& fields(int index) const { return m_entries.at(index).record; }
    void setViewTransform(int index, const QTransform& transform);
    // Bytes the entries hold in pixels of their own (for the bench).
    qint64 patchBytes() const;

private:
    struct Entry
    {
        IMAGE_DATA record;   // curImage null unless whole
        bool whole = false;  // curImage kept whole (first entry, or size or format changed)
        QRect rect;          // the changed pixels against the entry before
        QImage before;       // those pixels before; the whole previous image when whole
        QImage after;        // those pixels after
    };
    void moveTo(int index);

    QList<Entry> m_entries;
    int m_cursor = -1;       // the entry whose image m_current is
    QImage m_current;
};
