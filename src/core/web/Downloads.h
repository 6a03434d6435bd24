// Plain downloads, which carry neither key nor token. Each calls back once, on a later frame.
#pragma once

#include <QString>

#include "core/BaseCallBack.h"

namespace veska {

// The sprite is empty when the download failed or is no picture.
void downloadPicture(const QString& url, onCallBackSprite done);

// The text is empty when the download failed; an error page counts as a failure.
void downloadText(const QString& url, onCallBackString done);

}  // namespace veska
