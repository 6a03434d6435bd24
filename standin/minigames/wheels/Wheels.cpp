/*
 * Runs three prize wheels: the card wheel and the free wheel over web calls, the special wheel
 * over zone commands. A spin is paid for first, with gold, chips, a bought turn, a daily free turn
 * or a video key; then drawSlot() picks a slot and award() credits the prize. The web wheels share
 * spinOnWeb(), while the special wheel also keeps a luck figure that raises the odds of a card.
 * Daily counts, luck and balances live in the account; the feature itself holds the video keys and
 * the ids of the two packs of turns.
 */
#include "standin/minigames/wheels/Wheels.h"

#include <QPainter>

#include "core/text/Utilities.h"
#include "standin/frame/Painter.h"
#include "standin/money/Ledger.h"
#include "standin/shop/Payments.h"

namespace veska::standin {
namespace {

using enum WheelPrize::Kind;

// The order matters in three places: the slot list sent to the client, the painted picture and the
// index of a drawn slot all come from this array, so a change here moves them together.
constexpr auto kCardPrizes = std::to_array<WheelPrize>({{Chip, 50'000},
                                                        {Card, 10'000},
                                                        {Chip, 100'000},
                                                        {Chip, 20'000},
                                                        {Card, 50'000},
                                                        {Chip, 200'000},
                                                        {Chip, 10'000},
                                                        {Card, 20'000},
                                                        {Chip, 500'000},
                                                        {Chip, 30'000}});
constexpr auto kCardWheelPicture = "/files/wheel/cardwheel.png";
constexpr int kFreeCardTurnsADay = 1;
constexpr int kVideoSpinsADay = 20;
constexpr Money kDongPerTurn = 10'000;
// Each spin of the special wheel that wins no card makes the next one luckier.
constexpr int kLuckStep = 5;
constexpr int kMostLuck = 100;

// The enumerator's value is the index, here and in weightOf(), so both arrays have to follow the
// order in which WheelPrize::Kind declares its kinds.
QString nameOf(WheelPrize::Kind kind) { return std::array{"chip", "gold", "gem", "card"}[static_cast<int>(kind)]; }

// Dear prizes are rare.
double weightOf(const WheelPrize& prize, int luckPercent) {
  // A weight is 100 divided by the prize's worth in chips. On the card wheel the 10,000 chip slot
  // weighs 0.01 out of about 0.0222, or 45 percent, while a 10,000 card counts as 1,000,000 chips
  // and weighs 0.0001. Luck touches cards alone: at 100 percent their weight doubles. A prize of
  // amount 0 would divide by zero.
  const Money worthInChips = prize.amount * std::array{1, 5, 5'000, 100}[static_cast<int>(prize.kind)];
  return (prize.kind == Card ? 100.0 + luckPercent : 100.0) / static_cast<double>(worthInChips);
}

void refuseSpin(WebCall& call, const QString& reason) { call.reply({{"code", -1}, {"message", reason}}); }

int luckOf(Account& account) { return account.section("specialWheel").value("luck", 0); }

// Adding 0 turns reads the balance without changing it. The values are taken at the moment of the
// call, so a spin has to store its new luck and turns before it asks for them.
ParamObject specialTerms(Account& account) {
  return ParamObject().Put("w", addWheelTurns(account, 0)).Put("wcr", Wheels::kChipsPerSpin).Put("lp", luckOf(account));
}

// The slots run clockwise from the top.
QImage paintCardWheel() {
  constexpr int kRadius = 310, kSlot = 360 / kCardPrizes.size(), kSixteenths = 16;
  QImage image(2 * kRadius, 2 * kRadius, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  QFont font("Inter", -1, QFont::ExtraBold);
  font.setPixelSize(42);
  painter.setFont(font);
  painter.translate(kRadius, kRadius);
  // The pie below is drawn centred on the top, from 72 to 108 degrees. Half a slot of rotation, 18
  // degrees, makes the first slot begin at the top instead of straddling it.
  painter.rotate(kSlot / 2.0);
  bool odd = false;
  for (const WheelPrize& prize : kCardPrizes) {
    painter.setPen(QPen(QColor("#ffd766"), 3));
    // The flag flips on chip slots alone, so two chip slots with a card between them still get
    // different colours.
    painter.setBrush(QColor(prize.kind == Card ? "#c41e30" : (odd = !odd) ? "#14805a" : "#1f5fae"));
    // Qt measures pie angles in sixteenths of a degree, counter-clockwise from three o'clock.
    painter.drawPie(-kRadius, -kRadius, 2 * kRadius, 2 * kRadius, (90 - kSlot / 2) * kSixteenths, kSlot * kSixteenths);
    painter.setPen(Qt::white);
    painter.drawText(QRect(-90, -280, 180, 56), Qt::AlignCenter, Utilities::GetStringMoneyByLongBigSmall(prize.amount));
    painter.drawImage(QRect(-44, -220, 88, 88), paintIcon(prize.kind == Card ? "💳" : "💰"));
    painter.rotate(kSlot);
  }
  // The painter has to let go of the image before the image is returned.
  painter.end();
  return image;
}

}  // namespace

// A card adds nothing to a balance: the letter is the whole prize, and its number is drawn at
// random.
void sendPhoneCard(StandIn& server, Account& winner, Money value) {
  const QString text = QString("Bạn đã trúng thẻ cào %1 %2 Đ. Mã thẻ thử nghiệm: %3")
                           .arg(kPrizeCarrier, Utilities::groupDigits(value))
                           .arg(server.chance.range(100'000'000, 1'000'000'000));
  postLetter(server, winner, {.from = "Veska", .title = "Trúng thưởng thẻ cào", .text = text});
}

Wheels::Wheels(StandIn& server) : Feature(server) {
  web.api("/event/data/cardwheel", {this, &Wheels::describeCardWheel});
  web.api("/event/cardwheel", {this, &Wheels::spinCardWheel});
  web.page(kCardWheelPicture, {this, [](WebCall& call) { call.replyPicture(paintCardWheel()); }});
  web.api("/event/requestadsfreewheel", {this, [this](WebCall& call) { videoKeys.offer(call); }});
  web.api("/event/freewheelads", {this, &Wheels::spinFreeWheel});
  zone.on("145", {this, &Wheels::describeSpecialWheel});
  zone.on("146", {this, &Wheels::spinSpecialWheel});
  sellTurns();
}

// Lays the weights end to end and returns the slot in which a random point falls. With weights
// 0.002 and 0.0001 the bounds are 0.002 and 0.0021, so a draw of 0.00205 gives slot 1. A draw
// equal to the total still lands in the last slot. A fixed slot skips the weights and is not
// checked against the number of prizes.
int Wheels::drawSlot(std::span<const WheelPrize> prizes, int luckPercent) {
  if (const auto fixed = server.controls.takeFixed("wheelSlot")) return fixed->get<int>();
  std::vector<double> bounds;
  double total = 0;
  for (const WheelPrize& prize : prizes) bounds.push_back(total += weightOf(prize, luckPercent));
  return static_cast<int>(std::ranges::lower_bound(bounds, chance.between(0, total)) - bounds.begin());
}

void Wheels::award(Account& account, const WheelPrize& prize) {
  switch (prize.kind) {
    case Chip: account.chip += prize.amount; break;
    case Gold: account.gold += prize.amount; break;
    case Gem: account.gem += prize.amount; break;
    case Card: sendPhoneCard(server, account, prize.amount); break;
  }
}

// The card wheel and the free wheel

Json Wheels::spinOnWeb(Account& account, std::span<const WheelPrize> prizes) {
  const int slot = drawSlot(prizes);
  const WheelPrize& prize = prizes[slot];
  award(account, prize);
  // The index counts from 1 here, whereas the special wheel sends its slot from 0. The balances
  // are read after award(), so they already include the prize.
  return {{"rewards", {{"type", nameOf(prize.kind)}, {"value", prize.amount}}},
          {"index", slot + 1},
          {"items", account.balances()}};
}

int Wheels::freeCardTurns(Account& account) const {
  return kFreeCardTurnsADay - countToday(server, account.section("cardWheel"));
}

void Wheels::describeCardWheel(WebCall& call) {
  Json slotList = Json::array();
  for (const WheelPrize& prize : kCardPrizes)
    slotList.push_back({{"type", nameOf(prize.kind)}, {"value", prize.amount}});
  call.reply({{"data", slotList},
              {"gold", QString::number(kGoldPerTurn)},
              {"turn", freeCardTurns(call.account())},
              {"wheel_image", kCardWheelPicture}});
}

// Any type other than "gold" asks for the free turn. Spins for gold are not counted, so they leave
// the daily turn untouched. Payment comes before spinOnWeb() so that the balances in the reply are
// net of it, and the turns left are added to a refusal as well as to a win.
void Wheels::spinCardWheel(WebCall& call) {
  Account& account = call.account();
  const bool forGold = call.text("type") == "gold";
  if (forGold ? account.gold < kGoldPerTurn : freeCardTurns(account) < 1) {
    refuseSpin(call, forGold ? "Bạn không đủ Gold để quay." : "Bạn đã hết lượt quay miễn phí.");
  } else {
    if (forGold) account.gold -= kGoldPerTurn;
    if (!forGold) addToToday(server, account.section("cardWheel"));
    call.reply(spinOnWeb(account, kCardPrizes));
  }
  (*call.json)["turn"] = freeCardTurns(account);
}

void Wheels::spinFreeWheel(WebCall& call) {
  Json& spins = call.account().section("freeWheel");
  if (!videoKeys.spend(call)) return refuseSpin(call, "Lượt xem không hợp lệ");
  if (countToday(server, spins) >= kVideoSpinsADay) return refuseSpin(call, "Hôm nay bạn đã quay hết lượt miễn phí.");
  // Counted only after both the key and the daily limit have been accepted, so a refused call does
  // not use up one of the day's spins.
  addToToday(server, spins);
  call.reply(spinOnWeb(call.account(), wheels::kFreePrizes));
}

// The special wheel

void Wheels::sellTurns() {
  Payments& payments = server.feature<Payments>();
  const auto sellPack = [&](int turns) {
    // The number of turns is captured by value because the grant runs at a later sale, long after
    // sellPack() has returned.
    const auto grant = [turns](Sale& sale) {
      sale.reply.update({{"wheel", turns}, {"current_wheel", addWheelTurns(sale.account, turns)}});
    };
    return payments.sellInStore("/payment/wheel", QString("wheel_%1").arg(turns), turns * kDongPerTurn, {this, grant});
  };
  packOne = sellPack(1);
  packFive = sellPack(5);
  payments.sellByCard("/payment/wheelcard", {this, [](Sale& sale) {
                                               // Whole turns only: a card of 20,000 gives 2, and a
                                               // remainder below 10,000 is dropped. The reply item
                                               // is the new total of turns, not the number just
                                               // bought.
                                               sale.items["wheel"] = addWheelTurns(
                                                   sale.account, static_cast<int>(sale.price / kDongPerTurn));
                                             }});
}

void Wheels::describeSpecialWheel(Command& command) {
  command.reply(specialTerms(command.account())
                    .Put("wp1", ParamObject().Put("pid", packOne))
                    .Put("wp5", ParamObject().Put("pid", packFive)));
}

void Wheels::spinSpecialWheel(Command& command) {
  Account& account = command.account();
  const bool withTurn = command.params.GetInt("wt") == wheels::kPayWithTurn;
  // For chips the test is also the payment, since spend() takes them when it succeeds. A turn is
  // only looked at here and is taken after the refusal.
  if (withTurn ? addWheelTurns(account, 0) < 1 : !account.spend(kChipsPerSpin)) {
    return command.reply(ParamObject().Put("we", 1).Put("chip", account.chip));
  }
  if (withTurn) addWheelTurns(account, -1);

  const int slot = drawSlot(wheels::kSpecialPrizes, luckOf(account));
  const WheelPrize& prize = wheels::kSpecialPrizes.at(slot);
  // A card resets luck to 0 and anything else adds 5, so 20 spins in a row without a card reach
  // the limit of 100. The draw above used the old luck; the reply carries the new one.
  const int luck = prize.kind == Card ? 0 : std::min(luckOf(account) + kLuckStep, kMostLuck);
  account.section("specialWheel")["luck"] = luck;

  // "gem" is the balance before the prize: the client adds "grw" to it when the wheel stops.
  ParamObject reply = specialTerms(account).Put("wi", slot).Put("chip", account.chip).Put("gem", account.gem);
  const int amount = static_cast<int>(prize.amount);
  if (prize.kind == Card) {
    reply.Put("rt", wheels::kGemPrize + 1).Put("tc", QString(kPrizeCarrier)).Put("ca", amount);
  } else {
    // Whatever is not a card is announced as gems, so kSpecialPrizes may hold no other kinds.
    reply.Put("rt", wheels::kGemPrize).Put("grw", amount);
  }
  // Has to follow the building of the reply, or the client would add the gems a second time.
  award(account, prize);
  command.reply(reply);
}

}  // namespace veska::standin
