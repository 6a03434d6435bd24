/*
 * Scales the dialog alone between 0.3 and full size, with each tween bound to the owner's
 * lifetime.
 */
#include "core/ui/PopupTweens.h"

namespace veska {
namespace {

constexpr double kShrunk = 0.3;

}  // namespace

void DoOpen(const Owner& owner, const Popup& popup) {
  popup.open();
  popup.dialog().setScale(kShrunk);
  Animator(popup.dialog(), owner.lifetime()).scaleTo(1, TIME_MOTION).ease(Ease::OutBack);
}

void DoClose(const Owner& owner, const Popup& popup, Callback<> onComplete) {
  // A close in the middle of the opening starts from full size too.
  popup.dialog().setScale(1);
  Animator(popup.dialog(), owner.lifetime()).scaleTo(kShrunk, TIME_MOTION).ease(Ease::InBack).then([=] {
    popup.hide();
    onComplete();
  });
}

}  // namespace veska
