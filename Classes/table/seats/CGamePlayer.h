/*
 * Holds the state of one seat and the calls through which the table drives it. The accessors
 * defined in the class body just read or store a value, while the functions defined elsewhere also
 * change what is on screen: setPlayerViewID moves nothing, but changeViewID does. Two statuses are
 * kept apart: the desk status says how the user is attached to the table, and the play status is
 * the last action in the hand.
 */
#pragma once

#include <cstdint>
#include <string>

#include "lm/Geometry.h"
#include "lm/Sprite.h"

namespace lm {
class ImageFrame;
}
class CGamePlayerManage;
struct MSG_GC_UserBaseInfo;

// The last action shown on a seat.
enum PlayingStatus : int {
    // These are consecutive numbers, not the server's flag bytes: byte 4 becomes PLAY_STATUS_ADD,
    // which is 3. Convert with setPlayStatus(uint8_t) rather than with a cast.
    PLAY_STATUS_NONE = 0,
    PLAY_STATUS_GIVEUP = 1,
    PLAY_STATUS_FOLLOW = 2,
    PLAY_STATUS_ADD = 3,
    PLAY_STATUS_PASS = 4,
    PLAY_STATUS_ALLIN = 5,
    PLAY_STATUS_THINK = 6,
};

// One seat: framed head picture, name, VIP badge, stack, last-action badge,
// auto-play mark, fun-status animation, win frame and amount, card-change
// mark and the match rank badge. It only displays; it sends nothing.
class CGamePlayer : public lm::Sprite {
public:
    // Child tags.
    enum Tag {
        // The values must stay distinct, because parts are found and removed by tag alone.
        kTagHead = 1,
        kTagName = 3,
        kTagChip = 4,
        kTagBadge = 5,
        kTagTrust = 6,
        kTagVip = 7,
        kTagRank = 8,
        kTagWinFrame = 10,
        kTagWinGold = 11,
        kTagProcess = 12,
        kTagDJHP = 15,
    };
    // Out of 255, so a dimmed seat is drawn at about 35 percent.
    static constexpr uint8_t kDimOpacity = 88;
    static constexpr float kMoveTime = 0.3f;
    static constexpr const char* kFrame = "game_player_headbg.png";

    static CGamePlayer* create();
    bool init() override;

    virtual CGamePlayerManage* getParentLogic() const { return m_parentLogic; }
    virtual void setParentLogic(CGamePlayerManage* logic) { m_parentLogic = logic; }
    virtual int getPlayerViewID() const { return m_playerViewID; }
    virtual void setPlayerViewID(int view) { m_playerViewID = view; }
    virtual int getUserId() const { return m_userId; }
    virtual void setUserId(int id) { m_userId = id; }
    virtual bool getGender() const { return m_gender; }
    virtual void setGender(bool g) { m_gender = g; }
    virtual int getWinGold() const { return m_winGold; }
    // Only stores the amount; winGoldDisplay draws it.
    virtual void setWinGold(int gold) { m_winGold = gold; }
    virtual bool getPlaying() const { return m_playing; }
    virtual void setPlaying(bool playing) { m_playing = playing; }
    virtual int getSysFaceID() const { return m_sysFaceID; }
    virtual void setSysFaceID(int id) { m_sysFaceID = id; }

    void userEntry(int view, const MSG_GC_UserBaseInfo* info);
    void setPlayerName(const std::string& name);
    std::string getPlayerName() const { return m_playerName; }
    void playerNameDisplay(bool show);
    void setVipLevel(int level, int second);
    void playerHeadRefreash(bool fallback);
    void setPlayerHeadByGender(bool gender, int faceId);
    void setPlayerHeadBytexure(lm::ImageFrame* texture);

    void setHandChip(int32_t chips);
    int32_t getHandChip() const { return m_handChip; }
    void setHandChipNumTxt(int32_t chips);

    void setPlayStatus(PlayingStatus status);
    // The server's operation byte: 0, 1, 2, 4, 8, 16 give statuses 0..5; any
    // other byte changes nothing.
    void setPlayStatus(uint8_t op);
    PlayingStatus getPlayStatus() const { return m_playStatus; }
    // m_playing stays true after a fold, so both have to be tested to know whether the player can
    // still win the hand.
    bool isPlayAndNotGiveUp() const { return m_playing && m_playStatus != PLAY_STATUS_GIVEUP; }
    // False once the player has folded or gone all in. It does not look at m_playing, so a seat
    // outside the hand can also give true.
    bool isCanOperate() const { return m_playStatus != PLAY_STATUS_GIVEUP && m_playStatus != PLAY_STATUS_ALLIN; }
    bool isOnDesk() const;
    int getDeskStatus() const { return m_deskStatus; }

    void setPlayerHide(bool hide);
    bool isPlayerHide() const { return m_hidden; }
    void changeHideMode();
    void setGameTrust(bool on);
    void setMatchResult(int rank);
    void setProcessStatus(int status);
    void winDisplay();
    void catchGoldStar();
    void winGoldDisplay();
    void useDJHP();
    void clearGameStatus();
    void setDeskStatus(int status, bool animate);
    void changeViewID(int view);
    void moveInStart();
    // Called when the slide in ends; there is nothing left to do at that point.
    void moveInEnd() {}
    void moveOutStart();
    void moveOutEnd();
    void clear();

    const lm::Vec2& getSeatPos() const { return m_seatPos; }
    const lm::Vec2& getOutPos() const { return m_outPos; }
    const char* typeName() const override { return "CGamePlayer"; }

    // Badge frame of a status; "" for none.
    static const char* badgeFrame(PlayingStatus status);

protected:
    CGamePlayer() = default;

private:
    lm::Vec2 centre() const;
    void placeHead(lm::Sprite* picture);

    // Null until setParentLogic is called. Without it changeViewID stores the view but has no
    // positions to move to.
    CGamePlayerManage* m_parentLogic = nullptr;
    // A negative view means the seat has no place on screen.
    int m_playerViewID = -1;
    int m_userId = 0;
    bool m_gender = false;
    int m_winGold = 0;
    bool m_playing = false;
    int m_sysFaceID = 0;
    std::string m_playerName;
    // Filled by changeViewID, in the coordinates the manager returns.
    lm::Vec2 m_seatPos, m_outPos;
    bool m_hidden = false;
    // Starts at the same 0 that init draws, so setHandChip can skip equal values.
    int32_t m_handChip = 0;
    int m_deskStatus = 0;
    PlayingStatus m_playStatus = PLAY_STATUS_NONE;
};
