/*
 * Holds one text at a time in a bubble node whose long-time mode may be switched on before or
 * after the text, as both calls look after the closing timer.
 */
#pragma once

#include <string>

#include "lm/Node.h"

class DravoGameLayer;

// The dealer's speech bubble; it closes itself after a while unless in long-time mode.
class GameDeskGirlChat : public lm::Node {
public:
    static constexpr int kTag = 38;
    static constexpr int kZOrder = 26;
    static constexpr float kShortSeconds = 5.f;
    // Tags of the children that setChatCountent() replaces, so look them up again after each text.
    enum { kTagBg = 1, kTagTail = 2, kTagText = 3 };
    static GameDeskGirlChat* create();

    virtual DravoGameLayer* getParentLayer() const { return m_parentLayer; }
    virtual void setParentLayer(DravoGameLayer* layer) { m_parentLayer = layer; }

    bool init() override;
    void setChatCountent(const std::string& text);
    void setLongTimeMode(bool on);
    bool isLongTimeMode() const { return m_longTime; }
    void dismiss();
    const char* typeName() const override { return "GameDeskGirlChat"; }

protected:
    GameDeskGirlChat() = default;

private:
    // Kept as a plain pointer and not retained here.
    DravoGameLayer* m_parentLayer = nullptr;
    bool m_longTime = false;
};
