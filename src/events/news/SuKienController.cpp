/*
 * Shows the event news: it fetches the events, makes a tab for each and fills the panel from the
 * one selected. The reply reaches GetInfoSuKienComplete, which creates the tabs and turns on the
 * first; a tab that is turned on hands its record to OnSuKienClick. That method keeps the record
 * in curSukien, from which ResultOnClick later builds the list of winners.
 */
#include "events/news/SuKienController.h"

#include "core/text/ConstText.h"
#include "core/text/Utilities.h"
#include "core/ui/AlertController.h"
#include "core/ui/BaseController.h"
#include "core/web/API.h"
#include "events/news/TinTucControll.h"

namespace veska {
namespace {

constexpr auto kTab = "events/news/EventNewsTab.qml";

// An event is judged once its "result" is a list, even an empty one.
bool isJudged(const JSONNode& record) { return record["result"].text() != "null"; }

}  // namespace

void registerEventNews() {
  registerModule<SuKienController>(Modules::SuKien);
  registerModule<TinTucControll>(Modules::TinTuc);
}

ButtonMenuComp::ButtonMenuComp(Node root, JSONNode data, Callback<const JSONNode&> callBack)
    : Component(root), data(std::move(data)), callBack(std::move(callBack)) {
  // The parameter has been moved into the member, so the title must be read through this->data.
  root.set("text", this->data["title"].text());
  Toggle(root).onSelect([this] { this->callBack(this->data); });
}

SuKienController::SuKienController(Node root) : Component(root) {
  Popup(part("panel")).onClose([this] { CloseSuKien(); });
  BtnResult.onClick([this] { ResultOnClick(); });
  PopupResult.hideOnClose();
  PopupResult.hide();
  API::Instance().BaseCallService("/eventnews/get", {}, {this, &SuKienController::GetInfoSuKienComplete});
}

void SuKienController::GetInfoSuKienComplete(const QString& text) {
  // Old tabs are destroyed along with the references to them, so a new reply starts from an empty
  // strip.
  for (const Node& tab : Container.children()) tab.destroy();
  ButtonMenuList.clear();
  const JSONNode events = JSONNode::Parse(text)["data"];
  // An empty array means there are no events, while anything other than an array is reported as a
  // connection error. Both close the panel, which also keeps front() below from running on an
  // empty list.
  if (!events.isArray() || events.size() == 0) {
    AlertController::api().showAlert(events.isArray() ? "Hiện Tại Chưa Có Sự Kiện Nào!"
                                                      : ConstText::ErrorConnectionLow);
    return CloseSuKien();
  }
  for (const JSONNode& record : events) {
    const Callback<const JSONNode&> show(this, &SuKienController::OnSuKienClick);
    ButtonMenuList.emplace_back(attachTo<ButtonMenuComp>(Container.create(kTab), record, show));
  }
  // Turning the first toggle on runs its select handler, which fills the panel without a separate
  // call.
  ButtonMenuList.front()->ChangeStatus();
}

void SuKienController::OnSuKienClick(const JSONNode& record) {
  curSukien = record;
  // The kit's disabled look fades the button.
  BtnResult.setEnabled(isJudged(record));
  txtThele.setText(record["description"].text());

  const JSONNode bonus = record["bonus"];
  const Money chips = bonus["chip"].asLong();
  // A prize of zero hides its whole node, not just the amount.
  GiftChip.show(chips != 0);
  Label(GiftChip.part("amount")).setText(Utilities::GetStringMoneyByLong(chips));
  GiftGem.show(bonus["gem"].asLong() != 0);
  Label(GiftGem.part("amount")).setText(bonus["gem"].text());

  txtTimeSukien.setText("Sự kiện bắt đầu Từ : " + record["start_time"].text() + " Đến : " + record["end_time"].text());
  PopupResult.hide();
}

void SuKienController::ResultOnClick() {
  if (!isJudged(curSukien)) return;
  ContainerResult.clear();
  // The capture takes the current rank and then advances it, so the first winner gets 1 and the
  // second 2.
  for (int rank = 1; const JSONNode& winner : curSukien["result"]) {
    ContainerResult.add([=, rank = rank++](const Node& row) {
      row.set("number", rank);
      Label(row.part("rank")).setNumber(rank);
      Label(row.part("name")).setText(winner.text());
    });
  }
  PopupResult.open();
}

}  // namespace veska
