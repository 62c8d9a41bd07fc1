/*
 * Checks that the scaled-picture helpers of DecodeJson return a sprite stretched to the asked box,
 * and the right fallback picture or null when the wanted one is not there. The tests write tiny
 * PNG heads, as packaged assets or as downloaded files, then ask for a sprite and hand it to
 * expectCovers. The fixture points the shared file service at a fresh temporary folder, so
 * pictures have to be written after SetUp, and they vanish in TearDown.
 */
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "core/DravoConfig.h"
#include "lm/Files.h"
#include "lm/Sprite.h"
#include "protocol/DecodeJson.h"

namespace {

// The head of a PNG file: enough for the engine to know the picture and its size.
std::string pngHead(uint32_t width, uint32_t height) {
    std::string b("\x89PNG\r\n\x1a\n", 8);
    // The chunk length is 13: two sizes of 4 bytes and the 5 bytes appended last. The length
    // argument is needed because the text holds zero bytes, at which a plain C string would end.
    b += std::string("\0\0\0\x0d", 4) + "IHDR";
    // PNG numbers are big-endian, so the top byte goes out first: 40 becomes 00 00 00 28.
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) b += static_cast<char>((v >> shift) & 0xFF);
    // Eight bits a channel, RGBA, and the default compression, filter and interlace. No checksum
    // or pixel data follows.
    b += std::string("\x08\x06\0\0\0", 5);
    return b;
}

// The path needs a slash, since the part before the last one is the folder to create. The
// temporary stream closes at the end of its statement, so the bytes are in the file on return.
void writeFile(const std::string& path, const std::string& bytes) {
    std::system(("mkdir -p '" + path.substr(0, path.rfind('/')) + "'").c_str());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Packaged pictures in a throw-away asset folder searched first, downloaded
// pictures in a throw-away writable folder.
class ScaledPictureTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/dravo_pictures_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        lm::Files& files = lm::Files::instance();
        // Both settings are read before either is changed, because the file service is shared and
        // TearDown has to put back exactly what it found.
        m_savedPaths = files.getSearchPaths();
        m_savedWritable = files.getWritablePath();
        files.setWritablePath(m_dir + "/data");
        files.addSearchPath(m_dir + "/assets", true);
    }

    void TearDown() override {
        lm::Files& files = lm::Files::instance();
        files.setSearchPaths(m_savedPaths);
        files.setWritablePath(m_savedWritable);
        std::system(("rm -rf '" + m_dir + "'").c_str());
        LobbyTest::TearDown();
    }

    void packaged(const std::string& name, uint32_t w, uint32_t h) {
        writeFile(m_dir + "/assets/" + name, pngHead(w, h));
    }

    std::string m_dir;

private:
    std::vector<std::string> m_savedPaths;
    std::string m_savedWritable;
};

// Compares size times scale on each axis, so the picture's own ratio is not kept: a 40x20 picture
// in an 80x30 box needs scales 2 and 1.5. Only part of the frame name is matched, as a file from
// disk may carry its folder too. A null sprite ends this helper, not the calling test.
void expectCovers(lm::Sprite* s, float width, float height, const std::string& shown) {
    ASSERT_NE(s, nullptr) << shown;
    EXPECT_NE(s->getDisplayedFrameName().find(shown), std::string::npos) << s->getDisplayedFrameName();
    EXPECT_FLOAT_EQ(s->getAnchorPoint().x, 0.0f);
    EXPECT_FLOAT_EQ(s->getAnchorPoint().y, 0.0f);
    EXPECT_FALSE(s->isAnchorIgnored());
    EXPECT_FLOAT_EQ(s->getContentSize().width * s->getScaleX(), width);
    EXPECT_FLOAT_EQ(s->getContentSize().height * s->getScaleY(), height);
}

}  // namespace

TEST_F(ScaledPictureTest, PackagedPictureCoversTheBox) {
    packaged("icons/a.png", 40, 20);
    expectCovers(DecodeJson::getScaleSprite(80, 30, "icons/a.png"), 80, 30, "icons/a.png");
    EXPECT_EQ(DecodeJson::getScaleSprite(80, 30, "icons/missing.png"), nullptr);
}

TEST_F(ScaledPictureTest, PictureAtAPathMustBeReadable) {
    const std::string good = m_dir + "/loose/pic.png";
    const std::string bad = m_dir + "/loose/not_a_picture.png";
    writeFile(good, pngHead(10, 50));
    // This file exists but lacks the PNG signature, so it has to give null just like the missing
    // one below.
    writeFile(bad, "plain text, no picture");
    expectCovers(DecodeJson::getScaleSpriteFromPath(100, 100, good), 100, 100, "pic.png");
    EXPECT_EQ(DecodeJson::getScaleSpriteFromPath(100, 100, bad), nullptr);
    EXPECT_EQ(DecodeJson::getScaleSpriteFromPath(100, 100, m_dir + "/loose/none.png"), nullptr);
}

TEST_F(ScaledPictureTest, UserPictureOrTheDefaultHead) {
    packaged("profile/default_female.png", 64, 64);
    packaged("profile/default_male.png", 64, 64);
    writeFile(DravoConfig::getLocalUserImagePath(1234), pngHead(32, 32));
    writeFile(DravoConfig::getLocalUserImagePath(0), pngHead(32, 32));

    // Only 1234 has a downloaded file, and its name ends in .jpg though its bytes are PNG. User 77
    // has none, so the last argument picks the head: 1 is female, 0 and the unlisted 2 are male.
    expectCovers(DecodeJson::getScaleUserImage(50, 50, 1234, 0), 50, 50, "user_id_1234.jpg");
    expectCovers(DecodeJson::getScaleUserImage(50, 50, 77, 1), 50, 50, "profile/default_female.png");
    expectCovers(DecodeJson::getScaleUserImage(50, 50, 77, 0), 50, 50, "profile/default_male.png");
    expectCovers(DecodeJson::getScaleUserImage(50, 50, 77, 2), 50, 50, "profile/default_male.png");
    // User id 0 never shows a file, even one that exists.
    expectCovers(DecodeJson::getScaleUserImage(50, 50, 0, 1), 50, 50, "profile/default_female.png");
}

TEST_F(ScaledPictureTest, FanActivityAndTaskFallbacks) {
    packaged("share/default_head_0.png", 8, 8);
    packaged("share/default_head_1.png", 8, 8);
    packaged("share/default_head.png", 8, 8);
    packaged("activity/default_image.jpg", 8, 8);
    packaged("share/default_image.jpg", 8, 8);
    packaged("task/icon_task_3.png", 16, 16);
    writeFile(DravoConfig::getLocalUserImagePath(55), pngHead(16, 16));
    writeFile(DravoConfig::getLocalActImagePath(9), pngHead(16, 16));

    // A downloaded head wins over the numbered default. Without one, 0 and 1 have their own head
    // and another number such as 5 falls back to the general one.
    expectCovers(DecodeJson::getScaleFanImage(20, 20, 55, 0), 20, 20, "user_id_55.jpg");
    expectCovers(DecodeJson::getScaleFanImage(20, 20, 56, 0), 20, 20, "share/default_head_0.png");
    expectCovers(DecodeJson::getScaleFanImage(20, 20, 56, 1), 20, 20, "share/default_head_1.png");
    expectCovers(DecodeJson::getScaleFanImage(20, 20, 56, 5), 20, 20, "share/default_head.png");
    expectCovers(DecodeJson::getScaleActImage(30, 10, 9), 30, 10, "act_id_9.png");
    expectCovers(DecodeJson::getScaleActImage(30, 10, 10), 30, 10, "activity/default_image.jpg");
    expectCovers(DecodeJson::getScaleTaskImage(12, 12, 3), 12, 12, "task/icon_task_3.png");
    // No icon was packaged for task 4, so the shared default image steps in.
    expectCovers(DecodeJson::getScaleTaskImage(12, 12, 4), 12, 12, "share/default_image.jpg");
}
