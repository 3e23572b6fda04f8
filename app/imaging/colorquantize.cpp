/*
 * Reduces the number of colours in a picture in two independent ways. separateColorLayers blurs
 * the picture, clusters it in Lab through quantizeKMeans and turns the distinct colours of the
 * result into layers ranked by pixel count. reduceColorsOctree runs twice over the image: the
 * first pass feeds each pixel to an Octree, which folds nodes when it holds too many leaves, and
 * the second looks each pixel up again. The passes can't be merged, because folds and averages
 * keep changing until the last pixel is in.
 */
#include "colorquantize.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <set>
#include <tuple>

// The image must be float with three channels and at least k pixels, since cv::kmeans takes float
// samples and rejects fewer samples than clusters.
void quantizeKMeans(cv::Mat image, int& k, cv::Mat& centres, cv::Mat& quantised)
{
    // One row per pixel, one column per channel. The clone protects the caller's pixels, which the
    // cv::Mat header shares and the loop below would overwrite.
    cv::Mat samples = image.reshape(1, image.rows * image.cols).clone();
    std::srand(123456);
    // cv::kmeans draws its starting centres from OpenCV's generator, so without this seed two runs
    // on one picture could differ.
    cv::setRNGSeed(123456);
    cv::Mat labels;
    cv::Mat found;
    cv::kmeans(samples, k, labels,
               cv::TermCriteria(cv::TermCriteria::COUNT + cv::TermCriteria::EPS, 50, 1.0), 50,
               cv::KMEANS_PP_CENTERS, found);
    for (int i = 0; i < samples.rows; ++i) {
        const int label = labels.at<int>(i);
        for (int c = 0; c < 3; ++c)
            samples.at<float>(i, c) = found.at<float>(label, c);
    }
    centres = found;
    quantised = samples.reshape(3, image.rows);
}

std::vector<cv::Mat> separateColorLayers(cv::Mat image, int k, int blurSize)
{
    cv::Mat input = image.clone();
    if (input.channels() == 1)
        cv::cvtColor(input, input, cv::COLOR_GRAY2BGR);
    else if (input.channels() == 4)
        cv::cvtColor(input, input, cv::COLOR_BGRA2BGR);
    cv::Mat working;
    cv::GaussianBlur(input, working, cv::Size(blurSize, blurSize), 3.0, 0, cv::BORDER_DEFAULT);

    cv::Mat lab;
    cv::cvtColor(working, lab, cv::COLOR_BGR2Lab);
    lab.convertTo(lab, CV_32F);
    std::vector<cv::Mat> planes;
    cv::split(lab, planes);
    // 8-bit Lab holds L in 0..255 and a, b around 128, so L becomes 0..1 and a, b about -1..1: a
    // byte of 192 turns into (192 - 128) / 128 = 0.5. The scaling after the clustering is the
    // inverse, and the two must change together.
    planes[0] /= 255.0;
    planes[1] = (planes[1] - 128.0) / 128.0;
    planes[2] = (planes[2] - 128.0) / 128.0;
    cv::merge(planes, lab);

    cv::Mat centres, quantised;
    quantizeKMeans(lab, k, centres, quantised);
    cv::split(quantised, planes);
    planes[0] *= 255.0;
    planes[1] = planes[1] * 128.0 + 128.0;
    planes[2] = planes[2] * 128.0 + 128.0;
    cv::merge(planes, quantised);
    quantised.convertTo(quantised, CV_8U);
    cv::Mat picture;
    cv::cvtColor(quantised, picture, cv::COLOR_Lab2BGR);

    const auto key = [](const cv::Vec3b& p) { return std::make_tuple(p[0], p[1], p[2]); };
    // Collected from the converted picture rather than from k, because two centres can round to
    // the same bytes and then share one layer.
    std::set<std::tuple<uchar, uchar, uchar>> colours;
    for (int r = 0; r < picture.rows; ++r)
        for (int c = 0; c < picture.cols; ++c)
            colours.insert(key(picture.at<cv::Vec3b>(r, c)));

    std::vector<ColorEntry> entries;
    long long total = 0;
    for (const auto& colour : colours) {
        ColorEntry e;
        e.blue = std::get<0>(colour);
        e.green = std::get<1>(colour);
        e.red = std::get<2>(colour);
        cv::Mat mask;
        const cv::Scalar bound(e.blue, e.green, e.red);
        cv::inRange(picture, bound, bound, mask);
        e.count = cv::countNonZero(mask);
        e.fraction = float(e.count) / float(picture.cols * picture.rows);
        total += e.count;
        entries.push_back(e);
    }
    for (ColorEntry& e : entries)
        e.fraction = float(e.count) / float(total);
    std::sort(entries.begin(), entries.end(),
              [](const ColorEntry& a, const ColorEntry& b) { return a.fraction > b.fraction; });

    std::vector<cv::Mat> bgr;
    cv::split(picture, bgr);
    std::vector<cv::Mat> layers;
    for (size_t m = 0; m < entries.size(); ++m) {
        const ColorEntry& e = entries[m];
        cv::Mat layer(picture.size(), CV_8UC4, cv::Scalar(e.blue, e.green, e.red, 0));
        cv::Mat covered = cv::Mat::zeros(picture.size(), CV_8U);
        // Runs from m - 1 down to 0; comparing before the decrement lets the unsigned index stop,
        // and for m = 0 the body is skipped.
        for (size_t q = m; q-- > 0;) {
            const ColorEntry& earlier = entries[q];
            covered |= (bgr[2] == earlier.red) & (bgr[1] == earlier.green) & (bgr[0] == earlier.blue);
        }
        std::vector<cv::Mat> layerPlanes;
        cv::split(layer, layerPlanes);
        // Alpha is 255 wherever no higher-ranked colour shows, including the pixels of
        // lower-ranked ones. With shares of 60, 30 and 10 percent the layers are opaque over 100,
        // 40 and 10 percent, so stacking them in order rebuilds the picture.
        cv::bitwise_not(covered, layerPlanes[3]);
        cv::merge(layerPlanes, layer);
        layers.push_back(layer);
    }
    return layers;
}

namespace {

// A cube of RGB space whose side halves with each level. Its sums and pixelCount cover every pixel
// that passed through, so it can become a leaf without visiting its children.
struct OctreeNode
{
    bool leaf = false;
    // False at level 8, for a folded node and for everything below one; fold() picks among active
    // nodes only.
    bool active = true;
    unsigned int pixelCount = 0;
    int level = 0;
    // 64-bit: the sums near the root hold a channel of every pixel.
    long long redSum = 0;
    long long greenSum = 0;
    long long blueSum = 0;
    int index = -1;
    int childCount = 0;
    // Not owned: Octree::m_nodes keeps the nodes alive.
    OctreeNode* children[8] = {};
};

// Takes one bit of each channel, the highest at level 0, with red weighing most. For 200, 100, 50
// level 0 gives bits 1, 0, 0 and slot 4, level 1 gives 1, 1, 0 and slot 6. Only levels 0 to 7 are
// valid.
int slotOf(int r, int g, int b, int level)
{
    const int mask = 128 >> level;
    const int shift = 7 - level;
    return ((r & mask) >> shift) * 4 + ((g & mask) >> shift) * 2 + ((b & mask) >> shift);
}

class Octree
{
public:
    explicit Octree(int maxColors)
        : m_maxColors(maxColors)
    {
        auto root = std::make_unique<OctreeNode>();
        root->index = 0;
        m_nodes.push_back(std::move(root));
        m_levels[0].push_back(0);
    }

    void insert(int r, int g, int b)
    {
        OctreeNode* node = m_nodes[0].get();
        bool isNew = false;
        while (true) {
            // Level 8 nodes stay out of m_levels, which ends at 7; they have no children to fold.
            // The constructor has already listed the root.
            if (node->level < 8 && isNew)
                m_levels[node->level].push_back(node->index);
            node->redSum += r;
            node->greenSum += g;
            node->blueSum += b;
            ++node->pixelCount;
            // A folded node ends the walk, so later pixels in its cube only add to its average.
            if (node->leaf)
                return;
            if (node->level == 8) {
                node->leaf = true;
                node->active = false;
                if (isNew && ++m_leafCount > m_maxColors)
                    fold();
                return;
            }
            const int slot = slotOf(r, g, b, node->level);
            if (node->children[slot]) {
                node = node->children[slot];
                isNew = false;
            } else {
                auto child = std::make_unique<OctreeNode>();
                child->level = node->level + 1;
                child->index = int(m_nodes.size());
                node->children[slot] = child.get();
                ++node->childCount;
                node = child.get();
                m_nodes.push_back(std::move(child));
                isNew = true;
            }
        }
    }

    cv::Vec3b colourOf(int r, int g, int b) const
    {
        const OctreeNode* node = m_nodes[0].get();
        while (!node->leaf) {
            const OctreeNode* next = node->children[slotOf(r, g, b, node->level)];
            // Happens only for a colour that was not inserted; the average of the last node
            // reached stands in.
            if (!next)
                break;
            node = next;
        }
        const long long n = std::max(1u, node->pixelCount);
        return cv::Vec3b(uchar(node->blueSum / n), uchar(node->greenSum / n),
                         uchar(node->redSum / n));
    }

private:
    void fold()
    {
        for (int level = 7; level >= 0; --level) {
            OctreeNode* chosen = nullptr;
            for (int index : m_levels[level]) {
                OctreeNode* node = m_nodes[index].get();
                if (node->active && node->childCount >= 2
                    && (!chosen || node->childCount < chosen->childCount))
                    chosen = node;
            }
            if (!chosen)
                continue;
            // m_levels goes on listing the subtree, so without this a later fold could pick an
            // unreachable node and lower the leaf count for nothing.
            deactivate(chosen);
            chosen->leaf = true;
            // No active node on a deeper level branches, so each child leads to exactly one leaf:
            // folding 3 children takes 5 leaves to 3.
            m_leafCount -= chosen->childCount - 1;
            return;
        }
    }

    // The node and its subtree, iteratively (the tree is at most 8 deep).
    static void deactivate(OctreeNode* node)
    {
        std::vector<OctreeNode*> stack{node};
        while (!stack.empty()) {
            OctreeNode* n = stack.back();
            stack.pop_back();
            n->active = false;
            for (OctreeNode* child : n->children)
                if (child)
                    stack.push_back(child);
        }
    }

    int m_maxColors;
    int m_leafCount = 0;
    std::vector<std::unique_ptr<OctreeNode>> m_nodes;
    std::array<std::vector<int>, 8> m_levels;
};

} // namespace

void reduceColorsOctree(cv::Mat& image, int maxColors)
{
    if (image.empty() || image.type() != CV_8UC3)
        return;
    Octree tree(maxColors);
    for (int y = 0; y < image.rows; ++y) {
        const cv::Vec3b* row = image.ptr<cv::Vec3b>(y);
        for (int x = 0; x < image.cols; ++x)
            tree.insert(row[x][2], row[x][1], row[x][0]);
    }
    for (int y = 0; y < image.rows; ++y) {
        cv::Vec3b* row = image.ptr<cv::Vec3b>(y);
        for (int x = 0; x < image.cols; ++x)
            row[x] = tree.colourOf(row[x][2], row[x][1], row[x][0]);
    }
}
