/*
 * Turns games, ranks, scores and prizes into the Vietnamese texts of the waiting room, and picks
 * the game buttons an edition offers. The functions keep no state. TournamentWaitRoom uses the
 * text ones for its header, its leaderboard rows and the player's own line.
 */
#include "events/tournament/TournamentRules.h"

#include "core/text/Utilities.h"

namespace veska::tournament {

// Positions count from 0 but games from 1, so {2, 4} for TLMN stands for games 3 and 5.
std::optional<std::set<int>> offeredPositions(GameKind edition) {
  switch (edition) {
    case GameKind::TLMN: return std::set{2, 4};
    case GameKind::MB: return std::set{1, 2};
    case GameKind::XT: return std::set{0, 2};
    case GameKind::Phom: return std::set{2, 3};
    case GameKind::TaiXiu: return std::nullopt;
    case GameKind::TLDL: return std::set{2, 5};
    default: return std::set{0, 1, 2, 3, 4, 5};
  }
}

QString gameName(int game) {
  switch (game) {
    case 1: return "Xì Tố";
    case 2: return "Mậu Binh";
    case 3: return "Tài Xỉu";
    case 4: return "Phỏm";
    case 5: return "Tiến Lên Miền Nam";
    case 6: return "Tiến Lên Đếm Lá";
    default: return {};
  }
}

// Names just the prizes whose key is present: card 10 and wheel 3 give "Thẻ cào: 10 Vòng quay: 3".
QString giftText(const protocol::ParamObject& gift) {
  QString text;
  if (gift.ContainKey("card")) text += "Thẻ cào: " + QString::number(gift.GetInt("card"));
  if (gift.ContainKey("wheel")) text += " Vòng quay: " + QString::number(gift.GetInt("wheel"));
  if (gift.ContainKey("chip")) text += " Chip: " + Utilities::GetStringMoneyByLong(gift.GetInt("chip"));
  return text;
}

QString rankText(int rank) { return rank <= 0 ? "Hạng: --- " : "Hạng: " + QString::number(rank); }

QString scoreText(TournamentType kind, std::int64_t score) {
  if (kind == TournamentType::WinCount) return "Bàn thắng: " + QString::number(score);
  return "Tiền thắng: " + Utilities::GetStringMoneyByLong(score);
}

QString valueText(TournamentType kind, const protocol::ParamObject& entry) {
  if (kind == TournamentType::MoneyWin) return Utilities::GetStringMoneyByLong(entry.GetLong("value"));
  return QString::number(entry.GetInt("value"));
}

}  // namespace veska::tournament
