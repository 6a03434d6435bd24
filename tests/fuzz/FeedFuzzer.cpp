// Any text read as the results feed leaves whole sheets only: each prize with at most its count of numbers.
#include <cstdlib>

#include "lottery/results/DrawFeed.h"

namespace {

using namespace veska;

void check(const DrawFeed& feed) {
  for (int day = 0; day < DrawFeed::kDays; ++day) {
    const auto sheet = feed.GetDataResultByDateIndex(day);
    if (feed.IsDataReult && !sheet) std::abort();
    if (!sheet) continue;
    for (std::size_t prize = 0; prize < kPrizes.size(); ++prize) {
      if ((*sheet)[prize].size() > kPrizes[prize].numbers) std::abort();
    }
  }
}

// Chance seldom writes a sound feed, so the input is also tried as each day's description.
QString feedAround(const QString& description) {
  QString xml = "<rss><channel><title>XSMB</title><description>feed</description>";
  for (int day = 0; day < DrawFeed::kDays; ++day) {
    xml += QString("<item><title>Ngày %1</title><description><![CDATA[%2]]></description></item>")
               .arg(day)
               .arg(description);
  }
  return xml + "</channel></rss>";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  for (const QString& xml : {input, feedAround(input)}) {
    DrawFeed feed;
    feed.read(xml);
    check(feed);
  }
  return 0;
}
