#pragma once

#include <cstdint>
#include <string>

#include "lm/Geometry.h"
#include "lm/Node.h"

namespace lm {
class MenuItem;
class Sprite;
}  // namespace lm
class CGamePlayChip;
class CGamePlayer;
class CGamePlayerHandCard;
class CGamePlayerTimer;
class DravoGameLayer;
struct MSG_GameEnd;
struct MSG_GameStart;
struct MSG_GC_UserBaseInfo;
struct MSG_GS_GAME;

// The table's seat manager. Seats, hole cards and bet chips are kept by
// chair; what moves on screen is the view, the local player always at view 0
// at the bottom centre and the others clockwise. It lays out the anchors for
// five, six or nine seats (seven and eight use the nine layout).
class CGamePlayerManage : public lm::Node {
public:
    static constexpr int kTag = 21;
    static constexpr int kZOrder = 10;
    static constexpr int kSeats = 9;
    // Children: emoji 100 + view, chat bubbles 150 + view, fun-status badges
    // 50 + view.
    static constexpr int kTagEmojBase = 100;
    static constexpr int kTagChatBase = 150;
    static constexpr int kTagProcessBase = 50;
    static constexpr int kTagProcessOldBase = 70;

    static CGamePlayerManage* create();
    bool init() override;
    ~CGamePlayerManage() override;

    virtual DravoGameLayer* getParentLayer() const { return m_parentLayer; }
    virtual void setParentLayer(DravoGameLayer* layer) { m_parentLayer = layer; }
    virtual int getMaxPlayerNum() const { return m_maxPlayerNum; }
    virtual void setMaxPlayerNum(int count) { m_maxPlayerNum = count; }

    // A new seat count (1..9; others ignored) and its layout.
    void changeMaxPlayerNum(int count);
    void setPlayerPosition();

    // Anchors of a view; (0, 0) for a view outside 0..8.
    lm::Vec2 getPlayerPos(int view) const;
    lm::Vec2 getPlayerOutPos(int view) const;
    lm::Vec2 getXZChipPos(int view) const;
    lm::Vec2 getZJPos(int view) const;
    lm::Vec2 getChatPos(int view) const;

    // Null for a chair outside 0..8.
    CGamePlayer* getPlayerByChairId(int chair) const;
    CGamePlayerHandCard* getHandCardByChairId(int chair) const;
    CGamePlayChip* getXZChipByChairId(int chair) const;
    // The first of the seat-count objects at that view; null when none.
    CGamePlayer* getPlayerByViewId(int view) const;
    CGamePlayerHandCard* getHandCardByViewId(int view) const;
    CGamePlayChip* getXZChipByViewId(int view) const;
    CGamePlayerTimer* getPlayerTimer() const { return m_playerTimer; }

    void resetViewID();
    void changePlayerHideMode();
    void clearXZChip(bool clear);
    void clearGameData();
    void setNewZJ(int view);
    int getZJViewId() const { return m_zjViewId; }
    lm::Sprite* getZJSprite() const { return m_zjSprite; }
    void playerOPStart(int chair);
    int getNextGameInPlayerViewId(int view) const;
    int getGameInPlayerNum() const;
    void allPlayerNameDisplay();
    void handCardAllDisplay();

    void playerEntry(const MSG_GC_UserBaseInfo* info);
    void gameStart(const MSG_GameStart* start);
    void gameEnd(const MSG_GameEnd* end);
    void gameSceneData(const MSG_GS_GAME* scene);

    void chatEmoj(int view, int index);
    void chatTxt(int view, const std::string& text);
    void chatVocie(int view, const std::string& voice);

    void checkInviteMenu();
    void clearInvite();
    lm::MenuItem* getInviteItem() const { return m_inviteItem; }
    void displayInviteLayer();

    // Fun-status badge over a view (0 clears it).
    void setProcessStatus(int view, int status);
    void clearProcessStatus();
    // Animation name of a fun status 1..9; "" otherwise.
    static const char* processAnimation(int status);

    // The "httpImageDownRsp" notice: a user's picture is now cached.
    void playerHeadDownLoadRsp(lm::Object* message);
    void clear();

    const lm::Size& getHeadSize() const { return m_headSize; }
    const lm::Size& getChipNumSize() const { return m_chipNumSize; }
    const lm::Size& getChipSize() const { return m_chipSize; }
    const char* typeName() const override { return "CGamePlayerManage"; }

protected:
    CGamePlayerManage() = default;

private:
    static bool validView(int view) { return view >= 0 && view < kSeats; }
    bool activeChair(int chair) const { return chair >= 0 && chair < m_maxPlayerNum && chair < kSeats; }
    void addBubble(int view, int kind, const std::string& text);

    DravoGameLayer* m_parentLayer = nullptr;
    int m_maxPlayerNum = kSeats;
    CGamePlayer* m_players[kSeats] = {};
    CGamePlayerHandCard* m_handCards[kSeats] = {};
    CGamePlayChip* m_xzChips[kSeats] = {};
    lm::MenuItem* m_inviteItem = nullptr;
    lm::Node* m_inviteMenu = nullptr;
    lm::Sprite* m_zjSprite = nullptr;
    CGamePlayerTimer* m_playerTimer = nullptr;
    lm::Vec2 m_playerPos[kSeats];
    lm::Vec2 m_playerOutPos[kSeats];
    lm::Vec2 m_xzChipPos[kSeats];
    lm::Vec2 m_zjPos[kSeats];
    lm::Vec2 m_chatPos[kSeats];
    lm::Size m_visibleSize;
    lm::Size m_headSize, m_chipNumSize, m_chipSize;
    int m_zjViewId = -1;
};
