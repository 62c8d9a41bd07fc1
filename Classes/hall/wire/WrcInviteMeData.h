#pragma once

#include "table/wire/GameInviteMeData.h"

// Reply 381 has the table's layout: the table's reader serves the hall.
using WrcInviteMeData = GameInviteMeData;
