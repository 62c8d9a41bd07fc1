/*
 * Builds a short-lived chat bubble from a kind, a sender's name and a content string. init places
 * the node and hands the content to the builder for its kind, which hangs a background with the
 * label and the emoji or voice waves under the node and starts a timer through endAfter. That
 * timer fades the node and calls disposeAction, which removes it. The chat store hears of the
 * start at the close of init and of the end in disposeAction.
 */
#include "hall/components/WrcChatAction.h"

#include "app/VexoUtils.h"
#include "core/Settings.h"
#include "hall/logic/WrcChatDataMgr.h"
#include "hall/logic/WrcChatMsgItem.h"
#include "hall/logic/WrcGameLogic.h"
#include "lm/Actions.h"
#include "lm/Label.h"
#include "lm/NineSlice.h"
#include "lm/Stage.h"
#include "utils/EmojiMarker.h"
#include "utils/MyGuiUtils.h"

namespace {
const lm::Vec2 kBottomLeft(0, 0);
const lm::Vec2 kTopLeft(0, 1);
const lm::Vec2 kTopRight(1, 1);
const lm::Color3 kWhite(255, 255, 255);
const char kBgFrame[] = "game_play_talk_bg3a.png";
const lm::Rect kBgInsets(6, 6, 16, 20);
}  // namespace

WrcChatAction* WrcChatAction::create(int kind, const std::string& name, const std::string& content) {
    auto* a = new WrcChatAction();
    if (!a->init(kind, name, content)) {
        // The new object holds its own first reference, so a failed init has to release it here.
        // After autorelease the caller owns nothing and must add the bubble to a parent or retain
        // it.
        a->release();
        return nullptr;
    }
    a->autorelease();
    return a;
}

bool WrcChatAction::init(int kind, const std::string& name, const std::string& content) {
    // This is the class's own setName, which writes m_name. The sender's name must therefore be
    // assigned after it, and before initChatData, whose labels read m_name.
    setName("WrcChatAction");
    m_visible = lm::Stage::instance().getDisplaySize();
    setPosition(kX, m_visible.height / 2 + kAboveMiddle);
    setCascadeOpacityEnabled(true);
    m_chatType = kind;
    m_name = name;
    initChatData(content);
    if (WrcChatDataMgr* s = store()) s->setDeskChatStart();
    return true;
}

WrcChatDataMgr* WrcChatAction::store() {
    WrcGameLogic* logic = WrcGameLogic::peekInstance();
    return logic ? logic->getWrcChatDataPtr() : nullptr;
}

void WrcChatAction::initChatData(const std::string& content) {
    switch (m_chatType) {
        case WrcChatMsgItem::kText:
            initChatTxt(content);
            break;
        case WrcChatMsgItem::kEmoji:
            initChatEmoij(content);
            break;
        case WrcChatMsgItem::kVoice:
            initChatVoice(content);
            break;
        default:
            break;
    }
}

lm::Node* WrcChatAction::addBackground(const lm::Size& size, int tag) {
    lm::Node* bg = lm::NineSlice::create(kBgFrame, kBgInsets);
    if (bg)
        static_cast<lm::NineSlice*>(bg)->setPreferredSize(size);
    else
        bg = lm::Node::create();  // without its art the bubble keeps its place
    bg->setContentSize(size);
    // The fade runs on the outer node; opacity must cascade through the background too, or the
    // label, emoji and waves would stay opaque.
    bg->setCascadeOpacityEnabled(true);
    // Held by its top left corner, so a taller bubble grows downwards from the node's position.
    bg->setAnchorPoint(kTopLeft);
    bg->setPosition(0, 0);
    addChild(bg, 0, tag);
    return bg;
}

void WrcChatAction::addTail(lm::Node* bg) {
    MyGuiUtils::addImageWithFrameName(bg, "game_play_talk_bg3c.png", lm::Vec2(1, bg->getContentSize().height - 6),
                                      kTopRight, 1, kTagTail);
}

void WrcChatAction::endAfter(float seconds) {
    startAction(lm::act::sequence(
        {lm::act::delay(seconds), lm::act::fadeOut(kFadeSeconds), lm::act::call([this] { disposeAction(); })}));
}

void WrcChatAction::initChatTxt(const std::string& text) {
    addScale9TextLeft(text);
    endAfter(kShowSeconds);
}

void WrcChatAction::addScale9TextLeft(const std::string& text) {
    lm::Label* label = lm::Label::create(m_name + ":" + text, "Arial", 18);
    if (!label) return;
    // A height of 0 leaves the label free to grow in lines, so the size for the background is read
    // only after this step. A label of 120 x 22 gets a background of 130 x 32.
    if (label->getContentSize().width > kWrapWidth) {
        label->setDimensions(kWrapWidth, 0);
        m_imageTag = 1;
    }
    label->setColor(kWhite);
    label->setAnchorPoint(kBottomLeft);
    label->setPosition(8, 6);
    const lm::Size size = label->getContentSize();
    lm::Node* bg = addBackground(lm::Size(size.width + 10, size.height + 10), kTagBg);
    bg->addChild(label, 1, kTagLabel);
    addTail(bg);
}

void WrcChatAction::initChatEmoij(const std::string& content) {
    addEmoijText(content);
    endAfter(kShowSeconds);
}

void WrcChatAction::addEmoijText(const std::string& content) {
    std::string prefix, code;
    // Without a marker no bubble is drawn, but the timer in initChatEmoij still runs, so the store
    // is still told of the end.
    if (!EmojiMarker::find(content, prefix, code)) return;
    lm::Sprite* emoji = lm::Sprite::createWithFrameName(EmojiMarker::frameName(code));
    lm::Label* label = lm::Label::create(m_name + ":", "Arial", 18);
    if (!emoji || !label) return;
    const lm::Size own = emoji->getContentSize();
    // Scales to a height of 30 and skips a zero height, which would divide by zero. A 60 x 60
    // picture gets scale 0.5; beside a text 50 wide it starts at x 56, ends at 86, and the
    // background is 90 wide.
    if (own.height > 0) emoji->setScale(kEmojiHeight / own.height);
    const lm::Size shown(own.width * emoji->getScaleX(), own.height * emoji->getScaleY());
    const lm::Size text = label->getContentSize();
    lm::Node* bg = addBackground(lm::Size(shown.width + text.width + 10, shown.height + 8), kTagEmojiBg);
    label->setColor(kWhite);
    label->setAnchorPoint(kBottomLeft);
    label->setPosition(4, 4);
    bg->addChild(label, 1, kTagLabel);
    emoji->setAnchorPoint(kBottomLeft);
    emoji->setPosition(4 + text.width + 2, 4);
    bg->addChild(emoji, 1, kTagEmoji);
    addTail(bg);
}

void WrcChatAction::initChatVoice(const std::string& voice) {
    addVoiceTalkBubble();
    startAction(
        lm::act::forever(lm::act::sequence({lm::act::delay(kWaveSeconds), lm::act::call([this] { loadingRun(); })})));
    // The wave loop has no end of its own; this separate timer ends the bubble, whether or not the
    // clip is played.
    endAfter(kVoiceSeconds);
    if (Settings::getInstance()->getReceiveVoice()) {
        // A clip whose stamp is not digits only is neither saved nor played.
        VexoUtils* v = VexoUtils::getInstance();
        if (v->saveAudioData(voice)) v->playRecoderData(VexoUtils::getAudioTimeStamp(voice));
    }
}

void WrcChatAction::addVoiceTalkBubble() {
    lm::Node* bg = addBackground(lm::Size(100, 30), kTagBg);
    lm::Label* label = lm::Label::create(m_name + ":", "Arial", 18);
    float right = 4;
    if (label) {
        label->setColor(kWhite);
        label->setAnchorPoint(kBottomLeft);
        label->setPosition(4, 4);
        bg->addChild(label, 1, kTagLabel);
        right += label->getContentSize().width;
    }
    float waveWidth = 0;
    for (int i = 0; i < 3; ++i) {
        lm::Sprite* wave = MyGuiUtils::spriteOr("game_chat_vioce_0" + std::to_string(i + 1) + ".png", lm::Size(20, 20));
        wave->setFlippedX(true);
        wave->setAnchorPoint(kBottomLeft);
        wave->setPosition(right + 2, 4);
        bg->addChild(wave, 1, kTagWave + i);
        if (i == 0) waveWidth = wave->getContentSize().width;
    }
    // The three waves share one place, so one width is enough. With a wave of 20 and a name of 50,
    // right is 54, the wave spans 56 to 76 and the bubble is 80 wide.
    const lm::Size size(waveWidth + (right - 4) + 10, 30);
    if (auto* nine = dynamic_cast<lm::NineSlice*>(bg)) nine->setPreferredSize(size);
    bg->setContentSize(size);
    addTail(bg);
}

void WrcChatAction::loadingRun() {
    lm::Node* bg = getChildByTag(kTagBg);
    if (!bg) return;
    for (int i = 0; i < 3; ++i)
        if (lm::Node* wave = bg->getChildByTag(kTagWave + i)) wave->setVisible(i == m_curPlayingIndx);
    // Advancing after the display gives the order 0, 1, 2, 0; one round takes 0.75 s.
    m_curPlayingIndx = (m_curPlayingIndx + 1) % 3;
}

void WrcChatAction::disposeAction() {
    if (WrcChatDataMgr* s = store()) s->setDeskChatOver();
    // Kept last, because removal may drop the last reference to this object.
    removeFromParent();
}
