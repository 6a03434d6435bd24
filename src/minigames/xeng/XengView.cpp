/*
 * Shows the state of the machine by setting properties on the scene's nodes: hints, ratios, bets,
 * lit lamps and glowing places. It decides nothing about the game; the callers pass in what to
 * show, and symbols count from 1 while the places count from 0.
 */
#include "minigames/xeng/XengView.h"

namespace veska {
namespace {

// The delays of the run's sounds in XengController are timed to this.
constexpr Seconds kTurnTime = 5;

}  // namespace

XengView::XengView(Node root) : Component(root) {
  for (std::size_t index = 0; index < lamps.size(); ++index) {
    lamps[index].set("symbol", xeng::kLamps.at(index).symbol);
    // Only a small lamp carries a note, its ratio after an x; the others get an empty text.
    lamps[index].set("note", xeng::kLamps[index].small ? 'x' + QString::number(xeng::kSmallRatio) : QString());
  }
}

void XengView::Hint(Hints hints) {
  // Each property is set on every call, so a new hint fully replaces the one before.
  root.set("dimmed", hints != Hints::None);
  root.set("hintsBet", hints == Hints::BetOrGo);
  root.set("hintsGo", hints == Hints::BetOrGo || hints == Hints::CollectOrDouble);
  root.set("hintsDouble", hints == Hints::CollectOrDouble);
}

void XengView::showRatios(const JSONNode& symbols) {
  for (int index = 0; index < xeng::kSymbols; ++index) {
    const JSONNode ratio = symbols[xeng::kSymbolKeys[index]]["value"];
    // A symbol without a ratio in the reply keeps the text it had.
    if (ratio.exists()) Label(places.at(index).part("ratio")).setText(ratio.text());
  }
}

void XengView::showBets(const xeng::Bets& bets) {
  for (int index = 0; index < xeng::kSymbols; ++index) Label(places.at(index).part("bet")).setNumber(bets[index]);
}

Tween XengView::turnPointerTo(int lamp) {
  return animate(barRotate).rotateTo(xeng::pointerEndAngle(lamp), kTurnTime).ease(Ease::InOutExpo).onStep([this] {
    // The lit lamp is worked out from the pointer's present angle at each step, so the light keeps
    // pace with the easing. Lamps lit by lightLamp go dark again with the next turn.
    const auto under = xeng::lampUnder(barRotate.rotation());
    for (int index = 0; index < std::ssize(lamps); ++index) lamps[index].set("lit", index == under);
  });
}

void XengView::ShowEffectGlowXengWin(int symbol) {
  if (symbol >= 1 && symbol <= xeng::kSymbols) betPlace(symbol).set("glowing", true);
}

void XengView::HideEffectWin() {
  for (const Node& place : places) place.set("glowing", false);
}

}  // namespace veska
