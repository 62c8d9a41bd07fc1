#pragma once

namespace lm {

class ScrollView;

// Told when a ScrollView's content moves. Not owned by the view.
class ScrollWatcher {
public:
    virtual ~ScrollWatcher() = default;
    virtual void scrollViewDidScroll(ScrollView* view) { (void)view; }
    virtual void scrollViewDidZoom(ScrollView* view) { (void)view; }
};

}  // namespace lm
