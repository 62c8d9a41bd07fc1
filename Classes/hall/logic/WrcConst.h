#pragma once

// The hall's betting areas: 0 player wins, 1 tie, 2 banker wins, 3 and 4 the
// banker's side bets, 5 and 6 the player's side bets.
constexpr int kWrcAreaCount = 7;
constexpr int kWrcChipCount = 5;

// The round state.
enum WrcGameStatus {
    WRC_STATUS_NONE = 0,  // before the first round
    WRC_STATUS_BETTING = 1,
    WRC_STATUS_CLOSED = 2,  // betting closed
    WRC_STATUS_RESULT = 3,
};

// The round winner code.
enum WrcWinner { WRC_WIN_TIE = 0, WRC_WIN_BANKER = 1, WRC_WIN_PLAYER = 2 };
