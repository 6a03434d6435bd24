// The short sounds of the game, by path. It never asks for the sound switch: muting is SettingHelper's.
#pragma once

#include <QString>

#include "engine/platform/Audio.h"

namespace veska {

class SoundManager {
 public:
  // A sound that is already playing starts again.
  static void PlaySound(const QString& path, bool loop = false) { audio().play(path, loop); }
  static void StopSound(const QString& path) { audio().stop(path); }
  static bool IsPlaying(const QString& path) { return audio().isPlaying(path); }

  // Common
  static constexpr auto BUTTON_CLICK = "Sounds/Common/Click";
  static constexpr auto DAP_HEO = "Sounds/Common/ColorBomb";  // a two is beaten
  static constexpr auto ENTER_ROOM = "Sounds/Common/VaoPhong";
  static constexpr auto EXIT_ROOM = "Sounds/Common/RoiPhong";
  static constexpr auto DEAL_MANY_CARD = "Sounds/Common/ChiaBaiNhieu";
  static constexpr auto DEAL_ONE_CARD = "Sounds/Common/Chia1La";
  static constexpr auto SELECT_CARD = "Sounds/Common/ChonBai";
  static constexpr auto DANH_1_LA = "Sounds/Common/Danh1La";  // one card is played
  static constexpr auto COUNT_DOWN = "Sounds/Common/CountDown";
  static constexpr auto LOSE = "Sounds/Common/Lose";
  static constexpr auto WIN = "Sounds/Common/Win";
  static constexpr auto NUOCDA = "Sounds/Common/TiengNuocDa";  // ice water
  static constexpr auto COITAU = "Sounds/Common/CoiTau";       // a train's horn

  // Tiến lên
  static constexpr auto TL_HEO_NE = "Sounds/TienLen/HeoNe";           // "here is a two"
  static constexpr auto TL_DOI_HEO = "Sounds/TienLen/DoiHeo";         // a pair of twos
  static constexpr auto TL_3_DOI_THONG = "Sounds/TienLen/3DoiThong";  // three pairs in a row
  static constexpr auto TL_4_DOI_THONG = "Sounds/TienLen/4DoiThong";  // four pairs in a row
  static constexpr auto TL_CHET_MAY_NE = "Sounds/TienLen/ChetMayNe";  // a taunt: "got you"
  static constexpr auto TL_MAY_HA_BUOI = "Sounds/TienLen/MayHaBuoi";  // a taunt: "is that all?"
  static constexpr auto TL_NGON_VO_DAY = "Sounds/TienLen/DoDi";       // a taunt: "beat this"
  static constexpr auto TL_TU_QUY = "Sounds/TienLen/TuQuy";           // four of a kind

  // Mậu binh
  static constexpr auto MB_XepBai = "Sounds/MauBinh/XepBai";  // arranging the cards
  static constexpr auto MB_FINISH = "Sounds/MauBinh/ketthuc";
  static constexpr auto MB_SoChi = "Sounds/MauBinh/sochi";  // comparing the rows

  // Phỏm
  static constexpr auto PHOM_HA_PHOM = "Sounds/Phom/haphom";    // melds are laid down
  static constexpr auto PHOM_TAO_PHOM = "Sounds/Phom/TaoPhom";  // a meld is made

  // Fruit machine
  static constexpr auto NOBOM = "Sounds/BarXengHoaQua/LuckyShoot";  // a bomb goes off
  static constexpr auto BAR_BET0 = "Sounds/BarXengHoaQua/Bet0";
  static constexpr auto BAR_BET1 = "Sounds/BarXengHoaQua/Bet1";
  static constexpr auto BAR_BET2 = "Sounds/BarXengHoaQua/Bet2";
  static constexpr auto BAR_BET3 = "Sounds/BarXengHoaQua/Bet3";
  static constexpr auto BAR_BET4 = "Sounds/BarXengHoaQua/Bet4";
  static constexpr auto BAR_BET5 = "Sounds/BarXengHoaQua/Bet5";
  static constexpr auto BAR_BET6 = "Sounds/BarXengHoaQua/Bet6";
  static constexpr auto BAR_BET7 = "Sounds/BarXengHoaQua/Bet7";
  static constexpr auto BAR_BgXeng = "Sounds/BarXengHoaQua/BgXeng";  // its background tune
  static constexpr auto BAR_EndRun = "Sounds/BarXengHoaQua/EndRun";
  static constexpr auto BAR_HitButton = "Sounds/BarXengHoaQua/HitButton";
  static constexpr auto BAR_Nuot = "Sounds/BarXengHoaQua/Nuot";  // the stake is swallowed
  static constexpr auto BAR_OverRun = "Sounds/BarXengHoaQua/OverRun";
  static constexpr auto BAR_StarRun = "Sounds/BarXengHoaQua/StarRun";
  static constexpr auto BAR_TaiXiu = "Sounds/BarXengHoaQua/TaiXiu";  // big or small
  static constexpr auto BAR_WinSicBo = "Sounds/BarXengHoaQua/WinSicBo";
  static constexpr auto BAR_PrepairEndRun = "Sounds/BarXengHoaQua/PrepairEndRun";
  static constexpr auto BAR_HitResult = "Sounds/BarXengHoaQua/HitResult";
  static constexpr auto BAR_PushCoin = "Sounds/BarXengHoaQua/push_coin";
  static constexpr auto BAR_LuckyShoot = "Sounds/BarXengHoaQua/LuckyShoot";
  static constexpr auto BAR_WaitLuckyShoot = "Sounds/BarXengHoaQua/WaitLuckyShoot";

  // Horse racing
  static constexpr auto DUANGUA_RACE = "Sounds/DuaNgua/start_race";

  // Thrown items
  static constexpr auto NEM_BOM = "Sounds/Bom/Nem";  // the throw

  // Estate-attack wheel
  static constexpr auto WHEEL_STAR = "Sounds/Brinehold/WheelLoop";
  static constexpr auto WHEEL_END = "Sounds/Brinehold/WheelEnd";
};

}  // namespace veska
