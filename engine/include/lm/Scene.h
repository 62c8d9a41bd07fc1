#pragma once

#include "lm/Node.h"

namespace lm {

// Root of what the stage shows; sized to the visible area.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    const char* typeName() const override { return "Scene"; }
};

}  // namespace lm
