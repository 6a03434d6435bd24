/*
 * Takes a ware from Show, prices the typed quantity and posts the order with a delivery address. A
 * change of the quantity recomputes chipcan, which onBuyItem compares with the player's chips
 * before it collects the address. The reply comes back as a Settlement, and a paid order redraws
 * the header and asks for fresh zone data.
 */
#include "shop/goods/GoodsOrderForm.h"

#include "core/net/SFS.h"
#include "core/state/MyInfo.h"
#include "core/text/Utilities.h"
#include "core/ui/AlertController.h"
#include "core/web/API.h"

namespace veska {
namespace {

struct AddressField {
  const char* input;
  const char* caption;  // in the delivery text
  const char* whenEmpty;
};

// The order here is both the order of the checks and that of the delivery text. Captions after the
// first bring their own comma, so entries join as "Tên:An, Điện thoại:...".
constexpr AddressField kAddress[] = {
    {"name", "Tên:", "Bạn Chưa Nhập Tên"},
    {"phone", ", Điện thoại:", "Bạn Chưa Nhập Số Điện Thoại"},
    {"house", ", Số nhà:", "Bạn Chưa Nhập Số Nhà"},
    {"street", ", Đường:", "Bạn Chưa Nhập Tên Đường"},
    {"ward", ", Phường:", "Bạn Chưa Nhập Phường Xã"},
    {"district", ", Quận:", "Bạn Chưa Nhập Quận"},
    {"city", ", Thành Phố:", "Bạn Chưa Nhập Thành Phố"},
};

}  // namespace

GoodsOrderForm::GoodsOrderForm(Node root) : Component(root) {
  Popup(root).hideOnClose();
  inputSoluong.onChange([this](const QString&) { onChangeInputQuantity(); });
  onClick("order", [this] { onBuyItem(); });
}

void GoodsOrderForm::Show(const ItemPT& ware) {
  item = ware;
  Popup(root).setTitle(ware.name);
  inputSoluong.setText("1");
  // Prices the new ware even if the field already read 1.
  onChangeInputQuantity();
  root.show();
}

void GoodsOrderForm::onChangeInputQuantity() {
  const std::optional<int> quantity = parseInt(inputSoluong.text());
  // Text that is no number leaves the last cost standing; onBuyItem counts such text as 0 and
  // refuses it.
  if (!quantity) return;
  // A unit price of 50000 and a quantity of 3 give 150000. An overflowing product becomes the
  // largest Money, so it cannot wrap round to a cost the player seems able to pay.
  if (__builtin_mul_overflow(item.unitPrice(), *quantity, &chipcan)) chipcan = std::numeric_limits<Money>::max();
  inputChipCan.setText(Utilities::GetStringMoneyByLongBigSmall(chipcan));
}

void GoodsOrderForm::onBuyItem() {
  AlertController& alerts = AlertController::api();
  if (parseInt(inputSoluong.text()).value_or(0) <= 0) return alerts.showAlert("Số Lượng Mua Ít Nhất Là 1");
  if (myInfo().CHIP() < chipcan) return alerts.showAlert("Bạn Không Đủ Chip Để Mua");

  QString address;
  for (const AddressField& field : kAddress) {
    const QString text = Input(part(field.input)).text();
    if (text.isEmpty()) return alerts.showAlert(field.whenEmpty);
    address += field.caption + text;
  }
  API::Instance().BaseCallService("/event/buyshopitem",
                                  {{"item", item.id}, {"qty", inputSoluong.text()}, {"address", address}},
                                  settle(balancesOnSuccess, {this, &GoodsOrderForm::BuyShopPhongThuyComplete}));
}

void GoodsOrderForm::BuyShopPhongThuyComplete(const Settlement& order) {
  if (!order.paid) return AlertController::api().showAlert(order.reply.failureText());
  AlertController::api().showAlert("Đặt Hàng Thành Công, Đơn Hàng Sẽ Được Giao Từ 5 - 7 Ngày");
  redrawHeader();
  SFS::Instance().SendZoneRefreshData();
}

}  // namespace veska
