/*
 * Runs two independent jobs: a resource-package update through an AssetUpdater, and the loading of
 * table sounds and sprite sheets. The updater reports back through the delegate methods, which
 * only keep a percentage for getProgress. isFinished speaks of the second job alone and says
 * nothing about the update.
 */
#include "net/DravoDownRes.h"

#include <string>
#include <vector>

#include "core/Audio.h"
#include "core/DravoConfig.h"
#include "lm/Files.h"
#include "lm/FrameCache.h"

namespace {

DravoDownRes* s_res = nullptr;

// The effects the table plays.
const std::vector<std::string> kEffects = {
    "game_change_desk.ogg", "game_chip_get.ogg", "game_collectchip.ogg", "game_flipcard.ogg",    "game_giveup.ogg",
    "game_myturn.ogg",      "game_pass.ogg",     "game_sendcard.ogg",    "game_time_remind.ogg",
};

const char* const kSheets[] = {"game_cup.plist", "game_cup_icon.plist", "shopItemImages.plist", "user_ch.plist"};

}  // namespace

DravoDownRes* DravoDownRes::getInstance() {
    if (!s_res) s_res = new DravoDownRes();
    return s_res;
}

DravoDownRes* DravoDownRes::peekInstance() { return s_res; }

void DravoDownRes::desInstance() {
    if (!s_res) return;
    // The shared pointer is cleared before the release, so peekInstance already answers null while
    // the object goes.
    DravoDownRes* res = s_res;
    s_res = nullptr;
    res->release();
}

DravoDownRes::~DravoDownRes() {
    // The comparison keeps the end of an older object from clearing the pointer to a newer one.
    if (s_res == this) s_res = nullptr;
}

void DravoDownRes::downResources() {
    lm::Files& files = lm::Files::instance();
    m_storagePath = files.getWritablePath() + kFolder;
    if (!files.isDirectoryExist(m_storagePath)) files.createDirectory(m_storagePath, 0700);
    DravoConfig* config = DravoConfig::getInstance();
    m_updater = std::make_unique<lm::AssetUpdater>(config->getDownResIP(), config->getDownVersionIP(), m_storagePath);
    m_updater->setDelegate(this);
    DravoConfig::setResourcePath(m_updater->getStoragePath());
    DravoConfig::setResourcePath(m_storagePath);
    lm::AssetUpdater* updater = m_updater.get();
    updater->checkUpdate([updater](bool hasUpdate) {
        // The check may answer after this object is gone or has a new updater. The captured
        // pointer is therefore only compared until it proves to be the current one.
        if (hasUpdate && s_res && s_res->m_updater.get() == updater) updater->update();
    });
}

void DravoDownRes::downResFinish() {
    // Audio owns the thread and joins it when it goes.
    Audio::getInstance()->preloadEffects(kEffects);
    for (const char* sheet : kSheets) lm::FrameCache::instance().addFramesFromFile(sheet);
    // Set once the calls have returned; the sounds may still be loading on Audio's thread.
    m_finished = true;
}

// An error leaves the progress at its last value.
void DravoDownRes::onError(int) {}

void DravoDownRes::onProgress(int percent) { m_progress = percent; }

void DravoDownRes::onSuccess() { m_progress = 100; }
