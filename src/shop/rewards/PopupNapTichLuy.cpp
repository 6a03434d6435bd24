/*
 * Asks for the tiers on opening, builds a row for each entry of `config`, and redraws the header
 * on closing. The rows share one gift panel.
 */
#include "shop/rewards/PopupNapTichLuy.h"

#include "core/text/Utilities.h"
#include "core/web/API.h"
#include "shop/rewards/ItemTichLuyRenderer.h"

namespace veska {

PopupNapTichLuy::PopupNapTichLuy(Node root) : Component(root) {
  Popup(root).onClose([this] { CloseOnClick(); });
  API::Instance().RequestNapTichLuy({this, &PopupNapTichLuy::showTiers});
}

void PopupNapTichLuy::showTiers(const QString& text) {
  const WebReply reply(text);
  // Without success the player counts as having paid and claimed nothing, while `config` is still
  // read from the reply.
  const JSONNode player = reply.succeeded() ? JSONNode(reply) : JSONNode();
  const Money total = player["total"].asLong();
  txtCurMoney.setText(Utilities::FormatVietnamCurrency(total));

  const JSONNode config = reply["config"];
  for (int index = 0; index < config.size(); ++index) {
    // `receive_index` lists positions in `config`: 0 and 2 mark the first and third tiers as
    // claimed.
    const auto isThisTier = [index](const JSONNode& claimed) { return claimed.toInt() == index; };
    const TopUpTier tier{.index = index,
                         .target = config[index]["total"].asLong(),
                         .chips = config[index]["chip"].asLong(),
                         .wheelTurns = config[index]["wheel"].asInt(),
                         .claimed = std::ranges::any_of(player["receive_index"], isThisTier)};
    tiers.add([=, this](const Node& row) { attachTo<ItemTichLuyRenderer>(row, tier, total, panelReceiveGift); });
  }
}

void PopupNapTichLuy::CloseOnClick() {
  // Brings the header up to date even if a gift is still on its way to the counter.
  redrawHeader();
  root.destroy();
}

}  // namespace veska
