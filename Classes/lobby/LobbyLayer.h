#pragma once

#include "lm/Layer.h"

namespace lm {
class Label;
}

// The lobby until its hub is built: the signed-in user's name and gold.
class LobbyLayer : public lm::Layer {
public:
    static LobbyLayer* create();
    bool init() override;
    void onEnter() override;
    ~LobbyLayer() override;
    const char* typeName() const override { return "LobbyLayer"; }

    // Reads the name and gold from the user data again.
    void initUserInfo();

private:
    lm::Label* m_name = nullptr;
    lm::Label* m_gold = nullptr;
};
