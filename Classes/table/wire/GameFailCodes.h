#pragma once

#include <string>

#include "table/wire/GameFailText.h"

// Failure codes of the table replies mapped to their string keys. Following a
// friend counts only for the first login of a table visit.
class GameFailCodes {
public:
    GameFailCodes() = delete;

    static GameFailText loginFailed(int code, bool followingFriend);                    // 3004
    static GameFailText sitFailed(int code);                                            // 3501
    static GameFailText connectError(int code, bool followingFriend, bool matchEnded);  // 101
    static GameFailText changeRoom(int code);                                           // 108; 0 is success
    static GameFailText djFailed(int code);                                             // 4013

    // The shown text when withCode is set: "%s(%d)".
    static std::string formatWithCode(const std::string& text, int code);
};
