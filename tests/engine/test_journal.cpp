#include "lm/Journal.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// A small reader of the flat JSON objects the journal writes: string and integer
// (or decimal) values only. Returns false on anything else.
struct FlatJson {
    std::vector<std::pair<std::string, std::string>> fields;  // strings decoded, numbers as text

    static bool readString(const std::string& s, size_t& i, std::string& out) {
        if (i >= s.size() || s[i] != '"') return false;
        ++i;
        out.clear();
        while (i < s.size() && s[i] != '"') {
            unsigned char c = static_cast<unsigned char>(s[i]);
            if (c < 0x20) return false;  // raw control characters are not allowed
            if (c != '\\') {
                out += s[i++];
                continue;
            }
            if (++i >= s.size()) return false;
            char e = s[i++];
            switch (e) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'u': {
                    if (i + 4 > s.size()) return false;
                    unsigned v = std::stoul(s.substr(i, 4), nullptr, 16);
                    i += 4;
                    if (v < 0x80) {
                        out += static_cast<char>(v);
                    } else if (v < 0x800) {
                        out += static_cast<char>(0xc0 | (v >> 6));
                        out += static_cast<char>(0x80 | (v & 0x3f));
                    } else {
                        out += static_cast<char>(0xe0 | (v >> 12));
                        out += static_cast<char>(0x80 | ((v >> 6) & 0x3f));
                        out += static_cast<char>(0x80 | (v & 0x3f));
                    }
                    break;
                }
                default:
                    return false;
            }
        }
        if (i >= s.size()) return false;
        ++i;
        return true;
    }

    bool parse(const std::string& s) {
        fields.clear();
        size_t i = 0;
        if (s.empty() || s[i++] != '{') return false;
        while (true) {
            std::string key, value;
            if (!readString(s, i, key) || i >= s.size() || s[i++] != ':') return false;
            if (i < s.size() && s[i] == '"') {
                if (!readString(s, i, value)) return false;
            } else {
                size_t start = i;
                while (i < s.size() && (isdigit(static_cast<unsigned char>(s[i])) || s[i] == '-' || s[i] == '.')) ++i;
                if (i == start) return false;
                value = s.substr(start, i - start);
            }
            fields.emplace_back(key, value);
            if (i >= s.size()) return false;
            if (s[i] == '}') return i + 1 == s.size();
            if (s[i++] != ',') return false;
        }
    }
};

struct JournalTest : ::testing::Test {
    lm::Journal journal;
    double now = 0;
    std::ostringstream text, json;

    void SetUp() override {
        journal.setClock([this] { return now; });
        journal.setTextSink(&text);
        journal.setJsonSink(&json);
    }

    std::vector<std::string> jsonLines() const {
        std::vector<std::string> lines;
        std::istringstream in(json.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(JournalTest, EntriesCarryTimeKindAndFieldsInOrder) {
    now = 12.4;
    journal.record("scene", {{"name", "LobbyScene"}});
    now = 13;
    journal.record("send", {{"conn", "game"}, {"cmd", 1000}});
    journal.record("recv", {{"conn", "lobby"}, {"type", "GetUserInfoRsp"}, {"gold", 9000000000LL}});
    journal.record("close");

    auto lines = jsonLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], R"({"t":12.400,"kind":"scene","name":"LobbyScene"})");
    EXPECT_EQ(lines[1], R"({"t":13.000,"kind":"send","conn":"game","cmd":1000})");
    EXPECT_EQ(lines[3], R"({"t":13.000,"kind":"close"})");

    FlatJson j;
    ASSERT_TRUE(j.parse(lines[2]));
    std::vector<std::pair<std::string, std::string>> want = {
        {"t", "13.000"}, {"kind", "recv"}, {"conn", "lobby"}, {"type", "GetUserInfoRsp"}, {"gold", "9000000000"}};
    EXPECT_EQ(j.fields, want);

    auto entries = journal.entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[1].kind, "send");
    ASSERT_EQ(entries[1].fields.size(), 2u);
    EXPECT_TRUE(entries[1].fields[1].value.isInt);
    EXPECT_EQ(entries[1].fields[1].value.i, 1000);
    EXPECT_EQ(entries[2].fields[2].value.i, 9000000000LL);
}

TEST_F(JournalTest, StringsAreEscapedAndParseBack) {
    const std::vector<std::string> texts = {
        "plain",
        "quote \" and backslash \\",
        "new\nline\r\ttab",
        std::string("nul\0bell\x07"
                    "del\x7f",
                    13),
        "中文 toast ✓ 😀",
        "",
    };
    for (const auto& t : texts) journal.record("toast", {{"text", t}});
    auto lines = jsonLines();
    ASSERT_EQ(lines.size(), texts.size());
    for (size_t k = 0; k < texts.size(); ++k) {
        FlatJson j;
        ASSERT_TRUE(j.parse(lines[k])) << lines[k];
        ASSERT_EQ(j.fields.size(), 3u);
        EXPECT_EQ(j.fields[2].first, "text");
        EXPECT_EQ(j.fields[2].second, texts[k]) << lines[k];
    }
}

TEST_F(JournalTest, InvalidUtf8BecomesReplacementCharacter) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"a\xff"
         "b",
         "\"a\\ufffdb\""},
        {"\xc3", "\"\\ufffd\""},                        // cut sequence
        {"\xc0\xaf", "\"\\ufffd\\ufffd\""},             // overlong '/'
        {"\xed\xa0\x80", "\"\\ufffd\\ufffd\\ufffd\""},  // surrogate
        {"\xc3\xa9", "\"\xc3\xa9\""},                   // valid stays raw
    };
    for (const auto& r : rows) {
        std::string out;
        lm::Journal::appendJsonString(out, r.first);
        EXPECT_EQ(out, r.second);
    }
}

TEST_F(JournalTest, TextLinesAreReadable) {
    now = 12.4;
    journal.record("toast", {{"text", "Not enough gold"}});
    now = 1234.567;
    journal.record("send", {{"conn", "game"}, {"cmd", 1000}});
    journal.record("dialog", {{"text", "two\nlines"}});
    journal.record("close");
    EXPECT_EQ(text.str(),
              "[  12.40] toast  \"Not enough gold\"\n"
              "[1234.57] send   conn=\"game\" cmd=1000\n"
              "[1234.57] dialog \"two\\nlines\"\n"
              "[1234.57] close\n");
}

TEST_F(JournalTest, FileSinksAndLimits) {
    char tmpl[] = "/tmp/lm_journal_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    std::string dir = tmpl;
    ASSERT_TRUE(journal.openJsonSink(dir + "/j.jsonl"));
    ASSERT_TRUE(journal.openTextSink(dir + "/j.txt"));
    EXPECT_FALSE(journal.openTextSink(dir + "/missing/j.txt"));
    journal.setMaxEntries(2);
    for (int k = 0; k < 3; ++k) journal.record("recv", {{"n", k}});
    journal.closeSinks();
    journal.record("recv", {{"n", 99}});  // no sink now: memory only

    std::ifstream in(dir + "/j.jsonl");
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all,
              "{\"t\":0.000,\"kind\":\"recv\",\"n\":0}\n"
              "{\"t\":0.000,\"kind\":\"recv\",\"n\":1}\n"
              "{\"t\":0.000,\"kind\":\"recv\",\"n\":2}\n");
    auto entries = journal.entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].fields[0].value.i, 2);
    EXPECT_EQ(entries[1].fields[0].value.i, 99);
    std::remove((dir + "/j.jsonl").c_str());
    std::remove((dir + "/j.txt").c_str());
    std::remove(dir.c_str());
}

}  // namespace
