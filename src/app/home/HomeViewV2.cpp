/*
 * Shows and hides the parts of the home screen by the settings in gameHelper() and myInfo(), and
 * keeps the fold-out menu. Bindings that arrive before the menu is made wait in menuBindings;
 * bindMenu runs them when it is made, and later ones run at once.
 */
#include "app/home/HomeViewV2.h"

#include "core/state/GameHelper.h"
#include "core/state/MyInfo.h"
#include "core/web/API.h"

namespace veska {

HomeViewV2::HomeViewV2(Node root) : Component(root) {
  Label(part("title")).setText(GameHelper::getGameName());
  onClick("expand", [this] { ExpandMenu(); });
}

void HomeViewV2::whenMenuMade(std::function<void(const Popup&)> bind) {
  if (const Popup* made = menu.ifMade()) return bind(*made);
  menuBindings.push_back(std::move(bind));
}

void HomeViewV2::bindMenu(const Popup& made) {
  made.onClose([this] { HideAllMenu(); });
  made.onTouchOutside([this] { HideAllMenu(); });
  const MyInfo& me = myInfo();
  // These settings are read once, when the menu is made; a later change does not reach it.
  made.part("posts").show(me.POST_NEWS_STATUS != 0);
  made.part("goodsShop").show(me.SHOP_PHONGTHUY_STATUS != 0);
  made.part("clanList").show(me.CLAN_STATUS != 0);
  // The list is emptied before the bindings run, so each runs once and none can change the list
  // being walked.
  for (const auto& bind : std::exchange(menuBindings, {})) bind(made);
}

std::vector<Node> HomeViewV2::gameTiles() const {
  std::vector<Node> tiles = ListMainGame.children();
  std::erase_if(tiles, [](const Node& tile) { return tile.get("gameID").toInt() == GAMEID::None; });
  return tiles;
}

// With payments off, all that is left is the edition's own game.
void HomeViewV2::showOpenFeatures() {
  const bool payments = gameHelper().EnablePayment;
  for (const char* name : {"games", "shortcuts", "dock", "expand"}) part(name).show(payments);
  part("edition").show(!payments);
  // These three follow switches of their own, not the payments.
  part("clan").show(myInfo().CLAN_STATUS != 0);
  part("cardWheel").show(gameHelper().EnableCardWheel);
  part("xeng").show(gameHelper().EnableBarGame);
}

void HomeViewV2::visibleStyleGameByGameKind() {
  const std::map<GameKind, QString> styles{
      {GameKind::MB, "maubinh"}, {GameKind::XT, "xito"}, {GameKind::Phom, "phom"}, {GameKind::TLDL, "tldl"}};
  const auto style = styles.find(gameHelper().gameKind);
  // TLMN is not in the table and gets its style from the fallback, as does any other kind without
  // an entry.
  root.set("style", style != styles.end() ? style->second : "tlmn");
}

void HomeViewV2::showRank(const QString& vip, const QString& skinPoints) {
  TxtVipInHome.setText(vip);
  Txt_FV_Point.setText(skinPoints);
}

void HomeViewV2::showMaster(const QString& name, bool mayBeBlessed) {
  part("title").hide();
  part("master").show();
  Picture(part("master/picture")).load(API::DOMAIN() + "/files/thanbai/web/thanbai.png");
  Label(part("master/name")).setText(name);
  part("blessing").show(mayBeBlessed);
}

void HomeViewV2::showWelcome(Callback<> closed) {
  const Popup welcome = part("popups").create("app/home/Welcome.qml");
  // Holds the popup and the callback by value, since it runs long after this function has
  // returned. The welcome is gone before `closed` runs, so what that opens does not meet it.
  const auto close = [welcome, closed] {
    welcome.destroy();
    closed();
  };
  welcome.onClose(close);
  Button(welcome.part("ok")).onClick(close);
}

}  // namespace veska
