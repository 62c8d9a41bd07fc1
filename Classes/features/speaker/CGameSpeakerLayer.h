/*
 * Declares the table's version of the bar, which adds a task display and a timed switch back to it
 * on top of SpeakerBar.
 */
#pragma once

#include <string>

#include "features/speaker/SpeakerBar.h"

class DravoGameLayer;

// The table's loudspeaker bar: the latest loudspeaker line or, in its place, my table
// task; a tap opens the input that sends a paid line.
class CGameSpeakerLayer : public SpeakerBar {
public:
    static constexpr int kTag = 8;
    static constexpr int kZOrder = 22;
    static constexpr float kWidth = 490;
    static constexpr int kTagTaskText = 15, kTagTaskIcon = 16, kTagTaskCount = 17;
    // Ticks of timeRun for which a line keeps the bar before the task may return.
    static constexpr int kUserHold = 3, kSystemHold = 5;

    static CGameSpeakerLayer* create();
    const char* typeName() const override { return "CGameSpeakerLayer"; }

    DravoGameLayer* getParentLayer() const { return m_parentLayer; }
    void setParentLayer(DravoGameLayer* layer) { m_parentLayer = layer; }

    void setGameTaskInfo(const char* text, int count);
    void clearTask();
    void setSpeakerMode(int mode);
    void timeRun();
    int getSpeakerMode() const { return m_mode; }
    bool isTaskShown() const { return m_taskShown; }
    const std::string& getTaskText() const { return m_taskText; }
    int getHoldCounter() const { return m_hold; }

protected:
    CGameSpeakerLayer() : SpeakerBar(kWidth, 410) {}
    bool init() override;
    Rules rules() const override;
    void sendGameRequest() override;
    void toast(const std::string& text, float size) override;
    void goldShortage(const std::string& text) override;
    void lineShown(int msgClass) override;

private:
    // Not owned and null until setParentLayer is called; toasts and gold shortages are dropped
    // while it is null.
    DravoGameLayer* m_parentLayer = nullptr;
    std::string m_taskText;
    // Means that a task exists, even while a line hides it.
    bool m_taskShown = false;
    int m_hold = 0;
    // 0 until the first switch, 1 for a loudspeaker line, 2 for the task.
    int m_mode = 0;
};
