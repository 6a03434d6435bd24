// The games that the web service runs, and its events.
#include "core/web/API.h"

namespace veska {

void API::RequestGetBarGameData(onCallBackString done) { BaseCallService("/bargame/data", {}, done); }

// All the bets of one run travel in a single string, which is sent as the caller composed it.
void API::RequestRunBarGame(const QString& betItems, onCallBackString done) {
  BaseCallService("/bargame/go", {{"bet_items", betItems}}, done);
}

void API::RequestBarTaiXiu(int bet, int point, onCallBackString done) {
  BaseCallService("/bargame/lucky", {{"bet", bet}, {"point", point}}, done);
}

// The amount is counted in the currency given up: gems here, points in RequestPointToGem. Neither
// sends a rate or an expected result.
void API::RequestGemToPoint(int gem, onCallBackString done) {
  BaseCallService("/bargame/gemtopoint", {{"gem", gem}}, done);
}

void API::RequestPointToGem(int barPoint, onCallBackString done) {
  BaseCallService("/bargame/pointtogem", {{"bar_point", barPoint}}, done);
}

void API::RequestToInitPig(onCallBackString done) { BaseCallService("/event/pigdata", {}, done); }

// The fixed "version" is part of the request, as it is in UseGiftCode, and not something the
// caller chooses.
void API::RequestDapHeo(int pigId, onCallBackString done) {
  BaseCallService("/event/pighammer", {{"id_heo", pigId}, {"version", 2}}, done);
}

// First of two steps: this asks for a video, and RequestGetHammerIron then claims the hammer with
// a key. The reply can carry that key, so API.cpp keeps it out of the log.
void API::RequestAdsFreeHammer(onCallBackString done) { BaseCallService("/event/requestadshammer", {}, done); }

void API::RequestGetHammerIron(const QString& adsKey, onCallBackString done) {
  BaseCallService("/event/rewardhammer", {{"adsk", adsKey}}, done);
}

void API::RequestLuckyWheelData(onCallBackString done) { BaseCallService("/event/data/freewheel", {}, done); }

void API::RequestAdsFreeWheel(onCallBackString done) { BaseCallService("/event/requestadsfreewheel", {}, done); }

// The second step after RequestAdsFreeWheel. It has the form of RequestGetHammerIron, but the
// paths differ, so each key belongs with its own pair.
void API::RequestStartWheel(const QString& adsKey, onCallBackString done) {
  BaseCallService("/event/freewheelads", {{"adsk", adsKey}}, done);
}

void API::RequestCardWheelData(onCallBackString done) { BaseCallService("/event/data/cardwheel", {}, done); }

// Unlike the free wheel, this one needs no video key; the type alone says which spin is meant.
void API::RequestStartCardWheel(const QString& type, onCallBackString done) {
  BaseCallService("/event/cardwheel", {{"type", type}}, done);
}

void API::RequestInitSlot(onCallBackString done) { BaseCallService("/event/pokerinit", {}, done); }

void API::RequestSpinSlot(int betMoney, onCallBackString done) {
  BaseCallService("/event/poker", {{"bet_money", betMoney}}, done);
}

void API::RequestLacQue(onCallBackString done) { BaseCallService("/event/fortunetelling", {}, done); }

void API::RequestGet_New(onCallBackString done) { BaseCallService("/event/noticeimagesv2", {}, done); }

// The closing slash is part of this path, unlike most others here.
void API::RequestEvent(onCallBackString done) { BaseCallService("/game/events/", {}, done); }

void API::RequestTimeEventRemain(onCallBackString done) { BaseCallService("/eventtop/TimeEventRemain", {}, done); }

void API::RequestArenaData(onCallBackString done) { BaseCallService("/arena/data", {}, done); }

void API::RequestArenaRegister(onCallBackString done) { BaseCallService("/arena/regis", {}, done); }

}  // namespace veska
