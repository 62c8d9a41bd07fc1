#pragma once

#include <string>

#include "features/match/MatchPopup.h"
#include "lm/Geometry.h"

class GetUserInfoRsp;

// The user's own profile card over the tournament room (tag 15): head, gender, name, location,
// signature, gold, gems, win rate, best daily win, cups, title and received presents. It only
// shows the room's last profile reply.
class MatchRoomUserInfo : public MatchPopup {
public:
    static constexpr int kRoomTag = 15;
    static constexpr int kTagHead = 3;
    static constexpr int kTagWinRate = 4;
    static constexpr int kTagFirstCup = 10;  // three slots
    static constexpr int kTagTitle = 20;
    static constexpr int kTagFirstCount = 30;  // five present counts

    static MatchRoomUserInfo* create(const GetUserInfoRsp* response);
    const char* typeName() const override { return "MatchRoomUserInfo"; }

    // The frame with that anchor, position and z-order; false (nothing added) when it is missing.
    bool addImageWithFrameName(const std::string& frame, const lm::Vec2& pos, const lm::Vec2& anchor, int z,
                               int tag = -1);
    void addTxT(const std::string& text, const lm::Vec2& pos, float fontSize, const lm::Color3& color,
                const lm::Vec2& anchor, int z, int tag = -1);

private:
    explicit MatchRoomUserInfo(const GetUserInfoRsp* response) : MatchPopup(kRoomTag), m_response(response) {}
    bool initCard();
    void initUserHead();
    void initBaseInfo();
    void initCup();
    void initTitle();
    void initPresent();

    const GetUserInfoRsp* m_response;
};
