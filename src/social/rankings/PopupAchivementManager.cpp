/*
 * Shows the rankings and, from a ranked player's row, that player's estate. Each ranking request
 * pairs a reader, which turns JSON elements into entries, with await(), which shows the ranking's
 * panel and fills its rows when the reply comes. VIP, gem and top-up rankings share panelNapTien,
 * so namePoints() relabels it before their requests. Replies can arrive late or out of order;
 * request counts guard the rows and `visited` guards the estate.
 */
#include "social/rankings/PopupAchivementManager.h"

#include "core/state/MyInfo.h"
#include "core/text/Utilities.h"
#include "core/ui/AlertController.h"
#include "core/web/API.h"
#include "engine/Markup.h"
#include "estate/EstateData.h"

namespace veska {
namespace {

// The division rounds down: 25,999 collected shows as 25 points.
constexpr int kCollectedPerVipPoint = 1'000;

QString moneyText(const JSONNode& amount) { return Utilities::GetStringMoneyByLong(amount.asLong()); }

}  // namespace

PopupAchivementManager::PopupAchivementManager(Node root) : Component(root) {
  const Toggle vipTab = panel.part("vipTab"), estateTab = panel.part("estateTab");
  vipTab.onSelect([this] { RequestTopVip(); });
  Toggle(panel.part("gemTab")).onSelect([this] { RequestTopGem(); });
  Toggle(panel.part("chipTab")).onSelect([this] { RequestTopChip(); });
  estateTab.onSelect([this] { RequestTopTaiSan(); });
  panel.onClose([this] { BtnExitOnClick(); });
  ObjTaiSan.hideOnClose();

  vipTab.setOn();
  // Selected last, so that await() leaves the estate ranking in view.
  estateTab.setOn();
}

void PopupAchivementManager::BtnExitOnClick() {
  onExit();
  // Goes last, because onExit belongs to the component on this root.
  root.destroy();
}

// The rankings

void PopupAchivementManager::RequestTopVip() {
  namePoints("Điểm VIP", "Icon/vip");
  const auto read = [](const JSONNode& user) {
    return Entry{user["username"].text(),
                 QString::number(user["items"]["vip_collect"].asLong() / kCollectedPerVipPoint)};
  };
  API::Instance().RequestTopVip(await(panelNapTien, eachAs(read)));
}

void PopupAchivementManager::RequestTopGem() {
  namePoints("Gem", "Icon/gem");
  const auto read = [](const JSONNode& user) {
    return Entry{user["username"].text(), QString::number(user["items"]["gem"].asLong())};
  };
  API::Instance().RequestTopGem(await(panelNapTien, eachAs(read)));
}

void PopupAchivementManager::RequestTopChip() {
  const auto read = [](const JSONNode& user) {
    return Entry{user["username"].text(), moneyText(user["items"]["chip"]), user["id"].id()};
  };
  API::Instance().RequestTopChip(await(panelChip, eachAs(read)));
}

void PopupAchivementManager::RequestTopTaiSan() {
  const auto read = [](const JSONNode& user) {
    return Entry{user["username"].text(), moneyText(user["asset_point"]), user["user_id"].id()};
  };
  API::Instance().RequestTopTaiSan(await(panelTaiSan, eachAs(read)));
}

void PopupAchivementManager::RequestTopNapTien(const QString& mode) {
  namePoints("Đã nạp", "Icon/coin");
  const Reader readPayers = eachAs([](const JSONNode& payer) {
    return Entry{payer["_id"].text(), payer["total_amount"].text(), {}, QString::number(payer["count"].asInt())};
  });
  const auto read = [this, readPayers](const JSONNode& data) {
    // Written inside the reader, so the player's own total passes the same check for late replies
    // as the rows.
    Label(panel.part("ownTopUps")).setText(data["mine"].text());
    return readPayers(data["data"]);
  };
  API::Instance().RequestTopNapTien(mode, await(panelNapTien, read));
}

void PopupAchivementManager::RequestTopWinEvent() {
  // Bypasses await(), as it only sets a title: no panel changes, and an invalid reply leaves the
  // title alone.
  const auto showTitle = [this](const QString& text) {
    if (const WebReply reply(text); reply.valid()) Label(panel.part("eventTitle")).setText(reply["game"].text());
  };
  API::Instance().RequestTopWinEvent({this, showTitle});
}

// Keeps the service's order, from which await() numbers the ranks.
PopupAchivementManager::Reader PopupAchivementManager::eachAs(std::function<Entry(const JSONNode&)> read) {
  return [read = std::move(read)](const JSONNode& data) {
    std::vector<Entry> entries;
    for (const JSONNode& element : data) entries.push_back(read(element));
    return entries;
  };
}

// The rows that are there count something else.
void PopupAchivementManager::namePoints(const QString& head, const QString& icon) {
  // Cleared now and not on the reply, or old VIP rows could stand under a gem heading while
  // waiting.
  panelNapTien.rows.clear();
  panelNapTien.panel.set("valueHead", head);
  panelNapTien.panel.set("valueIcon", icon);
}

onCallBackString PopupAchivementManager::await(Ranking& ranking, Reader read) {
  for (const Ranking* each : {&panelNapTien, &panelChip, &panelTaiSan}) each->panel.show(each == &ranking);
  Loading.show();
  // Each request takes the ranking's next number. If VIP is number 1 and gem number 2 on the
  // shared panel, VIP's late reply finds 1 against 2 and is dropped. The count is per ranking, so
  // a late chip reply still fills its hidden panel. `ranking` is held by reference and must be a
  // member.
  return {this, [this, &ranking, read = std::move(read), request = ++ranking.requests](const QString& text) {
            if (request != ranking.requests) return;
            ranking.rows.clear();
            int rank = 0;
            for (const Entry& entry : read(WebReply(text).data())) addRow(ranking, ++rank, entry);
            // A reply for a panel no longer in view leaves the indicator on for the one that is.
            if (ranking.panel.active()) Loading.hide();
          }};
}

void PopupAchivementManager::addRow(const Ranking& ranking, int rank, const Entry& entry) {
  // The builder copies the entry, since the vector it came from goes when the reply has been
  // handled.
  ranking.rows.add([=, this](const Node& row) {
    const Picture medal = row.part("medal");
    medal.show(rank <= ranking.medals);
    if (rank <= ranking.medals) medal.setSprite(DataHelper::GetIconAchive(rank));
    Label(row.part("rank")).setNumber(rank);
    Label(row.part("player")).setText(entry.name);
    Label(row.part("value")).setText(entry.value);
    Label(row.part("count")).setText(entry.count);
    row.set("shaded", rank % 2 == 1);
    row.set("own", entry.name == myInfo().NAME);
    Button(row.part("visit")).onClick([this, entry] { XemTaiSan(entry); });
  });
}

// A ranked player's estate

void PopupAchivementManager::XemTaiSan(const Entry& owner) {
  visited = owner.userId;
  // After taps on player A and then B, `visited` holds B, so A's reply is ignored even if it comes
  // last.
  const auto show = [this, owner](const QString& text) {
    if (owner.userId == visited) showEstate(owner.name, text);
  };
  API::Instance().RequestVatPham_SoHuu_Enemy(owner.userId, {this, show});
}

// The service says "false" of a player who owns nothing.
void PopupAchivementManager::showEstate(const QString& ownerName, const QString& text) {
  const WebReply reply(text);
  // The text "false" is let through although it is no valid reply, so the popup opens for that
  // player too.
  if (!reply.valid() && text != "false") return AlertController::api().showAlert(escapeMarkup(reply.failureText()));
  // Read first, as XemNha() is given no data of its own.
  readVisitedEstate(reply["placed_assets"]);
  Mad.XemNha();
  ObjTaiSan.setTitle("Tài sản của " + ownerName);
  ObjTaiSan.open();
}

}  // namespace veska
