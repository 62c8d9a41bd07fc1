/*
 * Chooses a player's head from the face id, a cached picture or a default frame. A picture that
 * cannot be loaded or clipped falls through to the frame at the end of create().
 */
#include "utils/HeadPicture.h"

#include "lm/ClipNode.h"
#include "lm/ImageFrame.h"
#include "lm/Sprite.h"
#include "utils/MyGuiUtils.h"

namespace {

const lm::Size kFallback(60, 60);

void scaleTo(lm::Node* node, float width) {
    // A node without width keeps its scale, which avoids a division by zero.
    if (node && node->getContentSize().width > 0) node->setScale(width / node->getContentSize().width);
}

}  // namespace

std::string HeadPicture::frameName(int faceId, bool secondDefault) {
    // Face ids 1 to 6 give frames 0 to 5, so the two defaults are the pictures of faces 1 and 4.
    const int index = isBuiltIn(faceId) ? faceId - 1 : secondDefault ? 3 : 0;
    return "lobby_head_" + std::to_string(index) + ".png";
}

lm::Node* HeadPicture::create(int faceId, bool secondDefault, const std::string& picturePath, float width,
                              bool frameWidth) {
    if (!isBuiltIn(faceId) && !picturePath.empty()) {
        if (lm::ImageFrame* own = MyGuiUtils::getTextureFromPath(picturePath)) {
            lm::Sprite* picture = lm::Sprite::createWithFrame(own);
            lm::Sprite* stencil = MyGuiUtils::spriteOr(kStencil, kFallback);
            // Without frameWidth the stencil keeps its own size, while the picture inside is still
            // scaled to width.
            if (frameWidth) scaleTo(stencil, width);
            lm::ClipNode* clip = lm::ClipNode::create(stencil);
            if (picture && clip) {
                clip->setInverted(false);
                clip->setAlphaThreshold(0);
                scaleTo(picture, width);
                picture->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
                picture->setPosition(0, 0);
                clip->addChild(picture, 0, 1);
                return clip;
            }
        }
    }
    lm::Sprite* head = MyGuiUtils::spriteOr(frameName(faceId, secondDefault), kFallback);
    if (frameWidth) scaleTo(head, width);
    return head;
}
