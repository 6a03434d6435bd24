// The lottery and the fortune sticks on the home screen.
#include "app/home/HomeSection.h"
#include "app/home/HomeSections.h"

namespace veska {
namespace {

class LotterySection : public HomeSection {
 public:
  LotterySection(Node root, HomeControllerV2& home) : HomeSection(root, home) {
    bindNotOpenYet("lottery");
    bindNotOpenYet("menu/fortune");
  }
};

}  // namespace

void attachLotterySection(HomeControllerV2& home) { attachTo<LotterySection>(home.root, home); }

}  // namespace veska
