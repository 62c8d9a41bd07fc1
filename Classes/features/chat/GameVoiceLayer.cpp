/*
 * Draws the overlay for a running voice recording and counts its seconds with a one-second tick on
 * the layer's own scheduler. The microphone and the seconds label are children of the background
 * sprite, and the tick finds them again by tag. At the limit the tick stops itself, has the owner
 * end the recording, swaps the two children for the limit picture and text, then asks the owner to
 * show its controls. The owner may be null; the count and the change of picture still run then.
 */
#include "features/chat/GameVoiceLayer.h"

#include "core/ResourceLoader.h"
#include "features/chat/VoiceOverlayOwner.h"
#include "lm/Label.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "lm/TouchListener.h"
#include "utils/MyGuiUtils.h"

namespace {
const char kTick[] = "voice_tick";
std::string secondsText(int n) {
    return std::to_string(n) + ResourceLoader::getInstance()->getStringByKey("chat_second");
}
}  // namespace

GameVoiceLayer* GameVoiceLayer::create() {
    auto* l = new GameVoiceLayer();
    if (!l->init()) {
        l->release();
        return nullptr;
    }
    l->autorelease();
    return l;
}

GameVoiceLayer::~GameVoiceLayer() { unschedule(kTick); }

bool GameVoiceLayer::init() {
    if (!lm::Layer::init()) return false;
    setName("GameVoiceLayer");
    lm::TouchListener* swallow = lm::TouchListener::create();
    // Claiming each touch, together with the swallow flag, keeps it from reaching the nodes below
    // while the overlay is up.
    swallow->onBegan = [](const lm::Touch&) { return true; };
    swallow->setSwallow(true);
    addTouchListener(swallow);
    m_screen = lm::Stage::instance().getDisplaySize();
    initBackgroundBg();
    return true;
}

void GameVoiceLayer::initBackgroundBg() {
    lm::Sprite* bg = MyGuiUtils::spriteOr("game_yuyin_bg.png", lm::Size(200, 200));
    bg->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    bg->setPosition(m_screen.width / 2, m_screen.height / 2 + 20);
    addChild(bg, 1, kTagBg);
    m_bgSize = bg->getContentSize();
    lm::Sprite* mic = MyGuiUtils::spriteOr("game_play_talk_mai.png", lm::Size(60, 90));
    mic->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    mic->setPosition(m_bgSize.width / 2, m_bgSize.height / 2);
    bg->addChild(mic, 2, kTagMic);
    lm::Label* seconds = lm::Label::create(secondsText(0), "Arial", 20);
    seconds->setAnchorPoint(lm::Vec2(0.5f, 0));
    seconds->setPosition(m_bgSize.width / 2, 18);
    bg->addChild(seconds, 1, kTagSeconds);
    schedule([this](float dt) { displaySpeakResult(dt); }, 1.0f, kTick);
}

void GameVoiceLayer::displaySpeakResult(float) {
    lm::Node* bg = getChildByTag(kTagBg);
    if (!bg) return;
    // The test comes before the count goes up: ticks 1 to 4 take m_count from 0 to 4 and show it,
    // and tick 5 finds 4 > 3 and ends the recording.
    if (m_count > kLastCount) {
        unscheduleAllCallbacks();
        if (m_parentLayer) m_parentLayer->recordeEnd();
        bg->removeChildByTag(kTagMic, true);
        bg->removeChildByTag(kTagSeconds, true);
        lm::Sprite* limit = MyGuiUtils::spriteOr("game_play_talk_th.png", lm::Size(60, 90));
        limit->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
        limit->setPosition(m_bgSize.width / 2, m_bgSize.height / 2);
        bg->addChild(limit, 3, kTagLimit);
        lm::Label* text =
            lm::Label::create(ResourceLoader::getInstance()->getStringByKey("chat_record_time_max"), "", 17);
        text->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
        text->setPosition(m_bgSize.width / 2, 18);
        bg->addChild(text, 0, kTagLimitText);
        if (m_parentLayer) m_parentLayer->displayTalkChatUI();
        return;
    }
    ++m_count;
    if (auto* label = dynamic_cast<lm::Label*>(bg->getChildByTag(kTagSeconds))) label->setString(secondsText(m_count));
}
