/*
 * Checks that DravoConfig turns the current Deployment and the release mode reported by the Java
 * side into server addresses, URLs and fallback package data, and that its static helpers name,
 * create and read the local picture folders. The inputs have to be in place before
 * setDravoConfig(), which computes the values that the getters return. The picture helpers work on
 * the fixture's temporary folder without that call.
 */
#include <sys/stat.h>

#include <fstream>

#include "CoreFixture.h"

namespace {

// The deployment is process-wide and CoreTest does not reset it, so it is saved here and put back
// in TearDown. Each server gets its own host and port, so a mixed-up address shows in the compared
// text.
struct ConfigTest : CoreTest {
    void SetUp() override {
        CoreTest::SetUp();
        m_saved = platform::Deployment::current();
        platform::Deployment d;
        d.setGame("game.example", 45678);
        d.setLobby("lobby.example", 59002);
        d.setWeb("web.example", 58082);
        d.setPay("pay.example", 58083);
        d.setKey("k-123");
        platform::Deployment::setCurrent(d);
    }
    void TearDown() override {
        platform::Deployment::setCurrent(m_saved);
        CoreTest::TearDown();
    }
    platform::Deployment m_saved;
};

TEST_F(ConfigTest, ProductionUsesEachServer) {
    // Mode 1 gives each service its own host: lobby for Md, game for login, web for pictures and
    // downloads, pay for verification and statistics.
    platform::JavaSide::instance().activity().script().releaseMode = 1;
    platform::JavaSide::instance().activity().script().versionName = "2.3.4";
    DravoConfig* c = DravoConfig::getInstance();
    c->setDravoConfig();
    EXPECT_EQ(c->getReleaseMode(), 1);
    EXPECT_EQ(c->getVersionName(), "2.3.4");
    EXPECT_EQ(c->getMdServerIP(), "lobby.example");
    EXPECT_EQ(c->getMdServerPort(), 59002);
    EXPECT_EQ(c->getLoginServerIP(), "game.example");
    EXPECT_EQ(c->getLoginServerPort(), 45678);
    EXPECT_EQ(c->getUpPicUrl(), "http://web.example:58082/dravo-img-up/fm/");
    EXPECT_EQ(c->getDownPicUrl(), "http://web.example:58082/static/");
    // The placeholders stay in the URL, to be filled in by whoever uses it.
    EXPECT_EQ(c->getLoginSDKVerifyUrl(), "http://pay.example:58083/mvfee/vexologin?userId=%d&timestamp=%s&sign=%s");
    EXPECT_EQ(c->getDownResIP(), "http://web.example:58082/static/dravo_res/dravoRes.zip");
    EXPECT_EQ(c->getDownVersionIP(), "http://web.example:58082/static/dravo_res/version");
    EXPECT_EQ(c->getStatisticsIP(), "http://pay.example:58083/kestrum-server/ttrace");
    // The SMS invitation's page is on the web server, not the payment one.
    EXPECT_EQ(c->getShareDownUrl(), "http://web.example:58082/dc/mv_d");
    EXPECT_EQ(c->getBuiltInKey(), "k-123");
    EXPECT_EQ(c->getPlatformId(), platform::JavaSide::instance().activity().script().platformId);
}

// In mode 0 the game host replaces the lobby, web and pay hosts, but the web and pay ports remain:
// pictures are at game.example:58082 and statistics at game.example:58083.
TEST_F(ConfigTest, TestSettingUsesOneAddress) {
    platform::JavaSide::instance().activity().script().releaseMode = 0;
    DravoConfig* c = DravoConfig::getInstance();
    c->setDravoConfig();
    EXPECT_EQ(c->getMdServerIP(), "game.example");
    EXPECT_EQ(c->getLoginServerIP(), "game.example");
    EXPECT_EQ(c->getDownPicUrl(), "http://game.example:58082/static/");
    EXPECT_EQ(c->getStatisticsIP(), "http://game.example:58083/kestrum-server/ttrace");
}

TEST_F(ConfigTest, FallbackPackageComesFromTheDeployment) {
    DravoConfig* c = DravoConfig::getInstance();
    c->setDravoConfig();
    EXPECT_EQ(c->getFallbackPkgid(), "");  // none set
    platform::Deployment d = platform::Deployment::current();
    d.setFallbackPackage("87654321", "aaaabbbbccccddddeeeeffff00001111", "22223333444455556666777788889999");
    platform::Deployment::setCurrent(d);
    // The fallback values do not depend on the mode. setDravoConfig() runs again on each pass,
    // after the new deployment has been made current.
    for (int mode : {0, 1}) {
        platform::JavaSide::instance().activity().script().releaseMode = mode;
        c->setDravoConfig();
        EXPECT_EQ(c->getFallbackPkgid(), "87654321");
        EXPECT_EQ(c->getFallbackSvcid(), "aaaabbbbccccddddeeeeffff00001111");
        EXPECT_EQ(c->getFallbackInapps(), "22223333444455556666777788889999");
    }
}

TEST_F(ConfigTest, PictureFoldersArePrivate) {
    // Asking for the path also creates the folder: the fixture's directory starts out without
    // "user", yet stat finds it below.
    const std::string path = DravoConfig::getLocalUserImagePath(7);
    EXPECT_EQ(path, m_dir + "/user/user_id_7.jpg");
    struct stat st {};
    ASSERT_EQ(stat((m_dir + "/user").c_str(), &st), 0);
    // The mask keeps the group and other bits. A folder with mode 0700 leaves 0, while 0755 would
    // leave 0055 and fail.
    EXPECT_EQ(st.st_mode & 0077, 0u);
    EXPECT_EQ(DravoConfig::getLocalActImagePath(3), m_dir + "/act/act_id_3.png");
    EXPECT_EQ(DravoConfig::getLocalActDetailImagePath(4), m_dir + "/actDetail/act_detail_id_4.png");
    // These variants give the bare file name, which the search paths can then resolve.
    EXPECT_EQ(DravoConfig::getLocalUserImage(7), "user_id_7.jpg");
    EXPECT_EQ(DravoConfig::getLocalActImage(3), "act_id_3.png");
    EXPECT_EQ(DravoConfig::getLocalActDetailImage(4), "act_detail_id_4.png");
}

TEST_F(ConfigTest, CachedPictureIsReadIntoTheCallersBuffer) {
    unsigned char buf[8] = {};
    // 99 is a marker: a failed read must return false and leave len as it was.
    size_t len = 99;
    EXPECT_FALSE(DravoConfig::getLocalUserImageData(5, buf, sizeof buf, len));
    EXPECT_EQ(len, 99u);
    // The path call has already made the folder, so the stream can open its file. Sixteen bytes
    // are written for a buffer of eight, and only "01234567" comes back.
    std::ofstream(DravoConfig::getLocalUserImagePath(5), std::ios::binary) << "0123456789ABCDEF";
    ASSERT_TRUE(DravoConfig::getLocalUserImageData(5, buf, sizeof buf, len));
    EXPECT_EQ(len, 8u);  // never past the buffer
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buf), 8), "01234567");
}

// The fixture starts with no search paths. The picture folders are added second and still come out
// ahead of the default 480x800 folder, so a downloaded picture is found before a bundled one.
TEST_F(ConfigTest, SearchPathOrder) {
    DravoConfig::setDefaultResourcePath();
    DravoConfig::setDownPicPaths();
    const std::vector<std::string> paths = lm::Files::instance().getSearchPaths();
    // Stops the test before paths[3] could be read out of range.
    ASSERT_GE(paths.size(), 4u);
    EXPECT_EQ(paths[0], m_dir + "/actDetail/");
    EXPECT_EQ(paths[1], m_dir + "/act/");
    EXPECT_EQ(paths[2], m_dir + "/user/");
    EXPECT_NE(paths[3].find("480x800/"), std::string::npos);
}

}  // namespace
