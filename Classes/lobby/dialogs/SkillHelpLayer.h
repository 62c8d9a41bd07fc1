#pragma once

#include "lm/Layer.h"

namespace lm {
class Object;
}  // namespace lm

// The text pop-up explaining skill points and cups (1018 on the rankings, 600 at the table).
// It has no dimming of its own and takes every touch.
class SkillHelpLayer : public lm::Layer {
public:
    enum { kTagBg = 1, kTagClose = 2, kTagTitle = 3, kTagText = 10 };

    static SkillHelpLayer* create();
    bool init() override;
    const char* typeName() const override { return "SkillHelpLayer"; }
    void menuCallback(lm::Object* sender);
    void close();

private:
    SkillHelpLayer() = default;
    void initBg();
    void initContent();
};
