#pragma once

#include "labellimits.h"
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <string>
#include <vector>

// The pictures of one label file or one paste, decoded together: the Base64
// texts are decoded to bytes and their PNG headers read side by side, then
// held in the batch's order against the image loader's cap for one picture
// and kMaxLabelPicturePixels for all; the admitted ones are then decoded
// side by side. A picture past either cap is left out (its target stays
// null).
class LabelPictureBatch
{
public:
    // Where the picture of base64 goes once decoded; the text and the
    // target must outlive run().
    void add(const std::string& base64, QImage* target);
    void run();
    // Pictures left out by the sum of the batch, and those larger alone
    // than the cap of one picture, after run().
    int leftOutBySum() const { return m_leftOutBySum; }
    int leftOutBySize() const { return m_leftOutBySize; }

private:
    struct Job
    {
        const std::string* text;
        QImage* target;
        QByteArray bytes;
        QSize size;   // as the PNG header declares it
    };
    bool admit(const Job& job);

    std::vector<Job> m_jobs;
    qint64 m_pixels = 0;
    int m_leftOutBySum = 0;
    int m_leftOutBySize = 0;
};
