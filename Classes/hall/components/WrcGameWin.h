#pragma once

#include <string>

#include "lm/Geometry.h"
#include "lm/Node.h"

struct WrcGameConfig;
struct WrcRoundResult;

// The round's biggest-winner banner (child tag 45), and a result banner
// (player, banker or tie wins) that no step of the round shows.
class WrcGameWin : public lm::Node {
public:
    enum { kTagLight = 6, kTagText = 8, kTagSideText = 9 };
    enum { kTagHead = 7, kTagFrame = 10, kTagName = 11, kTagTitle = 12, kTagAmount = 13 };
    static WrcGameWin* create();
    bool init() override;

    // Round step 11, from the session's result record.
    void displayBigWinner();
    void displayBigWinner(const WrcRoundResult& r);
    void clear();
    // "lobby_head_%d.png" with face - 1 for faces 1..6, else by gender.
    static std::string headFrame(int face, int gender);

    void displayWin();
    void displayWin(const WrcRoundResult& r, const WrcGameConfig& config);
    void playerWin(int area, const WrcGameConfig& config);
    void bankerWin(int area, const WrcGameConfig& config);
    void tieWin();
    void winLight();
    const char* typeName() const override { return "WrcGameWin"; }

protected:
    WrcGameWin() = default;

private:
    void sideWin(const char* frame, const char* sideText);
    lm::Size m_visible;
};
