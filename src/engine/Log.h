// The debug log. Secrets (passwords, tokens, keys, card numbers) never go in.
#pragma once

#include <QString>
#include <exception>

namespace veska {

// Something worth knowing, including trouble that comes from outside and is handled.
void logLine(const QString& text);

// Something that should never happen. It fails the test in which it does.
void logFault(const QString& text);

// Runs one handler, so that an exception ends that handler and nothing else.
template <class Handler>
void guarded(Handler&& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    logFault(QString("A handler failed: ") + error.what());
  }
}

}  // namespace veska
