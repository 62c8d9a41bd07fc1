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
    : scheduler_(std::make_unique<Scheduler>()),
      actions_(std::make_unique<ActionRunner>()),
      router_(std::make_unique<TouchRouter>()) {}

Stage::~Stage() = default;

void Stage::setFrameSize(float width, float height) {
    frame_ = Size(width, height);
    updateVisible();
}

void Stage::setDesignResolution(float width, float height, ResolutionPolicy policy) {
    if (width <= 0 || height <= 0) return;
    design_ = Size(width, height);
    policy_ = policy;
    designSet_ = true;
    updateVisible();
}

void Stage::updateVisible() {
    if (!designSet_) {
        visible_ = frame_;
        return;
    }
    if (policy_ == ResolutionPolicy::ExactFit || frame_.width <= 0) {
        visible_ = design_;
        return;
    }
    visible_ = Size(design_.width, design_.width * frame_.height / frame_.width);
}

float Stage::getScaleX() const {
    if (!designSet_ || design_.width <= 0) return 1;
    return frame_.width / design_.width;
}

float Stage::getScaleY() const {
    if (!designSet_ || design_.height <= 0) return 1;
    return policy_ == ResolutionPolicy::ExactFit ? frame_.height / design_.height : getScaleX();
}

Vec2 Stage::frameToDesign(const Vec2& pixel) const {
    float sx = getScaleX(), sy = getScaleY();
    if (sx <= 0 || sy <= 0) return Vec2();
    return Vec2(pixel.x / sx, (frame_.height - pixel.y) / sy);
}

void Stage::setFrameInterval(double seconds) {
    if (seconds > 0) interval_ = seconds;
}

void Stage::startWithScene(Scene* scene) {
    if (!scene) return;
    if (running_) {
        replaceScene(scene);
        return;
    }
    ended_ = false;
    scene->retain();
    running_ = scene;
    scene->onEnter();
    auto observers = observers_;
    for (auto& o : observers) o.fn(scene);
}

void Stage::replaceScene(Scene* scene) {
    if (!scene) return;
    if (!running_) {
        startWithScene(scene);
        return;
    }
    if (scene == running_) {
        // Replacing a scene by itself: keep it, drop any other pending one.
        if (next_) next_->release();
        next_ = nullptr;
        return;
    }
    // Two replacements in one frame: the last one wins.
    scene->retain();
    if (next_) next_->release();
    next_ = scene;
}

void Stage::swapScene() {
    Scene* old = running_;
    running_ = next_;
    next_ = nullptr;
    running_->onEnter();
    auto observers = observers_;
    for (auto& o : observers) o.fn(running_);
    if (old) {
        old->onExit();
        old->cleanup();
        old->release();
    }
}

void Stage::end() {
    ended_ = true;
    if (dispatchDepth_ > 0)
        purgePending_ = true;
    else
        purge();
}

void Stage::purge() {
    purgePending_ = false;
    if (next_) {
        next_->release();
        next_ = nullptr;
    }
    router_->cancelAll();
    if (running_) {
        Scene* old = running_;
        running_ = nullptr;
        old->onExit();
        old->cleanup();
        old->release();
    }
}

void Stage::endDispatch() {
    if (--dispatchDepth_ == 0 && purgePending_) purge();
}

void Stage::advance(float dt) {
    if (advancing_) return;
    advancing_ = true;
    beginDispatch();
    if (!ended_) {
        MainQueue::instance().drain();
        if (!stopped_) {
            if (dt < 0) dt = 0;
            clock_.advance(dt);
            scheduler_->update(dt);
            actions_->update(dt);
        }
        if (next_ && !ended_) swapScene();
    }
    endDispatch();
    ReleasePool::instance().drain();
    advancing_ = false;
}

int Stage::addSceneObserver(std::function<void(Scene*)> fn) {
    if (!fn) return 0;
    int id = nextObserverId_++;
    observers_.push_back({id, std::move(fn)});
    return id;
}

void Stage::removeSceneObserver(int id) {
    for (size_t i = 0; i < observers_.size(); ++i) {
        if (observers_[i].id == id) {
            observers_.erase(observers_.begin() + static_cast<long>(i));
            return;
        }
    }
}

void Stage::reset() {
    dispatchDepth_ = 0;
    advancing_ = false;
    end();
    ReleasePool::instance().drain();
    scheduler_->unscheduleAll();
    actions_->removeAllActions();
    actions_->update(0);  // compacts
    MainQueue::instance().clear();
    observers_.clear();
    clock_.reset();
    frame_ = Size(800, 480);
    design_ = Size(800, 480);
    designSet_ = false;
    policy_ = ResolutionPolicy::ExactFit;
    updateVisible();
    interval_ = 1.0 / 60;
    stopped_ = false;
    ended_ = false;
}

}  // namespace lm
