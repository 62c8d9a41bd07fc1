#include "app/AppDelegate.h"

#include "app/EventController.h"
#include "app/VexoUtils.h"
#include "core/DravoConfig.h"
#include "core/Settings.h"
#include "lm/SoundEngine.h"
#include "lm/Stage.h"

AppDelegate::AppDelegate() = default;

// Whatever ended the run, the services go down in their order, once.
AppDelegate::~AppDelegate() { VexoUtils::quitGame(); }

bool AppDelegate::stretchesFor(float width, float height) { return width > 0 && height / width < kStretchRatio; }

bool AppDelegate::onLaunch() {
    lm::Stage& stage = lm::Stage::instance();
    // Headless: the host owns the frame, so there is no view to make here.
    const lm::Size frame = stage.getFrameSize();
    stage.setDesignResolution(
        kDesignWidth, kDesignHeight,
        stretchesFor(frame.width, frame.height) ? lm::ResolutionPolicy::ExactFit : lm::ResolutionPolicy::FixedWidth);
    stage.setFrameInterval(1.0 / 60);

    DravoConfig::setDefaultResourcePath();
    DravoConfig::setDownPicPaths();

    VexoUtils::getInstance()->dravoAppInit();
    EventController::getInstance()->enterMainScene();
    return true;
}

void AppDelegate::onEnterBackground() {
    lm::Stage::instance().stopClock();
    lm::SoundEngine::instance().pauseMusic();
    // A paused app may be ended without warning: what the setters wrote is on disk now.
    Settings::flushStore("pause");
}

void AppDelegate::onEnterForeground() {
    lm::Stage::instance().startClock();
    lm::SoundEngine::instance().resumeMusic();
}
