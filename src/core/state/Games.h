// The editions, games and scenes that every part of the client refers to.
#pragma once

#include <QString>
#include <optional>

namespace veska {

// The edition: all games, or one. The application identifier selects it.
enum class GameKind { Unlisted = -1, All, TLMN, MB, XT, Phom, TaiXiu, TLDL };

// The game server's "gid". Plain numbers, because the server may send one that is not listed.
struct GAMEID {
  static constexpr int None = 0;
  static constexpr int XiTo = 1;     // five-card stud
  static constexpr int MauBinh = 2;  // thirteen cards in three rows
  static constexpr int TaiXiu = 3;   // over or under with three dice
  static constexpr int Phom = 4;     // rummy
  static constexpr int TLMN = 5;     // Tiến lên, southern rules
  static constexpr int TLDL = 6;     // Tiến lên, counting the cards left
  static constexpr int Lottery = 8;
  static constexpr int DuaNgua = 9;  // horse race
  static constexpr int BaiCao = 10;  // three cards
  static constexpr int BauCua = 11;  // picture dice
  static constexpr int TaiXiuMini = 12;
  static constexpr int Event = 13;
  static constexpr int Lieng = 16;  // three cards with betting rounds
};

enum class GameScene {
  SplashScene,
  LoginScene,
  HomeSceneV2,
  WaitingRoom,  // the room list
  TLMNScene,
  MBScene,
  XTScene,
  PhomScene,
  TaiXiuScene,
  DuaNguaScence,
  BaiCaoScence,
  BauCuaScene,
  XengHoaQua,  // the fruit machine
  TaiXiuMiniScene,
  EventScene,
  ChangeChipScene,
  ChipToGemScene,
  LiengScene,
};

// How the player signed in; stored as a number in the preference "LoginType".
enum class LoginType { NonLoginYet = -1, GameAccount, Facebook, QuickLogin };

// The name a scene is loaded by, which is its member's name.
QString sceneName(GameScene scene);

// The scene in which a game is played; nothing for games without one of their own.
std::optional<GameScene> sceneOfGame(int gameId);

}  // namespace veska
