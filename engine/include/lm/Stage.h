#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "lm/Clock.h"
#include "lm/Geometry.h"

namespace lm {

class ActionRunner;
class Scene;
class Scheduler;
class TouchRouter;

enum class ResolutionPolicy {
    ExactFit,    // the design area is stretched to the frame: visible = design
    FixedWidth,  // design width kept; visible height = design width * frameH / frameW
};

// Runs the scenes: design resolution, frame loop, scene changes, pause.
//
// Scene changes: startWithScene enters the first scene at once. replaceScene
// keeps the call cheap and safe from inside callbacks of the old scene: the
// swap happens at the end of the next advance(), in this order: the new
// scene's onEnter, scene observers, the old scene's onExit and cleanup, then
// the old scene is released (its destructor runs last, once nothing else
// holds it).
class Stage {
public:
    static Stage& instance();

    // Screen size in pixels (the host sets it; default 800x480).
    void setFrameSize(float width, float height);
    Size getFrameSize() const { return m_frame; }
    void setDesignResolution(float width, float height, ResolutionPolicy policy);
    Size getDesignResolution() const { return m_design; }
    ResolutionPolicy getResolutionPolicy() const { return m_policy; }
    // Equals the frame size until a design resolution is set.
    Size getDisplaySize() const { return m_visible; }
    Vec2 getDisplayOrigin() const { return Vec2(); }
    Size getStageSize() const { return m_visible; }
    // Pixels per design unit on each axis.
    float getScaleX() const;
    float getScaleY() const;
    // A frame pixel (origin top-left, y down) to design space (origin bottom-left, y up).
    Vec2 frameToDesign(const Vec2& pixel) const;

    void setFrameInterval(double seconds);
    double getFrameInterval() const { return m_interval; }

    void startWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getCurrentScene() const { return m_running; }
    // The scene waiting for the next frame boundary, if any.
    Scene* getNextScene() const { return m_next; }

    // While stopped, advance() still drains queues and swaps scenes but no
    // time passes: scheduler and actions do not tick.
    void stopClock() { m_stopped = true; }
    void startClock() { m_stopped = false; }
    bool isClockStopped() const { return m_stopped; }
    // The running scene exits and is released; advance() does nothing after.
    // Called from inside a frame or a touch (a quit button), the release
    // waits until that frame or touch has returned.
    void end();
    bool hasEnded() const { return m_ended; }

    // One frame: main queue, clock, scheduler, actions, pending scene change,
    // release pool.
    // A call from inside a frame (a timer, an action, a posted function) is
    // ignored: the running frame is walking the timers and the release pool.
    void advance(float dt);

    Scheduler* getScheduler() { return m_scheduler.get(); }
    ActionRunner* getActionRunner() { return m_actions.get(); }
    TouchRouter* getTouchRouter() { return m_router.get(); }
    Clock& getClock() { return m_clock; }

    // Called with each scene that becomes the running one; returns an id.
    int addSceneObserver(std::function<void(Scene*)> fn);
    void removeSceneObserver(int id);

    // Bracket code that calls into scene nodes from outside a frame (the
    // touch router does); end() waits for the outermost bracket to close.
    void beginDispatch() { ++m_dispatchDepth; }
    void endDispatch();

    // Back to a fresh state (tests, host restart): ends the scene, clears
    // timers, actions, touches, observers, pool, clock and resolution.
    void reset();

private:
    Stage();
    ~Stage();
    void swapScene();
    void updateVisible();
    void purge();

    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<ActionRunner> m_actions;
    std::unique_ptr<TouchRouter> m_router;
    Clock m_clock;
    Size m_frame{800, 480};
    Size m_design{800, 480};
    Size m_visible{800, 480};
    ResolutionPolicy m_policy = ResolutionPolicy::ExactFit;
    bool m_designSet = false;
    double m_interval = 1.0 / 60;
    Scene* m_running = nullptr;
    Scene* m_next = nullptr;
    bool m_stopped = false;
    bool m_ended = false;
    bool m_purgePending = false;
    int m_dispatchDepth = 0;
    bool m_advancing = false;
    struct Observer {
        int id;
        std::function<void(Scene*)> fn;
    };
    std::vector<Observer> m_observers;
    int m_nextObserverId = 1;
};

}  // namespace lm
