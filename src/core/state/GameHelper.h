// What the whole client shares about its edition, the game being played and the server's switches.
#pragma once

#include <QString>
#include <vector>

#include "core/state/Games.h"
#include "core/state/Payments.h"
#include "engine/JSONNode.h"
#include "engine/OrderedMap.h"
#include "engine/Text.h"
#include "engine/platform/Settings.h"

namespace veska {

struct GameHelper {
  // The edition
  static GameKind getGameKind();
  // An unlisted edition has only the running identifier to go by.
  static QString getBundleIDByGameKind(GameKind kind);
  // Both are empty for an unlisted edition.
  static QString getGameName();
  static QString getGameNameProduct();
  static QString getAppStoreURL();

  static QString GetNameGame(int gameId);
  static QString GetNameLevel(int level);

  // A value of the server's configuration; empty when it has none or has not been fetched.
  static QString getConfig(const QString& key);

  // VIP levels by lstMinVipPoint, counted from 1.
  static int GetVipLevel(int point);
  static int GetMinVipPoint(int vipLevel);
  static void SetVipPointConfig(std::vector<int> minimums);

  // The saved login. The password goes to the keychain, never to the preferences.
  static void SaveUsername(const QString& name);
  static QString GetUsername();
  static void SavePass(const QString& password);
  static QString GetPass();

  static void OpenWebView(const QString& url);

  GameKind gameKind = GameKind::All;
  int currentGid = GAMEID::None;  // the game being entered or played
  OrderedMap<QString, QString> dicConfig;
  QString bugState = "Service";  // how far start-up got, for the time-out report
  bool IS_LOAD_LOGIN = false;

  DataPayment CardPayment;
  bool EnablePayment = false;
  bool VersionPayment = false;  // payment is allowed for this version of the client
  bool EnableExchange = false;
  bool EnableCardWheel = false;
  bool EnableBarGame = false;
  bool isEnalbeTournament = settings().tournaments;
  OrderedMap<QString, bool> dictEnableGame;

  // Notices that wait for the screen that shows and clears them
  Money IsHaveBonusDaily = 0;
  Money IsHaveBonusDaily_item = 0;
  QString IsUpgradeVip;
  bool IsChangeVippoint = false;

  OrderedMap<QString, DataNap> dictHisBuyInApp;  // by purchase token
  JSONNode nodeEventData;
  std::vector<int> lstMinVipPoint;
};

inline GameHelper& gameHelper() { return perRun<GameHelper>(); }

}  // namespace veska
