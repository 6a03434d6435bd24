// Any seat record or room list reads into sound values or into nothing.
#include <cstdlib>

#include "app/lobby/RoomInfo.h"
#include "rooms/common/BaseUserInfo.h"

namespace {

using namespace veska;

void readSeat(const QString& record) {
  const auto seat = BaseUserInfo::parse(record);
  if (seat && seat->Name.contains('#')) std::abort();
}

void readRooms(const QString& list) {
  const std::vector<RoomInfo> rooms = RoomInfo::parseList(list);
  if (std::ssize(rooms) > list.count('$') + 1) std::abort();
  for (std::size_t index = 1; index < rooms.size(); ++index) {
    if (rooms[index - 1].playerNumber < rooms[index].playerNumber) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  readSeat(input);
  readRooms(input);
  // Chance seldom finds the number of fields, so the input also stands in for the name and for the bet.
  readSeat("12#u12#" + input + "#5000000#avatar_1.png#0#3#-1##");
  readRooms("7#" + input + "#200000#2#0#host#1$8#100000#200000#1#1##0");
  return 0;
}
