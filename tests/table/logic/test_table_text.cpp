#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableLogicFixture.h"
#include "core/ResourceLoader.h"
#include "features/speaker/CGameSpeakerLayer.h"
#include "utils/TableText.h"

namespace {

struct FillCase {
    const char* text;
    std::vector<long long> numbers;
    const char* shown;
};

std::string Fill(const FillCase& c) {
    switch (c.numbers.size()) {
        case 0:
            return TableText::fillNumbers(c.text, {});
        case 1:
            return TableText::fillNumbers(c.text, {c.numbers[0]});
        case 2:
            return TableText::fillNumbers(c.text, {c.numbers[0], c.numbers[1]});
        default:
            return TableText::fillNumbers(c.text, {c.numbers[0], c.numbers[1], c.numbers[2]});
    }
}

}  // namespace

TEST(TableText, NumbersFillThePlaceholdersInOrder) {
    const FillCase cases[] = {
        {"You got %d gold!", {250}, "You got 250 gold!"},
        {"You bought %d gold. Gems: %d, gold: %lld.",
         {1000, 7, 5000000000LL},
         "You bought 1000 gold. Gems: 7, gold: 5000000000."},
        {"%i and %u and %ld", {-1, 2, 3}, "-1 and 2 and 3"},
        {"100%% sure: %d", {5}, "100% sure: 5"},
        {"%s%n%x stay as written %d", {9}, "%s%n%x stay as written 9"},
        {"more places %d %d than numbers", {1}, "more places 1 %d than numbers"},
        {"no place", {1, 2}, "no place"},
        {"ends with %", {1}, "ends with %"},
        {"ends with %l", {1}, "ends with %l"},
        {"", {}, ""},
    };
    for (const FillCase& c : cases) EXPECT_EQ(Fill(c), c.shown) << c.text;
}

TEST_F(TableLogicFixture, PresentAndQuickBuyTextsShowTheirAmounts) {
    ASSERT_TRUE(ResourceLoader::getInstance()->loadStringResource("strings.xml"));
    login(6, {{0, 1}});
    // 3508 kind 1 for me: byte kind, int32 user id at 1, int64 gold at 5, int32 amount at 13.
    Bytes present(17, 0);
    present[0] = 1;
    present[1] = 1;
    present[13] = 0xFA;  // 250
    feed(3508, present);
    EXPECT_EQ(logic()->getLastPrompt(), "You got 250 gold!");
    // 4041: int32 value at 4.
    Bytes bought(8, 0);
    bought[4] = 0xE8;
    bought[5] = 0x03;  // 1000
    feed(4041, bought);
    EXPECT_EQ(logic()->getLastPrompt(), "You bought 1000 gold. Gems: 10, gold: 50000.");
    ResourceLoader::cleanup();
}

TEST_F(TableLogicFixture, TaskAndChatTextsAreBoundedAndShownAsTheyStand) {
    ASSERT_TRUE(ResourceLoader::getInstance()->loadStringResource("strings.xml"));
    login(6, {{0, 1}, {1, 7}});
    // 4030 for me: int32 user id at 0, count at 8, text from 12 (no terminating zero).
    Bytes task(12, 0);
    task[0] = 1;
    const std::string text = "%s%n%d task";
    task.insert(task.end(), text.begin(), text.end());
    feed(4030, task);
    // The task line of the loudspeaker bar: the text filled in as it stands, the count beside it.
    CGameSpeakerLayer* bar = m_layer->getGameSpeakerLayer();
    ASSERT_NE(bar, nullptr);
    const std::string line = ResourceLoader::getInstance()->getStringByKey("game_speaker_task_dis");
    EXPECT_EQ(bar->getTaskText(), TableText::fillTexts(line, {text}));
    EXPECT_NE(bar->getTaskText().find(text), std::string::npos);
    EXPECT_EQ(lm::TestKit::textOf(bar->getChildByTag(CGameSpeakerLayer::kTagTaskCount)), "X0");
    // A zero ends the text; what follows is never shown.
    Bytes cut = task;
    cut[12 + 2] = 0;
    feed(4030, cut);
    EXPECT_EQ(bar->getTaskText(), TableText::fillTexts(line, {"%s"}));
    // Another user's task is not mine.
    task[0] = 7;
    feed(4030, task);
    EXPECT_EQ(bar->getTaskText(), TableText::fillTexts(line, {"%s"}));
    // 4020 from a seated user: int32 user id at 1, text from 17, bounded by the record.
    Bytes chat(17, 0);
    chat[1] = 7;
    const std::string said = "%x%n hello";
    chat.insert(chat.end(), said.begin(), said.end());
    feed(4020, chat);
    feed(4020, Bytes(chat.begin(), chat.begin() + 17));  // an empty text
    EXPECT_TRUE(settle());
    ResourceLoader::cleanup();
}
