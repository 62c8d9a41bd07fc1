#pragma once

#include "lm/Instant.h"

namespace lm {

// Shows, hides or toggles the node.
class VisibilityAction : public Instant {
public:
    enum class Mode { Show, Hide, Toggle };
    static VisibilityAction* create(Mode mode);

protected:
    void execute() override;

private:
    explicit VisibilityAction(Mode mode) : m_mode(mode) {}
    Mode m_mode;
};

}  // namespace lm
