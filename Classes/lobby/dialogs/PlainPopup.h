#pragma once

#include <functional>
#include <string>

#include "lm/Layer.h"

// A plain pop-up body, each under its own class (the friend list and the lobby chat build
// on it): a named, touch-swallowing layer with its name as body (tag 100) and a close
// button (tag 200) in its menu (tag 300). The opener adds it under its tag and says how it
// closes.
class PlainPopup : public lm::Layer {
public:
    static constexpr int kBodyTag = 100;
    static constexpr int kCloseTag = 200;
    static constexpr int kMenuTag = 300;

    // Run once when the pop-up closes by its own dismiss (the opener forgets its tag). A
    // pop-up removed by its opener does not run it: what must happen at any close lives
    // in the destructor.
    void setCloseCallback(std::function<void()> cb) { m_onClose = std::move(cb); }
    virtual void dismiss();
    const char* typeName() const override { return "PlainPopup"; }

protected:
    PlainPopup() = default;
    // Builds a pop-up of that class under that name; null when it fails.
    template <class Popup>
    static Popup* make(const std::string& name) {
        Popup* p = new Popup();
        if (!p->initPopup(name)) {
            p->release();
            return nullptr;
        }
        p->autorelease();
        return p;
    }
    bool initPopup(const std::string& name);

private:
    std::function<void()> m_onClose;
};
