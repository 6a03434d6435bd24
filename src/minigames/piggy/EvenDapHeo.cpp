/*
 * Runs the event from the pigs' offers to the reward. A chosen pig opens the smash panel or,
 * without hammers, the way to get some; a swing that lands sends a request, and its reply brings
 * the gift and the new count. The offers hold the hammer counts that all these steps share. Once
 * they are loaded, counts change through setHammers(), which keeps the stalls, the shop and the
 * buttons in step.
 */
#include "minigames/piggy/EvenDapHeo.h"

#include "core/text/Utilities.h"
#include "core/ui/AlertController.h"
#include "core/ui/HostScreen.h"
#include "core/ui/SoundManager.h"
#include "shop/Settlement.h"
#include "shop/purchase/OvalaPurchasingHelper.h"

namespace veska {
namespace {

using Utilities::groupDigits;

// The event's borders lie in one folder for all editions.
constexpr auto kBorderFolder = "/files/avatar_border//com.kavelum.kavelumZeno/";

// Reads the balance out of a smash's reply for settle(). A reply that is no valid gift leaves the
// block as it was created.
BalanceBlock balanceAfterSmash(const WebReply& reply) {
  BalanceBlock balances;
  if (const auto gift = PigGift::parse(reply)) balances.chip = gift->finalChips;
  return balances;
}

}  // namespace

EvenDapHeo::EvenDapHeo(Node root) : Component(root) {
  Popup(part("panel")).onClose([root] { root.destroy(); });
  onClick("panel/smash/back", [this] { ClosePanelDap(); });
  onClick("panel/gift/collect", [this] { ClosePanelGift(); });
  for (const Pig pig : kPigs) Button(stallOf(pig).part("action")).onClick([this, pig] { choose(pig); });
  // Iron is left out, as it has no prize list of its own.
  for (const Pig pig : {Pig::Silver, Pig::Gold}) {
    const Popup prizes = part(metalOf(pig) + "Prizes");
    prizes.hideOnClose();
    Button(stallOf(pig).part("info")).onClick([prizes] { prizes.show(); });
  }
  API::Instance().RequestToInitPig({this, &EvenDapHeo::showOffers});
}

void EvenDapHeo::showOffers(const QString& text) {
  const WebReply reply(text);
  const auto received = parsePigOffers(reply);
  // One unreadable count refuses the whole reply. The return then comes before the pigs are
  // enabled, which happens only at the end.
  if (!received) return AlertController::api().showAlert(reply.failureText());

  SoundManager::PlaySound(SoundManager::BUTTON_CLICK);
  // Stored before the loop, because the methods called there read the offers.
  offers = *received;
  for (const Pig pig : kPigs) {
    showMaximums(pig);
    setHammers(pig, offerOf(pig).hammers);
  }
  OvalaPurchasingHelper::Instance().CallServiceGetProductInAppId();
  HeoGroup.setEnabled(true);
}

void EvenDapHeo::showMaximums(Pig pig) {
  const PigOffer& offer = offerOf(pig);
  Label(stallOf(pig).part("maxChips")).setText(groupDigits(offer.maxChips));
  if (pig == Pig::Iron) return;
  const Node prizes = part(metalOf(pig) + "Prizes");
  Label(prizes.part("maxChips")).setText(groupDigits(offer.maxChips));
  Label(prizes.part("maxWheel")).setText(offer.maxWheelTurns);
  Label(prizes.part("maxCard")).setText(groupDigits(offer.maxCard));
}

void EvenDapHeo::setHammers(Pig pig, int hammers) {
  // Stored before the buttons are coloured, since colourActions() looks at the counts of all pigs
  // and one change can move the gold button.
  offerOf(pig).hammers = hammers;
  Label(stallOf(pig).part("hammers")).setNumber(hammers);
  PanelShop.showCount(pig, hammers);

  colourActions();
}

// Only the first pig that can be smashed has the gold button; the others' offers are green.
void EvenDapHeo::colourActions() {
  bool goldGiven = false;
  for (const Pig pig : kPigs) {
    // With 0 iron, 2 silver and 1 gold hammers, iron gets the plain video button, silver the gold
    // one and the gold pig a green one.
    const bool smashable = offerOf(pig).hammers > 0, free = pig == Pig::Iron;
    const Button action = stallOf(pig).part("action");
    action.setText(smashable ? "Đập Heo" : free ? "Xem Video" : "Mua Lượt");
    action.set("kind", smashable && !goldGiven ? "gold" : !smashable && free ? "plain" : "green");
    goldGiven = goldGiven || smashable;
  }
}

void EvenDapHeo::choose(Pig pig) {
  // A pig without hammers never opens the smash panel from here, so the swing that open() starts
  // has a hammer to use.
  if (offerOf(pig).hammers < 1) return getHammers(pig);
  ClosePanelGift();
  HeoGroup.hide();
  PanelDap.open(pig, offerOf(pig).hammers);
}

// Smashing

void EvenDapHeo::ClosePanelDap() {
  PanelDap.close();
  HeoGroup.show();
  ClosePanelGift();
}

// The pig travels with the request, so the reply is booked to the pig that was smashed even if the
// player has opened another since.
void EvenDapHeo::requestSmash(Pig pig) {
  API::Instance().RequestDapHeo(
      static_cast<int>(pig),
      settle(balanceAfterSmash, {this, [this, pig](const Settlement& smash) { onSmashReply(pig, smash.reply); }}));
}

void EvenDapHeo::onSmashReply(Pig pig, const WebReply& reply) {
  const auto gift = PigGift::parse(reply);
  if (!gift) {
    // A failed smash leaves the count unchanged and gives the pig back whole, but only if the
    // panel still shows that pig.
    if (PanelDap.shows(pig)) PanelDap.standBy(offerOf(pig).hammers);
    return AlertController::api().showAlert(reply.failureText());
  }

  showGift(*gift);
  if (HostScreen* home = HostScreen::home(); home && gift->chips > 0) {
    // The balance has the win in it already; the coins only count the label up to it.
    home->playGold(gift->chips, PanelGift.part("coin").worldPosition(), false);
  } else {
    // Without coins to play, or a home screen to play them on, the header is redrawn directly.
    redrawHeader();
  }
  // A reply without a count keeps the last one known. The count is stored even when the panel has
  // moved on to another pig.
  setHammers(pig, gift->hammersLeft.value_or(offerOf(pig).hammers));
  if (PanelDap.shows(pig)) PanelDap.CapNhatSoBua(offerOf(pig).hammers);
}

void EvenDapHeo::showGift(const PigGift& gift) {
  const auto showLine = [this](const QString& name, const QString& prize, const QString& unit) {
    // An empty prize hides its line; writing the text anyway does no harm while it is hidden.
    PanelGift.part(name).show(!prize.isEmpty());
    Label(PanelGift.part(name + "/text")).setText(prize + unit);
  };
  showLine("chips", groupDigits(gift.chips), " CHIP");
  showLine("turns", gift.wheelTurns, " VÒNG QUAY");
  showLine("card", gift.card, "");

  PanelGift.part("border").show(!gift.borderId.isEmpty());
  // The picture's address is built from the id, so nothing is loaded without one.
  if (!gift.borderId.isEmpty()) {
    API::Instance().Load_Spr(API::DOMAIN() + kBorderFolder + gift.borderId + ".png", PanelGift.part("borderPicture"));
  }
  PanelGift.show();
}

// More hammers

void EvenDapHeo::getHammers(Pig pig) {
  if (pig == Pig::Iron) return XemQuangCao();
  // The last smash may have left the pig hidden, so it is put back before the shop opens.
  if (PanelDap.shows(pig)) PanelDap.showPig();
  ClosePanelGift();
  PanelShop.open(pig, offerOf(pig));
}

// The reply goes to the video offer, which passes its key to claimIronHammer(); the hammer is
// counted only when that request is answered.
void EvenDapHeo::XemQuangCao() { API::Instance().RequestAdsFreeHammer({&video, &VideoOffer::play}); }

void EvenDapHeo::claimIronHammer(const QString& adsKey) {
  API::Instance().RequestGetHammerIron(adsKey, {this, &EvenDapHeo::onIronHammer});
}

void EvenDapHeo::onIronHammer(const QString& text) {
  const WebReply reply(text);
  const auto hammers = hammersIn(reply, Pig::Iron);
  // The count must be readable and the reply accepted; either one alone changes nothing.
  if (!hammers || !reply.accepted()) return AlertController::api().showAlert(reply.failureText());
  CapNhatBuaSauKhiMua(Pig::Iron, *hammers);
}

void EvenDapHeo::CapNhatBuaSauKhiMua(Pig pig, int hammers) {
  setHammers(pig, hammers);
  if (!PanelDap.shows(pig)) return;
  // Sets the count and the whole pig first, as DapTiep() does neither the counting nor any check
  // of it.
  PanelDap.standBy(hammers);
  // While the shop is open the player may still be buying, so the next swing waits for a tap;
  // after a video it starts at once.
  if (!PanelShop.isOpen() && hammers > 0) PanelDap.DapTiep();
}

}  // namespace veska
