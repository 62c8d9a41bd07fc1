#pragma once

#include <memory>
#include <string>

#include "lm/AssetUpdater.h"
#include "lm/Node.h"

// The resource-package update and what the lobby loads once signed in. Nothing starts
// the update yet; the lobby calls downResFinish at its first entry. Main thread only.
class DravoDownRes : public lm::Node, public lm::AssetUpdaterDelegate {
public:
    static constexpr const char* kFolder = "dravoRes";

    static DravoDownRes* getInstance();
    static DravoDownRes* peekInstance();
    static void desInstance();

    // Makes the storage folder, puts it in front of the search paths and starts the
    // update when the version file names a new package.
    void downResources();
    // Starts the sound preload (once) and adds the four sheets of the lobby's extras.
    void downResFinish();

    const std::string& getStoragePath() const { return m_storagePath; }
    int getProgress() const { return m_progress; }
    bool isFinished() const { return m_finished; }

    void onError(int errorCode) override;
    void onProgress(int percent) override;
    void onSuccess() override;

    ~DravoDownRes() override;

private:
    DravoDownRes() = default;

    std::string m_storagePath;
    std::unique_ptr<lm::AssetUpdater> m_updater;
    int m_progress = 0;
    bool m_finished = false;
};
