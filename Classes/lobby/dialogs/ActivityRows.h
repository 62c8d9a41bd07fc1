#pragma once

#include <functional>
#include <string>

#include "lm/Geometry.h"

namespace lm {
class Node;
}  // namespace lm
class ActivityInfoItem;
class TaskInfoItem;

// The rows of the activity list, each a 703 x 82 node anchored bottom left: the user's header
// (head, gold, gems), an activity (picture, title, text, details button) and a task (icon,
// name, description, award, claim button or progress). The header and the task row are those
// of the rewards dialog's task page too, which builds them here. A button calls back with
// nothing: the caller's callback already knows its row.
class ActivityRows {
public:
    static constexpr float kWidth = 703;
    static constexpr float kHeight = 82;
    // Elements of a task row (children of the row node).
    enum { kRowIcon = 1, kRowName, kRowDes, kRowProgress, kRowDoing, kRowGot };

    using Press = std::function<void()>;

    static lm::Node* header();
    static lm::Node* activity(const ActivityInfoItem& item, int buttonTag, Press details);
    static lm::Node* task(const TaskInfoItem& task, int buttonTag, Press claim, bool ownFortyPicture);

    // The task's icon frame by id range; task 40 has its own picture in the activity list
    // (ownFortyPicture), the rewards dialog shows it with 38's.
    static std::string getTaskImg(int taskId, bool ownFortyPicture);
    // The user's head in its frame (tag 108 on the parent).
    static void disUserHeadRsp(lm::Node* parent, const lm::Vec2& pos, const lm::Vec2& anchor);
    // The activity's cached picture, or "default_act_icon.png".
    static lm::Node* disActivityImg(lm::Node* parent, const lm::Vec2& pos, const lm::Vec2& anchor, int activityId);
};
