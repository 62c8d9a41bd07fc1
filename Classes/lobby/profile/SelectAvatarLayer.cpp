/*
 * Shows five built-in heads and a camera button, and keeps the choice in m_selected until OK is
 * pressed. Opening takes the stored face id as the first choice; a tap on a head changes
 * m_selected and showMarks moves the highlight. Only OK writes the id to UserData and then tells
 * the editor, so cancel needs no undoing. Face ids run one ahead of the picture index: 0 in the
 * loops is id 1.
 */
#include "lobby/profile/SelectAvatarLayer.h"

#include <string>

#include "app/VexoUtils.h"
#include "lm/Menu.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "lm/Touch.h"
#include "lobby/profile/EditProfileLayer.h"
#include "state/UserData.h"
#include "utils/MyGuiUtils.h"
#include "utils/SceneOverlay.h"

namespace {
const lm::Vec2 kCentre(0.5f, 0.5f);
const lm::Vec2 kMiddleBottom(0.5f, 0);
const lm::Vec2 kBottomLeft(0, 0);
const lm::Size kHeadSize(158, 158);
}  // namespace

SelectAvatarLayer* SelectAvatarLayer::create() {
    SelectAvatarLayer* layer = new SelectAvatarLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool SelectAvatarLayer::init() {
    if (!lm::Layer::init()) return false;
    setName("SelectAvatarLayer");
    SceneOverlay::swallowTouches(this);
    initSelAvatarLayer();
    return true;
}

void SelectAvatarLayer::initSelAvatarLayer() {
    // Read before the heads are drawn, since displaySelHead compares against it to show a mark. An
    // id outside 1 to 5 simply leaves the heads unmarked.
    m_selected = UserData::getInstance()->getSysFaceID();
    const lm::Size visible = lm::Stage::instance().getDisplaySize();
    const lm::Vec2 centre(visible.width / 2, visible.height / 2);
    lm::Node* body = MyGuiUtils::addHalfImageBg(this, "dialog_bg.png", centre, kCentre, 0, kTagBody);
    // The body must exist under kTagBody before the loop, because displaySelHead looks it up by
    // that tag and draws nothing without it.
    if (!body) body = MyGuiUtils::addSpriteOr(this, "", centre, kCentre, 0, kTagBody, lm::Size(772, 440));
    for (int k = 0; k < kHeads; ++k) displaySelHead(k);
    auto callback = [this](lm::Object* sender) { menuCallback(sender); };
    // The camera takes the free sixth place of the grid, to the right of the fifth head.
    MyGuiUtils::addMenu(body, lm::Vec2(600, 170), MyGuiUtils::spriteOr("lobby_head_5.png", lm::Size(120, 120)),
                        lm::Sprite::createWithFrameName("lobby_head_5.png"), callback, kTagCamera, kCentre, 0);
    const float w = body->getContentSize().width;
    MyGuiUtils::addSpriteMenu(body, MyGuiUtils::spriteOr("com_btn1_1.png", lm::Size(140, 56)),
                              lm::Sprite::createWithFrameName("com_btn1_2.png"), lm::Vec2(w / 2 - 100, 12),
                              kMiddleBottom, callback, lm::Sprite::createWithFrameName("com_text_yes.png"), 10, kTagOk);
    MyGuiUtils::addSpriteMenu(body, MyGuiUtils::spriteOr("com_btn8_1.png", lm::Size(140, 56)),
                              lm::Sprite::createWithFrameName("com_btn8_2.png"), lm::Vec2(w / 2 + 100, 12),
                              kMiddleBottom, callback, lm::Sprite::createWithFrameName("com_text_no.png"), 10,
                              kTagCancel);
}

void SelectAvatarLayer::displaySelHead(int k) {
    lm::Node* body = getChildByTag(kTagBody);
    if (!body) return;
    // Three heads in the upper row and two below: k = 0, 1, 2 give x = 200, 400, 600, and k = 3, 4
    // give 200, 400.
    const lm::Vec2 at = k < 3 ? lm::Vec2(200.0f + 200.0f * k, 345) : lm::Vec2(200.0f * k - 400.0f, 170);
    lm::Node* frame =
        MyGuiUtils::addSpriteOr(body, "game_player_head2_bg.png", at, kCentre, 10, kTagFrame0 + k, lm::Size(170, 170));
    const lm::Size f = frame->getContentSize();
    lm::Node* head =
        MyGuiUtils::addSpriteOr(frame, "lobby_head_" + std::to_string(k) + ".png", lm::Vec2(f.width / 2, f.height / 2),
                                kCentre, 20, kTagHead0 + k, kHeadSize);
    // The touch area has the fixed head size, whatever the size of the art. Its tag carries the
    // head's index back to menuCallback.
    MyGuiUtils::addNullMenu(
        head, lm::Rect(0, 0, kHeadSize.width, kHeadSize.height), [this](lm::Object* sender) { menuCallback(sender); },
        kBottomLeft, 0, kTagTouch0 + k);
    // The mark lies on the body and not on the frame, so showMarks can find it with one lookup. It
    // is made for each head and only shown or hidden later.
    lm::Node* mark =
        MyGuiUtils::addSpriteOr(body, "lobby_head_sel.png", at, kCentre, 20, kTagMark0 + k, lm::Size(170, 170));
    mark->setVisible(m_selected == k + 1);
}

void SelectAvatarLayer::showMarks() {
    lm::Node* body = getChildByTag(kTagBody);
    if (!body) return;
    for (int k = 0; k < kHeads; ++k)
        if (lm::Node* mark = body->getChildByTag(kTagMark0 + k)) mark->setVisible(m_selected == k + 1);
}

void SelectAvatarLayer::menuCallback(lm::Object* sender) {
    lm::Node* node = dynamic_cast<lm::Node*>(sender);
    if (!node || !getChildByTag(kTagBody)) return;
    const int tag = node->getTag();
    if (tag == kTagCamera) {
        // Closing removes this layer and may destroy it, so nothing after close touches a member;
        // the camera is opened through a singleton.
        close();
        VexoUtils::getInstance()->openNativeCamera();
    } else if (tag >= kTagTouch0 && tag < kTagTouch0 + kHeads) {
        // Tags start at 24 and ids at 1, so tag 26 gives 26 - 23 = 3, the id of lobby_head_2.png.
        m_selected = tag - (kTagTouch0 - 1);
        showMarks();
    } else if (tag == kTagOk) {
        // The stored id may have been none of these five when the picker opened. OK without a new
        // choice then closes and leaves it unchanged.
        if (m_selected >= 1 && m_selected <= kHeads) {
            UserData::getInstance()->setSysFaceID(m_selected);
            // The chosen face id: the editor draws that head.
            if (m_parent) m_parent->userHeadDisp(m_selected);
        }
        close();
    } else if (tag == kTagCancel) {
        close();
    }
}

void SelectAvatarLayer::close() { removeFromParentAndCleanup(true); }

bool SelectAvatarLayer::isTouchInside(const lm::Touch& touch) const {
    const lm::Node* parent = getParent();
    // The bounding box is in the parent's coordinates, so the touch is converted to them first;
    // without a parent the raw location is used.
    const lm::Vec2 p = parent ? parent->toLocal(touch.getLocation()) : touch.getLocation();
    return getBoundingBox().containsPoint(p);
}
