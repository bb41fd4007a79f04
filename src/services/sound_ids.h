#pragma once

/// Music numbers, for DataCommon::playBgm1.
namespace bgm {
inline constexpr int TitleMenu = 1;
inline constexpr int HubEntry = 4;
inline constexpr int Intro = 5;
inline constexpr int HubTheme = 6;
inline constexpr int HubMorning = 7;
inline constexpr int HubAfternoon = 12;
inline constexpr int HubEvening = 17; // also the item shop
inline constexpr int HubNight = 23;
inline constexpr int StoryStart = 30; // + mission 0-10
inline constexpr int StoryEnd = 41;   // + mission 0-10
inline constexpr int StoryEvent = 53; // + group 0-2
inline constexpr int Business = 56;   // the tune follows the grade
inline constexpr int Crackdown = 59;
inline constexpr int CrackdownHurry = 60;
inline constexpr int CrackdownLost = 61;
inline constexpr int CatLobby1 = 1327, CatLobby2 = 1328;
inline constexpr int CatPlay1 = 1329, CatPlay2 = 1330;
inline constexpr int CatLate1 = 1331, CatLate2 = 1332;
} // namespace bgm

/// Effect numbers, for DataCommon::playEff1. Numbered names are consecutive unless their values say otherwise.
namespace sfx {
// Codes of stopEff1, pauseEff1 and resumeEff1
inline constexpr int KeptSkill1 = 32, KeptSkill2 = 33, KeptSkill3 = 34;
inline constexpr int KeptCooking = 84;

inline constexpr int Again = 8; // has no file, so the last effect plays again

// Buttons and popups
inline constexpr int Confirm = 93; // also each tutorial step
inline constexpr int Equip = 94;
inline constexpr int TakeOff = 95;
inline constexpr int Select = 101;
inline constexpr int Close = 102;
inline constexpr int Refuse = 104; // also cancel
inline constexpr int Reward = 132;
inline constexpr int Tab = 133;
inline constexpr int LevelUp = 134;
inline constexpr int LevelUpDone = 135;
inline constexpr int OpenPackage = 136;
inline constexpr int OpenCardPack = 137;
inline constexpr int Unequip = 138;
inline constexpr int ChallengeReward = 139;
inline constexpr int PageTurn = 140;
inline constexpr int CancelRegular = 141;
inline constexpr int CustomerInfo = 142;
inline constexpr int Scroll = 143;
inline constexpr int Buy = 178;

// Title and intro
inline constexpr int Intro1 = 96, Intro2 = 97, Intro3 = 98, Intro4 = 99;
inline constexpr int Logo = 100;
inline constexpr int LoginButton = 103;
inline constexpr int TouchToStart = 105;

// Hub
inline constexpr int Wind1 = 91, Wind2 = 92;
inline constexpr int Ambience1 = 106, Ambience2 = 107, Ambience3 = 108;
inline constexpr int Work1 = 109, Work2 = 110, Work3 = 111;
inline constexpr int HubCooking = 113;
inline constexpr int MenuMother = 120;
inline constexpr int MenuPostBox = 121; // also the settings
inline constexpr int MenuRanking = 122;
inline constexpr int MenuChallenges = 123;
inline constexpr int MenuRegulars = 124;
inline constexpr int MenuStorage = 125;
inline constexpr int MenuShop = 126;
inline constexpr int MenuAttendance = 127; // also the point shop
inline constexpr int MenuBusinessInfo = 128;
inline constexpr int MenuMissions = 129;
inline constexpr int MenuCollection = 130;
inline constexpr int MenuStart = 131;
inline constexpr int Meow = 249;

// Business day: the mother
inline constexpr int ReadyVoice = 144; // one of five
inline constexpr int DayStart = 149;
inline constexpr int CookButton = 150, CookButton2 = 151;
inline constexpr int Potion = 152;
inline constexpr int Skill1 = 153, Skill2 = 154, Skill3 = 155;
inline constexpr int NoFood1 = 222, NoFood2 = 223, NoFood3 = 224;
inline constexpr int TakeFood = 225;
inline constexpr int AddFood1 = 226, AddFood2 = 227, AddFood3 = 228;
inline constexpr int Cook1 = 229, Cook2 = 230, Cook3a = 231, Cook3b = 232, Cook4 = 233; // one at a time
inline constexpr int FoodDone = 234;
inline constexpr int NoStamina1 = 235, NoStamina2 = 236;
inline constexpr int Exhausted = 237;
inline constexpr int EatInBox = 1305, TakeOutBox = 1306;

// Business day: cards (by customer kind; a voice, then the sound of the card's effect) and item skills
inline constexpr int Card1 = 156, Card1b = 157;
inline constexpr int Card2 = 158, Card2Effect = 159;
inline constexpr int Card3 = 160;
inline constexpr int Card4 = 161, Card4Effect = 162;
inline constexpr int Card5 = 163;
inline constexpr int Card6 = 164;
inline constexpr int Card7 = 165, Card7Effect1 = 167, Card7Effect2 = 168;
inline constexpr int ItemSkill = 169, ItemSkillEffect = 170;

// Business day: customers and sales
inline constexpr int Arrive1 = 171, Arrive2 = 172;
inline constexpr int Sale = 173; // one of four
inline constexpr int MomPleased = 177, MomDelighted = 179;
inline constexpr int SaleFail = 180, SaleFailVoice = 181;
inline constexpr int FailStreakA = 183, FailStreakAVoice = 184;
inline constexpr int FailStreakB = 185, FailStreakBVoice = 186;
inline constexpr int Payment1 = 187, Payment2 = 188;
inline constexpr int Waiting = 189, Angry = 190;
inline constexpr int Combo1 = 1300, Combo2 = 1301, Combo3 = 1302, Combo4 = 1303, Combo5 = 1307;
inline constexpr int PeakTime = 1304;
inline constexpr int TeacherEat = 205, TeacherAsk = 206, PadKey = 207, AnswerRight = 208, AnswerWrong = 209;

// Business day: events
inline constexpr int ThiefIn = 191, ThiefFight = 192, ThiefRobs = 193, ThiefRobs2 = 194, ThiefCaught = 195, ThiefSneak = 196;
inline constexpr int RunnerIn = 197, RunnerEat = 198;
inline constexpr int RunnerPunch = 199; // + 0-4
inline constexpr int RunnerCaught = 204;
inline constexpr int CrackdownIn = 210, CrackdownFail = 211, CrackdownHurry = 212;
inline constexpr int CrackdownWon = 213, CrackdownWonVoice = 214; // the voice + 0-2
inline constexpr int CrackdownStart = 217, CrackdownPick = 218, CrackdownDrop = 219, CrackdownOpen = 220;

// Day end and ranking
inline constexpr int DayEndJingle = 238, DayEndEffect = 239, DayEndGrade = 240;
inline constexpr int ComboView = 1310, GradeView = 1311, HellGateView = 1312;
inline constexpr int Rank1 = 241, Rank2 = 242, Rank3 = 243, Rank4 = 244, Rank5 = 255;
inline constexpr int RankReward1 = 246, RankReward2 = 247, RankReward3 = 248;

// Cat game
inline constexpr int CatButton = 1313, CatButtonGood = 1314, CatPunchStart = 1315;
inline constexpr int CatRise = 1316, CatSink = 1317;
inline constexpr int CatGoGo = 1318, CatGoGo2 = 1335, CatGoGo3 = 1336;
inline constexpr int CatGameOver = 1319, CatVoice = 1320;
inline constexpr int CatSuccess1 = 1321, CatSuccess2 = 1322, CatSuccess3 = 1323;
inline constexpr int CatFail1 = 1324, CatFail2 = 1325, CatFail3 = 1326;
inline constexpr int CatBoom = 1333, CatFoodMenu = 1334, CatMomStart = 1337, CatTicketsFull = 1338;

// Customer voices. Kinds 0-8: base + 2 * kind + variant 0-1; their further variants lie in 1393-1410 and 1481-1499.
inline constexpr int VoiceIn = 1339, VoiceSuccess = 1357, VoiceFail = 1375;
// Kinds 9 and 10: base + variant.
inline constexpr int SingerBoard = 1411, SingerIn = 1416, SingerSuccess = 1425, SingerFail = 1435;
inline constexpr int ColumnistBoard = 1445, ColumnistIn = 1451, ColumnistSuccess = 1461, ColumnistFail = 1471;
} // namespace sfx
