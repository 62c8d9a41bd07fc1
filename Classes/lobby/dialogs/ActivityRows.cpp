/*
 * Builds the rows of the activity list as node trees on a shared background, using design sizes
 * where a picture's sheet is not loaded. Elements are chained from left to right, many of them
 * placed from the right edge of the one before, so a longer amount pushes its neighbours along. A
 * task row ends in a claim button, a picture for a collected award or a progress count, chosen
 * from two flags of the task. No row is remembered here, so a changed state is shown by building
 * the row again.
 */
#include "lobby/dialogs/ActivityRows.h"

#include <cstdio>

#include "core/DravoConfig.h"
#include "core/ResourceLoader.h"
#include "lm/FrameCache.h"
#include "lm/ImageFrame.h"
#include "lm/Label.h"
#include "lm/Menu.h"
#include "lm/Sprite.h"
#include "lobby/dialogs/UserHead.h"
#include "protocol/ActivityInfoItem.h"
#include "protocol/TaskInfoItem.h"
#include "state/UserData.h"
#include "utils/MyGuiUtils.h"
#include "utils/StringFormat.h"

namespace {

const lm::Vec2 kCentre(0.5f, 0.5f);
const lm::Vec2 kBottomLeft(0, 0);
const lm::Vec2 kMiddleLeft(0, 0.5f);
const lm::Color3 kWhite(255, 255, 255);
const lm::Color3 kGreen(122, 232, 137);
const lm::Color3 kSand(228, 222, 150);
const lm::Color3 kGrey(176, 193, 198);
constexpr int kTagHead = 108;
constexpr float kStateX = 584;
// Design sizes of the pictures, for a sheet that is not loaded.
const lm::Size kIcon(60, 60);
const lm::Size kSmallIcon(24, 24);
const lm::Size kButton(120, 50);

std::string text(const char* key) { return ResourceLoader::getInstance()->getStringByKey(key); }

// The x of the node's right edge in its parent, whatever its anchor: at x 138 with width 24, a
// left anchor gives 162 and a centre anchor 150. Scale and rotation are not counted.
float right(const lm::Node* n) { return n->getPositionX() + n->getContentSize().width * (1 - n->getAnchorPoint().x); }

lm::Label* label(lm::Node* row, const lm::Vec2& at, const std::string& s, float size, const lm::Color3& colour,
                 const lm::Vec2& anchor) {
    return MyGuiUtils::addLabel(row, at, s, size, colour, anchor, -1, 1);
}

lm::Node* rowBg() {
    lm::Sprite* row =
        MyGuiUtils::spriteOr("tableview_item_bg_1.png", lm::Size(ActivityRows::kWidth, ActivityRows::kHeight));
    row->setAnchorPoint(kBottomLeft);
    return row;
}

lm::Menu* button(lm::Node* row, const lm::Vec2& at, const lm::Vec2& anchor, const char* caption, int tag,
                 ActivityRows::Press press) {
    // The lambda holds its own copy of press, so the button can call it after this function has
    // returned, and it drops the sender.
    return MyGuiUtils::addTextMenu(
        row, MyGuiUtils::spriteOr("com_btn1_1.png", kButton), lm::Sprite::createWithFrameName("com_btn1_2.png"), anchor,
        at, [press](lm::Object*) { press(); }, text(caption), 24, tag, true);
}

// Title and text beside a picture at (72, h / 2), tagged as given; returns the title (and the text).
lm::Label* titleAndText(lm::Node* row, const lm::Node* picture, const std::string& title, const std::string& info,
                        lm::Label** infoLabel = nullptr, int titleTag = -1, int infoTag = -1) {
    const lm::Vec2 p = picture->getPosition();
    // Adding half the width finds the picture's right edge only if the picture is anchored at its
    // centre, as both callers do. A 60 wide picture at x 72 puts the text at 72 + 30 + 10 = 112.
    const float x = p.x + picture->getContentSize().width / 2 + 10;
    lm::Label* name = MyGuiUtils::addLabel(row, lm::Vec2(x, p.y + 4), title, 24, kWhite, kBottomLeft, titleTag, 1);
    lm::Label* below = MyGuiUtils::addLabel(row, lm::Vec2(x, p.y - 36), info, 20, kGreen, kBottomLeft, infoTag, 1);
    if (infoLabel) *infoLabel = below;
    return name;
}

}  // namespace

// A range shares one picture, named after its first id: task 6 falls in 5 to 8 and gives
// "task_item_5.png". An id outside the ranges, such as 33, keeps its own number.
std::string ActivityRows::getTaskImg(int taskId, bool ownFortyPicture) {
    struct Range {
        int first, last, picture;
    };
    static const Range kRanges[] = {{1, 4, 1},    {5, 8, 5},    {9, 11, 9},   {12, 14, 12}, {15, 17, 15}, {18, 20, 18},
                                    {21, 23, 21}, {24, 26, 24}, {27, 28, 27}, {29, 30, 29}, {38, 41, 38}};
    int picture = taskId;
    if (!(ownFortyPicture && taskId == 40))
        for (const Range& r : kRanges)
            if (taskId >= r.first && taskId <= r.last) picture = r.picture;
    return "task_item_" + std::to_string(picture) + ".png";
}

void ActivityRows::disUserHeadRsp(lm::Node* parent, const lm::Vec2& pos, const lm::Vec2& anchor) {
    UserHead::add(parent, pos, anchor, kTagHead, 60);
}

// Falls back to the default icon both when no cached image loads and when no sprite can be made
// from it. The picture is added to the parent before it is returned.
lm::Node* ActivityRows::disActivityImg(lm::Node* parent, const lm::Vec2& pos, const lm::Vec2& anchor, int activityId) {
    lm::Sprite* picture = nullptr;
    if (lm::ImageFrame* frame = MyGuiUtils::getTextureFromPath(DravoConfig::getLocalActImagePath(activityId)))
        picture = lm::Sprite::createWithFrame(frame);
    if (!picture) picture = MyGuiUtils::spriteOr("default_act_icon.png", kIcon);
    picture->setAnchorPoint(anchor);
    picture->setPosition(pos);
    parent->addChild(picture, 1, -1);
    return picture;
}

lm::Node* ActivityRows::header() {
    lm::Node* row = rowBg();
    const float h = kHeight;
    // This frame is made just to be measured and is not added to the row: its width becomes the x
    // of the head's centre, 70 with the fallback size.
    lm::Sprite* frame = MyGuiUtils::spriteOr("game_player_head1_bg.png", lm::Size(70, 70));
    disUserHeadRsp(row, lm::Vec2(frame->getContentSize().width, h / 2), kCentre);
    UserData* user = UserData::getInstance();
    lm::Node* goldIcon =
        MyGuiUtils::addSpriteOr(row, "lob_gold_icon.png", lm::Vec2(138, h / 2), kMiddleLeft, 1, -1, kSmallIcon);
    lm::Label* gold = label(row, lm::Vec2(right(goldIcon) + 10, h / 2), user->getGoldDisplay(), 20, kSand, kMiddleLeft);
    // Starts 10 past the gold label, so the gem icon moves right as the gold amount gets longer.
    lm::Node* gemIcon = MyGuiUtils::addSpriteOr(row, "lob_dimond_icon.png", lm::Vec2(right(gold) + 10, h / 2),
                                                kMiddleLeft, 1, -1, kSmallIcon);
    label(row, lm::Vec2(right(gemIcon) + 10, h / 2), StringFormat::intsert(user->getGem(), 3, ","), 20, kSand,
          kMiddleLeft);
    return row;
}

lm::Node* ActivityRows::activity(const ActivityInfoItem& item, int buttonTag, Press details) {
    lm::Node* row = rowBg();
    lm::Node* picture = disActivityImg(row, lm::Vec2(72, kHeight / 2), kCentre, item.getID());
    titleAndText(row, picture, item.getTitle(), item.getInfo());
    button(row, lm::Vec2(551, 12), kBottomLeft, "award_act_detail", buttonTag, std::move(details));
    return row;
}

// Fs 1 with Gs 0 shows the claim button, both at 1 shows the collected picture, and any other pair
// shows progress. The claim callback is used in the first case alone.
lm::Node* ActivityRows::task(const TaskInfoItem& task, int buttonTag, Press claim, bool ownFortyPicture) {
    lm::Node* row = rowBg();
    const float h = kHeight;
    const std::string frame = getTaskImg(task.getTaskId(), ownFortyPicture);
    // The frame cache is asked first, so a task without a picture of its own gets the default task
    // icon.
    lm::Node* icon =
        MyGuiUtils::addSpriteOr(row, lm::FrameCache::instance().getFrame(frame) ? frame : "default_task_icon.png",
                                lm::Vec2(72, h / 2), kCentre, 1, kRowIcon, kIcon);
    lm::Label* des = nullptr;
    lm::Label* name = titleAndText(row, icon, task.getName(), task.getDes(), &des, kRowName, kRowDes);
    // A fixed 260 from the name's left edge rather than from its end, so awards line up whatever
    // the length of the names.
    lm::Label* plus = label(row, lm::Vec2(name->getPositionX() + 260, h / 2), "+", 20, kSand, kMiddleLeft);
    lm::Node* goldIcon = MyGuiUtils::addSpriteOr(row, "lob_gold_icon.png", lm::Vec2(right(plus) + 2, h / 2),
                                                 kMiddleLeft, 1, -1, kSmallIcon);
    label(row, lm::Vec2(right(goldIcon) + 2, h / 2), StringFormat::llbformatString(task.getGold()), 20, kSand,
          kMiddleLeft);
    if (task.getFs() == 1 && task.getGs() == 0) {
        button(row, lm::Vec2(kStateX, h / 2), kCentre, "activity_get", buttonTag, std::move(claim));
    } else if (task.getFs() == 1 && task.getGs() == 1) {
        MyGuiUtils::addTextSprite(row, MyGuiUtils::spriteOr("com_btn1_1.png", kButton), kCentre,
                                  lm::Vec2(kStateX, h / 2), text("rank_award_got"), 24, 10, kRowGot, false);
    } else {
        // With Tt at 1 the count shown is Ct less Gc: Ct 7 and Gc 5 show 2. Otherwise Ct is shown
        // as it is.
        const int done = task.getTt() == 1 ? task.getCt() - task.getGc() : task.getCt();
        // Room enough for the longest text: two ints of up to 11 characters, three marks and the
        // end byte make 26.
        char progress[40];
        std::snprintf(progress, sizeof progress, "(%d/%d)", done, task.getNums());
        MyGuiUtils::addLabel(row, lm::Vec2(kStateX, name->getPositionY()), progress, 20, kGreen, lm::Vec2(0.5f, 0),
                             kRowProgress, 1);
        // Anchored at its top and placed at the description's upper edge, so the two texts start
        // level.
        MyGuiUtils::addLabel(row, lm::Vec2(kStateX, des->getPositionY() + des->getContentSize().height),
                             text("award_task_ing"), 20, kGrey, lm::Vec2(0.5f, 1), kRowDoing, 1);
    }
    return row;
}
