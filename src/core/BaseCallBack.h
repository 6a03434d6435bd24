// The kinds of callback through which popups and web requests answer.
#pragma once

#include <QString>

#include "engine/Callback.h"
#include "engine/JSONNode.h"
#include "engine/Sprite.h"

namespace veska {

using onCallBack = Callback<>;
using onCallBackInt = Callback<int>;
using onCallBackString = Callback<const QString&>;
using onCallBackStringInt = Callback<const QString&, int>;
using onCallBackStringStringBool = Callback<const QString&, const QString&, bool>;
using onCallBackJSONNode = Callback<const JSONNode&>;
using onCallBackSprite = Callback<const Sprite&>;

}  // namespace veska
