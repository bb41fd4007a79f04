#pragma once

#include "core/info_mom.h"
#include "core/scene_ids.h"
#include "services/host.h"
#include "services/sound_ids.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GspriteView;
class IntroClass;

struct PostEntry {
    std::string postId = "0"; // "0" is an empty slot
    std::string postTitle;
    std::string postAwardName;
    std::string postTime;
    int postAwardKind = 0; // AWARD_* or an item kind
    int postAwardNum = 0;
    int postReceive = 0; // 0 until it is taken
};

/// The state that every scene shares, and the services that act on it. Main thread only.
class DataCommon {
public:
    using Callback = std::function<void(int)>;

    /// The first call settles the language, asks the host about the device and loads the settings.
    static DataCommon* getInstance();
    /// For tests: forgets the instance and the string table, as a restart does.
    static void destroyInstance();

    DataCommon() = default;
    DataCommon(const DataCommon&) = delete;
    DataCommon& operator=(const DataCommon&) = delete;

private:
    InfoMom m_record;

public:
    InfoMom* const m_infoMom = &m_record;
    InfoVisitorN* const m_infoVisitorN = m_record.m_infoVisitorN.get();
    GspriteView* m_gspriteView = nullptr; // both set by the application shell
    IntroClass* m_introClass = nullptr;

    // What the scenes tell each other during a run
    int m_intCurrentView = 0;     // G_*; written before each scene switch
    int m_intMenuReady = 0;       // 1 once a scene has returned to the hub
    int m_intCollection = 0;      // what the missions scene shows: 0 the board, 1 the story collection
    int m_intBgmStarted = 0;      // 1 while the hub's time-of-day music plays
    int m_intBriefShow = 0;       // 1 once the hub has briefed since the last business day
    int m_intChLv = 0;            // news: the mother reached level 50
    int m_intRankUpNotice = 0;    // news: a ranking reward is in the storage box
    int m_intRegSlotNotice = 0;   // news: 7 the second, 8 the third regular slot was bought
    int m_intDailyBoardCheck = 0; // the attendance board is not to be shown again
    int m_intAdMobOk = 0;         // 1 while a video started from the hub shows
    int m_intAdNum = 0;           // the business day's interstitial counter
    int m_intCatAdCount = 0;      // the cat game's interstitial counter
    int m_intSoundResume = 0;     // 1 when the next touch of the cat game is to resume the sound

    // ---- Stored settings ----
    int m_int_bgSound = 0;   // 1 is off
    int m_int_effSound = 0;  // 1 is off
    int m_int_vibration = 0; // anything but 0 is off
    int m_intTuto = 0;       // 1 once the business tutorial is done
    int m_intBriefWeek = 0, m_intBriefInfo = 0, m_intBriefMM = 0, m_intBriefReg = 0, m_intBriefCrack = 0;
    int m_intItemWeek = 0;
    int m_intCatBrief = 0;

    void loadEnv(); // the three sound switches
    void saveEnv() const;
    void loadTuto();
    void saveTuto() const;
    void getBriefData(); // the five briefing counters
    void setBriefData() const;
    void getItemData();
    void setItemData() const;
    void getCatBriefData();
    void setCatBriefData() const;
    void getLoginData(); // the stored account into m_strUid and m_strEmail

    // ---- Language ----
    std::string m_lang;
    int m_intLang = 0;       // the index in LANGUAGES
    int m_intLangChange = 0; // 1 after a change, which takes a restart

    bool isKorean() const { return m_lang == "ko"; }
    std::string getLanguage(); // m_lang, asked of the host when it is empty
    void changeLang(int index);

    // ---- Sound: numbers are in services/sound_ids.h ----
    void playBgm1(int number);
    void stopBgm1();             // the music
    void stopBgm2();             // the music and every effect
    void pauseBgm1(int number);  // only bgm::Business
    void resumeBgm1(int number); // only bgm::Business
    void playEff1(int number);   // a number without a file plays the last effect again
    void stopEff1(int code);     // only sfx::KeptCooking
    void pauseEff1(int code);    // only sfx::KeptSkill1 to 3
    void resumeEff1(int code);
    void resumeSoundAll();
    void sdPreload();

    // ---- Account ----
    int m_intGuest = 0;   // 1 a guest, saved on this device; 0 a member, saved on the server
    std::string m_strUid; // empty while not signed in
    std::string m_strName;
    std::string m_strEmail;
    std::string m_strLoginStyle; // "G", "F" or "E"
    std::string m_strMail;       // of the last sign-in result, even a failed one

    // ---- Saving ----
    int checkGuestId(); // the stored guest flag, also written to m_intGuest
    void guestData();   // a new guest's game
    void guestSave();
    void guestLoad();
    /// An ordinary save point: a guest's local save, or a member's upload unless the network state is "0".
    void saveGame();
    /// The same without asking about the network, for the moments when the game is about to stop.
    void saveGameOnLeaving();

    // ---- Attendance ----
    int m_intDailyNum = 0;                                                       // days attended, at most 200
    std::array<int, DAILY_MILESTONE_COUNT> m_intDailyCheck{1, 1, 1, 1, 1, 1, 1}; // DAILY_UNCLAIMED or DAILY_CLAIMED
    // The saves have no keys for attendance and cat tickets: they ride in front of the last three missions' states.
    int m_intDailyMM = 0;  // the seven milestones, then mission 9
    int m_intDailyMM2 = 0; // the days, then mission 10
    int m_intDailyMM3 = 0; // the cat tickets, then mission 8

    void checkTime();            // counts a new calendar day
    int up5GetDaily(int index);  // claims a milestone; DAILY_*
    void up5SetDaily(int index); // takes a claim back
    void up5Set();               // packs the three values before a save
    void up5LoadData();          // unpacks them after a load

    // ---- Post box and top list: filled from the server's replies ----
    std::array<PostEntry, 8> postData{};
    int m_intPostCount = 0;
    int m_intPostNew = 0; // 1 when a post has not been taken

    void parsingPostBox(std::optional<std::string_view> reply);
    void parsingTopRanking(std::optional<std::string_view> reply);

    // ---- Host ----
    std::string m_strOsVer;
    std::string m_strOsModel;
    std::string m_strAppVer;
    std::string m_strCheckNetWork; // "1" online, "0" offline, as of the last getNetWorkState()
    int m_intExtensionFile = 0;    // the kind of the host's last expansion-file result
    // Each slot answers every result of its kind until it is replaced. Guard a scene's callback with its lifetime.
    Callback m_callbackLogin;
    Callback callbackViewCom; // advertisements
    Callback m_callbackPermission;

    std::string getNativeOsver();
    std::string getNativeOsmodel();
    std::string getNativeAppVer();
    std::string getNetWorkState(); // asks afresh
    /// Starts a sign-in of a LOGIN_* kind; the callback gets a SIGN_IN_* code.
    void nativeLogin(Callback callback, int kind, const std::string& email = {}, const std::string& password = {});
    /// Shows an advertisement of an AD_* kind; the callback gets a REWARD_* code.
    void showReward(Callback callback, int kind);
    /// The callback gets PERMISSION_GRANTED, or anything else for a refusal.
    void checkPermission(Callback callback);
    void sendEventAppsFlyer(const std::string& event, int value);
    void reStartApp();
    void returnCall(int code, const std::string& mail, const std::string& uid, const std::string& name);
    void callbackExtension(int kind, const std::string& folder);
    /// Takes the slot by value because a callback may ask again, and so replace itself while it runs.
    static void deliver(Callback slot, int result);

private:
    void start();
    void checkM_lang();
    void checkI_lang();
    void setLanguage(const std::string& code);
    void emptyPostBox();
    bool startedThisFrame(const std::string& effect);

    bool m_musicPlaying = false;
    std::string m_musicPath;
    int m_intBusBgmTurn = 0; // the low grades take their three tunes in turn
    int m_lastEffect = 0;
    std::string m_lastEffectPath;
    std::array<int, 3> m_skillSounds{}; // the audio engine's ids
    int m_cookingSound = 0;
    std::uint64_t m_effectsFrame = 0;
    std::vector<std::string> m_effectsThisFrame;
};
