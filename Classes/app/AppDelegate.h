#pragma once

#include "lm/Application.h"

// The application object the host creates and calls at launch, pause and resume.
class AppDelegate : public lm::Application {
public:
    static constexpr float kDesignWidth = 800.f;
    static constexpr float kDesignHeight = 480.f;
    // Screens flatter than this get the design area stretched to fill them.
    static constexpr float kStretchRatio = 0.5625f;

    AppDelegate();
    ~AppDelegate() override;

    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;

    // The design-resolution policy for a screen of that size.
    static bool stretchesFor(float width, float height);
};
