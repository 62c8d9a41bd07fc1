#pragma once

#include <string>

namespace lm {
class Node;
}  // namespace lm

// A player's head, chosen in one order for every screen: a built-in head for the face ids 1 to
// 6, else the player's cached picture clipped to the round head, else the default head of the
// player's gender.
class HeadPicture {
public:
    static constexpr int kFirstFace = 1;
    static constexpr int kLastFace = 6;
    // The round stencil of a cached picture.
    static constexpr const char* kStencil = "lobby_head_0.png";

    static bool isBuiltIn(int faceId) { return faceId >= kFirstFace && faceId <= kLastFace; }
    // The frame of a built-in head, or of the default head ("lobby_head_3.png" for the second).
    static std::string frameName(int faceId, bool secondDefault);
    // The head: the frame (scaled to width when frameWidth, else as drawn), or the picture at
    // picturePath scaled to width inside a clipping node of the stencil. The path is read only
    // when the face is not built in; an empty or unreadable one gives the default head.
    static lm::Node* create(int faceId, bool secondDefault, const std::string& picturePath, float width,
                            bool frameWidth);
};
