/*
 * Lists the event's wares and leads from each row to its details or to the order form. The
 * constructor asks for the wares, and the reply adds one row per ware, or shows an alert and
 * destroys the shop. The catalogue and the order history take turns on screen through showHistory.
 * Pictures go through a cache that outlives the shop, so reopening it need not download them
 * again.
 */
#include "shop/goods/ShopPhongThuy.h"

#include "core/text/Utilities.h"
#include "core/ui/AlertController.h"
#include "core/web/API.h"

namespace veska {
namespace {

// The goods' pictures, by address, kept from their first download for the rest of the run.
using GoodsPictures = OrderedMap<QString, Sprite>;

// A kept sprite is set at once. Otherwise the picture is stored under its address when the load
// reports back, unless its image is null, so a failed download is not kept and is tried again next
// time.
void showPicture(const Component* shop, const Picture& picture, const QString& url) {
  if (const Sprite* kept = perRun<GoodsPictures>().find(url)) return picture.setSprite(*kept);
  picture.load(url, {shop, [picture, url] {
                       if (const Sprite loaded = picture.sprite(); !loaded.image().isNull()) {
                         perRun<GoodsPictures>()[url] = loaded;
                       }
                     }});
}

}  // namespace

ShopPhongThuy::ShopPhongThuy(Node root) : Component(root) {
  GroupBuy.onClose([root] { root.destroy(); });
  PopupDetail.hideOnClose();
  PopupHistory.onClose([this] { showHistory(false); });
  onClick("catalogue/openHistory", [this] { showHistory(true); });
  API::Instance().BaseCallService("/event/shopitems", {}, {this, &ShopPhongThuy::GetInfoShopComplete});
}

void ShopPhongThuy::GetInfoShopComplete(const QString& text) {
  const WebReply reply(text);
  if (!reply.succeeded()) {
    // A valid reply that reports failure is taken to mean that the event is over; an invalid one
    // shows its own failure text.
    AlertController::api().showAlert(reply.valid() ? "Đã Hết Giờ Diễn Ra Sự Kiện!" : reply.failureText());
    return root.destroy();
  }
  for (const JSONNode& item : reply.data()) addWare(ItemPT::parse(item));
}

void ShopPhongThuy::addWare(const ItemPT& ware) {
  Container.add([=, this](const Node& row) {
    const Picture picture = row.part("picture");
    showPicture(this, picture, API::DOMAIN() + "/files/shop/" + ware.image);
    Label(row.part("name")).setText(ware.name);
    Label(row.part("sold")).setText("Đã Bán:" + QString::number(ware.bought));
    // The full price is shown even during a sale. With a price of 500 and a sale of 400 the row
    // shows both, while the order form charges unitPrice(), 400.
    Label(row.part("price")).setText("Giá:" + Utilities::GetStringMoneyByLongBigSmall(ware.price));

    const Label stock = row.part("stock");
    stock.setText("Còn " + QString::number(ware.quantity) + " Mẫu");
    // The text is set regardless, but a quantity of -1 would read "Còn -1 Mẫu", so the label is
    // hidden for unlimited stock.
    stock.show(ware.quantity != ItemPT::kUnlimited);
    const Label sale = row.part("sale");
    sale.setText("Giảm Còn:" + Utilities::GetStringMoneyByLongBigSmall(ware.sale));
    sale.show(ware.sale > 0);

    // The sprite is read at the tap, not when the row is built, because the download may finish in
    // between.
    Button(row.part("more")).onClick([this, ware, picture] { showDetails(ware, picture.sprite()); });
    Button(row.part("buy")).onClick([this, ware] { PopupBuy.Show(ware); });
  });
}

void ShopPhongThuy::showDetails(const ItemPT& ware, const Sprite& picture) {
  PopupDetail.setTitle(ware.name);
  Picture(PopupDetail.part("picture")).setSprite(picture);
  Label(PopupDetail.part("description")).setText(ware.des);
  PopupDetail.show();
}

void ShopPhongThuy::showHistory(bool shown) {
  GroupBuy.show(!shown);
  PopupHistory.show(shown);
  // Each opening fetches the history again; going back to the catalogue fetches nothing.
  if (shown) API::Instance().BaseCallService("/event/orderhistory", {}, {this, &ShopPhongThuy::GetHistoryShopComplete});
}

void ShopPhongThuy::GetHistoryShopComplete(const QString& text) {
  const WebReply orders(text);
  // Here the reply itself must be the array of orders, unlike the ware list, which comes inside
  // data().
  if (!orders.isArray()) return AlertController::api().showAlert(orders.failureText());
  // Clears the rows of an earlier opening, which would otherwise be listed twice.
  ContainerHistory.clear();
  for (const JSONNode& order : orders) {
    ContainerHistory.add([=](const Node& row) {
      Label(row.part("name")).setText(order["item_name"].text());
      Label(row.part("quantity")).setText("số lượng:" + order["qty"].text());
      Label(row.part("status")).setText(order["status"].text());
      Label(row.part("address")).setText("địa chỉ:" + order["address"].text());
      Label(row.part("date")).setText(order["created_date"].text());
    });
  }
}

}  // namespace veska
