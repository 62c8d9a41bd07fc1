#pragma once

#include "table/wire/UserInOtherGameInfo.h"

// Reply 110 has the table's layout: the table's reader serves the hall.
using WrcOtherGameInfo = UserInOtherGameInfo;
