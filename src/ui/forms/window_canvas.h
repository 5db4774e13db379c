#pragma once
#include "pages/core/canvas.h"
#include "pages/core/paint_ops.h"

#include <QByteArray>
#include <QImage>
#include <QLineF>
#include <memory>
#include <vector>

class QPainter;
class QWidget;

namespace gp {

// A window's client area as a Canvas. What is drawn goes into an image that
// the window shows when it paints, so covering or repainting it loses
// nothing. One painter stays open on the image while a handler draws and
// the window is asked for one repaint; the painter ends when the window
// paints, when the image is read, or when the handler returns. Fill cells
// are drawn as their hatch lines, so the picture is exactly those lines.
// While its window is hidden the image is kept packed (zlib, losslessly)
// and unpacked, byte for byte, when it is next shown, drawn on or read.
class WindowCanvas : public Canvas {
public:
    WindowCanvas(QWidget* surface, int widthTwips, int heightTwips, Color background);
    ~WindowCanvas() override;

    Single ScaleWidth() override { return CSng(w_); }
    Single ScaleHeight() override { return CSng(h_); }
    Single TextWidth(const QString& s) override;
    Single TextHeight(const QString& s) override;

    // Ends any open painter first, so the image holds everything drawn.
    const QImage& image() const;
    // Whether anything has been drawn since the window was made.
    bool HasImage() const { return !image_.isNull() || !packed_.isEmpty(); }
    // The window is hidden (the image is packed now, and again after any
    // handler that draws on it while hidden) or shown again.
    void SetHidden(bool hidden);
    // Whether the image is held packed at the moment.
    bool IsPacked() const { return !packed_.isEmpty(); }
    Color BackColor() const { return back_; }

    // Ends the painters of every window canvas (the handler has returned).
    static void EndAllPainting();

protected:
    void DrawSegment(QPointF a, QPointF b, Color c) override;
    void DrawDot(QPointF p, Color c) override;
    void DrawText(QPointF topLeft, const QString& s) override;
    void DoCls() override;

private:
    QPainter& painter();
    void flushLines() const;
    void endPainting() const;
    void makeImage() const;
    void pack() const;

    QWidget* surface_;
    int w_, h_;
    Color back_;
    double k_;  // pixels per twip, read once
    // Made on first use: windows that only print never need one.
    mutable QImage image_;
    // The image's bytes packed, and its size, while the window is hidden.
    mutable QByteArray packed_;
    mutable QSize packedSize_;
    mutable qreal packedRatio_ = 1;
    bool hidden_ = false;
    mutable std::unique_ptr<QPainter> painter_;
    // The pen the open painter holds for segments, when one is set.
    mutable bool penSet_ = false;
    // Whether the open painter clips to the image (set by the line path).
    mutable bool lineClip_ = false;
    Color penColor_ = 0;
    PenState penState_;
    // Lines drawn with that pen, not yet handed to the painter.
    bool batching_ = false;
    mutable std::vector<QLineF> batch_;
};

} // namespace gp
