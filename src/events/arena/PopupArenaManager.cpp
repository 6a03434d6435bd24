/*
 * Draws a competition's countdown, user count, buttons and ranking from what its owner passes in.
 * Init() stores the owner's callbacks, which the button handlers look up only when tapped, so it
 * may follow the constructor but must precede any tap. Each frame onUpdate() lowers the remaining
 * time, and it reports the end through the same callback as the register button.
 * InitTopAchivement() only stores the rankings; ShowAchivement() draws the one whose toggle is on.
 */
#include "events/arena/PopupArenaManager.h"

#include "core/state/DataHelper.h"
#include "core/text/Utilities.h"

namespace veska {
namespace {

constexpr int kRanksWithPicture = 3;

void ShowRow(const Node& row, int rank, const QString& name, const QString& chip) {
  // Ranks 1 to 3 show a picture and no number; from rank 4 on it is the reverse.
  const bool pictured = rank <= kRanksWithPicture;
  const Picture imgRank = row.part("rankPicture");
  imgRank.show(pictured);
  if (pictured) imgRank.setSprite(DataHelper::GetIconAchive(rank));
  const Label txtRank = row.part("rank");
  txtRank.show(!pictured);
  txtRank.setNumber(rank);
  Label(row.part("name")).setText(name);
  Label(row.part("chip")).setText(chip);
}

}  // namespace

PopupArenaManager::PopupArenaManager(Node root) : Component(root) {
  Popup(root).onClose([this] { backClick(); });
  btnRegister.onClick([this] { registerClick(); });
  btnStart.onClick([this] { startClick(); });
  onClick("finish", [] {});
  toggleDaily.onSelect([this] { ShowAchivement(); });
  toggleWeekly.onSelect([this] { ShowAchivement(); });
}

void PopupArenaManager::Init(Callback<> back, Callback<> registered, Callback<> start, Callback<> finish) {
  backClick = std::move(back);
  registerClick = std::move(registered);
  startClick = std::move(start);
  finishClick = std::move(finish);
}

void PopupArenaManager::ShowStatus(int status) {
  Label(part("status")).setText(status != 0 ? "Thi đấu kết thúc sau:" : "Thi đấu sau:");
}

void PopupArenaManager::ShowUserCount(int count) {
  Label(part("userCount")).setColouredText("Số người tham gia: <color=yellow>" + QString::number(count) + "</color>");
}

void PopupArenaManager::ShowRemainTime(double seconds) {
  // Fractions are cut off, so 90.7 starts the countdown at 90 seconds.
  timeRemain = std::trunc(seconds);
  showTime(timeRemain);
}

void PopupArenaManager::SetEnableBtnStart(bool shown, bool usable) {
  btnStart.show(shown);
  btnStart.setEnabled(usable);
}

// Only a frame that takes the time from a second or more to below zero tells the owner.
void PopupArenaManager::onUpdate(Seconds elapsed) {
  if (timeRemain < 1) return showTime(0);
  timeRemain -= elapsed;
  // A long frame can overshoot zero, and the clamp keeps a negative time off the screen.
  showTime(std::max(timeRemain, 0.0));
  if (timeRemain < 0) {
    // Cleared before the callback, so that an owner reading it there finds the competition no
    // longer started.
    IsStarted = false;
    registerClick();
  }
}

// Hours do not wrap at a day.
void PopupArenaManager::showTime(double seconds) {
  // 90061 seconds give 25 hours, 1 minute and 1 second, shown as 25:01:01.
  const auto whole = static_cast<std::int64_t>(seconds);
  txtTimeRemain.setText(QString("%1:%2:%3")
                            .arg(whole / 3600, 2, 10, QChar('0'))
                            .arg(whole / 60 % 60, 2, 10, QChar('0'))
                            .arg(whole % 60, 2, 10, QChar('0')));
}

void PopupArenaManager::InitTopAchivement(const JSONNode& daily, const JSONNode& weekly) {
  nodeTopDaily = daily;
  nodeTopWeekly = weekly;
}

void PopupArenaManager::ShowAchivement() {
  // Daily goes first if both are on; with neither on, the list stays as it is.
  if (toggleDaily.isOn()) return ShowTopAchivement(nodeTopDaily);
  if (toggleWeekly.isOn()) ShowTopAchivement(nodeTopWeekly);
}

// Entries are refilled in place; the surplus goes.
void PopupArenaManager::ShowTopAchivement(const JSONNode& list) {
  std::vector<List::Fill> rows;
  for (int index = 0; index < list.size(); ++index) {
    const QString name = list[index]["username"].text();
    const QString chips = Utilities::GetStringMoneyByLong(list[index]["chip"].asLong());
    // Captured by value, so that a filler does not depend on the loop's variables. The rank is the
    // place in the array, index 0 being rank 1; nothing is sorted here.
    rows.push_back([=](const Node& row) { ShowRow(row, index + 1, name, chips); });
  }
  trsfAchivParent.replaceAll(std::move(rows));
}

}  // namespace veska
