#include "HostApplication.h"

#include "lm/Label.h"
#include "lm/Scene.h"
#include "lm/Stage.h"

bool HostApplication::applicationDidFinishLaunching() {
  lm::Stage& stage = lm::Stage::instance();
  stage.setDesignResolution(800, 480, lm::ResolutionPolicy::ExactFit);
  stage.setAnimationInterval(1.0 / 60);
  lm::Scene* scene = lm::Scene::create();
  if (!scene) return false;
  scene->setName("HostScene");
  if (lm::Label* title = lm::Label::create("dravo", "Arial", 32)) {
    const lm::Size size = stage.getVisibleSize();
    title->setPosition(size.width / 2, size.height / 2);
    scene->addChild(title);
  }
  stage.runWithScene(scene);
  return true;
}

void HostApplication::applicationDidEnterBackground() { lm::Stage::instance().stopAnimation(); }

void HostApplication::applicationWillEnterForeground() { lm::Stage::instance().startAnimation(); }
