#pragma once

#include "lm/Layer.h"

// Full-screen overlay while the server plays for the local player. It
// swallows every touch below it; its one button asks for control back.
// Only the table layer removes it, once the server confirms.
class GamePlayTrust : public lm::Layer {
public:
    static constexpr int kTag = 140;
    static constexpr int kZOrder = 146;
    static constexpr int kTagMenu = 1;

    static GamePlayTrust* create();
    bool init() override;
    void initBg();
    void initMenu();
    void menuComBack();
    void dismiss();
    const char* typeName() const override { return "GamePlayTrust"; }

protected:
    GamePlayTrust() = default;
};
