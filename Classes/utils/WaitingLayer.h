#pragma once

// The waiting spinner of the running scene (tag 1053, z-order 1000): dims the screen,
// spins "loading_circle.png" and takes every touch.
class WaitingLayer {
public:
    static constexpr int kTag = 1053;
    static constexpr int kSpinnerTag = 1;

    static WaitingLayer* getInstance();
    bool display();
    // Removes the spinner when it is shown.
    void dismiss();
    bool isShown() const;
};
