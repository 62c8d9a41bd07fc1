#pragma once

#include "hall/popups/WrcStandIn.h"

// The hall's loudspeaker bar. Until it is built: the least
// stand-in, which notes the calls the hall makes on it.
class WrcSpeakerLayer : public WrcStandIn {
public:
    static WrcSpeakerLayer* create() { return make<WrcSpeakerLayer>("WrcSpeakerLayer"); }
    const char* typeName() const override { return "WrcSpeakerLayer"; }
};
