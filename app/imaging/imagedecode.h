#pragma once

#include <QByteArray>
#include <opencv2/core.hpp>

// Decodes image file bytes with OpenCV (IMREAD_UNCHANGED) once their header
// declares a size within ImgLoader::maxPixels(); an empty matrix for bytes
// that are no picture, a picture of unknown or refused size, or a failure.
cv::Mat decodeImageBytes(const QByteArray& bytes);
