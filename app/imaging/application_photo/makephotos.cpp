// Draws the eight product photographs of the mock-ups (1000 x 1000, 8-bit
// RGB): a studio backdrop, a soft shadow and the product, shaded so that the
// paste's tone blend has light and shade to work with. Not part of the build:
//   g++ -O2 makephotos.cpp $(pkg-config --cflags --libs opencv4) -o makephotos && ./makephotos
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace {

cv::Mat backdrop()
{
    cv::Mat image(1000, 1000, CV_8UC3);
    for (int y = 0; y < 1000; ++y)
        image.row(y).setTo(cv::Scalar::all(238 - y * 26 / 1000));
    return image;
}

void shadow(cv::Mat& image, cv::Point centre, cv::Size axes)
{
    cv::Mat layer = cv::Mat::zeros(image.size(), CV_8U);
    cv::ellipse(layer, centre, axes, 0, 0, 360, cv::Scalar(90), -1, cv::LINE_AA);
    cv::GaussianBlur(layer, layer, cv::Size(0, 0), 18);
    for (int y = 0; y < image.rows; ++y)
        for (int x = 0; x < image.cols; ++x) {
            const int d = layer.at<uchar>(y, x);
            cv::Vec3b& p = image.at<cv::Vec3b>(y, x);
            for (int c = 0; c < 3; ++c)
                p[c] = cv::saturate_cast<uchar>(p[c] - d * p[c] / 255);
        }
}

// Fills the mask with the colour, shaded across x by a cylinder-like light
// (strength 0 = flat) and darkened toward the mask's edge.
void paint(cv::Mat& image, const cv::Mat& mask, cv::Scalar colour, double strength)
{
    cv::Rect box = cv::boundingRect(mask);
    cv::Mat distance;
    cv::distanceTransform(mask, distance, cv::DIST_L2, 3);
    for (int y = box.y; y < box.y + box.height; ++y)
        for (int x = box.x; x < box.x + box.width; ++x) {
            if (!mask.at<uchar>(y, x))
                continue;
            const double u = (x - box.x) / double(box.width) * 2.0 - 1.0;
            double light = 1.0 - strength * (0.55 * u * u - 0.25 * std::max(0.0, 0.6 - std::fabs(u + 0.35)));
            light *= 0.82 + 0.18 * std::min(1.0, distance.at<float>(y, x) / 40.0);
            cv::Vec3b& p = image.at<cv::Vec3b>(y, x);
            for (int c = 0; c < 3; ++c)
                p[c] = cv::saturate_cast<uchar>(colour[c] * light);
        }
}

cv::Mat rotatedRectMask(cv::Point2f centre, cv::Size2f size, float angle, int radius)
{
    cv::Mat local = cv::Mat::zeros(int(size.height) + 4, int(size.width) + 4, CV_8U);
    const cv::Rect r(2, 2, int(size.width), int(size.height));
    cv::rectangle(local, cv::Rect(r.x + radius, r.y, r.width - 2 * radius, r.height), 255, -1);
    cv::rectangle(local, cv::Rect(r.x, r.y + radius, r.width, r.height - 2 * radius), 255, -1);
    for (cv::Point c : {cv::Point(r.x + radius, r.y + radius), cv::Point(r.br().x - radius, r.y + radius),
                        cv::Point(r.x + radius, r.br().y - radius), cv::Point(r.br().x - radius, r.br().y - radius)})
        cv::circle(local, c, radius, 255, -1, cv::LINE_AA);
    cv::Mat m = cv::getRotationMatrix2D(cv::Point2f(local.cols / 2.0f, local.rows / 2.0f), angle, 1.0);
    m.at<double>(0, 2) += centre.x - local.cols / 2.0;
    m.at<double>(1, 2) += centre.y - local.rows / 2.0;
    cv::Mat mask;
    cv::warpAffine(local, mask, m, cv::Size(1000, 1000));
    cv::threshold(mask, mask, 127, 255, cv::THRESH_BINARY);
    return mask;
}

cv::Mat polygonMask(const std::vector<cv::Point>& points)
{
    cv::Mat mask = cv::Mat::zeros(1000, 1000, CV_8U);
    cv::fillPoly(mask, std::vector<std::vector<cv::Point>>{points}, 255, cv::LINE_AA);
    cv::threshold(mask, mask, 127, 255, cv::THRESH_BINARY);
    return mask;
}

void save(const std::string& name, const cv::Mat& image)
{
    cv::imwrite(name + ".png", image, {cv::IMWRITE_PNG_COMPRESSION, 9});
}

} // namespace

int main()
{
    { // tumbler: a cylinder with a lid
        cv::Mat img = backdrop();
        shadow(img, {560, 850}, {260, 40});
        cv::Mat body = rotatedRectMask({560, 530}, {440, 620}, 0, 30);
        paint(img, body, cv::Scalar(214, 226, 232), 1.0);
        cv::Mat lid = rotatedRectMask({560, 215}, {470, 60}, 0, 20);
        paint(img, lid, cv::Scalar(90, 96, 100), 1.0);
        save("tumbler", img);
    }
    { // pillow: a soft cushion
        cv::Mat img = backdrop();
        shadow(img, {485, 760}, {280, 45});
        std::vector<cv::Point> outline;
        for (int i = 0; i < 360; ++i) {
            const double a = i * CV_PI / 180.0;
            const double c = std::cos(a), s = std::sin(a);
            const double r = 1.0 / std::pow(std::pow(std::fabs(c), 4) + std::pow(std::fabs(s), 4), 0.25);
            outline.emplace_back(int(485 + 250 * r * c * (1.0 - 0.06 * s * s)), int(515 + 225 * r * s * (1.0 - 0.06 * c * c)));
        }
        paint(img, polygonMask(outline), cv::Scalar(196, 214, 226), 0.6);
        save("pillow", img);
    }
    { // notebook: cover with spiral rings
        cv::Mat img = backdrop();
        shadow(img, {520, 815}, {250, 30});
        paint(img, rotatedRectMask({510, 505}, {460, 600}, 0, 12), cv::Scalar(238, 240, 242), 0.15);
        for (int y = 235; y < 780; y += 28)
            cv::ellipse(img, {290, y}, {18, 7}, 0, 0, 360, cv::Scalar(70, 70, 70), 3, cv::LINE_AA);
        save("notebook", img);
    }
    { // bag: a tote with two handles
        cv::Mat img = backdrop();
        shadow(img, {492, 840}, {270, 35});
        for (int dx : {-90, 90})
            cv::ellipse(img, {492 + dx, 440}, {55, 150}, 0, 180, 360, cv::Scalar(120, 160, 190), 16, cv::LINE_AA);
        paint(img, polygonMask({{270, 430}, {715, 430}, {740, 815}, {245, 815}}), cv::Scalar(200, 222, 236), 0.4);
        save("bag", img);
    }
    { // clothing: a t-shirt
        cv::Mat img = backdrop();
        paint(img, polygonMask({{400, 160}, {440, 185}, {515, 185}, {555, 160}, {690, 215}, {750, 340}, {660, 380},
                                {635, 330}, {640, 800}, {315, 800}, {320, 330}, {295, 380}, {205, 340}, {265, 215}}),
              cv::Scalar(246, 246, 246), 0.35);
        save("clothing", img);
    }
    { // drop: a teardrop ornament on a ring, tilted
        cv::Mat img = backdrop();
        shadow(img, {470, 860}, {150, 25});
        std::vector<cv::Point> outline;
        const double tilt = 12.0 * CV_PI / 180.0;
        for (int i = 0; i < 360; ++i) {
            const double a = i * CV_PI / 180.0;
            const double x = 150 * std::sin(a) * std::pow(std::sin(a / 2), 1.2);
            const double y = -230 * std::cos(a);
            outline.emplace_back(int(460 + x * std::cos(tilt) - y * std::sin(tilt)),
                                 int(640 + x * std::sin(tilt) + y * std::cos(tilt)));
        }
        paint(img, polygonMask(outline), cv::Scalar(180, 205, 235), 0.7);
        cv::circle(img, {460 - int(230 * std::sin(tilt)) - 6, 640 - int(230 * std::cos(tilt)) - 22}, 22,
                   cv::Scalar(150, 150, 150), 6, cv::LINE_AA);
        save("drop", img);
    }
    { // card: a greeting card, turned
        cv::Mat img = backdrop();
        paint(img, rotatedRectMask({590, 525}, {360, 480}, 15, 6), cv::Scalar(236, 238, 240), 0.12);
        save("card", img);
    }
    { // phone: a phone in a case, turned
        cv::Mat img = backdrop();
        paint(img, rotatedRectMask({560, 580}, {380, 640}, 27, 48), cv::Scalar(205, 215, 222), 0.5);
        cv::Mat lens = rotatedRectMask({440, 335}, {110, 110}, 27, 24);
        paint(img, lens, cv::Scalar(60, 60, 66), 0.3);
        save("phone", img);
    }
    return 0;
}
