// Hands addresses to the device's browser, dialler or messaging application.
#pragma once

#include <QString>

namespace veska {

class Links {
 public:
  virtual ~Links() = default;

  // Most links come from a server, so only http, https, tel and sms open. Tells whether this one did.
  bool open(const QString& url);
  // Shows a web page, which on a desktop means the system's browser.
  bool openWebView(const QString& url);

 protected:
  virtual bool launch(const QString& url);
};

}  // namespace veska
