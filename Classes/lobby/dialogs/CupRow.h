#pragma once

#include <functional>

#include "lm/Geometry.h"
#include "lm/MenuItem.h"

namespace lm {
class Node;
}  // namespace lm
class CupItemInfo;
class GetCupInfoRsp;

// One cup's row (82 high): picture, name, description, skill, stars, progress, prize and the
// share button, which calls share with the cup. The rankings and the table's cup list build it
// alike; they differ in the row's width and where the picture stands, and their summary
// rows share the user's head and the award column.
class CupRow {
public:
    static constexpr float kWidth = 730;
    static constexpr float kHeight = 82;
    static constexpr int kMaxStars = 5;
    enum { kTagName = 1, kTagDescription = 2, kTagProgress = 3, kTagIcon = 4, kTagStar0 = 10, kTagFullStar0 = 20 };

    struct Layout {
        float width;      // the share button stands 10 beyond it
        bool iconAtLeft;  // the picture's left edge at x 20, the name 10 past it (the table's list);
                          // else its centre at x 80 and the name 50 past that (the rankings)
    };
    static constexpr Layout kRankings{kWidth, false};
    static constexpr Layout kTableList{703, true};

    // shareTag: the button's tag, or -1 for none that fits.
    static lm::Node* create(const CupItemInfo& cup, int shareTag, std::function<void()> share,
                            const Layout& layout = kRankings);
    // The pending awards at the row's right end and the claim button (tagged), or an inert
    // caption (greyed when greyInert) when nothing is pending.
    static void addAwards(lm::Node* row, float width, const GetCupInfoRsp& info, int claimTag,
                          lm::MenuItem::Callback claim, bool greyInert);
    // The full stars drawn for the server's grade: 0 to 5.
    static int starsFor(int grade);
};
