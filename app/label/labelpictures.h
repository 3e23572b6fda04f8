#pragma once

#include "labellimits.h"
#include <QByteArray>
#include <QImage>
#include <string>
#include <vector>

// The pictures of one label file or one paste, decoded together: each
// Base64 text is decoded to bytes and its PNG header read in turn, against
// the image loader's cap for one picture and kMaxLabelPicturePixels for
// all; the admitted ones are then decoded side by side. A picture past
// either cap is left out (its target stays null).
class LabelPictureBatch
{
public:
    // Where the picture of base64 goes once decoded; the text and the
    // target must outlive run().
    void add(const std::string& base64, QImage* target);
    void run();
    // Pictures left out by the sum of the batch, after run().
    int leftOutBySum() const { return m_leftOutBySum; }

private:
    struct Job
    {
        const std::string* text;
        QImage* target;
        QByteArray bytes;
    };
    bool admit(const QByteArray& bytes);

    std::vector<Job> m_jobs;
    qint64 m_pixels = 0;
    int m_leftOutBySum = 0;
};
