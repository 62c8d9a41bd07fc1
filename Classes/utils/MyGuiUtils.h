#pragma once

#include <functional>
#include <string>

#include "lm/Geometry.h"
#include "lm/Label.h"
#include "lm/MenuItem.h"

namespace lm {
class Touch;
}

namespace lm {
class AtlasLabel;
class BitmapLabel;
class ClipNode;
class Menu;
class NineSlice;
class Node;
class Sprite;
class ImageFrame;
class TableSource;
class TableView;
class TableWatcher;
}  // namespace lm
class MyMenu;

// Helpers that build the labels, pictures and one-item menus of the screens and add
// them to a parent (when one is given) with the given anchor, z-order and tag.
class MyGuiUtils {
public:
    static constexpr const char* kDefaultFont = "Arial";

    // A sprite of a cached frame; null when the frame is missing.
    static lm::Sprite* addImageWithFrameName(lm::Node* parent, const std::string& frameName, const lm::Vec2& pos,
                                             const lm::Vec2& anchor, int z, int tag);
    // A nine-slice picture sized and placed by the rectangle.
    static lm::NineSlice* add9ImageWithFrameName(lm::Node* parent, const std::string& frameName, const lm::Rect& rect,
                                                 const lm::Rect& capInsets, const lm::Vec2& anchor, int z, int tag);
    // One image and its mirror side by side (1 point overlap) in a container twice as wide.
    static lm::Node* addHalfImageBg(lm::Node* parent, const std::string& frameName, const lm::Vec2& pos,
                                    const lm::Vec2& anchor, int z, int tag);
    // The flag "dravo_contry_<id>.png", or "dravo_contry_default.png" when there is none.
    static lm::Sprite* addContryImage(lm::Node* parent, const std::string& countryId, const lm::Vec2& pos,
                                      const lm::Vec2& anchor, int z, int tag);

    static lm::Label* addLabel(lm::Node* parent, const lm::Vec2& pos, const std::string& text, float fontSize,
                               const lm::Color3& color, const lm::Vec2& anchor, int tag, int z);
    static lm::Label* addDimensionsLabel(lm::Node* parent, const lm::Vec2& pos, const lm::Size& box,
                                         const std::string& text, float fontSize, const lm::Color3& color,
                                         const lm::Vec2& anchor, lm::TextHAlign hAlign, lm::TextVAlign vAlign, int tag);
    // A label clipped to the area (in the parent's space); returns the clipping node.
    static lm::ClipNode* addCliperLabel(lm::Node* parent, const std::string& text, const std::string& font,
                                        float fontSize, const lm::Color3& color, const lm::Rect& area,
                                        const lm::Vec2& anchor, int z, int tag);
    // A clipping node (not inverted, alpha threshold 0) holding content (tagged) at its origin.
    static lm::ClipNode* addCliperSprite(lm::Node* parent, lm::Node* content, lm::Node* stencil, const lm::Vec2& pos,
                                         const lm::Vec2& anchor, int tag, int z);
    static lm::BitmapLabel* addLabelBMFont(lm::Node* parent, const std::string& text, const std::string& fntFile,
                                           const lm::Vec2& pos, const lm::Vec2& anchor, int z, int tag);
    static lm::AtlasLabel* addLabelAtlas(lm::Node* parent, const std::string& text, const std::string& charMap,
                                         float itemWidth, float itemHeight, int startChar, const lm::Vec2& pos,
                                         const lm::Vec2& anchor, int z, int tag);

    // A one-item menu (item tagged, placed and anchored; the menu at the origin).
    static lm::Menu* addMenu(lm::Node* parent, const lm::Vec2& pos, lm::Node* normal, lm::Node* selected,
                             lm::MenuItem::Callback callback, int tag, const lm::Vec2& anchor, int z);
    // The dialogs' close cross ("dialog_close_1.png" / "_2", tagged) anchored top right, just
    // inside the top right corner of a panel of that centre and size.
    static lm::Menu* addCloseCross(lm::Node* parent, const lm::Vec2& panelCentre, const lm::Size& panelSize,
                                   lm::MenuItem::Callback callback, int tag, int z);
    static lm::MenuItem* addMenuItemSprite(const std::string& normalFrame, const std::string& pressedFrame,
                                           const std::string& disabledFrame, const lm::Vec2& anchor,
                                           const lm::Vec2& pos, lm::MenuItem::Callback callback);
    // As addMenu, in a MyMenu limited to the limit node.
    static MyMenu* addMyMenu(lm::Node* parent, const lm::Vec2& pos, lm::Node* normal, lm::Node* pressed,
                             lm::MenuItem::Callback callback, int tag, const lm::Vec2& anchor, int z, bool limited,
                             lm::Node* limitNode);
    // An invisible touch area of the rectangle's size.
    static lm::Menu* addNullMenu(lm::Node* parent, const lm::Rect& rect, lm::MenuItem::Callback callback,
                                 const lm::Vec2& anchor, int z, int tag);
    // A one-item menu with an overlay sprite centred on the item.
    static lm::Menu* addSpriteMenu(lm::Node* parent, lm::Node* normal, lm::Node* selected, const lm::Vec2& pos,
                                   const lm::Vec2& anchor, lm::MenuItem::Callback callback, lm::Node* overlay, int z,
                                   int tag);
    // A one-item menu with a centred caption, at z-order 1; disabled draws at opacity 100.
    static lm::Menu* addTextMenu(lm::Node* parent, lm::Node* normal, lm::Node* selected, const lm::Vec2& anchor,
                                 const lm::Vec2& pos, lm::MenuItem::Callback callback, const std::string& text,
                                 float fontSize, int tag, bool enabled);
    // A sprite with a centred caption; disabled draws at opacity 100.
    static lm::Node* addTextSprite(lm::Node* parent, lm::Node* sprite, const lm::Vec2& anchor, const lm::Vec2& pos,
                                   const std::string& text, float fontSize, int z, int tag, bool enabled);

    // A vertical top-down table between two borders "tableview_by.png" (the lower one flipped)
    // anchored bottom-left at (x, upperY) and (x, lowerY), each of borderSize when the picture is
    // missing: from just above the lower one to the top of the upper one, less 2. Added to the
    // parent under z and tag; the caller reloads it.
    static lm::TableView* addBorderedTable(lm::Node* parent, lm::TableSource* source, lm::TableWatcher* watcher,
                                           float x, float lowerY, float upperY, const lm::Size& borderSize, float width,
                                           int z, int tag);

    // The first n UTF-8 characters of text when it is longer, else the text itself.
    // Menus take their touches first, so a panel with buttons sees no drag that starts on one: a
    // watcher node above them (z 1000 on `parent`) claims every touch without swallowing it and
    // hands its start and its moves to the panel.
    static lm::Node* addDragWatcher(lm::Node* parent, std::function<void(const lm::Touch&)> began,
                                    std::function<void(const lm::Touch&)> moved);
    static std::string getStringByLength(const std::string& text, int n);
    // The whole picture of an image file as a frame; null when it cannot be read.
    static lm::ImageFrame* getTextureFromPath(const std::string& path);

    // A sprite of the frame, or an empty sprite of the fallback size when the frame is
    // missing (so a button without its art still has a place and can be pressed).
    static lm::Sprite* spriteOr(const std::string& frameName, const lm::Size& fallback);
    // spriteOr placed and added to the parent.
    static lm::Sprite* addSpriteOr(lm::Node* parent, const std::string& frameName, const lm::Vec2& pos,
                                   const lm::Vec2& anchor, int z, int tag, const lm::Size& fallback);

    // Whether ancestor is one of node's parents, found by comparing only: a node that may have
    // gone is never followed.
    static bool hasAncestor(const lm::Node* node, const lm::Node* ancestor);

private:
    static void place(lm::Node* parent, lm::Node* node, const lm::Vec2& pos, const lm::Vec2& anchor, int z, int tag);
};
