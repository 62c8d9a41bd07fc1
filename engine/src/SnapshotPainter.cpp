#include "lm/SnapshotPainter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "lm/TextLayout.h"

namespace lm {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Past these a node is off any sensible picture; cairo's fixed point would overflow.
constexpr double kMaxLinear = 1e4;
constexpr double kMaxOffset = 1e6;
constexpr float kMaxExtent = 1e5f;
// Its glyphs average about half the font size wide, as the labels' own measure assumes.
constexpr const char* kFamily = "DejaVu Sans Condensed";

// Zero, negative, non-finite and huge sizes all count as unusable, and callers then draw nothing.
bool usable(const Size& s) {
    return std::isfinite(s.width) && std::isfinite(s.height) && s.width > 0 && s.height > 0 && s.width < kMaxExtent &&
           s.height < kMaxExtent;
}

bool usable(const Rect& r) {
    return usable(r.size) && std::isfinite(r.origin.x) && std::isfinite(r.origin.y) &&
           std::fabs(r.origin.x) < kMaxExtent && std::fabs(r.origin.y) < kMaxExtent;
}

void setInk(cairo_t* cr, const SnapshotPainter::Ink& ink) { cairo_set_source_rgba(cr, ink.r, ink.g, ink.b, ink.a); }

// Expects a valid code point, which cleanText() ensures. U+20AC takes the third branch and becomes
// the bytes e2 82 ac.
void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xc0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xe0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    }
}

}  // namespace

SnapshotPainter::Ink SnapshotPainter::ink(const Color3& c, double alpha) {
    return Ink{c.r / 255.0, c.g / 255.0, c.b / 255.0, std::clamp(alpha, 0.0, 1.0)};
}

SnapshotPainter::SnapshotPainter(cairo_t* cr, float pictureHeight) : m_cr(cr), m_height(pictureHeight) {}

bool SnapshotPainter::ok() const { return cairo_status(m_cr) == CAIRO_STATUS_SUCCESS; }

// On false the previous matrix stays in force, so the caller must not go on to draw the node.
bool SnapshotPainter::setNodeTransform(const AffineTransform& t) {
    const double lin[] = {t.a, t.b, t.c, t.d};
    for (double v : lin)
        if (!std::isfinite(v) || std::fabs(v) > kMaxLinear) return false;
    if (!std::isfinite(t.tx) || !std::isfinite(t.ty) || std::fabs(t.tx) > kMaxOffset || std::fabs(t.ty) > kMaxOffset)
        return false;
    const double det = static_cast<double>(t.a) * t.d - static_cast<double>(t.b) * t.c;
    // A flattened node has no inverse, and cairo would refuse its matrix with an error that
    // sticks. Scales of 0.00001 on both axes give 1e-10 and are rejected.
    if (!(std::fabs(det) > 1e-9)) return false;
    cairo_matrix_t node, flip, m;
    cairo_matrix_init(&node, t.a, t.b, t.c, t.d, t.tx, t.ty);
    cairo_matrix_init(&flip, 1, 0, 0, -1, 0, m_height);
    // The node's matrix applies first, then the flip y' = m_height - y, so a world point at y = 0
    // lands on the picture's bottom edge.
    cairo_matrix_multiply(&m, &node, &flip);
    cairo_set_matrix(m_cr, &m);
    return true;
}

void SnapshotPainter::fillRect(const Rect& r, const Ink& ink) {
    if (!usable(r) || ink.a <= 0) return;
    cairo_rectangle(m_cr, r.origin.x, r.origin.y, r.size.width, r.size.height);
    setInk(m_cr, ink);
    cairo_fill(m_cr);
}

void SnapshotPainter::strokeRect(const Rect& r, const Ink& ink, double width, bool dashed) {
    if (!usable(r) || ink.a <= 0) return;
    // Line widths and dashes in picture pixels, whatever the node's scale.
    cairo_save(m_cr);
    cairo_rectangle(m_cr, r.origin.x, r.origin.y, r.size.width, r.size.height);
    // The path was already turned into picture space when it was added. Resetting the matrix now
    // affects only the pen and the dashes.
    cairo_identity_matrix(m_cr);
    cairo_set_line_width(m_cr, width);
    if (dashed) {
        const double dash[] = {5, 3};
        cairo_set_dash(m_cr, dash, 2, 0);
    }
    setInk(m_cr, ink);
    cairo_stroke(m_cr);
    cairo_restore(m_cr);
}

void SnapshotPainter::picture(const Size& size, const Color3& color, double alpha, const std::string& name,
                              bool missing) {
    if (!usable(size)) return;
    const Rect box(0, 0, size.width, size.height);
    if (missing) {
        strokeRect(box, ink(Color3(255, 90, 90), alpha), 1.5, true);
    } else {
        fillRect(box, ink(color, alpha * 0.3));
        strokeRect(box, ink(color, alpha * 0.9), 1.5, false);
    }
    // In a smaller box a name would be unreadable.
    if (name.empty() || size.height < 6 || size.width < 8) return;
    save();
    clipRect(box, false);
    // A box 20 high gets type of size 10, one 8 high gets 6.
    const float type = std::min(10.f, size.height - 2);
    // Left aligned and never squeezed: a long name is cut at the frame's edge.
    cairo_select_font_face(m_cr, kFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(m_cr, type);
    cairo_save(m_cr);
    // Places the baseline just under the top edge: with height 20 and type 10 it is at 10.5, and
    // the type rises from there.
    cairo_translate(m_cr, 2, size.height - 1.5 - type * 0.8);
    cairo_scale(m_cr, 1, -1);
    cairo_move_to(m_cr, 0, 0);
    setInk(m_cr, ink(Color3(235, 235, 235), alpha * 0.85));
    cairo_show_text(m_cr, cleanText(name).c_str());
    cairo_restore(m_cr);
    restore();
}

void SnapshotPainter::text(const std::vector<std::string>& lines, float fontSize, float lineHeight, const Size& box,
                           double hAlign, double vAlign, const Ink& ink) {
    if (lines.empty() || ink.a <= 0 || !std::isfinite(fontSize) || fontSize < 1 || fontSize > 1000 ||
        !std::isfinite(lineHeight) || lineHeight <= 0 || !std::isfinite(box.width) || !std::isfinite(box.height))
        return;
    cairo_select_font_face(m_cr, kFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(m_cr, fontSize);
    cairo_font_extents_t fe;
    cairo_font_extents(m_cr, &fe);
    const double block = lineHeight * static_cast<double>(lines.size());
    // Two lines of 20 in a box 100 high make a block of 40, whose top lies at 100 for vAlign 0, at
    // 70 for 0.5 and at 40 for 1.
    const double top = box.height - (box.height - block) * vAlign;  // y up: the block's top edge
    setInk(m_cr, ink);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string line = cleanText(lines[i]);
        // Skipping is harmless to the layout, because each position comes from i and an empty line
        // keeps its slot.
        if (line.empty()) continue;
        cairo_text_extents_t te;
        cairo_text_extents(m_cr, line.c_str(), &te);
        double squeeze = 1;
        // Lines are only narrowed, never stretched: an advance of 200 in a box of 150 gives 0.75.
        if (box.width > 0 && te.x_advance > box.width) squeeze = box.width / te.x_advance;
        const double width = te.x_advance * squeeze;
        // Without a box width the text is aligned about x = 0, so a centred line starts at minus
        // half its width.
        const double x = box.width > 0 ? (box.width - width) * hAlign : -width * hAlign;
        const double middle = top - lineHeight * (static_cast<double>(i) + 0.5);
        // Centres the font's ascent and descent on the middle of the slot: with 15 and 5 the
        // baseline lies 5 below it, and the type spans 10 either way.
        const double baseline = middle - (fe.ascent - fe.descent) / 2;
        cairo_save(m_cr);
        cairo_translate(m_cr, x, baseline);
        cairo_scale(m_cr, squeeze, -1);  // type is drawn y down
        cairo_move_to(m_cr, 0, 0);
        cairo_show_text(m_cr, line.c_str());
        cairo_restore(m_cr);
    }
}

// An unusable rectangle hides everything in normal use, and cuts nothing out when inverted.
void SnapshotPainter::clipRect(const Rect& r, bool inverted) {
    const bool empty = !usable(r);
    if (inverted) {
        if (empty) return;  // nothing cut out: all shows
        cairo_matrix_t m;
        cairo_get_matrix(m_cr, &m);
        cairo_identity_matrix(m_cr);
        // The outer rectangle is added in picture pixels to cover the whole image, the inner one
        // in node coordinates. Under the even-odd rule the area inside both counts twice and so
        // falls outside the clip.
        cairo_rectangle(m_cr, -1, -1, 1e5, 1e5);
        cairo_set_matrix(m_cr, &m);
        cairo_rectangle(m_cr, r.origin.x, r.origin.y, r.size.width, r.size.height);
        cairo_set_fill_rule(m_cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip(m_cr);
        // Put back because the rule would otherwise apply to later fills as well.
        cairo_set_fill_rule(m_cr, CAIRO_FILL_RULE_WINDING);
        return;
    }
    if (empty)
        cairo_rectangle(m_cr, 0, 0, 0, 0);
    else
        cairo_rectangle(m_cr, r.origin.x, r.origin.y, r.size.width, r.size.height);
    cairo_clip(m_cr);
}

// A full or non-finite fraction leaves the picture unclipped; zero or less, or a broken centre or
// radius, hides it all.
void SnapshotPainter::clipPie(const Vec2& centre, float radius, float fraction, bool counterClockwise) {
    if (!std::isfinite(fraction) || fraction >= 1) return;
    if (!(fraction > 0) || !std::isfinite(radius) || !std::isfinite(centre.x) || !std::isfinite(centre.y)) {
        cairo_rectangle(m_cr, 0, 0, 0, 0);
        cairo_clip(m_cr);
        return;
    }
    const double side = counterClockwise ? -1 : 1;
    // One step per 5 degrees, and at least two so that a thin slice still has an area.
    const int steps = std::max(2, static_cast<int>(fraction * 72));
    cairo_move_to(m_cr, centre.x, centre.y);
    for (int i = 0; i <= steps; ++i) {
        // The angle starts at the top and runs clockwise, or the other way when side is -1. A
        // fraction of 0.25 takes 18 steps and ends level with the centre on the right, leaving the
        // upper right quarter.
        const double phi = 2 * kPi * fraction * i / steps;
        cairo_line_to(m_cr, centre.x + side * radius * std::sin(phi), centre.y + radius * std::cos(phi));
    }
    cairo_close_path(m_cr);
    cairo_clip(m_cr);
}

void SnapshotPainter::save() { cairo_save(m_cr); }

void SnapshotPainter::restore() { cairo_restore(m_cr); }

// Rebuilds the string as valid UTF-8, since cairo_show_text() treats malformed input as a lasting
// error. The loop relies on nextCodePoint() to advance pos.
std::string SnapshotPainter::cleanText(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t pos = 0; pos < s.size();) {
        uint32_t cp = TextLayout::nextCodePoint(s, pos);
        // Surrogates and values beyond Unicode become the replacement character. So does zero,
        // which would otherwise end the text early at c_str().
        if (cp == 0 || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) cp = 0xfffd;
        if (cp == '\t') cp = ' ';
        appendUtf8(out, cp);
    }
    return out;
}

}  // namespace lm
