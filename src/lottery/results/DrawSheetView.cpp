/*
 * Shows one day of the feed and can colour winning digits on it. showDay copies the day's numbers
 * into sheet and rewrites each cell; HienThiSoTrung then works on that copy, so it must follow
 * showDay, which wipes earlier colours. The feed is held by reference and must outlive the view.
 */
#include "lottery/results/DrawSheetView.h"

#include "core/ui/SoundManager.h"
#include "engine/Markup.h"

namespace veska {

DrawSheetView::DrawSheetView(Node root, const DrawFeed& feed) : Component(root), feed(feed) {
  BtnLeft.onClick([this] { turnPage(-1); });
  BtnRight.onClick([this] { turnPage(1); });
  for (int prize = 0; prize < std::ssize(kPrizes); ++prize) {
    Label(part(QString("label%1").arg(prize))).setText(kPrizes[prize].label);
  }
}

void DrawSheetView::turnPage(int step) {
  const int day = Pase_Result + step;
  // Days run from 0 to kDays - 1, however many the feed holds. Leaving before the sound keeps an
  // arrow silent at either end.
  if (day < 0 || day >= DrawFeed::kDays) return;
  if (!plainArrows) SoundManager::PlaySound(SoundManager::BUTTON_CLICK);
  showDay(day);
}

void DrawSheetView::showDay(int day) {
  Pase_Result = day;
  BtnLeft.set("greyed", !plainArrows && day == 0);
  BtnRight.set("greyed", !plainArrows && day == DrawFeed::kDays - 1);
  ResultTitle.setText(feed.GetStringDateResult(day));

  const auto drawn = feed.GetDataResultByDateIndex(day);
  List_Result.show(drawn.has_value());
  // A day without a sheet becomes an empty one, so the cells go blank and no old number stays
  // behind.
  sheet = drawn.value_or(DataResultLottery());
  for (int prize = 0; prize < std::ssize(kPrizes); ++prize) {
    for (int place = 0; place < kPrizes[prize].numbers; ++place) {
      cell(prize, place).setText(sheet[prize].value(place));
      cell(prize, place).set("hit", false);
    }
  }
}

void DrawSheetView::HienThiSoTrung(const QString& number, LotteryBetType type) {
  for (const Hit& hit : TimSoTrung(sheet, number, type)) {
    const QString& drawn = sheet[hit.prize][hit.place];
    const Label label = cell(hit.prize, hit.place);
    // The hit is rebuilt from three pieces: 12345 with the bet 45, start 3 and length 2, gives
    // 123, then 45 in colour, then nothing. The pieces are escaped so that feed text is not read
    // as markup.
    label.setColouredText(escapeMarkup(drawn.left(hit.start)) + "<color=#A500ECFF>" + escapeMarkup(number) +
                          "</color>" + escapeMarkup(drawn.mid(hit.start + hit.length)));
    label.set("hit", true);
  }
}

}  // namespace veska
