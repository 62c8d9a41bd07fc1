#pragma once

#include "lm/Node.h"

namespace lm {

// A full-screen grouping node (content size = visible size).
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
    const char* typeName() const override { return "Layer"; }
};

}  // namespace lm
