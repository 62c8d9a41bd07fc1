#pragma once

#include <array>

#include "lm/Layer.h"
#include "lm/TableSource.h"
#include "lm/TableWatcher.h"

class DravoGameLayer;
class GameInviteFriendData;
namespace lm {
class MenuItem;
class Object;
}  // namespace lm

// The invite pop-up of the table: the invitable friends' heads in rows of five, one
// selected, and the send button (5400). Waiting for the server's list, it shows a
// spinner and sends nothing.
class GameInviteFriendLayer : public lm::Layer, public lm::TableSource, public lm::TableWatcher {
public:
    static constexpr int kWidth = 660;
    static constexpr int kHeight = 396;
    static constexpr int kTagGrid = 50;
    static constexpr int kTagSpinner = 8;
    static constexpr int kTagNoFriendTip = 6;
    static constexpr int kTagCloseMenu = 300;
    static constexpr int kTagSendMenu = 301;
    static constexpr int kTagClose = 200;
    static constexpr int kTagSend = 201;
    static constexpr int kTagFirstFriend = 100;  // 100 + friend index
    static constexpr int kTagItemBg = 1;
    static constexpr int kTagItemHead = 2;
    static constexpr int kTagItemName = 3;
    static constexpr int kTagItemCheck = 4;
    static constexpr int kPerRow = 5;
    // The list shows the first friends only.
    static constexpr int kMaxFriends = 50;
    static constexpr float kWaitTime = 0.5f;

    static GameInviteFriendLayer* create();

    virtual DravoGameLayer* getParentLayer() const { return m_parentLayer; }
    virtual void setParentLayer(DravoGameLayer* p) { m_parentLayer = p; }
    virtual int getSelectFriendIndx() const { return m_selected; }
    virtual void setSelectFriendIndx(int i) { m_selected = i; }
    virtual bool getIsWaiting() const { return m_waiting; }
    virtual void setIsWaiting(bool on) { m_waiting = on; }

    lm::Size cellSizeForTable(lm::TableView* table) override;
    lm::TableCell* tableCellAtIndex(lm::TableView* table, int idx) override;
    int numberOfCellsInTableView(lm::TableView* table) override;
    void tableCellTouched(lm::TableView*, lm::TableCell*) override {}
    void scrollViewDidScroll(lm::ScrollView*) override {}
    void scrollViewDidZoom(lm::ScrollView*) override {}

    bool init() override;
    void refreashFriendView(bool immediately);
    void inviteFriend();
    void close();
    // Friends shown: the list's, at most kMaxFriends.
    int shownFriends() const;
    const char* typeName() const override { return "GameInviteFriendLayer"; }

protected:
    GameInviteFriendLayer() = default;

private:
    void initBG();
    void initBaseInfo();
    void initFriendView();
    void setWaitingMode(bool on);
    void setNoFriendTip(bool on);
    void refreashEnd();
    lm::Node* getFriendItem(int i);
    void setFriendHead(lm::Node* item, int userId, int gender, int faceId);
    void selectFriendHead(lm::Object* sender);

    DravoGameLayer* m_parentLayer = nullptr;
    int m_selected = 0;
    bool m_waiting = false;
    // The items of the rows on screen; a recycled row forgets its own.
    std::array<lm::MenuItem*, kMaxFriends> m_items{};
    GameInviteFriendData* m_data = nullptr;
};
