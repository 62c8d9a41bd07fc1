#pragma once

#include <cstdint>

#include "lm/Geometry.h"
#include "lm/Node.h"

namespace lm {
class Menu;
class MenuItem;
class Sprite;
}  // namespace lm
class CGamePlayMenuJiaZhu;
class DravoGameLayer;
struct MSG_UserStartOP;

// The local player's action menu: the operate row (fold, check/call/all-in,
// raise/all-in), the pre-selection row (check or fold, check or call X, call
// any) and the raise panel, at most one shown at a time; plus the two prop
// buttons of the local seat. It sends only through the table logic.
class CGamePlayMenu : public lm::Node {
public:
    enum MidMode { kMidFollow = 0, kMidPass = 1, kMidAllIn = 2 };
    // Tags of the nodes inside (for finding them).
    enum { kTagOperateMenu = 1, kTagOptionMenu = 2, kTagJiaZhu = 3, kTagDJHPMenu = 4, kTagDJTSMenu = 5 };

    static CGamePlayMenu* create();

    virtual DravoGameLayer* getParentLayer() const { return m_parentLayer; }
    virtual void setParentLayer(DravoGameLayer* layer) { m_parentLayer = layer; }

    bool init() override;
    void startOperate(const MSG_UserStartOP* op);
    void setOptionMenu(const MSG_UserStartOP* op);
    void hidePlayMenu();
    void hideAllMenu();
    void displayOperateMenu();
    void displayOptionMenu();
    void optionSelectClear();
    void optionSelect(int index, bool on);
    CGamePlayMenuJiaZhu* getJZMenu() const { return m_jiaZhu; }
    void setOpBtMidEnable(bool on);
    void displayMenuDJHP();
    void displayMenuDJTS(bool enabled);
    void setDJTSCardNum(int n);
    void hideDJMenu(int kind);
    void hideAllDJMenu();

    // Button handlers.
    void operateGiveUp();
    void operateMiddle();
    void operateRight();
    void optionPressP_G();
    void optionPressMiddle();
    void optionPressFollowAll();
    void menuDJ_HP();
    void menuDJ_TS();
    // Sends one action of the local turn (an OP_ bit; the amount for a raise).
    // Only the first one after a turn start goes out: false for the rest.
    bool sendTurnAction(uint8_t op, int32_t amount);
    bool isTurnOpen() const { return m_turnOpen; }

    // Faces of the middle and right buttons.
    void setOpBtMid_Pass();
    void setOpBtMid_AllIn();
    void setOpBtMid_Follow(int amount);
    void setOpBtR_JZ();
    void setOpBtR_AllIn();
    void setOptBtMid_Pass();
    void setOptBtMid_Follow(int amount);

    // What the menu reads of the table (0 or the origin without a table).
    long long getPotTotal() const;
    int32_t getMyHandChip() const;
    int32_t getMyRoundBet() const;
    lm::Vec2 getMyPlayerPos() const;

    // State, for the table logic and tests.
    int getMidMode() const { return m_midMode; }
    bool isRightAllIn() const { return m_rightAllIn; }
    int getCallAmount() const { return m_callAmount; }
    bool isOptionSelected(int i) const { return i >= 0 && i < 3 && m_optSelected[i]; }
    int getOptMidMode() const { return m_optMidMode; }
    int getOptCallAmount() const { return m_optCallAmount; }
    lm::Menu* getOperateMenu() const { return m_operateMenu; }
    lm::Menu* getOptionMenu() const { return m_optionMenu; }
    lm::MenuItem* getOperateButton(int i) const;
    lm::MenuItem* getOptionButton(int i) const { return i >= 0 && i < 3 ? m_optButton[i] : nullptr; }
    lm::Node* getMidLabel() const { return m_midLabel; }
    lm::Node* getRightLabel() const { return m_rightLabel; }
    lm::Node* getOptMidLabel() const { return m_optMidLabel; }
    lm::Sprite* getCheckBox(int i, bool ticked) const;
    lm::MenuItem* getDJHPButton() const { return m_djhp; }
    lm::MenuItem* getDJTSButton() const { return m_djts; }
    int getDJHPShownCount() const { return m_djhpShown; }
    const char* typeName() const override { return "CGamePlayMenu"; }

protected:
    CGamePlayMenu() = default;

private:
    void initOperateMenu();
    void initOptionMenu();
    void initJiaZhuMenu();
    lm::Vec2 buttonCentre(int i, const lm::Size& button) const;
    void setButtonLabel(lm::MenuItem* button, lm::Node*& slot, lm::Node* label);
    lm::Node* followLabel(const char* word, int amount) const;
    void setButtonOn(lm::MenuItem* b, bool on);
    bool inTutorial() const;
    void teachStep();

    DravoGameLayer* m_parentLayer = nullptr;
    lm::Menu* m_operateMenu = nullptr;
    lm::MenuItem* m_foldButton = nullptr;
    lm::MenuItem* m_midButton = nullptr;
    lm::MenuItem* m_rightButton = nullptr;
    lm::Node* m_midLabel = nullptr;
    lm::Node* m_rightLabel = nullptr;
    int m_midMode = 0;
    bool m_rightAllIn = false;
    int m_callAmount = 0;
    lm::Menu* m_optionMenu = nullptr;
    lm::MenuItem* m_optButton[3] = {};
    lm::Sprite* m_boxEmpty[3] = {};
    lm::Sprite* m_boxTicked[3] = {};
    lm::Node* m_optMidLabel = nullptr;
    bool m_optSelected[3] = {};
    int m_optMidMode = 0;
    int m_optCallAmount = 0;
    CGamePlayMenuJiaZhu* m_jiaZhu = nullptr;
    lm::MenuItem* m_djhp = nullptr;
    lm::MenuItem* m_djts = nullptr;
    int m_djhpShown = 0;
    bool m_turnOpen = false;
};
