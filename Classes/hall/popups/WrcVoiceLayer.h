#pragma once

#include "features/chat/GameVoiceLayer.h"

// The hall's recording overlay is the table's, owned by the desk menu, whose recordeEnd
// the fifth tick calls.
using WrcVoiceLayer = GameVoiceLayer;
