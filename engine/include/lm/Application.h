#pragma once

namespace lm {

// The app's entry object. The host creates one subclass instance, owns the
// main loop and calls these at launch, pause and resume.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The one live instance, or null.
    static Application* getInstance();

    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
};

}  // namespace lm
