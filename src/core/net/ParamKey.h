// The parameter keys that several screens share.
#pragma once

namespace veska::ParamKey {

// Rooms, players and results.
constexpr auto GAME_ID = "gid";
// Each constant here is a const char* to the text that labels a value in a packet. Comparing two
// of them with == compares addresses, so turn one side into a QString first. The constant's own
// name stays inside the program and can be renamed freely, while a change to its text changes the
// message itself.
constexpr auto PLAY_BOARD_LIST = "pbl";
constexpr auto BET_MONEY = "bm";
constexpr auto BET_MONEY_TOTAL = "ttb";
// The short keys and the word keys further down are separate fields even where their names agree.
// ROOM_ID is "rid" and RoomId is "RoomId", so a value stored under one is not found under the
// other.
constexpr auto ROOM_ID = "rid";
constexpr auto ROOM_PASSWORD = "pwr";
constexpr auto ROOM_LIST_LEVEL = "rlv";
constexpr auto HOST_ID = "h";
constexpr auto HOST_NAME = "hn";
constexpr auto USER_INFO = "ui";
constexpr auto USER_ACTIVE = "ua";
// SFS.cpp reads a player's variable of the same text through its own literal "uid", so a change
// here does not reach that reader.
constexpr auto USER_ID = "uid";
constexpr auto USER_LIST = "ul";
// The capital N is part of the key. UpdateUserName sends the new name under it.
constexpr auto USER_NAME = "uN";
constexpr auto POSITION = "ps";
constexpr auto TIME = "ti";
constexpr auto REASON = "rs";
// Three keys with similar names differ in text: RESULT_GAME is "grs", RESULT is "result" and
// GAME_RESULT is "gr". AddFriendConfirm also sends its accept or decline status under this one.
constexpr auto RESULT_GAME = "grs";
constexpr auto RESULT = "result";
constexpr auto ACHIVEMENT = "acv";
constexpr auto DEVICE = "device";
constexpr auto PACKAGE_NAME = "pkg";
constexpr auto IS_ARENA_GAME = "iag";
constexpr auto GiftCode = "code";

// Card play.
constexpr auto USER_FIRST_RAISE = "auid";
constexpr auto PASS_USER_ID = "puid";
constexpr auto FIRST_GAME = "ifg";
constexpr auto NEW_ROUND = "nr";
constexpr auto RANK = "ugr";
constexpr auto CARD_LIST = "cl";
constexpr auto CARD_TYPE = "t";
constexpr auto CARD_ID = "cid";
constexpr auto CARD_1 = "c1";
constexpr auto CARD_2 = "c2";
constexpr auto KILL_INFORMATION = "wsc";
constexpr auto RETURN_MONEY = "rtm";
constexpr auto IMMEDIATE_WIN_RESULT = "wp";
// BET_TYPE has the same text "i". The packet's command has to tell which of the two is meant, and
// one object cannot hold both side by side.
constexpr auto ACTION_RAISE_XT = "i";  // XT: Xì tố

// Phỏm, word keys.
constexpr auto ResultBet = "ResultBet";
constexpr auto TurnTime = "TurnTime";
constexpr auto RoomId = "RoomId";
constexpr auto Slots = "Slots";
constexpr auto HostId = "HostId";
constexpr auto BetMoney = "BetMoney";
constexpr auto Position = "Position";
constexpr auto StartSlotId = "StartSlotId";
constexpr auto DeckSize = "DeckSize";
constexpr auto Combination = "Combination";
constexpr auto DiscardedCardId = "DiscardedCardId";
constexpr auto DiscardSlotId = "DiscardSlotId";
constexpr auto StartTurnSlotId = "StartTurnSlotId";
constexpr auto PreviousSlotId = "PreviousSlotId";
constexpr auto RecommendedEatenCardIds = "RecommendedEatenCardIds";
constexpr auto DrawnCardId = "DrawnCardId";
constexpr auto DrawnCardSlotId = "DrawnCardSlotId";
// Some texts in this group start with a small letter although the constant starts with a capital,
// as here and in "changedMoney". Take the text from the literal, not from the constant's name.
constexpr auto EatenSlotId = "eatenSlotId";
constexpr auto EatenCardIds = "EatenCardIds";
constexpr auto BeEatenSlotId = "beEatenSlotId";
constexpr auto BeEatenCardId = "beEatenCardId";
constexpr auto ChangedMoney = "changedMoney";
constexpr auto EatenSlotNewMoney = "EatenSlotNewMoney";
constexpr auto BeEatenSlotNewMoney = "BeEatenSlotNewMoney";
constexpr auto LaidOffRound = "laidOffRound";
constexpr auto OldRoundStarterId = "oldRoundStarterId";
constexpr auto NewRoundStarterId = "NewRoundStarterId";
constexpr auto BeMovedCardId = "beMovedCardId";
constexpr auto Message = "Message";
constexpr auto SelectedCardIds = "SelectedCardIds";
constexpr auto LaidDownSlotId = "LaidDownSlotId";
constexpr auto LaidDownCombination = "LaidDownCombination";
constexpr auto UpperLaidDownCards = "UpperLaidDownCards";
constexpr auto LowerLaidDownCards = "LowerLaidDownCards";
constexpr auto RecommendedSentCards = "RecommendedSentCards";
constexpr auto SentSlotId = "SentSlotId";
constexpr auto SentGroups = "SentGroups";
constexpr auto GameRound = "GameRound";
constexpr auto CurrentTurnPlayerId = "CurrentTurnPlayerId";
constexpr auto ExitedPlayerId = "ExitedPlayerId";
constexpr auto SecondsUntilStartGame = "SecondsUntilStartGame";
constexpr auto CanChangeCombo = "CanChangeCombo";
constexpr auto IsWinByOppExit = "IsWinByOppExit";
constexpr auto Round = "Round";
constexpr auto NextCardId = "NextCardId";

// Phỏm, short keys.
constexpr auto SLOTS = "ss";
constexpr auto START_SLOT_ID = "ssi";
constexpr auto SORTED_COMBINATION = "sc";
constexpr auto DECK_SIZE = "ds";
constexpr auto EATEN_CARD_IDS = "ecis";
constexpr auto DISCARDER_ID = "di";
// The text "dci" also belongs to DRAWN_CARD_ID. Whoever reads it must know from the command
// whether the card was discarded or drawn.
constexpr auto DISCARDED_CARD_ID = "dci";
constexpr auto CAN_MELD = "cm";
constexpr auto END_TURN_SLOT_ID = "etsi";
constexpr auto START_TURN_SLOT_ID = "stsi";
constexpr auto DRAWN_CARD_SLOT_ID = "dcsi";
constexpr auto DRAWN_CARD_ID = "dci";
constexpr auto RECOMMENDED_EATEAN_CARD_IDS = "recis";
constexpr auto START_CARD_SETS = "scss";

// Money and dice rooms.
constexpr auto CHIP = "chip";
constexpr auto GOLD = "gold";
constexpr auto VIPPOINT = "vp";
constexpr auto CURRENT_TIME = "ct";
constexpr auto ONLINE_USER_NUMBER = "oun";
// One letter apart from BET_MONEY_TOTAL, which is "ttb". DETAIL_TOTAL_BETS is this text with a "d"
// added.
constexpr auto TOTAL_BET = "tlb";
constexpr auto DETAIL_TOTAL_BETS = "tlbd";
constexpr auto DICE_RESULT = "dr";
constexpr auto GAME_RESULT = "gr";
constexpr auto BET_TYPE = "i";
constexpr auto CHEATED_DICE_RESULT = "cdr";
constexpr auto BET_DATA = "bd";

// Rewarded video.
constexpr auto ADS_SECRET_KEY = "adsk";
constexpr auto ADS_ID_OVALA = "adsIdU";
constexpr auto ADS_ID_ADMOB = "adsIdA";
constexpr auto ADS_DELAY = "adsd";
constexpr auto CUR_ADS_REWARD = "car";
constexpr auto NEXT_ADS_REWARD = "nar";
constexpr auto MAX_ADS = "amax";
constexpr auto ADS_SUCCESS_COUNT = "asc";
constexpr auto REMAIN_TIME = "remaintime";

// Lottery.
constexpr auto LOTTERY_ENABLE = "lotteryEnable";
constexpr auto TYPE = "type";
constexpr auto MINE = "mine";
// A third text for a stake, beside "bm" and "BetMoney", so the three constants cannot stand in for
// each other.
constexpr auto BETTING_MONEY = "betting_money";

}  // namespace veska::ParamKey
