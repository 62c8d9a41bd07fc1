#pragma once

#include <cstddef>
#include <string>

#include "core/AppProperty.h"
#include "lm/Node.h"

// Server endpoints, web URLs and build identifiers, chosen by the release mode that the
// Java side reports; host names and the built-in key come from the deployment settings.
// Also the local picture folders.
class DravoConfig : public lm::Node {
public:
    static constexpr int kReleaseProduction = 1;

    static DravoConfig* getInstance();
    // Null while none was made.
    static DravoConfig* peekInstance();

    // Deletes the singleton (the node clean-up of the configuration).
    void cleanup() override;

    APP_PROPERTY_REF(std::string, m_mdServerIP, MdServerIP)
    APP_PROPERTY(int, m_mdServerPort, MdServerPort)
    APP_PROPERTY_REF(std::string, m_loginServerIP, LoginServerIP)
    APP_PROPERTY(int, m_loginServerPort, LoginServerPort)
    APP_PROPERTY_REF(std::string, m_versionName, VersionName)
    APP_PROPERTY_REF(std::string, m_upPicUrl, UpPicUrl)
    APP_PROPERTY_REF(std::string, m_downPicUrl, DownPicUrl)
    APP_PROPERTY_REF(std::string, m_loginSDKVerifyUrl, LoginSDKVerifyUrl)
    APP_PROPERTY_REF(std::string, m_downResIP, DownResIP)
    APP_PROPERTY_REF(std::string, m_downVersionIP, DownVersionIP)
    APP_PROPERTY_REF(std::string, m_statisticsIP, StatisticsIP)
    // The game's download page, the link of an SMS invitation when the server sends none.
    APP_PROPERTY_REF(std::string, m_shareDownUrl, ShareDownUrl)
    // The social network's picture endpoint (scheme and host, no path).
    APP_PROPERTY_REF(std::string, m_socialPictureUrl, SocialPictureUrl)
    // The analytics event tokens: a payment's revenue and a new registration.
    APP_PROPERTY_INIT(std::string, m_revenueEventToken, RevenueEventToken, "rv7k2m")
    APP_PROPERTY_INIT(std::string, m_registerEventToken, RegisterEventToken, "r3g1st")
    APP_PROPERTY(int, m_platformId, PlatformId)
    APP_PROPERTY(int, m_projectId, ProjectId)
    APP_PROPERTY(int, m_releaseMode, ReleaseMode)
    // The built-in cipher key text of the game connection (a secret: never logged).
    APP_PROPERTY_REF(std::string, m_builtInKey, BuiltInKey)
    // The package the relief's charge offers when the gem list has none of its level: store
    // product id, payment service id and in-app secret (never logged).
    APP_PROPERTY_REF(std::string, m_fallbackPkgid, FallbackPkgid)
    APP_PROPERTY_REF(std::string, m_fallbackSvcid, FallbackSvcid)
    APP_PROPERTY_REF(std::string, m_fallbackInapps, FallbackInapps)

public:
    // Identifiers from the Java side, then the endpoints by release mode.
    void setDravoConfig();
    // Endpoints from the deployment settings: production uses each server's host,
    // the test setting one address (the game server's) for all of them.
    void setEndpoints(int releaseMode);

    static void setResourcePath(const std::string& path);
    static void setDefaultResourcePath();
    static void setDownPicPaths();

    // Full paths of cached pictures; the folder is made (user-only) when missing.
    static std::string getLocalUserImagePath(int id);
    static std::string getLocalActImagePath(int id);
    static std::string getLocalActDetailImagePath(int id);
    // Bare file names, found through the search paths.
    static std::string getLocalUserImage(int id);
    static std::string getLocalActImage(int id);
    static std::string getLocalActDetailImage(int id);
    // Reads at most capacity bytes of the user's cached picture; false (length left as
    // it was) when the file cannot be opened.
    static bool getLocalUserImageData(int id, unsigned char* buffer, size_t capacity, size_t& length);

private:
    DravoConfig() = default;
    static std::string pictureFolder(const char* sub);
};
