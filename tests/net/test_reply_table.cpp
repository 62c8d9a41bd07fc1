#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "net/ReplyTable.h"
#include "protocol/ByteCursor.h"

namespace {

// A value record of 6 bytes: int32 at 0, byte at 5.
struct Value {
    static constexpr size_t kSize = 6;
    int32_t number = 0;
    uint8_t flag = 0;
    static bool read(const uint8_t* data, size_t len, Value& out) {
        ByteCursor c(data, len);
        Value v;
        c.readI32(v.number);
        c.skip(1);
        c.readU8(v.flag);
        if (!c.ok()) return false;
        out = v;
        return true;
    }
};

// A text record of any length; its reader refuses a first byte 0xFF.
struct Text {
    std::string text;
    static bool read(const uint8_t* data, size_t len, Text& out) {
        if (!data || len == 0 || data[0] == 0xFF) return false;
        out.text.assign(reinterpret_cast<const char*>(data), len);
        return true;
    }
};

// The head of a nested reply: int32 sub id at 4.
struct Head {
    static constexpr size_t kSize = 8;
    int32_t subId = 0;
    static bool read(const uint8_t* data, size_t len, Head& out) {
        ByteCursor c(data, len);
        Head h;
        c.seek(4);
        c.readI32(h.subId);
        if (!c.ok()) return false;
        out = h;
        return true;
    }
};

// A sub record of 10 bytes, the head included: byte step at 9.
struct Step {
    static constexpr size_t kSize = 10;
    uint8_t step = 0;
    static bool read(const uint8_t* data, size_t len, Step& out) {
        ByteCursor c(data, len);
        Step s;
        c.seek(9);
        c.readU8(s.step);
        if (!c.ok()) return false;
        out = s;
        return true;
    }
};

struct Recorder {
    std::vector<std::string> calls;
    void onValue(const Value& v) {
        calls.push_back("value " + std::to_string(v.number) + "/" + std::to_string(v.flag));
    }
    void onOtherValue(const Value& v) { calls.push_back("other " + std::to_string(v.number)); }
    void onText(const Text& t) { calls.push_back("text " + t.text); }
    void onPing() { calls.push_back("ping"); }
    void onPong() { calls.push_back("pong"); }
    void onStep(const Step& s) { calls.push_back("step " + std::to_string(s.step)); }
    void onOtherStep(const Step& s) { calls.push_back("other step " + std::to_string(s.step)); }
};

using T = ReplyTable<Recorder>;

constexpr T::Row kSubRows[] = {
    T::record<Step, &Recorder::onStep>(1),
    T::record<Step, &Recorder::onOtherStep>(2),
    T::signal<&Recorder::onPong>(3),
};
constexpr T kSub(kSubRows);

constexpr T::Row kRows[] = {
    T::signal<&Recorder::onPing>(10),
    T::record<Value, &Recorder::onValue>(20),
    T::record<Value, &Recorder::onOtherValue>(21),
    T::record<Text, &Recorder::onText>(30, 1),
    T::unhandled(40),
    T::nested<Head>(50, kSub),
};
constexpr T kTable(kRows);

static_assert(kTable.wellFormed(), "the test table is complete");
static_assert(kTable.size() == 6 && kTable.minSize(20) == 6 && kTable.minSize(50) == 8 && kTable.minSize(10) == 0,
              "sizes come from the record types");

std::vector<uint8_t> bytes(std::initializer_list<int> list) {
    std::vector<uint8_t> out;
    for (int b : list) out.push_back(static_cast<uint8_t>(b));
    return out;
}

struct CheckRow {
    int32_t id;
    std::vector<uint8_t> data;
    ReplyVerdict verdict;
};

TEST(ReplyTable, ChecksTheSizeOfEachKind) {
    const std::vector<uint8_t> value = bytes({1, 0, 0, 0, 0, 9});
    const std::vector<uint8_t> step1 = bytes({0, 0, 0, 0, 1, 0, 0, 0, 0, 4});
    const std::vector<uint8_t> step9 = bytes({0, 0, 0, 0, 9, 0, 0, 0, 0, 4});
    const std::vector<uint8_t> pong = bytes({0, 0, 0, 0, 3, 0, 0, 0});
    const CheckRow rows[] = {
        {10, {}, ReplyVerdict::Handle},                                                    // a signal even empty
        {20, value, ReplyVerdict::Handle},                                                 // at its size
        {20, std::vector<uint8_t>(value.begin(), value.end() - 1), ReplyVerdict::Drop},    // one byte short
        {20, {}, ReplyVerdict::Ignore},                                                    // empty
        {30, bytes({'a'}), ReplyVerdict::Handle},                                          // the given least size
        {40, value, ReplyVerdict::Ignore},                                                 // registered, no handler
        {99, value, ReplyVerdict::Ignore},                                                 // unknown
        {50, step1, ReplyVerdict::Handle},                                                 // a known sub id
        {50, std::vector<uint8_t>(step1.begin(), step1.end() - 1), ReplyVerdict::Drop},    // sub record short
        {50, std::vector<uint8_t>(step1.begin(), step1.begin() + 7), ReplyVerdict::Drop},  // head short
        {50, step9, ReplyVerdict::Ignore},                                                 // an unknown sub id
        {50, pong, ReplyVerdict::Handle},  // a sub signal after the head
    };
    for (const CheckRow& r : rows) {
        EXPECT_EQ(kTable.check(r.id, r.data.empty() ? nullptr : r.data.data(), r.data.size()), r.verdict)
            << r.id << " with " << r.data.size() << " bytes";
    }
    EXPECT_EQ(kTable.check(20, nullptr, 6), ReplyVerdict::Ignore) << "no data is empty whatever the length";
}

TEST(ReplyTable, DispatchHandsEachRecordToItsOwnHandler) {
    Recorder rec;
    const std::vector<uint8_t> value = bytes({7, 0, 0, 0, 0, 2});
    const std::vector<uint8_t> step = bytes({0, 0, 0, 0, 2, 0, 0, 0, 0, 5});
    const std::vector<uint8_t> pong = bytes({0, 0, 0, 0, 3, 0, 0, 0});
    const std::vector<uint8_t> text = bytes({'h', 'i'});
    EXPECT_TRUE(kTable.dispatch(rec, 10, nullptr, 0));
    EXPECT_TRUE(kTable.dispatch(rec, 20, value.data(), value.size()));
    EXPECT_TRUE(kTable.dispatch(rec, 21, value.data(), value.size()));
    EXPECT_TRUE(kTable.dispatch(rec, 30, text.data(), text.size()));
    EXPECT_TRUE(kTable.dispatch(rec, 50, step.data(), step.size()));
    EXPECT_TRUE(kTable.dispatch(rec, 50, pong.data(), pong.size()));
    EXPECT_TRUE(kTable.dispatch(rec, 40, value.data(), value.size())) << "nothing to do is no refusal";
    EXPECT_TRUE(kTable.dispatch(rec, 99, value.data(), value.size()));
    const std::vector<std::string> expect = {"ping", "value 7/2", "other 7", "text hi", "other step 5", "pong"};
    EXPECT_EQ(rec.calls, expect);
}

TEST(ReplyTable, AReaderThatRefusesIsReportedAndCallsNothing) {
    Recorder rec;
    const std::vector<uint8_t> refused = bytes({0xFF, 1});
    EXPECT_FALSE(kTable.dispatch(rec, 30, refused.data(), refused.size()));
    const std::vector<uint8_t> shortHead = bytes({0, 0, 0, 0, 1});
    EXPECT_FALSE(kTable.dispatch(rec, 50, shortHead.data(), shortHead.size()));
    const std::vector<uint8_t> shortStep = bytes({0, 0, 0, 0, 1, 0, 0, 0, 0});
    EXPECT_FALSE(kTable.dispatch(rec, 50, shortStep.data(), shortStep.size()));
    EXPECT_TRUE(rec.calls.empty());
}

// Rows built by hand, as a careless edit could leave them.
bool noop(Recorder&, const uint8_t*, size_t) { return true; }
bool headSub(const uint8_t*, size_t, int32_t&) { return true; }

TEST(ReplyTable, ARowMissingItsSizeOrHandlerIsCaught) {
    struct Bad {
        const char* what;
        T::Row row;
        bool formed;   // what wellFormed says
        bool handled;  // what handlersPresent says
    };
    const Bad bad[] = {
        {"record without a size", {1, T::kRecord, 0, &noop, nullptr, nullptr}, false, true},
        {"record without a handler", {1, T::kRecord, 4, nullptr, nullptr, nullptr}, true, false},
        {"signal without a handler", {1, T::kSignal, 0, nullptr, nullptr, nullptr}, true, false},
        {"signal with a size", {1, T::kSignal, 4, &noop, nullptr, nullptr}, false, true},
        {"unhandled with a size", {1, T::kUnhandled, 4, nullptr, nullptr, nullptr}, false, true},
        {"unhandled with a handler", {1, T::kUnhandled, 0, &noop, nullptr, nullptr}, true, false},
        {"nested without a head size", {1, T::kNested, 0, nullptr, &kSub, &headSub}, false, true},
        {"nested without its sub id reader", {1, T::kNested, 8, nullptr, &kSub, nullptr}, true, false},
        {"nested with a handler of its own", {1, T::kNested, 8, &noop, &kSub, &headSub}, true, false},
    };
    for (const Bad& b : bad) {
        const T::Row rows[] = {T::signal<&Recorder::onPing>(10), b.row};
        EXPECT_EQ(T(rows).wellFormed(), b.formed) << b.what;
        EXPECT_EQ(T(rows).handlersPresent(), b.handled) << b.what;
    }
    const T::Row noSub[] = {{1, T::kNested, 8, nullptr, nullptr, &headSub}};
    EXPECT_FALSE(T(noSub).wellFormed()) << "nested without a sub table";
    const T::Row twice[] = {T::signal<&Recorder::onPing>(10), T::signal<&Recorder::onPong>(10)};
    EXPECT_FALSE(T(twice).wellFormed()) << "an id twice";
    const T::Row badSubRows[] = {{1, T::kRecord, 0, &noop, nullptr, nullptr},
                                 {2, T::kSignal, 0, nullptr, nullptr, nullptr}};
    const T badSub(badSubRows);
    const T::Row withBadSub[] = {T::nested<Head>(50, badSub)};
    EXPECT_FALSE(T(withBadSub).wellFormed()) << "a sub table's size fault";
    EXPECT_FALSE(T(withBadSub).handlersPresent()) << "a sub table's handler fault";
    EXPECT_TRUE(kTable.wellFormed());
    EXPECT_TRUE(kTable.handlersPresent());
}

}  // namespace
