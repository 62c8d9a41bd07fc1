#pragma once

#include <string>

#include "lm/Geometry.h"
#include "lm/Sprite.h"

// A speech bubble beside a seat: a text bubble, or a voice bubble with moving dots that
// plays the received clip. Each bubble tells the table's chat records when it starts and
// when it ends, so that queued bubbles follow one another.
class CGamePlayerChat : public lm::Sprite {
public:
    static constexpr int kKindText = 1;
    static constexpr int kKindVoice = 2;
    enum Direction { kNone = -1, kDown = 0, kLeft = 1, kUp = 2, kRight = 3 };
    static constexpr int kTypeBase = 500;  // voice bubble type: 500 + direction
    static constexpr float kTextSeconds = 3.5f;
    static constexpr float kVoiceSeconds = 5.0f;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kDotSeconds = 0.25f;
    static constexpr float kWrapWidth = 200.f;
    static constexpr int kTagTail = 1;
    static constexpr int kTagBody = 2;

    static CGamePlayerChat* create(int kind, int view, const std::string& text, const lm::Vec2& anchor);
    // Where a view's bubble points at a table of that many seats.
    static Direction direction(int seats, int view);

    virtual int getBubbleType() const { return m_bubbleType; }
    virtual void setBubbleType(int v) { m_bubbleType = v; }
    virtual int getImageTag() const { return m_imageTag; }
    virtual void setImageTag(int v) { m_imageTag = v; }

    int getKind() const { return m_kind; }
    int getViewId() const { return m_view; }
    const std::string& getText() const { return m_text; }
    std::string getDisplayedText() const override { return m_kind == kKindText ? m_text : ""; }
    const char* typeName() const override { return "CGamePlayerChat"; }

private:
    CGamePlayerChat() = default;
    bool init(int kind, int view, const std::string& text, const lm::Vec2& anchor);
    void initChatTxt(const std::string& text);
    void initChatVoice(const std::string& voice);
    lm::Node* addBody(const lm::Size& size, const lm::Vec2& anchorPoint, int tag);
    void addTail(Direction d, const lm::Vec2& at);
    void loadingRun();
    void disposeAction();
    void endAfter(float seconds);
    static int seatCount();

    int m_kind = 0;
    int m_bubbleType = 0;
    int m_imageTag = 0;
    int m_view = -1;
    lm::Vec2 m_anchor;
    int m_dot = 0;
    int m_dotBase = 0;
    std::string m_text;
};
