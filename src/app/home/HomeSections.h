// The buttons and popups that each family of features adds to the home screen.
#pragma once

namespace veska {

class HomeControllerV2;

void attachMoneySection(HomeControllerV2& home);
void attachMiniGameSection(HomeControllerV2& home);
void attachLotterySection(HomeControllerV2& home);
void attachSocialSection(HomeControllerV2& home);
void attachEstateSection(HomeControllerV2& home);
void attachEventSection(HomeControllerV2& home);
void attachTournamentSection(HomeControllerV2& home);

}  // namespace veska
