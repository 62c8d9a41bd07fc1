// The rows of the rewards dialog's three pages.
#include <string>
#include <vector>

#include "core/ResourceLoader.h"
#include "lm/FrameCache.h"
#include "lm/Label.h"
#include "lm/Menu.h"
#include "lm/Sprite.h"
#include "lobby/dialogs/ActivityRows.h"
#include "lobby/dialogs/RewardLayer.h"
#include "protocol/GetHVIPAwardInfoRsp.h"
#include "protocol/GetTaskInfoRsp.h"
#include "protocol/GetVIPAwardInfoRsp.h"
#include "utils/MyGuiUtils.h"
#include "utils/StringFormat.h"

namespace {

const lm::Vec2 kBottomLeft(0, 0);
const lm::Vec2 kTopLeft(0, 1);
const lm::Vec2 kMiddleLeft(0, 0.5f);
const lm::Color3 kWhite(255, 255, 255);
const lm::Color3 kGreen(122, 232, 137);
const lm::Color3 kSand(228, 222, 150);
const lm::Size kIconBox(24, 24);

std::string text(const char* key) { return ResourceLoader::getInstance()->getStringByKey(key); }
std::string shortAmount(long long v) { return StringFormat::llbformatString(v); }

lm::Node* pic(lm::Node* parent, const std::string& frame, const lm::Vec2& pos, const lm::Vec2& anchor, int z = 1,
              int tag = -1, const lm::Size& fallback = kIconBox) {
    return MyGuiUtils::addSpriteOr(parent, frame, pos, anchor, z, tag, fallback);
}

// The frame when the sheets hold it, else the default.
std::string frameOr(const std::string& frame, const char* fallback) {
    return lm::FrameCache::instance().getFrame(frame) ? frame : fallback;
}

lm::Label* label(lm::Node* parent, const lm::Vec2& pos, const std::string& s, const lm::Vec2& anchor,
                 const lm::Color3& colour, float size, int tag = -1) {
    return MyGuiUtils::addLabel(parent, pos, s, size, colour, anchor, tag, 1);
}

// The x of a node's right edge for any anchor. At x 100 and 40 wide, a left anchor gives 140 and a
// centred one 120. Scale isn't taken into account.
float right(const lm::Node* n) { return n->getPositionX() + n->getContentSize().width * (1 - n->getAnchorPoint().x); }

lm::Node* rowBg(const char* frame) {
    lm::Sprite* row = MyGuiUtils::spriteOr(frame, lm::Size(RewardLayer::kCellWidth, RewardLayer::kCellHeight));
    row->setAnchorPoint(kBottomLeft);
    return row;
}

// Items on one line from x, each gap after the previous; returns the last.
lm::Node* line(lm::Node* row, float x, float y, const lm::Vec2& anchor, float gap,
               const std::vector<lm::Node*>& items) {
    // Null items are skipped without leaving a gap, so a label that failed to be created does no
    // harm. The result is null when nothing was placed. The anchor's x should be 0: only then do x
    // and the gap measure to an item's left edge. From 551 with a gap of 10, a first item 12 wide
    // puts the second at 573.
    lm::Node* last = nullptr;
    for (lm::Node* n : items) {
        if (!n) continue;
        n->setAnchorPoint(anchor);
        n->setPosition(last ? right(last) + gap : x, y);
        // The node's own tag is passed along, so adding it to the row doesn't change its tag.
        row->addChild(n, 1, n->getTag());
        last = n;
    }
    return last;
}

lm::Node* labelNode(const std::string& s, const lm::Color3& colour, float size) {
    lm::Label* l = lm::Label::create(s, MyGuiUtils::kDefaultFont, size);
    if (l) l->setColor(colour);
    return l;
}

lm::Node* picNode(const std::string& frame) { return MyGuiUtils::spriteOr(frame, kIconBox); }

}  // namespace

std::string RewardLayer::getTaskImg(int taskId) { return ActivityRows::getTaskImg(taskId, false); }

// Makes the daily claim button of the two VIP headers. Disabled, it is a picture with text and
// gets no callback; enabled, its press goes to itemMenuCallBack(), which picks the request by tag.
lm::Node* RewardLayer::button(lm::Node* row, const lm::Vec2& pos, const lm::Vec2& anchor, const char* key, int tag,
                              bool enabled) {
    lm::Sprite* normal = MyGuiUtils::spriteOr("com_btn1_1.png", lm::Size(120, 50));
    if (!enabled) return MyGuiUtils::addTextSprite(row, normal, anchor, pos, text(key), 24, 10, tag, false);
    return MyGuiUtils::addTextMenu(
        row, normal, lm::Sprite::createWithFrameName("com_btn1_2.png"), anchor, pos,
        [this](lm::Object* sender) { itemMenuCallBack(sender); }, text(key), 24, tag, true);
}

void RewardLayer::rewardLines(lm::Node* row, int gold, int gem) {
    const float h = row->getContentSize().height;
    // The same x as the header's claim button, so rewards and button share a left edge.
    const float x = 551;
    // Without gems the gold stands alone at mid-height. Otherwise gold hangs from the top and gems
    // stand on the bottom, each 10 from its edge: in a row 80 high, at y 70 and y 10.
    if (gem == 0) {
        line(row, x, h / 2, kMiddleLeft, 10,
             {labelNode("+", kSand, 20), picNode("lob_gold_icon.png"), labelNode(shortAmount(gold), kSand, 20)});
        return;
    }
    line(row, x, h - 10, kTopLeft, 10,
         {labelNode("+", kSand, 20), picNode("lob_gold_icon.png"), labelNode(shortAmount(gold), kSand, 20)});
    line(row, x, 10, kBottomLeft, 10,
         {labelNode("+", kSand, 20), picNode("lob_dimond_icon.png"), labelNode(std::to_string(gem), kSand, 20)});
}

lm::Node* RewardLayer::rewardTableCell(int index) {
    if (index < 1) return ActivityRows::header();
    const std::vector<TaskInfoItem*> tasks = m_tasks->getTaskInfoItems();
    // Row 0 is the header, so row 1 shows task 0. The index below 1 has already returned, which
    // keeps the conversion to size_t from wrapping.
    const size_t n = static_cast<size_t>(index - 1);
    if (n >= tasks.size() || !tasks[n]) return nullptr;
    // The button captures the index and not the item pointer, since a later reply may replace the
    // list while the row is still on screen; claimTask() checks the index again. This path doesn't
    // go through the tag, so a tag of -1 doesn't stop the claim.
    return ActivityRows::task(
        *tasks[n], taskTag(static_cast<int>(n)), [this, n] { claimTask(n); }, false);
}

lm::Node* RewardLayer::vipTableCell(int index) {
    if (index == 0) {
        lm::Node* row = rowBg("tableview_item_bg_1.png");
        lm::Node* badge = pic(row, "shop_vip_label_1.png", lm::Vec2(40, 50), kBottomLeft);
        // Each piece starts at the right edge of the one before, so the pieces must be created in
        // this order.
        lm::Node* icon = pic(row, "shop_vip_icon.png", lm::Vec2(right(badge), 50), kBottomLeft);
        MyGuiUtils::addLabelAtlas(row, std::to_string(m_vip->getCurrVIP()), "fonts/shop_vip_num.png", 20, 22, '0',
                                  lm::Vec2(right(icon), 50), kBottomLeft, 1, kRowLevel);
        label(row, lm::Vec2(40, 10), m_vip->getTips(), kBottomLeft, kGreen, 20, kRowTips);
        // The button is live if there is gold or gems to collect, and also for a user at level 0,
        // whose refused claim offers the way to the shop. Level 3 with nothing to collect gets the
        // disabled one.
        const bool enabled = m_vip->getGoldAward() != 0 || m_vip->getGemAward() != 0 || m_vip->getCurrVIP() == 0;
        button(row, lm::Vec2(551, 12), kBottomLeft, "shop_everyday_get", kTagVipClaim, enabled);
        return row;
    }
    const std::vector<VipInfoItem*> items = m_vip->getVipInfoItems();
    const size_t n = static_cast<size_t>(index - 1);
    if (n >= items.size() || !items[n]) return nullptr;
    const VipInfoItem& item = *items[n];
    lm::Node* row = rowBg("tableview_item_bg_2.png");
    const float h = row->getContentSize().height;
    // A level of 4 looks for shop_vip_item_4.png; a level without a picture in the sheets gets the
    // default icon.
    lm::Node* level =
        pic(row, frameOr("shop_vip_item_" + std::to_string(item.getUvg()) + ".png", "default_vip_icon.png"),
            lm::Vec2(40, h / 2), kMiddleLeft, 1, kRowIcon, lm::Size(60, 40));
    lm::Node* charge =
        label(row, lm::Vec2(right(level) + 20, h / 2), text("shop_month_charge"), kMiddleLeft, kWhite, 24);
    // The currency sign and amount follow the charge text, whose width depends on the loaded
    // string, so their x is measured and not fixed.
    line(row, right(charge) + 10, h / 2, kMiddleLeft, 10,
         {labelNode(text("shop_hvip_item_yuan"), kWhite, 24),
          labelNode(std::to_string(item.getMonthAmount()), kGreen, 28)});
    rewardLines(row, item.getGold(), item.getGem());
    return row;
}

lm::Node* RewardLayer::dvipTableCell(int index) {
    if (index == 0) {
        lm::Node* row = rowBg("tableview_item_bg_1.png");
        // A gap of 0 joins the four pictures into one title strip; the first depends on whether
        // the user is a high VIP. The last picture is used unchecked below, so this list needs at
        // least one item that isn't null.
        lm::Node* last =
            line(row, 40, 50, kBottomLeft, 0,
                 {picNode(m_hvip->getIsGemVIP() == 1 ? "shop_vip_label_1.png" : "shop_vip_label_4.png"),
                  picNode("shop_vip_dimond.png"), picNode("shop_vip_icon.png"), picNode("shop_vip_label_5.png")});
        // The strip stands on its bottom edge while the amounts are centred vertically, so y is
        // the middle of its last picture: at 50 and 24 high, 62.
        const float y = last->getPositionY() + last->getContentSize().height / 2;
        lm::Node* gold = pic(row, "lob_gold_icon.png", lm::Vec2(right(last) + 20, y), kMiddleLeft);
        lm::Node* goldText =
            label(row, lm::Vec2(right(gold) + 6, y), shortAmount(m_hvip->getGoldAward()), kMiddleLeft, kSand, 20);
        lm::Node* gem = pic(row, "lob_dimond_icon.png", lm::Vec2(right(goldText) + 20, y), kMiddleLeft);
        label(row, lm::Vec2(right(gem) + 6, y), std::to_string(m_hvip->getGemAward()), kMiddleLeft, kSand, 20);
        // The same rule as in vipTableCell(), with the high-VIP flag in place of the level.
        const bool enabled = m_hvip->getGoldAward() != 0 || m_hvip->getGemAward() != 0 || m_hvip->getIsGemVIP() == 0;
        button(row, lm::Vec2(551, 12), kBottomLeft, "shop_everyday_get", kTagHVipClaim, enabled);
        label(row, lm::Vec2(40, 10), m_hvip->getTips(), kBottomLeft, kGreen, 20, kRowTips);
        return row;
    }
    const std::vector<HVipInfoItem*> items = m_hvip->getHVipInfoItems();
    const size_t n = static_cast<size_t>(index - 1);
    if (n >= items.size() || !items[n]) return nullptr;
    const HVipInfoItem& item = *items[n];
    lm::Node* row = rowBg("tableview_item_bg_2.png");
    const float h = row->getContentSize().height;
    // The order here is the order on screen. A positive maximum makes a range of six pieces, such
    // as 500 to 1000; zero or less means no upper limit and ends with the "shop_max_up" text, four
    // pieces in all.
    std::vector<lm::Node*> texts = {labelNode(text("shop_hvip_item_title"), kWhite, 24),
                                    labelNode(text("shop_hvip_item_yuan"), kWhite, 24),
                                    labelNode(shortAmount(item.getMinAmount()), kGreen, 24)};
    if (item.getMaxAmount() > 0) {
        texts.push_back(labelNode(text("shop_item_divide"), kWhite, 24));
        texts.push_back(labelNode(text("shop_hvip_item_yuan"), kWhite, 24));
        texts.push_back(labelNode(std::to_string(item.getMaxAmount()), kGreen, 24));
    } else {
        texts.push_back(labelNode(text("shop_max_up"), kWhite, 24));
    }
    // The nodes have no parent until this call adds them to the row, so pieces must be pushed
    // before it.
    line(row, 40, h / 2, kMiddleLeft, 10, texts);
    rewardLines(row, item.getGold(), item.getGem());
    return row;
}
