#include "standin/Features.h"

#include "standin/estate/Estates.h"
#include "standin/estate/ItemShop.h"
#include "standin/estate/Marriages.h"
#include "standin/estate/Raids.h"
#include "standin/estate/Wardrobe.h"
#include "standin/events/EventNews.h"
#include "standin/events/EventPosters.h"
#include "standin/events/EventRoom.h"
#include "standin/events/Guessing.h"
#include "standin/events/Tournaments.h"
#include "standin/files/ItemBundle.h"
#include "standin/files/Pictures.h"
#include "standin/login/Belongings.h"
#include "standin/login/SignIn.h"
#include "standin/login/StartUp.h"
#include "standin/lottery/FortuneSticks.h"
#include "standin/lottery/LotteryHall.h"
#include "standin/minigames/BauCuaRoom.h"
#include "standin/minigames/TaiXiuRoom.h"
#include "standin/minigames/horses/HorseRacing.h"
#include "standin/minigames/piggy/PiggyBanks.h"
#include "standin/minigames/slot/PokerSlot.h"
#include "standin/minigames/taixiumini/TaiXiuMini.h"
#include "standin/minigames/wheels/Wheels.h"
#include "standin/minigames/xeng/FruitMachine.h"
#include "standin/money/ChipRewards.h"
#include "standin/money/GoodsShop.h"
#include "standin/money/Loans.h"
#include "standin/money/MoneyExchange.h"
#include "standin/money/SafeBox.h"
#include "standin/rooms/bacay/BaiCaoTable.h"
#include "standin/rooms/common/Lobby.h"
#include "standin/rooms/maubinh/MBTable.h"
#include "standin/rooms/phom/PhomTable.h"
#include "standin/rooms/tlmn/TLMNTable.h"
#include "standin/rooms/xito/LiengTable.h"
#include "standin/rooms/xito/XTTable.h"
#include "standin/session/Session.h"
#include "standin/shop/TopUpShop.h"
#include "standin/social/Friends.h"
#include "standin/social/Inboxes.h"
#include "standin/social/Levels.h"
#include "standin/social/Missions.h"
#include "standin/social/PlayerInfo.h"
#include "standin/social/Posts.h"
#include "standin/social/Profiles.h"
#include "standin/social/Rankings.h"
#include "standin/social/WorldChat.h"
#include "standin/social/clan/ClanWars.h"
#include "standin/social/clan/Clans.h"

namespace veska::standin {

// A new feature needs its include and a line here, or it is made only once something else asks for
// it. Two constructors that ask for each other would recurse without end, because a feature enters
// the server's map only after its constructor has returned.
void addFeatures(StandIn& server) {
  server.feature<StartUp>();
  server.feature<SignIn>();
  server.feature<Belongings>();
  server.feature<Pictures>();
  server.feature<ItemBundle>();
  server.feature<Estates>();
  server.feature<Raids>();
  server.feature<Wardrobe>();
  server.feature<ItemShop>();
  server.feature<Marriages>();
  server.feature<ChipRewards>();
  server.feature<GoodsShop>();
  server.feature<Loans>();
  server.feature<MoneyExchange>();
  server.feature<SafeBox>();
  server.feature<Session>();
  server.feature<WorldChat>();
  server.feature<Friends>();
  server.feature<Clans>();
  server.feature<ClanWars>();
  server.feature<PlayerInfo>();
  server.feature<Posts>();
  server.feature<Levels>();
  server.feature<Profiles>();
  server.feature<Inboxes>();
  server.feature<Rankings>();
  server.feature<Missions>();
  server.feature<TaiXiuMini>();
  server.feature<HorseRacing>();
  server.feature<TaiXiuRoom>();
  server.feature<BauCuaRoom>();
  server.feature<TopUpShop>();
  server.feature<LotteryHall>();
  server.feature<FortuneSticks>();
  server.feature<PokerSlot>();
  server.feature<FruitMachine>();
  server.feature<Wheels>();
  server.feature<PiggyBanks>();
  server.feature<EventPosters>();
  server.feature<Guessing>();
  server.feature<Tournaments>();
  server.feature<EventRoom>();
  server.feature<EventNews>();
  // The card tables are not features themselves. They are added to the lobby by game id, so the
  // lobby has to be made first.
  Lobby& lobby = server.feature<Lobby>();
  lobby.addGame<PhomTable>(PhomTable::kGameId);
  lobby.addGame<BaiCaoTable>(BaiCaoTable::kGameId);
  lobby.addGame<MBTable>(MBTable::kGameId, MBTable::kBetsRequired);
  lobby.addGame<TLMNTable>(TLMNTable::kRankedGameId);
  // The same table class serves two games: this second id comes with a bet requirement of its own,
  // while the ranked game above takes the default.
  lobby.addGame<TLMNTable>(TLMNTable::kCountingGameId, TLMNTable::kCountingBetsRequired);
  lobby.addGame<XTTable>(XTTable::kGameId);
  lobby.addGame<LiengTable>(LiengTable::kGameId);
}

}  // namespace veska::standin
