#pragma once

#include <string>

#include "lm/Geometry.h"

namespace lm {
class Node;
}  // namespace lm

// A loudspeaker line as the table's and the hall's bars show it: the sender's flag, a
// 2-point gap and the text; an emoji marker ends the text with its picture, 30 points
// high (a line that starts with one is the picture alone).
class SpeakerLine {
public:
    static constexpr float kGap = 2;
    static constexpr float kEmojiHeight = 30;
    static constexpr int kNameChars = 8;

    // maxWidth above 0 cuts a plain text to that width.
    static lm::Node* build(const std::string& country, const std::string& text, float fontSize, const lm::Color3& color,
                           float maxWidth);
    // "name：content" for a user's line, the content alone for a system line (class 0).
    static std::string text(int msgClass, const std::string& sender, const std::string& content);
    static lm::Color3 color(int msgClass);
};
