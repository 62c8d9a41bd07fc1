#pragma once

#include <functional>
#include <string>

#include "lm/Node.h"

// The game connection's keep-alive, a child node of the table (or hall)
// layer. start() sends one request at once and ticks every second: a request
// goes out when the send count has run down (every 31 s), and when the
// receive count runs down without a reply the tick stops and the failure
// callback shows the closing dialog. Each reply resets the receive count.
// Nothing in it knows the table: the owner sets how to send and what to show.
class CGameHeart : public lm::Node {
public:
    static constexpr int kSendCount = 30;
    static constexpr int kReceiveCount = 60;
    static constexpr float kTick = 1.0f;
    static constexpr const char* kFailKey = "game_network_fail_tip";

    // Sends one keep-alive request; false when it could not go out.
    using Sender = std::function<bool()>;
    // Shows the closing dialog with the text of kFailKey.
    using Failure = std::function<void(const std::string& text)>;
    // How many answers have arrived on the connection so far (any count that
    // grows by one per answer). Each tick counts the new ones as replies, so an
    // answer waiting behind other messages in the dispatcher still counts.
    using Answers = std::function<unsigned()>;

    static CGameHeart* create();
    bool init() override;

    // Default: the table's keep-alive request on the game connection.
    void setSender(Sender sender);
    // Default: the running scene's one-button dialog.
    void setOnFailure(Failure failure);
    // Default: SocketWrapper's count of keep-alive answers on the game connection.
    void setAnswers(Answers answers);
    // Any layer with displayGameCloseDialog(text) (the table's or the hall's)
    // shows the failure.
    template <class Layer>
    void setParentLayer(Layer* layer) {
        setOnFailure([layer](const std::string& text) { layer->displayGameCloseDialog(text); });
    }

    void start();
    void stop();
    void receiveHeart();
    void tick(float dt);

    int getSendCount() const { return m_sendCount; }
    int getReceiveCount() const { return m_receiveCount; }
    int getSentCount() const { return m_sent; }
    bool isTicking() const;
    bool hasFailed() const { return m_bFailed; }
    const char* typeName() const override { return "CGameHeart"; }

    // The default sender: DravoGameMsg's keep-alive with the session key,
    // through SocketWrapper::gameSendMsg.
    static bool sendTableHeart();

protected:
    CGameHeart() = default;

private:
    void send();
    void fail();

    Sender m_sender;
    Failure m_failure;
    Answers m_answers;
    unsigned m_answersSeen = 0;
    int m_sendCount = kSendCount;
    int m_receiveCount = kReceiveCount;
    int m_sent = 0;
    bool m_bFailed = false;
};
