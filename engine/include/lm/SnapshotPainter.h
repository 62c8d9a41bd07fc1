#pragma once

// The drawing primitives of a schematic picture, over one cairo context. Every
// shape is given in a node's own space (origin bottom-left, y up), set by
// setNodeTransform; the painter flips it into the picture (origin top-left).
#include <string>
#include <vector>

#include "lm/Geometry.h"

typedef struct _cairo cairo_t;

namespace lm {

class SnapshotPainter {
public:
    // Colour with alpha 0..1 (the node's opacity folded in).
    struct Ink {
        double r = 1, g = 1, b = 1, a = 1;
    };
    static Ink ink(const Color3& c, double alpha);

    SnapshotPainter(cairo_t* cr, float pictureHeight);

    // False (and nothing is set) for a transform that is not finite, not
    // invertible, or absurdly large: such a node cannot be drawn.
    bool setNodeTransform(const AffineTransform& nodeToWorld);

    void fillRect(const Rect& r, const Ink& ink);
    void strokeRect(const Rect& r, const Ink& ink, double width, bool dashed);
    // A picture: filled lightly in its colour, framed, named in small type at
    // the top left. Drawn dashed and unfilled when it has no picture.
    void picture(const Size& size, const Color3& color, double alpha, const std::string& name, bool missing);
    // Lines of text stacked from the top of the box at lineHeight apart, each
    // aligned by hAlign (0 left, 0.5 centre, 1 right) and squeezed to the box
    // width when wider; the block placed by vAlign (0 top, 0.5 centre, 1 bottom).
    void text(const std::vector<std::string>& lines, float fontSize, float lineHeight, const Size& box, double hAlign,
              double vAlign, const Ink& ink);

    // Clips what follows (until restore) to a rectangle of node space, or to
    // everything outside it when inverted.
    void clipRect(const Rect& r, bool inverted);
    // Clips to a pie from the top of `centre` sweeping clockwise (or counter-
    // clockwise) by fraction * 360 degrees.
    void clipPie(const Vec2& centre, float radius, float fraction, bool counterClockwise);
    void save();
    void restore();

    // False once the context has failed; nothing more is drawn then.
    bool ok() const;

    // Valid UTF-8: every malformed byte becomes U+FFFD (cairo refuses bad text).
    static std::string cleanText(const std::string& s);

private:
    cairo_t* m_cr;
    float m_height;
};

}  // namespace lm
