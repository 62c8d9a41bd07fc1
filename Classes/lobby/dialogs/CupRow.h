#pragma once

#include <functional>

namespace lm {
class Node;
}  // namespace lm
class CupItemInfo;

// One cup's row (730 x 82): picture, name, description, skill, stars, progress, prize and
// the share button, which calls share with the cup. The rankings and the table's cup list
// build it alike.
class CupRow {
public:
    static constexpr float kWidth = 730;
    static constexpr float kHeight = 82;
    static constexpr int kMaxStars = 5;
    enum { kTagName = 1, kTagDescription = 2, kTagProgress = 3, kTagStar0 = 10, kTagFullStar0 = 20 };

    // shareTag: the button's tag, or -1 for none that fits.
    static lm::Node* create(const CupItemInfo& cup, int shareTag, std::function<void()> share);
    // The full stars drawn for the server's grade: 0 to 5.
    static int starsFor(int grade);
};
