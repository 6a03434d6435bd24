/*
 * Draws the chips on the bet places and moves them. Own and crowd chips lie in one pile per place,
 * while won chips have a node of their own. The player's chips are also listed in ownChips, so
 * they can be removed alone; clearing the whole table first stops the routines that add chips.
 */
#include "minigames/common/DiceTable.h"

#include "core/text/Utilities.h"
#include "engine/Random.h"
#include "minigames/common/TaiXiuBetChipManager.h"

namespace veska {
namespace {

using namespace TaiXiuBetChipManager;

constexpr Seconds kThrowTime = 0.2;
constexpr double kThrownScale = 0.7;
constexpr double kStackShift = 0.1 * kWorldUnit;  // the player's stack to the right, the crowd's to the left

constexpr Seconds kOthersDelay = 0.01;
constexpr Seconds kOthersFlight = 0.7;
constexpr Seconds kOthersLongestGap = 0.3;

constexpr Seconds kWinFlight = 0.6;
constexpr Seconds kWinGap = 0.1;
constexpr Seconds kWinLinger = 1.5;

// How high the n-th chip of a stack lies. A full stack takes further chips just below its top.
double stackLift(int chips) {
  constexpr int kFullStack = 16;
  constexpr double kThickness = 3;
  // Chips 1 to 16 lie at 3 to 48, and each later one at 45.
  return kThickness * (chips <= kFullStack ? chips : kFullStack - 1);
}

void destroyChildren(const Node& parent) {
  for (const Node& child : parent.children()) child.destroy();
}

}  // namespace

DiceTable::DiceTable(Node root, const std::vector<int>& types, Callback<int> onPlaceTapped) : Component(root) {
  for (const int type : types) {
    const Button button = part(QString("place%1").arg(type));
    button.onClick([onPlaceTapped, type] { onPlaceTapped(type); });
    places[type] = {.type = type, .button = button};
  }
}

Node DiceTable::pileOf(Place& place) {
  // The pile is made on the place's first use. It hangs under piles and not under the button,
  // hence the world position.
  if (!place.pile) {
    place.pile = piles.create("minigames/common/ChipPile.qml");
    place.pile.setName(QString("pile%1").arg(place.type));
    place.pile.setWorldPosition(place.button.part("spot").worldPosition());
  }
  return place.pile;
}

void DiceTable::throwOwnChip(int type, Money stake, const Node& from) {
  Place& place = places[type];
  setOwnStake(place, addMoney(place.ownStake, stake));
  ownChips.push_back(throwChip(pileOf(place).part("chips"), stake, from, false));
}

void DiceTable::throwCrowdChip(int type, Money stake, const Node& from) {
  throwChip(pileOf(places[type]).part("chips"), stake, from, true);
}

Node DiceTable::throwChip(const Node& pile, Money stake, const Node& from, bool isBot) {
  const Node chip =
      CreateBetChip(pile, TXUtil::ConvertBetMoneyToSpriteIndex(stake), TXUtil::ConvertMoneyToShortText(stake), isBot);
  chip.setWorldPosition(from.worldPosition());
  // Own and crowd chips are counted apart, as each kind has its own stack.
  const Point top(isBot ? -kStackShift : kStackShift, stackLift(countBetMoney(pile, isBot)));
  animate(chip).moveTo(top, kThrowTime).then([chip] { chip.setScale(kThrownScale); });
  return chip;
}

void DiceTable::AnimatePlayerReBetMoney(int type, Money stake) {
  const Node pile = pileOf(places[type]).part("chips");
  // Listed as the player's own, so these chips go when the own stakes are removed.
  for (const int index : TXUtil::splitIntoChips(stake)) ownChips.push_back(createDenomination(pile, index));
}

void DiceTable::AnimateAllPlayerBetMoreMoney(int type, Money differenceMoney) {
  if (differenceMoney > 0) start(bringOthersChips(pileOf(places[type]).part("chips"), differenceMoney));
}

// The arguments are taken by value, because the routine goes on after its caller has returned.
Task DiceTable::bringOthersChips(Node pile, Money amount) {
  co_await seconds(kOthersDelay);
  const auto counts = TXUtil::ConvertMoneyToNumOfAllChipTypes(amount);
  for (int index = std::ssize(counts) - 1; index >= 0; --index) {
    for (Money made = 0; made < counts[index]; ++made) {
      const Node chip = createDenomination(pile, index);
      chip.setWorldPosition(Random::pick(OtherPlayerPlaces).worldPosition());
      // The height counts all chips in the pile, whoever laid them.
      animate(chip).moveTo({0, stackLift(static_cast<int>(pile.children().size()))}, kOthersFlight);
      co_await seconds(Random::between(0, kOthersLongestGap));
    }
    // This second pause follows every denomination, even one that brought no chips.
    co_await seconds(Random::between(0, kOthersLongestGap));
  }
}

TaskHandle DiceTable::AnimatePlayerGetMoney(int type, Money money, const Node& target) {
  // The flight starts from the button, so a place without a pile needs none made for it.
  return start(collectWin(places[type].button.worldPosition(), money, target));
}

Task DiceTable::collectWin(Point from, Money money, Node target) {
  for (const int index : TXUtil::splitIntoChips(money)) {
    const Node chip = createDenomination(wonChips, index);
    chip.setWorldPosition(from);
    animate(chip).flyTo(target.worldPosition(), kWinFlight);
    co_await seconds(kWinGap);
  }
  // Lets the last chip land before all are cleared. With three chips the last starts at 0.2 s and
  // lands at 0.8 s, and the clearing comes at 1.8 s.
  co_await seconds(kWinLinger);
  destroyChildren(wonChips);
}

void DiceTable::highlight(const std::vector<int>& types) const {
  // Places that are not listed are put out, so an empty list clears every highlight.
  for (const auto& [type, place] : places) place.button.part("highlight").show(std::ranges::count(types, type) > 0);
}

void DiceTable::setOwnStake(Place& place, Money stake) {
  place.ownStake = stake;
  // Clearing a place that was never used must not create a pile for it.
  if (stake == 0 && !place.pile) return;
  Label(pileOf(place).part("stake")).setText(stake > 0 ? Utilities::GetStringMoneyByLongBigSmall(stake) : QString());
}

void DiceTable::removeOwnStakes() {
  // The list is emptied as its chips are destroyed, so no later call meets them again.
  for (const Node& chip : std::exchange(ownChips, {})) chip.destroy();
  for (auto& [type, place] : places) setOwnStake(place, 0);
}

void DiceTable::RemoveChipsInButtons() {
  // Comes first, as a routine still under way would lay new chips on the cleared table.
  stopTasks();
  removeOwnStakes();
  destroyChildren(wonChips);
  for (const auto& [type, place] : places) {
    // The pile itself stays for the next round; only its chips go.
    if (place.pile) destroyChildren(place.pile.part("chips"));
  }
}

}  // namespace veska
