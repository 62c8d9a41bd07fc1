#pragma once

#include <cstdint>
#include <vector>

#include "lm/Node.h"

class DravoGameLayer;

// The new user's two scripted hands at a table of six, without a connection:
// plays the table server's part by handing the table logic the records it
// would have received (each through the wire's own reader), one step at a
// time on the node's timer, teaches through the dealer girl's bubble and
// waits for the action buttons where the user must act. After the second
// hand the table becomes a normal room and connects.
class GameNewHandTeach : public lm::Node {
public:
    static GameNewHandTeach* create();
    bool init() override;
    ~GameNewHandTeach() override;

    virtual DravoGameLayer* getParentLayer() const { return m_parentLayer; }
    virtual void setParentLayer(DravoGameLayer* layer) { m_parentLayer = layer; }

    // The table login the server would have sent, then the script's first step.
    void login();
    // Runs the step of the stored code (the action buttons call it too).
    void nextProgress();
    // Stops the pending step and runs the next one once after the delay.
    void delayToNextProgress(float seconds);
    // "updateNewTagRsp": the user's gold after the tutorial.
    void gameMsgNotice(lm::Object* message);
    // Leaves tutorial mode and opens the real game connection.
    void techEnd();

    int getStep() const { return m_step; }
    const char* typeName() const override { return "GameNewHandTeach"; }

    // The bots' names, chairs 1 to 5 (their user ids are their chairs).
    static const char* botName(int chair);

    // The records one step feeds the logic: built zero-filled at their offsets.
    using Bytes = std::vector<uint8_t>;
    static Bytes msgOPStart(int round, int chair, int options, int32_t stack, int32_t ownBet, int32_t toCall,
                            int32_t high);
    static Bytes msgOPResult(int chair, int op, int32_t roundBet, int32_t stack, int32_t added);
    static Bytes msgTurnEnd(int potCount, int32_t pot0, int32_t pot1);
    static Bytes msgNewTurn(int round, int count, const uint8_t cards[5]);
    static Bytes msgGameStart(int hand);
    static Bytes msgGameEnd(int hand);

private:
    GameNewHandTeach() = default;
    void runStep(int code);

    DravoGameLayer* m_parentLayer = nullptr;
    int32_t m_step = 0;
    bool m_asked = false;
};
