/*
 * Checks file lookup, directory creation, reading and writing against real files in a temporary
 * directory made for each test and deleted afterwards. Each test has its own file object with that
 * directory as its resource root, so search paths set in one test do not reach another.
 */
#include "lm/Files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace {

struct FilesTest : ::testing::Test {
    std::string dir;
    lm::Files files;

    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/lm_files_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        files.setResourceRoot(dir);
    }
    void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }

    void put(const std::string& rel, const std::string& content) {
        std::string path = dir + "/" + rel;
        // Writing does not create missing directories, so the parent has to be made first.
        ASSERT_TRUE(files.createDirectory(path.substr(0, path.rfind('/'))));
        ASSERT_TRUE(files.writeStringToFile(content, path));
    }
};

TEST_F(FilesTest, SearchPathsAreTriedInOrderThenTheRoot) {
    put("a/same.txt", "from a");
    put("b/same.txt", "from b");
    put("b/only_b.txt", "b");
    put("root.txt", "root");
    files.setSearchPaths({"a", "b"});

    EXPECT_EQ(files.fullPathForFilename("same.txt"), dir + "/a/same.txt");
    EXPECT_EQ(files.getStringFromFile("same.txt"), "from a");
    EXPECT_EQ(files.getStringFromFile("only_b.txt"), "b");
    EXPECT_EQ(files.getStringFromFile("root.txt"), "root");
    EXPECT_EQ(files.fullPathForFilename("missing.txt"), "");
    EXPECT_EQ(files.fullPathForFilename(""), "");
    EXPECT_FALSE(files.isFileExist("missing.txt"));
    EXPECT_TRUE(files.isFileExist("only_b.txt"));
}

TEST_F(FilesTest, FrontInsertionGivesTheNewPathPriority) {
    put("base/x.txt", "base");
    put("user/x.txt", "user");
    put("act/x.txt", "act");
    files.addSearchPath("base");
    files.addSearchPath(dir + "/user", true);  // absolute paths are taken as they are
    files.addSearchPath("act", true);
    // Each front insertion goes before the earlier ones, so the last one added comes first. The
    // paths are listed with a closing slash, whether or not they were given with one.
    std::vector<std::string> want = {"act/", dir + "/user/", "base/"};
    EXPECT_EQ(files.getSearchPaths(), want);
    EXPECT_EQ(files.getStringFromFile("x.txt"), "act");

    // Adding a listed path again moves it rather than duplicating it.
    files.addSearchPath("base", true);
    want = {"base/", "act/", dir + "/user/"};
    EXPECT_EQ(files.getSearchPaths(), want);
    EXPECT_EQ(files.getStringFromFile("x.txt"), "base");
}

TEST_F(FilesTest, WritablePathEndsWithSlash) {
    files.setWritablePath(dir);
    EXPECT_EQ(files.getWritablePath(), dir + "/");
    files.setWritablePath(dir + "/");
    EXPECT_EQ(files.getWritablePath(), dir + "/");
}

TEST_F(FilesTest, CreateDirectoryMakesParentsWithTheMode) {
    std::string nested = dir + "/w/user/deep";
    EXPECT_FALSE(files.isDirectoryExist(nested));
    ASSERT_TRUE(files.createDirectory(nested, 0700));
    EXPECT_TRUE(files.isDirectoryExist(nested));
    struct stat st;
    ASSERT_EQ(stat(nested.c_str(), &st), 0);
    // st_mode also holds the file type, so only the permission bits are compared.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_TRUE(files.createDirectory(nested, 0700));  // existing is fine

    put("plain", "x");
    EXPECT_FALSE(files.createDirectory(dir + "/plain/sub"));  // a file is in the way
    EXPECT_FALSE(files.createDirectory(""));
}

TEST_F(FilesTest, ReadsBytesAndReplacesFilesWhole) {
    // The length is given because the literal contains a zero byte; without it the string would
    // end after "a".
    std::string bytes("a\0b\xff\n", 5);
    std::string path = dir + "/bin.dat";
    ASSERT_TRUE(files.writeStringToFile(bytes, path));
    std::vector<std::uint8_t> want = {'a', 0, 'b', 0xff, '\n'};
    EXPECT_EQ(files.getDataFromFile(path), want);
    ASSERT_TRUE(files.writeStringToFile("short", path));
    // The shorter text replaces all five bytes of the old content, so the tail of the old file
    // does not show through.
    EXPECT_EQ(files.getStringFromFile(path), "short");
    EXPECT_FALSE(files.isFileExist(path + ".tmp"));

    EXPECT_FALSE(files.writeStringToFile("x", dir + "/no/such/dir/f"));
    EXPECT_TRUE(files.getDataFromFile(dir + "/none").empty());
    std::string out = "kept";
    EXPECT_FALSE(files.readFile("none", out));
    // A failed read leaves the caller's string as it was.
    EXPECT_EQ(out, "kept");

    EXPECT_TRUE(files.removeFile(path));
    EXPECT_FALSE(files.isFileExist(path));
    // Removing a file that is already gone reports failure.
    EXPECT_FALSE(files.removeFile(path));
}

}  // namespace
