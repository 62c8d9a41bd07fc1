/*
 * Builds the labels, sprites, clipped nodes, menus and tables that screens are put together from.
 * Most builders create a node, return null when that fails, and pass it to place(), which anchors,
 * positions and attaches it. Button builders put a single item in a menu that sits at the parent's
 * origin, so the item carries the position and anchor asked for. Nothing is remembered between
 * calls. A builder that ends in place() also works without a parent and then returns a detached
 * node for the caller to attach.
 */
#include "utils/MyGuiUtils.h"

#include "lm/AtlasLabel.h"
#include "lm/BitmapLabel.h"
#include "lm/ClipNode.h"
#include "lm/FrameCache.h"
#include "lm/ImageFile.h"
#include "lm/ImageFrame.h"
#include "lm/Menu.h"
#include "lm/NineSlice.h"
#include "lm/Sprite.h"
#include "lm/SpriteItem.h"
#include "lm/TableView.h"
#include "lm/Touch.h"
#include "lm/TouchListener.h"
#include "utils/MyMenu.h"

namespace {

const lm::Vec2 kMiddle(0.5f, 0.5f);

// The middle in the node's own coordinates, which is where a child with a centred anchor has to
// stand.
lm::Vec2 centreOf(const lm::Node* n) { return lm::Vec2(n->getContentSize().width / 2, n->getContentSize().height / 2); }

// The shared item of the button builders. A null normal picture gives null before anything is
// created; the selected picture is passed on as it is, null included. Position and anchor go on
// the item because the menu around it is placed at (0, 0).
lm::SpriteItem* oneItem(lm::Node* normal, lm::Node* selected, lm::MenuItem::Callback callback, const lm::Vec2& pos,
                        const lm::Vec2& anchor, int tag) {
    if (!normal) return nullptr;
    lm::SpriteItem* item = lm::SpriteItem::create(normal, selected, nullptr, std::move(callback));
    if (!item) return nullptr;
    item->setAnchorPoint(anchor);
    item->setPosition(pos);
    item->setTag(tag);
    return item;
}

}  // namespace

// The node must not be null. Without a parent there is no addChild to hand the tag to, so it is
// set directly and z is dropped; the caller gives the z when it attaches the node.
void MyGuiUtils::place(lm::Node* parent, lm::Node* node, const lm::Vec2& pos, const lm::Vec2& anchor, int z, int tag) {
    node->setAnchorPoint(anchor);
    node->setPosition(pos);
    if (parent)
        parent->addChild(node, z, tag);
    else
        node->setTag(tag);
}

// A missing frame gives a blank sprite of the fallback size, so layouts that read the content size
// still work. It carries the name of the missing frame, which lets it be recognised in the node
// tree.
lm::Sprite* MyGuiUtils::spriteOr(const std::string& frameName, const lm::Size& fallback) {
    if (lm::Sprite* s = lm::Sprite::createWithFrameName(frameName)) return s;
    lm::Sprite* s = lm::Sprite::create();
    if (s) {
        s->setContentSize(fallback);
        s->setName(frameName);
    }
    return s;
}

lm::Sprite* MyGuiUtils::addSpriteOr(lm::Node* parent, const std::string& frameName, const lm::Vec2& pos,
                                    const lm::Vec2& anchor, int z, int tag, const lm::Size& fallback) {
    lm::Sprite* s = spriteOr(frameName, fallback);
    if (s) place(parent, s, pos, anchor, z, tag);
    return s;
}

// Unlike addSpriteOr, a missing frame adds nothing and gives null, so callers have to check the
// result.
lm::Sprite* MyGuiUtils::addImageWithFrameName(lm::Node* parent, const std::string& frameName, const lm::Vec2& pos,
                                              const lm::Vec2& anchor, int z, int tag) {
    lm::Sprite* s = lm::Sprite::createWithFrameName(frameName);
    if (s) place(parent, s, pos, anchor, z, tag);
    return s;
}

lm::NineSlice* MyGuiUtils::add9ImageWithFrameName(lm::Node* parent, const std::string& frameName, const lm::Rect& rect,
                                                  const lm::Rect& capInsets, const lm::Vec2& anchor, int z, int tag) {
    lm::NineSlice* n = lm::NineSlice::create(frameName, capInsets);
    if (!n) return nullptr;
    // The rect is not a plain lower-left box: its size stretches the slice, and its origin is the
    // point where the anchor lands. With anchor (0.5, 0.5) the origin is the centre.
    n->setPreferredSize(rect.size);
    place(parent, n, rect.origin, anchor, z, tag);
    return n;
}

// Makes a symmetric background from a picture of its left half: the second sprite is the same
// frame mirrored. Both stand in a box of double width, and it is the box that is anchored and
// returned. A half of 100 x 40 gives a box of 200 x 40, with the left half from 1 to 101 and the
// right from 100 to 200.
lm::Node* MyGuiUtils::addHalfImageBg(lm::Node* parent, const std::string& frameName, const lm::Vec2& pos,
                                     const lm::Vec2& anchor, int z, int tag) {
    lm::Sprite* left = lm::Sprite::createWithFrameName(frameName);
    lm::Sprite* right = lm::Sprite::createWithFrameName(frameName);
    if (!left || !right) return nullptr;
    const lm::Size half = left->getContentSize();
    lm::Node* box = lm::Node::create();
    box->setContentSize(lm::Size(half.width * 2, half.height));
    left->setAnchorPoint(lm::Vec2(1, 0));
    left->setPosition(half.width + 1, 0);  // one point of overlap hides the seam
    right->setAnchorPoint(lm::Vec2(0, 0));
    right->setPosition(half.width, 0);
    right->setFlippedX(true);
    box->addChild(left, 0);
    box->addChild(right, 0);
    place(parent, box, pos, anchor, z, tag);
    return box;
}

lm::Sprite* MyGuiUtils::addContryImage(lm::Node* parent, const std::string& countryId, const lm::Vec2& pos,
                                       const lm::Vec2& anchor, int z, int tag) {
    lm::Sprite* s = countryId.empty() ? nullptr : lm::Sprite::createWithFrameName("dravo_contry_" + countryId + ".png");
    // Reached for an empty id as well as for a country without a loaded frame; the result is null
    // when the default is not loaded either.
    if (!s) s = lm::Sprite::createWithFrameName("dravo_contry_default.png");
    if (s) place(parent, s, pos, anchor, z, tag);
    return s;
}

lm::Label* MyGuiUtils::addLabel(lm::Node* parent, const lm::Vec2& pos, const std::string& text, float fontSize,
                                const lm::Color3& color, const lm::Vec2& anchor, int tag, int z) {
    lm::Label* l = lm::Label::create(text, kDefaultFont, fontSize);
    if (!l) return nullptr;
    l->setColor(color);
    place(parent, l, pos, anchor, z, tag);
    return l;
}

lm::Label* MyGuiUtils::addDimensionsLabel(lm::Node* parent, const lm::Vec2& pos, const lm::Size& box,
                                          const std::string& text, float fontSize, const lm::Color3& color,
                                          const lm::Vec2& anchor, lm::TextHAlign hAlign, lm::TextVAlign vAlign,
                                          int tag) {
    lm::Label* l = lm::Label::create(text, kDefaultFont, fontSize, box, hAlign, vAlign);
    if (!l) return nullptr;
    l->setColor(color);
    place(parent, l, pos, anchor, 0, tag);
    return l;
}

// Shows one line of text through a window of the area's size. The anchor aligns the text inside
// the window, while the window itself stands with its lower left corner at the area's origin:
// anchor (0, 0.5) in a 200 x 30 area puts the label's left middle at (0, 15).
lm::ClipNode* MyGuiUtils::addCliperLabel(lm::Node* parent, const std::string& text, const std::string& font,
                                         float fontSize, const lm::Color3& color, const lm::Rect& area,
                                         const lm::Vec2& anchor, int z, int tag) {
    // The clipping rect is in the node's own coordinates, so it starts at zero; the area's origin
    // is applied once, by place().
    lm::ClipNode* clip = lm::ClipNode::createWithRect(lm::Rect(lm::Vec2(0, 0), area.size));
    lm::Label* l = lm::Label::create(text, font.empty() ? kDefaultFont : font, fontSize);
    if (!clip || !l) return nullptr;
    clip->setContentSize(area.size);
    l->setColor(color);
    l->setAnchorPoint(anchor);
    l->setPosition(anchor.x * area.size.width, anchor.y * area.size.height);
    // Label and clipping node carry the same tag, so the tag that finds the window in the parent
    // also finds the label inside it.
    clip->addChild(l, 0, tag);
    place(parent, clip, area.origin, lm::Vec2(0, 0), z, tag);
    return clip;
}

// Clips the content to the stencil's shape, or creates the clipping node without one when the
// stencil is null. The content keeps its own anchor and is moved to the node's origin, so any
// position set on it before is lost; pos and anchor apply to the clipping node.
lm::ClipNode* MyGuiUtils::addCliperSprite(lm::Node* parent, lm::Node* content, lm::Node* stencil, const lm::Vec2& pos,
                                          const lm::Vec2& anchor, int tag, int z) {
    if (!content) return nullptr;
    lm::ClipNode* clip = stencil ? lm::ClipNode::create(stencil) : lm::ClipNode::create();
    if (!clip) return nullptr;
    clip->setInverted(false);
    clip->setAlphaThreshold(0);
    content->setPosition(0, 0);
    clip->addChild(content, 0, tag);
    place(parent, clip, pos, anchor, z, tag);
    return clip;
}

lm::BitmapLabel* MyGuiUtils::addLabelBMFont(lm::Node* parent, const std::string& text, const std::string& fntFile,
                                            const lm::Vec2& pos, const lm::Vec2& anchor, int z, int tag) {
    lm::BitmapLabel* l = lm::BitmapLabel::create(text, fntFile);
    if (l) place(parent, l, pos, anchor, z, tag);
    return l;
}

lm::AtlasLabel* MyGuiUtils::addLabelAtlas(lm::Node* parent, const std::string& text, const std::string& charMap,
                                          float itemWidth, float itemHeight, int startChar, const lm::Vec2& pos,
                                          const lm::Vec2& anchor, int z, int tag) {
    lm::AtlasLabel* l = lm::AtlasLabel::create(text, charMap, itemWidth, itemHeight, startChar);
    if (l) place(parent, l, pos, anchor, z, tag);
    return l;
}

// The item and the menu get the same tag, so the button can be fetched in two steps with one
// number. The menu stays at (0, 0), which makes pos a point in the parent's coordinates.
lm::Menu* MyGuiUtils::addMenu(lm::Node* parent, const lm::Vec2& pos, lm::Node* normal, lm::Node* selected,
                              lm::MenuItem::Callback callback, int tag, const lm::Vec2& anchor, int z) {
    lm::SpriteItem* item = oneItem(normal, selected, std::move(callback), pos, anchor, tag);
    lm::Menu* menu = item ? lm::Menu::create({item}) : nullptr;
    if (menu) place(parent, menu, lm::Vec2(0, 0), lm::Vec2(0, 0), z, tag);
    return menu;
}

// Anchors the cross by its own top right corner, 8 points left of and 6 below the panel's corner.
// A 420 x 380 panel centred at (400, 240) has its corner at (610, 430) and the cross at (602,
// 424). A missing normal picture becomes a blank 50 x 50 sprite, so the button still exists.
lm::Menu* MyGuiUtils::addCloseCross(lm::Node* parent, const lm::Vec2& panelCentre, const lm::Size& panelSize,
                                    lm::MenuItem::Callback callback, int tag, int z) {
    return addMenu(parent, lm::Vec2(panelCentre.x + panelSize.width / 2 - 8, panelCentre.y + panelSize.height / 2 - 6),
                   spriteOr("dialog_close_1.png", lm::Size(50, 50)),
                   lm::Sprite::createWithFrameName("dialog_close_2.png"), std::move(callback), tag, lm::Vec2(1, 1), z);
}

// Returns a bare item with no menu and no tag; the caller has to put it in a menu. The normal
// frame is required, and the other two may be missing, in which case null is passed for them.
lm::MenuItem* MyGuiUtils::addMenuItemSprite(const std::string& normalFrame, const std::string& pressedFrame,
                                            const std::string& disabledFrame, const lm::Vec2& anchor,
                                            const lm::Vec2& pos, lm::MenuItem::Callback callback) {
    lm::Sprite* normal = lm::Sprite::createWithFrameName(normalFrame);
    if (!normal) return nullptr;
    lm::SpriteItem* item = lm::SpriteItem::create(normal, lm::Sprite::createWithFrameName(pressedFrame),
                                                  lm::Sprite::createWithFrameName(disabledFrame), std::move(callback));
    if (!item) return nullptr;
    item->setAnchorPoint(anchor);
    item->setPosition(pos);
    return item;
}

MyMenu* MyGuiUtils::addMyMenu(lm::Node* parent, const lm::Vec2& pos, lm::Node* normal, lm::Node* pressed,
                              lm::MenuItem::Callback callback, int tag, const lm::Vec2& anchor, int z, bool limited,
                              lm::Node* limitNode) {
    lm::SpriteItem* item = oneItem(normal, pressed, std::move(callback), pos, anchor, tag);
    MyMenu* menu = item ? MyMenu::create({item}) : nullptr;
    if (!menu) return nullptr;
    // The limit node is handed over even when limited is false, together with that flag, and
    // before the menu joins the parent.
    menu->setLimitNode(limitNode, limited);
    place(parent, menu, lm::Vec2(0, 0), lm::Vec2(0, 0), z, tag);
    return menu;
}

// A button without a picture: the item has no size of its own, so the rect's size gives it one. As
// with the nine-slice, the rect's origin is where the anchor lands.
lm::Menu* MyGuiUtils::addNullMenu(lm::Node* parent, const lm::Rect& rect, lm::MenuItem::Callback callback,
                                  const lm::Vec2& anchor, int z, int tag) {
    lm::MenuItem* item = lm::MenuItem::create(std::move(callback));
    if (!item) return nullptr;
    item->setContentSize(rect.size);
    item->setAnchorPoint(anchor);
    item->setPosition(rect.origin);
    item->setTag(tag);
    lm::Menu* menu = lm::Menu::create({item});
    if (menu) place(parent, menu, lm::Vec2(0, 0), lm::Vec2(0, 0), z, tag);
    return menu;
}

lm::Menu* MyGuiUtils::addSpriteMenu(lm::Node* parent, lm::Node* normal, lm::Node* selected, const lm::Vec2& pos,
                                    const lm::Vec2& anchor, lm::MenuItem::Callback callback, lm::Node* overlay, int z,
                                    int tag) {
    lm::SpriteItem* item = oneItem(normal, selected, std::move(callback), pos, anchor, tag);
    if (!item) return nullptr;
    // The overlay becomes a child of the item, above its pictures, and so moves with it. It is
    // centred by the item's content size, which is why the item is created first.
    if (overlay) {
        overlay->setAnchorPoint(kMiddle);
        overlay->setPosition(centreOf(item));
        item->addChild(overlay, 1);
    }
    lm::Menu* menu = lm::Menu::create({item});
    if (menu) place(parent, menu, lm::Vec2(0, 0), lm::Vec2(0, 0), z, tag);
    return menu;
}

lm::Menu* MyGuiUtils::addTextMenu(lm::Node* parent, lm::Node* normal, lm::Node* selected, const lm::Vec2& anchor,
                                  const lm::Vec2& pos, lm::MenuItem::Callback callback, const std::string& text,
                                  float fontSize, int tag, bool enabled) {
    lm::SpriteItem* item = oneItem(normal, selected, std::move(callback), pos, anchor, tag);
    if (!item) return nullptr;
    lm::Label* caption = lm::Label::create(text, kDefaultFont, fontSize);
    if (caption) {
        caption->setAnchorPoint(kMiddle);
        caption->setPosition(centreOf(item));
        item->addChild(caption, 1);
    }
    // A disabled button is dimmed as well as switched off, so the player sees the state: item,
    // normal picture and caption each get the lower opacity.
    if (!enabled) {
        item->setEnabled(false);
        item->setCascadeOpacityEnabled(true);
        item->setOpacity(100);
        if (normal) normal->setOpacity(100);
        if (caption) caption->setOpacity(100);
    }
    lm::Menu* menu = lm::Menu::create({item});
    // The menu has a fixed z-order of 1 here, as the method takes none.
    if (menu) place(parent, menu, lm::Vec2(0, 0), lm::Vec2(0, 0), 1, tag);
    return menu;
}

// The picture counterpart of addTextMenu, with no item and no callback. The caller's sprite is
// changed in place and returned, so one sprite cannot serve two calls. A caption that cannot be
// created leaves the sprite without text.
lm::Node* MyGuiUtils::addTextSprite(lm::Node* parent, lm::Node* sprite, const lm::Vec2& anchor, const lm::Vec2& pos,
                                    const std::string& text, float fontSize, int z, int tag, bool enabled) {
    if (!sprite) return nullptr;
    lm::Label* caption = lm::Label::create(text, kDefaultFont, fontSize);
    if (caption) {
        caption->setAnchorPoint(kMiddle);
        caption->setPosition(centreOf(sprite));
        sprite->addChild(caption, 1);
    }
    if (!enabled) {
        sprite->setOpacity(100);
        if (caption) caption->setOpacity(100);
    }
    place(parent, sprite, pos, anchor, z, tag);
    return sprite;
}

// Cuts UTF-8 text to at most n characters without splitting one. Bytes of the form 10xxxxxx
// continue a character and are not counted; the cut falls just before the lead byte of character n
// + 1. For "aéb" and n = 2 that is the b at byte 3, so "aé" is returned. A negative n counts as 0
// and gives an empty string, and shorter text comes back whole.
std::string MyGuiUtils::getStringByLength(const std::string& text, int n) {
    if (n < 0) n = 0;
    int chars = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if ((c & 0xC0) != 0x80) {  // a lead byte starts a character
            if (chars == n) return text.substr(0, i);
            ++chars;
        }
    }
    return text;
}

lm::ImageFrame* MyGuiUtils::getTextureFromPath(const std::string& path) {
    lm::Size size;
    // The size is read first because the frame needs a rect over the whole picture; an unreadable
    // file ends here with null.
    if (!lm::ImageFile::readSize(path, size)) return nullptr;
    return lm::ImageFrame::create(path, lm::Rect(lm::Vec2(0, 0), size));
}

// Adds an empty node whose sole job is to carry the touch listener, so removing the returned node
// is the way to end the watch. The parent must not be null. Both callbacks are copied into the
// listener and must be callable, as calling an empty std::function throws.
lm::Node* MyGuiUtils::addDragWatcher(lm::Node* parent, std::function<void(const lm::Touch&)> began,
                                     std::function<void(const lm::Touch&)> moved) {
    lm::Node* watcher = lm::Node::create();
    lm::TouchListener* drag = lm::TouchListener::create();
    drag->onBegan = [began](const lm::Touch& t) {
        began(t);
        return true;
    };
    drag->onMoved = [moved](const lm::Touch& t) { moved(t); };
    watcher->addTouchListener(drag);
    parent->addChild(watcher, 1000);
    return watcher;
}

// Puts a vertical table between two border pictures, the lower one being the upper one flipped.
// The table's height follows from where the borders stand and how tall the upper one really is, so
// borderSize matters just when the frame is missing.
lm::TableView* MyGuiUtils::addBorderedTable(lm::Node* parent, lm::TableSource* source, lm::TableWatcher* watcher,
                                            float x, float lowerY, float upperY, const lm::Size& borderSize,
                                            float width, int z, int tag) {
    if (!parent) return nullptr;
    lm::Sprite* upper = addSpriteOr(parent, "tableview_by.png", lm::Vec2(x, upperY), lm::Vec2(0, 0), 1, -1, borderSize);
    lm::Sprite* lower = addSpriteOr(parent, "tableview_by.png", lm::Vec2(x, lowerY), lm::Vec2(0, 0), 1, -1, borderSize);
    lower->setFlippedY(true);
    // Leaves the table one point inside the outer edge of each border. With lowerY 100, upperY 400
    // and a border 20 high, the height is 318 and the table runs from 101 to 419, within 100 to
    // 420.
    const float height = upper->getPositionY() - lower->getPositionY() + upper->getContentSize().height - 2;
    lm::TableView* table = lm::TableView::create(source, lm::Size(width, height));
    table->setDelegate(watcher);
    table->setDirection(lm::ScrollView::Direction::Vertical);
    table->setVerticalFillOrder(lm::TableView::FillOrder::TopDown);
    table->setAnchorPoint(lm::Vec2(0, 0));
    table->setPosition(lower->getPositionX(), lower->getPositionY() + 1);
    parent->addChild(table, z, tag);
    return table;
}

// The walk starts at the parent, so a node is not its own ancestor; a null on either side gives
// false.
bool MyGuiUtils::hasAncestor(const lm::Node* node, const lm::Node* ancestor) {
    if (!node || !ancestor) return false;
    for (const lm::Node* n = node->getParent(); n; n = n->getParent())
        if (n == ancestor) return true;
    return false;
}
