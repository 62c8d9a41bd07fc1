/*
 * Lays out cup rows and the award column of a summary row from server data. create places items
 * from left to right, measuring each one to find where the next starts, so the order of the steps
 * matters. Stars and prize stand at fixed x positions instead. addAwards draws onto a row the
 * caller already has and ends it with either a live claim button or an inert caption.
 */
#include "lobby/dialogs/CupRow.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/ResourceLoader.h"
#include "lm/FrameCache.h"
#include "lm/Label.h"
#include "lm/Menu.h"
#include "lm/Sprite.h"
#include "protocol/CupItemInfo.h"
#include "protocol/GetCupInfoRsp.h"
#include "utils/MyGuiUtils.h"
#include "utils/StringFormat.h"

namespace {

const lm::Vec2 kCentre(0.5f, 0.5f);
const lm::Vec2 kBottomLeft(0, 0);
const lm::Vec2 kMiddleLeft(0, 0.5f);
const lm::Color3 kYellow(228, 222, 150);

// Small icon at z 1, with a 24 x 24 box where the frame is not available.
lm::Node* pic(lm::Node* parent, const std::string& frame, const lm::Vec2& pos, const lm::Vec2& anchor, int tag = -1) {
    return MyGuiUtils::addSpriteOr(parent, frame, pos, anchor, 1, tag, lm::Size(24, 24));
}

// "+", the icon and the amount on one line.
void prize(lm::Node* row, float x, float y, const std::string& icon, long long amount) {
    // Each part starts where the measured one before it ends. From x 590, a plus 12 wide puts the
    // icon at 604, and an icon 24 wide puts the amount at 632.
    lm::Label* plus = MyGuiUtils::addLabel(row, lm::Vec2(x, y), "+", 20, kYellow, kMiddleLeft, -1, 1);
    lm::Node* i = pic(row, icon, lm::Vec2(x + plus->getContentSize().width + 2, y), kMiddleLeft);
    MyGuiUtils::addLabel(row, lm::Vec2(i->getPositionX() + i->getContentSize().width + 4, y),
                         StringFormat::intsert(amount, 3, ","), 20, kYellow, kMiddleLeft, -1, 1);
}

}  // namespace

// Keeps the star loop within its range whatever the server sends: -1 gives 0, 3 stays 3 and 7
// gives 5.
int CupRow::starsFor(int grade) { return std::clamp(grade, 0, kMaxStars); }

// The row is returned without a parent, so the caller has to add it where it belongs.
lm::Node* CupRow::create(const CupItemInfo& cup, int shareTag, std::function<void()> share, const Layout& layout) {
    const float h = kHeight;
    lm::Sprite* row = MyGuiUtils::spriteOr("tableview_item_bg_2.png", lm::Size(layout.width, kHeight));
    row->setAnchorPoint(kBottomLeft);
    char name[64];
    // The id is padded to two digits: cup 7 looks for game_cup_cup_s_07.png. The frame cache is
    // asked first so that a cup with no picture of its own gets the common one.
    std::snprintf(name, sizeof name, "game_cup_cup_s_%02d.png", cup.getID());
    const bool own = lm::FrameCache::instance().getFrame(name) != nullptr;
    lm::Node* icon =
        MyGuiUtils::addSpriteOr(row, own ? name : "game_cup_cup_s_on.png", lm::Vec2(layout.iconAtLeft ? 20 : 80, h / 2),
                                layout.iconAtLeft ? kMiddleLeft : kCentre, 1, kTagIcon, lm::Size(50, 50));
    // The anchor is taken into account because the picture stands by its left edge in one layout
    // and by its centre in the other. With a 50 wide picture at x 20 the right edge is 70 and the
    // texts start at 80; on the rankings they start at 130 whatever the picture's width.
    const float iconRight = icon->getPositionX() + icon->getContentSize().width * (1 - icon->getAnchorPoint().x);
    const lm::Vec2 c(layout.iconAtLeft ? iconRight + 10 : icon->getPositionX() + 50, icon->getPositionY());
    lm::Label* title = MyGuiUtils::addLabel(row, lm::Vec2(c.x, c.y + 4), cup.getName(), 24, lm::Color3(255, 255, 255),
                                            kBottomLeft, kTagName, 1);
    lm::Label* desc = MyGuiUtils::addLabel(row, lm::Vec2(c.x, c.y - 30), cup.getDescription(), 20,
                                           lm::Color3(176, 193, 198), kBottomLeft, kTagDescription, 1);
    const lm::Size ts = title->getContentSize();
    // The skill's picture and figure: 10 and 20 apart on the rankings, 20 and 10 on the table.
    const float toPicture = layout.iconAtLeft ? 20 : 10;
    const float toFigure = layout.iconAtLeft ? 10 : 20;
    // Follows the title's measured width, so a long name pushes the picture and figure to the
    // right. On the rankings a name 100 wide puts the picture at 130 + 100 + 10 = 240.
    lm::Node* skill =
        pic(row, "rank_skill_icon.png",
            lm::Vec2(title->getPositionX() + ts.width + toPicture, title->getPositionY() + ts.height / 2), kMiddleLeft);
    MyGuiUtils::addLabel(
        row, lm::Vec2(skill->getPositionX() + skill->getContentSize().width + toFigure, skill->getPositionY()),
        std::to_string(cup.getSkill()), 20, kYellow, kMiddleLeft, -1, 1);
    // The server's grade, drawn at most five and none below one.
    const int full = starsFor(cup.getGrade());
    float lastX = 460;
    // An empty star is drawn in all five places and a full one above it at z 2 for the first ones.
    // Grade 3 fills k 0, 1 and 2, at x 460, 484 and 508.
    for (int k = 0; k < kMaxStars; ++k) {
        lastX = 460.0f + 24.0f * k;
        MyGuiUtils::addSpriteOr(row, "rank_bl_star_icon.png", lm::Vec2(lastX, 60), kCentre, 1, kTagStar0 + k,
                                lm::Size(22, 22));
        if (k < full)
            MyGuiUtils::addSpriteOr(row, "rank_star_icon.png", lm::Vec2(lastX, 60), kCentre, 2, kTagFullStar0 + k,
                                    lm::Size(22, 22));
    }
    // Right-aligned just past the last star's centre: lastX ends at 556, so the text ends at x 564
    // and grows to the left.
    MyGuiUtils::addLabel(row, lm::Vec2(static_cast<float>(static_cast<int>(lastX + 8)), desc->getPositionY()),
                         std::to_string(cup.getCount()) + "/" + std::to_string(cup.getNextCount()), 20,
                         lm::Color3(122, 232, 137), lm::Vec2(1, 0), kTagProgress, 1);
    // With no gems the gold stands alone at mid-height; otherwise gold lines up with the name and
    // gems with the description.
    if (cup.getGem() == 0) {
        prize(row, 590, h / 2, "lob_gold_icon.png", cup.getGold());
    } else {
        prize(row, 590, title->getPositionY() + ts.height / 2, "lob_gold_icon.png", cup.getGold());
        prize(row, 590, desc->getPositionY() + desc->getContentSize().height / 2, "lob_dimond_icon.png", cup.getGem());
    }
    // Anchored at its right edge, so the button ends 10 past the row's width: x 740 on the
    // rankings.
    MyGuiUtils::addMenu(
        row, lm::Vec2(layout.width + 10, h / 2), MyGuiUtils::spriteOr("lob_fb_share_1.png", lm::Size(60, 40)),
        lm::Sprite::createWithFrameName("lob_fb_share_2.png"),
        [share](lm::Object*) {
            // The button keeps its own copy of the callback. An empty one is skipped, as calling
            // an empty std::function throws.
            if (share) share();
        },
        shareTag, lm::Vec2(1, 0.5f), 1);
    return row;
}

void CupRow::addAwards(lm::Node* row, float width, const GetCupInfoRsp& info, int claimTag,
                       lm::MenuItem::Callback claim, bool greyInert) {
    const float h = kHeight;
    const lm::Vec2 kMiddleRight(1, 0.5f);
    MyGuiUtils::addSpriteOr(row, "rank_get_bg.png", lm::Vec2(width, h / 2), kMiddleRight, 1, -1, lm::Size(300, 70));
    pic(row, "rank_add_icon_b.png", lm::Vec2(436, h / 2), kMiddleRight);
    auto amount = [row](const char* icon, float y, int value) {
        lm::Node* i = pic(row, icon, lm::Vec2(440, y), kMiddleLeft);
        MyGuiUtils::addLabel(row, lm::Vec2(i->getPositionX() + i->getContentSize().width + 6, y), std::to_string(value),
                             20, kYellow, kMiddleLeft, -1, 1);
    };
    // Both amounts are shown even when zero, 18 above and below the middle: y 59 and 23 on a row
    // 82 high.
    amount("lob_gold_icon.png", h / 2 + 18, info.getGoldAward());
    amount("lob_dimond_icon.png", h / 2 - 18, info.getGemAward());
    auto text = [](const char* key) { return ResourceLoader::getInstance()->getStringByKey(key); };
    const lm::Vec2 at(540, h / 2);
    // One non-zero amount is enough for a live button: 0 gold and 5 gems can be claimed.
    if (info.getGemAward() != 0 || info.getGoldAward() != 0) {
        MyGuiUtils::addTextMenu(row, MyGuiUtils::spriteOr("com_btn1_1.png", lm::Size(120, 50)),
                                lm::Sprite::createWithFrameName("com_btn1_2.png"), kMiddleLeft, at, std::move(claim),
                                text("shop_everyday_get"), 24, claimTag, true);
    } else {
        // Stands in the same place with the same tag as the button, so a lookup by claimTag finds
        // either. The caption says the award was collected only if the user has cups; the claim
        // callback is not used here.
        MyGuiUtils::addTextSprite(row, MyGuiUtils::spriteOr("com_btn1_1.png", lm::Size(120, 50)), kMiddleLeft, at,
                                  text(info.getCupNum() != 0 ? "rank_award_got" : "shop_everyday_get"), 24, 1, claimTag,
                                  !greyInert);
    }
}
