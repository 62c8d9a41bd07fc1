#pragma once

#include <cstdint>

#include "lm/Layer.h"

namespace lm {
class Menu;
class MenuItem;
class Sprite;
class Touch;
}  // namespace lm
class CGameControlSlider;
class CGamePlayMenu;

// The raise panel: three presets from the pot, all-in, a slider with a
// quadratic amount scale and a confirm button. Every amount it can send lies
// within [minimum, maximum]; at the maximum it sends all-in.
class CGamePlayMenuJiaZhu : public lm::Layer {
public:
    static CGamePlayMenuJiaZhu* create();

    virtual CGamePlayMenu* getParentMenu() const { return m_parentMenu; }
    virtual void setParentMenu(CGamePlayMenu* menu) { m_parentMenu = menu; }

    bool init() override;
    void setMZGold(int small, int big);
    // Minimum, maximum and presets for a turn with that call and stack; false
    // when the stack is too small for a raise panel (the caller offers all-in).
    // The pot and the local hand chips come from the table.
    bool initJZGold(int call, int cap);
    // The same with the pot and the local hand chips given.
    bool initJZGold(int call, int cap, long long pot, long long handChips);
    void display();
    void dismiss();
    void jiaZhuConfirm();
    void jiaZhuMenuCB(lm::Object* button);
    void jiaZhuVauleChanged(lm::Object* slider, unsigned event);
    int formatJZBTGold(long long a) const;
    int formatJZSlideGold(long long a) const;
    void setJZGoldTxt(lm::Sprite* holder, long long amount);

    int getPreset(int i) const { return i >= 0 && i < 3 ? m_preset[i] : 0; }
    int getAllInGold() const { return m_allIn; }
    int getCurGold() const { return m_cur; }
    int getMinGold() const { return m_min; }
    int getMaxGold() const { return m_max; }
    int getSmallBlind() const { return m_small; }
    int getBigBlind() const { return m_big; }
    CGameControlSlider* getSlider() const { return m_slider; }
    lm::MenuItem* getButton(int i) const { return i >= 0 && i < 4 ? m_button[i] : nullptr; }
    lm::MenuItem* getConfirmButton() const { return m_confirm; }
    lm::Sprite* getPresetLabel(int i) const { return i >= 0 && i < 3 ? m_presetLabel[i] : nullptr; }
    const char* typeName() const override { return "CGamePlayMenuJiaZhu"; }

protected:
    CGamePlayMenuJiaZhu() = default;

private:
    void initBG();
    void initJZControlSlider();
    void initMenu();
    bool onTouchBegan(const lm::Touch& t);
    int clampToRange(long long a) const;

    CGamePlayMenu* m_parentMenu = nullptr;
    lm::Sprite* m_bg = nullptr;
    CGameControlSlider* m_slider = nullptr;
    lm::Menu* m_menu = nullptr;
    lm::MenuItem* m_confirm = nullptr;
    lm::MenuItem* m_button[4] = {};
    lm::Sprite* m_presetLabel[3] = {};
    int32_t m_preset[3] = {};
    int32_t m_allIn = 0;
    int32_t m_cur = 0;
    int32_t m_small = 0;
    int32_t m_big = 0;
    int32_t m_min = 0;
    int32_t m_max = 0;
    bool m_settingPreset = false;
};
