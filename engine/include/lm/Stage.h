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
    Size getFrameSize() const { return frame_; }
    void setDesignResolution(float width, float height, ResolutionPolicy policy);
    Size getDesignResolution() const { return design_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    // Equals the frame size until a design resolution is set.
    Size getDisplaySize() const { return visible_; }
    Vec2 getDisplayOrigin() const { return Vec2(); }
    Size getStageSize() const { return visible_; }
    // Pixels per design unit on each axis.
    float getScaleX() const;
    float getScaleY() const;
    // A frame pixel (origin top-left, y down) to design space (origin bottom-left, y up).
    Vec2 frameToDesign(const Vec2& pixel) const;

    void setFrameInterval(double seconds);
    double getFrameInterval() const { return interval_; }

    void startWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getCurrentScene() const { return running_; }
    // The scene waiting for the next frame boundary, if any.
    Scene* getNextScene() const { return next_; }

    // While stopped, advance() still drains queues and swaps scenes but no
    // time passes: scheduler and actions do not tick.
    void stopClock() { stopped_ = true; }
    void startClock() { stopped_ = false; }
    bool isClockStopped() const { return stopped_; }
    // The running scene exits and is released; advance() does nothing after.
    // Called from inside a frame or a touch (a quit button), the release
    // waits until that frame or touch has returned.
    void end();
    bool hasEnded() const { return ended_; }

    // One frame: main queue, clock, scheduler, actions, pending scene change,
    // release pool.
    // A call from inside a frame (a timer, an action, a posted function) is
    // ignored: the running frame is walking the timers and the release pool.
    void advance(float dt);

    Scheduler* getScheduler() { return scheduler_.get(); }
    ActionRunner* getActionRunner() { return actions_.get(); }
    TouchRouter* getTouchRouter() { return router_.get(); }
    Clock& getClock() { return clock_; }

    // Called with each scene that becomes the running one; returns an id.
    int addSceneObserver(std::function<void(Scene*)> fn);
    void removeSceneObserver(int id);

    // Bracket code that calls into scene nodes from outside a frame (the
    // touch router does); end() waits for the outermost bracket to close.
    void beginDispatch() { ++dispatchDepth_; }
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

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionRunner> actions_;
    std::unique_ptr<TouchRouter> router_;
    Clock clock_;
    Size frame_{800, 480};
    Size design_{800, 480};
    Size visible_{800, 480};
    ResolutionPolicy policy_ = ResolutionPolicy::ExactFit;
    bool designSet_ = false;
    double interval_ = 1.0 / 60;
    Scene* running_ = nullptr;
    Scene* next_ = nullptr;
    bool stopped_ = false;
    bool ended_ = false;
    bool purgePending_ = false;
    int dispatchDepth_ = 0;
    bool advancing_ = false;
    struct Observer {
        int id;
        std::function<void(Scene*)> fn;
    };
    std::vector<Observer> observers_;
    int nextObserverId_ = 1;
};

}  // namespace lm
