/*
 * Draws a node tree as a schematic PNG with cairo, using tinted, named boxes for pictures and real
 * type for labels. writePng() prepares the surface and background, then Renderer::draw() walks the
 * tree in paint order: children below z 0, the node itself, the other children. drawSelf() picks
 * the shape by node type and SnapshotPainter issues the cairo calls. Each node sets its full world
 * matrix instead of building on its parent's, while clips pile up through nested save() and
 * restore().
 */
#include "lm/Snapshot.h"

#include <cairo.h>

#include <cmath>
#include <memory>
#include <string>

#include "lm/AtlasLabel.h"
#include "lm/BitmapLabel.h"
#include "lm/ClipNode.h"
#include "lm/ColorLayer.h"
#include "lm/EditBox.h"
#include "lm/Label.h"
#include "lm/MenuItem.h"
#include "lm/NineSlice.h"
#include "lm/Node.h"
#include "lm/ProgressShape.h"
#include "lm/Scene.h"
#include "lm/ScrollView.h"
#include "lm/SnapshotPainter.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"

namespace lm {

namespace {

// Deeper trees are cut off rather than risking the stack.
constexpr int kMaxDepth = 200;

using Ink = SnapshotPainter::Ink;

double opacityOf(const Node* n) { return n->getShownOpacity() / 255.0; }

// Tints one colour by another, with 255 as the neutral value: 200 by 128 gives 25600 / 255, cut to
// 100.
Color3 times(const Color3& a, const Color3& b) {
    return Color3(static_cast<uint8_t>(a.r * b.r / 255), static_cast<uint8_t>(a.g * b.g / 255),
                  static_cast<uint8_t>(a.b * b.b / 255));
}

// The share of the spare room that goes before the text, as SnapshotPainter::text() expects it.
double alignOf(TextHAlign a) { return a == TextHAlign::Left ? 0 : a == TextHAlign::Center ? 0.5 : 1; }
double alignOf(TextVAlign a) { return a == TextVAlign::Top ? 0 : a == TextVAlign::Center ? 0.5 : 1; }

// Gives at least one line, even for an empty string, so callers may divide by the count. A closing
// newline adds an empty last line.
std::vector<std::string> splitLines(const std::string& s) {
    std::vector<std::string> lines(1);
    for (char c : s) {
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

class Renderer {
public:
    explicit Renderer(cairo_t* cr) : p_(cr, static_cast<float>(Snapshot::kHeight)) {}

    void draw(const Node* n, int depth) {
        // Cairo errors stay with the context, so after the first one the rest of the walk is
        // skipped.
        if (!n || !n->isVisible() || depth > kMaxDepth || !p_.ok()) return;
        const AffineTransform world = n->getNodeToWorldTransform();
        if (!p_.setNodeTransform(world)) return;  // zero or broken scale: nothing of it shows
        const auto& children = n->getChildren();
        p_.save();
        // Set inside the save() above, so it covers the node and its children and ends with
        // restore(). Cairo keeps clips in picture space, so they survive the matrix changes of the
        // children.
        clipChildren(n);
        // Children below z 0 lie under the node itself.
        size_t i = 0;
        // Relies on the children being sorted by z: the loop stops at the first one that is not
        // negative, and the second loop goes on from there.
        for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) draw(children[i], depth + 1);
        // A child sets its matrix before its own save(), so its restore() leaves that matrix in
        // force. The node's own has to be put back before drawing.
        p_.setNodeTransform(world);
        drawSelf(n);
        for (; i < children.size(); ++i) draw(children[i], depth + 1);
        p_.restore();
        if (auto item = dynamic_cast<const MenuItem*>(n)) {
            p_.setNodeTransform(world);
            // Comes after the children, so that the veil or frame lies on top of them.
            markState(item);
        }
    }

private:
    void drawSelf(const Node* n) {
        const double alpha = opacityOf(n);
        const Size size = n->getContentSize();
        // The first matching type wins, so a class derived from another one listed here has to be
        // tested before its base.
        if (auto layer = dynamic_cast<const ColorLayer*>(n)) {
            p_.fillRect(Rect(Vec2(), size), SnapshotPainter::ink(layer->getShownColor(), alpha));
        } else if (auto sprite = dynamic_cast<const Sprite*>(n)) {
            // A stand-in for a missing picture is named by the node's own name; an empty
            // sprite with no name at all only holds other nodes and has nothing of its own.
            const bool missing = !sprite->getSpriteFrame();
            std::string name = sprite->getDisplayedFrameName();
            if (name.empty()) name = sprite->getName();
            if (!missing || !name.empty()) p_.picture(size, sprite->getShownColor(), alpha, name, missing);
        } else if (auto slice = dynamic_cast<const NineSlice*>(n)) {
            const std::string name = slice->getFrameName().empty() ? slice->getName() : slice->getFrameName();
            p_.picture(size, slice->getShownColor(), alpha, name, !slice->getSpriteFrame());
        } else if (auto label = dynamic_cast<const Label*>(n)) {
            const Color4& c = label->getTextColor();
            // Both the colours and the opacities multiply: a node at 0.5 with a text alpha of 128
            // draws at about 0.25.
            const Ink ink = SnapshotPainter::ink(times(c.rgb(), label->getShownColor()), alpha * c.a / 255.0);
            p_.text(label->getLines(), label->getFontSize(), label->getLineHeight(), size,
                    alignOf(label->getHorizontalAlignment()), alignOf(label->getVerticalAlignment()), ink);
        } else if (auto bitmap = dynamic_cast<const BitmapLabel*>(n)) {
            const auto lines = splitLines(bitmap->getString());
            // The height is shared equally: 60 for three lines gives 20 each, and type of about
            // 16.7 after the division by 1.2.
            const float lineHeight = size.height / static_cast<float>(lines.size());
            p_.text(lines, lineHeight / 1.2f, lineHeight, size, 0, 0,
                    SnapshotPainter::ink(bitmap->getShownColor(), alpha));
        } else if (auto atlas = dynamic_cast<const AtlasLabel*>(n)) {
            p_.text({atlas->getString()}, atlas->getItemHeight() / 1.2f, atlas->getItemHeight(), size, 0, 0,
                    SnapshotPainter::ink(atlas->getShownColor(), alpha));
        } else if (dynamic_cast<const EditBox*>(n)) {
            // Its labels and background are children; the field's own edge shows where it takes touches.
            p_.strokeRect(Rect(Vec2(), size), SnapshotPainter::ink(Color3(200, 200, 200), alpha * 0.6), 1, false);
        } else if (auto progress = dynamic_cast<const ProgressShape*>(n)) {
            drawProgress(progress, size, alpha);
        }
    }

    void drawProgress(const ProgressShape* pt, const Size& size, double alpha) {
        const Sprite* sprite = pt->getSprite();
        const Color3 color = sprite ? times(sprite->getColor(), pt->getShownColor()) : pt->getShownColor();
        const float f = pt->getPercentage() / 100.f;
        // The whole track, faintly; then the shown part as the picture.
        p_.strokeRect(Rect(Vec2(), size), SnapshotPainter::ink(color, alpha * 0.35), 1, true);
        p_.save();
        const Vec2 mid = pt->getMidpoint();
        if (pt->getType() == ProgressShape::Type::Bar) {
            const Vec2 rate = pt->getBarChangeRate();
            // A rate of 1 shrinks that axis with the percentage, a rate of 0 keeps it full. At 25
            // percent with rate (1, 0) and width 200 the strip is 50 wide; it starts at 0 for
            // midpoint 0 and at 75 for midpoint 0.5.
            const float fx = 1 - rate.x * (1 - f), fy = 1 - rate.y * (1 - f);
            p_.clipRect(
                Rect(mid.x * (1 - fx) * size.width, mid.y * (1 - fy) * size.height, fx * size.width, fy * size.height),
                false);
        } else {
            // Long enough to reach past the farthest corner from any midpoint inside the box, so
            // the pie's outer edge never shows.
            const float radius = 2 * (std::fabs(size.width) + std::fabs(size.height));
            p_.clipPie(Vec2(mid.x * size.width, mid.y * size.height), radius, f, pt->isReverseDirection());
        }
        // Drawn at full size; the clip above cuts it down to the shown part.
        p_.picture(size, color, alpha, sprite ? sprite->getDisplayedFrameName() : std::string(),
                   !sprite || !sprite->getSpriteFrame());
        p_.restore();
    }

    void clipChildren(const Node* n) {
        if (auto clip = dynamic_cast<const ClipNode*>(n)) {
            p_.clipRect(clip->getClipRect(), clip->isInverted());
        } else if (auto view = dynamic_cast<const ScrollView*>(n)) {
            if (view->isClippingToBounds()) p_.clipRect(Rect(Vec2(), view->getViewSize()), false);
        }
    }

    void markState(const MenuItem* item) {
        const Rect box(Vec2(), item->getContentSize());
        // Disabled takes precedence, so an item that is also selected gets only the veil and the
        // dashed edge.
        if (!item->isEnabled()) {
            p_.fillRect(box, SnapshotPainter::ink(Snapshot::kDisabledVeil, Snapshot::kDisabledVeilAlpha));
            p_.strokeRect(box, SnapshotPainter::ink(Snapshot::kDisabledVeil, 1), 1, true);
        } else if (item->isSelected()) {
            p_.strokeRect(box, SnapshotPainter::ink(Snapshot::kSelectedFrame, 1), 3, false);
        }
    }

    SnapshotPainter p_;
};

}  // namespace

bool Snapshot::writePng(const Node* root, const std::string& path) {
    if (path.empty()) return false;
    // Without a current scene root stays null, draw() returns at once and the file holds only the
    // background.
    if (!root) root = Stage::instance().getCurrentScene();
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight), cairo_surface_destroy);
    // Cairo reports a failed creation through an error surface, not a null pointer, so the status
    // is what tells.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return false;
    {
        // The inner scope destroys the context before the surface is flushed and written.
        std::unique_ptr<cairo_t, void (*)(cairo_t*)> cr(cairo_create(surface.get()), cairo_destroy);
        cairo_set_source_rgb(cr.get(), kBackground.r / 255.0, kBackground.g / 255.0, kBackground.b / 255.0);
        cairo_paint(cr.get());
        Renderer(cr.get()).draw(root, 0);
    }
    cairo_surface_flush(surface.get());
    return cairo_surface_write_to_png(surface.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace lm

// fontconfig (under cairo's type) keeps its configuration until the process
// ends and never frees it; the leak checker of sanitizer builds is told so.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
