#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace peer {

// The lobby server's side of the tournament room: the tournament leaderboard (ranking list 4)
// and the user's own profile, written from the keys of "getTopListRsp" and "getUserInfoRsp".
// The leaderboard holds more players than the room shows, the user among them, and places the
// user below the shown places; the profile carries cups, a title, presents and a win rate
// written with full-width marks. Other lists and other users get the plain lobby records.
class MatchRoomScript {
public:
    static constexpr int kListId = 4;
    static constexpr int kPlayers = 60;
    static constexpr int kFirstId = 1000;
    static constexpr int kMyPlace = 51;
    static constexpr const char* kMyNumber = "12000";
    // The row the user takes when the ids from kFirstId do not include the user's id.
    static constexpr int kMyRow = 1;

    // The answers to "getTopListReq" and "getUserInfoReq" for the user signed in as `ownId`.
    static std::vector<std::string> TopList(const std::string& request, uint32_t ownId);
    static std::vector<std::string> UserInfo(const std::string& request, uint32_t ownId);
    // The players whose pictures the web server holds (below "avatar/<id / 100000>/<id>.jpg").
    static std::vector<uint32_t> PicturedIds();
    static std::string PicturePath(uint32_t userId);
    // A player's picture: a 4 x 4 baseline JPEG head (SOI, APP0, SOF0, SOS, EOI).
    static std::string Picture();
};

}  // namespace peer
