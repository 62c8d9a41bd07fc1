/*
 * Runs one login exchange with the game server and turns its replies into user data, room lists
 * and a single status value. beginLogin resets that status and the earlier replies, then sends the
 * record. Each answer comes from the dispatcher through loginReviceCallBack into applyReply, which
 * stores fixed-size replies in GameData's raw block and parses them from there. Room lists and the
 * validity check of the session reply work on the incoming bytes instead. The callbacks have to be
 * registered with regMsgCallBack before answers can reach this object.
 */
#include "app/LoginLogic.h"

#include <algorithm>
#include <string>

#include "app/LoginMatchReply.h"
#include "app/LoginRecord.h"
#include "app/LoginSessionReply.h"
#include "app/LoginTextReply.h"
#include "app/LoginUserReply.h"
#include "app/LoginVersionReply.h"
#include "core/CppCallJava.h"
#include "core/DravoConfig.h"
#include "core/Settings.h"
#include "lm/Journal.h"
#include "net/CCProtocol.h"
#include "net/MsgControl.h"
#include "net/SocketWrapper.h"
#include "state/GameData.h"
#include "state/GameRoomInfo.h"
#include "state/UserData.h"

namespace {

// Holds the one reference that getInstance creates; desInstance releases it and sets this back to
// null, so a later getInstance starts afresh.
LoginLogic* s_loginLogic = nullptr;

void journal(const char* event, std::initializer_list<lm::Journal::Field> more = {}) {
    std::vector<lm::Journal::Field> fields{{"event", event}};
    fields.insert(fields.end(), more.begin(), more.end());
    lm::Journal::instance().record("login", fields);
}

// The place of a reply in the raw block, as stored (zero-padded to its size).
const uint8_t* place(size_t offset) { return GameData::getInstance()->getLoginReplyBlock().data() + offset; }

}  // namespace

// Registering and unregistering both walk this list, so a command added here is covered by both,
// but it also needs a case in applyReply to have an effect.
const std::vector<int>& LoginLogic::replyCommands() {
    static const std::vector<int> commands{1100, 1101, 1102, 1103, 1104, 1105, 1106, 1109};
    return commands;
}

// kReply1103 is left out on purpose of this set: a 1105 that follows a 1103 still moves the status
// from 2 to 0, while after a 1100 it stays at 4.
bool LoginLogic::stopsTheLogin(int status) {
    return status == kForcedUpdate || status == kBarred || status == kStopped;
}

// The marker may stand anywhere in the name, not just at its start; an empty name gives 0.
int LoginLogic::loginTypeOf(const std::string& sdkUserName) {
    return sdkUserName.find(kSocialMarker) != std::string::npos ? 1 : 0;
}

LoginLogic* LoginLogic::getInstance() {
    if (!s_loginLogic) s_loginLogic = new LoginLogic();
    return s_loginLogic;
}

LoginLogic* LoginLogic::peekInstance() { return s_loginLogic; }

void LoginLogic::desInstance() {
    if (!s_loginLogic) return;
    // The dispatcher does not own its targets: leave no registration behind.
    if (MsgControl* control = MsgControl::peekInstance()) control->unregCallbackForTarget(s_loginLogic);
    s_loginLogic->release();
    s_loginLogic = nullptr;
}

void LoginLogic::regMsgCallBack() {
    MsgControl* control = MsgControl::getInstance();
    for (int command : replyCommands())
        control->regMsgCallback(command, this, protocol_selector(LoginLogic::loginReviceCallBack));
}

// Peeks rather than gets, so that unregistering does not create a dispatcher just to remove
// nothing from it.
void LoginLogic::unRegMsgCallBack() {
    MsgControl* control = MsgControl::peekInstance();
    if (!control) return;
    for (int command : replyCommands())
        control->unregMsgCallback(command, this, protocol_selector(LoginLogic::loginReviceCallBack));
}

// Reads the user data as it stands at the call, so the SDK results and the nickname must be set
// before.
std::vector<uint8_t> LoginLogic::buildLoginRecord() {
    UserData* user = UserData::getInstance();
    DravoConfig* config = DravoConfig::getInstance();
    LoginRecord r;
    r.platformId = config->getPlatformId();
    r.projectId = config->getProjectId();
    r.versionName = config->getVersionName();
    r.sdkUserId = user->getSdkUserId();
    r.sdkUserName = user->getSdkUserName();
    r.loginType = user->getLoginType();
    // A social-network login shows the network's name; without one the nickname stands.
    r.displayName = r.loginType == 1 && !user->getFBName().empty() ? user->getFBName() : user->getNickname();
    r.sdkTimestamp = user->getSdkTimestamp();
    r.sdkSign = user->getSdkSign();
    r.deviceId = CppCallJava::getInstance()->getDeviceId();
    std::vector<uint8_t> bytes = r.toBytes();
    // Overwrites this function's own copies of the signature and device id; the returned bytes
    // still carry both, and beginLogin zeroes those after sending.
    std::fill(r.sdkSign.begin(), r.sdkSign.end(), '\0');
    std::fill(r.deviceId.begin(), r.deviceId.end(), '\0');
    return bytes;
}

void LoginLogic::beginLogin() {
    // Must come before any new reply: applyReply drops room lists while the status is kSignedIn,
    // so a leftover 0 from the last login would lose the new ones.
    setLoginStatus(kWaiting);
    // A new login: nothing of an earlier one (session, running tournament, rooms) stays.
    GameData* game = GameData::getInstance();
    game->getLoginReplyBlock().clear();
    game->clearRooms();

    std::string device = CppCallJava::getInstance()->getDeviceName();
    // Set before the record is built, because the nickname is the display name sent whenever no
    // social-network name applies. Reply 1102 later replaces it with the server's.
    UserData::getInstance()->setNickname(device.empty() ? kDefaultNickname : device);

    std::vector<uint8_t> record = buildLoginRecord();
    SocketWrapper* sw = SocketWrapper::peekInstance();
    // Without a socket wrapper nothing is sent and `sent` is false. The status stays kWaiting
    // either way, so a failed send looks to the poller like a server that has not answered yet.
    const bool sent =
        sw && sw->logSendMessage(LoginRecord::kType, LoginRecord::kCommand,
                                 reinterpret_cast<const char*>(record.data()), static_cast<unsigned>(record.size()));
    std::fill(record.begin(), record.end(), 0);
    journal(sent ? "record sent" : "record not sent", {{"cmd", static_cast<int>(LoginRecord::kCommand)}});
}

// The cast gives null for a null object or another type, and protocols that are not binary are
// dropped too, so applyReply sees only raw reply bytes.
void LoginLogic::loginReviceCallBack(lm::Object* object) {
    CCProtocol* p = dynamic_cast<CCProtocol*>(object);
    if (!p || p->getKind() != CCProtocol::kBinary) return;
    applyReply(p->getCommand(), p->getData(), p->getDataLength());
}

void LoginLogic::setStatusFrom(unsigned command, int status) {
    setLoginStatus(status);
    journal("status", {{"cmd", static_cast<int>(command)}, {"status", status}});
}

// Room lists (1104) and unusable sessions (1105) return early, before anything is stored. Other
// replies go into the block first and are then parsed from their place there, so the readers get
// the full record size even when fewer bytes arrived.
void LoginLogic::applyReply(unsigned command, const char* data, size_t length) {
    // A null pointer counts as an empty reply whatever length came with it, so the room loop below
    // never runs on it.
    if (!data) length = 0;
    GameData* game = GameData::getInstance();
    UserData* user = UserData::getInstance();
    LoginReplyBlock& block = game->getLoginReplyBlock();
    journal("reply", {{"cmd", static_cast<int>(command)}, {"bytes", static_cast<long long>(length)}});

    if (command == 1104) {
        // The room lists belong to the login: once signed in, a server that
        // keeps sending them changes nothing.
        if (getLoginStatus() == kSignedIn) {
            journal("late rooms", {{"bytes", static_cast<long long>(length)}});
            return;
        }
        // Whole 304-byte records only; a cut one at the end is dropped.
        const uint8_t* bytes = reinterpret_cast<const uint8_t*>(data);
        size_t added = 0;
        // The subtraction cannot wrap, since `off` advances only after a whole record was found to
        // fit. With 700 bytes the remainders are 700, 396 and 92: two rooms are read and the last
        // 92 bytes ignored.
        for (size_t off = 0; length - off >= GameRoomInfo::kRecordSize; off += GameRoomInfo::kRecordSize) {
            GameRoomInfo room;
            if (!GameRoomInfo::read(bytes + off, length - off, room)) break;
            game->addRoomInfo(&room);
            ++added;
        }
        // Runs once per message, after its whole records were added, and also when there were
        // none.
        game->normalRoomStatistic();
        journal("rooms", {{"records", static_cast<long long>(added)}});
        return;
    }
    // A session cut short or without a key would sign the user in with an empty
    // session: it is no answer, so the status stays and the retry is offered.
    LoginSessionReply session;
    if (command == 1105 &&
        (!LoginSessionReply::read(reinterpret_cast<const uint8_t*>(data), length, session) || session.key.empty())) {
        journal("bad session", {{"bytes", static_cast<long long>(length)}});
        return;
    }
    // Copied at most its size, the rest zeroed: the readers below see a whole record.
    if (!block.storeReply(static_cast<int>(command), data, length)) return;

    switch (command) {
        case 1100: {
            LoginTextReply r;
            if (LoginTextReply::read(place(LoginReplyBlock::kStopOffset), LoginReplyBlock::kStopSize, r))
                user->setLoginStopMsg(r.text);
            // Set outside the check above: the stop takes effect even if its text could not be
            // read.
            setStatusFrom(command, kStopped);
            break;
        }
        case 1101: {
            LoginVersionReply r;
            if (!LoginVersionReply::read(place(LoginReplyBlock::kUpdateOffset), LoginReplyBlock::kUpdateSize, r)) break;
            user->setNewVersion(r.version);
            user->setNewVerDesp(r.description);
            // Only ever handed to the Java side's update call; never opened here.
            user->setNewVerUrl(r.url);
            // Kind 1 only sets the flag, and the login goes on. Kind 2 or 3 sets flag 2 and also
            // the status, which a later 1105 does not override. Kind 0 leaves both untouched.
            if (r.kind == 1) {
                user->setGameUpdateFlag(1);
            } else if (r.kind >= 2) {
                user->setGameUpdateFlag(2);
                setStatusFrom(command, kForcedUpdate);
            }
            break;
        }
        case 1102: {
            LoginUserReply r;
            if (!LoginUserReply::read(place(LoginReplyBlock::kUserOffset), LoginReplyBlock::kUserSize, r)) break;
            user->setId(r.userId);
            user->setNickname(r.nickname);
            user->setGender(r.gender);
            user->setSysFaceID(r.faceId);
            user->setGem(r.gems);
            user->setGold(r.gold);
            user->setGameCount(r.gameCount);
            user->setNewHandTeachOver(r.teachDone != 0);
            user->setbyRegisterUser(r.registered);
            break;
        }
        case 1103:
            setStatusFrom(command, kReply1103);
            break;
        case 1105: {
            // Uses the session parsed from the incoming bytes above, already known to be complete
            // and to have a key.
            LoginSessionReply& r = session;
            user->setSession(r.key);
            // Overwrites the local copy once the user data has been given the key.
            std::fill(r.key.begin(), r.key.end(), '\0');
            Settings* settings = Settings::getInstance();
            // The stored id is written only while it is 0: after a login as 42, a later one as 57
            // leaves 42 in the settings, whereas the notification call below gets 57.
            if (settings->getUserId() == 0) settings->setUserId(r.userId);
            CppCallJava::getInstance()->registerLocalNotify(r.userId);
            // A forced update, a bar or a stop that came first stands: the session does
            // not take the user into the lobby past it.
            if (!stopsTheLogin(getLoginStatus())) setStatusFrom(command, kSignedIn);
            break;
        }
        case 1106: {
            LoginTextReply r;
            if (LoginTextReply::read(place(LoginReplyBlock::kProhibitOffset), LoginReplyBlock::kProhibitSize, r))
                user->setLoginProhibitMsg(r.text);
            setStatusFrom(command, kBarred);
            break;
        }
        case 1109: {
            LoginMatchReply r;
            // Only journals the id; the record itself stays in the block, where getMatchGameId
            // reads it on demand.
            if (LoginMatchReply::read(place(LoginReplyBlock::kMatchOffset), LoginReplyBlock::kMatchSize, r))
                journal("running tournament", {{"game", r.gameId}});
            break;
        }
        default:
            break;
    }
}

// Parses the block anew at each call, so the answer follows the latest stored 1109. A zeroed place
// reads as id 0, the same as no tournament.
int LoginLogic::getMatchGameId() const {
    LoginMatchReply r;
    if (!LoginMatchReply::read(place(LoginReplyBlock::kMatchOffset), LoginReplyBlock::kMatchSize, r)) return 0;
    return r.gameId;
}
