#pragma once

// What the voice recording overlay calls on the screen that opened it: the table's chat
// pop-up, the hall's desk menu.
class VoiceOverlayOwner {
public:
    virtual ~VoiceOverlayOwner() = default;
    // Stop the recorder and send what was recorded.
    virtual void recordeEnd() = 0;
    // Show the input controls again (nothing where there are none).
    virtual void displayTalkChatUI() = 0;
};
