// The tournament, hosted on the home screen while the tournaments are switched on.
#include "app/home/HomeSection.h"
#include "app/home/HomeSections.h"
#include "core/net/CommandKey.h"
#include "events/tournament/TournamentEvent.h"

namespace veska {
namespace {

class TournamentSection : public HomeSection {
 public:
  TournamentSection(Node root, HomeControllerV2& home) : HomeSection(root, home) {
    bind("menu/tournament", [this] { tournament.onTournamentButton(); });
    // Listening starts before initTournament(), so a packet that arrives from then on already
    // finds its handler.
    listen(Tag::GameController, &TournamentSection::OnSFSResponse);
    tournament.initTournament();
    // The button and its clock are parts of the menu popup, so they can be placed only once that
    // popup has been made.
    home.view().whenMenuMade(
        [this](const Popup& menu) { tournament.placeButton(menu.part("tournament"), menu.part("tournamentClock")); });
  }

 private:
  // Hands each tournament packet to the one TournamentEvent by its command. The first match
  // returns, and a packet with another command is ignored. A join reply is unpacked here into its
  // two integer arrays, while the status, waiting room and leaderboard handlers get the whole
  // packet.
  void OnSFSResponse(const GamePacket& packet) {
    if (packet.cmd == CommandKey::GET_EVENT_STATUS) return tournament.responseEventStatus(packet);
    if (packet.cmd == CommandKey::JOIN_EVENT_REQUEST) {
      return tournament.showEvent(packet.GetIntArray("event1"), packet.GetIntArray("event2"));
    }
    if (packet.cmd == CommandKey::JOIN_GAME_EVENT) return tournament.showEventWaitingRoom(packet);
    if (packet.cmd == CommandKey::LEADERBOARD) return tournament.onLeaderBoardResponse(packet);
    if (packet.cmd == CommandKey::EXIT_GAME_EVENT) return tournament.closeEventWaitingRoom();
  }

  TournamentEvent& tournament = spawn<TournamentEvent>(popups);
};

}  // namespace

void attachTournamentSection(HomeControllerV2& home) { attachTo<TournamentSection>(home.root, home); }

}  // namespace veska
