#pragma once

// A minimal application of the host's own: one scene with a title, for builds that run
// without the system's app shell.

#include "lm/Application.h"

class HostApplication : public lm::Application {
public:
    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
};
