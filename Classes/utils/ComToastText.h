#pragma once

#include <string>

// The one toast of the running scene (tag 1051, z-order 1000), 80 points below the
// centre: fades in over 0.5 s, stays 1.5 s, fades out over 1 s and is removed.
// A new toast replaces the one shown.
class ComToastText {
public:
    static constexpr int kTag = 1051;
    static constexpr float kFadeIn = 0.5f;
    static constexpr float kHold = 1.5f;
    static constexpr float kFadeOut = 1.0f;

    static ComToastText* getInstance();
    // False when no scene runs.
    bool display(const std::string& text, float fontSize = 24);
    bool isShown() const;
};
