/*
 * Turns a loudspeaker message into one node that a bar can place. text joins sender and content,
 * color picks the tint by message class, and build lays out flag, label and emoji from left to
 * right and sets the node's size to what it laid out. The bar calls the first two and passes their
 * results to build.
 */
#include "features/speaker/SpeakerLine.h"

#include "lm/Label.h"
#include "lm/Node.h"
#include "lm/Sprite.h"
#include "utils/EmojiMarker.h"
#include "utils/MyGuiUtils.h"

namespace {
const lm::Vec2 kMiddleLeft(0, 0.5f);
const lm::Vec2 kBottomLeft(0, 0);

lm::Sprite* scaledEmoji(const std::string& code) {
    lm::Sprite* emoji = lm::Sprite::createWithFrameName(EmojiMarker::frameName(code));
    if (!emoji) return nullptr;
    const float h = emoji->getContentSize().height;
    // Scales to a height of 30: a picture 60 high gets 0.5, so a width of 50 counts as 25 in the
    // layout. The test avoids dividing by zero.
    if (h > 0) emoji->setScale(SpeakerLine::kEmojiHeight / h);
    emoji->setAnchorPoint(kMiddleLeft);
    return emoji;
}
}  // namespace

lm::Node* SpeakerLine::build(const std::string& country, const std::string& text, float fontSize,
                             const lm::Color3& color, float maxWidth) {
    std::string prefix, code;
    // A code without its frame is no emoji: the text shows as it is.
    lm::Sprite* emoji = EmojiMarker::find(text, prefix, code) ? scaledEmoji(code) : nullptr;
    lm::Node* box = lm::Node::create();
    // Picture alone: no flag, no label and no gap. A user's line from text does not start with its
    // marker, since name and colon come before it.
    if (emoji && prefix.empty()) {
        const float ew = emoji->getContentSize().width * emoji->getScale();
        emoji->setPosition(0, kEmojiHeight / 2);
        box->addChild(emoji, 1);
        box->setContentSize(lm::Size(ew, kEmojiHeight));
        return box;
    }
    lm::Label* label = lm::Label::create(emoji ? prefix : text, MyGuiUtils::kDefaultFont, fontSize);
    label->setColor(color);
    // Only a line without an emoji is cut; the height stays that of the one-line label.
    if (!emoji && maxWidth > 0 && label->getContentSize().width > maxWidth)
        label->setDimensions(lm::Size(maxWidth, label->getContentSize().height));
    const lm::Size ls = label->getContentSize();
    lm::Sprite* flag = MyGuiUtils::addContryImage(box, country, lm::Vec2(0, ls.height / 2), kMiddleLeft, 1, -1);
    // A flag 20 wide puts the text at 22; without a flag it starts at 2.
    const float left = (flag ? flag->getContentSize().width : 0) + kGap;
    label->setAnchorPoint(kBottomLeft);
    label->setPosition(left, 0);
    box->addChild(label, 1);
    float width = left + ls.width;
    if (emoji) {
        emoji->setPosition(width, ls.height / 2);
        box->addChild(emoji, 1);
        width += emoji->getContentSize().width * emoji->getScale();
    }
    box->setContentSize(lm::Size(width, ls.height));
    return box;
}

std::string SpeakerLine::text(int msgClass, const std::string& sender, const std::string& content) {
    if (msgClass == 0) return content;
    // The three bytes are the full-width colon in UTF-8.
    return MyGuiUtils::getStringByLength(sender, kNameChars) + "\xEF\xBC\x9A" + content;
}

lm::Color3 SpeakerLine::color(int msgClass) {
    return msgClass == 0 ? lm::Color3(254, 235, 87) : lm::Color3(208, 194, 244);
}
