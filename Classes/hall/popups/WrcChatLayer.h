#pragma once

#include <string>
#include <vector>

#include "lm/EditBoxWatcher.h"
#include "lm/Layer.h"
#include "lm/TableSource.h"
#include "lm/TableWatcher.h"

class WrcChatMsgItem;
class WrcGameLayer;
namespace lm {
class EditBox;
class Object;
class Touch;
}  // namespace lm

// The hall chat panel (child tag 100 of the hall layer): the room history as bubbles (my
// lines on the right, the others' on the left, with name and time), the grid of 24 emoji,
// the edit box and the send button. Text and emoji are sent when the hall's switches and
// least gold let them; a drag of more than 50 points presses nothing, a touch released
// outside the panel closes it.
class WrcChatLayer : public lm::Layer, public lm::TableWatcher, public lm::TableSource, public lm::EditBoxWatcher {
public:
    enum {
        kTagPanel = 100,
        kTagInput = 101,
        kTagEdit = 102,
        kTagHistory = 103,
        kTagEmojiGrid = 104,
        kTagToggle = 150,
        kTagSend = 151,
        kTagEmoji = 200,
        kTagVoice = 250,
    };
    static constexpr int kEmojiCount = 24;
    static constexpr int kEmojiPerRow = 6;
    static constexpr int kMaxInput = 40;
    static constexpr int kSentChars = 21;
    static constexpr float kDragLimit = 50;
    static constexpr float kCloseDelay = 0.1f;

    static WrcChatLayer* create();
    bool init() override;
    ~WrcChatLayer() override;
    const char* typeName() const override { return "WrcChatLayer"; }

    virtual WrcGameLayer* getParentLayer() const { return m_parentLayer; }
    virtual void setParentLayer(WrcGameLayer* layer) { m_parentLayer = layer; }
    void editBoxEditingDidBegin(lm::EditBox* box) override;
    void editBoxEditingDidEnd(lm::EditBox*) override {}
    void editBoxTextChanged(lm::EditBox*, const std::string&) override {}
    void editBoxReturn(lm::EditBox* box) override;
    lm::Size cellSizeForTable(lm::TableView* table) override;
    lm::TableCell* tableCellAtIndex(lm::TableView* table, int idx) override;
    int numberOfCellsInTableView(lm::TableView* table) override;
    void tableCellTouched(lm::TableView*, lm::TableCell*) override {}
    void scrollViewDidScroll(lm::ScrollView*) override {}
    void scrollViewDidZoom(lm::ScrollView*) override {}
    virtual int getIndexFlag() const { return m_indexFlag; }
    virtual void setIndexFlag(int v) { m_indexFlag = v; }
    virtual int getChatDisplayType() const { return m_chatDisplayType; }
    virtual void setChatDisplayType(int v) { m_chatDisplayType = v; }
    virtual bool getMove() const { return m_move; }
    virtual void setMove(bool v) { m_move = v; }

    void initChatLayer();
    // 1: the history; 0: the emoji grid.
    void dispChatViewByMode(int mode);
    // The store has a new line: the copy again, and the history when it shows.
    void refreshChatHistory();
    void clickMenuBack(lm::Object* sender);
    void dismiss();
    void removeParentDelay(float delta);
    lm::EditBox* getEditBox() const;
    // The lines the panel holds (retained: a line the store drops stays readable here).
    const std::vector<WrcChatMsgItem*>& getHistoryItems() const { return m_items; }

protected:
    WrcChatLayer() = default;

private:
    void takeHistory();
    void dropHistory();
    void initEmoijChatView();
    void initHistoryScrollView();
    void dismissEmoijChatView();
    void dismissHistoryScrollView();
    void initListItemEmoj(lm::TableCell* cell, int row);
    void addEditBox(lm::Node* panel);
    lm::Node* addScale9TextFrom(const WrcChatMsgItem* item);
    lm::Node* addScale9TextTo(const WrcChatMsgItem* item);
    lm::Node* addScale9EmojFrom(const WrcChatMsgItem* item);
    lm::Node* addScale9EmojTo(const WrcChatMsgItem* item);
    lm::Node* addScaleAudioFrom(WrcChatMsgItem* item);
    lm::Node* addScaleAudioTo(WrcChatMsgItem* item);
    lm::Node* bubble(bool mine, lm::Node* content, float scale);
    lm::Node* textBubble(const WrcChatMsgItem* item, bool mine);
    lm::Node* emojiBubble(const WrcChatMsgItem* item, bool mine);
    lm::Node* audioBubble(WrcChatMsgItem* item, bool mine);
    bool isTouchInside(const lm::Touch& touch) const;
    bool onTouchBegan(const lm::Touch& touch);
    void onTouchMoved(const lm::Touch& touch);
    void onTouchEnded(const lm::Touch& touch);
    // Sends the box's text; fromButton picks the toast when text is off.
    void sendText(bool fromButton);
    void sendEmoji(int index);
    void playVoice(const WrcChatMsgItem* item);
    void toast(const std::string& text, float size);

    WrcGameLayer* m_parentLayer = nullptr;
    int m_indexFlag = 0;
    int m_chatDisplayType = 1;
    bool m_move = false;
    lm::Vec2 m_touchDown;
    std::vector<WrcChatMsgItem*> m_items;
};
