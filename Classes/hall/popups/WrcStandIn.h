#pragma once

#include <string>
#include <vector>

#include "lm/Node.h"

class WrcGameLayer;

// The shared body of the hall's desk components that are not built yet
// (betting areas, chip stacks and collection, chip choice, bet buttons, desk
// menu, loudspeaker, chat bubbles), each under its own class: a named node
// that notes the calls the round makes on it.
class WrcStandIn : public lm::Node {
public:
    WrcGameLayer* getParentLayer() const { return m_parentLayer; }
    void setParentLayer(WrcGameLayer* layer) { m_parentLayer = layer; }
    const std::vector<std::string>& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }
    const char* typeName() const override { return "WrcStandIn"; }

protected:
    WrcStandIn() = default;
    template <class Part>
    static Part* make(const std::string& name) {
        Part* p = new Part();
        p->setName(name);
        p->autorelease();
        return p;
    }
    void note(const std::string& call);

private:
    WrcGameLayer* m_parentLayer = nullptr;
    std::vector<std::string> m_calls;
};
