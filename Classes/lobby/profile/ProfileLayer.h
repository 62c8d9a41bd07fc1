#pragma once

#include "lm/Layer.h"

namespace lm {
class Object;
}  // namespace lm

// The signed-in user's own profile (tag 1000 on the hub): head, gender, nickname, gold,
// gems, tickets, location, id, signature, win statistics, best hand, gifts, VIP badge and
// the button that opens the editor (tag 1001).
class ProfileLayer : public lm::Layer {
public:
    static constexpr int kTagPanel = 100;
    static constexpr int kTagHeadFrame = 101;
    static constexpr int kTagHead = 102;
    static constexpr int kTagEdit = 103;
    static constexpr int kTagNickname = 104;
    static constexpr int kTagGoldText = 111;
    static constexpr int kTagGemText = 112;
    static constexpr int kTagTicketText = 114;
    static constexpr int kTagGender = 115;
    static constexpr int kTagId = 119;
    static constexpr int kTagSign = 121;
    static constexpr int kTagWinRate = 123;
    static constexpr int kTagDayWin = 129;
    static constexpr int kTagMaxWin = 131;
    static constexpr int kTagDataBg = 134;
    static constexpr int kTagVip = 135;
    static constexpr int kTagClose = 200;
    static constexpr int kTagFirstCard = 300;
    static constexpr int kTagFirstGift = 400;
    static constexpr int kTagFirstGiftCount = 500;
    static constexpr int kTagEditor = 1001;
    static constexpr int kEditorZ = 1000;

    static ProfileLayer* create();
    bool init() override;
    ~ProfileLayer() override;
    void onEnter() override;
    void onExit() override;
    const char* typeName() const override { return "ProfileLayer"; }

    void dismiss();
    void menuCallback(lm::Object* sender);
    void openEditor();
    // The editor saved: the nickname, signature and gender again.
    void refreshProfile();
    void displayUserHead(int gender);
    // One card of the best hand: the back for 0, the bare face for a byte that is no card.
    static lm::Node* getPoker(int card);
    void profileMsgNotice(lm::Object* message);

private:
    ProfileLayer() = default;
    void initProfileLayer();
    void renewProfile();
    void placeNickname();
    void placeSign();
    void placeGender();

    lm::Size m_winSize;
    lm::Vec2 m_origin;
    lm::Node* m_panel = nullptr;
    lm::Node* m_dataBg = nullptr;
};
