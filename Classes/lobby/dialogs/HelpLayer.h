#pragma once

#include "lm/Layer.h"
#include "lm/ScrollWatcher.h"

namespace lm {
class Object;
class Touch;
}  // namespace lm

// The help viewer (tag 1031 on the hub): four tabs of help pictures in a vertical scroll
// view.
class HelpLayer : public lm::Layer, public lm::ScrollWatcher {
public:
    static constexpr int kTagPanel = 100;
    static constexpr int kTagClose = 200;
    static constexpr int kTagScroll = 104;
    static constexpr int kTagFirstTab = 106;
    static constexpr int kTabs = 4;
    static constexpr float kViewWidth = 675;
    static constexpr float kViewHeight = 313;

    static HelpLayer* create();
    bool init() override;
    const char* typeName() const override { return "HelpLayer"; }

    void initTopMenu(int tab);
    void initScrollView(int tab);
    int getTab() const { return m_tab; }
    void dismiss();
    void menuCallback(lm::Object* sender);

private:
    HelpLayer() = default;
    void onTouchEnded(const lm::Touch& touch);

    lm::Size m_winSize;
    lm::Vec2 m_origin;
    int m_tab = 0;
    lm::Node* m_panel = nullptr;
};
