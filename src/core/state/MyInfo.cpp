#include "core/state/MyInfo.h"

#include "core/web/Downloads.h"

namespace veska {

void MyInfo::setCHIP(Money value) {
  beforeChipChange(value);
  chip = value;
}

QString MyInfo::GetVipName() {
  MY_VIP = QString("VIP %1").arg(MY_ID_VIP);
  MY_NEXT_VIP = QString("VIP %1").arg(MY_ID_VIP + 1LL);
  return MY_VIP;
}

void MyInfo::UpdateAvatarThread(const QString& url) {
  // A picture that comes once another account has signed in is not that account's face.
  downloadPicture(url, {this, [this, account = ID](const Sprite& picture) {
                          if (picture && ID == account) sprAvatar = picture;
                        }});
}

void MyInfo::forgetChatRooms() {
  ChatRoom.reset();
  BangChatRoom.reset();
  BangChatRoomName.clear();
}

void MyInfo::setTournamentCountDownToActive(Seconds left) {
  if (!isInitTournament) tournamentOpensAt = Clock::realNow() + left;
}

void MyInfo::setTournamenToClose(Seconds left) {
  if (!std::exchange(isInitTournament, true)) tournamentClosesAt = Clock::realNow() + left;
}

}  // namespace veska
