// The table-reply fuzz target's dictionary names every reply id and every
// in-hand sub id of the messenger's reply table, so a new row is fuzzed too.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TestAssets.h"
#include "table/wire/DravoGameMsg.h"

namespace {

std::string ReadDictionary() {
    std::ifstream in(testSourceDir() + "/fuzz/fuzz_table_replies.dict");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// An id as the dictionary writes it: little-endian bytes in \x escapes.
std::string Escaped(uint32_t value, int bytes) {
    std::string out;
    char hex[8];
    for (int i = 0; i < bytes; ++i) {
        std::snprintf(hex, sizeof(hex), "\\x%02x", (value >> (8 * i)) & 0xff);
        out += hex;
    }
    return out;
}

TEST(TableFuzzDictionary, NamesEveryReplyIdAndSubId) {
    const std::string dict = ReadDictionary();
    ASSERT_FALSE(dict.empty());
    size_t replies = 0, subs = 0;
    for (const auto& row : DravoGameMsg::replies()) {
        ++replies;
        EXPECT_NE(dict.find("reply_" + std::to_string(row.id) + "=\"" + Escaped(row.id, 2) + "\""), std::string::npos)
            << row.id;
        if (!row.sub) continue;
        for (const auto& sub : *row.sub) {
            ++subs;
            EXPECT_NE(dict.find("sub_" + std::to_string(sub.id) + "=\"" + Escaped(sub.id, 4) + "\""), std::string::npos)
                << sub.id;
        }
    }
    EXPECT_EQ(replies, static_cast<size_t>(DravoGameMsg::kReplyIdCount));
    EXPECT_EQ(subs, 12u);
}

}  // namespace
