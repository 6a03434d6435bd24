// The debug log. Secrets (passwords, tokens, keys, card numbers) never go in.
#pragma once

#include <QString>
#include <exception>

namespace veska {

// Something worth knowing, including trouble that comes from outside and is handled.
void logLine(const QString& text);

// Something that should never happen. It fails the test in which it does.
void logFault(const QString& text);

// Names the exceptions that report bad input from outside, such as a malformed packet. The layer that defines
// them says so once; by default there are none.
using OutsideTroubleTest = bool (*)(const std::exception&);
void treatAsOutsideTrouble(OutsideTroubleTest test);

// An exception that ended a handler: a fault, unless it reports bad input from outside, which is only a warning.
// Tests fail on both, unless they expect them: our own stand-in never sends a value of the wrong type.
void reportHandlerFailure(const std::exception& error);

// Runs one handler, so that an exception ends that handler and nothing else.
template <class Handler>
void guarded(Handler&& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    reportHandlerFailure(error);
  }
}

}  // namespace veska
