// The one place that knows every feature of the stand-in.
#pragma once

namespace veska::standin {

class StandIn;

void addFeatures(StandIn& server);

}  // namespace veska::standin
