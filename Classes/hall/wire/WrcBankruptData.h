#pragma once

#include "table/wire/GameBankruptData.h"

// Reply 350 has the table's layout: the table's reader serves the hall.
using WrcBankruptData = GameBankruptData;
