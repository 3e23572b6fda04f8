#pragma once

#include <opencv2/core.hpp>
#include <string>
#include <vector>

// Turns a line drawing into one open SVG path along the centre of its dark
// strokes: threshold, Zhang-Suen thinning, a depth-first walk of the
// skeleton into polylines, cubic Bezier fits. Stateless; caller's thread.
class ImageSvgTracer
{
public:
    using Polyline = std::vector<cv::Point>;
    using PolylineF = std::vector<cv::Point2f>;
    using Segment = std::vector<cv::Point2f>; // start, control 1, control 2, end

    // Skeleton pixels of one image: membership and 8-neighbours in the
    // fixed order (x-1,y-1), (x,y-1), (x+1,y-1), (x-1,y), (x+1,y),
    // (x-1,y+1), (x,y+1), (x+1,y+1).
    class NeighbourMap
    {
    public:
        explicit NeighbourMap(const cv::Mat& skeleton);
        bool contains(const cv::Point& p) const;
        std::vector<cv::Point> neighbours(const cv::Point& p) const;

    private:
        cv::Mat m_skeleton;
    };

    // Points already taken by a walk.
    class VisitedSet
    {
    public:
        explicit VisitedSet(const cv::Size& size);
        bool contains(const cv::Point& p) const;
        void insert(const cv::Point& p);

    private:
        cv::Mat m_flags;
    };

    // One entry of the walk's stack.
    struct TraceState
    {
        cv::Point position;
        cv::Point previous{-1, -1};
        Polyline polyline;
        bool revisit = false;
    };

    // The SVG document of an image of 1, or R, G, B (, A) channels; empty
    // when the image has no stroke pixel.
    static std::string traceToSvg(cv::Mat image);
    static cv::Mat thin(cv::Mat image);
    static std::string buildSvg(cv::Mat skeleton);
    static void tracePath(const cv::Point& start, const NeighbourMap& neighbours,
                          VisitedSet& visited, std::vector<Polyline>& polylines);
    static bool diagonalCovered(const TraceState& current, const cv::Point& diagonal,
                                const std::vector<cv::Point>& neighbourList);
    static PolylineF toPointF(const Polyline& polyline);
    static std::vector<Segment> fitPath(const PolylineF& polyline);
    static std::vector<int> findCorners(const PolylineF& polyline, int window);
    static float lineAngle(const PolylineF& points, int first, int last);
    static Segment fitBezier(const PolylineF& points, int iterationLimit, float tolerance);
    static cv::Point2f bezierPoint(const cv::Point2f& p0, const cv::Point2f& p1,
                                   const cv::Point2f& p2, const cv::Point2f& p3, float t);
    static std::string pathData(const std::vector<Segment>& segments);
    static float minDistanceToBezier(const cv::Point2f& point, const cv::Point2f& p0,
                                     const cv::Point2f& p1, const cv::Point2f& p2,
                                     const cv::Point2f& p3, int count);
};
