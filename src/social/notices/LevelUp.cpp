/*
 * Listens for level notices, writes the new level and experience into MyInfo and then shows the
 * gain briefly. One coroutine per notice goes through the steps in order: a wait in one game
 * scene, parsing, storing, popping up. A notice that does not parse changes nothing.
 */
#include "social/notices/LevelUp.h"

#include "core/state/MyInfo.h"
#include "core/ui/Scenes.h"

namespace veska {
namespace {

// Ba cây reports the gain while the cards are still being turned over.
constexpr Seconds kBaCayWait = 10;
constexpr Seconds kSwell = 0.5;
constexpr Seconds kStay = 3;
constexpr double kSwollen = 2;

struct LevelUpNotice {
  int level, exp, minExp, maxExp;
  bool isLevelUp;
  QString chipBonus, receivedExp;

  static std::optional<LevelUpNotice> parse(const QString& text) {
    const JSONNode json = JSONNode::Parse(text);
    const auto level = json["cur_level"].toInt(), exp = json["exp"].toInt();
    const auto minExp = json["min_exp"].toInt(), maxExp = json["max_exp"].toInt();
    // The test is for presence, so a value of 0 passes, while one missing number drops the whole
    // notice.
    if (!level || !exp || !minExp || !maxExp) return {};
    return LevelUpNotice{*level,
                         *exp,
                         *minExp,
                         *maxExp,
                         json["is_level_up"].asInt() == 1,
                         json["chip_bonus"].text(),
                         json["receive_exp"].text()};
  }
};

}  // namespace

LevelUp::LevelUp(Node root) : Component(root) {
  listen<ModeratorMessage>(Tag::GameLevelUp,
                           [this](const ModeratorMessage& message) { start(OnModeratorMessage(message.text)); });
}

// The text is taken by value because the coroutine goes on after its caller has returned, and a
// reference could dangle across the wait.
Task LevelUp::OnModeratorMessage(QString text) {
  if (isActiveScene(GameScene::BaiCaoScence)) co_await seconds(kBaCayWait);
  logLine("====OnModeratorMessage======" + text);
  const auto notice = LevelUpNotice::parse(text);
  if (!notice) co_return;

  MyInfo& me = myInfo();
  me.CUR_LEVEL = notice->level;
  me.CUR_EXP = notice->exp;
  me.MIN_EXP = notice->minExp;
  me.MAX_EXP = notice->maxExp;

  levelup.set("newLevel", notice->isLevelUp);
  Label(part("level")).setNumber(notice->level);
  Label(part("bonus")).setText('+' + notice->chipBonus);
  Label(part("experience")).setText('+' + notice->receivedExp + " EXP");
  co_await popUp();
}

Task LevelUp::popUp() {
  levelup.setScale(1);
  levelup.show();
  animate(levelup).scaleTo(kSwollen, kSwell).ease(Ease::OutExpo);
  co_await seconds(kSwell);
  // Shares its time with the stay below: the gain is at double size at 0.5 s, back to normal at 1
  // s and hidden at 3.5 s.
  animate(levelup).scaleTo(1, kSwell);
  co_await seconds(kStay);
  levelup.hide();
}

}  // namespace veska
