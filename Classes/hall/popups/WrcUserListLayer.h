#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "lm/Layer.h"
#include "lm/TableSource.h"
#include "lm/TableWatcher.h"

class WrcGameLayer;
struct WRC_UserList_Data;
namespace lm {
class Object;
class Touch;
}  // namespace lm

// The hall's user list (child tag 153): the users by gold with head, name and gold, and,
// unless red packets are off, the button that sends one to everyone else in the hall.
// Opening asks for the online count and, when the list is stale, for the list under the
// spinner (gone with the list or after 1 s).
class WrcUserListLayer : public lm::Layer, public lm::TableWatcher, public lm::TableSource {
public:
    enum {
        kTagPanel = 100,
        kTagList = 101,
        kTagSend = 151,
        kTagTip = 152,
        kTagCell = 299,
        kTagFrame = 110,
        kTagHead = 111,
        kTagName = 310,
        kTagGoldIcon = 411,
        kTagGold = 511,
    };
    static constexpr float kTimeOut = 1.0f;

    static WrcUserListLayer* create();
    bool init() override;
    const char* typeName() const override { return "WrcUserListLayer"; }

    virtual WrcGameLayer* getParentLayer() const { return m_parentLayer; }
    virtual void setParentLayer(WrcGameLayer* layer) { m_parentLayer = layer; }
    lm::Size cellSizeForTable(lm::TableView* table) override;
    lm::TableCell* tableCellAtIndex(lm::TableView* table, int idx) override;
    int numberOfCellsInTableView(lm::TableView* table) override;
    void tableCellTouched(lm::TableView*, lm::TableCell*) override {}
    void scrollViewDidScroll(lm::ScrollView*) override {}
    void scrollViewDidZoom(lm::ScrollView*) override {}
    virtual int32_t getHBGold() const { return m_HBGold; }
    virtual void setHBGold(int32_t v) { m_HBGold = v; }
    virtual bool getforbidHB() const { return m_forbidHB; }
    virtual void setforbidHB(bool v) { m_forbidHB = v; }
    virtual int32_t getHBlimit() const { return m_HBlimit; }
    virtual void setHBlimit(int32_t v) { m_HBlimit = v; }

    void initChatLayer();
    void initUserListView();
    // The list came (373): the records again, the spinner gone.
    void refreshUserListView();
    void menuCallBack(lm::Object* sender);
    void dismiss();
    // The text of the red-packet confirmation for n users online (empty when nobody else is).
    static std::string confirmText(int32_t perUser, int32_t online);

protected:
    WrcUserListLayer() = default;

private:
    void takeRecords();
    void UserListTableCell(lm::Node* cell, int index);
    void disListUserHead(lm::Node* bg, WRC_UserList_Data* user);
    void reqUserListTimeOut(float dt);
    bool isTouchInside(const lm::Touch& touch) const;
    void onTouchEnded(const lm::Touch& touch);
    void toast(const std::string& text, float size);

    WrcGameLayer* m_parentLayer = nullptr;
    std::vector<std::shared_ptr<WRC_UserList_Data>> m_users;
    int32_t m_HBGold = 0;
    bool m_forbidHB = false;
    int32_t m_HBlimit = 0;
};
