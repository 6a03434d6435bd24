#include "minigames/wheels/PrizeWheel.h"

#include "core/text/Utilities.h"

namespace veska {
namespace {

constexpr Seconds kFirstBlink = 0.1;
constexpr Seconds kSlowingTime = 3;
constexpr Seconds kAfterglow = 1;
constexpr int kTurn = 360;
// A tenth of a degree moves the rim by half a pixel: a slow turn is drawn again only once it has turned more.
constexpr double kLeastSeenTurn = 0.1;
// Past this much a frame the prizes are a blur, and more than this many drawings a second show nothing more.
constexpr double kBlurringTurn = 20;
constexpr Seconds kBlurredFrame = 1.0 / 30;

QVariantMap faceOf(const WheelPrize& prize) {
  const auto face = [](const QString& icon, const QString& text) {
    return QVariantMap{{"icon", icon}, {"text", text}};
  };
  const QString thousands = Utilities::GetStringMoneyByLongBigSmall(prize.amount);
  switch (prize.kind) {
    case wheels::Chip: return face("Icon/chip", thousands);
    case wheels::Gold: return face("Icon/gold", thousands);
    case wheels::Gem: return face("Icon/gem", QString::number(prize.amount));
    case wheels::Card: return face("💳", thousands);
  }
  return {};
}

}  // namespace

PrizeWheel::PrizeWheel(Node root, std::span<const WheelPrize> prizes) : Component(root) {
  QVariantList faces;
  for (const WheelPrize& prize : prizes) faces << faceOf(prize);
  root.set("prizes", faces);
}

Tween PrizeWheel::turnTo(int target, Seconds duration, Ease ease) {
  animate(disc).stop();
  const double from = angle - kTurn * std::floor(angle / kTurn);
  return animate(disc)
      .value(from, target, duration,
             [this, target](double now) {
               angle = now;
               showTurn(target);
             })
      .ease(ease);
}

void PrizeWheel::showTurn(int target) {
  const double turned = std::abs(angle - disc.rotation());
  const bool blurred = turned > kBlurringTurn && Clock::now() - shownAt < kBlurredFrame - kRoundingSlack;
  if (angle != target && (turned < kLeastSeenTurn || blurred)) return;
  disc.setRotation(angle);
  shownAt = Clock::now();
}

void PrizeWheel::spinTo(int angle, Seconds duration, Ease ease, Callback<> stopped) {
  root.set("lights", "ShowWheeling");
  turnTo(angle, duration, ease).then([this, stopped] {
    stopped();
    root.set("lights", "ShowWheelComplete");
  });
}

Task PrizeWheel::blinkFor(Seconds remaining) {
  for (Seconds interval = kFirstBlink; remaining > -kAfterglow; remaining -= interval) {
    root.set("isLight", isLight);
    isLight = !isLight;
    if (remaining < kSlowingTime) interval *= 2;
    co_await seconds(interval);
  }
}

}  // namespace veska
