/*
 * Fills the event panel with fixed entries and redraws its leaderboard every five seconds.
 * CapNhatTop() draws the rows and then schedules itself, starting when the panel is shown. The
 * event's prices are requested as soon as the panel is made, ahead of the top-up button that opens
 * the shop.
 */
#include "shop/catalogue/PaneEvenTaiXiu.h"

#include "core/ui/AvatarView.h"

namespace veska {
namespace {

constexpr Seconds kRefreshPeriod = 5;
constexpr int kLeaders = 9;
constexpr auto kPlaceholderName = "Người chơi";

}  // namespace

PaneEvenTaiXiu::PaneEvenTaiXiu(Node root) : Component(root) {
  Popup(root).onClose([root] { root.destroy(); });
  onClick("play", [root] { root.destroy(); });
  onClick("topUp", [this] { ShopEven->OpenShop(); });
  onClick("refresh", [this] { CapNhatTop(); });
  AvatarView(part("avatar")).showMe();
  Label(part("myName")).setText(kPlaceholderName);
  Label(part("toppedUp")).setText("678M");
  Label(part("winnings")).setText("0");
  priceLists().eventChips.RequestAPI();
}

void PaneEvenTaiXiu::CapNhatTop() {
  // Drops the pending redraw, so a press on refresh restarts the wait and leaves one timer.
  nextRefresh.stop();
  ContentTopChip.clear();
  for (int rank = 1; rank <= kLeaders; ++rank) {
    ContentTopChip.add([=](const Node& row) {
      Label(row.part("rank")).setNumber(rank);
      Label(row.part("name")).setText(kPlaceholderName);
      Label(row.part("amount")).setText("689M");
    });
  }
  nextRefresh = after(kRefreshPeriod, [this] { CapNhatTop(); });
}

}  // namespace veska
