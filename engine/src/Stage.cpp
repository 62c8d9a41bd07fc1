/*
 * Drives the frame loop and owns the running scene, the scheduler, the action runner and the touch
 * router. advance runs one frame: queued calls, clock, scheduler, actions, then a pending scene
 * change, and last the release pool. replaceScene only stores the next scene in m_next, and
 * swapScene makes the change at the end of the frame, so a scene is not torn down under its own
 * callbacks. end works in the same way through m_dispatchDepth and m_purgePending.
 */
#include "lm/Stage.h"

#include "lm/ActionRunner.h"
#include "lm/MainQueue.h"
#include "lm/ReleasePool.h"
#include "lm/Scene.h"
#include "lm/Scheduler.h"
#include "lm/TouchRouter.h"

namespace lm {

Stage& Stage::instance() {
    // Never destroyed: nodes may die during exit and still reach it.
    static Stage* stage = new Stage();
    return *stage;
}

Stage::Stage()
    : m_scheduler(std::make_unique<Scheduler>()),
      m_actions(std::make_unique<ActionRunner>()),
      m_router(std::make_unique<TouchRouter>()) {}

Stage::~Stage() = default;

void Stage::setFrameSize(float width, float height) {
    m_frame = Size(width, height);
    updateVisible();
}

void Stage::setDesignResolution(float width, float height, ResolutionPolicy policy) {
    if (width <= 0 || height <= 0) return;
    m_design = Size(width, height);
    m_policy = policy;
    m_designSet = true;
    updateVisible();
}

void Stage::updateVisible() {
    if (!m_designSet) {
        m_visible = m_frame;
        return;
    }
    if (m_policy == ResolutionPolicy::ExactFit || m_frame.width <= 0) {
        m_visible = m_design;
        return;
    }
    // The design width is kept and the height follows the frame's shape: design 800x480 on a
    // 1600x1200 frame shows 800x600.
    m_visible = Size(m_design.width, m_design.width * m_frame.height / m_frame.width);
}

float Stage::getScaleX() const {
    if (!m_designSet || m_design.width <= 0) return 1;
    return m_frame.width / m_design.width;
}

float Stage::getScaleY() const {
    if (!m_designSet || m_design.height <= 0) return 1;
    return m_policy == ResolutionPolicy::ExactFit ? m_frame.height / m_design.height : getScaleX();
}

Vec2 Stage::frameToDesign(const Vec2& pixel) const {
    float sx = getScaleX(), sy = getScaleY();
    if (sx <= 0 || sy <= 0) return Vec2();
    // Pixels count down from the top, design units up from the bottom. With a 1600x960 frame and
    // an 800x480 design, pixel (400, 240) becomes (200, 360).
    return Vec2(pixel.x / sx, (m_frame.height - pixel.y) / sy);
}

void Stage::setFrameInterval(double seconds) {
    if (seconds > 0) m_interval = seconds;
}

void Stage::startWithScene(Scene* scene) {
    if (!scene) return;
    if (m_running) {
        replaceScene(scene);
        return;
    }
    m_ended = false;
    scene->retain();
    m_running = scene;
    scene->onEnter();
    // Observers are called from a copy, as one may add or remove observers while the loop runs.
    auto observers = m_observers;
    for (auto& o : observers) o.fn(scene);
}

void Stage::replaceScene(Scene* scene) {
    if (!scene) return;
    if (!m_running) {
        startWithScene(scene);
        return;
    }
    if (scene == m_running) {
        // Replacing a scene by itself: keep it, drop any other pending one.
        if (m_next) m_next->release();
        m_next = nullptr;
        return;
    }
    // Two replacements in one frame: the last one wins.
    scene->retain();
    // The new scene holds its extra reference by now, so asking for the same scene twice in one
    // frame is harmless.
    if (m_next) m_next->release();
    m_next = scene;
}

void Stage::swapScene() {
    Scene* old = m_running;
    // The reference held by m_next moves over to m_running, so no retain is needed.
    m_running = m_next;
    m_next = nullptr;
    m_running->onEnter();
    auto observers = m_observers;
    for (auto& o : observers) o.fn(m_running);
    if (old) {
        // The old scene leaves only after the new one has entered and the observers have run.
        old->onExit();
        old->cleanup();
        old->release();
    }
}

void Stage::end() {
    m_ended = true;
    // During a dispatch the scene's own code may be on the call stack, so the teardown waits until
    // endDispatch brings the depth back to 0.
    if (m_dispatchDepth > 0)
        m_purgePending = true;
    else
        purge();
}

void Stage::purge() {
    m_purgePending = false;
    if (m_next) {
        m_next->release();
        m_next = nullptr;
    }
    m_router->cancelAll();
    if (m_running) {
        Scene* old = m_running;
        // Cleared first, so code run from onExit or cleanup that reaches the stage finds no
        // running scene.
        m_running = nullptr;
        old->onExit();
        old->cleanup();
        old->release();
    }
}

void Stage::endDispatch() {
    if (--m_dispatchDepth == 0 && m_purgePending) purge();
}

void Stage::advance(float dt) {
    // A call from inside a running frame is ignored.
    if (m_advancing) return;
    m_advancing = true;
    beginDispatch();
    if (!m_ended) {
        MainQueue::instance().drain();
        // Stopping freezes the clock, the scheduler and the actions; queued calls and scene
        // changes still go through.
        if (!m_stopped) {
            if (dt < 0) dt = 0;
            m_clock.advance(dt);
            m_scheduler->update(dt);
            m_actions->update(dt);
        }
        // m_ended is tested again because the updates above may have called end.
        if (m_next && !m_ended) swapScene();
    }
    endDispatch();
    // Drained after endDispatch, so autoreleased objects last through the whole frame, a delayed
    // purge included.
    ReleasePool::instance().drain();
    m_advancing = false;
}

int Stage::addSceneObserver(std::function<void(Scene*)> fn) {
    if (!fn) return 0;
    int id = m_nextObserverId++;
    m_observers.push_back({id, std::move(fn)});
    return id;
}

void Stage::removeSceneObserver(int id) {
    for (size_t i = 0; i < m_observers.size(); ++i) {
        if (m_observers[i].id == id) {
            m_observers.erase(m_observers.begin() + static_cast<long>(i));
            return;
        }
    }
}

void Stage::reset() {
    // With the depth at 0, end purges at once instead of waiting for a dispatch to finish.
    m_dispatchDepth = 0;
    m_advancing = false;
    end();
    ReleasePool::instance().drain();
    m_scheduler->unscheduleAll();
    m_actions->removeAllActions();
    m_actions->update(0);  // compacts
    MainQueue::instance().clear();
    m_observers.clear();
    m_clock.reset();
    m_frame = Size(800, 480);
    m_design = Size(800, 480);
    m_designSet = false;
    m_policy = ResolutionPolicy::ExactFit;
    updateVisible();
    m_interval = 1.0 / 60;
    m_stopped = false;
    m_ended = false;
}

}  // namespace lm
