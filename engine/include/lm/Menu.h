#pragma once

// A layer of menu items with one swallowing touch listener. A touch is claimed
// only when the menu is enabled and shown and an enabled, visible item lies under
// it; moves re-select the item under the finger; the end activates the item
// under the finger. Callbacks may remove the menu (it stays alive until they
// return).
#include <initializer_list>
#include <vector>

#include "lm/Layer.h"
#include "lm/MenuItem.h"

namespace lm {

class TouchListener;
class Touch;

class Menu : public Layer {
public:
    static Menu* create();
    static Menu* create(std::initializer_list<MenuItem*> items);
    static Menu* createWithItems(const std::vector<MenuItem*>& items);

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    // Lines the items up through the menu's origin, centred, with gaps of padding.
    void alignItemsHorizontally(float padding = 5.f);
    void alignItemsVertically(float padding = 5.f);

    // The item tracked by the current touch, or null.
    MenuItem* getSelectedItem() const { return m_selected; }
    bool isTracking() const { return m_tracking; }
    TouchListener* getTouchListener() const { return m_listener; }

    void onExit() override;
    const char* typeName() const override { return "Menu"; }

protected:
    Menu() = default;
    ~Menu() override;
    bool init() override;

    // Top-most enabled, visible item under a world point, or null.
    virtual MenuItem* itemForTouch(const Vec2& world) const;
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);
    // Shown all the way up (itself included).
    bool isShownInTree() const;

private:
    void select(MenuItem* item);
    void stopTracking();

    TouchListener* m_listener = nullptr;
    MenuItem* m_selected = nullptr;  // retained while tracked
    bool m_enabled = true;
    bool m_tracking = false;
    int m_touchId = -1;
};

}  // namespace lm
