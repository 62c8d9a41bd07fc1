#pragma once

#include "lm/Layer.h"
#include "lm/ScrollWatcher.h"

namespace lm {
class Object;
}  // namespace lm
class SystemPostPush;

// One system announcement (tag 1025 from the hub's button, 0 when it shows itself): its
// text in a scroll view, a tip line and one action button whose action id opens a lobby
// page, a table or a tournament.
class NoticeLayer : public lm::Layer, public lm::ScrollWatcher {
public:
    static constexpr int kTagPanel = 100;
    static constexpr int kTagTitle = 101;
    static constexpr int kTagClose = 102;
    static constexpr int kTagAction = 103;
    static constexpr int kTagScroll = 104;
    static constexpr int kTagTips = 105;
    static constexpr float kViewWidth = 560;
    static constexpr float kViewHeight = 140;

    // The record is not owned: the hub keeps it.
    static NoticeLayer* create(SystemPostPush* post);
    bool init(SystemPostPush* post);
    const char* typeName() const override { return "NoticeLayer"; }

    virtual SystemPostPush* getSysPostPush() const { return m_post; }
    virtual void setSysPostPush(SystemPostPush* post) { m_post = post; }

    void dismiss();
    void menuCallback(lm::Object* sender);
    void enterByActionId();

private:
    NoticeLayer() = default;
    void initNoticeLayer();
    void initScrollView();
    // A tournament by its entry fee.
    void enterMatch(int fee);

    lm::Size m_visibleSize;
    lm::Vec2 m_visibleOrigin;
    SystemPostPush* m_post = nullptr;
    lm::Node* m_panel = nullptr;
};
