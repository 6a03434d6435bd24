// The texts that several screens share.
#pragma once

namespace veska::ConstText {

// Signing in and up
inline constexpr auto Username = "";
inline constexpr auto Password = "";
// auto makes each entry a const char*, so comparing two with == compares addresses, not letters.
// QString reads such text as UTF-8, which the accented letters depend on.
inline constexpr auto SignIn = "Đăng nhập";
inline constexpr auto SignUp = "Đăng ký";
inline constexpr auto FogetPassword = "Quên mật khẩu?";
inline constexpr auto PasswordNotRight = "Mật khẩu không chính xác";
// Faults the sign-in name or the password without telling which, whereas PasswordNotRight faults
// the password alone.
inline constexpr auto PasswordWrong = "Đăng nhập hoặc mật khẩu không chính xác";
inline constexpr auto PasswordConfirmWrong = "Xác thực mật khẩu không chính xác";
inline constexpr auto PasswordEmpty = "Chưa nhập mật khẩu";
inline constexpr auto UsernameEmpty = "Chưa nhập tài khoản";
inline constexpr auto UsernameSpecial = "Tài khoản không bao gồm ký tự đặc biệt";
inline constexpr auto UsernameExist = "Tài khoản đã tồn tại";
// The refusal concerns the device, so choosing another name does not help, unlike with
// UsernameExist.
inline constexpr auto LimitDevice = "Thiết bị này không thể đăng ký thêm tài khoản.";
inline constexpr auto SignUpSuccess = "Đăng ký thành công";
// %1 is the data folder.
inline constexpr auto CannotKeepData =
    "Không thể lưu dữ liệu vào thư mục %1. Tài khoản chơi ngay, cài đặt và tên đăng nhập sẽ mất khi thoát game.";

// The connection
inline constexpr auto ErrorConnection = "Mất kết nối do bạn không tương tác trong game.";
// Sends the player to check the network, while ErrorConnection blames a lack of activity in the
// game.
inline constexpr auto ErrorConnectionLow = "Vui lòng kiểm tra kết nối mạng.";
// The text reports a failed connection and asks for a network check; it does not mention
// maintenance.
inline constexpr auto Server_Was_Maintenence = "Không kết nối được với Sever. Vui lòng kiểm tra kết nối mạng của bạn.";

// Games
inline constexpr auto MauBinh = "Mậu Binh";
inline constexpr auto TaiXiu = "Tài Xỉu";
inline constexpr auto Phom = "Phỏm";
inline constexpr auto XiTo = "Xì Tố";
inline constexpr auto TLMN = "TLMN";

// The room list
inline constexpr auto Create_Room = "TẠO BÀN";
inline constexpr auto JoinRoom = "Vào bàn";
inline constexpr auto Quick_Game = "Chơi ngay";
inline constexpr auto RoomID = "Số bàn";
inline constexpr auto Bet = "Mức cược";
inline constexpr auto Players = "Số người";
inline constexpr auto Poor = "Nông dân";
inline constexpr auto Rich = "Địa chủ";
inline constexpr auto Vip = "VIP";
inline constexpr auto EnterRoomId = "Vào bàn số...";
// Sends the player to another table, whereas MatchShowing asks for a short wait at this one.
inline constexpr auto RoomIsPlaying = "Bàn đang chơi, vui lòng chọn bàn khác";
inline constexpr auto ErrorRoomFull = "Bàn chơi đã đầy";
inline constexpr auto ErrorRoomNotExist = "Bàn chơi không tồn tại";
// For a search that found no suitable table; ErrorRoomNotExist is about a table that does not
// exist.
inline constexpr auto ErrorCantFindRoom = "Không tìm thấy bàn chơi phù hợp";
inline constexpr auto ErrorNoMoneyToPlay = "Số chip không đủ. Vui lòng nạp thêm!";
inline constexpr auto InviteFriend = "Mời bạn";
inline constexpr auto InvitedRoomId = "Mời bạn vào bàn chơi";

// At a table
inline constexpr auto Win = "Thắng";
inline constexpr auto Lose = "Thua";
inline constexpr auto WaitingNewMatch = "Chờ bắt đầu ván mới";
inline constexpr auto MatchShowing = "Bàn đang chơi, vui lòng chờ giây lát";
inline constexpr auto Fold = "Úp bài";
inline constexpr auto Check = "Nhường";
inline constexpr auto Call = "Theo";
inline constexpr auto Raise = "Tố";
// This label and the next three name the size of the raise: double, a quarter, half and
// everything. They are words only, so a new fraction here must go with the amount that the button
// really bets.
inline constexpr auto RaiseMulti2 = "x2 Tố";
inline constexpr auto RaisePart4 = "Tố 1/4";
inline constexpr auto RaisePart2 = "Tố 1/2";
inline constexpr auto RaiseAll = "Tố tất cả";
inline constexpr auto Sorted = "Xếp xong";
inline constexpr auto SortAgain = "Xếp lại";
inline constexpr auto Emotion = "Biểu tượng";
inline constexpr auto QuickChat = "Chat nhanh";
inline constexpr auto Send = "Gửi";

// Leaving a table during a game
inline constexpr auto NotifyExitBaiCao = "Bạn thực sự muốn thoát game?";
// NotifyExitBaiCao merely asks; this text and the next three also say what leaving costs. Here it
// is a loss in last place, with penalties counted, or a "Cóng" loss.
inline constexpr auto NotifyExitTLMN =
    "Ván đánh chưa kết thúc. Thoát bàn sẽ bị xử thua Bét (tính thúi heo và hàng) hoặc thua Cóng";
inline constexpr auto NotifyExitPhom = "Ván đánh chưa kết thúc. Thoát bàn sẽ bị xử thua \"Cháy!\"";
// The penalty is per opponent: leaving three of them costs 3 x 6 = 18 chi. The 6 is part of the
// text, so it must be edited by hand if the rule changes.
inline constexpr auto NotifyExitMB = "Ván đánh chưa kết thúc. Thoát bàn sẽ bị trừ 6 chi mỗi nhà!";
// Quotes the wording of Fold, so the two should change together.
inline constexpr auto NotifyExitXT = "Ván đánh chưa kết thúc. Thoát bàn sẽ coi như \"Úp bài\"";

// Popups
inline constexpr auto Notify = "Thông báo";
inline constexpr auto Close = "Đóng";

}  // namespace veska::ConstText

namespace veska::Const {

// The platform that requests name, whatever the client runs on: prices and versions are listed under it.
inline constexpr auto PLATFORM = "android";

}  // namespace veska::Const
