/*
 * Pins down with tables of small JSON texts what the DecodeJson readers return for right, wrong
 * and missing input, and how StatusRspMsg takes its type, "succ" and "emsg" from a reply. The
 * readers share one rule: a missing key, a wrong type or an unusable root gives a default value
 * and never an error. Json owns the parsed tree for the reader tests, and nested readers return
 * pointers into that tree, so it has to outlive them. The status tests go through decoded and
 * decodeInto instead, which take the text itself.
 */
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <cjson/cJSON.h>

#include "LobbyFixture.h"
#include "protocol/DecodeJson.h"
#include "protocol/StatusRspMsg.h"

namespace {

// Owns one parsed fixture.
class Json {
public:
    // cJSON_Parse returns null for text it cannot parse. The object is then still usable: get()
    // hands out null and cJSON_Delete accepts it.
    explicit Json(const char* text) : m_root(cJSON_Parse(text)) {}
    ~Json() { cJSON_Delete(m_root); }
    // A copy would hold the same root, and both destructors would free it.
    Json(const Json&) = delete;
    Json& operator=(const Json&) = delete;
    // The tree stays owned by this object; the pointer is valid only as long as the Json lives.
    const cJSON* get() const { return m_root; }

private:
    cJSON* m_root;
};

// One key for each JSON type plus edge values: numbers beyond 32 bits, fractions of both signs,
// digits inside a string, and "Case", which a lookup of "case" must not find.
const char* const kMixed = R"({"i":7,"neg":-3,"big":1e12,"small":-1e12,"frac":2.9,"nfrac":-2.9,"s":"text","num":"12",)"
                           R"("t":true,"n":null,"o":{"i":1},"a":[1,2],"Case":5})";

// Both expectations are equal in every row: jsonGetLong is held to the 32-bit range just like
// jsonGetInt.
struct IntCase {
    const char* key;
    int asInt;
    int asLong;
};

TEST(DecodeJsonTest, IntegerReadersClampAndDefault) {
    Json json(kMixed);
    // Numbers out of range stop at the nearest int limit, and fractions are cut towards zero, so
    // -2.9 gives -2 and not -3. The lower limit is written as -2147483647 - 1 because 2147483648
    // alone does not fit an int literal.
    const std::vector<IntCase> cases = {
        {"i", 7, 7},
        {"neg", -3, -3},
        {"big", 2147483647, 2147483647},
        {"small", -2147483647 - 1, -2147483647 - 1},
        {"frac", 2, 2},
        {"nfrac", -2, -2},
        {"s", 0, 0},    // a string read as a number
        {"num", 0, 0},  // digits in a string are still a string
        {"t", 0, 0},
        {"n", 0, 0},
        {"o", 0, 0},
        {"a", 0, 0},
        {"case", 0, 0},  // keys match exactly
        {"missing", 0, 0},
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(DecodeJson::jsonGetInt(json.get(), c.key), c.asInt);
        EXPECT_EQ(DecodeJson::jsonGetLong(json.get(), c.key), c.asLong);
    }
    // The third argument replaces the default 0 for a missing key and for a wrong type alike, and
    // is ignored once a number is found.
    EXPECT_EQ(DecodeJson::jsonGetInt(json.get(), "missing", -1), -1);
    EXPECT_EQ(DecodeJson::jsonGetInt(json.get(), "s", -1), -1);
    EXPECT_EQ(DecodeJson::jsonGetInt(json.get(), "i", -1), 7);
}

TEST(DecodeJsonTest, StringReaderGivesEmptyForOtherTypes) {
    Json json(kMixed);
    EXPECT_EQ(DecodeJson::jsonGetString(json.get(), "s"), "text");
    EXPECT_EQ(DecodeJson::jsonGetString(json.get(), "num"), "12");
    // Values of other types are not turned into text: the number 7 gives an empty string, not "7".
    for (const char* key : {"i", "t", "n", "o", "a", "missing"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(DecodeJson::jsonGetString(json.get(), key), "");
    }
}

TEST(DecodeJsonTest, FloatingReaders) {
    Json json(R"({"d":2.5,"huge":1e300,"s":"1.5"})");
    EXPECT_DOUBLE_EQ(DecodeJson::jsonGetDouble(json.get(), "d"), 2.5);
    EXPECT_FLOAT_EQ(DecodeJson::jsonGetFloat(json.get(), "d"), 2.5f);
    // 1e300 does not fit a float and is clamped to the largest finite one instead of becoming
    // infinity.
    EXPECT_FLOAT_EQ(DecodeJson::jsonGetFloat(json.get(), "huge"), 3.4028235e38f);
    EXPECT_EQ(DecodeJson::jsonGetDouble(json.get(), "s"), 0.0);
    EXPECT_EQ(DecodeJson::jsonGetFloat(json.get(), "missing"), 0.0f);
}

TEST(DecodeJsonTest, ReadersAcceptMissingAndNonObjectRoots) {
    Json array(R"([{"i":1}])");
    Json number("5");
    // The cast gives the three list elements one common type, without which the range for could
    // not deduce it. The array root does contain an object with "i", but the readers do not look
    // inside it.
    for (const cJSON* root : {static_cast<const cJSON*>(nullptr), array.get(), number.get()}) {
        EXPECT_EQ(DecodeJson::jsonGetInt(root, "i"), 0);
        EXPECT_EQ(DecodeJson::jsonGetString(root, "i"), "");
        EXPECT_EQ(DecodeJson::jsonGetObject(root, "i"), nullptr);
        EXPECT_TRUE(DecodeJson::jsonGetObjects(root, "i").empty());
        EXPECT_EQ(DecodeJson::jsonGetGoldText(root, "i"), "");
    }
    // A null key gives the default even on a proper object. The temporary Json lives until the
    // call has returned its int, so nothing dangles.
    EXPECT_EQ(DecodeJson::jsonGetInt(Json(R"({"i":1})").get(), nullptr), 0);
}

TEST(DecodeJsonTest, NestedReadersCheckTheirType) {
    Json json(R"({"o":{"i":1},"a":[{"i":1},2,"x",{"i":3},null,[]],"s":"x"})");
    EXPECT_NE(DecodeJson::jsonGetObject(json.get(), "o"), nullptr);
    EXPECT_EQ(DecodeJson::jsonGetObject(json.get(), "a"), nullptr);
    EXPECT_EQ(DecodeJson::jsonGetArray(json.get(), "o"), nullptr);
    EXPECT_NE(DecodeJson::jsonGetArray(json.get(), "a"), nullptr);
    // Of the six elements only the two objects are kept, in array order, so objects[1] is the one
    // with "i" 3. The pointers refer into the tree owned by json.
    std::vector<const cJSON*> objects = DecodeJson::jsonGetObjects(json.get(), "a");
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(DecodeJson::jsonGetInt(objects[1], "i"), 3);
    EXPECT_TRUE(DecodeJson::jsonGetObjects(json.get(), "o").empty());
    EXPECT_TRUE(DecodeJson::jsonGetObjects(json.get(), "s").empty());
}

struct GoldCase {
    const char* text;
    int64_t value;
};

TEST(DecodeJsonTest, GoldTextParsesLeadingDigitsAndClamps) {
    // Leading blanks are skipped, one sign is allowed, and digits are read up to the first other
    // character. So "12abc" gives 12 and "1.9" gives 1, while "--3" gives 0 because no digit
    // follows the first sign. Values beyond 64 bits stop at the nearest limit.
    const std::vector<GoldCase> cases = {
        {"0", 0},
        {"123", 123},
        {"2147483648", 2147483648LL},              // just past 32 bits
        {"9007199254740993", 9007199254740993LL},  // 2^53 + 1, exact as text
        {"9223372036854775807", INT64_MAX},
        {"9223372036854775808", INT64_MAX},  // clamped
        {"99999999999999999999999", INT64_MAX},
        {"-5", -5},
        {"-9223372036854775808", INT64_MIN},
        {"-9223372036854775809", INT64_MIN},  // clamped
        {"+42", 42},
        {"  17", 17},
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {"1.9", 1},
        {"--3", 0},
    };
    for (const GoldCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DecodeJson::parseGold(c.text), c.value);
    }
}

TEST(DecodeJsonTest, GoldArrivesAsTextOrAsNumber) {
    Json json(R"({"s":"9007199254740993","n":3000000000,"neg":-12.7,"huge":1e30,"t":true,"e":""})");
    // Text is passed on untouched. As a JSON number this value would be held in a double, which
    // cannot represent 2^53 + 1.
    EXPECT_EQ(DecodeJson::jsonGetGoldText(json.get(), "s"), "9007199254740993");
    EXPECT_EQ(DecodeJson::jsonGetGoldText(json.get(), "n"), "3000000000");
    // Numbers are turned into whole-number text, cut towards zero and clamped to 64 bits: -12.7
    // becomes "-12" and 1e30 becomes the text of INT64_MAX.
    EXPECT_EQ(DecodeJson::jsonGetGoldText(json.get(), "neg"), "-12");
    EXPECT_EQ(DecodeJson::jsonGetGoldText(json.get(), "huge"), "9223372036854775807");
    EXPECT_EQ(DecodeJson::jsonGetGoldText(json.get(), "t"), "");
    EXPECT_EQ(DecodeJson::jsonGetGoldText(json.get(), "e"), "");
    EXPECT_EQ(DecodeJson::jsonGetGoldText(json.get(), "missing"), "");
}

TEST(DecodeJsonTest, DateTexts) {
    std::time_t epoch = 0;
    std::tm local{};
    // The expected date is worked out in the local zone, because timeToStr uses it too; west of
    // Greenwich the epoch still falls on 1969-12-31.
    localtime_r(&epoch, &local);
    char expected[32];
    // tm_year counts from 1900 and tm_mon from 0, hence the two corrections.
    std::snprintf(expected, sizeof expected, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    EXPECT_EQ(DecodeJson::timeToStr(0), expected);
    // The argument is in milliseconds: 86400000 make a day, so one more after 365 days stays on
    // the same date.
    EXPECT_EQ(DecodeJson::timeToStr(86400000.0 * 365), DecodeJson::timeToStr(86400000.0 * 365 + 1));
    EXPECT_EQ(DecodeJson::timeToStr(1e300).size(), 10u);  // clamped, still a date
    // The current time cannot be predicted, so only the length and one separator are checked: 10
    // characters of date, one between and 8 of clock make 19.
    EXPECT_EQ(DecodeJson::timetodate().size(), 19u);
    EXPECT_EQ(DecodeJson::timetodate()[4], '-');
    EXPECT_EQ(DecodeJson::nowClock().size(), 8u);
    EXPECT_EQ(DecodeJson::nowClock()[2], ':');
}

struct StatusCase {
    const char* text;
    const char* type;
    int succ;
    const char* emsg;
};

TEST(StatusRspMsgTest, StatusKeys) {
    // "succ" may be a number or text that is a number as a whole, with blanks around it allowed: "
    // -7 " gives -7, but "1x" does not count. Booleans, null, objects, arrays and other text give
    // kSuccUnreadable, so a damaged status is never taken for the success value 0. "1e400" is a
    // number and is clamped to the int limit.
    const std::vector<StatusCase> cases = {
        {R"({"type":"x","succ":3,"emsg":"e"})", "x", 3, "e"},
        {R"({"type":"x"})", "x", 0, ""},
        {R"({"type":"x","succ":0,"emsg":"e"})", "x", 0, ""},
        {R"({"succ":-1,"emsg":"%s%n"})", "", -1, "%s%n"},
        {R"({"type":5,"succ":"1","emsg":"e"})", "", 1, "e"},
        {R"({"type":"x","succ":"0","emsg":"e"})", "x", 0, ""},
        {R"({"type":"x","succ":" -7 ","emsg":"e"})", "x", -7, "e"},
        {R"({"type":"x","succ":true,"emsg":"e"})", "x", StatusRspMsg::kSuccUnreadable, "e"},
        {R"({"type":"x","succ":false})", "x", StatusRspMsg::kSuccUnreadable, ""},
        {R"({"type":"x","succ":null})", "x", StatusRspMsg::kSuccUnreadable, ""},
        {R"({"type":"x","succ":"ok"})", "x", StatusRspMsg::kSuccUnreadable, ""},
        {R"({"type":"x","succ":"1x"})", "x", StatusRspMsg::kSuccUnreadable, ""},
        {R"({"type":"x","succ":""})", "x", StatusRspMsg::kSuccUnreadable, ""},
        {R"({"type":"x","succ":{"v":0}})", "x", StatusRspMsg::kSuccUnreadable, ""},
        {R"({"type":"x","succ":[0]})", "x", StatusRspMsg::kSuccUnreadable, ""},
        {R"({"type":"x","succ":"1e400"})", "x", 2147483647, ""},
        {R"({"type":"x","succ":2,"emsg":7})", "x", 2, ""},
        {"[1,2]", "", 0, ""},
        {"not json", "", 0, ""},
    };
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.text);
        auto status = decoded<StatusRspMsg>(c.text);
        EXPECT_EQ(status->getType(), c.type);
        EXPECT_EQ(status->getSucc(), c.succ);
        // The message is taken only when the status is not 0: the same "e" is kept with 3 and
        // dropped with 0. A message that is not a string gives empty text, and percent signs come
        // through unchanged.
        EXPECT_EQ(status->getEmsg(), c.emsg);
    }
}

TEST(StatusRspMsgTest, WithoutSuccTheOldStatusStays) {
    StatusRspMsg status;
    decodeInto(status, R"({"type":"a","succ":4,"emsg":"busy"})");
    // Only the type is replaced here. In the table above a missing "succ" gives 0 because decoded
    // starts from a new record; a reused record keeps its last status and message.
    decodeInto(status, R"({"type":"b"})");
    EXPECT_EQ(status.getType(), "b");
    EXPECT_EQ(status.getSucc(), 4);
    EXPECT_EQ(status.getEmsg(), "busy");
}

}  // namespace
