/*
 * Turns RSS text into draw sheets that are looked up by day. Titles and descriptions are gathered
 * in document order and paired by position, so each item needs both. A day leads to its title in
 * DicDate, and the title to its sheet in DicDataResult; items with equal titles therefore share
 * one entry, and the later one wins.
 */
#include "lottery/results/DrawFeed.h"

#include <QXmlStreamReader>

namespace veska {
namespace {

constexpr int kSpecialLabelLength = 4;  // "ĐB: "
constexpr int kLabelLength = 3;         // "1: "

// An ignored line, then one for each prize: "2: 11111 - 22222".
std::optional<DataResultLottery> parseSheet(const QString& description) {
  const QStringList lines = description.split('\n');
  if (lines.size() <= std::ssize(kPrizes)) return {};
  DataResultLottery sheet;
  for (int index = 0; index < std::ssize(kPrizes); ++index) {
    const Prize& prize = kPrizes[index];
    const QString& line = lines[index + 1];
    const int start = index == 0 ? kSpecialLabelLength : kLabelLength;
    const bool single = prize.numbers == 1;
    if (line.size() < start + (single ? prize.digits : 0)) return {};
    // A lone prize is cut to its digits, dropping whatever follows; other lines run to their end.
    // Both '-' and '|' part the numbers, so "11111 - 22222" gives two, trimmed below.
    const QStringList numbers = line.mid(start, single ? prize.digits : -1).replace('-', '|').split('|');
    for (const QString& number : numbers.mid(0, prize.numbers)) sheet[index] << number.trimmed();
  }
  return sheet;
}

}  // namespace

void DrawFeed::read(const QString& xml) {
  QStringList titles, descriptions;
  QXmlStreamReader reader(xml);
  while (!reader.atEnd()) {
    if (reader.readNext() != QXmlStreamReader::StartElement) continue;
    // Copied into a string because readElementText moves the reader on before the second
    // comparison.
    const QString name = reader.qualifiedName().toString();
    if (name == "title") titles << reader.readElementText(QXmlStreamReader::IncludeChildElements);
    if (name == "description") descriptions << reader.readElementText(QXmlStreamReader::IncludeChildElements);
  }
  // Malformed XML leaves here before any member is touched, so the earlier feed stays whole.
  if (reader.hasError()) return;

  // The channel's own title and description come first.
  DicDate = titles.mid(1);
  if (DicDate.size() < kDays) return;
  DicDataResult.clear();
  for (int day = 0; day < DicDate.size(); ++day) {
    const auto sheet = parseSheet(descriptions.value(day + 1));
    // Items past kDays are parsed but not stored, so a fault in the seventh still keeps
    // IsDataReult from being set, though six sheets are in.
    if (!sheet) return;
    if (day < kDays) DicDataResult[DicDate[day]] = *sheet;
  }
  IsDataReult = true;
}

std::optional<DataResultLottery> DrawFeed::GetDataResultByDateIndex(int day) const {
  const auto sheet = DicDataResult.find(GetStringDateResult(day));
  return sheet == DicDataResult.end() ? std::nullopt : std::optional(sheet->second);
}

}  // namespace veska
