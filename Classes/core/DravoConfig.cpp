#include "core/DravoConfig.h"

#include <cstdio>
#include <sys/stat.h>

#include "core/CppCallJava.h"
#include "lm/Files.h"
#include "platform/Deployment.h"

namespace {
DravoConfig* s_config = nullptr;

std::string httpBase(const std::string& host, int port) { return "http://" + host + ":" + std::to_string(port); }
}  // namespace

DravoConfig* DravoConfig::getInstance() {
    if (!s_config) s_config = new DravoConfig();
    return s_config;
}

DravoConfig* DravoConfig::peekInstance() { return s_config; }

void DravoConfig::cleanup() {
    lm::Node::cleanup();
    if (s_config == this) s_config = nullptr;
    release();
}

void DravoConfig::setDravoConfig() {
    CppCallJava* java = CppCallJava::getInstance();
    setVersionName(java->getVersionName());
    setReleaseMode(java->getReleaseMode());
    setPlatformId(java->getPlatformId());
    setProjectId(java->getProjectId());
    setEndpoints(getReleaseMode());
}

void DravoConfig::setEndpoints(int releaseMode) {
    const platform::Deployment& d = platform::Deployment::current();
    const bool production = releaseMode == kReleaseProduction;
    const std::string& game = d.getGameHost();
    const std::string& lobby = production ? d.getLobbyHost() : game;
    const std::string& web = production ? d.getWebHost() : game;
    const std::string& pay = production ? d.getPayHost() : game;
    setMdServerIP(lobby);
    setMdServerPort(d.getLobbyPort());
    setLoginServerIP(game);
    setLoginServerPort(d.getGamePort());
    const std::string webBase = httpBase(web, d.getWebPort());
    const std::string payBase = httpBase(pay, d.getPayPort());
    setUpPicUrl(webBase + "/dravo-img-up/fm/");
    setDownPicUrl(webBase + "/static/");
    setLoginSDKVerifyUrl(payBase + "/mvfee/vexologin?userId=%d&timestamp=%s&sign=%s");
    setDownResIP(webBase + "/static/dravo_res/dravoRes.zip");
    setDownVersionIP(webBase + "/static/dravo_res/version");
    setStatisticsIP(payBase + "/kestrum-server/ttrace");
    setSocialPictureUrl(webBase + "/social");
    setShareDownUrl(webBase + "/dc/mv_d");
    setBuiltInKey(d.getKey());
    setFallbackPkgid(d.getFallbackProduct());
    setFallbackSvcid(d.getFallbackService());
    setFallbackInapps(d.getFallbackInapps());
}

void DravoConfig::setResourcePath(const std::string& path) { lm::Files::instance().addSearchPath(path, true); }

void DravoConfig::setDefaultResourcePath() { setResourcePath("480x800"); }

void DravoConfig::setDownPicPaths() {
    const std::string w = lm::Files::instance().getWritablePath();
    setResourcePath(w + "user");
    setResourcePath(w + "act");
    setResourcePath(w + "actDetail");
}

std::string DravoConfig::pictureFolder(const char* sub) {
    const std::string folder = lm::Files::instance().getWritablePath() + sub;
    lm::Files& files = lm::Files::instance();
    // Pictures of other users stay private to this user.
    if (!files.isDirectoryExist(folder)) files.createDirectory(folder, 0700);
    return folder;
}

std::string DravoConfig::getLocalUserImagePath(int id) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "/user_id_%d.jpg", id);
    return pictureFolder("user") + buf;
}

std::string DravoConfig::getLocalActImagePath(int id) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "/act_id_%d.png", id);
    return pictureFolder("act") + buf;
}

std::string DravoConfig::getLocalActDetailImagePath(int id) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "/act_detail_id_%d.png", id);
    return pictureFolder("actDetail") + buf;
}

std::string DravoConfig::getLocalUserImage(int id) { return "user_id_" + std::to_string(id) + ".jpg"; }

std::string DravoConfig::getLocalActImage(int id) { return "act_id_" + std::to_string(id) + ".png"; }

std::string DravoConfig::getLocalActDetailImage(int id) { return "act_detail_id_" + std::to_string(id) + ".png"; }

bool DravoConfig::getLocalUserImageData(int id, unsigned char* buffer, size_t capacity, size_t& length) {
    if (!buffer && capacity) return false;
    std::FILE* f = std::fopen(getLocalUserImagePath(id).c_str(), "rb");
    if (!f) return false;
    const size_t n = capacity ? std::fread(buffer, 1, capacity, f) : 0;
    std::fclose(f);
    length = n;
    return true;
}
