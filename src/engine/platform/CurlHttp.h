// Http over libcurl, which keeps the "//" that the web service's paths begin with.
#pragma once

#include <list>

#include "engine/platform/Http.h"

namespace veska {

class CurlHttp : public Http {
 public:
  // The stall is timed on the clock of the frames, the connection by libcurl.
  explicit CurlHttp(Seconds connectTimeout = kConnectTimeout);
  CurlHttp(const CurlHttp&) = delete;
  CurlHttp& operator=(const CurlHttp&) = delete;
  ~CurlHttp() override;

  void send(HttpRequest request, Callback<const HttpReply&> done) override;
  void pump() override;
  int inFlight() const override;

 private:
  class Transfer;

  void giveUpStalled();

  Seconds connectTimeout;
  void* multi;
  std::list<Transfer> running;
  std::list<Transfer> ended;  // in the order they ended, until the next pump
};

}  // namespace veska
