/*
 * Sells colours for the player's name in chat, all on the same terms: one price and one VIP level.
 * A tap on a row asks for confirmation, buy() checks chips and level, and the change is then
 * requested. After a success the full list of name colours is fetched again, and RspUserColor()
 * rebuilds the chat's map from it.
 */
#include "estate/items/NameColourShelf.h"

#include "core/state/DataHelper.h"
#include "core/state/MyInfo.h"
#include "core/text/Ulti.h"
#include "core/text/Utilities.h"
#include "core/ui/AlertController.h"
#include "core/web/API.h"
#include "engine/Markup.h"
#include "shop/Settlement.h"

namespace veska {
namespace {

// The terms are read from the shared data at each use, so the rows, the question and the checks
// follow whatever it holds at that moment.
const ShopColor& terms() { return dataHelper().ShopColorItems; }
QString costText() { return Utilities::GetStringMoneyByLong(terms().cost); }

// The chat matches colours by user id, which this list lacks: each name keeps the id that it had.
void RspUserColor(const QString& text) {
  const JSONNode list = JSONNode::Parse(text);
  if (!list.isArray()) return;
  auto& colours = dataHelper().UserColorChat;
  // The old map is moved out before the new one is filled: names missing from the reply drop out,
  // yet the ids of the others can still be read.
  const auto before = std::exchange(colours, {});
  for (const JSONNode entry : list) {
    const QString name = entry["username"].text();
    // A value has the form colour;id, so section 1 of "ff0000;42" is "42". A name that was not in
    // the old map gets an empty id, except the player's own, whose id is known from myInfo().
    const QString userId = name == myInfo().NAME ? myInfo().ID : before.value(name).section(';', 1, 1);
    colours[name] = entry["color"].text() + ';' + userId;
  }
}

}  // namespace

void NameColourShelf::InitScroll_MauChu() {
  list.clear();
  for (const QString& colour : terms().color) {
    list.add([=, this](const Node& filled) {
      const Button row = filled;
      // A colour that cannot be parsed only makes the swatch white; the row still sells the
      // original text.
      row.part("swatch").set("color", Ulti::parseRgb(colour).value_or(Qt::white));
      Label(row.part("name")).setText(QString("Vip.%1").arg(terms().minvip));
      row.part("price").set("text", costText());
      row.onClick([this, colour] { colorItemClick(colour); });
    });
  }
}

void NameColourShelf::colorItemClick(const QString& colour) {
  AlertController::api().showAlert("Bạn Muốn Mua Màu Này Với Giá " + costText(),
                                   {this, [this, colour] { buy(colour); }}, true);
}

void NameColourShelf::buy(const QString& colour) {
  if (myInfo().CHIP() < terms().cost) return alert.Show("Bạn Không Đủ Chip Để Mua Màu Này!");
  if (myInfo().MY_ID_VIP < terms().minvip)
    return alert.Show(QString("Bạn Cần Đạt VIP %1 Để Mua Màu Này!").arg(terms().minvip));

  API& web = API::Instance();
  const Callback<> announce{this, [this] {
                              onBought();
                              alert.Show("Đổi Màu Vip Vip Công");
                            }};
  // This handler uses the API object and the announcement but no member of the shelf itself, which
  // is why it is bound to web and only announce is bound to this.
  const auto answered = [&web, announce](const Settlement& result) {
    if (!result.reply.succeeded()) return AlertController::api().showAlert(escapeMarkup(result.reply.failureText()));
    announce();
    // The reply to the change is not read for the new colour, so the chat learns of it through
    // this second request.
    web.BaseCallService("/userinfo/usercolor", {}, {&web, RspUserColor});
  };
  web.BaseCallService("/userinfo/changeColor", {{"color", colour}}, settle(balancesOnSuccess, {&web, answered}));
}

}  // namespace veska
