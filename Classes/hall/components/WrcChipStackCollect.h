#pragma once

#include <cstdint>

#include "lm/Node.h"

class WrcGameLayer;

// The user's win boxes at the round's end and their flight into the desk's
// gold, which then counts up. Child tag 35.
class WrcChipStackCollect : public lm::Node {
public:
    static constexpr float kCollectTime = 1.3f;

    static WrcChipStackCollect* create();
    bool init() override { return true; }
    WrcGameLayer* getParentLayer() const { return m_parentLayer; }
    void setParentLayer(WrcGameLayer* layer) { m_parentLayer = layer; }
    bool getHaveWinChip() const { return m_haveWin; }
    void setHaveWinChip(bool v) { m_haveWin = v; }
    bool getHaveLoseChip() const { return m_haveLose; }
    void setHaveLoseChip(bool v) { m_haveLose = v; }

    // Round step 9: a box on each area I won.
    void displayMyWinChip();
    // Round step 10: the boxes fly to my gold; after 1.3 s the gold counts up.
    void collectXZChipToMe();
    void collectRunEnd(float delta);
    static lm::Node* getMyXZGoldBox(int64_t amount);
    static lm::Node* getMyGoldNumTxt(int64_t amount);
    void clear();
    const char* typeName() const override { return "WrcChipStackCollect"; }

protected:
    WrcChipStackCollect() = default;

private:
    WrcGameLayer* m_parentLayer = nullptr;
    bool m_haveWin = false;
    bool m_haveLose = false;
};
