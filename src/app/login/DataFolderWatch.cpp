#include "app/login/DataFolderWatch.h"

#include "core/text/ConstText.h"
#include "core/ui/AlertController.h"
#include "engine/Markup.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"

namespace veska {

// Without a data folder every start makes a new guest and forgets the settings.
void DataFolderWatch::onStart() {
  if (!canWriteIn(platform().dataFolder)) tell();
}

void DataFolderWatch::onUpdate(Seconds elapsed) {
  Preferences& preferences = *platform().preferences;
  if (preferences.saved()) return;
  tell();
  untilRetry -= elapsed;
  if (untilRetry > 0) return;
  untilRetry = kRetryPeriod;
  preferences.save();
}

void DataFolderWatch::tell() {
  if (std::exchange(told, true)) return;
  AlertController::api().showAlert(QString(ConstText::CannotKeepData).arg(escapeMarkup(platform().dataFolder)));
}

}  // namespace veska
