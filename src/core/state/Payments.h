// The ways of paying that are open, and store purchases that await the web service's word.
#pragma once

#include <QString>

#include "core/BaseCallBack.h"

namespace veska {

// Top-up by phone card and by SMS: as a whole, and for Mobifone, Vinaphone and Viettel.
struct DataPayment {
  bool card = false;
  bool cardMobi = false;
  bool cardVina = false;
  bool cardVietel = false;
  bool sms = false;
  bool smsMobi = false;
  bool smsVina = false;
  bool smsVietel = false;
};

// A top-up ("nạp") paid in the store, with all it takes to report it again.
struct DataNap {
  QString Token;
  QString Gia;  // price, as shown
  QString store;
  QString productId;
  onCallBackString RspPaymentInApp;
};

}  // namespace veska
