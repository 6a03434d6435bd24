// Answers about the player that may come late: should the account sign out and another sign in before the service
// answers, the answer is not about the account signed in now.
#pragma once

#include <functional>
#include <utility>

#include "core/BaseCallBack.h"
#include "core/state/MyInfo.h"

namespace veska {

// Passes the answer on only while the account that asked is still the one signed in.
inline onCallBackString forThisAccount(std::function<void(const QString&)> take) {
  return {&myInfo(), [take = std::move(take), account = myInfo().ID](const QString& text) {
            if (myInfo().ID == account) take(text);
          }};
}

}  // namespace veska
