#pragma once

#include <string>

#include "lm/Geometry.h"
#include "lm/Sprite.h"

class WrcChatDataMgr;

// One desk bubble of the hall chat at the left of the desk: the sender's name and a text,
// an emoji or a voice sign, shown 3.5 s (voice 4 s), then faded out in 0.5 s; at its end
// the chat store shows the next waiting line. A voice bubble also plays the clip when the
// user takes voice.
class WrcChatAction : public lm::Sprite {
public:
    enum { kTagBg = 140, kTagLabel = 141, kTagEmojiBg = 142, kTagEmoji = 143, kTagWave = 130, kTagTail = 1 };
    static constexpr float kX = 68, kAboveMiddle = 84;
    static constexpr float kWrapWidth = 200, kEmojiHeight = 30;
    static constexpr float kShowSeconds = 3.5f, kVoiceSeconds = 4.0f, kFadeSeconds = 0.5f, kWaveSeconds = 0.25f;

    static WrcChatAction* create(int kind, const std::string& name, const std::string& content);
    bool init(int kind, const std::string& name, const std::string& content);
    const char* typeName() const override { return "WrcChatAction"; }

    virtual int getCurPlayingIndx() const { return m_curPlayingIndx; }
    virtual void setCurPlayingIndx(int v) { m_curPlayingIndx = v; }
    virtual int getBubbleType() const { return m_bubbleType; }
    virtual void setBubbleType(int v) { m_bubbleType = v; }
    virtual int getImageTag() const { return m_imageTag; }
    virtual void setImageTag(int v) { m_imageTag = v; }
    virtual int getChatType() const { return m_chatType; }
    virtual void setChatType(int v) { m_chatType = v; }
    virtual const std::string& getName() const { return m_name; }
    virtual void setName(const std::string& v) { m_name = v; }
    virtual lm::Sprite* getBaseSprite() const { return m_baseSprite; }
    virtual void setBaseSprite(lm::Sprite* s) { m_baseSprite = s; }

    void initChatData(const std::string& content);
    void initChatTxt(const std::string& text);
    void initChatEmoij(const std::string& content);
    void initChatVoice(const std::string& voice);
    // The end of the bubble: the store shows the next line, the bubble goes.
    void disposeAction();
    // Shows only the voice wave of curPlayingIndx and moves on to the next.
    void loadingRun();

protected:
    WrcChatAction() = default;

private:
    void addScale9TextLeft(const std::string& text);
    void addEmoijText(const std::string& content);
    void addVoiceTalkBubble();
    lm::Node* addBackground(const lm::Size& size, int tag);
    void addTail(lm::Node* bg);
    void endAfter(float seconds);
    static WrcChatDataMgr* store();

    int m_curPlayingIndx = 0;
    int m_bubbleType = 0;
    int m_imageTag = 0;
    int m_chatType = 0;
    std::string m_name;
    lm::Sprite* m_baseSprite = nullptr;
    lm::Size m_visible;
};
