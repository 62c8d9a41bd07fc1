/*
 * Puts the logged-in user's head picture, taken from UserData, inside a frame in a given row,
 * replacing what stood there under the same tag.
 */
#include "lobby/dialogs/UserHead.h"

#include "core/DravoConfig.h"
#include "lm/Node.h"
#include "lm/Sprite.h"
#include "state/UserData.h"
#include "utils/HeadPicture.h"
#include "utils/MyGuiUtils.h"

lm::Node* UserHead::add(lm::Node* row, const lm::Vec2& pos, const lm::Vec2& anchor, int tag, float headSize) {
    // Removed first, so a repeated call replaces the head and does not stack a second one under
    // the same tag.
    row->removeChildByTag(tag, true);
    lm::Node* frame = MyGuiUtils::addSpriteOr(row, "game_player_head1_bg.png", pos, anchor, 10, tag, lm::Size(70, 70));
    UserData* user = UserData::getInstance();
    lm::Node* head = HeadPicture::create(user->getSysFaceID(), user->getGender() == 1,
                                         DravoConfig::getLocalUserImagePath(static_cast<int>(user->getId())),
                                         headSize > 0 ? headSize : frame->getContentSize().width, true);
    // Without a head the empty frame is still returned, so the caller can go on placing things by
    // it.
    if (!head) return frame;
    head->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    head->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
    frame->addChild(head, 10, -1);
    return frame;
}
