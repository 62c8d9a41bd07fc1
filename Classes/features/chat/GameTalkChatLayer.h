#pragma once

#include <string>
#include <vector>

#include "features/chat/VoiceHold.h"
#include "features/chat/VoiceOverlayOwner.h"
#include "lm/EditBoxWatcher.h"
#include "lm/Layer.h"
#include "lm/TableSource.h"
#include "lm/TableWatcher.h"

class DravoGameLayer;
class GameTalkMsgItem;
class GameVoiceLayer;
namespace lm {
class EditBox;
class Object;
class Touch;
}  // namespace lm

// The table's chat pop-up (tag 125 of the table layer): tabs of 24 emoji, ten quick
// phrases and the history, a text input with a send button, and hold to talk. Each kind
// is sent only when the room allows it and my gold reaches its least gold.
class GameTalkChatLayer : public lm::Layer,
                          public lm::TableWatcher,
                          public lm::TableSource,
                          public lm::EditBoxWatcher,
                          public VoiceOverlayOwner {
public:
    enum {
        kTagPanel = 110,
        kTagTalkPressed = 112,
        kTagTalk = 113,
        kTagInput = 114,
        kTagEdit = 115,
        kTagSend = 116,
        kTagHistoryOn = 117,
        kTagEmojiOn = 118,
        kTagPhraseOn = 119,
        kTagEmojiTab = 120,
        kTagHistoryTab = 121,
        kTagPhraseTab = 122,
        kTagList = 123,
        kTagPopup = 125,
        kTagHint = 126,
        kTagVoice = 127,
    };
    enum Tab { kTabEmoji = 0, kTabPhrase = 1, kTabHistory = 2 };
    static constexpr int kSentChars = 21;
    static constexpr int kMaxInput = 40;
    static constexpr float kDragLimit = 50;
    static constexpr float kCloseDelay = 0.1f;

    static GameTalkChatLayer* create();
    bool init() override;
    ~GameTalkChatLayer() override;
    void onExit() override;
    const char* typeName() const override { return "GameTalkChatLayer"; }

    virtual DravoGameLayer* getParentLayer() const { return m_parentLayer; }
    virtual void setParentLayer(DravoGameLayer* layer) { m_parentLayer = layer; }
    virtual bool getRecordStart() const { return m_hold.isRecording(); }

    void editBoxEditingDidBegin(lm::EditBox*) override {}
    void editBoxEditingDidEnd(lm::EditBox*) override {}
    void editBoxTextChanged(lm::EditBox*, const std::string&) override {}
    void editBoxReturn(lm::EditBox* box) override;
    lm::Size cellSizeForTable(lm::TableView* table) override;
    lm::TableCell* tableCellAtIndex(lm::TableView* table, int idx) override;
    int numberOfCellsInTableView(lm::TableView* table) override;
    void tableCellTouched(lm::TableView*, lm::TableCell*) override {}
    void scrollViewDidScroll(lm::ScrollView*) override {}
    void scrollViewDidZoom(lm::ScrollView*) override {}

    void initBesideMenu(int tab);
    int getCurrentTab() const { return m_tab; }
    void reFreashChatHistory();
    void ClickMenuBack(lm::Object* sender);
    void recordeEnd() override { m_hold.end(); }
    void displayTalkChatUI() override;
    void hideTalkChatUI();
    GameVoiceLayer* getGameVoiceLayer() const;
    void clearVoiceLayer();
    void dismiss();
    const std::vector<GameTalkMsgItem*>& getHistoryItems() const { return m_items; }

    // Whether a kind (0 emoji and phrases, 1 text, 2 voice) may be sent; the refusal's
    // toast key and size otherwise. Before the room configuration every kind is off.
    struct Gate {
        bool pass;
        std::string toast;
        float size;
    };
    static Gate gate(int kind);

private:
    GameTalkChatLayer();
    void initTalkChatView();
    void initTableView();
    void initListItemEmoj(lm::Node* cell, int row);
    void initListItemChatQuick(lm::Node* cell, int row);
    void initListItemChatHistory(lm::Node* cell, int row);
    void takeHistory();
    void dropHistory();
    void sendText(bool fromButton);
    void sendIndex(int index);
    bool onTouchBegan(const lm::Touch& touch);
    void onTouchMoved(const lm::Touch& touch);
    void onTouchEnded(const lm::Touch& touch);
    void toast(const std::string& text, float size);
    void displayVoiceLayer();
    lm::Node* panel() const { return getChildByTag(kTagPanel); }
    lm::EditBox* editBox() const;

    DravoGameLayer* m_parentLayer = nullptr;
    lm::Vec2 m_touchStart;
    bool m_moved = false;
    int m_tab = kTabEmoji;
    std::vector<GameTalkMsgItem*> m_items;  // retained while shown
    VoiceHold m_hold;
};
