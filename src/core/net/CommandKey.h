// The command names that several screens share. Some names have one value: what a reply means
// depends on the screen that receives it.
#pragma once

namespace veska::CommandKey {

// Rooms and the shared room flow.
constexpr auto ERROR = "-1";  // a refusal; ParamKey::REASON holds a code for the screen that asked
// These constants are plain character pointers, so == between two of them compares addresses.
// Compare them with a QString such as GamePacket::cmd.
constexpr auto CREATE_ROOM = "3";
constexpr auto GET_PLAY_BOARD_LIST = "4";
constexpr auto JOIN_GAME_LOBBY_ROOM = "5";
// The room's UserVariables message is delivered just before this reply and before "10", so a
// screen can keep those records and use them when either one arrives.
constexpr auto NOTICE_JOIN_GAME_ROOM = "6";
// Equal to JOIN_GAME in the dice group, so a test for either constant matches both.
constexpr auto JOIN_GAME_ROOM = "7";
constexpr auto START_GAME = "8";
constexpr auto GET_GAME_ROOM_INFO = "10";
constexpr auto REACTIVE_USER = "14";
constexpr auto END_GAME = "15";
// Equal to END_GAME: a screen should test for one of the two, since a second branch for the other
// would never run.
constexpr auto FINISH_XT = "15";  // XT: Xì tố
constexpr auto GET_PLAYERS_INVITE = "44";
constexpr auto INVITE = "45";
constexpr auto KickUser = "46";
// Equal to EXIT_GAME_EVENT in the events group.
constexpr auto USER_EXIT = "110";
constexpr auto JOIN_QUICK_GAME = "121";
// isChatRouted() lists this value, so the packet goes to the chat controllers and not to the game
// screen. Game controllers hear of the new balance through BalancePushed.
constexpr auto REFRESH = "122";  // the balance
constexpr auto KICK_USER_BY_HOST = "kubh";
constexpr auto KICK_USER_ERROR = "kerr";
constexpr auto CountDownAtStartGame = "CountDownAtStartGame";

// Card play (Tiến lên, Xì tố and Liêng).
constexpr auto SEND_CARD = "12";
constexpr auto PASS = "13";
constexpr auto DIE_13_CARD = "117";
constexpr auto FINISH_CARD = "118";
constexpr auto TURN_ON_SEND_CARD_BTN = "119";
constexpr auto WAIT_FOR_FOUR_PAIR_SEQUENCE = "120";
constexpr auto PICK_CARD = "111";
// Equal to BET in the dice group: "112" is a raise at a card table and a bet in a dice game. One
// lookup table keyed by value could not hold both.
constexpr auto RAISE = "112";
constexpr auto CHECK = "113";
constexpr auto FOLD = "114";
constexpr auto DEAL_ONE_CARD = "115";
constexpr auto OPEN_CARD = "215";

// Phỏm, word commands.
constexpr auto WatcherGetGameRoomInfoOK = "WatcherGetGameRoomInfoOK";
constexpr auto PlayerGetGameRoomInfoOK = "PlayerGetGameRoomInfoOK";
constexpr auto PlayerNoticeJoinGameRoom = "PlayerNoticeJoinGameRoom";
constexpr auto StartGameOK = "StartGameOK";
constexpr auto DiscardNG = "DiscardNG";
constexpr auto DiscardOK = "DiscardOK";
constexpr auto StartTurnOK = "StartTurnOK";
constexpr auto DrawCardOK = "DrawCardOK";
constexpr auto MeldCardsOK = "MeldCardsOK";
constexpr auto LayDownOK = "LayDownOK";
constexpr auto SendCardsOK = "SendCardsOK";
constexpr auto PlayerEndGameOK = "PlayerEndGameOK";
// The value has no "Player" in front, unlike the name and unlike PlayerEndGameOK above.
constexpr auto PlayerNoticeExit = "NoticeExit";
// A different command from GET_GAME_ROOM_INFO, whose value is "10".
constexpr auto GetGameRoomInfo = "GetGameRoomInfo";
constexpr auto HackDeal = "HackDeal";
constexpr auto HackDraw = "HackDraw";
// Not interchangeable with DISCARD, which is "409". DrawCard and DRAW_CARD, and MeldCards and
// MELD_CARDS, differ in the same way; mixing them up compiles but names another command.
constexpr auto Discard = "Discard";
constexpr auto StartNextTurn = "StartNextTurn";
constexpr auto DrawCard = "DrawCard";
constexpr auto MeldCards = "MeldCards";
constexpr auto LayDown = "LayDown";
// SEND_CARD, without the final S, is the separate command "12".
constexpr auto SendCards = "SendCards";
constexpr auto ChangeCombo = "ChangeCombo";

// Phỏm, numbered commands.
constexpr auto DRAW_CARD = "401";
constexpr auto CHOOSE_A_CARD_TO_DISCARD = "403";
constexpr auto END_TURN = "404";
constexpr auto START_TURN = "405";
constexpr auto DISCARD = "409";
constexpr auto ANIMATE_DISCARD_ACTION = "410";
constexpr auto ANIMATE_DRAW_CARD_ACTION = "411";
constexpr auto MELD_CARDS = "412";
constexpr auto ANIMATE_MELD_CARDS_ACTION = "413";
// Values match as whole text, never as numbers or prefixes: "14", "144" and "1414" are three
// different commands.
constexpr auto PLAYER_MELD_CARDS_NG = "1414";
constexpr auto PLAYER_BE_MELDED_CARDS_OK = "1415";
constexpr auto ENEMY_MELD_CARDS_OK = "1416";
constexpr auto PLAYER_MELD_CARDS_OK = "1417";

// Dice and mini games.
constexpr auto JOIN_LUCKY_GAME = "1";
constexpr auto JOIN_GAME = "7";
// The numbers run on from the Phỏm group, which ends at "1417", so a new value in either group has
// to be checked against the other.
constexpr auto UPDATE = "1418";
constexpr auto DICE_RESULT = "1419";
// The same value as RAISE; only the receiving screen tells them apart.
constexpr auto BET = "112";
constexpr auto CHEAT = "1420";
constexpr auto QUICK_GAME = "130";
constexpr auto JOIN_LOTTERY_GAME = "148";
constexpr auto JOIN_RACING_HORSE_GAME = "210";
constexpr auto RESULT_RACING_HORSE = "211";
constexpr auto RESULT_RACING_HORSE_COMPLETE = "212";
constexpr auto HISTORY_USER_BET = "213";
constexpr auto JOIN_BAU_CUA_GAME = "216";  // Bầu cua: the gourd-and-crab dice game
constexpr auto GET_SPEC_WHEEL = "145";
constexpr auto START_ROLL_SPEC_WHEEL = "146";

// Lottery.
constexpr auto LotteryBet = "1501";
constexpr auto ResultLottery = "1505";
// Unlike REFRESH, this value is not in isChatRouted()'s list, so its reply goes to the game
// controllers and then to the first Tag::Lottery listener.
constexpr auto GET_USER_MONEY = "1506";
constexpr auto ResultBet = "1507";
constexpr auto LotteryInit = "1508";

// Rewarded video and missions.
constexpr auto REQUEST_ADS = "143";
constexpr auto REWARD_ADS = "144";
constexpr auto MISSION = "150";
constexpr auto CLAIM_MISSION = "151";

// Arena.
constexpr auto JOIN_ARENA = "123";
constexpr auto START_ARENA = "124";
constexpr auto FINISH_ARENA = "125";
constexpr auto JOIN_ARENA_GAME = "126";
constexpr auto ARENA_KICK = "127";
constexpr auto TIMES_UP = "128";
constexpr auto POPUP_PRIZE = "129";

// Events.
constexpr auto GET_EVENT_STATUS = "get_event_status";
constexpr auto JOIN_EVENT_REQUEST = "join_event_request";
constexpr auto JOIN_GAME_EVENT = "join_game_event";
constexpr auto START_GAME_EVENT = "start_game_event";
// The one number among the event words. It equals USER_EXIT, so an event screen gets the same
// command as a room that a player leaves.
constexpr auto EXIT_GAME_EVENT = "110";
constexpr auto LEADERBOARD = "leaderboard";
constexpr auto USE_GIFTCODE = "use_giftcode";
constexpr auto LEVEL_UP = "level_up";

// Clans.
constexpr auto REQUEST_REQUIRE_JOIN = "responseRequestJoin";
// The values of this clan group are all in isChatRouted()'s list. A new clan command has to be
// added there as well, or its replies go to the game controllers instead.
constexpr auto GET_LIST_THANH_VIEN = "getMember";               // members
constexpr auto GET_LIST_THANH_VIEN_CUU_TRO = "getRequestHelp";  // members asking for aid
constexpr auto REJECT_CUU_TRO = "rejectHelp";                   // refuse aid
constexpr auto REQUEST_CUU_TRO = "requestHelp";                 // ask for aid
constexpr auto CONTRIBUTE_CLAN = "contributeClan";
constexpr auto UPGRADE_DEPUTY = "upgradeDeputy";
constexpr auto DOWN_GRADE_DEPUTY = "downGradeDeputy";
constexpr auto KICK_MEMBER_BANG_HOI = "kickMember";  // bang hội: clan
constexpr auto HELP_MEMBER_BANGHOI = "helpMember";
constexpr auto RECEIVE_HELP_BANGHOI = "receiveClanHelp";
constexpr auto GET_LIST_CHO_DUYET = "getRequestJoin";  // applicants awaiting approval
constexpr auto GET_CLAN_INFO = "getClanInfo";
constexpr auto SET_UP_CLAN = "setUpConfig";
constexpr auto GET_CLAN_LIST = "getClanList";
constexpr auto REQUEST_JOIN_CLAN = "requestJoinClan";
constexpr auto REQUEST_LEAVE_CLAN = "requestLeaveClan";

// Inbox and posts.
constexpr auto RECEIVE_INBOX = "receiveinbox";
// Neither this nor RECEIVE_INBOX is chat-routed, whereas the two post commands below are, so the
// replies of this one group arrive under different tags.
constexpr auto TRANSFER_ITEM = "transferitem";
constexpr auto POST_NEW = "pn";
constexpr auto GET_POST_NEW = "gnp";

// Chat rooms and friends.
constexpr auto JOIN_CHAT_ROOM = "jcr";
// The friend commands from here to the end are chat-routed like JOIN_CHAT_ROOM, so their replies
// pass by the game screen even during a game.
constexpr auto GET_LIST_FRIEND = "get_list_friend";
constexpr auto ADD_FRIEND_REQUEST = "add_friend_request";
constexpr auto ADD_FRIEND_RESULT = "add_friend_result";
constexpr auto ADD_FRIEND_CONFIRM = "add_friend_confirm";
constexpr auto ADD_FRIEND_SUCCESS = "add_friend_success";
constexpr auto ADD_FRIEND_IGNORE = "add_friend_ignore";
// The value does not resemble the name: in packets and in isChatRouted()'s list this notice
// appears as "nfo".
constexpr auto ADD_FRIEND_NOTICE = "nfo";
constexpr auto UNFRIEND_FRIEND_REQUEST = "unfriend";

}  // namespace veska::CommandKey
