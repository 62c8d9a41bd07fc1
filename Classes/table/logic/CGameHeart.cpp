/*
 * Sends keep-alive requests on a one-second tick and reports a failure when replies stop. Two
 * countdowns run side by side: one paces the requests, the other is refilled by replies and ends
 * the tick when it runs out. Replies come in either through the polled answer count or through a
 * direct call of receiveHeart(). Sending, counting and reporting are replaceable callbacks, with
 * defaults set in init().
 */
#include "table/logic/CGameHeart.h"

#include "core/ResourceLoader.h"
#include "net/SocketWrapper.h"
#include "state/GameData.h"
#include "table/wire/DravoGameMsg.h"
#include "utils/ComDialog.h"

namespace {
const char kTickKey[] = "CGameHeart::tick";
}  // namespace

CGameHeart* CGameHeart::create() {
    auto* h = new CGameHeart();
    if (!h->init()) {
        delete h;
        return nullptr;
    }
    h->autorelease();
    return h;
}

bool CGameHeart::init() {
    m_sender = &CGameHeart::sendTableHeart;
    m_failure = [](const std::string& text) {
        ComDialog* dialog = ComDialog::getInstance();
        if (dialog->display(text, 0)) dialog->setDialogMenu({}, 1, "menu_oka.png", "menu_oka.png", "OK");
    };
    m_answers = [] {
        SocketWrapper* socket = SocketWrapper::peekInstance();
        return socket ? socket->gameHeartAnswers() : 0u;
    };
    return true;
}

void CGameHeart::setAnswers(Answers answers) {
    m_answers = std::move(answers);
    // Takes the present count as the baseline, so answers from before the change are not read as
    // new replies.
    m_answersSeen = m_answers ? m_answers() : 0;
}

void CGameHeart::setSender(Sender sender) { m_sender = std::move(sender); }

void CGameHeart::setOnFailure(Failure failure) { m_failure = std::move(failure); }

bool CGameHeart::sendTableHeart() {
    SocketWrapper* socket = SocketWrapper::peekInstance();
    if (!socket) return false;
    const TableRequest req = DravoGameMsg::sendHeartMsg(GameData::getInstance()->getLoginReplyBlock().getSessionKey());
    if (!req.valid()) return false;
    return socket->gameSendMsg(req.type, req.command, reinterpret_cast<const char*>(req.data.data()),
                               static_cast<unsigned>(req.data.size()));
}

bool CGameHeart::isTicking() const { return isScheduled(kTickKey); }

// Also serves as a restart: while already ticking it refills both counts and keeps the existing
// schedule. The sent total carries on.
void CGameHeart::start() {
    m_bFailed = false;
    m_answersSeen = m_answers ? m_answers() : 0;
    send();
    m_sendCount = kSendCount;
    m_receiveCount = kReceiveCount;
    // Scheduled again after a stop too, so a later login keeps the connection alive.
    if (!isTicking()) schedule([this](float dt) { tick(dt); }, kTick, kTickKey);
}

void CGameHeart::stop() { unschedule(kTickKey); }

void CGameHeart::receiveHeart() { m_receiveCount = kReceiveCount; }

void CGameHeart::tick(float) {
    const unsigned answers = m_answers ? m_answers() : m_answersSeen;
    // Compared for any difference, so several answers in one tick count as one reply and a wrapped
    // counter still registers.
    if (answers != m_answersSeen) {
        m_answersSeen = answers;
        receiveHeart();
    }
    if (m_sendCount <= 0) {
        send();
        m_sendCount = kSendCount;
    } else {
        --m_sendCount;
    }
    // Checked after the refill above, so a reply seen in this very tick prevents the failure. With
    // no reply at all, ticks 1 to 60 bring the count to 0 and tick 61 fails.
    if (m_receiveCount <= 0) {
        // Stopped before the callback runs, so a start() made from inside the callback is not
        // cancelled here.
        stop();
        fail();
    } else {
        --m_receiveCount;
    }
}

void CGameHeart::send() {
    // Counts attempts. The sender's result is not used: a request that did not go out shows up as
    // a missing reply.
    ++m_sent;
    if (m_sender) m_sender();
}

void CGameHeart::fail() {
    m_bFailed = true;
    const std::string text = ResourceLoader::getInstance()->getStringByKey(kFailKey);
    if (m_failure) m_failure(text);
}
