#include "core/state/GameHelper.h"

#include <array>

#include "engine/platform/Platform.h"

namespace veska {
namespace {

struct Edition {
  const char* identifier;
  const char* title;
  const char* product;
};

// In the order of GameKind. The Tiến lên edition really is installed as ".BAUCUA".
constexpr std::array<Edition, 7> kEditions = {{
    {"com.kavelum.r46", "VESKA", "Trezo"},
    {"com.kavelum.r46.BAUCUA", "TLMN", "TLMN"},
    {"com.kavelum.r46.MauBinh", "MẬU BINH", "Mậu Binh"},
    {"com.kavelum.r46.Xito", "XÌ TỐ", "Xì Tố"},
    {"com.kavelum.r46.Phom", "PHỎM", "Phỏm"},
    {"com.kavelum.r46.TaiXiu", "TÀI XỈU", "Tài Xỉu"},
    {"com.kavelum.r46.TLDL", "TLĐL", "TLĐL"},
}};

constexpr auto kUsernameKey = "uname";
constexpr int kPointsBeyondLastLevel = 100'000;

Edition editionOf(GameKind kind) {
  return kind == GameKind::Unlisted ? Edition{"", "", ""} : kEditions.at(static_cast<int>(kind));
}

}  // namespace

GameKind GameHelper::getGameKind() {
  for (std::size_t i = 0; i < kEditions.size(); ++i) {
    if (settings().applicationId == kEditions[i].identifier) return static_cast<GameKind>(i);
  }
  return GameKind::Unlisted;
}

QString GameHelper::getBundleIDByGameKind(GameKind kind) {
  return kind == GameKind::Unlisted ? settings().applicationId : editionOf(kind).identifier;
}

QString GameHelper::getGameName() { return editionOf(getGameKind()).title; }
QString GameHelper::getGameNameProduct() { return editionOf(getGameKind()).product; }

QString GameHelper::getAppStoreURL() {
  if (settings().storeAddress.isEmpty()) return {};
  return settings().storeAddress + "/store/apps/details?id=" + settings().applicationId;
}

QString GameHelper::GetNameGame(int gameId) {
  switch (gameId) {
    case GAMEID::XiTo: return "XÌ TỐ";
    case GAMEID::MauBinh: return "MẬU BINH";
    case GAMEID::TaiXiu: return "TÀI XỈU";
    case GAMEID::Phom: return "PHỎM";
    case GAMEID::TLMN: return "TIẾN LÊN MIỀN NAM";
    case GAMEID::TLDL: return "TIẾN LÊN ĐẾM LÁ";
    case GAMEID::BaiCao: return "BA CÂY";
    case GAMEID::Lieng: return "LIÊNG";
    default: return "Another";
  }
}

QString GameHelper::GetNameLevel(int level) {
  switch (level) {
    case 1: return "Bình dân";
    case 2: return "Đại gia";
    case 3: return "VIP";
    default: return "Level Noname";
  }
}

QString GameHelper::getConfig(const QString& key) { return gameHelper().dicConfig.value(key); }

int GameHelper::GetVipLevel(int point) {
  const auto& minimums = gameHelper().lstMinVipPoint;
  int level = static_cast<int>(minimums.size());
  while (level > 0 && minimums[level - 1] > point) --level;
  return level;
}

int GameHelper::GetMinVipPoint(int vipLevel) {
  const auto& minimums = gameHelper().lstMinVipPoint;
  if (vipLevel > std::ssize(minimums)) return kPointsBeyondLastLevel;
  return vipLevel > 0 ? minimums[vipLevel - 1] : 0;
}

void GameHelper::SetVipPointConfig(std::vector<int> minimums) { gameHelper().lstMinVipPoint = std::move(minimums); }

void GameHelper::SaveUsername(const QString& name) { platform().preferences->setText(kUsernameKey, name); }
QString GameHelper::GetUsername() { return platform().preferences->text(kUsernameKey); }
void GameHelper::SavePass(const QString& password) { platform().secrets->setText(Secrets::kPassword, password); }
QString GameHelper::GetPass() { return platform().secrets->text(Secrets::kPassword); }

void GameHelper::saveLoginType(LoginType type) {
  platform().preferences->setInteger("LoginType", static_cast<int>(type));
}

LoginType GameHelper::savedLoginType() {
  return static_cast<LoginType>(platform().preferences->integer("LoginType", static_cast<int>(LoginType::NonLoginYet)));
}

void GameHelper::OpenWebView(const QString& url) { platform().links->openWebView(url); }

}  // namespace veska
