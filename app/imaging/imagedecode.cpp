/*
 * Refuses bytes by the size their header declares before any pixel is decoded, and turns a decoder
 * exception into an empty matrix.
 */
#include "imagedecode.h"

#include "imgloader.h"

#include <opencv2/imgcodecs.hpp>

#include <vector>

cv::Mat decodeImageBytes(const QByteArray& bytes)
{
    if (bytes.isEmpty() || !ImgLoader::sizeAllowed(ImgLoader::headerSize(bytes)))
        return cv::Mat();
    const std::vector<uchar> buffer(bytes.begin(), bytes.end());
    try {
        return cv::imdecode(buffer, cv::IMREAD_UNCHANGED);
    } catch (const cv::Exception&) {
        return cv::Mat();
    }
}
