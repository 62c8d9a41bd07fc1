#pragma once

#include <cstdint>
#include <string>

#include "lm/EditBoxWatcher.h"
#include "lm/Layer.h"

namespace lm {
class Touch;
}  // namespace lm

// The body the table's and the hall's loudspeaker bars share: background and horn, the
// latest loudspeaker line, the one-line input and its send rules, the reply's gold. Each
// bar says where its rules come from and how its game request, toast and gold shortage go.
class SpeakerBar : public lm::Layer, public lm::EditBoxWatcher {
public:
    static constexpr int kTagEdit = 5;
    static constexpr int kTagHorn = 6;
    static constexpr int kTagLine = 10;
    static constexpr float kHeight = 32;
    static constexpr int kInputChars = 25;
    static constexpr float kFontSize = 18;

    // The room's loudspeaker settings and my gold, all zero before they arrive.
    struct Rules {
        int32_t blocked = 0;
        int32_t leastGold = 0;
        int32_t price = 0;
        int64_t gold = 0;
    };
    // What a return with this text does.
    enum class Outcome { Nothing, Blocked, GoldShort, Send };
    static Outcome decide(const Rules& rules, const std::string& text);

    bool getSpeakerEditing() const { return m_speakerEditing; }
    void setSpeakerEditing(bool on) { m_speakerEditing = on; }
    void editBoxReturn(lm::EditBox* box) override;
    void gameSpeakerNotice(lm::Object* notice);
    void gameMsgNotice(lm::Object* reply);
    void initEditer();
    bool isTouchInside(const lm::Touch& touch) const;

protected:
    SpeakerBar(float width, float lineWidth) : m_width(width), m_lineWidth(lineWidth) {}
    ~SpeakerBar() override;
    // Observer, swallowing touches, background and horn.
    bool initBar();
    virtual Rules rules() const = 0;
    virtual void sendGameRequest() = 0;
    virtual void toast(const std::string& text, float size) = 0;
    virtual void goldShortage(const std::string& text) = 0;
    // A loudspeaker line of that class went up.
    virtual void lineShown(int msgClass) { (void)msgClass; }
    float barWidth() const { return m_width; }

private:
    void removeEditBoxDelay(float dt);

    float m_width;
    float m_lineWidth;
    bool m_speakerEditing = false;
};
