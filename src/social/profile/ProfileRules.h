// What the profile's inputs must look like. A check gives its first complaint, or the empty text.
#pragma once

#include <QString>

#include "engine/Text.h"

namespace veska {

QString emailComplaint(const QString& email);
QString passwordChangeComplaint(const QString& oldPassword, const QString& newPassword, const QString& confirmation);
QString renameComplaint(const QString& newName, Money chips, Money fee);

// Keeps letters, single spaces and one apostrophe, and gives each word one capital.
QString asPersonName(const QString& typed);

}  // namespace veska
