#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "lm/Layer.h"

class DravoGameLayer;
namespace lm {
class MenuItem;
class Node;
}  // namespace lm

// The tournament's end at the table (tag 135): place and reward, and the ways on: leave, play
// again (or the promotion tournament when one is offered) and share. Taps outside do nothing.
class MatchEndLayer : public lm::Layer {
public:
    static constexpr int kTableTag = 135;
    static constexpr int kTagPanel = 100;
    static constexpr int kTagMenu = 7;
    static constexpr int kTagLabel = 1;  // a button's caption
    enum { kItemClose = 1, kItemLeave = 2, kItemRight = 3, kItemShare = 4 };
    enum { kTagPlace = 10, kTagSuffix = 11, kTagReward = 12, kTagTip = 13, kTagJJReward = 14 };

    static MatchEndLayer* create();
    bool init() override;
    const char* typeName() const override { return "MatchEndLayer"; }

    virtual DravoGameLayer* getParentLayer() const { return m_parentLayer; }
    virtual void setParentLayer(DravoGameLayer* layer) { m_parentLayer = layer; }
    virtual int getMatchSort() const { return m_matchSort; }
    virtual int getCurReward() const { return m_curReward; }
    virtual int getJJReward() const { return m_jjReward; }
    virtual const std::string& getJJMatchName() const { return m_jjMatchName; }
    virtual bool getJJMatch() const { return m_jjMatch; }

    void close();
    void menuBackToLobby();
    void menuMatchAgain();
    void menuJJMatch();
    void shareFBMenuCallback();
    lm::Node* getPanel() const { return m_panel; }
    // The share code of a place: 28 first, 29 second, 30 any other.
    static int shareCode(int place);

private:
    MatchEndLayer() = default;
    void initBg();
    void initMatchData();
    void initMatchInfo();
    void initMenuButton();
    lm::MenuItem* addMenuItemSprite(const std::string& normal, const std::string& selected, const std::string& label,
                                    const lm::Vec2& anchor, const lm::Vec2& pos, std::function<void()> callback);

    DravoGameLayer* m_parentLayer = nullptr;
    lm::Node* m_panel = nullptr;
    int32_t m_matchSort = 0;
    int32_t m_curReward = 0;
    int32_t m_jjReward = 0;
    bool m_jjMatch = false;
    std::string m_jjMatchName;
};
