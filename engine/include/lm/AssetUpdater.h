#pragma once

#include <functional>
#include <memory>
#include <string>

namespace lm {

class WebClient;

// Receives the outcome of AssetUpdater::update(), on the main thread.
class AssetUpdaterDelegate {
public:
    virtual ~AssetUpdaterDelegate() = default;
    virtual void onError(int errorCode) = 0;  // an AssetUpdater::ErrorCode
    virtual void onProgress(int percent) = 0;
    virtual void onSuccess() = 0;
};

// Minimal resource update: a small version file names the current version; when it
// differs from the one stored, the package is downloaded as a file into the storage
// folder and the new version is stored. The package is kept as downloaded (not
// unpacked). Main thread; results come through WebClient callbacks.
class AssetUpdater {
public:
    enum ErrorCode { kNetwork = 1, kNoNewVersion = 2, kBadVersion = 3, kCreateFile = 4 };

    AssetUpdater(const std::string& packageUrl, const std::string& versionUrl, const std::string& storagePath,
                 WebClient* client = nullptr);
    ~AssetUpdater();  // pending results are then ignored
    AssetUpdater(const AssetUpdater&) = delete;
    AssetUpdater& operator=(const AssetUpdater&) = delete;

    void setDelegate(AssetUpdaterDelegate* delegate) { m_delegate = delegate; }

    // Fetches the version file; done(true) when it names a version other than the
    // stored one. False (and nothing happens) while another step is running.
    bool checkUpdate(std::function<void(bool hasUpdate)> done);
    // Checks, then downloads the package when there is an update. Reports through the
    // delegate: onError(kNoNewVersion) when up to date.
    bool update();
    bool isBusy() const { return m_busy; }

    std::string getVersion() const;  // stored version, "" when none
    void deleteVersion();
    std::string getStoragePath() const { return m_storage; }  // ends with '/'
    std::string getPackagePath() const;                       // where the package is saved

private:
    void fetchVersion(std::function<void(int error, const std::string& version)> done);
    void download(const std::string& version);
    void fail(int code);
    WebClient& client();

    std::string m_packageUrl;
    std::string m_versionUrl;
    std::string m_storage;
    WebClient* m_client;
    AssetUpdaterDelegate* m_delegate = nullptr;
    bool m_busy = false;
    std::shared_ptr<bool> m_alive;
};

}  // namespace lm
