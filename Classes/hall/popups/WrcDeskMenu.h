#pragma once

#include "features/chat/VoiceHold.h"
#include "features/chat/VoiceOverlayOwner.h"
#include "hall/popups/WrcVoiceLayer.h"
#include "lm/Geometry.h"
#include "lm/Layer.h"
#include "lm/MenuItem.h"

class WrcGameLayer;
namespace lm {
class Touch;
}

// The fixed buttons around the hall's desk (back, shop, people, chat, trend) and the
// microphone, held to record a voice message (324). It takes no touch from the desk:
// every touch goes on to the controls below, and only a touch that begins on the
// microphone is its own. A sent message blocks the next for 10 s.
class WrcDeskMenu : public lm::Layer, public VoiceOverlayOwner {
public:
    enum {
        kTagTrend = 9,
        kTagTrendPicture = 1,
        kTagMenu = 10,
        kTagMic = 6,
        kTagMicPressed = 7,
        kTagVoice = 8,
        kTagBack = 11,
        kTagShop = 12,
        kTagPeople = 13,
        kTagChat = 14,
    };
    static constexpr int kZVoice = 500;
    static constexpr float kWaitTime = 10;

    static WrcDeskMenu* create();
    ~WrcDeskMenu() override;
    bool init() override;
    void onExit() override;

    virtual WrcGameLayer* getParentLayerPtr() const { return m_parentLayer; }
    virtual void setParentLayerPtr(WrcGameLayer* p) { m_parentLayer = p; }
    virtual int getTestNum() const { return m_testNum; }
    virtual void setTestNum(int n) { m_testNum = n; }
    virtual bool getRecordStart() const { return m_hold.isRecording(); }
    virtual void setRecordStart(bool) {}
    virtual bool getRecordTimeWait() const { return m_recordTimeWait; }
    virtual void setRecordTimeWait(bool on) { m_recordTimeWait = on; }
    // As the hall's other parts are handed their layer.
    WrcGameLayer* getParentLayer() const { return m_parentLayer; }
    void setParentLayer(WrcGameLayer* p) { m_parentLayer = p; }

    void pressRecoredBegan();
    void pressRecordeEnded();
    void recordeEnd() override;
    void displayTalkChatUI() override {}
    void waitTimerOut(float dt);
    void dispMicSelected(bool on);
    void displayVoiceLayer();
    WrcVoiceLayer* getGameVoiceLayer() const;
    void clearVoiceLayer();
    const char* typeName() const override { return "WrcDeskMenu"; }

protected:
    WrcDeskMenu();
    bool onTouchBegan(const lm::Touch& touch);
    void onTouchEnded(const lm::Touch& touch);

private:
    void initMenuCommon();
    lm::MenuItem* addMenuItemSprite(const char* normal, const char* selected, const lm::Vec2& anchor,
                                    const lm::Vec2& pos, lm::MenuItem::Callback callback);
    void toast(const std::string& text, float size);

    WrcGameLayer* m_parentLayer = nullptr;
    int m_testNum = 1;
    bool m_recordTimeWait = false;
    lm::Size m_visible;
    // The recorder hold, with the volumes it saves while recording.
    VoiceHold m_hold;
};
