#pragma once
#include "pages/core/canvas.h"

#include <vector>

namespace gp {

// A surface that keeps every drawing call with its exact coordinates, for
// tests. Its drawing area is whatever size it is given.
class RecordingCanvas : public Canvas {
public:
    enum class Kind { Line, Dot, Text, Cls, EndDoc, Abort };
    struct Call {
        Kind kind = Kind::Line;
        Single x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // absolute; a dot or text uses x1, y1
        Color color = 0;
        int width = 1;
        int style = 0;
        QString text;  // a text's characters; an EndDoc's job title
        QString fontName;
        double fontSize = 0;
        int orientation = 1;
    };

    RecordingCanvas(Single width = 11520, Single height = 15120);

    // The area in portrait; landscape swaps the two.
    void SetArea(Single width, Single height) { w_ = width; h_ = height; }
    Single ScaleWidth() override;
    Single ScaleHeight() override;
    Single TextWidth(const QString& s) override;
    Single TextHeight(const QString& s) override;

    const std::vector<Call>& calls() const { return calls_; }
    void clear() { calls_.clear(); }
    // Calls of one kind only.
    std::vector<Call> of(Kind k) const;
    int count(Kind k) const;
    // Pages that EndDoc sent.
    int pagesSent() const { return count(Kind::EndDoc); }

protected:
    void DrawSegment(QPointF a, QPointF b, Color c) override;
    void DrawDot(QPointF p, Color c) override;
    void DrawText(QPointF topLeft, const QString& s) override;
    void DoCls() override;
    void DoEndDoc() override;
    void DoAbort() override;

private:
    Call make(Kind k) const;
    Single w_, h_;
    std::vector<Call> calls_;
};

} // namespace gp
