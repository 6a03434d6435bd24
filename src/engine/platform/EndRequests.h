// What the system sends to end a program: a desktop's log-out or `kill` (SIGTERM, SIGHUP), Ctrl-C in its terminal
// (SIGINT). Left to themselves they end it at once, with nothing saved and its data folder still locked.
#pragma once

#include <functional>

namespace veska {

// From now on each of them calls `end` on the main thread instead, between two events, so that the program ends as
// a quit does. Call it once, with the application made.
void endOnRequest(std::function<void()> end);

}  // namespace veska
