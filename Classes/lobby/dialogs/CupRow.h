#pragma once

#include <functional>

namespace lm {
class Node;
}  // namespace lm
class CupItemInfo;

// One cup's row (82 high): picture, name, description, skill, stars, progress, prize and the
// share button, which calls share with the cup. The rankings and the table's cup list build it
// alike; they differ in the row's width and where the picture stands.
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
    // The full stars drawn for the server's grade: 0 to 5.
    static int starsFor(int grade);
};
