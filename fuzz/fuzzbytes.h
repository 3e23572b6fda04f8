#pragma once

// Reads a fuzz input as a stream of values; past its end every byte is 0.
#include <QByteArray>
#include <QPointF>
#include <QString>
#include <QVector>
#include <cstdint>
#include <cstring>

struct FuzzBytes
{
    FuzzBytes(const uint8_t* bytes, size_t count) : data(bytes), size(count) {}

    const uint8_t* data;
    size_t size;
    size_t at = 0;

    bool more() const { return at < size; }
    int byte() { return at < size ? data[at++] : 0; }
    // Four bytes, most significant first.
    int number()
    {
        int v = 0;
        for (int i = 0; i < 4; ++i)
            v = int(unsigned(v) << 8 | unsigned(byte()));
        return v;
    }
    // Four bytes as a float's bits: NaN and infinities included.
    float real()
    {
        const int bits = number();
        float f;
        std::memcpy(&f, &bits, sizeof f);
        return f;
    }
    // UTF-8 of fewer than `most` bytes, the length first.
    QString text(int most)
    {
        const int length = byte() % most;
        QByteArray bytes;
        for (int i = 0; i < length; ++i)
            bytes.append(char(byte()));
        return QString::fromUtf8(bytes);
    }
    // Up to five pairs of measured and nominal scan points.
    void scanPoints(QVector<QPointF>& measured, QVector<QPointF>& nominal)
    {
        const int n = byte() % 6;
        for (int i = 0; i < n; ++i) {
            measured << QPointF(real(), real());
            nominal << QPointF(real(), real());
        }
    }
};
