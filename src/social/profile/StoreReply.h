// How the profile takes the reply to a change: what the service has changed is stored even when the
// screen that asked has gone, but never for an account that has signed in since.
#pragma once

#include "core/BaseCallBack.h"
#include "core/state/ForThisAccount.h"
#include "core/web/WebReply.h"

namespace veska {

// `store` changes nothing and gives false unless the reply holds all that it needs. `done` is told which.
inline onCallBackString storeReply(std::function<bool(const WebReply&)> store, Callback<const WebReply&, bool> done) {
  return forThisAccount([store = std::move(store), done = std::move(done)](const QString& text) {
    const WebReply reply(text);
    done(reply, store(reply));
  });
}

}  // namespace veska
