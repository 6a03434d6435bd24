#include "core/state/Games.h"

#include <array>

namespace veska {

QString sceneName(GameScene scene) {
  static constexpr std::array kNames = {
      "SplashScene", "LoginScene",      "HomeSceneV2", "WaitingRoom",     "TLMNScene",      "MBScene",
      "XTScene",     "PhomScene",       "TaiXiuScene", "DuaNguaScence",   "BaiCaoScence",   "BauCuaScene",
      "XengHoaQua",  "TaiXiuMiniScene", "EventScene",  "ChangeChipScene", "ChipToGemScene", "LiengScene"};
  static_assert(kNames.size() == static_cast<int>(GameScene::LiengScene) + 1);
  return kNames.at(static_cast<int>(scene));
}

std::optional<GameScene> sceneOfGame(int gameId) {
  switch (gameId) {
    case GAMEID::XiTo: return GameScene::XTScene;
    case GAMEID::MauBinh: return GameScene::MBScene;
    case GAMEID::TaiXiu: return GameScene::TaiXiuScene;
    case GAMEID::Phom: return GameScene::PhomScene;
    case GAMEID::TLMN:
    case GAMEID::TLDL: return GameScene::TLMNScene;
    case GAMEID::DuaNgua: return GameScene::DuaNguaScence;
    case GAMEID::BaiCao: return GameScene::BaiCaoScence;
    case GAMEID::BauCua: return GameScene::BauCuaScene;
    case GAMEID::Lieng: return GameScene::LiengScene;
    default: return std::nullopt;
  }
}

}  // namespace veska
