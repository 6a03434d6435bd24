// What nearly every screen needs, parsed once for all libraries above core. Files still include what they use.
#pragma once

#include "Precompiled.h"
#include "core/net/SFS.h"
#include "core/state/DataHelper.h"
#include "core/state/GameHelper.h"
#include "core/state/MyInfo.h"
#include "core/ui/AlertController.h"
#include "core/ui/Scenes.h"
#include "core/web/API.h"
#include "core/web/WebReply.h"
#include "engine/Random.h"
