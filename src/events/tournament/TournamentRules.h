// What the tournament shows, by plain rules.
#pragma once

#include <QString>
#include <optional>
#include <set>

#include "core/state/Games.h"
#include "core/state/Tournament.h"
#include "protocol/ParamObject.h"

namespace veska::tournament {

inline constexpr int kGameButtons = 6;  // position p stands for game p + 1

// The game buttons that an edition may show; none given: the buttons keep their state.
// Each single-game edition offers Tài xỉu, position 2, beside its own game.
std::optional<std::set<int>> offeredPositions(GameKind edition);

// The waiting room's header; empty for a game it does not know.
QString gameName(int game);

// The prizes of a leaderboard entry: phone cards, wheel turns, chips.
QString giftText(const protocol::ParamObject& gift);

QString rankText(int rank);
QString scoreText(TournamentType kind, std::int64_t score);
// A leaderboard "value", whose wire type follows the kind.
QString valueText(TournamentType kind, const protocol::ParamObject& entry);

}  // namespace veska::tournament
