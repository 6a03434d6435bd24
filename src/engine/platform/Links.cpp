#include "engine/platform/Links.h"

#include <QDesktopServices>
#include <QUrl>

#include "engine/Log.h"

namespace veska {
namespace {

bool hasScheme(const QString& url, const QStringList& schemes) {
  return std::ranges::any_of(schemes,
                             [&](const QString& scheme) { return url.startsWith(scheme + ':', Qt::CaseInsensitive); });
}

bool isWebPage(const QString& url) { return hasScheme(url, {"http", "https"}); }
bool isPhoneLink(const QString& url) { return hasScheme(url, {"tel", "sms"}); }

}  // namespace

bool Links::open(const QString& url) {
  if (isWebPage(url) || isPhoneLink(url)) return launch(url);
  logLine("Refused to open the link " + url);
  return false;
}

bool Links::openWebView(const QString& url) { return isWebPage(url) && launch(url); }

bool Links::launch(const QString& url) {
  // QUrl would take the number after "tel://" for a host and rewrite it as an IP address.
  const bool numberAsHost = isPhoneLink(url) && url.mid(4, 2) == "//";
  return QDesktopServices::openUrl(QUrl(numberAsHost ? QString(url).remove(4, 2) : url));
}

}  // namespace veska
