#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "lm/Layer.h"

class GetTopListRsp;
class GetUserInfoRsp;
class GameDialog;
namespace lm {
class Object;
}  // namespace lm

// The tournament room (child 10 of the game scene): the user's strip (head, nickname, gold,
// gems, win count and leaderboard place), the top menu, a tile per tournament (at most three),
// and the pop-ups over it: leaderboard 10, profile 15, rules 20, shop 60 (on the pop-up stack)
// and the dialog 100 (never on it). It holds the payment-push hook while it lives.
class MatchRoomLayer : public lm::Layer {
public:
    static constexpr int kTag = 10;
    static constexpr int kKeyBack = 6;
    // Children.
    static constexpr int kTagGem = 0;
    static constexpr int kTagHead = 1;
    static constexpr int kTagMenu = 2;
    static constexpr int kTagGold = 5;
    static constexpr int kTagWinCount = 6;
    static constexpr int kTagPlace = 8;
    static constexpr int kTagPlus = 9;
    static constexpr int kTagRank = 10;
    static constexpr int kTagUserInfo = 15;
    static constexpr int kTagHelp = 20;
    static constexpr int kTagShop = 60;
    static constexpr int kTagDialog = 100;
    // Items of the top menu.
    enum { kItemBack = 1, kItemRank = 2, kItemShop = 3, kItemHelp = 4, kItemProfile = 5 };
    static constexpr int kMaxTiles = 3;
    static constexpr int kRankListId = 4;
    static constexpr int kPayEntry = 6;
    // Until the first leaderboard reply the strip shows this place and the plus mark.
    static constexpr int kShownPlaces = 50;

    static MatchRoomLayer* create();
    bool init() override;
    ~MatchRoomLayer() override;
    const char* typeName() const override { return "MatchRoomLayer"; }

    // The payment-push hook: the gold in its short form, and an open shop.
    void refreashMyGold();
    void backToLobby();
    void displayRank();
    void displayUserInfo();
    void displayCharge();
    void closeShopLayerCallBack();
    void displayHelp();
    void displayDialog(const std::string& text, std::function<void()> confirm, bool keyClose);
    void displayDialog(const std::string& text, std::function<void()> first, std::function<void()> second);
    void dialogDismiss();
    GameDialog* getDialog() const;
    // 0 without a dialog; else 1, closing it only when the back key may.
    int dialogKeyClose();
    void setMyWinTime(const std::string& text);
    void setMyPlace(int place);

    // Lists a pop-up (journal "popup"); pops the tag only when it is the last one.
    void pushRoomLayerStack(int tag);
    void popRoomLayerStack(int tag);
    void cleanRoomLayerStack() { m_stack.clear(); }
    const std::deque<int>& getRoomLayerStack() const { return m_stack; }

    // Both lobby replies: "getTopListRsp" and "getUserInfoRsp".
    void matchRoomRspNotify(lm::Object* message);
    void onKeyPressed(int) {}
    void onKeyReleased(int key);
    GetTopListRsp* getMatchRankRsp() const { return m_rankRsp.get(); }
    GetUserInfoRsp* getUserInfoRsp() const { return m_userInfoRsp.get(); }
    // The tile's x for tile i of n (bottom-left corners; y is kTileY).
    static float tileX(float width, int n, int i);
    static constexpr float kTileY = 34;

private:
    MatchRoomLayer() = default;
    void initBg();
    void initMenu();
    void initUserInfo();
    void initRoomView();
    void addFigure(const char* icon, float y, float x, const std::string& value, int tag);
    void onTopList(const void* root);
    void onUserInfo(const void* root);
    bool popupOpen() const;

    float m_w = 0;
    float m_h = 0;
    std::unique_ptr<GetTopListRsp> m_rankRsp;
    std::unique_ptr<GetUserInfoRsp> m_userInfoRsp;
    std::deque<int> m_stack;
};
