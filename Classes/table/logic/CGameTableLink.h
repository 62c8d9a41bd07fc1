#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "table/components/CGameChip.h"
#include "table/logic/CGameProcessManager.h"
#include "table/wire/MSG_MyGameInfo.h"

// What the table components ask of the table around them: the random draws of
// the chip jitter, the phase queue, the chip denominations, the stored 3003
// record, the player's requests and the table layer's openers (forwarded to
// the layer where it has them, and recorded). Main thread only.
class GameNewHandTeach;

class CGameTableLink {
public:
    // The table layer's openers the desk menu, the prop buttons and the board call.
    enum LayerCall {
        kDJHPLayer,         // change-card pop-up
        kDJTSMode,          // see-through overlay
        kDJZBLayer,         // divination pop-up
        kDJZBLayerDismiss,  // close the divination pop-up
        kQuickBuyGold,      // in-table shop (arg: mode)
        kRoomList,          // room list of the current game id, from the table (arg: game id)
        kCupList,
        kBuyIn,
        kSlot,         // the slot machine
        kSlotInitReq,  // the slot machine's initialisation request
        kLottery,
        kTalkChat,
        kMatchHelp,
        kMatchRank,
        kBackConfirm,    // back-to-lobby confirmation
        kPokerTypeHelp,  // hand-ranking help
        kDialog,         // the table's dialog (see showDialog)
    };
    struct Call {
        LayerCall call;
        int arg;
    };
    CGameTableLink() = delete;

    // The screens' shared source (GameRandom), which the hall draws from too.
    static int getRand(int n);
    static void setRandSeed(unsigned seed);
    static void pushRandValues(const std::vector<int>& values);

    static CGameProcessManager* getProcessManager();
    // Another queue to drive (a test's recorder, the logic's own); null for the built-in one.
    static void setProcessManager(CGameProcessManager* queue);
    static CGameChip* getGameChip();
    static MSG_MyGameInfo& getMyGameInfo();

    // Player requests (4003 with one operation bit, 4056), through the table logic.
    static bool sendGameGiveUpMsg();
    static bool sendGameFollowMsg();
    static bool sendGamePassMsg();
    static bool sendGameAllInMsg();
    static bool sendGameAddMsg(int32_t amount);
    static bool sendSitDownMsg();

    static void callLayer(LayerCall call, int arg = 0);
    static const std::vector<Call>& getLayerCalls();
    static int countLayerCalls(LayerCall call);
    // The table's one dialog: text and the confirming action (two buttons, the
    // first only closes it).
    static void showDialog(const std::string& text, std::function<void()> confirm);
    static void dismissDialog();
    static const std::string& getDialogText();
    // Runs the confirming action of the dialog shown (false when none is).
    static bool confirmDialog();
    // The slot machine when its data is set up, else its set-up request; nothing
    // outside a normal room (no slot data).
    static void offerSlot();
    // The table layer's tutorial while the tutorial runs; null otherwise.
    static GameNewHandTeach* getNewHandTeach();

    // Back to the state of a new table (tests).
    static void reset();

private:
    static bool sendOperate(uint8_t op, int32_t amount);
};
