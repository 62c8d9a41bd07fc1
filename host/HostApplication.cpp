/*
 * Shows a single scene with a centred title and ties the stage's clock to the app's visibility.
 */
#include "HostApplication.h"

#include "lm/Label.h"
#include "lm/Scene.h"
#include "lm/Stage.h"

// Fails only when no scene can be made; a missing label just leaves the scene without a title.
bool HostApplication::onLaunch() {
    lm::Stage& stage = lm::Stage::instance();
    stage.setDesignResolution(800, 480, lm::ResolutionPolicy::ExactFit);
    stage.setFrameInterval(1.0 / 60);
    lm::Scene* scene = lm::Scene::create();
    if (!scene) return false;
    scene->setName("HostScene");
    if (lm::Label* title = lm::Label::create("dravo", "Arial", 32)) {
        const lm::Size size = stage.getDisplaySize();
        title->setPosition(size.width / 2, size.height / 2);
        scene->addChild(title);
    }
    stage.startWithScene(scene);
    return true;
}

// Stops the clock until onEnterForeground starts it again.
void HostApplication::onEnterBackground() { lm::Stage::instance().stopClock(); }

void HostApplication::onEnterForeground() { lm::Stage::instance().startClock(); }
