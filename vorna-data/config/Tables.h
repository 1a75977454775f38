#pragma once

// Every table at once. Code that reads only a few compiles faster with their own headers.
#include "vorna-data/config/BattleTables.h"
#include "vorna-data/config/ChannelTables.h"
#include "vorna-data/config/DailyTables.h"
#include "vorna-data/config/EquipTables.h"
#include "vorna-data/config/GGlobal.h"
#include "vorna-data/config/GTypes.h"
#include "vorna-data/config/HouseTables.h"
#include "vorna-data/config/ItemTables.h"
#include "vorna-data/config/KungfuTables.h"
#include "vorna-data/config/LeisureTables.h"
#include "vorna-data/config/RoleTables.h"
#include "vorna-data/config/TextTables.h"
#include "vorna-data/config/TowerTables.h"
#include "vorna-data/config/TreasureTables.h"
#include "vorna-data/config/UnlockTables.h"
